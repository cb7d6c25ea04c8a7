"""Moonlit Summit: above the clouds, a rope bridge leads to the last steps and the Great Lantern, still dark.

A level is played before the lantern is lit, so only the moon lights it here.
"""

from random import Random

from alpine import SNOW, aurora, constellation, great_lantern, sky_lantern, snowdrift
from backdrop import *
from carpentry import rope
from critters import owl
from heavens import cloud, fog, full_moon, motes, stars, streaks, twinkle
from lamps import bunting, lantern
from surfaces import border, masonry, patch, timber
from terrain import crystal_cluster, peak
from undergrowth import pumpkin
from woodland import fir

rng = Random(40)
AIR = "#8094dc"
CRAG = "#48509c"
BEACON = (1052, 250)


def sky():
    yield wash((0, "#080c40"), (.4, "#182878"), (.75, "#4058b8"), (1, "#a8b0f0"), bottom=500)
    yield streaks(rng, band(40, 440), 40, ("#90a8f8", "#181c70"), .08)
    yield stars(rng, band(0, 460), 460, "#e8f0ff")
    yield aurora(rng, [(LEFT, 200), (-20, 150), (140, 190), (330, 110), (520, 70)], "#60f0d0")
    yield aurora(rng, [(640, 60), (800, 120), (960, 80), (RIGHT, 130)], "#70d0f8")
    yield constellation([(770, 250), (806, 236), (824, 180), (852, 168), (842, 196), (854, 236), (888, 244), (830, 258),
                         (770, 250)])
    yield full_moon(rng, 560, 310, 164, "#e4ecff", "#849cf4")
    yield [fill(taper([(250, 230), (320, 190)], 0, 3), linear((0, "#ffffff"), (1, "#ffffff", 0))), twinkle(320, 190, 6)]


def cloud_sea():
    rows = ((470, 54, "#a0acec", ((60, 330, 190), (300, 300, 130), (850, 340, 170))),
            (530, 70, "#8494e0", ((180, 260, 130), (730, 220, 100))), (610, 84, "#6878cc", ()), (700, 96, "#505cb4",
                                                                                                 ()))
    for depth, (y, height, body, peaks) in enumerate(rows):
        yield (place(hazed(peak(rng, width, tall, "#7080c8", "#384494", body, SNOW), AIR, .4 - depth * .25), x, y - 6)
               for x, width, tall in peaks)
        yield fill(box(LEFT, y - 30, WIDTH, 330), linear((0, body, 0), (.1, body), (1, darker(body, .3))))
        places = range(LEFT - 40 + depth * 60, RIGHT + 200, 200 + depth * 40)
        yield (cloud(rng, x, y + rng.uniform(-12, 20), 340 + depth * 60, height * rng.uniform(.6, 1), "#f4f8ff", body,
                     light=(.4 if x < 560 else -.4, -.8)) for x in rng.sample(places, len(places)))
        yield glow(560, y, 300, "#f0f4ff", .4 - depth * .07, 60)


def crag(outline, area, light):
    """A cliff built of boulders, from the top down, inside its outline."""
    x, y, width, height = area
    faces = []
    for level in range(int(y), int(y + height) + 70, 46):
        for across in rng.sample(range(int(x), int(x + width) + 60, 62), len(range(int(x), int(x + width) + 60, 62))):
            cx, cy, wide, tall = across + rng.uniform(-20, 20), level + rng.uniform(-16, 16), rng.uniform(
                30, 52), rng.uniform(50, 90)
            slab = rounded([(cx - wide, cy + 8), (cx - wide * .3, cy - 10), (cx + wide, cy),
                            (cx + wide * .8, cy + tall), (cx - wide * .7, cy + tall * 1.1)], 8)
            faces.append(
                solid(
                    slab, mix(CRAG, "#303478", rng.random()),
                    fill(polygon([(cx, cy - 10), (cx + wide, cy - 10), (cx + wide, cy + 99), (cx - 8, cy + 99)]),
                         SHADOW, .18), depth=5, edge=1, light=light, rim="#a8c0ff"))
            if rng.random() < .3:
                faces.append(snowdrift(rng, [(cx - wide, cy + 6), (cx - wide * .3, cy - 9), (cx + wide * .8, cy - 2)], 8, 3))
    return solid(outline, CRAG, faces, depth=18, light=light, rim="#c8d8ff")


