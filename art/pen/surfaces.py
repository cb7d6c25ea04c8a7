"""Stones, tiles, boards and thatch, laid piece by piece over a patch.

A patch is a function from (u, v), both from 0 to 1 with v running down, to a point.
"""

import math

from pen import *


def patch(left, right, sag=0):
    """The patch between two sides, each a list of points from top to bottom. With `sag` it wraps round a drum."""

    def on_side(side, v):
        return lerp(*side, v) if len(side) == 2 else along(side, v)

    def point(u, v):
        a, b = on_side(left, v), on_side(right, v)
        x, y = lerp(a, b, lerp(u, (1 - math.cos(math.pi * u)) / 2, .7) if sag else u)
        return x, y + sag * math.dist(a, b) * math.sin(math.pi * u)

    return point


def upright(x, y, width, height):
    return patch([(x, y), (x, y + height)], [(x + width, y), (x + width, y + height)])


def receding(surface, depth=3):
    """The patch as a floor whose top is `depth` times as far away as its foot."""
    return lambda u, v: surface(u, v / (depth - (depth - 1) * v))


def cell(surface, column, row, columns, rows):
    """One cell of a grid over the patch, as a patch of its own."""
    return lambda u, v: surface((column + u) / columns, (row + v) / rows)


def border(surface):
    steps = [step / 14 for step in range(14)]
    return polygon([surface(u, 0)
                    for u in steps] + [surface(1, v)
                                       for v in steps] + [surface(1 - u, 1)
                                                          for u in steps] + [surface(0, 1 - v) for v in steps])


def varied(rng, colour, amount=.14):
    """The colour as one stone or leaf among many has it."""
    return mix(colour, rng.choice((lighter(colour, .6), darker(colour, .6), mix(colour, "#e07890", .5))),
               rng.choice((0, .5, 1, 1.5)) * amount)


def _courses(rng, columns, rows):
    """The (left, right, top, bottom) of each piece in a staggered bond, from the bottom row up."""
    for row in reversed(range(rows)):
        cuts = [(column + row % 2 / 2 + rng.uniform(-.22, .22)) / columns for column in range(columns + 1)]
        cuts = [0] + [cut for cut in cuts if .3 < cut * columns < columns - .3] + [1]
        for left, right in zip(cuts, cuts[1:]):
            yield left, right, row / rows, (row + 1) / rows


def masonry(rng, surface, columns, rows, colour, roundness=.3, gap=.07, share=1, mortar=None):
    """Stones with lit tops. With a `share` below 1 only some are drawn, as if they showed through plaster."""
    if share == 1:
        yield fill(border(surface), mortar or darker(colour, .4))
    for left, right, top, bottom in _courses(rng, columns, rows):
        if rng.random() > share:
            continue
        corners = [
            surface(u + du * gap * rng.uniform(.2, 1) / columns, v + dv * gap * rng.uniform(.4, 1.8) / rows)
            for u, du, v, dv in ((left, 1, top, 1), (right, -1, top, 1), (right, -1, bottom, -1), (left, 1, bottom, -1))
        ]
        tone, height = varied(rng, colour), math.dist(corners[0], corners[3])
        face = linear((0, lighter(tone, .34)), (.14, lighter(tone, .08)), (.75, tone), (1, darker(tone, .25)))
        yield fill(rounded(corners, height * roundness * rng.uniform(.7, 1.4)), face)


def cobbles(rng, surface, columns, rows, colour):
    return masonry(rng, surface, columns, rows, colour, roundness=1.3, gap=.09, mortar=darker(colour, .3))


def shingles(rng, surface, columns, rows, colour):
    yield fill(border(surface), darker(colour, .5), edge=darker(colour, .8), width=1.6)
    for left, right, top, bottom in _courses(rng, columns, rows):
        drop, middle = bottom + rng.uniform(.1, .35) / rows, (left + right) / 2
        shoulder = lerp(top, drop, .72)
        tile = [
            surface(left, top),
            surface(right, top),
            surface(right, shoulder),
            surface(middle, drop),
            surface(left, shoulder)]
        tone = varied(rng, ramp((lighter(colour, .22), colour, darker(colour, .3)), round(middle * 5) / 5))
        yield fill(curve([tile[0], tile[0], tile[1], *tile[1:]], closed=True),
                   linear((.2, darker(tone, .35)), (.6, tone), (1, lighter(tone, .25))), edge=darker(colour, .6),
                   width=.6)


def boards(rng, surface, count, colour):
    """Boards that run down the patch, with grain and a knot here and there."""

    def run(u, start=0, end=1):
        return [surface(u, lerp(start, end, step / 3)) for step in range(4)]

    yield fill(border(surface), darker(colour, .6), edge=darker(colour, .8), width=1.2)
    for index in range(count):
        left, right, tone = (index + .04) / count, (index + .96) / count, varied(rng, colour, .2)
        yield fill(polygon(run(left) + run(right)[::-1]), linear(lighter(tone, .12), tone, darker(tone, .2)))
        yield stroke(line(*run(lerp(left, right, .06))), lighter(tone, .5), .9, .45)
        for _ in range(3):
            start = rng.uniform(0, .6)
            yield fill(taper(run(rng.uniform(left, right), start, start + .4), 0, 1.3, 0), darker(tone, .6), .4)
        if rng.random() < .3:
            yield stroke(oval(*surface((left + right) / 2, rng.uniform(.2, .8)), 1.6, 2.4), darker(tone, .6), .9, .6)


def crosswise(surface):
    """The patch turned so that boards lie across it."""
    return lambda u, v: surface(v, u)


def thatch(rng, surface, columns, rows, colour):
    yield fill(border(surface), darker(colour, .45), edge=darker(colour, .8), width=1.6)
    for row in reversed(range(rows)):
        yield stroke(line(*(surface(step / 10, (row + .95) / rows) for step in range(1, 10))), darker(colour, .7), 7,
                     .4)
        for column in rng.sample(range(columns * 2), columns * 2):
            u = (column + rng.random()) / columns / 2
            top, bottom = max(0, row - .25) / rows, (row + rng.uniform(.85, 1.25)) / rows
            tone = varied(rng, ramp((lighter(colour, .4), colour, darker(colour, .4)), round(u * 6) / 6), .22)
            width = math.dist(surface(0, bottom), surface(1, bottom)) / columns
            spine = [surface(u, top), surface(u, (top + bottom) / 2), surface(u + rng.uniform(-.02, .02), bottom)]
            yield fill(taper(spine, width * .5, width, 0), linear(darker(tone, .25), tone, lighter(tone, .2)))


def timber(rng, start, end, width, colour="#7c4430"):
    """A slightly warped beam or post."""
    middle = tuple(value + rng.uniform(-.2, .2) * width for value in lerp(start, end, .5))
    outline = taper([start, middle, end], width * 1.05, width * .92, width)
    grain = []
    for _ in range(int(width / 3 + math.dist(start, end) * width / 900)):
        begin, dx, dy = rng.uniform(0, .7), rng.uniform(-.4, .4) * width, rng.uniform(-.4, .4) * width
        run = [along([start, middle, end], begin + step * .15) for step in range(3)]
        grain.append(fill(taper([(x + dx, y + dy) for x, y in run], 0, 1.5, 0), darker(colour, .6), .45))
    return solid(outline, colour, grain, depth=width * .28, edge=min(1.6, width * .18))
