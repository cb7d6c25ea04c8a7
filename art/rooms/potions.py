"""The grotto's potion bottles, each about its centre and some 100 high."""

import crockery
import study
from brush import (CREAM, GOLD, OAK, ORANGE, PINE, PLUM, RED, ROPE, ROSE, WHITE, ball, body, both, bow, dot, gleam,
                   heart, moon, patch, rod, star, symmetric)
from pen import box, clipped, darker, fill, join, lighter, mix, oval, place, radial, solid, stroke

CYAN = "#40d0f0"
MAGENTA = "#f058c8"
VIOLET = "#a068f8"
LIME = "#90e038"
AMBER = "#ffb030"
CORK = body("M-6-34L-8-48Q0-52 8-48L6-34Z", PINE, depth=2)


def _bottle(shape, colour, *details, level=-4, stopper=CORK, neck=-18):
    liquid = [fill(box(-50, level, 100, 54 - level),
                   radial(lighter(colour, .6), colour, darker(colour, .35), centre=(.5, .45), radius=.5)),
              fill(oval(0, level, 40, 3), lighter(colour, .6)),
              [dot(x, level + y, radius, WHITE, .6) for x, y, radius in ((6, 12, 2.6), (-3, 24, 1.8), (10, 28, 2.2))]]
    glass = mix(colour, "#d8f0f8", .7)
    return join(stopper, body(box(-8, -34, 16, neck + 44), glass, depth=2), stroke(shape, darker(colour, .9), 5),
                solid(shape, glass, liquid, details, depth=5, edge=0), rod("M-9-34H9", glass, 5),
                clipped(shape, gleam((-10, -12), (-17, 4), (-15, 24), width=5)))


def round_flask(colour=LIME):
    return _bottle(oval(0, 14, 32), colour)


def cone(colour=CYAN):
    return _bottle("M-8-20H8L32 36Q34 46 22 46H-22Q-34 46-32 36Z", colour,
                   stroke("M8 14h9M12 24h9M16 34h9", WHITE, 1.4), level=4)


def love_philtre(colour="#f84870"):
    return _bottle(heart(0, 14, 31), colour, level=0, stopper=ball(0, -43, 8, GOLD), neck=-6)


def vial(colour=VIOLET):
    return _bottle("M-11-30H11V36Q11 48 0 48T-11 36Z", colour, stroke("M-12-16H12", GOLD, 4), level=-10)


def faceted(colour=MAGENTA):
    return _bottle("M-8-22H8L26 0L12 46H-12L-26 0Z", colour,
                   stroke("M-26 0H26M-8-22L-9 0L0 46L9 0L8-22", WHITE, 1.2, .6),
                   stopper=patch("M0-56L9-44L0-32L-9-44Z", colour))


def starlight(colour=AMBER):
    return _bottle(star(0, 14, 38, waist=.6), colour)


def moonshine(colour=CYAN):
    return _bottle(box(-25, -20, 50, 66, 12), colour, patch(box(-14, 2, 30, 30, 4), CREAM), fill(moon(1, 17, 10), PLUM),
                   level=-10)


def gourd(colour=ORANGE):
    return _bottle(symmetric((0, -24), (15, -16), (15, -2), (11, 4), (27, 20), (22, 42), (0, 47)), colour,
                   level=-8) + bow(0, 4, RED, .7)


def flagon(colour=AMBER):
    return rod("M8-26C40-32 42 4 24 10", crockery.GLASS, 4) + _bottle("M-8-20H8C34-8 32 30 22 46H-22C-32 30-34-8-8-20Z",
                                                                      colour, fill(box(-34, 24, 68, 24), ROPE),
                                                                      stroke("M-34 29H34M-34 36H34M-34 42H34", OAK, 2,
                                                                             dash="4 4"))


def teardrop(colour=CYAN):
    return _bottle("M-7-26H7C10-4 28 6 26 26C24 52-24 52-26 26C-28 6-10-4-7-26Z", colour, level=6,
                   stopper=ball(0, -44, 8, colour))


def winged(colour=ROSE):
    return both(body("M16 4C26-20 42-22 50-18Q48-8 42-6Q42 4 34 4Q30 14 18 16Z", WHITE,
                     depth=3)) + _bottle(oval(0, 12, 22, 28), colour)


def squat(colour=VIOLET):
    return _bottle(oval(0, 12, 38, 24), colour, (fill(star(x, y, 5), CREAM) for x, y in ((-18, 16), (2, 24), (20, 14))),
                   level=4, neck=-14) + rod("M8-26q14 2 18 12", ROPE, 1.4) + patch(box(20, -16, 16, 11, 2), CREAM)


def corkscrew(colour=LIME):
    return _bottle(symmetric((0, -24), (12, -18), (9, -6), (18, 4), (13, 16), (24, 28), (20, 44), (0, 47)), colour,
                   stroke("M-12-6H12M-16 16H16", WHITE, 1.4, .6), level=-12)


def poison(colour=LIME):
    return _bottle("M-8-22H8L22-8V40Q22 46 16 46H-16Q-22 46-22 40V-8Z", colour, place(study.skull(), 1, 34, .7),
                   level=-8)
