"""Rattlestraw, the scarecrow who scares only himself. A crow lives on his hat."""

import hands
from faces import Eyes, cheeks, eyes, mouth, plaster, scorch
from ink import at, blob, cord, dots, glow, material, pair, small, solid, strokes, tiny, tuft
from pen import join, stroke
from rig import Monster, Stance

SACK = material("#fff0c0", "#eec483", "#c48848", "#62300a")
STRAW = material("#fff8a8", "#ffd040", "#e0941c", "#7c400a")
SHIRT = material("#ff9460", "#ec4c2c", "#b02420", "#560818")
DENIM = material("#84c4f4", "#4480d4", "#2c4ca0", "#161c58")
HAT = material("#d89858", "#a05c30", "#6c3424", "#34121a")
PATCH = material("#c4f06c", "#74bc38", "#3c8428", "#1c4818")
CROW = material("#9488d8", "#504488", "#2c2058", "#140c30")
CARROT = material("#ffd257", "#ff8c1c", "#dc5008", "#6e1e06")
EYES = Eyes(17, 12.5, "#e07c18", "#dca860", "#4a200c", "#7c400a", 5)


def _plaid():
    return join(stroke(f"M{v} -120V40M-70 {v * 1.4 - 30}H70", "#7c1420", 3.4, .38) for v in range(-54, 60, 12))


def _patch(x, y, turn, stuff=PATCH):
    return at(x, y, tiny("M-7-6L7-7L6 7L-6 6Z", stuff, edge=2),
              stroke("M-9-2h4M-9 3h4M4-3h4M4 3h4M0-9v4M0 4v4", "#fff4d0", 1), turn=turn)


def _leg():
    boot = "M6-17H24C25-12 36-14 39-6C41 0 36 1 30 1H8C4 1 4-8 6-17Z"
    return (small(boot, HAT, strokes("#f0c890", 2.4, (26, -10, 33, -11, 36, -6)))
            + tiny(tuft(15, -27, 20, 125, 235, 6, 5), STRAW, edge=2))


def body(wear):
    overalls = "M-16-72H16L18-58C30-54 32-38 29-22Q16-17 3-22L0-32L-3-22Q-16-17-29-22C-32-38-30-54-18-58Z"
    strap = "M13-70L19-88" if not wear else "M14-68C28-70 34-58 32-48"
    return join(
        pair(_leg()),
        wear and tiny(tuft(-22, -54, 25, -125, -55, 4, 5) + tuft(24, -46, 22, 60, 120, 3, 5), STRAW, edge=2),
        solid("M-20-90H20C30-84 30-62 26-48H-26C-30-62-30-84-20-90Z", SHIRT, _plaid()),
        solid(overalls, DENIM, stroke("M-8-64H8V-57Q0-50-8-57Z", "#d4ecff", 1.1, dash="2 2.4"),
              _patch(-17, -33, -10, CARROT), wear > 1 and scorch(16, -32, 16)),
        cord("M-13-70L-19-88" + strap, DENIM.body, DENIM.outline, 4), dots("#ffd04e", (-12, -68, 2.6), (12, -68, 2.6)),
        cord("M-27-48Q0-40 27-48M8-44l-3 11M9-44l6 9", "#f0cc84", "#62300a", 2.8),
        wear > 1 and tiny(tuft(-2, -56, 21, -70, 80, 6, 5), STRAW, edge=2))


