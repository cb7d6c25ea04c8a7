"""Portraits of Gourdlight's people and pets. Each is drawn about the middle of its face, for a frame of 140."""

from faces import Eyes, cheeks, eyes, mouth
from ink import at, blob, cord, dots, flat, glow, inside, material, pair, prop, puffs, small, solid, strokes, tiny
from pen import join, oval, stroke, use

LINEN = material("#ffffff", "#f8f4ff", "#d0c4ec", "#4a2c7c")
GOLD = material("#fff6b8", "#ffd04e", "#d08420", "#5a2608")
FACE = "M-38-10C-38-50 38-50 38-10C42 18 24 38 0 38C-24 38-42 18-38-10Z"
SHOULDERS = "M-14 38C-34 44-54 50-58 92H58C54 50 34 44 14 38Z"


def _face(skin, iris, brow, lashes=False):
    style = Eyes(17, 10.5, iris, skin.body, "#3c1420", brow, 3.4)
    flicks = lashes and pair(flat("M23-8L32-10L28-5L32-3L26-1Z", style.ink))
    return join(
        tiny("M-10 28H10L12 44Q0 52-12 44Z", skin, flat(oval(0, 32, 16, 10), skin.shadow, .6)),
        pair(tiny(oval(39, 5, 7, 9), skin, strokes(skin.shadow, 2, (40, 0, 44, 4, 41, 10)))),
        solid(FACE, skin, cheeks(25, 15, size=12), glow(0, -30, 46, 18, skin.shadow, .6), edge=3),
        flicks, eyes(style, "friendly"), strokes(skin.outline, 2, (-4, 12, 0, 17, 5, 12), opacity=.8),
        glow(-1, 9, 3, 2.4, "#ffffff", .8), at(0, 22, mouth("friendly", skin.outline), scale=.76))


def baker():
    skin = material("#fff0dc", "#ffd0a8", "#f4ac88", "#a04c38")
    hair = material("#c88c58", "#8c5028", "#5c2c1c", "#34121a")
    scarf = material("#ff8470", "#f0303c", "#b00a2c", "#560818")
    whisker = small("M0 13C8 9 16 15 23 16C27 16 29 13 28 10C36 18 26 26 16 24C8 23 3 21 0 19Z", hair, edge=2.4)
    return join(
        solid(SHOULDERS, LINEN), pair(at(13, 66, use("stud"), scale=.6)), pair(small(puffs(35, -14, 8, 12, 6), hair)),
        _face(skin, "#a8601c", hair.body),
        small("M-20 40Q0 52 20 40L22 47L4 56L14 64L0 62L-10 66L-5 56L-22 47Z", scarf),
        pair(whisker),
        tiny(oval(0, 10, 7.4, 6), skin, glow(0, 12, 8, 6, "#ff6f7d", .7), dots("#fff", (-2, 8, 1.6)), edge=2),
        solid(puffs(0, -51, 42, 13, 7), LINEN, strokes("#b0a0dc", 2.4, (-16, -40, -22, -48, -20, -58),
                                                      (2, -42, 2, -52, 2, -60), (18, -40, 24, -48, 23, -56))),
        small("M-35-39Q0-48 35-39L36-25Q0-33-36-25Z", LINEN))


