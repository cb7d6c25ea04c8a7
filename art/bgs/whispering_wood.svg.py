"""Whispering Wood: a path winds under old trees, one of which dozes while somebody lives in another."""

from random import Random

from backdrop import *
from critters import mouse, owl
from heavens import beam, fog, motes
from houses import door, window
from lamps import bracket, fairy_lights, hung, lantern
from old_trees import BARK, PLUM, RUST, SHINE, old_face, shelf_fungus, signpost
from surfaces import patch, shingles
from terrain import dabs, hill, rock
from undergrowth import fern, toadstool, tuft, verge
from woodland import LEAF, MAPLE, bough, foliage, ivy, leaf, limbs

rng = Random(14)
AIR = "#c8648c"


def tall_tree(x, ground, girth):
    sway = rng.uniform(-1, 1) * girth
    trunk = [(x, ground, girth * 1.6), (x, ground - girth * 1.2, girth), (x + sway, ground * .62, girth * .85),
             (x - sway * .5, ground * .3, girth * .75), (x + sway, -20, girth * .6)]
    roots = [[(x, ground - girth, girth * .6), (x + side * girth * .7, ground - girth * .2, girth * .45),
              (x + side * girth * 1.6, ground + 2, 1)] for side in (-1, 1)]
    arms = [
        limb for side in (-1, 1)
        for limb in bough(rng,
                          *along(trunk, rng.uniform(.5, .72))[:2], -90 + side * 42, 130 + girth * 3, girth * .5, 1)]
    return [trunk] + roots + arms


def depths():
    yield wash((0, "#481c58"), (.4, "#b04c7c"), (.75, "#f8987c"), (1, "#ffd098"), bottom=500)
    yield glow(620, 380, 380, "#ffe0a8", .9, 300)
    for colour, ground, girth, places in (("#e88c88", 480, 12, range(-150, 1200, 62)),
                                          ("#c86484", 500, 20, (-90, 60, 190, 330, 450, 790, 890, 1010, 1150))):
        paint = linear(darker(colour, .35), colour, mix(colour, "#ffc098", .5), span=(0, 60, 0, ground))
        yield (fill("".join(map(ribbon, tall_tree(x + rng.uniform(-20, 20), ground, girth * rng.uniform(.7, 1.2)))),
                    paint) for x in places if not 570 < x < 670)
        yield hill([(x, ground - rng.uniform(4, 20)) for x in range(LEFT, RIGHT + 1, 171)], mix(colour, "#ffc098", .45),
                   colour)
        yield fog(rng, band(ground - 70, ground + 20), "#ffc8a8", .3)
    yield (hazed(foliage(rng, x, y, 170, 56, PLUM, 34), AIR, .55)
           for x, y in ((200, 150), (460, 90), (760, 90), (960, 170)))


def floor():
    crest = [(LEFT, 510), (160, 524), (420, 516), (640, 508), (860, 520), (RIGHT, 508)]
    left = [(612, 500), (560, 534), (600, 580), (480, 660), (330, 790)]
    right = [(650, 500), (640, 534), (740, 590), (760, 670), (800, 790)]
    path = curve(left + left[-1:] + right[-1:] + right[::-1], closed=True)
    yield hill(crest, "#b45060", "#30103c", dabs(rng, band(515, 768), 500, ("#e87848", "#280c38", "#a83838"), 13, .45),
               (stroke(path, "#c87868", width, .16) for width in (14, 34)),
               fill(path, linear("#ffd0a0", "#c87868", "#683450")),
               clipped(path, dabs(rng, (330, 520, 480, 250), 130, ("#ffd8a8", "#582848"), 16)), depth=250)
    yield [wayside(left), wayside(right)]


def wayside(edge):
    for step in range(3, 30):
        x, y = along(edge, (step + rng.random()) / 30)
        size = (y - 470) * rng.uniform(.06, .13)
        yield place(rng.choice((tuft(rng, size * 1.1, "#984858"), rock(rng, size, size * .5, "#a86878"))),
                    x + rng.uniform(-8, 8), y)


