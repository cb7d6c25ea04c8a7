"""Things of wood: fences, barrels, crates and wheels. Single things stand on their origin."""

from pen import *
from surfaces import boards, border, crosswise, patch, timber, upright

WOOD = "#a0603c"
HOOP = "#544468"


def nail(x, y, radius=1.6):
    return fill(oval(x, y, radius), radial("#d8c8e0", "#40304c"))


def rail_fence(rng, posts, colour=WOOD):
    """Two rails between posts, each given as (x, y, height)."""
    for (x1, y1, tall1), (x2, y2, tall2) in zip(posts, posts[1:]):
        for level in (.36, .74):
            yield timber(rng, (x1, y1 - tall1 * (level + rng.uniform(-.05, .05))),
                         (x2, y2 - tall2 * (level + rng.uniform(-.05, .05))), (tall1 + tall2) * .055,
                         darker(colour, .12))
    for x, y, tall in posts:
        lean = rng.uniform(-.08, .08) * tall
        yield glow(x, y, tall * .3, SHADOW, .6, tall * .07)
        yield timber(rng, (x, y), (x + lean, y - tall), tall * .16, colour)
        yield (nail(x + lean * level, y - tall * level, tall * .018) for level in (.36, .74))


def barrel(rng, colour=WOOD):
    """About 60 wide and 72 high."""
    staves = patch([(-23, -68), (-30, -36), (-23, -4)], [(23, -68), (30, -36), (23, -4)], .1)
    hoops = [
        stroke(curve([staves(step / 6, v)
                      for step in range(7)]), paint, width)
        for v in (.22, .8)
        for paint, width in ((darker(HOOP, .6), 7), (linear(lighter(HOOP, .5), HOOP, towards=(1, 0)), 5))]
    return join(glow(4, -2, 48, SHADOW, .7, 11),
                solid(border(staves), colour, boards(rng, staves, 6, colour), hoops, depth=10),
                fill(oval(0, -68, 23, 5.5), lighter(colour, .25), edge=darker(colour, .75), width=1.3),
                fill(oval(0, -67.6, 19, 3.6), darker(colour, .3)))


def crate(rng, width=64, height=52, colour="#c08448"):
    half = width / 2
    battens = (((-half + 4, -4), (half - 4, 4 - height)), ((-half + 4, 0), (-half + 4, -height)), ((half - 4, 0),
                                                                                                   (half - 4, -height)))
    return join(glow(4, 0, width * .85, SHADOW, .7, 10),
                boards(rng, crosswise(upright(-half, -height, width, height)), 4,
                       darker(colour, .15)), (timber(rng, *ends, 9, colour) for ends in battens),
                (nail(x, y) for x in (4 - half, half - 4) for y in (-6, 6 - height)))


def cartwheel(radius=34, colour=WOOD, spokes=8):
    """Centred on its origin."""
    rods = "".join(line((0, 0), polar(0, 0, radius * .9, 12 + 360 * index / spokes)) for index in range(spokes))
    return join(
        stroke(rods, darker(colour, .8), radius * .17), stroke(rods, colour, radius * .1),
        stroke(oval(0, 0, radius * .9), darker(colour, .8), radius * .27),
        stroke(oval(0, 0, radius * .88), linear(lighter(colour, .4), colour, darker(colour, .4), towards=(.7, 1)),
               radius * .16), solid(oval(0, 0, radius * .22), colour, nail(0, 0, radius * .09), depth=2, edge=1.2))


def rope(points, width=3, colour="#d0a468"):
    outline = curve(points)
    return join(stroke(outline, darker(colour, .75), width + 1.6), stroke(outline, colour, width),
                stroke(outline, darker(colour, .4), width * .8, .7, dash=f".1 {width * 1.7:.1f}"))
