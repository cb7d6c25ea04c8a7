"""Sleepy Graveyard: the stones are tucked up in quilts and nightcaps under a great moon."""

from random import Random

from backdrop import *
from carpentry import rope
from critters import flying_bat, owl, shut_eyes
from heavens import beam, cloud, fog, full_moon, motes, stars, streaks
from houses import door, skyline, window
from lamps import candle, halo, hung, lantern, scrollwork
from surfaces import masonry, patch, shingles, upright
from terrain import dabs, gravestone, hill, rock
from undergrowth import fern, pumpkin, toadstool, verge
from woodland import bare_tree, fir, foliage, hanging_fronds, ivy, limbs

rng = Random(5)
AIR = "#5c80cc"
MIST = "#a8d0f8"
STONE = "#8c98d0"
TURF = "#34708c"
WILLOW = ("#141c50", "#1c4070", "#2c7490", "#60b0b4", "#b0e8dc")


def sky():
    yield wash((0, "#101450"), (.4, "#203890"), (.75, "#4474c4"), (1, "#8cc4e8"), bottom=470)
    yield streaks(rng, band(20, 430), 60, ("#90c0f8", "#283088"), .1)
    yield stars(rng, band(0, 380), 260, "#e0f0ff")
    yield full_moon(rng, 960, 160, 112, "#e8f4ff", "#90a8e0")
    for x, y, width, height, body in ((800, 268, 380, 48, "#5478c8"), (1150, 240, 300, 50, "#4c6cc0"), (430, 150, 400, 52, "#30489c"), (300, 330, 420, 46, "#4c74c0")):
        yield cloud(rng, x, y, width, height, "#d0e8ff", body, light=(.5, -.8))
    yield (place(flying_bat("#283078"), x, y, size, turn) for x, y, size, turn in ((920, 110, .8, -14), (978, 84, .5, 12)))


def far_hills():
    crest = [(LEFT, 420), (100, 396), (340, 424), (580, 384), (800, 420), (RIGHT, 390)]
    yield skyline(rng, [(540, 392), (580, 380), (630, 394)], 3, 46, linear("#4064b4", "#6090d0"))
    yield (place(hazed(fir(rng, 100), "#5480c8", .88), *along(crest, rng.random()), rng.uniform(.3, .6)) for _ in range(34))
    yield hill(crest, "#5484c8", "#90c0e8", depth=90)
    crest = [(LEFT, 470), (120, 452), (400, 448), (640, 474), (860, 456), (RIGHT, 470)]
    yield (place(hazed(bare_tree(rng, tall), AIR, .62), x, 466) for x, tall in ((380, 190), (770, 140)))
    yield hill(crest, "#4074ac", "#6ca0d0", rim=MIST, depth=90)
    for index in range(24):
        x, y = along(crest, (index + rng.random()) / 24)
        stone = gravestone(rng, shape=rng.choice(("round", "pointed", "shouldered")))
        yield place(hazed(stone, AIR, .62), x, y + rng.uniform(6, 34), rng.uniform(.2, .32), rng.uniform(-12, 12))
    yield fog(rng, band(450, 540), MIST, .42)


def railings(start, end, count, height):
    for level in (.25, .72):
        yield scrollwork(line((start[0], start[1] - height * level), (end[0], end[1] - height * level)), 2.4, "#283060")
    for index in range(count):
        x, y = lerp(start, end, (index + .5) / count)
        spike = join(scrollwork(f"M0 0V{-height}", 2.2, "#283060"), place(solid("M0 -13Q7 -2 0 2Q-7 -2 0 -13Z", "#384480", depth=2, edge=1), 0, -height))
        yield place(spike, x, y, rng.uniform(.92, 1.06), rng.uniform(-4, 4))


def gate_post():
    return join(solid(box(-19, -104, 38, 104), STONE, masonry(rng, upright(-19, -104, 38, 104), 2, 7, STONE), light=(.7, -.7)),
                solid(box(-25, -114, 50, 12, 3), STONE, depth=3), place(pumpkin(rng, "#d88848", 1), 0, -113, .42))


