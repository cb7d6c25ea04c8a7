"""The picture files of the test users and the bots, and the picture that goes with a shared level."""

import puff
import tilda
import townsfolk
from ink import at, cast_sheet, flat, glow, material, polar, prop, solid, sparkles
from pen import box, join, linear, polygon, radial, stroke, tag

# The pictures that go with a shared level, by level id: the share dialog looks them up by it, and the language file
# has a short and a long text for each. The sky follows the district that the level ends; Tilda's pose and the three
# things at her feet change with it.
SHARED = {
    12: (("#2c2478", "#5434a0", "#9448ac", "#e8689c", "#ffa070"), "cast",
         ("jack-o-lantern", "gem-potion", "gem-sweet")),
    24: (("#3c1c50", "#8c3c58", "#d0603c", "#f89848", "#ffd27a"), "happy",
         ("jack-o-lantern", "gem-pumpkin", "gem-pumpkin")),
    49: (("#1c1448", "#3c2478", "#7040a0", "#c060a8", "#f090a0"), "wave",
         ("jack-o-lantern", "gem-hat", "gem-sweet")),
    74: (("#0c1030", "#1c2860", "#34508c", "#6880b8", "#b0c8e8"), "wink",
         ("ghost", "gem-moon", "star")),
    99: (("#0c2428", "#14484a", "#1c7468", "#40a07c", "#a8e0a0"), "cast",
         ("gem-toadstool", "gem-potion", "gem-potion")),
    124: (("#2c1028", "#5c2040", "#8c3844", "#c0603c", "#e89c5c"), "point",
          ("jack-o-lantern", "gem-toadstool", "gem-toadstool")),
    149: (("#4c1c3c", "#94386c", "#d8689c", "#f4a0a0", "#ffd8a8"), "happy",
          ("gem-sweet", "gem-sweet", "gem-pumpkin")),
    174: (("#140c38", "#3c1470", "#8c2490", "#2ca0c0", "#90f0f0"), "wave",
          ("star", "star", "gem-moon")),
    199: (("#0c0c30", "#1c1c5c", "#383888", "#a07830", "#e8c060"), "wink",
          ("coin", "coin", "star")),
    224: (("#2c0414", "#5c0c28", "#981c34", "#d04c34", "#f8b050"), "cast",
          ("jack-o-lantern", "coin", "gem-hat")),
    249: (("#04082c", "#0c1c58", "#2c4488", "#8098c8", "#e8eef8"), "happy",
          ("gem-moon", "star", "jack-o-lantern")),
}
USERS = [(townsfolk.pumpkin_girl, "#b8fce4", "#1c8ca0"), (townsfolk.baker, "#ffd888", "#d8503c"),
         (townsfolk.granny, "#e4f8a0", "#38905c"), (townsfolk.lamplighter, "#f8c0f0", "#6c34b4")]
BOTS = [(townsfolk.cat, "#ffe8a0", "#f07428"), (townsfolk.owl, "#a8d8ff", "#34349c"),
        (lambda: at(-2, 8, puff.happy(), scale=1.15), "#c088f0", "#3c1c84")]


def portrait(size, sitter, light, dark):
    backdrop = flat(box(-70, -70, 140, 140), radial(light, dark, centre=(.5, .45), radius=.75))
    return at(size / 2, size / 2, backdrop, sparkles((-61, 38, 4), (62, -8, 3.4), (-58, -58, 3), (60, -60, 4)),
              at(0, 6, sitter(), turn=-4), scale=size / 140)


def share_picture(sky, pose, things):
    rays = "".join(polygon([(200, 220), polar(200, 220, 320, angle), polar(200, 220, 320, angle + 11)])
                   for angle in range(0, 360, 24))
    title = dict(x=200, text_anchor="middle", font_family="Vollkorn", font_weight=900, font_size=54, stroke="#3c0c28",
                 stroke_width=10, paint_order="stroke")
    banner = material("#ff7c70", "#e03450", "#a01840", "#560818")
    return join(
        flat(box(0, 0, 400, 400), linear(*sky)),
        flat(rays, "#ffe8c8", .1),
        glow(200, 210, 190, 190, "#ffd888", .75),
        sparkles((34, 40, 9), (96, 24, 5), (366, 30, 7), (22, 196, 6), (380, 232, 6)),
        at(44, 6, tilda.figure(*tilda.poses()[pose]), scale=.9), at(58, 96, puff.cheer(), scale=.8, turn=-10),
        prop(things[0], 34, 310, 64, -10), prop(things[1], 318, 314, 62, 8), prop(things[2], 368, 306, 62),
        solid("M-6 338Q200 318 406 338V420H-6Z", banner,
              stroke("M-6 344Q200 324 406 344M-6 402Q200 382 406 402", "#ffd04e", 2), shade=None),
        tag("text", "Pendrake", y=380, fill="#3c0c28", **title),
        tag("text", "Pendrake", y=377, fill="url(#text-gold)", **title))


def main():
    sheet = cast_sheet()
    for number, sitting in enumerate(USERS, 1):
        for name, size in ((f"user{number}_small", 50), (f"user{number}_big", 200)):
            sheet.picture(name, (0, 0, size, size), portrait(size, *sitting), file=f"global_library/users/{name}.jpg")
    for number, sitting in enumerate(BOTS, 1):
        sheet.picture(f"bot{number}", (0, 0, 200, 200), portrait(200, *sitting),
                      file=f"global_library/users/bot{number}.png")
    for level_id, looks in SHARED.items():
        sheet.picture(f"share{level_id}", (0, 0, 400, 400), share_picture(*looks),
                      file=f"embedded_content/wall_post/wall_post_{level_id}.png")
    sheet.print()


main()
