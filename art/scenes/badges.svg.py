"""The pictures on the buttons of the map and of the rooms."""

from random import Random

from heavens import new_moon, stars, twinkle
from houses import house, turret
from lamps import bunting, halo
from pen import *
from undergrowth import pumpkin

BRASS = "#ffc030"
GILT = ("#fff6b8", "#ffd04e", "#c87818")


def town():
    """The square's roofs in a round of radius 50, which the tower outgrows."""
    rng = Random(4)
    sky = join(fill(oval(0, 0, 50), linear("#3c2c90", "#9448ac", "#f47c90", "#ffd888")), stars(rng, (-50, -50, 100, 50), 14),
               new_moon(-29, -24, 8))
    houses = join(place(house(rng, 110, 1, "#f8dcb0", "#38a89c", lean=-5), -30, 36, .3),
                  place(house(rng, 110, 1, "#f4c8b8", "#e05848", lean=6), 25, 36, .29))
    ground = join(fill(oval(0, 58, 62, 25), linear("#c898c0", "#6c4890")), halo(0, 36, 30, ry=9))
    return join(clipped(oval(0, 0, 50), sky, ground, houses),
                place(turret(rng, 76, 190, "#d8b8cc", "#8c48e0"), 1, 40, .34),
                bunting(rng, [(-44, 0), (-26, 2), (-10, -9)], 4, 7), bunting(rng, [(12, -9), (28, 2), (45, -1)], 4, 7),
                place(pumpkin(rng, face=0), -19, 42, .2))


def coin(x, y, size, turn=0):
    return place(place(use("coin-art"), -50, -50), x, y, size / 100, turn)


def purse():
    """A bag that overflows with coins, for the timed offer."""
    bag = "M-17 -14C-36 -4 -44 18 -35 31C-26 42 26 42 35 31C44 18 36 -4 17 -14Z"
    frill = "M-16 -12C-24 -17 -30 -22 -28 -28Q-20 -21 -12 -24Q0 -18 12 -24Q20 -21 28 -28C30 -22 24 -17 16 -12Z"
    folds = [fill(taper(points, 0, 3.4, 0), "#7c0430", .55)
             for points in ([(-12, -10), (-22, 2), (-25, 14)], [(12, -10), (22, 1), (26, 12)], [(3, -10), (6, -4), (6, 2)])]
    return join(glow(0, 38, 44, SHADOW, .7, 9), fill(oval(0, -26, 27, 7), "#6c0c2c", edge="#48081c", width=1.6),
                coin(-13, -29, 24, -20), coin(14, -30, 24, 24), coin(0, -37, 26),
                solid(bag, "#f0344c", folds, fill(taper([(-21, -4), (-32, 9), (-33, 22)], 0, 4, 0), "#ffffff", .85), edge=2.2),
                solid(frill, "#f8485c", depth=3, edge=2),
                solid(taper([(-19, -14), (0, -10), (19, -14)], 6, 7, 6), BRASS, depth=2, edge=1.6),
                place(place(use("star-art"), -50, -50), 0, 16, .32, -8), twinkle(30, -38, 8), twinkle(-35, -18, 5))


def magnifier():
    """The hint button's glass, with a star caught in it."""
    lens = oval(0, 0, 22)
    handle = join(solid(taper([(0, 26), (0, 42), (0, 58)], 8, 12, 13), "#b4602c", depth=4, edge=2),
                  solid(oval(0, 59, 7.5, 6), BRASS, depth=3, edge=1.8), solid(box(-7, 25, 14, 8, 3), BRASS, depth=3, edge=1.8))
    return join(glow(6, 8, 44, SHADOW, .55), place(handle, turn=-42),
                solid(oval(0, 0, 29), BRASS, paint=linear(*GILT, towards=(.7, 1)), depth=3, edge=2.2),
                fill(lens, radial("#f0ffff", "#7cdcff", "#2c78dc"), edge="#8c4810", width=1.5),
                clipped(lens, crescent(lens, 3, 4, "#1546bc", .35), crescent(lens, -2, -3, "#d9faff", .7)),
                glow(1, 1, 19, "#ffffff", .9), twinkle(1, 1, 14, "#ffffff"),
                fill(taper([(-17, 0), (-12, -12), (0, -17)], 0, 4, 0), "#ffffff"))


def cross():
    """The mark of a miss."""
    arms = ("M-7 -21Q0 -25 7 -21L6 -6L21 -7Q25 0 21 7L6 6L7 21Q0 25 -7 21L-6 6L-21 7Q-25 0 -21 -7L-6 -6Z")
    return join(place(join(stroke(arms, "#fff4e8", 9), solid(arms, "#f0242e", depth=4, edge=2, light=(-1, 0))), turn=45),
                stroke("M-15 -11L-11 -15", "#ffffff", 2, .9))


sheet = Sheet("kit/paints.svg", "kit/props.svg", "ui/icons.svg")
sheet.picture("town", (-50, -50, 100, 100), town(), bleed=32)
sheet.picture("purse", (-42, -50, 84, 92), purse(), bleed=8)
sheet.picture("magnifier", (-32, -32, 82, 86), magnifier(), bleed=8)
sheet.picture("cross", (-26, -26, 52, 52), cross(), bleed=4)
sheet.print()