def summit():
    outline = rounded([(960, 468), (1150, 462), (1230, 520), (1230, 800), (800, 800), (826, 700), (850, 650),
                       (912, 620), (924, 540)], 14)
    yield (place(hazed(fir(rng, tall, snow=SNOW), AIR, .2), x, y) for x, y, tall in ((1176, 496, 170), (926, 600, 130)))
    yield crag(outline, (800, 460, 420, 300), (-.9, -.4))
    yield snowdrift(rng, [(938, 490), (970, 464), (1060, 456), (1150, 460), (1210, 500)], 26, 9)
    for half, top, tall in ((88, 440, 30), (62, 392, 48)):
        drum = patch([(1052 - half, top), (1050 - half, top + tall)], [(1052 + half, top), (1054 + half, top + tall)],
                     .05)
        yield solid(border(drum), "#9098d0", masonry(rng, drum, 6, tall // 15, "#9098d0"), depth=12)
        yield solid(oval(1052, top, half + 5, 9), "#c8c8f0", depth=3)
    yield place(great_lantern(lit=False), BEACON[0], 390, 1.08)
    stair = [(1044, 488), (1084, 536), (1060, 590), (980, 634), (900, 664)]
    for step in range(11, -1, -1):
        (x, y), half = along(stair, step / 11), 30 + step * 1.2
        yield glow(x, y + 28, half * 1.3, SHADOW, .7, 14)
        yield solid(box(x - half, y, half * 2, 25, 6), mix("#8088c8", "#6068b0", rng.random()), depth=4)
        yield snowdrift(rng, [(x - half - 2, y + 3), (x - half * .6, y - 2), (x + half * .6, y - 2), (x + half + 2, y + 3)],
                        7, 4)
    yield snowdrift(rng, [(826, 690), (850, 668), (910, 674), (980, 690)], 18, 6)
    yield (place(pumpkin(rng, face=face), x, y, size)
           for x, y, size, face in ((1136, 556, .36, 1), (1000, 590, .36, 2), (1040, 676, .46, 0)))
    yield bunting(rng, [(964, 438), (1000, 456), (1052, 462), (1104, 456), (1140, 438)], 9, 14)
    yield place(crystal_cluster(rng, 70, "#88c0ff", 5), 1156, 690)


def bridge():
    walk, rail = [(250, 664), (400, 712), (560, 726), (720, 710), (856, 668)], [(246, 596), (400, 660), (560, 678),
                                                                                (720, 660), (860, 600)]
    yield rope([(x + 10, y - 14) for x, y in rail], 2.4, "#8078a8")
    planks = patch([(x + 10, y - 16) for x, y in walk], [(x - 3, y + 5) for x, y in walk])
    for step in range(30):
        plank = rounded(
            [planks(u + rng.uniform(-.08, .08), (step + v) / 30) for u, v in ((0, .07), (0, .93), (1, .93), (1, .07))],
            2)
        yield place(fill(plank, "#402850", edge="#281840", width=1), 0, 4)
        yield solid(plank, rng.choice(("#a88098", "#987090", "#b890a0")), depth=2, edge=.8)
    yield (rope([along(rail, step / 14), along(walk, step / 14)], 1.6, "#c0a8a8") for step in range(1, 14))
    yield [rope([(x, y + 7) for x, y in walk], 2.4, "#c0a8a8"), rope(rail, 4, "#d8bca8")]
    for x, y in (rail[0], rail[-1]):
        yield timber(rng, (x, y + 84), (x, y - 18), 15, "#886080")
        yield rope([(x - 8, y), (x, y + 3), (x + 8, y)], 4)
        yield place(lantern(), x, y - 62, .8)


def snowman():
    """With a pumpkin for a head, as everybody in Gourdlight builds them."""
    arms = stroke("M-20 -62L-50 -80l-9 2m9 -2l-3 -10M20 -62L48 -88l10 -1m-10 1l1 -10", "#583048", 3.4)
    stripes = stroke("M-14 -90v16M0 -90v18M14 -90v16M8 -64h18M10 -52h18", SNOW, 4)
    return join(
        glow(6, 0, 60, "#4850a8", .8, 12), arms,
        (solid(blob(0, y, size, size * .88, rng, .04), SNOW, depth=9, edge=1, light=(.8, -.6))
         for y, size in ((-26, 35), (-62, 25))), (fill(oval(-2, y, 2.8), "#302050") for y in (-62, -48, -28)),
        solid("M-22 -86Q0 -78 22 -86L22 -76L27 -44L14 -42L11 -72Q-6 -68 -23 -76Z", "#e04860", stripes, depth=3, edge=1),
        place(pumpkin(rng, face=1), 0, -81, .56, -5))


def near_cliff():
    outline = rounded([(LEFT - 30, 600), (20, 620), (180, 664), (284, 676), (270, 740), (300, 800), (LEFT - 30, 800)],
                      14)
    yield (place(hazed(fir(rng, tall, snow=SNOW), AIR, haze), x, y)
           for x, y, tall, haze in ((50, 636, 230, .12), (140, 660, 150, .08)))
    yield crag(outline, (LEFT, 620, 470, 140), (.9, -.4))
    yield snowdrift(rng, [(110, 650), (190, 658), (268, 670), (290, 690)], 26, 5)
    yield snowdrift(rng, [(LEFT - 30, 596), (-60, 600), (60, 622), (150, 650), (200, 676)], 60, 9)
    yield [glow(-90, 636, 110, "#4850a8", .7, 16), place(fir(rng, 430, "#245880", SNOW), -116, 630)]
    yield place(snowman(), -46, 650)
    yield place(owl("#c8c8e8"), 246, 534, .6)
    yield place(crystal_cluster(rng, 54, "#88c0ff", 4), 120, 664)


def drifting_lanterns():
    flock = ((900, 380, .8), (850, 440, .55), (790, 360, .4), (930, 130, .5), (300, 400, .6), (250, 300, .4),
             (360, 470, .35), (20, 290, .7), (100, 370, .45), (720, 470, .3), (1170, 70, .45))
    return (place(sky_lantern(), x, y, size, rng.uniform(-10, 10)) for x, y, size in flock)


def painting():
    yield distant(sky(), cloud_sea())
    yield glow(*BEACON, 300, "#98acff", .25)
    yield drifting_lanterns()
    yield summit()
    yield near_cliff()
    yield bridge()
    yield (cloud(rng, x, 800, 460, 60, "#dce4ff", "#6070c8") for x in (60, 1090, 760, 380))
    yield fog(rng, band(730, 800), "#a8b8f8", .2)
    yield lighting((1052, 330, 260, "#b8c8ff", .4), (860, 620, 120, "#ffc060", .7), (246, 620, 120, "#ffc060", .7))
    yield motes(rng, band(100, 740), 44, "#d8e8ff", 1.3)
    yield motes(rng, (900, 100, 290, 380), 16, "#d8e4ff", 1.7)
    yield vignette("#060828", .5)


publish("moonlit_summit", painting())