def thicket():
    yield (hazed(foliage(rng, x, 512, rx, 18, rng.choice((RUST, PLUM)), 15), "#e08888", .55)
           for x, rx in ((60, 90), (290, 80), (490, 56), (730, 50), (920, 70)))
    yield fog(rng, band(490, 560), "#ffb8a0", .35)
    yield (fill(taper([(x, y), (x + (x - 620) * .7, y + 190)], width, width * 2.4),
                linear((0, "#280830", .4), (1, "#280830", 0)))
           for x, y, width in ((392, 540, 50), (842, 546, 54), (196, 580, 70)))
    for x, ground, girth, haze in ((392, 540, 34, .42), (842, 546, 38, .38), (196, 580, 52, .2)):
        yield hazed([
            glow(x, ground, girth * 3, SHADOW, .6, 14),
            limbs(rng, tall_tree(x, ground, girth), BARK, "#ffb880", light=(.9 if x < 620 else -.9, -.2))], AIR, haze)
        yield (place(hazed(fern(rng, girth * 1.3, "#a84438"), AIR, haze), x + side * girth * 1.3, ground + 8)
               for side in (-1, 1))
    yield (hazed(foliage(rng, x, y, rx, 34, RUST, 19, light=(0, .9)), AIR, .4)
           for x, y, rx in ((130, 150, 110), (330, 110, 110), (500, 130, 80), (760, 140, 90), (930, 170, 80)))
    yield (verge(rng, side, 12, (side[0][1] - 480) * .16, "#783048", 30)
           for y in (590, 650, 700)
           for side in ([(LEFT, y), (400, y)], [(800, y), (RIGHT, y)]))
    for _ in range(190):
        y = rng.uniform(570, 770)
        yield place(leaf(0, 0, (y - 440) * .06, rng.uniform(0, 360), rng.choice(RUST[1:4]), rng.choice((MAPLE, LEAF))),
                    rng.uniform(LEFT, RIGHT), y, squash=.55)


def dwelling():
    wood = [[(1076, 672, 270), (1078, 580, 210), (1096, 420, 176), (1070, 250, 170), (1096, 110, 150),
             (1120, -40, 150)], [(1060, 260, 90), (970, 140, 66), (850, 84, 44), (740, 70, 26), (640, 26, 4)],
            [(1020, 540, 80), (960, 636, 62), (890, 668, 34), (820, 690, 2)],
            [(1140, 560, 90), (1170, 660, 66), (1230, 710, 30)]]
    yield glow(1050, 680, 280, SHADOW, .8, 46)
    yield limbs(rng, wood + bough(rng, 880, 96, -110, 130, 26, 1), BARK, "#ffa878", light=(-.95, -.1))
    yield [glow(1052, 600, 110, SHADOW, .7), place(door(rng, 76, 116, "#2c9490", "#a87890"), 1048, 664)]
    yield shingles(rng, patch([(1016, 500), (1004, 522), (980, 540)], [(1084, 500), (1096, 522), (1118, 540)], -.06), 8,
                   3, "#c8502c")
    yield (solid(blob(x, y, size, size * .26, rng, .08), "#986880", depth=3)
           for x, y, size in ((1036, 682, 54), (984, 704, 40)))
    for x, y, size, shape in ((1040, 400, 44, "round"), (1118, 300, 34, "arch")):
        yield solid(blob(x, y, size * .9, size * 1.05, rng, .07), BARK, depth=7, rim="#ffa878")
        yield place(window(rng, size, size * (1 if shape == "round" else 1.35), shape, flowers=True), x, y)
    yield (shelf_fungus(rng, *spot) for spot in ((1164, 470, 1), (1140, 496, .7), (996, 300, .9), (1010, 326, .6)))
    yield ivy(rng, [(1170, 660), (1140, 590), (1176, 530)], 16, "#388078", 18)
    yield place([bracket(), place(lantern(), 52, 0, .9)], 1004, 468, flip=True)
    yield solid(blob(1056, 196, 36, 44, rng, .06), BARK, depth=6, rim="#ffa878")
    yield fill(blob(1056, 198, 27, 35, rng, .05), "#200828")
    yield place(owl(), 1056, 230, 1.05)
    yield [fairy_lights([(990, 220), (900, 176), (820, 96)], 8), hung(lantern(), 764, 80, 20, .7)]


