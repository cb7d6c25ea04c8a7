"""Things of the old wood: its colours, a face in the bark, shelf fungi and a signpost."""

from pen import *
from surfaces import timber
from woodland import foliage

RUST = ("#38103c", "#70203c", "#b03c2c", "#e0702c", "#ffb454")
PLUM = ("#240c38", "#481850", "#782860", "#a8446c", "#e08080")
BARK = "#643450"
SHINE = "#48e0d8"


def shelf_fungus(rng, x, y, size, colour="#f0a050"):
    shape = "M-30 2C-26 -16 26 -16 30 2Q0 12 -30 2Z"
    return place([
        glow(0, 12, 34, SHADOW, .6, 14),
        solid("M-26 3Q0 26 26 3Z", darker(colour, .4), depth=2, edge=1),
        solid(shape, colour, stroke("M-30 1Q0 10 30 1", "#ffe8c0", 4), depth=3, edge=1.2)], x, y, size,
                 rng.uniform(-8, 8))


def old_face(rng):
    ink = darker(BARK, .85)
    yield glow(0, 40, 90, "#a86068", .9, 110)
    for side in (-1, 1):
        eye = [
            glow(0, 0, 36, SHADOW, .7, 26),
            solid("M-20 2Q-16 -16 0 -16T20 2Q0 16 -20 2Z", "#a86870", depth=4, light=(.8, -.5)),
            fill(taper([(-21, 1), (0, 10), (21, 1)], 1, 5, 1), ink),
            fill(taper([(-16, 17), (0, 22), (18, 15)], 0, 2.5, 0), ink, .6),
            foliage(rng, 4, -30, 22, 5, ("#183048", "#2c6060", "#48906c", "#90c080"), 10)]
        yield place(eye, side * 36, 0, turn=side * 8)
    yield (glow(side * 46, 46, 28, "#ff7078", .5) for side in (-1, 1))
    yield fill(taper([(-40, 72), (-16, 90), (18, 90), (44, 68)], 1, 9, 1), ink)
    yield fill(taper([(-18, 102), (2, 107), (22, 100)], 0, 4, 0), "#ffa878", .4)
    yield glow(0, 58, 34, SHADOW, .7, 16)
    yield solid("M-6 14C-8 28 -24 34 -19 50S22 66 25 48S8 26 7 14", "#a86068", depth=7, edge=1.2, light=(.8, -.5),
                rim="#ffa878")


def signpost(rng):
    yield timber(rng, (0, 0), (4, -110), 10, "#985c48")
    for y, turn, flip in ((-92, -8, False), (-62, 6, True)):
        scrawl = stroke("M-20 0q4 -7 6 0t6 0t6 0m6 0q4 -7 6 0t6 0", "#582028", 1.6)
        yield place(solid("M-30 -11H24L38 0L24 11H-30L-26 0Z", "#d09060", scrawl, depth=3), 3, y, 1, turn, flip)