def lawn():
    crest = [(LEFT, 530), (150, 540), (520, 536), (820, 540), (1040, 520), (RIGHT, 524)]
    yield hazed([railings((LEFT, 540), (500, 544), 40, 58), railings((680, 544), (960, 540), 17, 58),
                 scrollwork("M520 470C520 400 660 400 660 470M540 436c20 -30 44 6 30 10q-10 0 -6 -9M640 436c-20 -30 -44 6 -30 10q10 0 6 -9", 3, "#283060"),
                 place(gate_post(), 516, 546, .8), place(gate_post(), 664, 546, .8), hung(lantern("#a0f0e0"), 590, 418, 14, .55)], AIR, .35)
    path = fill(ribbon([(590, 520, 90), (610, 590, 130), (570, 680, 210), (620, 820, 330)]), "#7c94c8", .3)
    yield hill(crest, "#3c7ca0", "#14204c", dabs(rng, band(530, 768), 520, ("#68b8c0", "#101c50")), path, rim=MIST, depth=250)
    yield verge(rng, crest, 110, 14, "#4888a8")
    for x, y, size in ((596, 556, 22), (622, 574, 26), (590, 596, 31), (622, 624, 36), (556, 648, 38), (604, 684, 48), (540, 724, 50), (650, 746, 58)):
        yield solid(blob(x, y, size, size * .27, rng), "#687cb8", depth=3, edge=1.2, light=(.3, -.9))


def crypt():
    face = upright(-92, -170, 184, 170)
    gable = "M-116 -168Q-50 -200 0 -272Q50 -200 116 -168Z"
    yield glow(0, 8, 190, SHADOW, .7, 26)
    yield shingles(rng, patch([(0, -272), (50, -208), (116, -168)], [(90, -256), (130, -200), (180, -166)]), 5, 8, "#485cac")
    yield masonry(rng, upright(90, -168, 76, 164), 3, 9, darker(STONE, .4))
    yield masonry(rng, face, 6, 9, STONE)
    yield glow(0, -170, 130, SHADOW, .7, 40)
    yield place(door(rng, 74, 118, "#3c7c94", STONE), 0, -8)
    for x in (-78, 78):
        yield solid(box(x - 12, -160, 24, 150), "#b0bcec", stroke(f"M{x - 5} -160v150M{x + 4} -160v150", darker(STONE, .3), 2, .6))
        yield (solid(box(x - 18, y, 36, 13, 4), "#b0bcec", depth=3) for y in (-168, -20))
    yield solid(gable, STONE, masonry(rng, upright(-116, -272, 232, 104), 8, 6, STONE, share=.5))
    yield solid(box(-120, -176, 240, 13, 4), "#b0bcec", depth=4)
    yield (solid(taper([(0, -274), (side * 52, -210), (side * 124, -172)], 14, 13, 10), "#a8b4e8", depth=4) for side in (-1, 1))
    yield place(window(rng, 34, 34, "round", frame="#485090"), 0, -208)
    yield place(solid("M.1 -1A1 1 0 1 0 .88 .48C-.05 .85 -.7 -.3 .1 -1Z", "#ffd870", depth=.2, edge=.07), 0, -294, 17)
    yield (solid(box(-half, y, half * 2, 13, 4), STONE, depth=4) for half, y in ((104, -8), (120, 4)))
    yield ivy(rng, [(96, 0), (84, -70), (98, -140), (70, -196), (30, -236)], 48, "#388c90", 15)
    yield place([stroke("M-9 0L0 -12L9 0", "#301840", 1), solid(box(-16, 0, 32, 18, 3), "#f0dcb0", snores(-9, 13, 5, "#6a3018"), depth=2, edge=1)], 2, -68, turn=-7)
    yield (place(candle(rng, tall, 8), x, 5) for x, tall in ((-104, 22), (-92, 14), (-60, 12), (62, 18)))


