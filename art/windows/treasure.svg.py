"""What the shops sell. The coin packs grow from a few stacks to a cauldron; each is centred on its origin."""

from random import Random

from gold import *
from lamps import halo
from pen import *

RUBY, EMERALD, SAPPHIRE, AMETHYST = "#f02858", "#28c860", "#38a0f8", "#b058f8"


def stacks():
    rng = Random(1)
    return join(ground(52, 78), stack(rng, -4, 28, 8, 23), stack(rng, -38, 42, 4, 23), icon("coin", 32, 28, 54, 12),
                lying_coin(-2, 52, 20, -4), glints((-30, -34, 9), (52, -10, 6)))


def purse():
    rng = Random(2)
    body = "M-38 -10C-58 6 -64 34 -50 48C-36 60 36 60 50 48C64 34 58 6 38 -10Z"
    folds = [fill(taper([(x * .7, -6), (x * 1.05, 14), (x * 1.15, 38)], 0, 5, 0), "#840c3c", .55)
             for x in (-34, -14, 14, 34)]
    mouth = "M-42 -8Q-40 -42 0 -44Q40 -42 42 -8Z"
    return join(ground(56, 84), fill(mouth, "#540828"), stroke(mouth, GOLD_EDGE, 9), stroke(mouth, GOLD, 5),
                gilded(oval(5, -51, 6)), mound(rng, 0, -8, 34, 18, 13), icon("coin", -8, -28, 36, -14),
                solid(body, "#e83468", folds, stroke("M-52 38Q0 58 52 38", "#ffc8a0", 1.6, .8, "4 4"),
                      gleam((-40, 4), (-49, 18), (-50, 32)), depth=9, edge=2.4),
                gilded("M-45 -13Q0 -3 45 -13Q49 -8 45 -3Q0 8 -45 -3Q-49 -8 -45 -13Z"), jewel(0, 1, 17, EMERALD),
                stack(rng, 56, 52, 3, 17), lying_coin(-54, 55, 16, 6), glints((42, -42, 9), (-56, -22, 6)))


def sack():
    rng = Random(3)
    body = "M-32 -18C-62 0 -70 38 -56 54C-42 66 42 66 56 54C70 38 62 0 32 -18Z"
    weave = [stroke(f"M-70 {y}Q0 {y + 14} 70 {y}", "#84481c", .8, .25, "3 3") for y in range(-14, 60, 6)]
    folds = [fill(taper([(x * .6, -12), (x * .95, 2), (x * 1.2, 22)], 0, 5, 0), "#74381c", .5)
             for x in (-36, -22, 24, 38)]
    patch = place([solid(box(-11, -10, 22, 20, 3), "#38a898", depth=2, edge=1),
                   stroke(box(-8, -7, 16, 14, 2), "#fff0d0", 1.2, dash="2.5 3")], 38, 34, 1, 14)
    cuff = "M-46 -36Q-24 -24 0 -25Q24 -24 46 -36Q54 -28 42 -18Q22 -8 0 -9Q-22 -8 -42 -18Q-54 -28 -46 -36Z"
    moon = fill("M4 10A17 17 0 1 0 12 40A15 15 0 0 1 4 10Z", "#74308c", .85)
    return join(ground(62, 98), stack(rng, -64, 48, 6, 17),
                solid(body, "#d8a060", weave, folds, moon, patch, gleam((-42, 4), (-53, 20), (-55, 38), alpha=.5),
                      depth=10, edge=2.4),
                fill(oval(0, -34, 46, 11), "#6c3418", edge="#4c2018", width=2), mound(rng, 0, -26, 42, 26, 13),
                icon("coin", 14, -50, 34, 16), solid(cuff, "#e8b878", depth=4, edge=2.2),
                mound(rng, 58, 60, 26, 14, 13), icon("coin", -44, 50, 32, -14), glints((-34, -56, 9), (62, -20, 7)))


