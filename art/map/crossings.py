"""What is built along the road: walls, gateways, bridges and lamps."""

from houses import arch
from lamps import LAMPLIGHT, lamp_post, lantern
from pen import *
from surfaces import masonry, upright


def rampart(rng, left, right, foot, height, colour):
    """A wall with battlements."""
    width, top = right - left, foot - height
    yield fill(box(left, foot - 4, width, 34), linear((0, SHADOW, .55), (1, SHADOW, 0)))
    yield solid(box(left, top - 16, width, 18), darker(colour, .3), depth=3)
    yield masonry(rng, upright(left, top, width, height), int(width / 30), int(height / 15), colour)
    yield fill(box(left, top, width, height),
               linear((0, SHADOW, .35), (.25, SHADOW, 0), (.7, SHADOW, 0), (1, SHADOW, .35)))
    yield solid(box(left, top - 3, width, 9, 3), lighter(colour, .2), depth=2, edge=1)
    for x in range(int(left) + 4, int(right) - 20, 38):
        yield solid(box(x, top - 22 + rng.uniform(-2, 2), 24, 21, 3), lighter(colour, .12), depth=3, edge=1.1)


def archway(rng, height, colour, half=56):
    """Stands on its origin, astride the road, which shows through it."""
    outer = half + 24
    shape = (f"M{-outer} 0V{22 - height}Q0 {-height - 26} {outer} {22 - height}V0H{half}V{70 - height}"
             f"C{half} {8 - height} {-half} {8 - height} {-half} {70 - height}V0Z")
    stones = (place(solid(box(-6, -8, 17, 16, 3), lighter(colour, .25), depth=2, edge=1),
                    *polar(0, 70 - height, half + 3, angle, .86), turn=angle) for angle in range(-180, 1, 15))
    return join(
        fill(arch(half * 2, height - 20), linear((0, SHADOW, .85), (.5, SHADOW, .4), (1, SHADOW, 0))),
        solid(shape, colour, masonry(rng, upright(-outer, -height - 10, outer * 2, height + 10), 6, height // 14,
                                     colour)), stones)


def bridge(rng, length, colour, half=50):
    """Centred on its origin and seen along its length: a humped deck between two parapets, with a lamp at each end."""

    def parapet(sign):
        return [(sign * (half + 8), -length / 2), (sign * half, -length * .2), (sign * half, length * .1),
                (sign * (half + 9), length / 2)]

    def deck(u, v):
        return lerp(along(parapet(-1), v), along(parapet(1), v), u)

    outline = polygon([deck(0, step / 8) for step in range(9)] + [deck(1, 1 - step / 8) for step in range(9)])
    yield glow(22, 10, half * 2.1, SHADOW, .7, length * .55)
    yield [
        fill(outline, darker(colour, .3)),
        masonry(rng, deck, 5, int(length / 13), lighter(colour, .2), 1, share=.99)]
    yield fill(outline, linear((0, SHADOW, .25), (.4, "#fff0c0", .2), (1, SHADOW, .2)))
    for sign in (-1, 1):
        for step in range(9):
            x, y = along(parapet(sign), step / 8)
            yield [
                solid(box(x - 9, y - 12, 18, 20, 4), darker(colour, .3), depth=2, edge=1),
                solid(box(x - 10, y - 22, 20, 19, 5), lighter(colour, .25), depth=2, edge=1)]
        for x, y in parapet(sign)[::3]:
            yield [solid(box(x - 11, y - 26, 22, 38, 4), colour, depth=4), place(lantern(), x, y - 52, .5)]


def street_lamps(scene, *spots, colour=LAMPLIGHT):
    """At each (x, y), with its crook turned away from the road."""
    for x, y in spots:
        side = 1 if scene.district.clearance(x + 30, y - 70) > scene.district.clearance(x - 30, y - 70) else -1
        scene.put(lamp_post(colour, "#544080"), x, y, .42, (40, 105), flip=side > 0)
        scene.light(x + side * 20, y, 100, colour, .9)
