"""Mumbles, the mummy who only wants to sleep. He never goes out without his nightcap and pillow."""

from faces import Eyes, cheeks, eyes, mouth, scorch
from ink import at, blob, dots, flat, limb, material, pair, prop, puffs, small, solid, strokes, tiny
from pen import join, linear, oval, ribbon, stroke
from rig import Monster, Stance

WRAP = material("#fffef4", "#f0e4c8", "#dcb89c", "#68404c")
CAP = material("#9cdcff", "#4890f0", "#2450c0", "#0a2468")
SLIPPER = material("#ffe0ec", "#ffa4c4", "#e06c9c", "#7c2450")
PILLOW = material("#ffffff", "#cce8ff", "#8cb0ec", "#2c4490")
FLUFF = material("#ffffff", "#f4f0ff", "#c4bcec", "#4a3c96")
EYES = Eyes(17, 12.5, "#48a0ff", "#78ccc8", "#0a1c34")
SHUT_EYES = EYES._replace(ink="#d8fff4")


def _bands(*edges):
    """The overlapping edges of bandages, each as start, control and end."""
    paths = "".join("M{} {}Q{} {} {} {}".format(*edge) for edge in edges)
    return at(0, 2, stroke(paths, "#a88c90", 3.6, .32)) + stroke(paths, "#86687c", 1.3) + at(
        0, -1.6, stroke(paths, "#ffffff", 1.2, .8))


def _loose_end(*joints):
    """A strip that has come undone and twists as it hangs."""
    return small(ribbon([(x, y, 4 if i % 2 else 10) for i, (x, y) in enumerate(joints)]), WRAP, edge=2.6)


def _slipper():
    ears = tiny(limb((20, -14, 5), (17, -26, 6)) + limb((28, -13, 5), (31, -24, 6)), SLIPPER, edge=2.4)
    return join(ears, small(blob((5, -10), (22, -17), (37, -10), (36, 1), (6, 1)), SLIPPER),
                dots("#4a1c48", (21, -9, 1.5), (31, -9, 1.5)), dots("#e03c74", (26, -6, 1.8)))


def body(wear):
    trunk = "M-22-88H22C34-74 38-50 30-32L27-10H6L3-24H-3L-6-10H-27L-30-32C-38-50-34-74-22-88Z"
    wraps = _bands((-36, -74, 0, -60, 36, -70), (-38, -54, 0, -56, 30, -68), (-38, -56, 0, -42, 38, -50),
                   (-34, -36, 4, -32, 38, -48), (-34, -38, -6, -26, 32, -31), (-30, -20, -16, -20, -2, -25),
                   (2, -24, 16, -18, 30, -22))
    boxers = wear > 1 and (flat("M-40-46Q0-34 40-50V-26Q16-18 0-26Q-16-18-40-26Z", CAP.fill, outline=CAP.outline)
                           + join(prop("star", x, y, 8) for x, y in ((-22, -32), (-6, -34), (10, -31), (24, -36))))
    return join(_loose_end((24, -40), (42, -30), (44, -16), (46, -6), (58, -3)),
                wear and _loose_end((-26, -40), (-40, -30), (-42, -14), (-46, -4), (-60, -4)),
                solid(trunk, WRAP, wraps, boxers, wear and scorch(14, -58, 13)), pair(_slipper()))


def head(wear, mood, shut):
    skull = blob((0, -40), (33, -31), (45, 0), (36, 27), (0, 38), (-36, 27), (-45, 0), (-33, -31))
    gap = "M-44-4Q-30-24 4-19Q28-24 44-8Q34 14 16 12L0 8Q-30 20-44-4Z"
    wraps = _bands((-46, -16, -10, -22, 30, -36), (-30, -34, 10, -22, 46, -18), (-46, 10, -20, 22, 0, 11),
                   (-8, 11, 24, 22, 46, 8), (-40, 24, -20, 26, 6, 38), (-6, 38, 22, 32, 40, 20))
    slit = flat(gap, linear("#0c2c48", "#185870", "#2c8c94"), outline="#5c4058", width=2.6)
    slipped = wear > 1 and small("M-44-20L-36-27C-20-20-6-14 6-18L8-11C-8-4-28-12-44-20Z", WRAP, edge=2.4)
    return join(
        _loose_end((38, 2), (51, 10), (52, 28)),
        wear and _loose_end((-38, 10), (-52, 6), (-54, -6), (-56, -14), (-63, -16)),
        solid(skull, WRAP, wraps, slit, cheeks(29, 17, mood, 11), wear > 1 and scorch(26, 26, 13)),
        at(0, -4, eyes(SHUT_EYES if shut or mood == "ouch" else EYES, mood, shut)),
        at(0, 23, mouth(mood, WRAP.outline), scale=.74), slipped)


def hat(wear):
    cone = ("M-36 0C-34-26-12-44 14-42C38-40 54-22 56 4C48-4 42-12 34-15L37 0Z",
            "M-36 0C-34-22-20-34-4-36C8-48 34-50 58-30C44-30 36-28 28-22L37 0Z",
            "M-36 0C-38-16-26-22-20-30C-6-26 4-38 18-32C42-34 58-8 54 20C46 6 42-6 34-10L37 0Z")[wear]
    stripes = stroke("M-40-14Q-4-28 34-8M-26-34Q6-38 32-16M14-50Q32-36 35-18M54-32Q46-20 40-14M62-6L44-2", "#e8f6ff",
                     5.4)
    x, y = ((56, 8), (60, -28), (54, 24))[wear]
    return join(solid(cone, CAP, stripes, wear > 1 and scorch(-4, -20, 16)),
                small("M-40-4Q0-20 40-4Q45 2 41 8Q0-6-41 8Q-45 2-40-4Z", CAP,
                      strokes("#d4f0ff", 2.4, (-36, -2, -18, -10, 4, -9))),
                small(puffs(x, y, 7, 7, 7), FLUFF, edge=2.6))


def _mitten(*joints):
    x, y, _ = joints[-1]
    return small(limb(*joints) + oval(x + 2, y, 11, 9.5) + limb((x - 2, y - 3, 9), (x - 4, y - 9, 8)), WRAP,
                 _bands(*((v, -14, v + 5, 8, v - 4, 36) for v in (6, 14, 22))))


def left_arm():
    cushion = "M-22-20Q0-14 20-22Q15 2 22 24Q0 18-20 26Q-15 2-22-20Z"
    pillow = solid(cushion, PILLOW, strokes("#7c9cdc", 2, (-17, -15, -12, -12, -9, -6), (17, 19, 12, 16, 9, 10)),
                   prop("gem-moon", -1, 4, 18), prop("star", 9, -5, 7))
    return at(-28, 38, pillow, turn=14) + at(0, 0, _mitten((0, 0, 17), (13, 8, 15), (24, 19, 16)), flip=True)


def right_arm():
    return _loose_end((18, 10), (20, 22), (16, 32)) + _mitten((0, 0, 17), (17, 7, 15), (34, 5, 16))


MONSTER = Monster(body, head, hat, left_arm, right_arm, face_y=-114, seat=(0, -28), shoulder=(26, -72),
                  entrance="shuffle",
                  stances=(Stance(-7, 0, -4, -30), Stance(2, 3, -6, 4), Stance(12, -8, -14, -55), Stance(5, 0, -4, 6)))
