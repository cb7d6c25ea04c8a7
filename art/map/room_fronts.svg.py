"""The little buildings that mark the hidden-object rooms. Each has its doorway, 24 by 33, standing on the origin."""

from random import Random

from critters import flying_bat, owl
from houses import arch, chimney, spire, turret, window
from lamps import scrollwork
from pen import *
from surfaces import boards, border, crosswise, masonry, patch, shingles, thatch, timber, upright
from terrain import crystal_cluster, rock
from woodland import AUTUMN, foliage, limbs

rng = Random(3)


def porthole(x, y, size=.5):
    return place(window(rng, 22, 22, "round"), x, y, size)


def barn():
    front = polygon([(-34, 0), (-36, -40), (-24, -62), (0, -74), (24, -62), (36, -40), (34, 0)])
    eaves = line((-41, -35), (-26, -64), (0, -77), (26, -64), (41, -35))
    yield solid(front, "#d03c34", boards(rng, upright(-37, -76, 74, 76), 8, "#d03c34"), stroke(eaves, SHADOW, 18, .3))
    yield stroke("M-31 -2V-32H-18V-2ZL-18 -32M31 -2V-32H18V-2ZL18 -32", "#fff0d8", 2)
    yield [stroke(eaves, "#34121a", 9), stroke(eaves, "#fff0d8", 6), porthole(0, -53, .65)]


def kitchen():
    yield place(chimney(rng), 22, -50, .42)
    yield solid("M-33 0L-35 -44H35L33 0Z", "#fce4b8", glow(0, -42, 50, SHADOW, .6, 16))
    yield thatch(rng, patch([(-12, -76), (-32, -60), (-43, -40)], [(12, -76), (32, -60), (43, -40)], -.03), 11, 3,
                 "#e8b048")
    yield [porthole(-23, -20), porthole(23, -20), porthole(0, -56)]


def attic():
    yield solid("M-30 0L-33 -42H33L30 0Z", "#f0c0c8",
                stroke("M-21 0V-42M21 0V-42M-33 -14l12 -14M33 -14l-12 -14", "#5c3040", 3))
    yield place(spire(rng, 62, 70, "#30a0a8", 12), 0, -42, .66)
    yield porthole(1, -56, .75)


def library():
    yield solid(box(-33, -46, 66, 46), "#a8b4e8", masonry(rng, upright(-33, -46, 66, 46), 4, 5, "#98a4dc"))
    yield (solid(box(x - 5, -46, 10, 46, 2), "#e0e8ff", depth=3, edge=1.2) for x in (-27, 27))
    yield [
        place(solid(arch(46, 38), "#48a0b0"), 0, -48),
        solid("M-41 -43Q-16 -54 0 -72Q16 -54 41 -43Z", "#d0d8fc", depth=3)]
    yield solid("M0 -49Q-5 -53 -11 -51V-58Q-5 -61 0 -57Q5 -61 11 -58V-51Q5 -53 0 -49Z", "#ffd870", depth=1, edge=1)


def houseboat():
    yield scrollwork("M20 -50V-76h5", 5)
    yield solid(box(-29, -48, 58, 48), "#48a8a0", boards(rng, crosswise(upright(-29, -48, 58, 48)), 6, "#48a8a0"))
    yield shingles(rng, patch([(-22, -66), (-37, -44)], [(22, -66), (37, -44)], -.06), 7, 3, "#e0683c")
    yield [porthole(-21, -28, .42), porthole(21, -28, .42)]
    yield solid("M-47 -24Q-38 -4 -16 -2H16Q38 -4 47 -24Q48 14 24 16H-24Q-48 14 -47 -24Z", "#b05840",
                stroke("M-47 -22Q-38 -2 -16 0H16Q38 -2 47 -22", "#f0c880", 5), depth=4)


def post_office():
    yield limbs(rng, [[(0, 2, 68), (0, -22, 52), (0, -60, 52)], [
        (-14, -20, 20), (-28, -4, 14), (-42, 2, 2)], [(14, -20, 20), (28, -4, 14), (42, 2, 2)]], "#a06440")
    yield foliage(rng, 0, -68, 34, 12, AUTUMN, 13)
    yield [
        solid(box(-11, -53, 22, 14, 2), "#fff4dc", stroke("M-11 -53L0 -44L11 -53", "#c04040", 1.4), depth=1, edge=1),
        place(owl(), 30, -4, .5)]


def grotto():
    yield [
        place(crystal_cluster(rng, 40, colour, 4), x, y, turn=x)
        for x, y, colour in ((-18, -46, "#38c8f0"), (20, -42, "#e848c8"))]
    yield place(rock(rng, 86, 60, "#8878c8"), 0, 0)
    yield (timber(rng, *ends, 7, "#c88048")
           for ends in (((-18, 0), (-16, -38)), ((18, 0), (16, -38)), ((-25, -39), (25, -40))))


def banquet():
    wall = "M-26 0V-62h9v6h7v-6h20v6h7v-6h9V0Z"
    yield solid(wall, "#d098a8", masonry(rng, upright(-26, -62, 52, 62), 4, 7, "#d098a8"))
    yield (place(turret(rng, 60, 140, "#d8a8b8", "#c01c3c"), x, 0, .35) for x in (-30, 30))
    yield place(flying_bat("#ffd860"), 0, -45, .66)


sheet = Sheet()
for front in (barn, kitchen, attic, library, houseboat, post_office, grotto, banquet):
    sheet.picture(f"front_{front.__name__}", (-42, -80, 84, 84), glow(2, 6, 56, "#14062a", .7, 20), front(),
                  fill(arch(24, 33), "#200c30", edge="#ffe8c0", width=2), bleed=22)
sheet.print()