def head(wear, mood, shut):
    sack = blob((0, -38), (31, -31), (43, -2), (37, 22), (14, 34), (-14, 34), (-37, 22), (-43, -2), (-31, -31))
    weave = join(stroke(f"M{v} -40Q{v * 1.5} 0 {v * .8} 40M-45 {v}Q0 {v + 9} 45 {v}", "#a8682c", .7, .22)
                 for v in range(-36, 40, 6))
    ruff = blob((-14, 28, 0), (14, 28, 0), (30, 42, 0), (17, 41, 0), (12, 49, 0), (1, 43, 0), (-10, 49, 0),
                (-16, 41, 0), (-30, 43, 0))
    stitches = mood == "smug" and stroke("M-9 18l-1 6M-2 20v6M5 19l1 6M11 17l2 5", SACK.outline, 1.3)
    return join(
        pair(small(tuft(28, -22, 34 + 3 * wear, 75 - 22 * wear, 155, 6, 8), STRAW, edge=2.6)), small(ruff, SACK),
        cord("M-17 35Q0 41 17 35", "#d89c4c", "#62300a", 3.4),
        solid(sack, SACK, weave, glow(0, -36, 48, 16, "#a85c24", .7), cheeks(28, 13, mood, 11),
              wear > 1 and scorch(-30, 18, 15)),
        at(0, -3, eyes(EYES, mood, shut)), at(0, 19, mouth(mood, SACK.outline), scale=.9), stitches,
        tiny("M3 4C7 7 6 14 1 14L-15 13Q-17 12-15 10Z", CARROT, strokes("#fff0b0", 1.6, (-10, 9.5, -3, 6, 2, 6)),
             edge=2.4),
        wear and plaster(30, 17, 24))


def _crow(wear):
    bird = blob((-9, -20), (2, -22), (8, -13), (20, -14, 0), (13, -3), (1, 1), (-10, -5))
    return join(stroke("M-2 0v4M4 0v4", "#f08c1c", 1.6), tiny(tuft(-3, -19, 8 + 2 * wear, -30, 40, 3, 3) + bird, CROW),
                strokes("#b0a4f0", 1.6, (0, -9, 5, -3, 12, -8)), tiny("M-9-17L-19-12L-9-9Z", CARROT, edge=2),
                dots("#fff", (-4, -15, 3.6)), dots("#1a1030", (-5, -14.6, 1.9 - .4 * wear)))


def hat(wear):
    crown = ("M-29-2C-28-18-24-32-14-36C-2-39 14-38 21-33C27-24 28-12 30-2Z",
             "M-29-2C-30-14-20-18-22-30C-12-38-4-27 4-28C12-30 18-38 24-31C22-20 30-14 30-2Z",
             "M-29-2L-25-26L-15-21L-8-29L1-22L10-28L17-21L25-26L30-2Z")[wear]
    brim = blob((-60, 10, 0), (-44, -3), (0, -9), (42, -6), (60, 2, 0), (50, 6, 0), (47, 2, 0), (42, 7, 0), (0, 5),
                (-36, 8))
    return join(
        wear > 1 and tiny(tuft(0, -16, 30, -55, 55, 8, 6), STRAW, edge=2), small(brim, HAT),
        solid(crown, HAT, stroke("M-32-8Q0-1 32-8", "#ff9a1c", 8), _patch(-11, -20, -12),
              strokes("#f4c890", 2.6, (-22, -14, -22, -30, -12, -33), opacity=.8)),
        at(*((-40, -6), (42, -9), (4, -28))[wear], _crow(wear), scale=.9))


def _arm():
    sleeve = "M-4-9C8-12 20-8 31-6L31 15C20 13 8 12-4 9Q-10 0-4-9Z"
    glove = at(33, 5, hands.spread(SACK), turn=96, scale=.5)
    return join(tiny(tuft(26, 4, 21, 30, 165, 7, 5), STRAW, edge=2), glove, small(sleeve, SHIRT, _plaid()),
                cord("M28-6V14", "#f0cc84", "#62300a", 2.4))


MONSTER = Monster(body, head, hat, lambda: at(0, 0, _arm(), flip=True), _arm, face_y=-116, seat=(0, -32),
                  shoulder=(23, -76), entrance="hop",
                  stances=(Stance(-5, -3, -28, 14), Stance(3, 5, -42, -42), Stance(11, -12, -55, 8),
                           Stance(6, -4, -25, 32)))
