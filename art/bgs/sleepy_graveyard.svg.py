"""Sleepy Graveyard: the stones are tucked up in quilts and nightcaps under a great moon."""

from random import Random

from backdrop import *
from carpentry import rope
from churchyard import MIST, WILLOW, crypt, gate_post, hammock, railings, sleeper, snores
from critters import flying_bat, owl
from heavens import beam, cloud, fog, full_moon, motes, stars, streaks
from houses import skyline
from lamps import candle, hung, lantern, scrollwork
from terrain import dabs, gravestone, hill, rock
from undergrowth import fern, toadstool, verge
from woodland import bare_tree, fir, foliage, hanging_fronds, limbs

rng = Random(5)
AIR = "#5c80cc"
TURF = "#34708c"


def sky():
    yield wash((0, "#101450"), (.4, "#203890"), (.75, "#4474c4"), (1, "#8cc4e8"), bottom=470)
    yield streaks(rng, band(20, 430), 60, ("#90c0f8", "#283088"), .1)
    yield stars(rng, band(0, 380), 260, "#e0f0ff")
    yield full_moon(rng, 960, 160, 112, "#e8f4ff", "#78a4f8")
    for x, y, width, height, body in ((800, 268, 380, 48, "#5478c8"), (1150, 240, 300, 50, "#4c6cc0"),
                                      (430, 150, 400, 52, "#30489c"), (300, 330, 420, 46, "#4c74c0")):
        yield cloud(rng, x, y, width, height, "#d0e8ff", body, light=(.5, -.8))
    yield (place(flying_bat("#283078"), x, y, size, turn)
           for x, y, size, turn in ((920, 110, .8, -14), (978, 84, .5, 12)))


def far_hills():
    crest = [(LEFT, 420), (100, 396), (340, 424), (580, 384), (800, 420), (RIGHT, 390)]
    yield skyline(rng, [(540, 392), (580, 380), (630, 394)], 5, 40, linear("#2c4498", "#4470bc", span=(0, 270, 0, 420)))
    yield (place(hazed(fir(rng, 100), "#4470bc", .9), *along(crest, rng.random()), rng.uniform(.3, .6))
           for _ in range(34))
    yield hill(crest, "#4470bc", "#80b0e0", depth=100)
    crest = [(LEFT, 470), (120, 452), (400, 448), (640, 474), (860, 456), (RIGHT, 470)]
    yield (place(hazed(bare_tree(rng, tall), AIR, .62), x, 466) for x, tall in ((380, 190), (770, 140)))
    yield hill(crest, "#4074ac", "#6ca0d0", rim=MIST, depth=90)
    for index in range(24):
        x, y = along(crest, (index + rng.random()) / 24)
        stone = gravestone(rng, shape=rng.choice(("round", "pointed", "shouldered")))
        yield place(hazed(stone, AIR, .62), x, y + rng.uniform(6, 34), rng.uniform(.2, .32), rng.uniform(-12, 12))
    yield fog(rng, band(450, 540), MIST, .42)


def paving_stone(x, y, size):
    slab = rounded(
        [polar(x, y, size * rng.uniform(.95, 1.25), angle + rng.uniform(-16, 16), .28) for angle in range(0, 360, 60)],
        size * .2)
    return join(place(fill(slab, "#283070", edge="#182050", width=1), 0, size * .08),
                solid(slab, "#687cb8", depth=2, edge=0, light=(.3, -.9)),
                verge(rng, [(x - size, y + size * .2), (x + size, y + size * .3)], 2, size * .3, TURF))


def lawn():
    crest = [(LEFT, 530), (150, 540), (520, 536), (820, 540), (1040, 520), (RIGHT, 524)]
    yield hazed([
        railings(rng, (LEFT, 540), (500, 544), 40, 58),
        railings(rng, (680, 544), (960, 540), 17, 58),
        scrollwork(
            "M520 470C520 400 660 400 660 470"
            "M540 436c20 -30 44 6 30 10q-10 0 -6 -9M640 436c-20 -30 -44 6 -30 10q10 0 6 -9",
            3, "#283060"),
        place(gate_post(rng), 516, 546, .8),
        place(gate_post(rng), 664, 546, .8),
        hung(lantern("#a0f0e0"), 590, 418, 14, .55)], AIR, .35)
    path = [
        glow(600, y, size, "#88a8d8", .35, size * .4) for y, size in ((556, 80), (610, 110), (680, 150), (750, 190))]
    yield hill(crest, "#3c7ca0", "#14204c", dabs(rng, band(530, 768), 520, ("#68b8c0", "#101c50")), path, rim=MIST,
               depth=250)
    yield verge(rng, crest, 110, 14, "#4888a8")
    yield (hazed(foliage(rng, x, 534, rx, 12, WILLOW, 13), AIR, .35)
           for x, rx in ((20, 60), (270, 44), (466, 30), (716, 30), (900, 50)))
    yield (verge(rng, [(LEFT, y), (RIGHT, y)], 22, (y - 480) * .11, TURF, 50) for y in (580, 640, 700))
    for x, y, size in ((596, 556, 22), (622, 574, 26), (590, 596, 31), (622, 624, 36), (556, 648, 38), (604, 684, 48),
                       (540, 724, 50), (650, 746, 58)):
        yield paving_stone(x, y, size)


