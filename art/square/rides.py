"""The rides of the fair, and what it sends into the sky."""

from carpentry import rope
from critters import cat
from fittings import *
from heavens import twinkle
from lamps import flame
from surfaces import boards, timber
from undergrowth import pumpkin

WHEEL_RADIUS, WHEEL_CARS = 128, 8


def ferris_wheel(rng):
    """The frame alone: the wheel and its cars turn in front of it."""
    yield rod("M-36 -80H36M-52 -36L36 -80M52 -36L-36 -80", "#b8a0d0", 4)
    yield (timber(rng, (side * 66, 0), (0, -180), 12, "#d8c0e8") for side in (-1, 1))
    yield boards(rng, wall(88, -14, 4), 14, RED), ledge(92, -15, GOLD, 6)


def wheel(_rng):
    angles = range(0, 360, 360 // WHEEL_CARS)
    petals = "".join(curve([(0, 0), polar(0, 0, 60, angle + 12), polar(0, 0, 96, angle + 22.5),
                            polar(0, 0, 60, angle + 33), (0, 0)])
                     for angle in angles)
    yield rod(petals, "#f080b0", 2)
    yield rod("".join(line((0, 0), polar(0, 0, WHEEL_RADIUS, angle)) for angle in angles), CREAM, 3.4)
    yield rod(oval(0, 0, 100), GOLD, 3), rod(oval(0, 0, WHEEL_RADIUS - 4), RED, 7)
    yield (bulb(*polar(0, 0, WHEEL_RADIUS - 4, step * 11.25), 3) for step in range(32))
    yield (bulb(*polar(0, 0, 62, angle), 3, "#80e0ff") for angle in angles)
    yield halo(0, 0, 50), solid(oval(0, 0, 22), PLUM, depth=4), star(0, 0, 17)


def wheel_car(colour):
    """Hangs from its origin."""
    return join(halo(0, 18, 26), rod("M-13 10V24M13 10V24", GOLD, 1.6),
                trinket("M-20 11Q-14 -2 0 -3Q14 -2 20 11Q0 7 -20 11Z", colour),
                solid("M-19 22H19C22 46 -22 46 -19 22Z", colour,
                      stroke("M-8 22q-2 12 2 20M8 22q2 12 -2 20", darker(colour, .4), 1.4), depth=4),
                rod("M-19 22H19", GOLD, 2.4), knob(0, -2, 3))


def _pony(coat, mane):
    legs = (rod(leg, darker(coat, .1), 4.6)
            for leg in ("M-13 6L-25 9L-23 19", "M-8 8L-15 17L-10 23", "M14 6L19 16L28 20", "M10 8L11 18L17 24"))
    return join(rod("M0 -74V50", GOLD, 3), legs, trinket("M19 -6C36 -16 30 6 39 12C24 14 25 2 19 0Z", mane),
                trinket(scalloped([(-20, -34), (-10, -34), (-4, -24), (0, -12), (-12, -12)]), mane),
                solid("M-17 4Q-21 -6 -19 -15L-29 -12Q-37 -14 -33 -21L-22 -31L-19 -39L-14 -31"
                      "Q-8 -22 -6 -10H12C28 -10 26 11 12 11H-8Q-14 11 -17 4Z", coat, depth=4, edge=1.3),
                trinket("M-6 -11H11Q12 3 2 3T-6 -11Z", mane), fill(oval(-23, -24, 1.8), INK),
                stroke("M-29 -23l3 9L-6 -9", RED, 1.3))


def carousel(rng):
    yield fill(box(-104, -160, 208, 134), linear("#481450", "#782c68", "#b05068"))
    yield canvas(wall(112, -24, -8, sag=.085), 12, (RED, CREAM), depth=4)
    yield solid(oval(0, -26, 116, 21), "#e8b060", halo(0, -26, 100, "#fff0b0", .7, 20), depth=3)
    yield rod("M-116 -25C-104 2 104 2 116 -25", GOLD, 3.4)
    yield canvas(wall(26, -160, -32, sag=.08), 5, ("#f8a850", "#fcd890")), halo(0, -110, 110, alpha=.6, ry=60)
    yield (rod(f"M{x} -160V{y}", CREAM, 5) + stroke(f"M{x} -156V{y}", RED, 4, dash="3 10")
           for x, y in ((-106, -26), (106, -26)))
    for x, y, size, coat, mane in ((-66, -74, .98, "#fff4ec", "#f060a0"), (70, -78, .98, "#b8e0f8", PLUM),
                                   (2, -60, 1.12, "#fff4ec", TEAL)):
        yield place(_pony(coat, mane), x, y, size)
    yield big_top(130, -166, 76, (RED, CREAM), 11), pennant(0, -240, TEAL, 1.1), knob(0, -241, 7)


def balloon(rng):
    envelope = "M-20 -62C-40 -92 -80 -110 -80 -158C-80 -246 80 -246 80 -158C80 -110 40 -92 20 -62Z"
    gores = (fill(f"M{-width * .25} -62C{-width * .5} -92 {-width} -110 {-width} -158"
                  f"C{-width} -246 {width} -246 {width} -158"
                  f"C{width} -110 {width * .5} -92 {width * .25} -62Z",
                  radial(lighter(colour, .4), colour, darker(colour, .15)), edge=darker(colour, .4), width=.7)
             for width, colour in ((66, GOLD), (44, ORANGE), (17, GOLD)))
    swags = [polar(0, -150, 80, angle, .2) for angle in range(0, 181, 30)]
    yield (rope([(x, -62), (x * .9, -26)], 1.4) for x in (-20, -8, 8, 20))
    yield flame(0, -54, 10), place(cat(), 0, -6, .66)
    yield solid(envelope, ORANGE, gores, rod(scalloped(swags, .56, False), PLUM, 5), halo(0, -70, 56, "#fff0a0", .7),
                depth=14, edge=2)
    yield join(star(x, y, 7, CREAM) for x, y in swags[1:-1]), gleam((-64, -164), (-54, -196), (-26, -214), width=7)
    yield ledge(23, -62, PLUM, 8), trinket("M-20 -221Q0 -236 20 -221Q0 -214 -20 -221Z", PLUM)
    weave = stroke("M-22 -18H22M-22 -9H22" + "".join(f"M{x} -28V0" for x in range(-14, 15, 7)), darker(WOOD, .3), 1.2)
    yield solid("M-21 -27H21L17 -3Q0 3 -17 -3Z", "#d89850", weave, depth=5), rod("M-22 -27H22", WOOD, 4)
    yield (place(pumpkin(rng), x, -4, .15) + stroke(f"M{x} -16V-27", INK, 1) for x in (-25, 25))


def burst(rng, radius, colour):
    """One firework, centred on its origin."""
    yield halo(0, 0, radius * 1.1, colour, .6)
    for count, reach, tone in ((18, 1, colour), (12, .62, lighter(colour, .6))):
        for index in range(count):
            angle, length = (index + reach) * 360 / count, radius * reach * rng.uniform(.86, 1)
            trail = [(x, y + share**2 * length * .14) for share in (.25, .65, 1)
                     for x, y in [polar(0, 0, length * share, angle)]]
            yield fill(taper(trail, 0, 1.6, 2.8), luminous(tone))
            yield twinkle(*trail[-1], 4.5, lighter(colour, .7)) if index % 2 else bulb(*trail[-1], 1.5, colour)
    yield twinkle(0, 0, radius * .24)


def fireworks(rng):
    """The trails alone: the bursts twinkle over them."""
    for x, y, colour in ((-52, -70, "#60e0ff"), (4, -100, GOLD), (52, -56, "#ff70b8")):
        trail = [(x * .2, 8), (x * .5, y * .5), (x, y)]
        yield fill(taper(trail, 0, 1.6, 2.4), luminous(colour), .6)
        yield (twinkle(along(trail, step / 6)[0] + rng.uniform(-5, 5), along(trail, step / 6)[1], 2.4, colour)
               for step in range(5))
