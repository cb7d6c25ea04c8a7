"""Small inhabitants of the scenery. Each sits on its origin, or flies or hangs from it."""

from pen import *


def _eyes(apart, y, radius, iris):
    for x in (-apart, apart):
        yield fill(oval(x, y, radius), luminous(iris), edge="#1c0c2c", width=.7)
        yield fill(oval(x - radius * .1, y, radius * .55, radius * .7), "#1c0c2c")
        yield fill(oval(x - radius * .35, y - radius * .35, radius * .26), luminous("#ffffff"))


def shut_eyes(apart, y, size, colour):
    return join(stroke(f"M{x - size} {y}q{size} {size * 1.1} {size * 2} 0", colour, size * .4) for x in (-apart, apart))


def flying_bat(colour="#301850"):
    wing = "M2 -2Q10 -14 26 -10Q21 -6 22 0Q16 -3 13 3Q8 0 3 5Z"
    return join(fill(wing, colour), place(fill(wing, colour), flip=True),
                fill("M-4 -2L-4 -9L-1 -5H1L4 -9L4 -2Q5 7 0 8Q-5 7 -4 -2Z", colour))


def roosting_bat(colour="#6c4c9c"):
    return join(
        stroke("M-3 0V8M3 0V8", darker(colour, .7), 1.8),
        solid("M-10 34L-11 52L-3 44H3L11 52L10 34Q0 26 -10 34Z", lighter(colour, .15), depth=2, edge=1),
        solid("M0 5C16 8 17 26 10 33Q0 30 -10 33C-17 26 -16 8 0 5Z", colour,
              stroke("M-9 9Q4 18 7 32M9 9Q3 14 0 19", darker(colour, .6), 1.1), depth=4, edge=1.1),
        _eyes(4.4, 38.5, 2.7, "#ffe070"))


def crow(colour="#3c3060"):
    return join(
        stroke("M-2 0V-8M4 0V-8", "#d88828", 1.6), fill("M-14 -31L-26 -26L-14 -23Z", "#ffb838", edge="#74400a",
                                                        width=.8),
        solid("M-16 -27C-16 -40 2 -40 2 -27Q12 -22 17 -13L30 -8L26 -3L12 -7C-4 -2 -18 -12 -16 -27Z", colour,
              fill("M-4 -23Q10 -24 17 -9Q-2 -8 -4 -23Z", darker(colour, .5)), depth=3, edge=1, rim="#ffb880"),
        place(_eyes(0, -30, 3, "#ffffff"), -9))


def cat(colour="#342450", rim="#c090e8"):
    whiskers = stroke("M-9 -43l-13 -2M-9 -41l-12 3M9 -43l13 -2M9 -41l12 3", rim, .6, .8)
    return join(
        solid(taper([(8, -4), (26, -6), (32, -22), (25, -34), (31, -43)], 7, 6, 6, 3), colour, depth=2, edge=1,
              rim=rim),
        solid("M-15 0C-21 -14 -10 -26 -8 -38H8C10 -26 21 -14 15 0Z", colour,
              stroke("M-5 0V-16M5 0V-16", darker(colour, .8), 1.2), depth=4, edge=1.1, rim=rim),
        solid("M-15 -53L-15 -69L-4 -60H4L15 -69L15 -53C22 -30 -22 -30 -15 -53Z", colour, depth=3, edge=1.1, rim=rim),
        fill("M-13 -64l6 5l-6 3ZM13 -64l-6 5l6 3ZM-2 -44h4l-2 2.5Z", "#e878a0"), _eyes(7, -49, 4, "#d8f050"), whiskers,
        stroke("M-8 -35Q0 -31 8 -35", "#e03450", 2.6), fill(oval(0, -31, 2.2), "#ffd04e"))


def owl(colour="#a87050"):
    breast = [
        fill(oval(0, -14, 11, 14), lighter(colour, .7)),
        stroke("M-7 -18q2 3 4 0M2 -18q2 3 4 0M-3 -12q3 3 5 0M-7 -7q2 3 4 0M3 -7q2 3 4 0", darker(colour, .3), 1),
        fill("M-20 -28Q-6 -18 -13 0H-22ZM20 -28Q6 -18 13 0H22Z", darker(colour, .35)),
        fill(oval(-7.5, -33, 9) + oval(7.5, -33, 9), lighter(colour, .8))]
    return join(
        solid("M-16 -38L-18 -52L-8 -45Q0 -47 8 -45L18 -52L16 -38C25 -18 16 0 0 0S-25 -18 -16 -38Z", colour, breast,
              depth=4, edge=1.2), _eyes(7.5, -33, 5.6, "#ffc838"),
        fill("M-2.6 -29h5.2L0 -22Z", "#f89020", edge="#74400a", width=.6),
        stroke("M-8 -1v4M-5 -1v4M5 -1v4M8 -1v4", "#f8a030", 2))


def frog(colour="#74c03c"):
    return join((solid(oval(x, -8, 10, 8), darker(colour, .15), depth=3, edge=1.1) for x in (-17, 17)),
                solid("M-15 0C-22 -10 -21 -21 -17 -26C-19 -40 -3 -40 -3 -31H3C3 -40 19 -40 17 -26C21 -21 22 -10 15 0Z",
                      colour, fill(oval(0, -5, 12, 12), lighter(colour, .8)), depth=4, edge=1.2),
                _eyes(10, -30, 4.8, "#fff8d0"), stroke("M-12 -21Q0 -13 12 -21", darker(colour, .8), 1.3),
                stroke("M-10 -10l1 10l-5 1M10 -10l-1 10l5 1", darker(colour, .25), 3.4))


def mouse(colour="#b8a0b8"):
    return join(
        stroke("M8 -3C24 2 20 -16 30 -16", "#e898a8", 1.6),
        solid("M-8 0C-13 -8 -8 -15 -8 -17L-18 -21C-10 -32 2 -30 3 -21C13 -14 14 -4 9 0Z", colour,
              fill(oval(-8, -7, 6, 9), lighter(colour, .7)), depth=3, edge=1),
        solid(oval(1, -30, 6.5), colour, fill(oval(0, -30, 4), "#f0a0b0"), depth=1, edge=1),
        fill(oval(-9, -23.5, 1.4), "#1c0c2c"), fill(oval(-18, -21, 1.8), "#e06888"))


def cobweb(size=90, colour="#e0d0ff"):
    """Spun across the corner to the right of and below the origin."""
    angles = (0, 20, 44, 68, 90)
    spokes = "".join(line((0, 0), polar(0, 0, size, angle)) for angle in angles)
    rounds = "".join(
        scalloped([polar(0, 0, size * share, angle)
                   for angle in reversed(angles)], .9, closed=False)
        for share in (.25, .45, .66, .88))
    return stroke(spokes + rounds, colour, .9, .5)
