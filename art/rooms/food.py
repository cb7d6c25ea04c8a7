"""Fruit, baking, the harvest and a few flowers."""

from brush import (CREAM, GOLD, GREEN, INK, OAK, ORANGE, PLUM, RED, ROPE, ROSE, STEEL, TEAL, TILT, WHITE, ball, body,
                   bow, chance, contact, dot, gleam, hoop, leaf, nail, patch, rod, rope, spiral, symmetric, turned,
                   varied)
from pen import along, curve, darker, fill, join, oval, place, polar, stroke, taper

CRUST = "#e4a050"


def pumpkin(colour=ORANGE, height=1, stem=True, carved=False):
    """About 90 wide."""
    lobes = [body(oval(x, -32 - abs(x) / 14, width, 32 - x * x / 170),
                  darker(colour, abs(x) / 260), depth=5)
             for x, width in ((-24, 22), (24, 22), (-13, 20), (13, 20), (0, 15))]
    grin = ("M-26-34Q-22-47-16-48Q-9-44-8-33Q-17-36-26-34ZM26-34Q22-47 16-48Q9-44 8-33Q17 -36 26-34Z"
            "M-30-27Q-22-22-14-22l1 5l7 1v-5Q12-20 30-27Q26-11 12-8l-1-5l-7 1v6Q-23-5-30-27Z")
    return join(contact(42), place([lobes, gleam((-27, -28), (-25, -44), (-16, -56), alpha=.55)], squash=height),
                carved and place(fill(grin, "url(#candle-light)", edge="#8a2808", width=1.4), squash=height),
                stem and place([stroke(spiral(20, -8, 7, 1.5, 150), "#4c7c24", 1.5), leaf(-3, 0, 26, 200),
                                body("M-7 3Q-3-6-2-16Q6-22 11-17Q4-10 7 3Q0 6-7 3Z", "#7c9430", depth=2)],
                               0, -60 * height))


def apple(colour=RED):
    return join(body(symmetric((0, -18), (7, -21), (12, -13), (8, -2), (0, -1)), colour, depth=3),
                dot(-5, -15, 2, WHITE, .75), stroke("M0-18q0-5 2-7", OAK, 1.6), leaf(1, -22, 8, -20))


def heap(width, *pieces, step=20):
    """A mound of `pieces`, taken in turn."""
    rng, count = chance(width), int(width / step)
    return join(place(rng.choice(pieces), (index - (count - tier - 1) / 2) * step, -tier * step * .62,
                      turn=rng.uniform(-25, 25))
                for tier in (2, 1, 0) for index in range(count - tier))


def grapes(colour=PLUM):
    return join(leaf(0, -2, 18, -40),
                (ball((index - count / 2 + .5) * 8, row * 7, 4.8, colour)
                 for row, count in reversed(list(enumerate((3, 4, 3, 2, 1)))) for index in range(count)))


def loaf():
    cuts = [fill(taper([(x - 5, -10), (x, -20), (x + 8, -26)], 0, 6, 0), CREAM) for x in (-16, -2, 12)]
    return contact(30) + body("M-32-4C-38-34 38-34 32-4Q0 4-32-4Z", "#d48838", cuts)


def cheese():
    holes = [dot(x, y, radius, "#d8901c")
             for x, y, radius in ((-10, -9, 3.4), (6, -15, 2.6), (16, -6, 4), (-19, -4, 2))]
    return contact(26) + body("M-28 0V-15L24-26V0Z", "#ffcc48", holes,
                              depth=2) + patch("M-28-15L8-34Q20-33 24-26Z", "#ffe488")


def pie(filling="#b42444"):
    lattice = [rod(f"M{x - 16} -12q{8} -20 {30} -26M{x + 16} -12q-8-20-30-26", CRUST, 3.4) for x in range(-30, 40, 17)]
    return join(contact(38), turned([(31, 0), (39, 14)], STEEL),
                body("M-38-15C-30-42 30-42 38-15Q0-4-38-15Z", filling, lattice),
                (patch(oval(*polar(0, -16, 38, angle, TILT), 5, 4), CRUST) for angle in range(0, 181, 15)))


def cupcake(colour=ROSE):
    pleats = stroke("M-7 2L-9-14M-2 3L-3-14M3 3L4-14M8 2L10-14", INK, .8, .35)
    return join(contact(11), turned([(9, 0), (13, 14)], TEAL, pleats, glossy=False),
                body("M-14-13C-19-20-11-23-9-23C-10-30-2-30 1-34C9-30 10-26 9-23C17-22 18-16 14-13Q0-8-14-13Z", colour,
                     depth=3),
                ball(1, -35, 3.4, RED))


