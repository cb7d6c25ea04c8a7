"""What grows, and what stands on the grass and by the water."""

from carpentry import rope
from critters import frog, mouse
from fittings import *
from heavens import motes, twinkle
from lamps import lantern, paper_lantern
from surfaces import cobbles, timber
from terrain import rock
from undergrowth import pumpkin, reeds, toadstool, tuft
from woodland import MAPLE, ivy, leaf, limbs, skeleton

SCARLET = ("#601038", "#b82030", "#f04c24", "#ff9830", "#ffd868")
VINE = "#58a040"


def maple(rng):
    yield limbs(rng, skeleton(rng, 230, 24, forks=0), "#7c4438")
    yield (foliage(rng, x, y, rx, ry, SCARLET, 21)
           for x, y, rx, ry in ((56, -160, 50, 32), (-58, -166, 48, 34), (0, -214, 74, 48)))
    for step in range(34):
        x, y = polar(0, -192, 22 + step * 2.6, step * 137.5, .62)
        yield leaf(x, y, rng.uniform(15, 21), rng.uniform(20, 160), ramp(SCARLET, .62 - (x + 2 * (y + 192)) / 520),
                   MAPLE)
    yield stroke("M-40 -134v14M44 -130v10", INK, 1.4)
    yield place(paper_lantern(GOLD), -40, -122, .55)
    yield place(paper_lantern("#ff70a0"), 44, -122, .5)
    yield (place(leaf(0, 0, 16, rng.uniform(0, 360), rng.choice(SCARLET[1:]), MAPLE), rng.uniform(-50, 50),
                 rng.uniform(-2, 12), squash=.6)
           for _ in range(14))
    yield leaf(-24, -74, 14, 40, GOLD, MAPLE), leaf(30, -52, 13, 130, ORANGE, MAPLE)


def giant_pumpkin(rng):
    yield rod("M4 -150C40 -190 70 -160 56 -152q-12 0 -4 -14q20 -16 40 4", VINE, 3)
    yield place(pumpkin(rng, face=1, tall=1.04), 0, 0, 2), leaf(-6, -142, 46, 196, VINE, MAPLE)
    yield rod("M-104 0Q-70 12 -40 4M50 6Q90 12 108 -6q6 -16 -8 -14", VINE, 4)
    yield (leaf(x, y, size, turn, VINE, MAPLE)
           for x, y, size, turn in ((-76, 4, 36, -140), (-56, 6, 28, -30), (66, 8, 32, -50)))
    rosette = [trinket("M-9 6L-15 38L-6 33L0 38L1 8ZM1 8L7 37L12 30L20 33L9 4Z", "#3868d8"),
               trinket(scalloped(polar(0, 0, 16, angle) for angle in range(0, 360, 30)), "#4888f0"),
               trinket(oval(0, 0, 11), CREAM), star(0, 0, 9)]
    yield place(rosette, 82, -92, turn=-8), place(mouse(), 40, -136, .8)


def wishing_well(rng):
    yield stonework(rng, wall(56, -54, -8, sag=.12), 6, 4, depth=12)
    yield solid(oval(0, -56, 61, 18), lighter(STONE, .25),
                stroke("".join(line((0, -56), polar(0, -56, 64, angle, .3)) for angle in range(10, 360, 30)),
                       darker(STONE, .5), 1.3), depth=3)
    yield fill(oval(0, -57, 45, 11), lit_glass("#50c0ff"), edge=INK, width=2), halo(0, -76, 56, "#70d0ff", .6)
    yield (timber(rng, (x, -52), (x, -146), 9, WOOD) for x in (-51, 51))
    yield rod("M-54 -118H66v16h12", "#8c5030", 5)
    yield join(rope([(x, -123), (x + 1, -113)], 3) for x in range(-12, 13, 5))
    yield rope([(0, -114), (0, -98)], 2)
    yield rod("M-11 -88Q0 -108 11 -88", "#787098", 1.6)
    yield trinket("M-13 -89H13L10 -68H-10Z", WOOD, stroke("M-14 -83H14M-14 -73H14", "#584878", 2.4))
    yield hipped_roof(rng, 76, 42, -138, 46, "#4878c8"), star(0, -196, 10)
    yield (twinkle(x, y, size, "#fff0a0") for x, y, size in ((-28, -82, 8), (28, -94, 7), (22, -68, 5)))
    yield ivy(rng, [(-50, -4), (-54, -50), (-48, -110)], 16, VINE, 12), bush(rng, 48, 6, 16)
    yield (trinket(oval(x, y, 5, 2.8), GOLD) for x, y in ((14, -42), (24, -44), (-12, 10)))


