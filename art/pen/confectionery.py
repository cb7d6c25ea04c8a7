"""Scenery made of sweets. Single things stand on their origin."""

from pen import *

CREAM = "#fff0e4"
CHERRY = "#e83858"
SUGARS = ("#ff6c98", "#60d0c0", "#ffd050", "#a880f0", "#ff9850")


def gloss(points, width=4, alpha=.75):
    return fill(taper(points, 0, width, 0), "#ffffff", alpha)


def candy_stripe(points, width=12, colour=CHERRY):
    """A rod of striped rock along the curve through the points."""
    outline = curve(points)
    stripes = tag("path", d=outline, fill="none", stroke=colour, stroke_width=width, stroke_linecap="butt",
                  stroke_dasharray=number(width * .9))
    return join(stroke(outline, darker(colour, .65), width + 2.6), stroke(outline, CREAM, width), stripes,
                place(stroke(outline, darker(colour, .5), width * .34, .3), width * .3, width * .14),
                place(stroke(outline, "#ffffff", width * .18, .7), -width * .22, -width * .12))


def candy_cane(height=150, width=13, colour=CHERRY):
    hook = height * .17
    crook = [polar(-hook, hook - height, hook, angle) for angle in range(0, -226, -45)]
    return candy_stripe([(0, 0), (1, -height * .4), (0, hook * 2 - height)] + crook, width, colour)


def swirl(radius, colour, arms=5):
    """A round boiled sweet, centred on its origin."""
    whorls = (fill(
        taper([polar(0, 0, radius * step / 4.6, 360 * arm / arms + step * 38)
               for step in range(6)], 0, radius * .2, radius * .3), CREAM)
              for arm in range(arms))
    return join(solid(oval(0, 0, radius), colour, whorls, depth=radius * .2, edge=.6 + radius * .02),
                gloss([polar(0, 0, radius * .8, angle) for angle in (195, 225, 258)], radius * .12))


def lollipop(rng, height=160, colour=SUGARS[0]):
    lean, radius = rng.uniform(-.1, .1) * height, height * .25
    bow = solid("M0 0C-20 -16 -22 14 0 0C20 -16 22 14 0 0Z", rng.choice(SUGARS), depth=2, edge=1)
    return join(
        solid(taper([(0, 0), (lean * .3, -height * .4), (lean, radius - height)], height * .05, height * .04), CREAM,
              depth=3, edge=1.1), place(swirl(radius, colour, rng.choice((3, 4, 5))), lean, radius - height),
        place(bow, lean * .45, -height * .47, height / 150))


def gumdrop(rng, size=30, colour=SUGARS[1]):
    sugar = (fill(box(rng.uniform(-.6, .6) * size, -rng.random() * size, size * .05, size * .05), "#ffffff", .7)
             for _ in range(22))
    outline = curve([
        (x * size, y * size) for x, y in ((-.58, -.08), (-.44, -.68), (0, -1), (.44, -.68), (.58, -.08), (0, .06))],
                    closed=True)
    return join(
        glow(size * .1, 0, size, "#601848", .5, size * .22),
        solid(outline, colour, glow(size * .1, -size * .2, size * .45, lighter(colour, .7), .8), sugar,
              depth=size * .14, edge=1.1))


def icing(rng, top, drop=26, colour=CREAM, drips=9, thickness=8):
    """A coat that lies along the curve through `top` and runs down in drips."""
    hem = []
    for step in range(drips * 2, -1, -1):
        (x, y), gap = along(top, step / drips / 2), abs(top[-1][0] - top[0][0]) / drips
        fall = thickness + drop * rng.uniform(.3, 1)
        half = min(gap * .26, (fall - thickness) * .6)
        drip = [(x + gap * .3, y + lerp(thickness, fall, .3)), (x + half * .8, y + fall - half * .5), (x, y + fall),
                (x - half * .8, y + fall - half * .5), (x - gap * .3, y + lerp(thickness, fall, .3))]
        hem += drip if step % 2 else [(x, y + thickness)]
    outline = curve([(x, y - thickness * .6) for x, y in (along(top, step / 8) for step in range(9))] + hem,
                    closed=True)
    return join(place(fill(outline, "#601838", .28), 1.5, 4), solid(outline, colour, depth=4, edge=1.2, rim="#ffffff"))


def sprinkles(rng, area, count, size=7):
    x, y, width, height = area
    for _ in range(count):
        start = (x + rng.random() * width, y + rng.random() * height)
        yield stroke(line(start, polar(*start, size, rng.uniform(0, 360))), rng.choice((*SUGARS, CREAM)), size * .45)


def cherry(radius=20):
    return join(
        solid(oval(0, -radius * .85, radius, radius * .92), CHERRY, depth=radius * .25),
        fill(
            taper([(0, -radius * 1.55), (radius * .2, -radius * 2.4), (radius * .9, -radius * 3)], radius * .14,
                  radius * .2), "#58702c"),
        gloss([polar(0, -radius * .85, radius * .68, angle) for angle in (190, 222, 255)], radius * .2))
