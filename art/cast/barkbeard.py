"""Old Barkbeard, the grumpy stump troll. His crown is a sapling and his beard is moss."""

from faces import Eyes, brows, cheeks, eyes, mouth, plaster, scorch
from ink import at, blob, dots, flat, limb, material, pair, prop, puffs, small, solid, strokes, tiny, tuft
from pen import join, oval, stroke
from rig import Monster, Stance

BARK = material("#dc9c5c", "#a46436", "#6c3424", "#34121a")
NOSE = material("#ffc890", "#dc8448", "#a84c2c", "#4a1818")
RINGS = material("#fff0c4", "#f4cc8c", "#dca060", "#6c3424")
MOSS = material("#d4f474", "#78c038", "#2c803c", "#12402a")
LEAF = material("#d4f860", "#6cd030", "#2c9430", "#0a4428")
DRY_LEAF = material("#ffd257", "#ff9a1c", "#d04c14", "#6e1e06")
EYES = Eyes(20, 12, "#58b828", "#b87440", "#34121a")


def _leaf(x, y, turn, stuff=LEAF, size=1):
    return at(x, y, tiny("M0 0C-9-4-9-15 0-22C9-15 9-4 0 0Z", stuff, stroke("M0 0V-16", stuff.shadow, 1.1), edge=2.4),
              turn=turn, scale=size)


def _grain(*curves):
    return strokes("#4a1c18", 3, *curves, opacity=.6) + at(-2.6, 0, strokes("#f0b878", 1.6, *curves, opacity=.5))


def body(wear):
    roots = ("M-42-80H42C42-52 42-30 54-16C60-10 68-8 68-2C60 3 48 1 40-5C40 2 26 4 18 0C12-4 8-12 0-12C-8-12-12-4-18 0"
             "C-26 4-40 2-40-5C-48 1-60 3-68-2C-68-8-60-10-54-16C-42-30-42-52-42-80Z")
    return join(
        solid(roots, BARK,
              _grain((-34, -60, -32, -26, -52, -8), (-24, -40, -24, -20, -30, -3), (34, -60, 32, -26, 52, -8),
                                  (24, -40, 24, -20, 30, -3), (-38, -20, -40, -12, -40, -5),
                     (38, -20, 40, -12, 40, -5)),
              flat(puffs(-52, -12, 12, 5, 7), MOSS.fill), wear and scorch(38, -26, 16), shade="shade-large"),
        prop("gem-toadstool", 44, -14, 22, 10 + 22 * wear), wear < 2 and prop("gem-toadstool", 58, -8, 14, 24))


def _beard(wear):
    length = (74, 68, 56)[wear]
    shape = blob((-42, 4, 0), (-24, 14), (0, 12), (24, 14), (42, 4, 0), (44, 28), (38, 44, 0), (33, 38, 0), (28, 52),
                 (20, length - 12, 0), (15, length - 20, 0), (8, length - 6), (-4 + 5 * wear, length, 0),
                 (-12, length - 10), (-15, length - 20, 0), (-23, length - 12, 0), (-30, 50), (-32, 38, 0),
                 (-39, 44, 0),
                 (-45, 28))
    locks = ((-34, 18, -37, 28, -32, 38), (-19, 34, -21, 44, -15, 54), (0, 44, 2, 54, -2, 66), (19, 34, 20, 44, 15, 54),
             (34, 18, 37, 28, 33, 38))
    wisps = wear and tiny(tuft(-36, 26, 22, -130, -70, 3, 7) + tuft(36, 26, 22, 70, 130, 3, 7), MOSS)
    return join(wisps, solid(shape, MOSS, strokes("#1c6434", 2.6, *locks, opacity=.7),
                             at(-4, -2, strokes("#ecffa0", 2, *locks, opacity=.7)), wear > 1 and scorch(4, 54, 26)),
                wear < 2 and dots("#fff4e0", (-26, 42, 2), (24, 36, 1.7), (10, 52, 1.6)))


def head(wear, mood, shut):
    stump = "M-44-44L-36-52L-28-46H30L38-54L45-44C43-20 47 10 44 30Q0 46-44 30C-47 10-42-20-44-44Z"
    rings = join(stroke(oval(0, -45, 9 * i, 2.1 * i), "#c4844c", 1.1) for i in range(1, 5))
    bushy = tiny(blob((-15, 5, 0), (-10, -3), (-7, -8, 0), (-3, -5), (3, -8, 0), (6, -4), (13, 0), (10, 5), (-2, 3)),
                 MOSS)
    moustache = small("M0 13C10 8 22 12 27 20C30 24 34 24 36 22C34 32 22 32 14 27C8 24 3 22 0 20Z", MOSS,
                      strokes("#ecffa0", 1.8, (7, 14, 18, 14, 25, 24)), edge=2.8)
    return join(
        solid(stump, BARK,
              _grain((-37, -38, -35, -20, -39, 2), (-20, -36, -19, -30, -21, -24), (0, -34, 2, -24, 0, -12),
                                  (20, -36, 21, -30, 19, -24), (37, -38, 35, -20, 39, 2)),
              cheeks(32, 6, mood, 11), wear > 1 and scorch(-30, -26, 15)),
        tiny(oval(0, -45, 41, 10), RINGS, rings, wear and stroke("M2-45L14-41L16-35", RINGS.outline, 1.8)),
        _beard(wear), at(0, -8, eyes(EYES, mood, shut), brows(EYES, mood, bushy)),
        at(0, 30, mouth(mood, MOSS.outline), scale=.9), pair(at(0, -1, moustache)),
        small(blob((0, -7), (7, -1), (13, 10), (7, 18), (-8, 18), (-14, 10), (-7, -1)), NOSE,
              strokes("#fff0d0", 3, (-4, 0, -9, 5, -9, 11)), edge=3), wear and plaster(32, -31, 30))


def hat(wear):
    stem = (limb((0, 0, 9), (-2, -14, 6), (4, -30, 4)) + limb((-1, -12, 5), (-10, -17, 4), (-17, -25, 3))
            + limb((1, -18, 4), (12, -19, 3.4), (19, -24, 3)))
    spots = ((4, -28, 8), (-16, -24, -42), (18, -23, 56), (1, -24, -34), (-9, -16, -96), (11, -19, 112))
    leaves = (_leaf(*spot, DRY_LEAF if wear and i % 2 == 0 else LEAF, .9) for i,
              spot in enumerate(spots[:(6, 3, 1)[wear]]))
    return join(tiny(stem, BARK, edge=3.2), leaves, wear < 2 and prop("gem-toadstool", -25, -8, 22, -10))


def _arm():
    branch = (limb((0, 0, 18), (17, 10, 14), (22, 26, 14)) + limb((24, 26, 8), (32, 33, 7), (33, 42, 5))
              + limb((22, 28, 8), (24, 37, 7), (22, 46, 5)) + limb((19, 26, 8), (13, 32, 7), (11, 40, 5)))
    return _leaf(17, 6, 50, size=.7) + small(branch, BARK, _grain((4, 2, 18, 8, 21, 24)), edge=4)


MONSTER = Monster(body, head, hat, lambda: at(0, 0, _arm(), flip=True), _arm, face_y=-92, seat=(4, -46),
                  shoulder=(42, -72), entrance="sprout",
                  stances=(Stance(-2, 0, 0, 0), Stance(2, -8, -16, -16), Stance(-6, 24, 8, -8), Stance(3, 4, 4, 104)))