def chest():
    rng = Random(4)
    lid = "M-58 -4L-64 -48Q-62 -68 -40 -68H40Q62 -68 64 -48L58 -4Z"
    lining = "M-50 -6L-55 -46Q-54 -59 -38 -59H38Q54 -59 55 -46L50 -6Z"
    front = "M-62 4H62L56 58Q56 62 51 62H-51Q-56 62 -56 58Z"
    planks = [[stroke(f"M-64 {y}H64", "#4c1c14", 1.6, .7), stroke(f"M-64 {y + 1.8}H64", "#f0b070", 1, .5)]
              for y in (26, 44)]
    straps = [[gilded(f"M{side * 50} 8L{side * 46} 63H{side * 34}L{side * 37} 8Z", edge=1.6),
               [fill(oval(side * (43 - y * .05), y, 1.8), "#84400c") for y in (22, 37, 52)]] for side in (-1, 1)]
    hasp = gilded("M-13 6H13V26Q13 36 0 41Q-13 36 -13 26Z", fill("M-2 24A4.5 4.5 0 1 1 2 24L3.5 32H-3.5Z", "#4a1430"))
    return join(ground(62, 104), gilded(lid, edge=2.4),
                fill(lining, radial("#d83858", "#70102c", centre=(.5, .9)), edge="#5a2608", width=1),
                halo(0, -14, 70, "#ffd257", .8), mound(rng, 0, 4, 58, 36, 13), icon("coin", -14, -28, 32, -12),
                jewel(26, -18, 24, SAPPHIRE, 18), jewel(-38, -6, 20, EMERALD, -20),
                solid(front, "#b0602c", planks, depth=8, edge=2.4), straps, gilded(box(-66, 2, 132, 11, 4)), hasp,
                mound(rng, -68, 62, 22, 14, 12), stack(rng, 72, 56, 5, 16), jewel(48, 58, 19, RUBY, 14),
                glints((12, -46, 10), (-76, -28, 7), (80, -8, 7)))


def cauldron():
    rng = Random(5)
    belly = "M-56 -8C-78 10 -76 44 -48 58C-26 68 26 68 48 58C76 44 78 10 56 -8Z"
    feet = [solid(f"M{side * 28} 56L{side * 50} 50Q{side * 56} 66 {side * 52} 70H{side * 38}Z", "#403078", depth=3,
                  edge=2)
            for side in (-1, 1)]
    star = gilded(rounded([polar(0, 32, 9 + 9 * (k % 2), 36 * k + 90) for k in range(10)], 2), edge=1.6)
    return join(ground(68, 112), mound(rng, -72, 62, 30, 32, 12), mound(rng, 72, 62, 30, 40, 12), feet,
                [place(gold_ring(10, 3.5), side * 72, 10) for side in (-1, 1)],
                solid(belly, "#5844a0", gleam((-52, 8), (-60, 24), (-54, 42), width=6),
                      glow(0, 68, 70, "#ffb13d", .7, 22), star,
                      depth=12, edge=2.6),
                halo(0, -26, 80, "#ffd257", .7, 60), fill(oval(0, -14, 64, 11), "#34246c", edge="#1c1040", width=2.4),
                mound(rng, 0, -10, 60, 48, 13), icon("coin", 2, -54, 36, 8), jewel(-28, -32, 25, RUBY, -20),
                jewel(34, -26, 23, EMERALD, 22),
                solid("M-66 -16Q0 0 66 -16Q74 -8 64 -1Q0 15 -64 -1Q-74 -8 -66 -16Z", "#7460c4", depth=3, edge=2.4),
                lying_coin(44, -4, 13, 40), lying_coin(54, 14, 12, 66), jewel(-4, -14, 20, SAPPHIRE, 6),
                jewel(-70, 58, 21, AMETHYST, -14), icon("coin", 68, 54, 30, 14),
                glints((-50, -52, 10), (46, -58, 8), (92, -6, 7)))


def invitation():
    return join(ground(56, 80), icon("coin", -26, -30, 44, -16), icon("coin", 22, -36, 48, 12),
                icon("mail", 0, 18, 112, -6),
                glints((58, -30, 9), (-60, -8, 6)))


