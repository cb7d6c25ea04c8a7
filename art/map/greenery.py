"""Trees, bushes and flowers as the map shows them: plump, and seen a little from above. Each stands on its origin."""

from pen import *
from undergrowth import tuft
from woodland import LEAF, limbs

GOLDEN = ("#6c2c30", "#b86020", "#e89c20", "#ffd040", "#fff098")
SCARLET = ("#48103c", "#8c1c38", "#cc3830", "#f87038", "#ffb860")
ORCHARD = ("#20383c", "#3c6430", "#6c9430", "#a8c040", "#e4e478")
TREE = (130, 150)
BUSH = (64, 40)


def _tussock(rng, x, y, radius, colours, tone):
    outline = scalloped([polar(x, y, radius * rng.uniform(.88, 1.08), angle + rng.uniform(-8, 8), .8) for angle in range(0, 360, 33)], .6)
    yield place(fill(outline, colours[0], .35), 1.5, radius * .2)
    yield fill(outline, radial(ramp(colours, tone + .24), ramp(colours, tone), ramp(colours, tone - .2), centre=(.35, .2)))
    for _ in range(7):
        angle = rng.uniform(0, 360)
        yield place(fill(LEAF, ramp(colours, tone + (.3 if angle > 170 else .1))), *polar(x, y, radius * rng.uniform(.2, .85), angle, .75),
                    rng.uniform(6, 9), rng.uniform(40, 140))


def crown(rng, x, y, rx, ry, colours, tussock=21):
    """A dome of leaves, lit from the upper left."""
    count = int(max(4, 1.9 * rx * ry / tussock ** 2))
    spots = [polar(0, 0, ((index + .5) / count) ** .5, index * 137.5 + rng.uniform(-14, 14)) for index in range(count)]
    rim = scalloped(polar(x, y + 2, rx + tussock * .42, angle, (ry + tussock * .3) / (rx + tussock * .42)) for angle in range(0, 360, 18))
    yield fill(rim, ramp(colours, .12), edge=darker(colours[0], .4), width=1.2)
    for dx, dy in sorted(spots, key=lambda spot: -spot[1] - spot[0] * .3):
        tone = round(.48 - .14 * dx - .24 * dy + rng.uniform(-.04, .04), 2)
        yield _tussock(rng, x + dx * rx * .9, y + dy * ry * .9, tussock * rng.uniform(.9, 1.2), colours, tone)


def tree(rng, colours, bark="#7c4438", fruit=None):
    lean, rx, ry = rng.uniform(-9, 9), rng.uniform(44, 54), rng.uniform(36, 44)
    wood = [[(0, 0, 24), (-lean * .3, -22, 15), (lean, -74, 13)], [(0, -34, 10), (-20, -56, 7), (-26, -76, 5)],
            [(0, -30, 10), (22, -52, 7), (30, -76, 5)], [(0, -14, 10), (-11, -2, 8), (-22, 3, 1)], [(0, -14, 10), (11, -2, 8), (21, 4, 1)]]
    crop = (solid(oval(*polar(lean, -94, rx * (index / 9) ** .5, index * 137.5, .8), 5), fruit, depth=2, edge=.8) for index in range(1, 10))
    return join(limbs(rng, wood, bark), crown(rng, lean, -96, rx, ry, colours), fruit and crop)


def bush(rng, colours, berries=None):
    crop = (fill(oval(rng.uniform(-22, 22), rng.uniform(-30, -8), 2.3), berries, edge=darker(berries, .6), width=.6) for _ in range(8))
    return join(crown(rng, 0, -17, rng.uniform(19, 26), 12, colours, 12), berries and crop)


def flowers(rng, petals, leaves):
    yield tuft(rng, 15, leaves)
    for _ in range(rng.randint(3, 5)):
        x, y = rng.uniform(-15, 15), rng.uniform(-17, -3)
        yield fill(scalloped((polar(x, y, 2.7, angle, .85) for angle in range(0, 360, 72)), .5), petals, edge=darker(petals, .5), width=.4)
        yield fill(oval(x, y, 1.3), "#ffb020")