def snores(x, y, size, colour="#d8ecff"):
    return (place(stroke("M0 -1H.8L0 0H.8", colour, .2, .9 - step * .15), x + step * size * 1.3, y - step * size * .55, size * (1 + step * .25), -10)
            for step in range(3))


def nightcap(colour):
    cap = "M-36 0C-34 -40 4 -54 32 -38C52 -26 60 -4 58 16Q46 -8 34 -12L36 0Z"
    stripes = (stroke(f"M{x} 8Q{x - 4} -30 {x + 26} -56", "#f0f0ff", 7, .85) for x in range(-44, 60, 19))
    fleece = [(x, -9 + abs(x) * .12) for x in range(-40, 41, 10)] + [(x, 3 + abs(x) * .12) for x in range(40, -41, -10)]
    return join(solid(cap, colour, stripes, depth=7), solid(scalloped(fleece, .7), "#e8e8ff", depth=3, edge=1.2),
                solid(scalloped(polar(58, 20, 8, angle) for angle in range(0, 360, 45)), "#e8e8ff", depth=3, edge=1.2))


def quilt(colours):
    outline = "M-40 -14Q0 -26 44 -14Q62 6 70 32Q66 42 0 42Q-64 42 -66 32Q-58 6 -40 -14Z"
    cloth = patch([(-46, -28), (-76, 46)], [(50, -28), (80, 46)], -.05)
    squares = (fill(polygon([cloth((column + du) / 5, (row + dv) / 4) for du, dv in ((0, 0), (1, 0), (1, 1), (0, 1))]), colours[(column + row * 2) % 3],
                    edge=darker(colours[0], .4), width=.6) for column in range(5) for row in range(4))
    return join(glow(0, 36, 100, SHADOW, .7, 20), solid(outline, colours[0], squares, depth=9),
                solid("M-43 -16Q0 -30 47 -16L53 -4Q0 -16 -50 -4Z", "#e0e4ff", depth=3, edge=1.2))


def sleeper(colour, shape="round", blanket=None):
    mouth = fill(oval(0, -36, 4, 5), "#383070") if blanket else stroke("M-6 -38q6 6 12 0", "#383070", 2.4)
    return join(gravestone(rng, 76, 94, mix(STONE, colour, .1), shape), shut_eyes(15, -52, 7, "#383070"), mouth,
                (glow(x, -40, 11, "#ff90b8", .7, 8) for x in (-24, 24)),
                place(nightcap(colour), 1, -76, turn=rng.uniform(-8, 4), flip=rng.random() < .4), blanket and quilt(blanket))


def sleepers():
    for x, y, size, turn, colour, shape in ((420, 584, .52, -6, "#e87890", "round"), (770, 586, .55, 7, "#f0b850", "shouldered"), (120, 590, .6, 5, "#58b8a8", "round"),
                                            (870, 618, .68, -5, "#9868d8", "round")):
        yield place(hazed(sleeper(colour, shape), AIR, .3), x, y, size, turn)
    yield (place(hazed(gravestone(rng, 60, 90, shape=shape), AIR, .25), x, y, .55, turn) for x, y, shape, turn in ((330, 596, "pointed", 8), (210, 580, "shouldered", -7)))
    yield fog(rng, band(560, 640), MIST, .26)
    yield place(sleeper("#e05070", blanket=("#d06888", "#f0d0a8", "#7c68c0")), 1000, 700, 1.15, -3)
    yield place(sleeper("#48a0d8", "shouldered"), 1130, 716, .9, 8)
    yield place(sleeper("#f0a040", blanket=("#48a0a8", "#e0d8c0", "#5870c0")), 276, 700, .98, 3)
    yield place(sleeper("#9868d8", "round"), -24, 718, 1.05, -6)
    yield [snores(1050, 590, 11), snores(318, 598, 9)]
    yield (place(candle(rng, tall, 10), x, y) for x, y, tall in ((900, 730, 30), (884, 738, 17), (366, 736, 22), (42, 728, 26), (1186, 734, 20)))