def granny():
    skin = material("#fff4e4", "#ffdcc0", "#f4b89c", "#a04c38")
    hair = material("#ffffff", "#dcd8f0", "#a8a0d0", "#544888")
    shawl = material("#ff9cd0", "#d8489c", "#94206c", "#4c0c40")
    wave = small("M0-42C20-48 46-34 43-2C34-6 30-16 28-22C16-22 4-26 0-34Z", hair,
                 strokes("#9c94c8", 1.8, (6, -38, 28, -36, 37, -12), (6, -33, 16, -27, 27, -27)))
    return join(
        pair(cord("M6-52L34-66", "#ffd04e", "#5a2608", 1.6), dots("#e03450", (35, -66, 3.4))),
        small(oval(0, -50, 19, 16), hair,
              strokes("#9c94c8", 1.8, (-12, -48, -2, -66, 12, -54), (-6, -44, 0, -56, 10, -48))),
        solid(SHOULDERS, shawl, stroke("M-44 52L0 78L44 52M-54 62L0 92L54 62", "#ffd8ec", 3, dash="0.1 6")),
        _face(skin, "#4890e0", "#9c94c8", lashes=True), pair(wave),
        pair(cord(oval(17, 1, 13.6, 12.6), "#ffd04e", "#7c400a", 1), dots("#fff", (40, 16, 3)),
             tiny(puffs(12, 47, 11, 5, 7), LINEN, edge=2)),
        cord("M-3.4 0Q0-3 3.4 0", "#ffd04e", "#7c400a", 1), prop("gem-toadstool", 0, 55, 17))


def pumpkin_girl():
    skin = material("#e8b080", "#c88450", "#a05c38", "#54240e")
    hair = material("#8c5c80", "#48284c", "#281434", "#140820")
    coat = material("#fff48c", "#ffcc28", "#e0900c", "#74400a")
    fringe = "M-40 0C-50-56 50-56 40 0C36-12 32-20 26-24Q10-22 0-32Q-10-22-26-24C-32-20-36-12-40 0Z"
    return join(
        pair(solid(puffs(42, -36, 20, 20, 10), hair, strokes("#b488b0", 2, (34, -46, 42, -54, 50, -48),
                                                             (48, -38, 56, -38, 55, -28), opacity=.7))),
        solid(SHOULDERS, coat, stroke("M0 50V92", coat.outline, 1.4), dots("#c8401c", (6, 64, 2.4))),
        _face(skin, "#b86820", "#281434", lashes=True), pair(small("M0 50L14 39L28 47Q18 66 0 50Z", coat)),
        small(fringe, hair,
              strokes("#b488b0", 3, (-32, -22, -26, -36, -10, -37), (10, -37, 22, -37, 29, -28), opacity=.8)),
        prop("gem-pumpkin", -32, -33, 21, -30), prop("gem-pumpkin", 32, -33, 21, 30))


def lamplighter():
    skin = material("#ffecc8", "#f8cc98", "#e4a070", "#8c4428")
    hair = material("#fff090", "#f4b838", "#c87818", "#6c340a")
    cap = material("#84dca0", "#309c6c", "#186054", "#0a3030")
    coat = material("#84b4f4", "#4468c8", "#2c3c90", "#161c58")
    wool = material("#ffc060", "#fa8020", "#c84c10", "#5a1c14")
    locks = blob((-42, 4, 0), (-44, -24), (0, -40), (44, -24), (42, 4, 0), (33, -18, 0), (22, -22, 0), (20, -27, 0),
                 (2, -17, 0), (2, -25, 0), (-16, -19, 0), (-18, -24, 0), (-33, -16, 0))
    return join(
        solid(SHOULDERS, coat), _face(skin, "#38a878", "#a86018"),
        dots("#c87440", *((side * x, y, .9) for side in (-1, 1) for x, y in ((18, 14), (24, 16), (28, 12)))),
        small("M10 50H27L30 80H13Z", wool, stroke("M8 64h24M8 74h24", "#fff0c8", 3.4)),
        small("M-24 35Q0 48 24 35Q31 43 26 50Q0 62-26 50Q-31 43-24 35Z", wool,
              stroke("M-16 38l-3 18M-4 42v18M9 42l1 18M20 36l3 18", "#fff0c8", 3.4)),
        small(locks, hair),
        solid("M-42-26C-62-44-30-64 4-64C38-64 58-42 42-24Q0-38-42-26Z", cap,
              strokes(cap.outline, 1.8, (2, -62, -20, -54, -26, -32), (4, -62, 22, -54, 26, -32), opacity=.5)),
        small("M-40-28Q0-46 40-28Q24-24 0-27Q-30-18-40-28Z", cap), at(3, -63, use("stud"), scale=.8),
        prop("star", 24, -44, 13))