def great_pumpkin():
    """The timed offer: a hollow pumpkin with more gold than it can hold."""
    rng = Random(6)
    lobes = [solid(oval(x, 44 + drop, rx, ry), colour, depth=11, edge=2.6)
             for x, drop, rx, ry, colour in ((-70, -2, 46, 58, "#e86c14"), (70, -2, 46, 58, "#d85c14"),
                                             (-40, 3, 46, 63, "#fc8c1c"),
                                             (40, 3, 46, 63, "#f07c18"), (0, 6, 42, 64, "#ff9a1c"))]
    face = "M-62 48Q-46 16 -24 46Q-44 38 -62 48ZM62 48Q46 16 24 46Q44 38 62 48Z" \
           "M-58 62Q-38 72 -22 72V81H-8V73H8V81H22V72Q38 72 58 62Q42 102 0 102Q-42 102 -58 62Z"
    brim = "M-94 -12Q0 18 94 -12L92 0L72 14L56 6L38 21L20 12L0 24L-20 12L-38 21L-56 6L-72 14L-92 0Z"
    return join(ground(112, 190), mound(rng, -112, 104, 56, 54, 16), mound(rng, 116, 104, 52, 66, 16), lobes,
                gleam((-92, 8), (-104, 34), (-101, 60), width=7, alpha=.7), halo(0, 70, 80, "#ffe060", .5),
                fill(face, linear("#fffbd0", "#ffd030"), edge="#7c2006", width=2.4),
                halo(0, -30, 130, "#ffd257", .8, 94), fill(oval(0, -8, 88, 18), "#b86410"),
                mound(rng, 0, -10, 84, 64, 16), mound(rng, 0, 0, 50, 10, 16), icon("coin", -4, -76, 52, -8),
                icon("coin", 52, -30, 42, 20), icon("coin", -58, -22, 40, -24), jewel(-26, -40, 34, RUBY, -16),
                jewel(24, -50, 26, EMERALD, 20), jewel(12, -12, 30, SAPPHIRE, 8),
                solid(brim, "#ffc048", depth=3, edge=2.2), stack(rng, -92, 108, 3, 20), icon("coin", 104, 96, 44, 14),
                jewel(-138, 98, 30, AMETHYST, -18), jewel(146, 100, 24, RUBY, 16), lying_coin(62, 114, 18, -4),
                glints((-84, -64, 15), (70, -84, 12), (132, 4, 10), (-140, 20, 9)))


def wing():
    feathers = "M0 6C-10 -22 -34 -36 -62 -38Q-66 -24 -52 -17Q-58 -4 -42 -1Q-44 12 -28 11Q-20 24 0 16Z"
    return solid(feathers, "#f0e4ff", stroke("M-52 -17Q-36 -12 -24 -4M-42 -1Q-30 0 -20 4", "#9878d0", 1.6), depth=5,
                 edge=2)


def one_life():
    return join(ground(70, 56), icon("heart", 0, 6, 112, -6), glints((50, -42, 10), (-56, 30, 7)))


def several_lives():
    hearts = ((-32, -36, 60, -16), (34, -38, 60, 16), (-54, 16, 66, -22), (54, 16, 66, 22), (0, 20, 100, 0))
    return join(ground(70, 84), [icon("heart", *spot) for spot in hearts],
                glints((0, -62, 10), (78, -24, 7), (-78, -26, 6)))


def endless_lives():
    crown = gilded(rounded([(-22, 8), (-28, -18), (-12, -6), (0, -24), (12, -6), (28, -18), (22, 8)], 2),
                   jewel(0, 0, 11, EMERALD))
    return join(ground(72, 70), place(wing(), -40, 4, .92), place(wing(), 40, 4, .92, flip=True),
                icon("heart_unlimit", 0, 14, 120),
                place(crown, 2, -44, 1.05, 6), glints((-60, -54, 10), (66, 50, 8)))


sheet = Sheet(*IMPORTS)
for name, art in (("coins1", stacks), ("coins2", purse), ("coins3", sack), ("coins4", chest), ("coins5", cauldron),
                  ("free_coins", invitation), ("one_life", one_life), ("several_lives", several_lives),
                  ("endless_lives", endless_lives)):
    sheet.picture(name, (-104, -76, 208, 152), art(), bleed=12)
sheet.picture("great_pumpkin", (-176, -106, 352, 232), great_pumpkin(), bleed=20)
sheet.print()
