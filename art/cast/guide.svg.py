"""The story's guides: Tilda's poses, portrait and broom ride, and Puff's moods."""

import hands
import puff
import tilda
from ink import at, cast_sheet, flat, inside, limb, material, polar, prop, small, solid, sparkles, strokes, tiny
from pen import box, oval, stroke

SCALE = .77
HEM = 424


def half_length(*pose):
    return at(-150 * SCALE, -HEM * SCALE, tilda.figure(*pose), scale=SCALE)


def add_pose(sheet, name, face, *rest):
    # Cuts are made by a clip inside a generous bleed: the shading filters would light the picture's own edge.
    above_hem = box(-160, -360, 340, 360)
    sheet.picture(f"tilda_{name}", (-130, -334, 280, 334), inside(above_hem, half_length(face, *rest)), bleed=18)
    if face.blinks:
        # A blink is the same figure with shut eyes, cut down to a patch that is laid over the pose.
        x, y = polar(0, (tilda.NECK[1] - HEM) * SCALE, 63 * SCALE, face.tilt)
        patch = (round(x) - 44, round(y) - 22, 88, 44)
        shut = face._replace(eyes=tuple(state if state == "happy" else "shut" for state in face.eyes))
        sheet.picture(f"tilda_{name}_blink", patch, inside(box(*patch), half_length(shut, *rest)), bleed=18)


def portrait():
    window = oval(0, 0, 53, 53)
    return "".join([at(0, 0, '<use href="#gold-ring"/>', scale=1.33), flat(window, "url(#portrait-back)"),
                    inside(window, at(-63, -77, tilda.bust(), scale=.455)), stroke(window, "#5a2608", 1.8)])


def broom():
    straw = material("#fff3a0", "#f4bc3c", "#d0841c", "#62300a")
    bristles = "M50 424C10 392-40 396-84 404L-58 420L-96 436L-60 446L-84 474L-46 468L-54 494C-10 488 34 476 54 452Z"
    return "".join([
        small(limb((40, 440, 18), (190, 424, 17), (336, 380, 15)), tilda.WOOD, edge=7),
        solid(bristles, straw, strokes("#a85c12", 6, (40, 430, -10, 414, -58, 420), (40, 438, -10, 438, -60, 446),
                                       (40, 446, 0, 462, -46, 468)), edge=7),
        tiny(limb((44, 420, 15), (50, 456, 15)), material("#ff8470", "#e2345c", "#a01840", "#560818"), edge=6)])


def riding_legs():
    stocking = material("#ffd060", "#fa8c20", "#c84c10", "#5a1c14")
    stripes = "".join(stroke(f"M150 {y}h110", "#421a8c", 9) for y in (446, 464, 482))
    boot = "M-14-8H14L16 8C28 12 40 10 46 2C50 24 28 32 0 30H-16Z"
    legs = "".join(tiny(limb((x + 8, 420, 28), (x, 490, 22)), stocking, stripes, edge=6)
                   + at(x, 492, small(boot, tilda.FELT, edge=6), turn=18) for x in (214, 180))
    cloak = solid("M116 282C70 300 30 296-6 310C10 326 12 340 4 358C30 356 44 368 48 388C80 376 110 390 140 390Z",
                  tilda.FELT, strokes("#230a4c", 9, (100, 310, 60, 334, 20, 336), opacity=.5), edge=6)
    skirt = solid("M118 384C96 404 92 430 104 450C140 462 200 456 240 432C232 404 206 392 182 384Z", tilda.DRESS,
                  stroke("M104 450C140 462 200 456 240 432", "#ffcf5a", 12), edge=6)
    return cloak + broom() + legs + skirt


def broom_ride():
    waving = tilda.Arm((64, 300), (40, 258), hands.spread(tilda.SKIN), 0, True)
    steering = tilda.Arm((226, 338), (256, 374), hands.fist(tilda.SKIN), 10)
    rider = tilda.figure(tilda.Face(mouth="laugh", look=(3, 0)), waving, steering, legs=riding_legs())
    return at(-26, -55, rider, scale=.208) + sparkles((-50, 22, 4), (-42, 52, 3)) + prop("star", -53, 46, 7)


def main():
    sheet = cast_sheet()
    for name, pose in tilda.poses().items():
        add_pose(sheet, name, *pose)
    sheet.picture("tilda_portrait", (-60, -60, 120, 120), portrait(), bleed=26)
    sheet.picture("tilda_broom", (-56, -56, 104, 112), broom_ride(), bleed=3)
    for mood, draw in puff.MOODS.items():
        sheet.picture(f"puff_{mood}", (-56, -58, 112, 106), draw(), bleed=14)
    sheet.print()


main()
