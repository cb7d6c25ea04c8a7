"""The ground itself: turf, cliffs and water. What takes a scene paints straight onto it."""

import math

from heavens import spot_in, streaks
from pen import *
from route import LEFT, RIGHT, WIDTH
from terrain import rock

# How far a district's ground runs on beneath that of the district below it.
UNDERLAP = 220


def sampled(points, step=24):
    """Points about `step` apart on the curve through the given ones."""
    count = max(2, round(sum(math.dist(a[:2], b[:2]) for a, b in zip(points, points[1:])) / step))
    return [along(points, index / count) for index in range(count + 1)]


def across(rng, y, sway=14):
    """A wandering line from one side of the map to the other."""
    return [(LEFT - 40 + (WIDTH + 80) * step / 9, y + rng.uniform(-sway, sway)) for step in range(10)]


def oblong(rng, x, y, rx, ry, wobble=.13):
    """The corners of an uneven oval, clockwise."""
    reaches = [1 + wobble * (-1)**(index * 2 // 3) * rng.uniform(.3, 1) for index in range(15)]
    return [polar(x, y, rx * reach, index * 24, ry / rx) for index, reach in enumerate(reaches)]


def course(points):
    """The corners of a river that runs through (x, y, width) points."""
    spine, banks = sampled(points, 60), ([], [])
    for before, (x, y, width), after in zip(spine[:1] + spine, spine, spine[1:] + spine[-1:]):
        heading = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
        for bank, side in zip(banks, (-90, 90)):
            bank.append(polar(x, y, width / 2, heading + side))
    return banks[0] + banks[1][::-1]


def mottling(rng, area, colours, density=1):
    """Broad soft stains, and over them small flat dabs of the brush."""
    count = area[2] * area[3] * density
    for _ in range(int(count / 22000)):
        size = rng.uniform(70, 210)
        yield glow(*spot_in(rng, area), size, rng.choice(colours), rng.uniform(.25, .55), size * .5)
    for colour in colours:
        for size, alpha, spread in ((30, .1, 16000), (9, .2, 4500)):
            radii = [size * rng.uniform(.4, 1.2) for _ in range(int(count / spread))]
            yield fill("".join(oval(*spot_in(rng, area), radius, radius * .3) for radius in radii), colour, alpha)


def blades(rng, spots, colour, alpha=.6, height=9):
    """A sprig of grass at each spot."""

    def sprig(x, y, tall):
        return (f"M{x:.0f} {y:.0f}q0 {-tall * .5:.0f} -3 {-tall * .8:.0f}q4 2 5 {tall * .5:.0f}l1 {-tall * .8:.0f}"
                f"l2 {tall * .8:.0f}q2 -3 5 {-tall * .4:.0f}q-3 3 -3 {tall * .7:.0f}Z")

    return fill("".join(sprig(x, y, height * rng.uniform(.7, 1.3)) for x, y in spots), colour, alpha)


def sward(rng, area, colours):
    """Grass that grows in drifts."""
    for colour in colours:
        drifts = [spot_in(rng, area) for _ in range(int(area[2] * area[3] / 16000))]
        yield blades(rng, [(rng.gauss(x, 26), rng.gauss(y, 11)) for x, y in drifts for _ in range(6)], colour, .5)


def ground(scene, edge, colours, *details):
    """The district's floor below the line `edge`, in `colours` from top to bottom, with the details clipped to it."""
    height = scene.district.height
    outline = f"{curve(edge)}V{height + UNDERLAP}H{edge[0][0]}Z"
    scene.close(edge + [(RIGHT + 40, -400), (LEFT - 40, -400)])
    scene.add("ground", fill(outline, linear(*colours, span=(0, 0, 0, height))), clipped(outline, details))


def whole(scene):
    """The area that the district's floor may show in."""
    return LEFT, -60, WIDTH, scene.district.height + 200


def lip(rng, brink, colour, depth=11):
    """Turf or snow that hangs over an edge, given from left to right, and melts into the ground behind it."""
    points = sampled(brink, depth * 1.9)
    hem = scalloped([(x + rng.uniform(-4, 4), y + depth * rng.uniform(.4, 1.3)) for x, y in points[::-1]], .72, False)
    outline = line(*((x, y - 8) for x, y in points)) + "L" + hem[1:] + "Z"
    return join(place(stroke(hem, SHADOW, 6, .25), 1, 4), place(stroke(hem, darker(colour, .35), 3), 0, .5),
                (place(fill(taper(brink, 0, width, width, width, 0), colour, .2), 0, -width / 2)
                 for width in (22, 34, 48, 64, 84)), fill(outline, colour),
                place(fill(taper(brink, 0, 4, 3, 4, 0), lighter(colour, .4), .5), 0, 1))


def cliff(rng, brink, drop, colour, cover, taper_ends=True):
    """A face of rock that falls from the brink, in courses of upright slabs, with `cover` hanging over it."""
    points = sampled(brink, 22 + drop * .13)
    falls = [
        drop * (math.sin(math.pi * (index + .4) / (len(points) - .2))**.4 if taper_ends else 1)
        for index in range(len(points))]
    yield (glow(x + 8, y + fall + 4, 60, SHADOW, .4, 24) for (x, y), fall in zip(points, falls))
    yield fill(polygon(points + [(x, y + fall * .9) for (x, y), fall in zip(points, falls)][::-1]), darker(colour, .6))
    for start, end in ((0, .75), (.45, 1)) if drop > 50 else ((0, 1), ):
        for index in rng.sample(range(len(points) - 1), len(points) - 1):
            (x1, y1), (x2, y2), fall = points[index], points[index + 1], falls[index]
            head, foot = fall * start * rng.uniform(.6, 1.6), fall * end * rng.uniform(.92, 1.1)
            shift = rng.uniform(-9, 9) if start else 0
            yield _slab(rng, (x1 + shift - 2, y1 + head), (x2 + shift + 2, y2 + head), foot - head, colour, bool(start))
    yield lip(rng, brink, cover)


def _slab(rng, left, right, height, colour, topped):
    tone = ramp((lighter(colour, .14), colour, darker(colour, .28)), rng.randrange(5) / 4)
    ridge = lerp(left, right, rng.uniform(.4, .7))
    crown, toe = (ridge[0], ridge[1] - 6), (ridge[0] + rng.uniform(-5, 5), ridge[1] + height + 5)
    left_foot, right_foot = (left[0] - 1, left[1] + height - 2), (right[0] + 1, right[1] + height - 2)
    yield fill(rounded([left, crown, right, right_foot, toe, left_foot], 6),
               linear(lighter(tone, .12), tone, darker(tone, .35)), edge=darker(colour, .7), width=.9)
    yield fill(rounded([(ridge[0], ridge[1] + 5), right, right_foot, toe], 4), darker(colour, .7), .3)
    if topped:
        yield fill(rounded([left, crown, right, (ridge[0], ridge[1] + 7)], 4), lighter(tone, .38))
    yield stroke(line((left[0] + 3, left[1] + 6), (left[0] + 3, left[1] + height * rng.uniform(.3, .7))),
                 lighter(tone, .5), 1.2, .5)


def bounds(corners):
    xs, ys = zip(*corners)
    return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)


def water(scene, corners, deep, shallow, bank, *afloat, shore=None):
    """A pond or river sunk into the ground, so that its far bank shows."""
    rng, outline, area = scene.rng, curve(corners, closed=True), bounds(corners)
    count = int(area[2] * area[3] / 1700)
    scene.close(corners)
    scene.add(
        "ground", (stroke(outline, shore or lighter(bank, .3), width, alpha)
                   for width, alpha in ((44, .1), (28, .16), (12, .45))),
        fill(outline, deep, edge=darker(bank, .6), width=1.4),
        clipped(outline, (stroke(outline, shallow, width, .12) for width in range(80, 10, -13)),
                streaks(rng, area, count, (lighter(shallow, .6), shallow, darker(deep, .3)), .5, 60, 4), afloat,
                crescent(outline, 2, 24, darker(deep, .5), .3), crescent(outline, 0, 13, lighter(shallow, .7), .8),
                crescent(outline, 0, 11, darker(bank, .35)), crescent(outline, 0, 5, bank),
                stroke(outline, lighter(shallow, .6), 2, .4)))


def island(rng, corners, turf, earth, *details, height=16, wash=None):
    """Ground that stands `height` above what surrounds it; `wash` is the colour of the ripples about it."""
    outline = curve(corners, closed=True)
    yield place(stroke(outline, SHADOW, 22, .16), 4, height + 8)
    yield wash and [
        place(stroke(outline, wash, width, alpha), 0, height) for width, alpha in ((34, .1), (16, .14), (7, .5))]
    yield (place(fill(outline, darker(earth, .4 * share), edge=darker(earth, .5 * share + .15), width=.8), 0,
                 height * share) for share in (1, .65, .3))
    yield fill(outline, linear(lighter(turf, .12), turf, darker(turf, .15)), edge=darker(turf, .45), width=1)
    yield clipped(outline, details, crescent(outline, 0, -3, lighter(turf, .4), .6))


def knoll(rng, x, y, rx, ry, lit, shade):
    """A swell in the ground, told by its light and shade alone."""
    crest = [(x - rx, y), (x - rx * .55, y - ry * .72), (x + rng.uniform(-.1, .1) * rx, y - ry),
             (x + rx * .6, y - ry * .66), (x + rx, y)]
    behind = (fill(
        curve(crest) + "L" + curve([(x + (px - x) * 1.06, y + (py - y) * rise)
                                    for px, py in crest[::-1]])[1:] + "Z", shade, .045)
              for rise in (1.07, 1.15, 1.25, 1.37, 1.5, 1.66))
    return join(
        behind,
        fill(curve(crest) + "Z", radial((0, lit, .55), (.5, lit, .22), (1, lit, 0), centre=(.42, 0), radius=.66)))


def waterfall(rng, x, top, bottom, width, colour, stone):
    """It pours from a hole in a cliff."""
    yield [
        fill(blob(x, top - 4, width * .66, 26, rng, .06), "#180c40", edge=stone, width=5),
        glow(x, top, width * .6, colour, .7, 22)]
    sheet = (f"M{x - width * .44} {top}Q{x} {top - 12} {x + width * .44} {top}Q{x + width * .52} {top + 20} {x + width / 2} {bottom}"
             f"H{x - width / 2}Q{x - width * .52} {top + 20} {x - width * .44} {top}Z")
    yield fill(sheet, linear(colour, lighter(colour, .5), colour, lighter(colour, .6)), edge=darker(colour, .4),
               width=1)
    for _ in range(int(width / 3)):
        left, start = x + rng.uniform(-.44, .44) * width, rng.uniform(top, lerp(top, bottom, .6))
        yield fill(taper([(left, start), (left, lerp(start, bottom, .9))], 0, 3, 0),
                   rng.choice(("#ffffff", darker(colour, .25))), .5)
    for size, alpha in ((.72, .5), (.56, .95)):
        yield fill(
            scalloped(polar(x, bottom, width * size * rng.uniform(.9, 1.1), angle, .24) for angle in range(0, 360, 24)),
            lighter(colour, .8), alpha)


def shingle(scene, corners, count, colour, cover=None):
    """Stones in twos and threes along a shore."""
    rng, stones = scene.rng, scene.kit(lambda rng: rock(rng, 40, 22, colour, rng.choice((cover, None))))
    for _ in range(count):
        x, y = along(corners, rng.random())
        if scene.district.clearance(x, y) > 80:
            scene.plant(
                stones, (40, 22),
                *((x + shift, y + rng.uniform(2, 8), rng.uniform(.3, .8))
                  for shift in (0, 15, -13)[:rng.randint(1, 3)]), shadow=False)
