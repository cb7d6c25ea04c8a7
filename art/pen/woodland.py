"""Trees and foliage. Whole plants stand on their origin."""

import math

from pen import *

AUTUMN = ("#5c1838", "#a82c28", "#e8641c", "#ffa834", "#ffdc70")
EVERGREEN = ("#181c48", "#1c4458", "#2c7468", "#5ca878", "#b0dc94")
LEAF = "M0 0C.25 -.38 .7 -.32 1 0C.7 .32 .25 .38 0 0Z"
MAPLE = ("M0 0L-.06 -.36L.14 -.27L.3 -.62L.42 -.36L.68 -.44L.6 -.17L1 0L.6 .17L.68 .44L.42 .36L.3 .62L.14 .27"
         "L-.06 .36Z")


def leaf(x, y, size, turn, colour, shape=LEAF):
    """One leaf with its vein, growing from (x, y)."""
    return place(
        join(
            fill(shape, linear(lighter(colour, .25), colour, darker(colour, .25)), edge=darker(colour, .7),
                 width=.8 / size), stroke("M-.15 0H.75", darker(colour, .55), .8 / size, .7)), x, y, size, turn)


def _clump(rng, x, y, radius, colours, tone):
    fringe = [
        polar(x, y, radius * rng.uniform(.8, 1.1), angle + rng.uniform(-9, 9), .72) for angle in range(0, 360, 28)]
    outline = scalloped(fringe, .6)
    yield place(fill(outline, colours[0], .3), 1, radius * .14)
    yield fill(outline, linear(ramp(colours, tone + .14), ramp(colours, tone - .12), towards=(.3, 1)))
    for _ in range(13):
        angle = rng.uniform(0, 360)
        shade = ramp(colours, tone + .1 - .16 * math.sin(math.radians(angle)) + rng.uniform(-.06, .14))
        yield place(fill(LEAF, shade), *polar(x, y, radius * rng.uniform(.2, 1), angle, .72),
                    radius ** .75 * rng.uniform(.7, 1.15),
                    lerp(angle, 90, .25) + rng.uniform(-30, 30))


def foliage(rng, x, y, rx, ry, colours=AUTUMN, clump=26, light=(-.6, -.8)):
    """A mass of leaves about (x, y). `colours` run from its deepest shade to its brightest light."""
    count = int(max(5, 2.1 * rx * ry / clump ** 2, 2.8 * rx / clump))
    spots = [
        polar(0, 0, math.sqrt((index + .5) / count), index * 137.5 + rng.uniform(-20, 20)) for index in range(count)]
    tones = sorted((.42 + .34 * (dx * light[0] + dy * light[1]) + rng.uniform(-.1, .1), dx, dy) for dx, dy in spots)
    return join(fill(oval(x, y, rx * .75, ry * .75), ramp(colours, .1)),
                (_clump(rng, x + dx * rx, y + dy * ry, clump * rng.uniform(.85, 1.25), colours, round(tone, 1))
                 for tone, dx, dy in tones))


def _strand(limb, side, share, start=0, end=1, sway=0):
    """A tapering stripe along a limb; `side` runs from -1 to 1 across it."""
    points, steps = [], max(3, round((end - start) * len(limb) * 2))
    for step in range(steps + 1):
        amount = lerp(start, end, step / steps)
        (x, y, width), behind, ahead = (along(limb, amount + shift) for shift in (0, -.01, .01))
        heading = math.degrees(math.atan2(ahead[1] - behind[1], ahead[0] - behind[0]))
        offset = width / 2 * (side + sway * math.sin(amount * 14 + side * 4))
        points.append((*polar(x, y, offset, heading + 90), width * share * math.sin(math.pi * step / steps) ** .6))
    return ribbon(points)


def limbs(rng, branches, colour="#5c3448", rim=None, light=(-.8, -.6)):
    """Trunk, roots and branches grown into one body with bark. Each is a list of (x, y, width) points."""
    outlines = [ribbon(limb) for limb in branches]
    rim, bark = rim or lighter(colour, .55), []
    for limb in sorted(branches, key=lambda limb: limb[0][2]):
        dx, dy = limb[-1][0] - limb[0][0], limb[-1][1] - limb[0][1]
        lit = 1 if dx * light[1] - dy * light[0] > 0 else -1
        bark += [
            fill(_strand(limb, -lit * side, share), darker(colour, .7), .24) for side, share in ((.5, .5), (.72, .3))]
        bark.append(fill(_strand(limb, lit * .5, .34), rim, .16))
        girth = max(width for _, _, width in limb)
        for _ in range(int(girth / 3.2)):
            start, side = rng.uniform(0, .7), rng.uniform(-.85, .85)
            end, share = start + rng.uniform(.15, .3), min(.09, rng.uniform(2, 5) / girth)
            bark += [
                fill(_strand(limb, side, share, start, end, .07), darker(colour, .75), .55),
                fill(_strand(limb, side - lit * share * 2, share * .7, start, end, .07), rim, .22)]
    whole = "".join(outlines)
    return join(fill(whole, rim, edge=darker(colour, .85), width=1.6),
                clipped(whole, place(fill(whole, colour), -light[0] * 2.4, -light[1] * 2.4), bark))


