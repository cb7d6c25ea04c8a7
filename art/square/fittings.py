"""Small things that several of the square's items are dressed with."""

from lamps import LAMPLIGHT, halo, lit_glass
from pen import *
from surfaces import border, masonry, patch, shingles
from woodland import EVERGREEN, foliage

GOLD, CREAM, RED, TEAL, PLUM, ORANGE = "#ffc440", "#fff0d4", "#e03c54", "#30a8a0", "#8448cc", "#f8841c"
WOOD, DARK_WOOD, STONE, INK = "#b06c3c", "#6c3838", "#b49cc0", "#2c1440"
FAIR_COLOURS = (RED, GOLD, TEAL, PLUM, ORANGE)


def rod(outline, colour, width=4):
    """An outlined bar with a lit edge."""
    return join(stroke(outline, darker(colour, .8), width + 2.6), stroke(outline, colour, width),
                place(stroke(outline, lighter(colour, .6), width * .3, .7), -width * .2, -width * .2))


def trinket(outline, colour, *details):
    """A small shaded body."""
    return solid(outline, colour, details, depth=2.4, edge=1.2)


def gleam(*points, width=3, alpha=.7):
    return fill(taper(points, 0, width, 0), "#ffffff", alpha)


def knob(x, y, radius=4, colour=GOLD):
    return join(trinket(oval(x, y, radius), colour),
                fill(oval(x - radius * .35, y - radius * .4, radius * .25), "#ffffff", .8))


def star_outline(x, y, radius):
    return rounded((polar(x, y, radius * (.48 if step % 2 else 1), step * 36 - 90) for step in range(10)), radius * .15)


def star(x, y, radius=8, colour=GOLD):
    return fill(star_outline(x, y, radius), linear(lighter(colour, .6), colour), edge=darker(colour, .6),
                width=radius * .1)


def sickle(x, y, radius=10):
    return place(trinket("M1 -10A10 10 0 1 0 8.8 4.8C0 8 -6 -3 1 -10Z", GOLD), x, y, radius / 10)


def pennant(x, y, colour=RED, size=1):
    return place([trinket("M0 -28C10 -34 16 -22 32 -27C22 -14 10 -20 0 -13Z", colour), rod("M0 0V-30", GOLD, 1.8),
                  knob(0, -32, 2.6)], x, y, size)


def bulb(x, y, radius=3, colour=LAMPLIGHT):
    return join(halo(x, y, radius * 3.6, colour), fill(oval(x, y, radius), lit_glass(colour)))


def quaver(x, y, size=1, colour="#ffe070"):
    note = oval(-4, 0, 5, 4) + "M-1 0V-19Q3 -14 8 -13Q11 -8 7 -4Q7 -10 1.5 -11V0Z"
    return place(fill(note, luminous(colour), edge=darker(colour, .7), width=1), x, y, size, 10)


def stripes(surface, count, colours):
    for index in range(count):
        yield fill(polygon([surface(index / count, step / 8) for step in range(9)] +
                           [surface((index + 1.04) / count, step / 8) for step in range(8, -1, -1)]),
                   colours[index % len(colours)])


def canvas(surface, count, colours, *details, depth=10):
    """Striped cloth over a patch, rounded by light from the left."""
    sheen = fill(border(surface),
                 linear((0, LIGHT, .25), (.35, LIGHT, 0), (.55, SHADOW, 0), (1, SHADOW, .4), towards=(1, .2)))
    return solid(border(surface), colours[0], stripes(surface, count, colours), details, sheen, depth=depth)


def valance(surface, count, colours, drop=14):
    """The lappets that hang from a patch's foot, one to a stripe."""
    for index in range(count):
        (x1, y1), (x2, y2) = surface(index / count, 1), surface((index + 1) / count, 1)
        lappet = f"M{x1:.1f} {y1:.1f}C{x1:.1f} {y1 + drop * 1.3:.1f} {x2:.1f} {y2 + drop * 1.3:.1f} {x2:.1f} {y2:.1f}Z"
        yield trinket(lappet, darker(colours[index % len(colours)], .06 + .14 * index / count))


def awning(left, right, top, drop, colours, count=7):
    cloth = patch([(left + 10, top), (left + 2, top + drop * .45), (left - 4, top + drop)],
                  [(right - 10, top), (right - 2, top + drop * .45), (right + 4, top + drop)])
    return join(valance(cloth, count, colours, 11), canvas(cloth, count, colours, depth=3))


