"""Pumpkin Patch: the sun sets over the fields, between an old maple and the windmill."""

from random import Random

from backdrop import *
from carpentry import rail_fence, rope
from critters import crow, flying_bat, mouse
from farmstead import cart, haystack, sunflower, vine, windmill
from heavens import beam, cloud, fog, motes, streaks
from houses import house, skyline
from lamps import hung, lantern
from surfaces import timber
from terrain import dabs, hill
from undergrowth import pumpkin, tuft, verge
from woodland import AUTUMN, MAPLE, foliage, leaf, leafy_tree, limbs

rng = Random(11)
SUN = (800, 352)
AIR = "#f8a070"
TURF = "#8c8430"


def sky():
    yield wash((0, "#4c2c88"), (.22, "#9c4494"), (.48, "#f06c74"), (.74, "#ffac58"), (1, "#ffe490"), bottom=410)
    yield streaks(rng, band(20, 380), 70, ("#ffd090", "#ff90a0", "#a04898"), .14)
    yield (beam(SUN, polar(*SUN, 760, angle), rng.uniform(70, 150), "#ffe8a0", .3) for angle in range(-172, 0, 21))
    yield glow(*SUN, 420, "#ffe080", .85, 300)
    yield glow(*SUN, 130, "#fffbd8", 1)
    yield fill(oval(*SUN, 58), linear("#fffef0", "#ffeca0"))
    for x, y, width, height, body in ((1090, 120, 440, 74, "#b85490"), (330, 200, 460, 62, "#d86484"),
                                      (700, 84, 380, 46, "#a04c98"), (980, 290, 300, 30, "#f89068"),
                                      (560, 316, 300, 26, "#fca068"), (0, 310, 380, 44, "#ec8070")):
        yield cloud(rng, x, y, width, height, "#ffdc98", body, light=(.5 if x < SUN[0] else -.5, -.7))
    yield (place(flying_bat("#7c3468"), x, y, size, turn)
           for x, y, size, turn in ((790, 196, .55, -12), (832, 172, .4, 14), (760, 168, .3, 4)))


def far_fields():
    yield hill([(LEFT, 372), (60, 338), (330, 376), (560, 366), (800, 392), (1000, 362), (RIGHT, 340)], "#d87480",
               "#ffc080", depth=90)
    yield skyline(rng, [(400, 390), (500, 382), (610, 394)], 17, 17, linear("#b85c7c", "#f09c78"))
    crest = [(LEFT, 400), (120, 388), (400, 394), (680, 420), (900, 412), (RIGHT, 390)]
    strips = (fill(polygon([(x, 380), (x + 70, 380), (x * 1.7 - 380, 480), (x * 1.7 - 500, 480)]), colour, .3)
              for x, colour in zip(range(-100, 1100, 130), ("#ffd070", "#a85060", "#b8a048") * 4))
    yield hill(crest, "#d88460", "#f8b060", strips, depth=80, rim="#ffe0a0")
    for amount in (.07, .1, .3, .33, .36, .56, .58, .8):
        x, y = along(crest, amount)
        yield place(hazed(leafy_tree(rng, 100), AIR, .55), x, y + 8, rng.uniform(.36, .56))
    yield fog(rng, band(385, 450), "#ffd898", .35)


def farm():
    crest = [(LEFT, 448), (120, 432), (380, 452), (620, 486), (900, 500), (RIGHT, 500)]
    yield hill(crest, "#c89440", "#a86838", dabs(rng, band(440, 540), 220, ("#ffd470", "#984838")), rim="#ffe8a0",
               depth=110)
    for x, y, reach in ((-20, 436, 50), (110, 432, 40), (380, 456, 34), (650, 488, 30)):
        yield glow(x - 10, y + 12, reach * 1.6, "#783030", .5, 9)
        yield hazed(foliage(rng, x, y, reach, 7, AUTUMN[:4], 9), AIR, .35)
    yield place(hazed(leafy_tree(rng, 150, light=(.7, -.6)), AIR, .3), 215, 452, .8)
    yield place(hazed(house(rng, 170, 1, "#f0cc9c", "#b04838", gabled=False), AIR, .3), 290, 462, .56)
    yield (place(hazed(haystack(rng, 80), AIR, .3), x, y, size)
           for x, y, size in ((450, 484, .5), (500, 496, .62), (566, 494, .4)))


def mill_hill():
    crest = [(560, 560), (760, 512), (930, 478), (1080, 470), (RIGHT, 486)]
    yield hill(crest, "#b09c3c", "#6c5430", dabs(rng, (600, 470, 600, 110), 160, ("#f0d060", "#585028")), rim="#ffe890")
    yield fill(ribbon([(1016, 500, 26), (960, 522, 30), (850, 540, 26), (730, 570, 40)]), linear("#f8c880", "#d08850"))
    yield place(leafy_tree(rng, 200), 1180, 492)
    yield place(windmill(rng), 1034, 492)
    yield verge(rng, [(950, 498), (985, 504)], 4, 16, TURF)
    yield verge(rng, [(1050, 506), (1120, 496), (RIGHT, 500)], 14, 20, TURF)
    yield place(haystack(rng, 74), 900, 512)
    yield rail_fence(rng, [(690, 546, 26), (735, 534, 27), (785, 526, 28), (835, 520, 28)])


def furrow(row):
    return [(820 + row * 74, 520), (730 + row * 104, 596), (660 + row * 150, 684), (620 + row * 214, 800)]


def ploughed_earth():
    for row in range(-14, 8):
        yield (fill(taper(furrow(row), 14 * share, 30 * share, 58 * share), "#380c2c", .14) for share in (1.6, 1.1, .6))
        yield (fill(taper(furrow(row + .42), 6 * share, 13 * share, 24 * share), "#ffb058", .1) for share in (1.8, .8))
    for _ in range(260):
        x, y = rng.uniform(LEFT, RIGHT), rng.uniform(550, 768)
        yield fill(blob(x, y, (y - 500) * .016, (y - 500) * .009, rng, corners=5), linear("#e09050", "#481830"), .7)