def bough(rng, x, y, heading, length, width, forks=2, curl=0):
    """The limbs of a wandering branch and its forks, for `limbs`. With `curl` their tips roll up."""
    points, children, bend, aim = [(x, y, width)], [], rng.choice((-1, 1)), heading
    for step in range(1, 6):
        bend = -bend if rng.random() < .65 else bend
        heading = lerp(heading, aim, .5) + bend * rng.uniform(12, 32)
        x, y = polar(x, y, length / 5, heading)
        points.append((x, y, width * (1 - step / 5.6)))
        if forks and step in (2, 3):
            children += bough(rng, x, y, heading + (-1) ** step * rng.uniform(32, 50), length * rng.uniform(.45, .62),
                              points[-1][2] * .75, forks - 1, curl)
    for step in range(4 if rng.random() < curl else 0):
        heading += bend * (50 + step * 14)
        x, y = polar(x, y, length / (9 + step * 3), heading)
        points.append((x, y, width * .1 * (1 - step / 5)))
    return [points] + children


def skeleton(rng, height, girth, forks=2, curl=0):
    """The limbs of a whole tree, for `limbs`."""
    lean = rng.uniform(-.1, .1) * height
    trunk = [(0, 0, girth * 1.35), (-lean * .4, -height * .16, girth), (lean * .6, -height * .36, girth * .85),
             (lean, -height * .52, girth * .55)]
    roots = [[(0, -girth * .9, girth * .6), (side * girth * .6, -girth * .15, girth * .5),
              (side * girth * rng.uniform(1.2, 1.7), girth * .08, 1)] for side in (-1, 1)]
    crown = [
        limb for amount, heading in ((.62, -132), (.7, -50), (.92, -92))
        for limb in bough(rng,
                          *along(trunk, amount)[:2], heading, height * .52, girth * .58, forks, curl)]
    return [trunk] + roots + crown


def bare_tree(rng, height=260, colour="#4c2c54", rim=None):
    return limbs(rng, skeleton(rng, height, height * .11, curl=.6), colour, rim)


def leafy_tree(rng, height=220, colours=AUTUMN, bark="#6c3c38", light=(-.6, -.8)):
    masses = ((.2, -.6, .2, .13), (-.22, -.62, .2, .13), (0, -.8, .27, .18))
    return join(limbs(rng, skeleton(rng, height * .85, height * .1, forks=0), bark, light=light),
                (foliage(rng, (x + rng.uniform(-.05, .05)) * height,
                         (y + rng.uniform(-.04, .04)) * height, rx * height, ry * height, colours, height * .085, light)
                 for x, y, rx, ry in masses))


def _fir_tier(rng, half, drop, colour, snow):
    """One whorl of drooping boughs, from its top on the origin."""
    width, loads = half * .3 + drop * .1, []
    for spread in (-1, 1, -.62, .62, -.22, .26):
        x, y = half * spread * rng.uniform(.9, 1.12), drop * (1.08 - .16 * spread ** 2) * rng.uniform(.92, 1.06)
        spray = [(0, 0), (x * .38, y * .58), (x * .74, y * .88), (x, y)]
        tone = darker(colour, .15 * (spread + 1))
        yield (place(fill(LEAF, tone), *along(spray, step / 10), width * .8, 90 - spread * 36 + (-1) ** step * 26,
                     squash=.7) for step in range(5, 10))
        yield fill(taper(spray, 1, width * 1.2, width, 0), linear(darker(tone, .5), lighter(tone, .2)))
        load = [(px, py - width * .12) for px, py in (along(spray, step * .235) for step in range(4))]
        loads.append(taper(load, 1, width * .85, width * .7) + oval(*load[-1], width * .35))
    if snow:
        yield place(fill("".join(loads), darker(colour, .6), .5), 0, drop * .05)
        yield fill("".join(loads), linear(mix(snow, "#5060c0", .6), snow, mix(snow, "#5060c0", .3), towards=(.25, 1)))


def fir(rng, height=200, colour="#24586c", snow=None):
    tiers, lean = 4 + int(height / 130), rng.uniform(-.1, .1) * height
    yield solid(taper([(0, 0), (0, -height * .3)], height * .07, height * .05), "#4c2c44", depth=3)
    for tier in range(tiers):
        rise = tier / tiers
        half, drop = height * .3 * (1 - rise * .9), height * (1 / tiers + .1 * (1 - rise))
        yield place(_fir_tier(rng, half, drop, colour, snow),
                    lean * (rise + .2) ** 2, -height * (.1 + .82 * rise) - drop)


def hanging_fronds(rng, points, count, length, colours):
    """Willow withies or moss that hang from the curve through the points."""
    for index in range(count):
        x, y = along(points, rng.random())[:2]
        drop, drift = length * rng.uniform(.35, 1), rng.uniform(-10, 10)
        spine = [(x, y), (x + drift, y + drop * .4), (x + drift * .4, y + drop)]
        tone = .15 + .7 * index / count
        yield stroke(curve(spine), ramp(colours, tone - .1), 1.2)
        for step in range(int(drop / 6)):
            yield place(fill(LEAF, ramp(colours, tone + rng.uniform(-.1, .1))), *along(spine, step * 6 / drop),
                        rng.uniform(9, 14), 90 + (-1) ** step * rng.uniform(15, 40))


def ivy(rng, points, count, colour="#3c8458", size=13, shape=MAPLE):
    yield stroke(curve(points), darker(colour, .6), size * .14)
    for index in range(count):
        yield leaf(*along(points, (index + rng.random()) / count), size * rng.uniform(.7, 1.2),
                   90 + (-1) ** index * rng.uniform(20, 110),
                   mix(darker(colour, .25), lighter(colour, .25), index % 3 / 2), shape)
