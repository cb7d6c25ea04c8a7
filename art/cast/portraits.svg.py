"""The picture files of the test users and the bots, and the picture that goes with a shared level."""

import puff
import tilda
import townsfolk
from ink import at, cast_sheet, flat, glow, material, polar, prop, solid, sparkles
from pen import box, join, linear, polygon, radial, stroke, tag

SHARED_LEVEL = 12  # the share dialog looks its picture up by level id
USERS = [(townsfolk.pumpkin_girl, "#b8fce4", "#1c8ca0"), (townsfolk.baker, "#ffd888", "#d8503c"),
         (townsfolk.granny, "#e4f8a0", "#38905c"), (townsfolk.lamplighter, "#f8c0f0", "#6c34b4")]
BOTS = [(townsfolk.cat, "#ffe8a0", "#f07428"), (townsfolk.owl, "#a8d8ff", "#34349c"),
        (lambda: at(-2, 8, puff.happy(), scale=1.15), "#c088f0", "#3c1c84")]


def portrait(size, sitter, light, dark):
    backdrop = flat(box(-70, -70, 140, 140), radial(light, dark, centre=(.5, .45), radius=.75))
    return at(size / 2, size / 2, backdrop, sparkles((-61, 38, 4), (62, -8, 3.4), (-58, -58, 3), (60, -60, 4)),
              at(0, 6, sitter(), turn=-4), scale=size / 140)


def share_picture():
    rays = "".join(polygon([(200, 220), polar(200, 220, 320, angle), polar(200, 220, 320, angle + 11)])
                   for angle in range(0, 360, 24))
    title = dict(x=200, text_anchor="middle", font_family="Vollkorn", font_weight=900, font_size=54, stroke="#3c0c28",
                 stroke_width=10, paint_order="stroke")
    banner = material("#ff7c70", "#e03450", "#a01840", "#560818")
    return join(
        flat(box(0, 0, 400, 400), linear("#2c2478", "#5434a0", "#9448ac", "#e8689c", "#ffa070")),
        flat(rays, "#ffe8c8", .1),
        glow(200, 210, 190, 190, "#ffd888", .75),
        sparkles((34, 40, 9), (96, 24, 5), (366, 30, 7), (22, 196, 6), (380, 232, 6)),
        at(44, 6, tilda.figure(*tilda.poses()["cast"]), scale=.9), at(58, 96, puff.cheer(), scale=.8, turn=-10),
        prop("jack-o-lantern", 34, 310, 64, -10), prop("gem-potion", 318, 314, 62, 8), prop("gem-sweet", 368, 306, 62),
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
    sheet.picture("share", (0, 0, 400, 400), share_picture(),
                  file=f"embedded_content/wall_post/wall_post_{SHARED_LEVEL}.png")
    sheet.print()


main()