def crop():
    """Rows of vines and their fruit, from the farthest to the nearest, with the long shadows of the low sun."""
    spots = [along(furrow(row + .45), (step + rng.random()) / 13) for row in range(-14, 8) for step in range(1, 11)]
    for x, y in sorted((spot for spot in spots if LEFT - 30 < spot[0] < RIGHT + 30 and spot[1] > 548),
                       key=lambda spot: spot[1]):
        size, haze = (y - 490) / 380, max(0, (700 - y) / 400)
        plant = [
            glow(0, 4, 60, "#380c2c", .5, 16),
            (leaf(rng.uniform(-26, 26), rng.uniform(-12, 2), rng.uniform(30, 44), rng.uniform(-200, 20),
                  rng.choice(("#4c6c2c", "#688430", "#8c9834")), MAPLE) for _ in range(4))]
        if rng.random() < .26 and y < 700 and x < 940:
            gourd = pumpkin(rng, rng.choice(("#f8841c", "#f06c20", "#f8a030")), tall=rng.uniform(.85, 1.2))
            plant += [
                glow((x - SUN[0]) * .06, 30, 76, "#380c2c", .6, 28),
                place(gourd, 0, 18, rng.uniform(.65, .95), rng.uniform(-8, 8))]
        yield place(hazed(plant, "#a05838", round(haze + .15, 1)), x, y, size)


def field():
    crest = [(LEFT, 520), (100, 516), (420, 536), (760, 556), (1000, 560), (RIGHT, 548)]
    yield hill(crest, "#c0743c", "#582438", ploughed_earth(), rim="#ffd070", depth=260)
    yield verge(rng, crest, 200, 18, "#b09838")
    yield crop()


def maple():
    wood = [[(-112, 720, 160), (-96, 610, 96), (-124, 450, 82), (-88, 280, 80), (-126, 60, 60)],
            [(-100, 330, 56), (-52, 204, 46), (56, 132, 34), (150, 118, 26), (262, 66, 18), (400, 30, 4)],
            [(-100, 620, 60), (-50, 690, 44), (30, 716, 4)], [(56, 132, 22), (96, 66, 16), (190, 0, 8)]]
    yield (hazed(foliage(rng, x, y, rx, ry, AUTUMN[:3], 22), "#983868", .35)
           for x, y, rx, ry in ((-110, 190, 90, 50), (90, 60, 170, 56)))
    yield limbs(rng, wood, "#74383c", "#ffb060", light=(.9, -.3))
    yield solid(blob(-106, 470, 17, 26, rng, .06), "#74383c", depth=5, rim="#ffb060")
    yield fill(blob(-106, 472, 10, 17, rng, .06), "#300c28")
    yield rope([(-22, 168), (-20, 340), (-16, 500)])
    yield rope([(48, 126), (48, 320), (50, 496)])
    yield timber(rng, (-30, 502), (64, 497), 11, "#b87040")
    yield place(pumpkin(rng, face=1), 17, 494, .5, -3)
    yield hung(lantern(), 272, 66, 36, .9)
    for x, y, rx, ry in ((-130, 100, 80, 70), (390, 14, 100, 26), (220, 4, 110, 34), (0, 24, 140, 56)):
        yield foliage(rng, x, y, rx, ry, AUTUMN, 21, light=(.7, .4))


def foreground():
    yield rail_fence(rng, [(-60, 664, 104), (70, 650, 96), (190, 636, 86), (285, 622, 76)])
    yield place(crow(), 284, 548, .9, flip=True)
    yield (place(sunflower(rng, height), x, 668, flip=True) for x, height in ((1196, 200), (1162, 156)))
    yield place(cart(rng), 1092, 690, .9)
    yield place(crow(), 1108, 551, .75)
    harvest = ((1164, 770, .85, "#f8a030", None, 1), (990, 758, 1.15, "#f8841c", 0, 1),
               (906, 760, .55, "#e8d8a8", None, .9), (-90, 756, 1.2, "#f06c20", None, .9),
               (10, 760, .75, "#88a050", None, 1.1), (290, 742, .82, "#f8841c", 2, 1.15),
               (222, 750, .55, "#f8a030", None, .9), (640, 748, .6, "#e87020", None, .9))
    yield (vine(rng, x, y - 12, 84 * size, 30) for x, y, size, *_ in harvest)
    for x, y, size, colour, face, tall in harvest:
        yield place(pumpkin(rng, colour, face, tall), x, y, size, rng.uniform(-6, 6))
        yield place(tuft(rng, 26, TURF), x - 36 * size, y + 4)
    yield place(mouse(), 362, 746, .9)
    yield verge(rng, [(LEFT, 776), (500, 784), (RIGHT, 776)], 70, 44, "#4c3034")
    yield (leaf(x, y, rng.uniform(11, 18), rng.uniform(0, 360), rng.choice(AUTUMN[1:4]), MAPLE)
           for x, y in ((10, 230), (96, 196), (130, 270), (200, 220), (262, 290), (350, 110), (430, 90)))


def painting():
    yield distant(sky(), far_fields())
    yield farm()
    yield mill_hill()
    yield field()
    yield maple()
    yield foreground()
    yield lighting((800, 440, 520, "#ffd070", .5, 260), (1010, 730, 170, "#ffc050", .6), (290, 720, 120, "#ffc050", .6))
    yield motes(rng, band(440, 740), 26, "#ffd070", 1.7)
    yield vignette("#38103c")


publish("pumpkin_patch", painting())
