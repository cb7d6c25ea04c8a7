"""Count Snuffwick, the small vampire with the very long candle snuffer."""

import hands
from faces import Eyes, cheeks, eyes, mouth, plaster, scorch
from ink import at, blob, cord, dots, flat, glow, limb, material, pair, prop, puffs, small, solid, strokes, tiny, tuft
from pen import join, oval, stroke, use
from rig import Monster, Stance

SKIN = material("#ffffff", "#e8dcfc", "#b8a0e4", "#4a2c7c")
HAIR = material("#7c68c4", "#3c2c78", "#20144c", "#100828")
CAPE = material("#9c5ce4", "#5c28a8", "#34146c", "#180838")
LINING = material("#ff7c78", "#e02c4c", "#94103c", "#4a0824")
LINEN = material("#ffffff", "#f8f4ff", "#d0c4ec", "#4a2c7c")
BRASS = material("#fff6b8", "#ffd04e", "#c87c18", "#5a2608")
EYES = Eyes(17, 12.5, "#c838d0", "#c0a0e8", "#2c1450", "#20144c", 5.6)


def body(wear):
    hem = ("Q46-16 36-4Q24-14 12-4H-12Q-24-14-36-4Q-46-16-60-8",
           "Q46-16 36-4L31-18L24-8L12-4H-12Q-24-14-36-4L-44-20L-48-11L-60-8",
           "L50-24L44-12L37-28L28-10L12-14H-12L-26-10L-34-26L-41-12L-48-26L-60-8")[wear]
    cape = f"M-20-76H20C42-64 54-36 60-8{hem}C-54-36-42-64-20-76Z"
    collar = "M0-66L26-70C44-78 56-98 60-120C44-112 28-110 0-108Z"
    shoe = small("M3-10H15C20-8 26-8 31-12C32-2 24 1 16 1H3Z", HAIR, strokes("#c4b4f4", 1.6, (15, -6, 21, -4, 27, -7)))
    return join(
        pair(small(collar, LINING, stroke(collar, CAPE.body, 6))),
        solid(cape, LINING, glow(0, -44, 44, 44, "#4a0824", .9),
              stroke("M20-76C42-64 54-36 60-8M-20-76C-42-64-54-36-60-8",
                                                                         CAPE.body, 13)),
        pair(tiny(limb((10, -30, 14), (9, -11, 10)), HAIR), shoe),
        solid("M-18-76H18C28-60 29-40 24-22L8-28H-8L-24-22C-29-40-28-60-18-76Z", CAPE, wear and scorch(-18, -36, 12)),
        small("M-11-72H11C16-56 17-42 14-31L5-26L0-31L-5-26L-14-31C-17-42-16-56-11-72Z", BRASS, edge=2.4),
        dots("#7c1c48", (0, -43, 1.7), (0, -36, 1.7)),
        at(0, -66, tiny(puffs(0, 11, 5, 4, 5), LINEN, edge=2), tiny(puffs(0, 4, 9, 5, 6), LINEN, edge=2),
           tiny("M0-2L5 3L0 9L-5 3Z", LINING, dots("#fff", (-1, 2, 1.1)), edge=2), turn=18 * wear))


def _monocle(mood):
    lens = join(flat(oval(0, 0, 14, 14), "#d4f0ff", .07), cord(oval(0, 0, 14, 14), "#ffd04e", "#5a2608", 1.6),
                strokes("#fff", 1.8, (4, -10, 9, -8, 10, -3), opacity=.9))
    if mood in ("dizzy", "ouch"):
        return stroke("M40 8Q46 18 42 30", "#ffd04e", 1.2) + at(42, 38, lens, scale=.66)
    return stroke("M30 6Q42 24 30 36", "#e8a028", 1.2) + at(17, 1, lens)


def head(wear, mood, shut):
    skull = blob((0, -40), (32, -31), (42, -2), (35, 23), (0, 38), (-35, 23), (-42, -2), (-32, -31))
    hair = ("M0-14C6-26 16-32 27-27C35-22 38-12 41-1C50-22 40-46 0-46"
            "C-40-46-50-22-41-1C-38-12-35-22-27-27C-16-32-6-26 0-14Z")
    ear = small("M36-4C44-8 52-14 57-20C58-4 52 12 38 15Z", SKIN, flat("M42 1Q48-3 53-10Q52 4 42 9Z", "#f0a0c4"))
    strays = wear and tiny(tuft(-26, -34, 16 + 5 * wear, -80, -10, 2 + wear, 6)
                           + tuft(30, -30, 12 + 6 * wear, 20, 85, 1 + wear, 6), HAIR)
    return join(
        pair(ear), solid(skull, SKIN, at(1, 4, flat(hair, "#9c7cd4", .5)), cheeks(27, 17, mood),
                         wear > 1 and scorch(-28, 20, 13)),
        strays, small(hair, HAIR, strokes("#b4a4f4", 3.4, (-36, -22, -30, -39, -10, -38), (8, -35, 18, -41, 30, -34))),
        at(0, 1, eyes(EYES, mood, shut)), strokes("#9470c4", 2.4, (-4, 13, -1, 18, 4, 13)),
        at(0, 22, mouth(mood, SKIN.outline, fangs=True), scale=.84), _monocle(mood), wear and plaster(-31, 16, -18))


def hat(wear):
    crown = ("M-14-2L-18-32Q0-39 18-32L14-2Z", "M-14-2L-12-16L-20-28Q-2-38 14-34L17-20L14-2Z",
             "M-14-2L-19-8L-13-13L-20-19Q0-26 19-22L14-15L19-10L14-2Z")[wear]
    return join(small("M-26-5Q0 2 26-5Q26 6 0 7Q-26 6-26-5Z", CAPE),
                small(crown, CAPE, stroke("M-18-7Q0-2 18-7", LINING.body, 7),
                      strokes("#dcb4ff", 3, (-12, -30, -11, -22, -9, -12), opacity=.8)),
                prop("gem-moon", 6, -6, 11))


def left_arm():
    bell = small("M0 0C7 1 7 12 13 22Q0 28-13 22C-7 12-7 1 0 0Z", BRASS, strokes("#fff", 2.4, (-2, 4, -4, 12, -8, 20)))
    snuffer = join(cord("M0 46V-124C0-142-17-142-17-128", "#ffd04e", "#5a2608", 3),
                   stroke("M-.6 40V-124", "#fff6b8", 1),
                   at(-17, -130, bell, scale=.9), (at(0, y, use("stud"), scale=.75) for y in (46, -20, -116)))
    return join(at(-35, 8, snuffer, turn=1), small(limb((0, 0, 15), (-13, 11, 13), (-27, 11, 13)), CAPE),
                at(-34, 18, hands.gripping(LINEN), scale=.5, flip=True))


def right_arm():
    return join(at(25, 10, hands.relaxed(LINEN), scale=.5, turn=66),
                small(limb((0, 0, 15), (11, 11, 13), (22, 11, 13)), CAPE),
                tiny(limb((24, 4, 4), (27, 17, 4)), LINEN, edge=2))


MONSTER = Monster(body, head, hat, left_arm, right_arm, face_y=-106, seat=(12, -43), shoulder=(21, -62),
                  entrance="swoop",
                  stances=(Stance(5, 12, 0, 0), Stance(-3, 20, 1, 26), Stance(-10, 34, -2, -44), Stance(-4, 10, 0, 26)))
