"""The attic's candles, each about its centre and some 100 high with its flame."""

import interior
from brush import (BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PLUM, RED, ROSE, STEEL, TEAL, WHITE, ball, body, bow, dot,
                   face, flame, hoop, moon, patch, rod, star, turned)
from pen import darker, fill, join, lighter, oval, place, polar, polygon, stroke


def _lit(*wax, top=-22):
    return join(wax, stroke(f"M0 {top + 2}v-7", INK, 2), flame(0, top - 3, 27))


def _drips(radius, colour, top=22):
    step = radius / 2
    return fill(f"M{-radius} {-top - 8}v20q{step / 2} 8 {step} 0v12q{step / 2} 8 {step} 0"
                f"v-14q{step / 2} 6 {step} 0v7q{step / 2} 7 {step} 0v-30Z",
                lighter(colour, .7))


def _column(radius, colour, *details, foot=46):
    return turned([(radius, -foot), (radius, 22)], colour, details, lid=lighter(colour))


def pillar(colour=RED):
    return _lit(patch(oval(0, 45, 23, 6), lighter(colour, .5)), _column(16, colour, _drips(16, colour), foot=42))


def twisted(colour=GOLD):
    return _lit(place(body(oval(0, 0, 9 + y / 12, 6), colour, depth=3), 0, y, turn=-28) for y in range(44, -22, -9))


def striped(colour=RED):
    return _lit(_column(9, CREAM, stroke("".join(f"M-12 {y}l24-14" for y in range(-12, 64, 15)), colour, 6)))


def honeycomb():
    cells = [stroke(polygon([polar(x + row % 2 * 4.5, y, 5, angle) for angle in range(30, 390, 60)]), "#b86c14", 1.1)
             for row, y in enumerate(range(-18, 50, 8)) for x in range(-18, 19, 9)]
    return _lit(_column(14, GOLD, cells))


def chamberstick():
    return _lit(rod(oval(28, 30, 9), GOLD, 4), turned([(18, -46), (29, -38)], GOLD, lid=GOLD),
                _column(9, CREAM, _drips(9, CREAM), foot=30), turned([(9, -39), (13, -27)], GOLD))


def spotted(colour=TEAL):
    return _lit(_column(13, colour,
                        (dot(x + row % 2 * 7, y, 3.4, CREAM) for row, y in enumerate(range(-10, 50, 11))
                         for x in (-12, 2))))


def starry():
    return _lit(_column(15, BLUE, fill(moon(0, 6, 9), GOLD),
                        (fill(star(x, y, 5), GOLD) for x, y in ((-7, 28), (8, 36), (9, -9)))))


def rainbow():
    return _lit(turned([(20, -44), (13, -10), (5, 22)], ROSE,
                       (stroke(hoop(22, height), colour, 12)
                        for height, colour in ((-40, PLUM), (-27, BLUE), (-14, GREEN), (-1, GOLD)))))


def drooping():
    return join(patch(oval(-6, 44, 25, 6), CREAM), body("M-20 44C-22 10-18-14 4-24L16-8C2 2 2 20 5 44Z", CREAM),
                patch("M14-10q6 10 4 22q-5 5-6-2q1-10-4-14Z", WHITE), stroke("M10-17l4-6", INK, 2), flame(14, -21, 27))


def round_one(colour=ORANGE):
    return _lit(ball(0, 16, 27, colour, stroke(oval(0, 16, 12, 27), darker(colour, .4), 1.6), _drips(14, colour, 6)),
                top=-10)


def beribboned(colour=PLUM):
    return _lit(_column(11, colour, stroke(hoop(12, -16), GOLD, 6)), bow(0, 18, GOLD, 1.15))


def sleepy():
    return _lit(_column(18, ROSE, _drips(18, ROSE, 30), face(0, 20, 19, asleep=True), foot=40))


def slender(colour=GREEN):
    return _lit(turned([(17, -48), (6, -40), (4, -32), (11, -24)], STEEL, lid=STEEL),
                _column(7, colour, _drips(7, colour), foot=24))


def bricked():
    return _lit(_column(15, "#e88878", interior.masonry(-16, -26, 16, 52, "#f09888", (16, 11)), _drips(15, ROSE)))
