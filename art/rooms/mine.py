"""Rock, crystals and the miners' tools."""

import farm
import food
import potions
from brush import (BLUE, CREAM, GOLD, INK, IRON, OAK, PINE, RED, ROPE, ROSE, STEEL, WHITE, WOOD, ball, beam, blush,
                   board, body, both, chance, contact, dot, grain, hoop, patch, rod, rope, rounding, shut_eye, spiral,
                   symmetric, turned)
from pen import (along, box, clipped, curve, darker, fill, join, lighter, line, linear, oval, place, polar, polygon,
                 rounded, stroke, use)

ROCK = "#6858a8"


def boulder(rx, ry, colour=ROCK, seed=0):
    """About its middle, with a lit facet above and a dark one below."""
    rng = chance(rx, ry, seed)
    corners = [polar(0, 0, rx * rng.uniform(.86, 1.1), angle + rng.uniform(-14, 14), ry / rx)
               for angle in range(0, 360, 45)]
    ridge = [(rng.uniform(-.5, -.2) * rx, rng.uniform(-.2, .2) * ry),
             (rng.uniform(.2, .5) * rx, rng.uniform(-.4, 0) * ry)]
    return body(rounded(corners, min(rx, ry) * .25), colour,
                fill(polygon([*corners[4:], *ridge[::-1]]), lighter(colour, .4), .3),
                fill(polygon([corners[7], *corners[:3], ridge[1]]), darker(colour, .6), .3),
                stroke(line(corners[3], ridge[0], ridge[1]), darker(colour, .5), 1, .4), depth=min(rx, ry) * .2)


def crystal(height, colour):
    half, shoulder = height * .15 + 3, -height * .78
    outline = polygon([(-half * .7, 0), (-half, shoulder), (0, -height), (half, shoulder), (half * .7, 0)])
    return join(fill(outline, linear(lighter(colour, .3), colour, darker(colour, .35)), edge=darker(colour, .7),
                     width=1.2),
                fill(polygon([(-half * .7, 0), (-half, shoulder), (0, -height), (-half * .35, shoulder + 4),
                              (-half * .25, 0)]),
                     WHITE, .42),
                fill(polygon([(half * .7, 0), (half, shoulder), (0, -height), (half * .45, shoulder + 4),
                              (half * .3, 0)]),
                     darker(colour, .5), .5),
                stroke(line((-half, shoulder), (-half * .35, shoulder + 4), (half * .45, shoulder + 4),
                            (half, shoulder)),
                       WHITE, 1, .6))


def cluster(height, colour):
    return join((place(crystal(height * share, colour), turn * height / 150, 0, turn=turn)
                 for turn, share in ((-20, .8), (24, .72), (2, 1), (-46, .5), (50, .46), (14, .36))),
                place(use("sparkle"), -height * .08, -height * .8, height / 110))


def gem(colour):
    return join(patch("M-7-18H7L12-11L0 0L-12-11Z", colour), fill("M-7-18H0L-4-11L0 0L-12-11Z", WHITE, .45),
                stroke("M-12-11H12", WHITE, .8, .7))


def stalactite(width, length, colour=ROCK):
    half = width / 2
    shape = curve([(-half, -10), (-half * .7, length * .25), (-half * .4, length * .4), (-half * .25, length * .75),
                   (0, length), (half * .25, length * .66), (half * .55, length * .42), (half * .66, length * .18),
                   (half, -10)],
                  closed=True)
    return body(shape, colour,
                stroke("".join(f"M{-half} {y}q{half} 10 {width} 0" for y in range(16, int(length), 24)),
                       darker(colour, .5), 1.2, .4),
                paint=rounding(colour))


def cart():
    """Its load lies 104 high."""
    tub = "M-88-104H88L70-24H-70Z"
    return join(body(tub, "#b86848", grain(-88, -104, 176, 80, "#b86848"), stroke("M-90-78H90M-90-52H90", INK, 1.4, .6),
                     depth=10),
                both(beam((68, -102), (56, -26), 12, IRON)), beam((-94, -104), (94, -104), 14, IRON),
                beam((-74, -26), (74, -26), 11, IRON), both(place(farm.wheel(23, STEEL, range(0, 360, 60)), 44, -22)))


def pickaxe():
    return rod("M0 0V-116", PINE,
               6) + body("M-50-92Q0-136 50-92Q0-114-50-92Z", STEEL, depth=2) + patch(box(-6, -120, 12, 20, 2), IRON)


def helmet(colour=GOLD):
    return join(body("M-25-3C-26-38 26-38 25-3Z", colour, stroke("M0-32V-4", darker(colour), 4, .5)),
                rod("M-30-2Q0 5 30-2", colour, 4), ball(0, -17, 8, STEEL), dot(0, -17, 5.4, "#fffcd0"))


