"""The opened present with what is in it, and the fair at which the story ends."""

from random import Random

from heavens import fog, full_moon, stars, twinkle
from houses import house, skyline
from lamps import bunting, halo, paper_lantern
from pen import *
from surfaces import cobbles, receding, upright
from undergrowth import pumpkin

RIBBON = "#ffc030"


def icon(name, x, y, size, turn=0):
    return place(place(use(f"{name}-art"), -50, -50), x, y, size / 100, turn)


def lid(paper):
    loop = "M0 -12C-8 -40 -34 -54 -44 -38C-52 -22 -28 -8 0 -12Z"
    half = solid(loop, RIBBON, fill("M-6 -15C-14 -28 -28 -38 -34 -33C-36 -24 -20 -17 -6 -15Z", "#b4540c"), edge=2.4)
    return join(half, place(half, flip=True),
                solid("M-72 -12Q0 -20 72 -12Q79 -11 78 -3L76 14Q75 19 68 19Q0 25 -68 19Q-75 19 -76 14L-78 -3Q-79 -11 -72 -12Z",
                      paper, solid(box(-14, -24, 28, 52), RIBBON, depth=3), stroke("M-68 -5Q-48 -9 -26 -9", "#ffffff", 3, .8),
                      edge=2.6),
                solid(oval(0, -17, 11, 9), RIBBON, depth=3, edge=2.2))


def open_box(paper, contents):
    front = "M-76 22Q0 34 76 22Q76 66 66 102Q64 109 56 110Q0 118 -56 110Q-64 109 -66 102Q-76 66 -76 22Z"
    pattern = (place(fill(rounded([polar(0, 0, 5 + 5 * (k % 2), 36 * k + 90) for k in range(10)], 1.5), lighter(paper, .7), .7),
                     x, y, size, x)
               for x, y, size in ((-54, 52, 1), (-34, 78, .7), (-52, 97, .6), (34, 56, .7), (56, 72, 1), (34, 95, .8)))
    return join(glow(0, 112, 108, "#14062a", .8, 16), place(lid(paper), 104, 58, .74, 68),
                fill("M-76 24L-62 6Q0 0 62 6L76 24Q0 40 -76 24Z", darker(paper, .6), edge=darker(paper, .8), width=2.6),
                halo(0, 0, 110, "#ffd257", .9), contents,
                solid(front, paper, pattern, solid(box(-15, 10, 30, 120), RIBBON, depth=4),
                      stroke("M-76 24Q0 36 76 24", lighter(paper, .7), 6, .8),
                      fill(taper([(-68, 36), (-67, 60), (-62, 84)], 0, 4, 0), "#ffffff", .8), depth=12, edge=2.8))


def sparkles():
    return (twinkle(x, y, size, "#fff8d8") for x, y, size in ((-92, -40, 11), (80, -78, 13), (98, -16, 7), (-56, -96, 7)))


def coins():
    heap = ((0, -26, 46, 8), (-30, -12, 46, -22), (32, -10, 46, 26), (-52, 14, 44, -34), (52, 16, 44, 14), (2, 2, 48, -8),
            (-24, 24, 46, 12), (26, 26, 46, -16), (-58, -54, 36, -30), (6, -84, 42, 12), (56, -52, 32, 34))
    return join(open_box("#28b8b0", [icon("coin", *spot) for spot in heap]), icon("coin", -78, 96, 40, -18), sparkles())


def hearts():
    small = [icon("heart", *spot) for spot in ((-52, 12, 46, -24), (52, 14, 44, 22), (-84, -72, 28, -20), (92, -46, 24, 18))]
    return join(open_box("#28b8b0", [small, icon("heart_unlimit", 0, -34, 140, -5)]), sparkles())


def firework(rng, x, y, radius, colour):
    yield halo(x, y, radius * 1.5, colour, .4)
    for count, reach in ((18, 1), (11, .6)):
        for index in range(count):
            angle, length = (index + rng.random() * .4) * 360 / count, radius * reach * rng.uniform(.85, 1.1)
            trail = [(px, py + share * share * length * .14)
                     for share in (.3, .65, 1) for px, py in [polar(x, y, length * share, angle)]]
            yield fill(taper(trail, 0, 1.5, 2.6), lighter(colour, 1.1 - reach * .7), .9)
            yield fill(oval(*trail[-1], 1.7), "#fffce8")


def fair():
    """700 by 300 about its centre."""
    rng = Random(12)
    string = [(-350, -128), (-250, -92), (-130, -112), (-60, -152)]
    lanterns = [place(paper_lantern(colour), *along(string, share), .6)
                for share, colour in ((.16, "#ff8c3c"), (.42, "#ff5c8c"), (.68, "#ffc83c"))]
    garland = join(bunting(rng, string, 13, 15), lanterns)
    return clipped(
        box(-350, -150, 700, 300, 20),
        fill(box(-350, -150, 700, 300), linear("#1c1860", "#4430a0", "#a04cb0", "#ff9880", "#ffd888")),
        stars(rng, (-350, -150, 700, 150), 70), full_moon(rng, 0, -40, 92),
        [firework(rng, *burst) for burst in ((-176, -66, 50, "#48d0ff"), (168, -72, 56, "#ff68b0"), (262, -44, 30, "#b0ff60"),
                                             (-262, -46, 30, "#ffd257"))],
        skyline(rng, [(-350, 66), (0, 76), (350, 66)], 26, 34, "#8c50a8"), fog(rng, (-350, 50, 700, 30), "#ffb8a8"),
        fill(box(-350, 76, 700, 80), "#583878"), cobbles(rng, receding(upright(-420, 76, 840, 80)), 30, 7, "#9c74a8"),
        hazed(place(house(rng, 130, 2), -338, 92, .62), "#6c3c9c", .2),
        hazed(place(house(rng, 130, 2), 338, 92, .62, flip=True), "#6c3c9c", .2),
        halo(0, 104, 330, alpha=.6, ry=56), garland, place(garland, flip=True),
        place(pumpkin(rng, face=0), -322, 148, .6), place(pumpkin(rng, face=1), 324, 148, .54))


sheet = Sheet("kit/paints.svg", "kit/props.svg", "ui/icons.svg")
sheet.picture("present_coins", (-110, -110, 250, 232), coins(), bleed=14)
sheet.picture("present_hearts", (-110, -110, 250, 232), hearts(), bleed=14)
sheet.picture("fair", (-350, -150, 700, 300), fair(),
              stroke(box(-350, -150, 700, 300, 20), "#5a2608", 9),
              stroke(box(-350, -150, 700, 300, 20), linear("#fff6b8", "#ffd04e", "#c87818"), 5), bleed=6)
sheet.print()
