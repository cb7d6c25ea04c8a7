"""Skies and air: stars, moons, clouds, beams, fog and drifting lights. `area` is (x, y, width, height)."""

import math

from pen import *

SICKLE = "M.1 -1A1 1 0 1 0 .88 .48C-.05 .85 -.7 -.3 .1 -1Z"


def spot_in(rng, area):
    x, y, width, height = area
    return x + rng.random() * width, y + rng.random() * height


def twinkle(x, y, size, colour="#ffffff"):
    points = "M0 -1Q.1 -.1 .8 0Q.1 .1 0 1Q-.1 .1 -.8 0Q-.1 -.1 0 -1Z"
    return join(glow(x, y, size * 1.6, luminous(colour), .45), place(fill(points, luminous(colour)), x, y, size))


def stars(rng, area, count, colour="#fff4e0"):
    """Stars that fade towards the foot of the area."""
    for index in range(count):
        x, y = spot_in(rng, area)
        height = 1 - (y - area[1]) / area[3]
        if index % 16 == 0 and height > .3:
            yield twinkle(x, y, rng.uniform(3.5, 7), colour)
        else:
            yield fill(oval(x, y, rng.uniform(.5, 1.4)), colour, height * rng.uniform(.4, 1))


def streaks(rng, area, count, colours, alpha=.08, length=260, width=16):
    """Long faint strokes of the brush, which keep a sky or a lake from looking flat."""
    for _ in range(count):
        (x, y), reach = spot_in(rng, area), length * rng.uniform(.2, .6)
        spine = [(x - reach, y + rng.uniform(-.03, .03) * reach), (x, y),
                 (x + reach, y + rng.uniform(-.04, .02) * reach)]
        yield fill(taper(spine, 0, width * rng.uniform(.3, 1), 0), rng.choice(colours), alpha * rng.uniform(.5, 1))


def full_moon(rng, x, y, radius, colour="#fff0c0", shade="#e8b898"):
    disc = oval(x, y, radius)
    craters = []
    for index in range(13):
        cx, cy = polar(x, y, radius * math.sqrt((index + .8) / 13) * .95, index * 137.5)
        size = radius * rng.choice((.035, .05, .08, .11, .16))
        crater = blob(cx, cy, size, size * .88, rng, .04)
        craters += [
            place(fill(crater, "#ffffff", .3), 1, 1.5),
            fill(crater, linear(shade, mix(shade, colour, .7), towards=(.6, 1)), .42)]
    seas = [glow(*polar(x, y, radius * .5, angle), radius * .55, shade, .35) for angle in (20, 100, 250)]
    return join(glow(x, y, radius * 3.6, shade, .6), glow(x, y, radius * 1.6, colour, .9),
                fill(disc, radial("#ffffff", colour, mix(colour, shade, .7))), clipped(disc, seas, craters))


def new_moon(x, y, radius, colour="#fff0c0"):
    return join(glow(x, y, radius * 3.4, colour, .45),
                place(fill(SICKLE, linear("#ffffff", colour, mix(colour, "#ffa060", .4))), x, y, radius))


def _billow(rng, x, y, width, height, lit, body, light):
    crest, along_it = [], 0
    while along_it < 1 - .3 * height / width:
        rise = math.sin(math.pi * along_it) ** 1.5
        crest.append((x + width * (along_it - .5), y - height * rise * rng.uniform(.7, 1)))
        along_it += rng.uniform(.4, 1.1) * (.62 + .5 * rise) * height / width
    outline = scalloped(crest + [
        (x + width / 2, y)], .62, closed=False) + f"q{-width / 2:.0f} {height:.0f} {-width:.0f} 0Z"
    rim = linear((0, lit), (.5, lit, .6), (1, lit, 0), span=(0, y - height, 0, y))
    return join(
        fill(outline, linear((0, mix(lit, body, .35)), (.5, body), (.62, body, .8), (1, body, 0))),
        clipped(outline, (crescent(outline, -light[0] * reach, -light[1] * reach, rim, alpha)
                          for reach, alpha in ((2, .6), (height * .1, .2), (height * .22, .16)))))


def cloud(rng, x, y, width, height, lit, body, light=(-.5, -.8)):
    """A heaped cloud, `lit` along its crests, that melts away below y."""
    heaps = ((0, 0, 1, 1), (-.2, .12, .6, .6), (.22, .2, .62, .62), (-.02, .32, .5, .42))
    return join(
        _billow(rng, x + dx * width, y + dy * height, wide * width, tall * height, lit, body, light)
        for dx, dy, wide, tall in heaps)


def beam(source, foot, width, colour, alpha=.2, mouth=0):
    """A shaft of light that spreads from `mouth` wide at the source to `width` at its foot, and fades on the way."""
    paint = linear((0, colour), (.6, colour, .5), (1, colour, 0), span=(*source, *foot))
    return join(
        fill(ribbon([(*source, mouth * share), (*foot, width * share)]), paint, alpha / 3) for share in (1, .8, .55))


def fog(rng, area, colour, alpha=.4, count=9):
    x, y, width, height = area
    return join(
        glow(x + width * (index + rng.random()) / count, y + height * rng.uniform(.3, .7), width / count *
             rng.uniform(1.4, 2.4), colour, alpha, height * rng.uniform(.4, .7)) for index in range(count))


def motes(rng, area, count, colour, size=2):
    """Fireflies, embers or glinting dust."""
    for _ in range(count):
        (x, y), radius = spot_in(rng, area), size * rng.uniform(.4, 1.1)
        yield glow(x, y, radius * 6, luminous(colour), .55)
        yield fill(oval(x, y, radius), luminous(lighter(colour, .7)))


def smoke(points, width, colour, alpha=.35):
    """A curl that rises through the points and thins away."""
    paint = linear((0, colour), (.6, colour, .6), (1, colour, 0), span=(*points[0], *points[-1]))
    return join(
        fill(taper(points, width * .25 * share, width * .6 * share, width * share, width * .3 * share), paint, alpha /
             2) for share in (1.2, .8, .35))