def mole():
    fur = "#786088"
    paw = body(oval(0, 0, 10, 8), "#f8b0b0", stroke("M3-4h8M4 0h8M3 4h8", "#b86070", 1), depth=2)
    return join(contact(40), both(place(paw, 20, -4)),
                body(symmetric((0, -104), (24, -92), (36, -50), (33, -14), (0, -4)), fur,
                     fill("M-40-40H-18V-56H18V-40H40V0H-40Z", BLUE),
                     both(stroke("M15-54L26-72", BLUE, 5), dot(13, -50, 2.6, GOLD)), depth=8),
                place(pickaxe(), 40, -8, .85, 10), place(paw, 40, -50), place(paw, -36, -44, turn=120),
                fill(oval(0, -72, 14, 10), lighter(fur, .5)),
                both(shut_eye(12, -83, 4, happy=True), blush(21, -74, 4), stroke("M12-72l18-3M12-69l17 3", CREAM, .8)),
                patch(box(-3.5, -68, 7, 7, 1), WHITE), ball(0, -75, 6, ROSE), place(helmet(), 0, -92, turn=-6))


def canary_cage():
    """Hangs by its ring."""
    bars = "".join(f"M0 12C{x} 12 {x} 30 {x} 44V80" for x in (-26, -15, -5, 5, 15, 26))
    return join(rod(oval(0, 6, 5), GOLD, 2), rod("M-24 66H24", OAK, 2), place(farm.chick(), 2, 65), rod(bars, GOLD, 1),
                rod(hoop(26, -42), GOLD, 1.6), turned([(28, -86), (28, -79)], GOLD))


def signpost():
    arrow = body("M-34-14H24L40 0L24 14H-34Z", PINE, grain(-34, -14, 70, 28, PINE), depth=2)
    return join(contact(14), board(-5, -120, 10, 120), place([arrow, place(gem(potions.CYAN), 0, 9)], 4, -100, turn=-6),
                place([arrow, place(food.cupcake(), 0, 11, .55)], -4, -66, turn=5, flip=True))


def geode(colour):
    teeth = [place(crystal(17, colour), *polar(0, -24, 21, angle), turn=angle - 90) for angle in range(0, 360, 36)]
    return join(contact(28), place(boulder(32, 28), 0, -24),
                fill(oval(0, -24, 22), darker(colour, .6), edge=CREAM, width=2), clipped(oval(0, -24, 22), teeth))


def ammonite(radius):
    ribs = [line(polar(0, 0, radius * .55, angle), polar(0, 0, radius, angle + 8)) for angle in range(0, 360, 18)]
    return body(oval(0, 0, radius), "#b8a8d0", stroke("".join(ribs), darker(ROCK), 1, .6),
                stroke(spiral(0, 0, radius, 2.6), darker(ROCK, .5), 2))


def fossil_dragon():
    """Asleep in the rock, about its middle."""
    bone, back = "#c0b0d8", [(-56, 0), (-20, -18), (24, -14), (60, 8), (96, 2), (110, -16)]
    ribs = [place(rod("M0 0Q9 16 0 32", bone, 3), *along(back, share), 1.1 - abs(share - .3) * 2)
            for share in (.12, .2, .28, .36, .44)]
    return join(ribs, (ball(*along(back, step / 18), 5.4 - step * .16, bone) for step in range(19)),
                patch("M-62-14L-48-32L-72-18Z", bone),
                body("M-54-8C-62-24-84-20-88-8L-110-2Q-112 10-100 12H-62Q-50 6-54-8Z", bone, dot(-73, -7, 5, INK),
                     stroke("M-106 6l5 3l5-4l5 4l5-4l5 4l5-4", INK, 1.2), depth=3))


def dynamite():
    return join(contact(22),
                (place([rod("M0-44q2-10 8-12", ROPE, 1.2), turned([(6, 0), (6, 44)], RED, lid=CREAM)], x, y)
                 for x, y in ((-6, -4), (6, -4), (-12, 0), (12, 0), (0, 2))),
                rod(hoop(19, 22), IRON, 4))


def hoist(drop):
    """A pulley with a bucket whose rim is `drop` below it."""
    return join(rope(f"M-15 0V{drop - 30}M15 0Q18 60 40 {drop}", 2.6), farm.wheel(16, STEEL),
                stroke(f"M-37 {drop}L-15 {drop - 30}L7 {drop}", IRON, 2),
                place(food.heap(48, gem(potions.CYAN), gem(potions.MAGENTA), step=14), -15, drop + 6, .9),
                place(turned([(18, 0), (24, 34)], WOOD, rod(hoop(20, 8) + hoop(23, 26), IRON, 3)), -15, drop + 38))
