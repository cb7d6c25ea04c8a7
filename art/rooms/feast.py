"""The dishes of the Count's table."""

import crockery
import food
import furniture
import study
from brush import (CREAM, GOLD, INK, OAK, ORANGE, PINE, PLUM, RED, ROSE, STEEL, TILT, arch, ball, board, body, both,
                   contact, gleam, hoop, leaf, rod, rounding, spiral, turned)
from pen import along, box, darker, fill, join, lighter, oval, place, polar, stroke


def tiered_cake():
    """Its top is 118 high."""
    berries = [ball(*polar(0, -height, radius, angle, TILT), 4, RED) for radius, height in ((46, 54), (33, 88))
               for angle in range(10, 180, 32)]
    return join(contact(46), turned([(28, 0), (8, 8), (10, 16)], GOLD), turned([(58, 16), (60, 20)], GOLD, lid=GOLD),
                (place(food.tier(radius, height, "#783c58", icing), 0, -foot)
                 for radius, height, foot, icing in ((50, 34, 20, ROSE), (37, 32, 56, CREAM), (24, 28, 90, ROSE))),
                berries)


def jelly(colour):
    flutes = stroke("".join(f"M{x} 2Q{x} -26 {x * .5} -46" for x in (-20, -8, 8, 20)), lighter(colour, .5), 3, .5)
    return join(crockery.platter(40),
                place(turned([(29, 0), (27, 18), (21, 23), (19, 38), (10, 46)], colour, flutes), 0, -4),
                ball(0, -54, 7, CREAM), ball(1, -62, 4, RED))


def roast():
    brown = "#c87030"
    return join(crockery.platter(58),
                (leaf(x, -6, 22, turn) for x, turn in ((-34, 190), (-28, 150), (30, 10), (22, 40), (0, 100))),
                body("M-38-8C-46-56 34-62 36-10Q0 2-38-8Z", brown, gleam((-26, -28), (-16, -40), (2, -44)), depth=8),
                rod("M24-30L44-46", CREAM, 5), ball(47, -46, 4, CREAM), ball(44, -50, 4, CREAM),
                body("M-8-14C-14-38 14-42 30-34C28-14 8-4-8-14Z", brown))


def cloche():
    return join(crockery.platter(44), turned([(35, 4), (32, 22), (18, 38), (3, 42)], STEEL), ball(0, -47, 5, GOLD))


def fruit_stand():
    fruit = place(food.heap(80, food.apple(), food.apple("#a8c83c"), ball(0, -10, 10, ORANGE)), 0, -40)
    return join(contact(24), fruit,
                body("M-42-44Q0-34 42-44Q34-26 6-22Q2-8 22 0Q0 7-22 0Q-2-8-6-22Q-34-26-42-44Z", GOLD,
                     paint=rounding(GOLD)),
                place(food.grapes(), -32, -44))


def tureen():
    return join(contact(32), both(rod("M30-32q18 0 4 14", GOLD, 3)),
                turned([(18, 0), (14, 6), (32, 18), (34, 36)], CREAM, stroke(hoop(35, 26), PLUM, 7),
                       stroke(hoop(35, 26), GOLD, 3, dash=".1 7"), mouth=ORANGE),
                rod("M8-36L30-66", STEEL, 3))


def place_setting():
    return join(body(oval(0, 0, 30, 10), CREAM, stroke(oval(0, 0, 25, 8), GOLD, 1.6),
                     stroke(oval(0, 0, 16, 5), darker(CREAM), 1), depth=2),
                both(rod("M36-7L40 8", STEEL, 2.4)))


def napkin(colour=PLUM):
    return body("M-13 0L-17-24L-6-15L0-34L6-15L17-24L13 0Z", colour,
                stroke("M-6-15L-3 0M6-15L3 0", darker(colour, .5), 1), depth=2)


def rose_garland(points, count):
    return join(food.vine(points, count * 4, "#48884c", 15),
                (place(ball(0, 0, 8, colour, stroke(spiral(0, 0, 6.5), darker(colour, .6), 1.1)),
                       *along(points, (index + .5) / count))
                 for index, colour in enumerate((RED, GOLD, ROSE)[step % 3] for step in range(count))))


def toffee_apples():
    return join(crockery.platter(34),
                (place(rod("M0-18V-44", PINE, 2.4) + ball(0, -11, 12, "#c82030"), x, y, turn=x / 2)
                 for x, y in ((0, -6), (-17, -1), (17, -1))))


def organ():
    """About 330 high."""
    pipes = [place(turned([(3, 0), (9, 22), (9, 210 - abs(x) * 1.6)], GOLD, fill(arch(0, -28, 9, 12), INK), mouth=INK),
                   x, -120)
             for x in (-60, 60, -40, 40, -20, 20, 0)]
    keyboard = [fill(box(x, -78, 8, 15), CREAM, edge=INK, width=.4) + fill(box(x + 5, -78, 5, 9), INK)
                for x in range(-60, 56, 9)]
    return join(contact(80), pipes, furniture.wall_panel(-72, -128, 144, 128), board(-78, -66, 156, 12, OAK), keyboard,
                place(study.open_book(), 0, -82, .7))
