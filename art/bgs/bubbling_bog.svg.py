"""Bubbling Bog: stilt huts over green water, where the ferryman's punt waits among the lily pads."""

from random import Random

from backdrop import *
from carpentry import barrel
from critters import frog
from heavens import beam, fog, motes, smoke, stars, streaks, twinkle
from lamps import fairy_lights, hung, lantern
from marsh import GLIMMER, MOSS, bubble, cypress, deck, hut, lily_pad, moss, punt, ripples, water_lily
from surfaces import timber
from terrain import rock
from undergrowth import reeds, toadstool
from woodland import foliage, hanging_fronds, limbs

rng = Random(8)
AIR = "#58b894"
SHORE = 478


def sky():
    yield wash((0, "#0c3450"), (.35, "#1c6c74"), (.7, "#58b88c"), (1, "#d0f0a0"), bottom=SHORE)
    yield streaks(rng, band(60, 440), 50, ("#c0f0b0", "#14586c"), .1)
    yield stars(rng, band(0, 260), 90, "#e0ffe0")
    yield glow(640, 250, 340, "#e8ffb0", .6)
    yield glow(640, 250, 100, "#fcffe0", .9)
    yield fill(oval(640, 250, 50), linear("#fffff0", "#e8ffb8"))
    yield streaks(rng, (460, 240, 360, 80), 9, ("#88d098", ), .6, 240, 12)


def far_bank():
    woods = [place(cypress(rng, 260, 17), x, SHORE - 4, rng.uniform(.55, .9)) for x in (-20, 150, 320, 470, 800, 930)]
    bushes = [
        foliage(rng, x, SHORE - 14, 80, rng.uniform(10, 30), MOSS, 24)
        for x in range(-150, 1200, 150)
        if not 520 < x < 720]
    village = [
        place([deck(rng, -130, 130, 80), hut(rng, 84)], x, SHORE - 80 * size, size, flip=flip)
        for x, size, flip in ((420, .44, True), (800, .32, False))]
    return join(hazed([woods, bushes], AIR, .76), fog(rng, band(400, 490), "#c0f0b0", .35), hazed(village, AIR, .52))


def water(bank):
    surface = box(LEFT, SHORE, WIDTH, HEIGHT - SHORE)
    yield fill(surface, "#a8e098")
    yield clipped(surface, mirrored(bank, SHORE, AIR, .3))
    yield fill(surface, linear((0, "#90d898", .35), (.3, "#2c907c", .75), (.65, "#12545c", .96), (1, "#0a2c44")))
    yield glow(640, 560, 130, "#e8ffb0", .4, 130)
    yield streaks(rng, band(484, 768), 130, (GLIMMER, "#083040", "#60c8a0"), .2, 150, 5)
    yield streaks(rng, (590, 484, 100, 160), 30, ("#f4ffc8", ), .6, 80, 4)
    yield fog(rng, band(455, 515), "#d0f8c0", .35)


def islets():
    for x, y, height, haze in ((250, 530, 400, .5), (1170, 520, 470, .42)):
        yield hazed([
            glow(x, y + 14, 130, "#083040", .6, 24),
            place(cypress(rng, height, 28), x, y),
            foliage(rng, x, y, 66, 6, MOSS, 12), (place(reeds(rng, 56), x + shift, y + 6) for shift in (-64, 58, 84))],
                    "#389480", haze)
    yield fog(rng, band(500, 560), "#b0f0b8", .2)


def ferry_house():
    home = join(
        deck(rng, -156, 140, 132), hut(rng, 94), place(barrel(rng), -122, 4, .6),
        [timber(rng, (x, 8), (x - 34, 140), 6, "#8c6844") for x in (-58, -24)],
        (timber(rng, (-62 - step * 5.4, 26 + step * 21), (-24 - step * 5.4, 27 + step * 21), 5, "#a88454")
         for step in range(5)),
        solid(taper([(-150, 10), (-156, -70), (-150, -140), (-172, -166), (-196, -156)], 9, 7, 4), "#6c5040", depth=3),
        hung(lantern(), -192, -158, 10, .8),
        fairy_lights([(-154, -110), (-90, -96), (-10, -104), (60, -98), (122, -118)], 11, (GLIMMER, "#ffc850")))
    yield smoke([(1140, 210), (1156, 160), (1128, 110), (1160, 40)], 36, GLIMMER, .3)
    yield [glow(1060, 630, 230, "#062030", .7, 50), streaks(rng, (990, 625, 130, 60), 16, ("#ffc860", ), .45, 70, 4)]
    yield place(tinted(home, "#c8e8d8"), 1062, 478)