def big_top(half, eaves, height, colours, count=9):
    """A striped conical roof with lappets."""

    def side(sign):
        return [(sign * 2, eaves - height), (sign * half * .36, eaves - height * .48), (sign * half, eaves)]

    cone = patch(side(-1), side(1), .06)
    return join(valance(cone, count, colours), canvas(cone, count, colours), rod(hem(cone), GOLD, 3.4),
                (bulb(*cone(step / count, 1)) for step in range(count + 1)))


def hem(surface, v=1):
    return curve(surface(step / 8, v) for step in range(9))


def stonework(rng, surface, columns, rows, colour=STONE, *details, depth=10):
    return solid(border(surface), colour, masonry(rng, surface, columns, rows, colour), details, depth=depth)


def plaster(rng, surface, colour, *details):
    """A wall in the shade of its eaves, with a stone showing here and there."""
    return solid(border(surface), colour, masonry(rng, surface, 8, 9, darker(colour, .12), share=.16), details,
                 fill(border(surface), linear((0, SHADOW, .5), (.28, SHADOW, 0))), depth=10)


def wall(half, top, foot=0, flare=0, sag=0):
    """The patch of a wall about x = 0 that is `flare` wider at each side at its top."""
    middle = (top + foot) / 2
    return patch(*([(sign * (half + flare), top), (sign * (half + flare * .3), middle), (sign * half, foot)]
                   for sign in (-1, 1)), sag)


def hipped_roof(rng, half, ridge, eaves, height, colour, lean=0):
    slope = patch(*([(sign * ridge + lean, eaves - height),
                     (sign * lerp(ridge, half, .36) + lean * .3, eaves - height * .45), (sign * half, eaves)]
                    for sign in (-1, 1)), .025)
    return join(shingles(rng, slope, int(half / 9), int(height / 13), colour),
                ridge > 9 and solid(taper([slope(-.08, -.06), slope(.5, 0), slope(1.08, -.06)], 7, 9, 7),
                                    darker(colour, .2), depth=3))


def ledge(half, y, colour=STONE, height=9):
    return solid(box(-half, y - height / 2, half * 2, height, 3), lighter(colour, .15), depth=3, edge=1.3)


def shop_window(outline, *wares, light=LAMPLIGHT, frame=DARK_WOOD):
    return join(fill(outline, lit_glass(light)),
                clipped(outline, wares, crescent(outline, 3, 5, darker(light, .6), .4)), rod(outline, frame, 4))


def bottle(colour, kind=0):
    """About 30 high."""
    glass = ("M-3 -26V-20C-16 -15 -13 0 0 0S16 -15 3 -20V-26Z", "M-3 -27V-18L-11 -3Q-12 0 -8 0H8Q12 0 11 -3L3 -18V-27Z",
             "M-3 -28V-23Q-7 -22 -7 -18V0H7V-18Q7 -22 3 -23V-28Z")[kind]
    return join(trinket(box(-3, -32, 6, 7, 1), WOOD),
                trinket(glass, "#c8e8f0", fill(box(-16, -15, 32, 16), linear(lighter(colour, .3), colour))),
                gleam((-5, -5), (-6, -11), (-3, -17), width=2))


def bush(rng, x, y, size=20, flowers="#ff8cb0"):
    return join(foliage(rng, x, y - size * .5, size * .7, size * .45, EVERGREEN[1:], size * .5),
                (fill(scalloped(polar(*spot, 2.2, angle) for angle in range(0, 360, 72)), flowers)
                 for spot in (polar(x, y - size * .6, size * (.25 + step * .1), step * 137, .6) for step in range(7))))


def eyes(apart, y, radius=4, colour=INK):
    for x in (-apart, apart):
        yield fill(oval(x, y, radius * .82, radius), colour)
        yield fill(oval(x - radius * .28, y - radius * .38, radius * .33), "#ffffff")


def cheeks(apart, y, radius=6):
    return join(glow(x, y, radius, "#ff6c8c", .8, radius * .7) for x in (-apart, apart))


def witch_hat(colour=PLUM, band=ORANGE):
    """About 70 wide; sits on its origin."""
    return join(solid("M-36 2C-30 -10 28 -12 36 -2C28 9 -26 11 -36 2Z", colour, depth=3),
                solid("M-17 -3C-14 -22 -8 -42 8 -46Q22 -46 27 -32Q16 -38 11 -32Q14 -16 18 -4Q0 3 -17 -3Z", colour,
                      stroke("M-20 -9Q0 -2 20 -10", band, 8), depth=5),
                stroke(box(-5, -10, 9, 9, 2), GOLD, 2.2))
