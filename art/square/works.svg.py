"""What the building animations are made of. Each is drawn for an item 100 wide."""

from random import Random

from carpentry import rope
from pen import *
from surfaces import timber

rng = Random(4)


def scaffold():
    """Two lifts of poles and planks, with a ladder."""
    for x in (-50, 0, 50):
        yield timber(rng, (x, 2), (x + rng.uniform(-2, 2), -126), 3.6, "#b87844")
    yield timber(rng, (-50, -4), (0, -52), 2.4, "#8c5434")
    yield timber(rng, (50, -58), (0, -106), 2.4, "#8c5434")
    for y in (-54, -108):
        yield timber(rng, (-58, y + 1), (58, y - 1), 5, "#e0a860")
        yield (rope([(x - 3, y - 3), (x + 3, y + 3)], 1.2, "#f8e0ac") for x in (-50, 0, 50))
    ladder = "M20 3L27 -62M33 3L38 -62" + "".join(line((20 - y * .11, y), (33 - y * .08, y))
                                                  for y in range(-4, -60, -9))
    yield stroke(ladder, "#4c2020", 3.2), stroke(ladder, "#f0c070", 1.7)
    yield solid("M50 -126l17 4l-17 6Z", "#e03450", depth=1, edge=.7)


def dust():
    outline = scalloped(polar(0, 0, rng.uniform(19, 24), angle, .8) for angle in range(0, 360, 45))
    return join(fill(outline, radial("#fff0e4", "#ecc4dc", "#b088c8")),
                stroke("M-12 2a7 7 0 0 1 10 -8M3 9a6 6 0 0 0 10 -6", "#b888c4", 1.6, .6))


sheet = Sheet()
sheet.picture("scaffold", (-60, -130, 130, 136), scaffold())
sheet.picture("dust", (-34, -30, 68, 60), dust())
sheet.picture("glow", (-50, -50, 100, 100), glow(0, 0, 50, "#ffffff", 1))
sheet.picture("shadow", (-66, -16, 140, 32), glow(4, 0, 70, "#1c0838", .85, 15))
sheet.print()