def tier(radius, height, sponge, icing):
    runs = "".join(f"q{radius / 6} {14 + index * 7 % 3 * 7} {radius / 3} {(2.5 - index) * radius * .055}"
                   for index in range(6))
    drips = f"M{-radius - 2} {-height - 20}V{10 - height}{runs}h4v-40Z"
    return turned([(radius, 0), (radius, height)], sponge, stroke(hoop(radius, height * .3), CREAM, 3),
                  fill(drips, icing), lid=icing, glossy=False)


def garlic_string(colour=CREAM):
    bulb = body("M0-14C2-6 12-6 11 3C10 12-10 12-11 3C-12-6-2-6 0-14Z", colour,
                stroke("M-1-8Q-7 2-3 10M1-8Q7 2 3 10", darker(colour, .4), .9), depth=3)
    return join(nail(0, 0), rope("M0 0V84", 3), (place(bulb, side * 8, 26 + index * 13, turn=-side * 24)
                                                 for index, side in enumerate((1, -1, 1, -1, 1, -1))))


def herbs(colour=GREEN, blossom=None):
    sprigs = [place([stroke("M0 0V56", darker(colour), 1.2),
                     [patch(oval(side * 2.6, y, 2.6, 3.6), blossom) if blossom and y > 34
                      else leaf(0, y, 12, 90 - side * 40, colour)
                      for y in range(20, 60, 7) for side in (-1, 1)]],
                    0, 14, turn=turn)
              for turn in (-20, 20, -8, 7)]
    return join(stroke("M0 0V18", ROPE, 1.4), sprigs, bow(0, 20, RED, .5))


def corn(colour="#ffcc3c"):
    kernels = stroke("M-4 14V60M0 14V62M4 14V60" + "".join(f"M-9 {y}q9 3 18 0" for y in range(18, 60, 4)),
                     darker(colour, .5), .7)
    return join(body(symmetric((0, 12), (7, 18), (8, 40), (4, 58), (0, 61)), colour, kernels, depth=3),
                leaf(0, 12, 28, 62, "#c8c470"), leaf(0, 12, 28, 118, "#c8c470"), stroke("M0 0V14", ROPE, 2))


def carrot():
    return join((leaf(0, -2, 20, turn) for turn in (-115, -65, -90)),
                body("M-6 0Q0-5 6 0Q5 22 0 38Q-5 22-6 0Z", ORANGE, stroke("M-6 8h6M1 15h5M-4 22h4", OAK, .9), depth=2))


def flower(colour, radius=9, eye_colour=GOLD, petals=6):
    return join((place(patch(oval(radius * .62, 0, radius * .45, radius * 2 / petals), colour),
                       turn=index * 360 / petals)
                 for index in range(petals)),
                patch(oval(0, 0, radius * .36), eye_colour))


def bouquet(blossom, spread=24, height=50):
    """Stems that rise from the origin, each ending in `blossom`."""
    tips = [(spread * x, -height * y) for x, y in ((-.45, 1), (.5, .95), (-1, .6), (1, .55), (0, .62))]
    return join((rod(f"M0 0Q{x * .2} {y * .6} {x} {y}", GREEN, 1.4) for x, y in tips),
                (leaf(0, -4, spread, turn) for turn in (-150, -30, -115, -65)),
                (place(blossom, x, y, turn=x) for x, y in tips))


def toadstool(colour=RED, spots=CREAM):
    marks = [fill(oval(x, y, radius, radius * .75), spots)
             for x, y, radius in ((-12, -34, 4), (3, -41, 4.5), (14, -31, 3.4), (0, -29, 2.4))]
    return join(body("M-7 0Q-3-14-5-26H5Q4-12 9 0Q0 4-7 0Z", CREAM, depth=3),
                body("M-24-25C-22-54 22-54 24-25Q0-18-24-25Z", colour, marks))


def vine(points, count, colour=GREEN, size=17):
    rng = chance(points)
    return join(rod(curve(points), darker(colour), 1.6),
                (leaf(*along(points, index / count), size * rng.uniform(.8, 1.2),
                      90 + (index % 2 - .5) * rng.uniform(80, 190), varied(colour, rng, .3))
                 for index in range(count + 1)))