def pond_life():
    for _ in range(30):
        y = rng.uniform(510, 640)
        yield place(hazed(lily_pad(rng, (y - 440) * .16), AIR, round((680 - y) / 260, 1)), rng.uniform(LEFT, 900), y)
    for x, y, size in ((880, 690, 40), (1090, 700, 46), (1000, 730, 64), (900, 748, 44), (780, 722, 32), (330, 724, 50),
                       (250, 700, 34), (420, 752, 40), (200, 748, 46), (600, 740, 30)):
        yield place(lily_pad(rng, size), x, y)
    yield place(frog(), 996, 730, 1.25)
    yield place(water_lily(), 1090, 702)
    yield place(water_lily(), 322, 724, 1.1)
    yield place(water_lily(), 880, 690, .65)
    yield twinkle(1040, 664, 5, GLIMMER)
    yield (bubble(x, y, radius, True)
           for x, y, radius in ((940, 668, 19), (972, 680, 9), (700, 690, 22), (732, 700, 10), (510, 660, 14),
                                (268, 650, 16), (620, 600, 9), (830, 610, 11)))
    yield (bubble(x, y, radius) for x, y, radius in ((930, 610, 8), (906, 560, 11), (922, 516, 6), (274, 590, 9),
                                                     (262, 540, 6), (712, 630, 7), (694, 580, 10)))


def foreground():
    yield [ripples(-110, 640, 110), place(cypress(rng, 640, 58), -112, 636)]
    yield place(tinted(punt(rng), "#d0e8e0"), 34, 664)
    yield limbs(rng, [[(1230, 30, 44), (1100, 34, 32), (980, 12, 24), (860, 26, 14), (740, 4, 2)]], "#1c3844",
                "#78c890", light=(-.3, .9))
    yield moss(rng, 1080, 36, 110, 110)
    yield moss(rng, 880, 24, 70, 70)
    yield hanging_fronds(rng, [(700, -8), (900, 4), (RIGHT, 10)], 22, 100, MOSS)
    yield (foliage(rng, x, -8, rx, 22, MOSS[:4], 22) for x, rx in ((1100, 120), (820, 110), (300, 150)))
    yield hanging_fronds(rng, [(160, 0), (300, 6), (450, -6)], 14, 100, MOSS)
    yield place(rock(rng, 170, 66, "#345c68", "#4c9850"), -90, 776)
    yield place(rock(rng, 90, 36, "#345c68", "#4c9850"), 20, 778)
    yield (place(toadstool(rng, "#b0e850", True, 1.4), x, y, size)
           for x, y, size in ((-96, 718, .44), (-62, 722, .3), (-124, 724, .24)))
    yield (place(reeds(rng, tall, "#2c7850"), x, 782)
           for x, tall in ((1180, 210), (1130, 140), (-160, 190), (100, 110)))


def painting():
    bank = far_bank()
    yield distant(sky(), bank)
    yield water(bank)
    yield (beam((640, 250), (x, 620), 120, GLIMMER, .1) for x in (380, 560, 760, 900))
    yield islets()
    yield ferry_house()
    yield pond_life()
    yield foreground()
    yield lighting((1040, 430, 200, "#ffc060", .7), (870, 350, 110, "#ffc060", .6), (-40, 570, 150, "#ffc060", .8),
                   (700, 690, 260, "#c0ff80", .4, 80))
    yield motes(rng, band(200, 720), 60, "#e0ff70", 1.9)
    yield vignette("#04182c")


publish("bubbling_bog", painting())