def slippers():
    return (place([
        solid("M-14 0Q-16 -11 -4 -10Q2 -4 14 -5Q16 1 10 1Z", "#e878a0", depth=2, edge=1),
        solid(oval(-10, -11, 3.6), "#f0f0ff", depth=1, edge=.7)], x, y) for x, y in ((10, -5), (0, 2)))


def sleepers():
    for x, y, size, turn, colour, shape in ((420, 584, .52, -6, "#e87890", "round"), (770, 586, .55, 7, "#f0b850",
                                                                                      "shouldered"),
                                            (120, 590, .6, 5, "#58b8a8", "round"), (870, 618, .68, -5, "#9868d8",
                                                                                    "round")):
        yield place(hazed(sleeper(rng, colour, shape), AIR, .3), x, y, size, turn)
    yield (place(hazed(gravestone(rng, 60, 90, shape=shape), AIR, .25), x, y, .55, turn)
           for x, y, shape, turn in ((330, 596, "pointed", 8), (210, 580, "shouldered", -7)))
    yield fog(rng, band(560, 640), MIST, .26)
    yield place(sleeper(rng, "#48a0d8", "shouldered"), 1164, 662, .64, 8)
    yield place(sleeper(rng, "#e05070", blanket=("#d06888", "#f0d0a8", "#7c68c0")), 1040, 692, 1.05)
    yield place(slippers(), 1098, 742, 1.2)
    yield place(sleeper(rng, "#f0a040", blanket=("#48a0a8", "#e0d8c0", "#5870c0")), 240, 690, .98, flip=True)
    yield [snores(950, 622, 9), snores(284, 606, 9)]
    yield (place(candle(rng, tall, 10), x, y)
           for x, y, tall in ((862, 730, 30), (846, 738, 17), (412, 736, 22), (52, 746, 26), (1136, 724, 20)))


def willow():
    wood = [[(-120, 660, 140), (-128, 560, 84), (-152, 420, 70), (-118, 280, 62), (-50, 170, 50), (40, 120, 36),
             (130, 150, 14)], [(-124, 300, 44), (-150, 170, 36), (-130, 60, 24)],
            [(-124, 580, 60), (-84, 640, 40), (-20, 660, 4)],
            [(-120, 290, 30), (-50, 270, 22), (30, 286, 16), (96, 262, 3)]]
    dome = [(LEFT, 70), (-40, 50), (120, 90), (240, 190)]
    yield hanging_fronds(rng, dome, 60, 300, WILLOW[:3])
    yield limbs(rng, wood, "#3c3c74", "#a0c8f8", light=(.9, -.4))
    yield rope([(-124, 440), (-90, 452)], 2.4)
    yield rope([(62, 444), (68, 360), (66, 274)], 2.4)
    yield place(hammock(), -14, 468, turn=-3)
    yield place(owl("#8878b0"), -24, 264, .9)
    yield (foliage(rng, x, y, rx, ry, WILLOW, 20, light=(.7, -.6))
           for x, y, rx, ry in ((170, 140, 76, 34), (-140, 70, 80, 50), (30, 76, 120, 44)))
    yield hanging_fronds(rng, [(LEFT, 110), (-40, 100), (60, 110)], 20, 120, WILLOW)
    yield hanging_fronds(rng, [(100, 130), (180, 150), (256, 160)], 22, 230, WILLOW)


def foreground():
    yield place(sleeper(rng, "#9868d8"), -24, 748, .95, -6)
    yield (place(rock(rng, width, width * .5, "#5c68a8", "#489098"), x, y)
           for x, y, width in ((130, 752, 70), (800, 760, 46)))
    yield (place(toadstool(rng, "#70d8f0", True, 1.3), x, y, size)
           for x, y, size in ((176, 756, .3), (196, 760, .2), (770, 760, .24), (-130, 684, .3), (-108, 688, .2)))
    yield (verge(rng, [(x - 50, y), (x + 50, y)], 7, 20, TURF) for x, y in ((-24, 750), (1164, 664)))
    yield fog(rng, band(720, 800), MIST, .2)
    yield (place(fern(rng, tall, "#1c4468"), x, 784) for x, tall in ((-160, 100), (1200, 70)))
    yield verge(rng, [(LEFT, 776), (560, 790), (RIGHT, 776)], 70, 42, "#14244c")


def painting():
    yield distant(sky(), far_hills())
    yield lawn()
    yield (beam((960, 160), (x, 700), 150, MIST, .14) for x in (420, 640, 820))
    yield place(tinted(crypt(rng), "#d0d8ff"), 1046, 566, 1.04)
    yield sleepers()
    yield willow()
    yield foreground()
    yield lighting((872, 710, 130, "#ffc070", .9), (412, 716, 100, "#ffc070", .8), (52, 716, 100, "#ffc070", .8),
                   (1010, 540, 150, "#ffc070", .7))
    yield motes(rng, band(380, 740), 30, "#a0f0f0", 1.7)
    yield vignette("#080830")


publish("sleepy_graveyard", painting())
