"""The special gems: an emblem on a gold-rimmed badge that has the shape of what the gem clears."""

from brush import (BLACK, BLUE, BONE, CREAM, GOLD, GREEN, IRON, Material, NIGHT, ORANGE, PINK, RED, TEAL, VIOLET, WHITE,
                   WOOD, YELLOW, add_piece, bead, blush, both_sides, cord, dot, flame, form, kit_sheet, shrunk, sparkle,
                   star_outline, streak, symmetric, trim, turned)
from pen import box, fill, glow, group, mix, oval, place, polar, radial, rounded, stroke, use
from props import bat_body, bat_wing, broom, dynamite_stick, rocket, spark

CRIMSON = Material("#ff90a0", "#e02858", "#981048", "#640834", "#48061c")


def radiating(arm, count=4, turn=0, corner=3):
    """An outline made of `count` copies of `arm`, which is given as offsets from the middle, pointing up."""
    def spun(x, y, angle):
        return polar(*polar(50, 50, x, angle), y, angle + 90)

    return rounded([spun(x, y, turn + 360 * index / count) for index in range(count) for x, y in arm], corner)


def arrow(shaft, head, neck, tip):
    """One arm for `radiating`: half widths of shaft and head, then how far out the head begins and ends."""
    return [(-shaft, -neck), (-head, -neck), (0, -tip), (head, -neck), (shaft, -neck)]


def badge(outline, enamel):
    paint = radial(mix(enamel.light, WHITE, .4), enamel.body, enamel.deep, centre=(.5, .5), radius=.56)
    return [place(stroke(outline, NIGHT, 13, .55), .5, 1.5), stroke(outline, WOOD.outline, 10), fill(outline, paint),
            group(fill(outline, enamel.shadow), filter="url(#top-light)"),
            stroke(outline, enamel.outline, 7, .6), stroke(outline, "url(#gilding)", 5),
            place(stroke(outline, "#fffbd8", 1.3, .9), -.7, -.9)]


def emblem(art, scale, x=50, y=50, turn=0):
    return [glow(x + 3, y + 6, 52 * scale, NIGHT, .45), shrunk(art, scale, x, y, turn)]


def bomb():
    ball = [cord("M66 26C72 10 82 20 88 8", CREAM, 5), form(box(39, 9, 22, 16, 4), GOLD, turn=32, small=True),
            form(oval(46, 58, 37), BLACK._replace(light="#9c98d8"), edge=2.8, bounce="#ffa860"),
            fill(star_outline(49, 62, 17, 8), GOLD.flat()), streak([(42, 28), (25, 36), (17, 53)], 7),
            spark(88, 8, 1.2)]
    return [badge(box(8, 8, 84, 84, 14), ORANGE), emblem(ball, .78, 51, 49)]


def bones():
    bone = symmetric("M50 7C54-4 70 0 66 13C64 18 59 19 57 22L57 78C59 81 64 82 66 87C70 100 54 104 50 93")
    crossed = [form(bone, BONE, turn=turn, small=True, edge=2.6) for turn in (45, -45)]
    return [badge(radiating([(-18, -18), (-18, -46), (0, -62), (18, -46)], turn=45, corner=5), GREEN),
            emblem(crossed, .82), bead(50, 50, 7, GREEN, 1.6)]


def broom_badge(turn):
    shape = radiating([(-22, 0), *arrow(22, 41, 20, 55)], 2, turn)
    return [badge(shape, BLUE), emblem(broom(turn + 12), .66, *polar(50, 50, 2, turn - 90))]


def lantern():
    return [badge(radiating([(0, -57)], corner=9), VIOLET), emblem(use("jack-o-lantern"), .76, 50, 46)]


def cross():
    vane = "M50 50C36 40 34 20 48 6C50 22 72 22 72 40C66 38 56 42 50 50Z"
    vanes = [turned(90 * index, trim(vane, (BONE._replace(outline=PINK.outline), YELLOW)[index % 2], 2.6))
             for index in range(4)]
    return [badge(radiating([(-19, -19), (-19, -48), (19, -48)], corner=7), PINK), emblem(vanes, .8),
            bead(50, 50, 7, RED, 1.6)]


def dynamite():
    bundle = [cord("M50 22C48 8 62 12 66 2", CREAM, 4.5), dynamite_stick(27, 28, 86), dynamite_stick(73, 28, 86),
              dynamite_stick(50, 24, 91), trim("M12 52Q50 62 88 52V66Q50 76 12 66Z", IRON, 2),
              trim(box(41, 54, 18, 19, 4), GOLD), spark(67, 2, 1.2)]
    return [badge(star_outline(50, 50, 55, 39, 10), YELLOW._replace(deep="#ff9010")), emblem(bundle, .68, 50, 50, 14)]


