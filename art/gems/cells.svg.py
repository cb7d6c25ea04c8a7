"""The board itself: cells, outline and tiles, and the signs that point at cells."""

from brush import (BONE, GOLD, Material, NIGHT, RED, VIOLET, WHITE, add_piece, bead, blurred, dot, form, kit_sheet,
                   shrunk, star_outline, trim, turned)
from pen import box, fill, glow, linear, place, polygon, radial, rounded, stroke, use

CELL = (-35, -35, 70, 70)
GLAZES = {1: Material("#a8fce8", "#30b8b0", "#187c94", "#0c4868", "#0a3048"),
          2: Material("#ffd0ec", "#ec68b0", "#b0308c", "#681460", "#48083c")}


def cell(light):
    # The ground overlaps its neighbours a little, so that no gap opens when the board is scaled.
    return [fill(box(-35.4, -35.4, 70.8, 70.8), "#0c1034", .88),
            fill(box(-34, -34, 68, 68, 8), linear((0, "#94a4ff", light * 1.2), (1, "#a48cff", light * .8))),
            stroke("M-33 24V-26Q-33-33-26-33H24", "#c8d0ff", 1, light * .6)]


def border():
    rail = linear((0, GOLD.outline), (.14, GOLD.outline), (.16, "#d88a1c"), (.36, "#ffdc68"), (.5, "#fffbd8"),
                  (.64, "#ffd04e"), (.84, "#c87c18"), (.86, GOLD.outline), (1, GOLD.outline))
    return fill(box(-.5, 0, 71, 8), rail)


def border_stud():
    return [glow(1, 2, 12, NIGHT, .6), trim(star_outline(0, 0, 9, 7, 4, 3, 45), GOLD, 1.2), bead(0, 0, 3.8, RED, .8)]


def tile(strength, hollow=.55):
    """A glazed frame; `hollow` darkens its middle, where a gem has to stand out."""
    glaze = GLAZES[strength]
    corner = [trim("M3 28V13Q3 3 13 3H28Q26 12 18 13Q14 14 13 18Q12 26 3 28Z", GOLD, 1.2), dot(9, 9, 2)]
    return [fill(box(3, 3, 94, 94, 12), glaze.flat((.6, 1)), edge=glaze.outline, width=1.4),
            stroke("M6.5 84V15Q6.5 6.5 15 6.5H84", WHITE, 2.4, .7),
            stroke("M94 18V85Q94 94 85 94H18", glaze.shadow, 2.6, .6),
            fill(box(12, 12, 76, 76, 9), glaze.shadow, hollow),
            stroke("M88 22V80Q88 88 80 88H22", glaze.light, 1.4, .7),
            stroke("M12.5 78V21Q12.5 12.5 21 12.5H78", glaze.outline, 1.8, .5),
            fill(star_outline(50, 50, 32, 13, 4, 5), glaze.light, .9 - hollow * 1.2),
            [turned(turn, corner) for turn in range(0, 360, 90)] if strength == 2 else None]


def shards(glaze):
    for points in ([(16, 22), (86, 16), (62, 52), (28, 86)], [(20, 70), (48, 14), (84, 78)]):
        yield [trim(rounded(points, 5), glaze, 3.5), fill(polygon([points[0], points[1], (50, 48)]), WHITE, .55)]


def lit(outline, colour, width):
    """A bright line in a halo."""
    return [blurred(2, stroke(outline, colour, width * 2.4)), stroke(outline, colour, width * 1.4),
            stroke(outline, "#fffce8", width * .7)]


def selection():
    corner = "M-32-16V-23Q-32-32-23-32H-16"
    return [fill(box(-33, -33, 66, 66, 10),
                 radial((0, "#fff0a0", .95), (1, "#ffc860", .45), centre=(.5, .5), radius=.65)),
            [place(lit(corner, "#ffc030", 3), turn=turn) for turn in range(0, 360, 90)]]


def hint_arrow():
    half = [(8, -5), (8, -14), (24, 0), (8, 14), (8, 5)]
    outline = rounded(half + [(-x, -y) for x, y in half], 2.5)
    return fill(outline, linear(WHITE, WHITE, "#ffd860"), edge=GOLD.outline, width=2.4)


def hand():
    glove = ("M0 0C5-4 11-2 14 3L25 22C28 16 36 15 40 21C44 16 52 17 55 24C60 21 66 24 69 31C75 44 76 54 70 64"
             "L46 79C34 78 22 70 10 61C3 56 5 46 13 46C18 46 22 50 26 51L-2 11C-4 7-3 3 0 0Z")
    folds = stroke("M25 22L31 32M40 21L45 31M55 24L58 32M26 51Q30 54 32 58", BONE.outline, 2)
    cuff = "M42 77Q60 74 72 59Q80 60 83 70Q72 88 52 91Q43 87 42 77Z"
    return [blurred(4, place(fill(glove + cuff, NIGHT, .45), 4, 7)),
            form(glove, BONE, folds, stroke("M45 47L52 60M55 43L61 55", BONE.shadow, 2, .7), edge=2.6),
            form(cuff, VIOLET, small=True, edge=2.6), trim(star_outline(65, 76, 7.5, 3.6, corner=1), GOLD, 1)]


sheet = kit_sheet()
sheet.picture("cell_light", CELL, cell(.2), bleed=1)
sheet.picture("cell_dark", CELL, cell(.08), bleed=1)
sheet.picture("border", (0, 0, 70, 8), border(), bleed=1)
sheet.picture("border_stud", (-9, -9, 18, 18), border_stud(), bleed=4)
for strength, glaze in GLAZES.items():
    add_piece(sheet, f"tile{strength}", tile(strength), size=70, bleed=0)
    for index, shard in enumerate(shards(glaze)):
        add_piece(sheet, f"tile{strength}_shard{index}", shard, size=28, bleed=1)
add_piece(sheet, "tile_icon", shrunk(tile(1, hollow=.1), .92), bleed=0)
sheet.picture("glint", (-36, -35, 72, 70), fill("M4-35H26L-12 35H-34ZM31-35H36L-2 35H-7Z", WHITE, .55))
sheet.picture("selection", CELL, selection(), bleed=6)
sheet.picture("hint_frame", (-70, -35, 140, 70), lit(box(-69, -34, 138, 68, 16), "#ffc030", 2.6), bleed=8)
sheet.picture("hint_arrow", (-24, -14, 48, 28), hint_arrow(), bleed=4)
sheet.picture("hand", (-6, -5, 92, 99), hand(), bleed=14)
add_piece(sheet, "star", use("star"), size=34, bleed=2)
sheet.print()