def dozing_tree():
    wood = [[(-84, 700, 240), (-80, 600, 176), (-72, 440, 168), (-88, 280, 156), (-110, 120, 120), (-140, -30, 110)],
            [(-70, 290, 80), (10, 170, 56), (60, 60, 44), (170, -20, 30)],
            [(-40, 580, 70), (20, 672, 54), (100, 704, 28), (170, 716, 2)],
            [(40, 110, 34), (160, 90, 26), (290, 50, 18), (420, 40, 2)]]
    yield glow(-50, 708, 240, SHADOW, .8, 40)
    yield limbs(rng, wood, BARK, "#ffa878", light=(.95, -.1))
    yield place(old_face(rng), -74, 366)
    yield (shelf_fungus(rng, x, y, size, "#d878a8") for x, y, size in ((4, 540, .8), (-14, 564, .55)))


def canopy():
    yield (foliage(rng, x, y, rx, ry, PLUM, 26, light=(0, .9))
           for x, y, rx, ry in ((540, -6, 170, 34), (-130, 90, 80, 70), (1190, 90, 60, 60)))
    yield (foliage(rng, x, y, rx, ry, RUST, 24, light=(.7 if x < 600 else -.7, .6))
           for x, y, rx, ry in ((-40, 10, 150, 50), (350, 14, 120, 34), (1100, 14, 130, 50), (760, 4, 140, 30)))
    yield (leaf(rng.uniform(60, 960), rng.uniform(170, 420), rng.uniform(9, 16), rng.uniform(0, 360),
                rng.choice(RUST[2:]), MAPLE) for _ in range(9))


def foreground():
    yield [glow(296, 660, 40, SHADOW, .7, 9), place(signpost(rng), 296, 660), place(fern(rng, 36, "#a84438"), 296, 666)]
    yield (place(rock(rng, width, width * .5, "#684878", "#4c8070"), x, y)
           for x, y, width in ((226, 724, 90), (850, 750, 70), (420, 600, 34)))
    for x, y, size, colour, dome in ((1156, 768, 1.1, SHINE, 1.1), (1096, 770, .66, SHINE, 1.4),
                                     (1050, 768, .4, "#88a8ff", 1.3), (930, 684, .5, "#ff88c8", 1.3),
                                     (902, 690, .3, "#ff88c8", 1), (-96, 756, 1.2, SHINE, 1.25), (-20, 760, .7,
                                                                                                  "#88a8ff", .9),
                                     (-150, 764, .55, SHINE, 1), (276, 748, .62, SHINE, 1.3), (316, 752, .36, SHINE, 1),
                                     (770, 590, .24, SHINE, 1.2), (790, 594, .16, SHINE, 1), (470, 570, .2, SHINE,
                                                                                              1.3)):
        yield place(toadstool(rng, darker(colour, .12), True, dome), x, y, size)
    yield place(mouse(), 848, 718, .9)
    yield (place(fern(rng, tall, "#50203c"), x, 790) for x, tall in ((110, 110), (980, 70), (1200, 90)))
    yield verge(rng, [(LEFT, 778), (560, 800), (RIGHT, 778)], 60, 40, "#2c1038")


def painting():
    yield distant(depths())
    yield floor()
    yield thicket()
    yield (beam((x, 0), (x - 220, 660), width, "#ffe0a8", .24, width * .3)
           for x, width in ((690, 120), (800, 70), (900, 130)))
    yield dwelling()
    yield dozing_tree()
    yield canopy()
    yield foreground()
    yield lighting((960, 520, 170, "#ffc060", .8), (1040, 400, 110, "#ffc060", .6), (1140, 680, 190, SHINE, .7),
                   (-90, 670, 190, SHINE, .7), (280, 710, 110, SHINE, .6), (-40, 390, 150, "#ffc090", .5))
    yield motes(rng, band(300, 740), 30, "#ffd890", 1.6)
    yield motes(rng, band(600, 740), 16, SHINE, 1.8)
    yield vignette("#1c0628")


publish("whispering_wood", painting())