def hammock():
    ghost = solid("M-56 10C-70 -34 -14 -48 -4 -12Q20 -4 38 -14Q50 -22 52 -34Q66 -10 44 14Z", "#e8ecff", depth=7, edge=1.3)
    face = [shut_eyes(9, 0, 4.5, "#383070"), fill(oval(0, 9, 2.6, 3), "#383070"), (glow(x, 7, 7, "#ff90b8", .8) for x in (-15, 15))]
    sling = solid("M-78 -20Q0 22 78 -20Q50 42 0 42T-78 -20Z", "#d86888", (stroke(f"M-78 -20Q0 {y} 78 -20", "#f8e0c0", 4) for y in (44, 70)), depth=6)
    return join(halo(-10, -8, 100, MIST, .5), ghost, place(face, -33, -16, turn=-16), sling, snores(-6, -46, 8))


def willow():
    wood = [[(-130, 690, 150), (-122, 580, 92), (-146, 420, 78), (-110, 240, 70), (-130, 40, 50)],
            [(-116, 280, 50), (-50, 170, 40), (70, 96, 30), (240, 56, 18), (440, 14, 4)], [(-124, 600, 60), (-84, 664, 40), (-20, 684, 4)]]
    yield hanging_fronds(rng, [(LEFT, 60), (60, 40), (300, 0)], 36, 260, WILLOW[:3])
    yield limbs(rng, wood, "#343468", "#a0c8f8", light=(.9, -.4))
    yield [rope([(-112, 380), (-90, 392)], 2.4), rope([(62, 384), (80, 250), (86, 96)], 2.4), place(hammock(), -14, 408, turn=-3)]
    yield place(owl("#8878b0"), 268, 44, .9)
    yield hung(lantern(), 330, 42, 44, .85)
    yield foliage(rng, -40, 10, 190, 52, WILLOW, 24, light=(.8, .2))
    yield hanging_fronds(rng, [(LEFT, 70), (0, 50), (190, 10)], 30, 190, WILLOW)
    yield hanging_fronds(rng, [(380, -6), (520, -10), (640, -20)], 14, 70, WILLOW)


def foreground():
    yield (place(rock(rng, width, width * .5, "#5c68a8", "#489098"), x, y) for x, y, width in ((130, 752, 70), (810, 760, 56)))
    yield (place(toadstool(rng, "#70d8f0", True, 1.3), x, y, size) for x, y, size in ((176, 756, .3), (196, 760, .2), (770, 760, .24), (-104, 704, .3), (-82, 708, .2)))
    yield (verge(rng, [(x - 50, y), (x + 50, y)], 7, 20, TURF) for x, y in ((-24, 720), (1130, 718)))
    yield fog(rng, band(720, 800), MIST, .2)
    yield (place(fern(rng, tall, "#1c4468"), x, 784) for x, tall in ((-140, 120), (1170, 90), (70, 70)))
    yield verge(rng, [(LEFT, 776), (560, 790), (RIGHT, 776)], 70, 42, "#14244c")


publish("sleepy_graveyard", sky(), far_hills(), place(hazed(bare_tree(rng, 400, "#282c64", MIST), AIR, .15), 1180, 520), lawn(),
        (beam((960, 160), (x, 700), 150, MIST, .14) for x in (420, 640, 820)),
        place(tinted(crypt(), "#d0d8ff"), 1046, 566, 1.04), sleepers(), willow(), foreground(),
        lighting((900, 710, 130, "#ffc070", .9), (366, 716, 100, "#ffc070", .8), (42, 706, 100, "#ffc070", .8), (1010, 540, 150, "#ffc070", .7), (330, 110, 130, "#ffc070", .6)),
        motes(rng, band(380, 740), 30, "#a0f0f0", 1.7), vignette("#080830"))
