"""Lights and what hangs between them. Flames and halos are luminous, so they stay bright through haze and tint."""

import math

from pen import *

IRON = "#3c2850"
LAMPLIGHT = "#ffb13d"
TONGUE = "M0 0C-.5 -.1 -.42 -.6 .06 -1.3C.1 -.8 .62 -.2 0 0Z"


def halo(x, y, radius, colour=LAMPLIGHT, alpha=.55, ry=None):
    return glow(x, y, radius, luminous(colour), alpha, ry)


def lit_glass(colour=LAMPLIGHT):
    stops = ("#fffce0", lighter(colour, .4), mix(colour, multiply(colour, colour), .6))
    return radial(*map(luminous, stops), centre=(.5, .62), radius=.72)


def flame(x, y, size=10):
    return join(halo(x, y - size * .5, size * 3.6), place(fill(TONGUE, lit_glass()), x, y, size))


def candle(rng, height=30, width=10, colour="#f8e4c0"):
    """Stands on its origin."""
    half = width / 2
    drips = [
        stroke(line((x, -height + 1), (x, -height * rng.uniform(.45, .85))), lighter(colour, .7), width * .26)
        for x in (-half * .8, rng.uniform(-1, 1), half * .7)]
    return join(
        solid(box(-half, -height, width, height, 2), colour, halo(0, -height, height * .6), depth=width * .3, edge=.9),
        drips, fill(oval(0, -height, half, half * .35), luminous("#fff0b8")), flame(0, -height - 1, width * 1.15))


def lantern(colour=LAMPLIGHT, metal=IRON):
    """An iron lantern about 56 high that hangs from its origin."""
    glass = "M-14 19Q-14 34 -9 47H9Q14 34 14 19Z"
    return join(halo(0, 33, 78, colour), stroke(oval(0, 3, 3.4), darker(metal, .4), 1.8),
                fill(glass, lit_glass(colour), edge=darker(metal, .5), width=2),
                stroke("M-6 19Q-6 34 -4 47M6 19Q6 34 4 47", darker(metal, .3), 1.3, .85),
                solid("M-19 20Q-6 15 -3 6H3Q6 15 19 20Q0 23 -19 20Z", metal, depth=3, edge=1.1),
                solid("M-11 46H11Q10 51 3 52L0 57L-3 52Q-10 51 -11 46Z", metal, depth=2, edge=1.1),
                halo(0, 34, 24, lighter(colour, .6), .6))


def paper_lantern(colour="#ff8c3c"):
    """A round one about 44 high that hangs from its origin."""
    ribs = (stroke(oval(0, 22, rx, 17), luminous(darker(colour, .3)), .8, .5) for rx in (6, 13))
    return join(halo(0, 22, 62, colour, .5), stroke("M0 0V6M0 40v9", darker(colour, .6), 1.6),
                fill(oval(0, 22, 19, 17), lit_glass(colour), edge=darker(colour, .55), width=1), ribs,
                fill(box(-7, 3, 14, 4, 1.5) + box(-6, 37.5, 12, 3.5, 1.5), darker(colour, .7)))


def chain(start, end, link=9, colour=IRON):
    count = max(1, round(math.dist(start, end) / link))
    heading = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    for index in range(count):
        shape = oval(0, 0, link * .66, link * .36) if index % 2 else line((-link * .6, 0), (link * .6, 0))
        yield place(join(stroke(shape, darker(colour, .7), link * .36), stroke(shape, lighter(colour, .2), link * .16)),
                    *lerp(start, end, (index + .5) / count), turn=heading)


def hung(art, x, y, drop, scale=1):
    """`art` on a chain `drop` long from (x, y)."""
    return join(chain((x, y), (x, y + drop), 6 * scale), place(art, x, y + drop, scale))


def scrollwork(outline, width=3, metal=IRON):
    """A bar of wrought metal."""
    return join(stroke(outline, darker(metal, .7), width + 2), stroke(outline, metal, width),
                place(stroke(outline, lighter(metal, .55), width * .3, .7), -width * .2, -width * .2))


def bracket(metal=IRON):
    """A wall bracket that reaches to the right; its hook is at (52, 0)."""
    return scrollwork("M0 -8V34M0 0H52q10 0 9 -8t-9 -3M0 30Q26 28 32 10q1 -7 -7 -6t-2 9", 2.6, metal)


def lamp_post(colour=LAMPLIGHT, metal=IRON):
    """About 250 high on its origin, with a crook to the left."""
    return join(
        glow(0, 0, 40, SHADOW, .7, 9), scrollwork("M0 -40Q-4 -120 3 -200C6 -258 -52 -262 -52 -222", 6, metal),
        scrollwork("M2 -186C-22 -190 -32 -214 -20 -222q10 -3 9 8M1 -170c20 -6 24 -30 13 -30q-6 1 -3 8", 2.4, metal),
        solid("M-16 0Q-15 -12 -9 -16L-6 -54Q-12 -58 -5 -64H4Q11 -58 5 -54L9 -16Q15 -12 16 0Q0 5 -16 0Z", metal,
              depth=4), place(lantern(colour, metal), -52, -224, 1.1))


def bunting(rng, points, count, size=22, colours=("#f08c2c", "#38a89c", "#dc4870", "#f4c848", "#8c58d4")):
    yield stroke(curve(points), "#301840", size * .07)
    for index in range(count):
        a, b = (along(points, (index + share) / count) for share in (.14, .86))
        x, y = lerp(a, b, .5)
        tip = (x + rng.uniform(-.2, .2) * size, y + size * rng.uniform(1, 1.25))
        colour = colours[index % len(colours)]
        emblem = fill(oval(*lerp((x, y), tip, .36), size * .11), lighter(colour, .8), .8) if index % 2 else None
        yield solid(rounded([a, b, tip], 2), colour, emblem, stroke(line(a, b), lighter(colour, .6), size * .24, .5),
                    depth=size * .15, edge=size * .04)


def fairy_lights(points, count, colours=(LAMPLIGHT, ), size=3.4):
    yield stroke(curve(points), "#301840", 1.2)
    for index in range(count):
        (x, y), colour = along(points, (index + .5) / count), colours[index % len(colours)]
        yield halo(x, y + size, size * 5.5, colour)
        yield fill(oval(x, y + size, size * .85, size * 1.1), lit_glass(colour))