def wands():
    wand = [cord("M50 96V28", BLACK, 9, 2.2), cord("M50 96V86", BONE, 9, 2.2),
            trim(star_outline(50, 18, 22, 11, corner=3), YELLOW, 2.6), dot(46, 13, 2.6)]
    return [badge(radiating([(-13, -13), *arrow(13, 25, 38, 68)], turn=45), TEAL),
            emblem([turned(45, wand), turned(-45, wand)], .7), sparkle(50, 50, 1.1)]


def rocket_badge(turn):
    prongs = [(-35, 0), (-35, -27), (-47, -27), (-31, -49), (-19, -33), (0, -56), (19, -33), (31, -49), (47, -27),
              (35, -27)]
    return [badge(radiating(prongs, 2, turn, 2), VIOLET), emblem(rocket(turn), .76, *polar(50, 50, 2, turn + 90))]


def keg():
    staves = stroke("M36 14Q26 52 36 92M64 14Q74 52 64 92", WOOD.shadow, 2.2)
    hoops = [cord(f"M6 {y}Q50 {y + 12} 94 {y}", IRON, 6, 1.4) for y in (27, 72)]
    barrel = [form(symmetric("M50 12L76 16C90 38 90 66 77 88Q66 95 50 95"), WOOD, staves, hoops, edge=3),
              trim(oval(50, 16, 26, 8), WOOD, 2), cord("M50 16C50 4 60 8 64 0", CREAM, 4.5), flame(50, 71, 1.05),
              spark(65, 0, 1.1)]
    return [badge(radiating([(-31, -31), (-10, -31), *arrow(10, 19, 38, 56), (10, -31)], corner=2.5), BLUE),
            emblem(barrel, .6, 50, 51)]


def sun():
    face = [stroke("M33 47Q38 40 43 47M57 47Q62 40 67 47", ORANGE.outline, 3.6), blush(30, 57), blush(70, 57),
            fill("M39 57Q50 61 61 57C59 72 41 72 39 57Z", ORANGE.outline)]
    disc = [trim(star_outline(50, 50, 52, 33, 12), ORANGE, 2.6), form(oval(50, 50, 32), YELLOW, face, small=True),
            streak([(47, 24), (34, 28), (26, 39)], 4.5)]
    return [badge(radiating([(-12, -12), *arrow(12, 24, 32, 56)]), RED), emblem(disc, .6)]


def storm(enamel, bolts):
    cloud = "M20 56C4 56 2 34 18 31C16 14 38 8 46 18C54 2 80 8 80 27C98 26 100 54 82 56C64 62 38 62 20 56Z"
    face = [fill("M33 35L45 39C45 49 32 48 33 35ZM69 35L57 39C57 49 70 48 69 35Z", BONE.outline), dot(38, 41, 1.6),
            dot(62, 41.5, 1.6), stroke("M46 51Q51 54 56 51", BONE.outline, 2.2), blush(27, 48, 6), blush(75, 48, 6)]
    bolt = trim("M-7 0H12L5 15H15L-9 48L-3 25H-13Z", YELLOW._replace(light=WHITE), 2.2)
    spread = [index - (bolts - 1) / 2 for index in range(bolts)]
    return [badge(oval(50, 50, 45), enamel),
            [place(bolt, 50 + 24 * side, 50 - 3 * abs(side), 1.1 - .06 * bolts, -16 * side) for side in spread],
            shrunk(form(cloud, BONE, face), .86, 50, 48)]


def bats():
    moon = [fill(oval(50, 47, 33), "url(#moon-face)"), dot(68, 28, 5, "#f0c890"), dot(34, 26, 3.5, "#f0c890")]
    return [badge(oval(50, 50, 45), BLUE._replace(body="#2c48c0", deep="#1c2078")), moon,
            both_sides(place(bat_wing(), 58, 56, .66, -10)),
            shrunk(bat_body(), .68, 50, 55)]


BADGES = dict(bomb=bomb(), bones=bones(), broom_column=broom_badge(0), lantern=lantern(), cross=cross(),
              broom_row=broom_badge(90), dynamite=dynamite(), wands=wands(), rocket_column=rocket_badge(0), keg=keg(),
              sun=sun(), rocket_row=rocket_badge(90), storm1=storm(BLUE, 1), storm2=storm(VIOLET, 2),
              storm3=storm(CRIMSON, 3), bats=bats())

sheet = kit_sheet()
for name, art in BADGES.items():
    add_piece(sheet, f"special_{name}", shrunk(art, .97), bleed=8)
sheet.print()