def bridge(rng):

    def deck(lift):
        return [(-136, -14 - lift), (-76, -48 - lift), (0, -66 - lift), (76, -48 - lift), (136, -14 - lift)]

    def parapet(lift):
        joints = (line((x, y + 9), (x * 1.02, y - 9))
                  for x, y in (along(deck(lift), step / 12) for step in range(1, 12)))
        return solid(taper(deck(lift), 11, 12, 11), lighter(STONE, .25),
                     stroke("".join(joints), darker(STONE, .5), 1.2), depth=3)

    face = curve(deck(8)) + "V6H66C60 -58 -60 -58 -66 6H-136Z"
    yield (glow(x, 6, 52, SHADOW, .7, 10) for x in (-100, 104))
    yield fill("M-66 10C-60 -58 60 -58 66 10Z", linear((.3, "#181048", .95), (1, "#181048", 0)))
    yield fill(taper(deck(30), 20, 20), darker(STONE, .35)), parapet(40)
    yield solid(taper(deck(15), 20, 20), "#a080b0", cobbles(rng, wall(140, -100, -10), 18, 11, "#a080b0"), depth=-4)
    yield solid(face, STONE, masonry(rng, wall(138, -80, 8), 13, 7, darker(STONE, .08)), depth=6)
    yield (place(trinket(box(-8, -8, 17, 16, 3), lighter(STONE, .3)), *polar(0, 8, 70, angle, .78), turn=angle)
           for angle in range(-174, 0, 14))
    yield parapet(6)
    for x in (-130, 130):
        yield place([stonework(rng, wall(12, -40, 8), 2, 4, depth=4), ledge(16, -42), place(lantern(), 0, -88, .8)], x)
    yield ivy(rng, [(40, -66), (78, -46), (92, -14)], 14, VINE, 13), bush(rng, -104, 12, 16)


def _lily_pad(x, y, size):
    return place(trinket("M0 0L17 7C-10 16 -30 2 -16 -6S30 -6 21 3Z", VINE), x, y, size)


def _lily(x, y):
    return join(leaf(x, y, 15, turn, colour)
                for turn, colour in ((-170, "#f070a8"), (-10, "#f070a8"), (-132, "#ff9cc8"), (-48, "#ff9cc8"),
                                     (-90, "#ffd0e4")))


def frog_pond(rng):
    water = blob(0, -24, 100, 34, rng, .06, 10)
    yield place(reeds(rng, 76), -72, -40), place(reeds(rng, 60, heads=2), 82, -36)
    yield fill(water, radial("#90e8e0", "#38a0c8", "#2858a8", centre=(.5, .55), radius=.6), edge="#284850", width=4)
    yield clipped(water, crescent(water, 0, 7, "#182868", .5),
                  (stroke(oval(x, y, 34, 10), "#e0ffff", 1.3, .6, "26 10") for x, y in ((-4, -22), (54, -18))))
    for angle in (-150, -112, -84, -56, -8, 22, 52, 104, 130, 162, 188):
        yield place(rock(rng, 30, 17, "#9c88bc"), *polar(0, -18, 100, angle, .33), rng.uniform(.7, 1.1))
    yield _lily_pad(-4, -24, 1.6), _lily_pad(54, -20, 1), _lily_pad(-58, -18, .9), _lily(-58, -18)
    yield place([frog(), trinket("M-8 -37L-11 -51L-4 -45L0 -54L4 -45L11 -51L8 -37Z", GOLD), cheeks(14, -21, 5)], -4,
                -23, 1.25)
    yield place(frog("#e8c030"), 54, -20, .72, 6), motes(rng, (-70, -100, 150, 44), 5, "#e0ff80", 2.2)


def toadstool_ring(rng):
    yield halo(0, -20, 84, "#a0f0d0", .6, 28), stroke(oval(0, -18, 60, 15), luminous("#e0ffd0"), 2.4, .8, ".1 8")
    for angle in sorted(range(-90, 270, 40), key=lambda angle: polar(0, 0, 1, angle)[1]):
        x, y = polar(0, -20, 84, angle, .3)
        colour, dome = (("#f03040", 1), ("#58c8ff", 1.4), ("#ff9030", 1.1))[(angle + 90) // 40 % 3]
        yield place(toadstool(rng, colour, dome > 1.3, dome), x, y, rng.uniform(.34, .44))
        yield place(tuft(rng, 12, "#58a068"), x + 7, y + 2)
    yield (twinkle(x, y, size, "#fff8c0") for x, y, size in ((-24, -44, 7), (22, -34, 6), (30, -88, 5), (-40, -90, 4)))
