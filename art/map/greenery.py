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
    fringe = [
        polar(x, y, radius * rng.uniform(.86, 1.1), angle + rng.uniform(-7, 7), .8) for angle in range(0, 360, 26)]
    outline = scalloped(fringe, .6)
    yield place(fill(outline, ramp(colours, tone - .36), .6), 1, radius * .2)
    yield fill(outline, linear(ramp(colours, tone + .2), ramp(colours, tone), ramp(colours, tone - .14),
                               towards=(.3, 1)))
    for index in range(12):
        angle = index * 30 + rng.uniform(-12, 12)
        reach, shade = (rng.uniform(.1, .7), .32) if angle > 180 else (rng.uniform(.5, .85), .03)
        yield place(fill(LEAF, ramp(colours, tone + shade)), *polar(x, y, radius * reach, angle, .78),
                    rng.uniform(7, 11),
                    lerp(angle, 90, .4) if angle < 180 else rng.uniform(20, 160))


def crown(rng, x, y, rx, ry, colours, tussock=21):
    """A dome of leaves, lit from the upper left."""
    count = int(max(5, 2 * rx * ry / tussock**2))
    spots = [polar(0, 0, ((index + .5) / count)**.5, index * 137.5 + rng.uniform(-14, 14)) for index in range(count)]
    heaps = [(x + dx * rx, y + dy * ry, tussock * rng.uniform(.85, 1.25),
              round(.52 - .13 * dx - .22 * dy + rng.uniform(-.04, .04), 2))
             for dx, dy in sorted(spots, key=lambda spot: -spot[1] - spot[0] * .3)]
    mass = oval(x, y, rx * .85, ry * .85) + "".join(
        oval(left, top + 2, size, size * .84) for left, top, size, _ in heaps)
    yield fill(mass, ramp(colours, .2), edge=ramp(colours, .02), width=1.6)
    yield (_tussock(rng, left, top, size, colours, tone) for left, top, size, tone in heaps)


def tree(rng, colours, bark="#8c5040", fruit=None):
    lean, rx, ry = rng.uniform(-9, 9), rng.uniform(36, 46), rng.uniform(26, 34)
    wood = [[(0, 0, 24), (-lean * .3, -22, 15), (lean, -74, 13)], [(0, -30, 10), (-20, -48, 7), (-30, -70, 5)],
            [(0, -26, 10), (22, -46, 7), (32, -70, 5)], [(0, -14, 10), (-11, -2, 8), (-22, 3, 1)],
            [(0, -14, 10), (11, -2, 8), (21, 4, 1)]]
    boughs = ((side * rng.uniform(24, 34), -rng.uniform(68, 84)) for side in (1, -1))
    crop = (solid(oval(*polar(lean, -92, 52 * (index / 10)**.5, index * 137.5, .7), 5), fruit, depth=2, edge=.8)
            for index in range(1, 11))
    return join(limbs(rng, wood, bark), (crown(rng, x, y, 22, 14, colours[:4], 16) for x, y in boughs),
                crown(rng, lean, -106, rx, ry, colours, 19), fruit and crop)


def bush(rng, colours, berries=None):
    crop = (fill(oval(rng.uniform(-22, 22), rng.uniform(-30, -8), 2.3), berries, edge=darker(berries, .6), width=.6)
            for _ in range(8))
    return join(crown(rng, 0, -17, rng.uniform(16, 23), 9, colours, 12), berries and crop)


def flowers(rng, petals, leaves):
    yield tuft(rng, 15, leaves)
    for _ in range(rng.randint(3, 5)):
        x, y = rng.uniform(-15, 15), rng.uniform(-17, -3)
        yield fill(scalloped((polar(x, y, 2.7, angle, .85)
                              for angle in range(0, 360, 72)), .5), petals, edge=darker(petals, .5), width=.4)
        yield fill(oval(x, y, 1.3), "#ffb020")


def poplar(rng, colours):
    trunk = solid(taper([(0, 0), (-1, -30), (2, -70)], 12, 8), "#e8d8d0",
                  stroke("M-6 -10h6M0 -22h6M-6 -33h5", "#583848", 2), depth=3, edge=1.1)
    return join(trunk, (crown(rng, rng.uniform(-3, 3), y, rx, 20, colours, 13)
                        for y, rx in ((-62, 22), (-94, 22), (-126, 13))))