def cat():
    fur = material("#9488d0", "#50448c", "#2c2060", "#140c30")
    skull = ("M-15-36Q0-39 15-36C24-48 34-56 44-58C51-46 50-30 46-19C50-10 52 0 58 7L52 10L55 17C44 34 22 38 0 38"
             "C-22 38-44 34-55 17L-52 10L-58 7C-52 0-50-10-46-19C-50-30-51-46-44-58C-34-56-24-48-15-36Z")
    ribbon_red = material("#ff8470", "#f0303c", "#b00a2c", "#560818")
    return join(
        solid("M-20 26C-36 44-42 70-40 92H40C42 70 36 44 20 26Z", fur, flat(puffs(0, 72, 17, 24, 8), LINEN.fill)),
        small("M-27 32Q0 44 27 32L30 41Q0 55-30 41Z", ribbon_red), prop("coin", 0, 54, 19),
        solid(skull, fur, pair(flat("M24-34Q31-45 40-49Q44-36 40-25Q33-32 24-34Z", "#f890b4")),
              flat(oval(-7, 20, 12, 10) + oval(7, 20, 12, 10), LINEN.fill),
              cheeks(33, 16), strokes("#c4b8f4", 3, (-8, -34, -7, -28, -6, -22), (1, -36, 1, -28, 1, -20),
                                      (10, -34, 9, -28, 8, -22), opacity=.6)),
        at(0, -2, eyes(Eyes(22, 14, "#a8d820", fur.body, fur.outline), "friendly")),
        tiny("M-5 11Q0 9 5 11Q3 17 0 17Q-3 17-5 11Z", material("#ffd0dc", "#ff84a8", "#e05080", "#7c2450"), edge=1.6),
        stroke("M-11 20Q-5 27 0 18Q5 27 11 20", fur.outline, 1.6),
        pair(strokes("#f0ecff", 1.2, (24, 17, 44, 12, 64, 16), (24, 22, 42, 22, 60, 30))))


def owl():
    plumage = material("#f0b878", "#b87040", "#7c4030", "#3c1418")
    down = material("#fffcec", "#ffe8bc", "#e8b880", "#8c5028")
    shape = ("M-40-34Q-52-46-50-62Q-42-54-36-55L-37-60Q-28-50-18-47Q0-52 18-47Q28-50 37-60L36-55Q42-54 50-62"
             "Q52-46 40-34C58-14 52 14 50 24C58 48 56 72 50 92H-50C-56 72-58 48-50 24C-52 14-58-14-40-34Z")
    specks = "".join(f"M{x + row % 2 * 7} {42 + row * 11}q4 6 8 0" for row in range(4) for x in range(-28, 24, 14))
    return join(
        solid(shape, plumage, flat(oval(0, 72, 34, 42), down.fill),
              inside(oval(0, 72, 32, 40), stroke(specks, plumage.body, 2)),
              shade="shade-large"),
        pair(small("M48 22C32 38 32 70 42 92H62C66 62 62 38 48 22Z", plumage,
                   strokes(plumage.outline, 2, (46, 44, 42, 60, 47, 80), (54, 44, 53, 60, 56, 80), opacity=.5))),
        small("M0-22C14-44 48-32 46-4C44 22 16 26 0 16C-16 26-44 22-46-4C-48-32-14-44 0-22Z", down, cheeks(31, 13),
              edge=2.4),
        at(0, -6, eyes(Eyes(22, 16, "#f8a018", down.body, plumage.outline), "friendly")),
        small("M0 2C8 2 9 10 0 22C-9 10-8 2 0 2Z", GOLD, edge=2.6),
        small("M0 33L16 25V42ZM0 33L-16 42V25Z", material("#c890ff", "#8c44dc", "#5420a0", "#230a4c")),
        at(0, 33, use("stud"), scale=.7))
