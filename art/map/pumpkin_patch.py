"""Pumpkin Patch: from Tilda's door, through the fields in the last of the sun, to the river and the town gate."""

import math

from carpentry import cartwheel, rail_fence, rope
from churchyard import snores
from clockwork import polished, rivet
from critters import cat, crow, mouse
from crossings import archway, bridge, rampart
from farmstead import STRAW, cart, haystack, sunflower, vine, windmill
from folk import duck, ghost, hedgehog, hen, sheep, top_hat, witch_hat
from greenery import BUSH, GOLDEN, ORCHARD, SCARLET, TREE, bush, flowers, poplar, tree
from heavens import beam, motes, smoke, spot_in, streaks
from houses import arch, chimney, door, house, turret, window
from lamps import bunting, lantern
from land import (across, bounds, cliff, course, ground, island, knoll, mottling, oblong, sampled, shingle, sward,
                  water, whole)
from marsh import lily_pad, punt
from old_trees import signpost
from pen import *
from roads import track
from route import LEFT, RIGHT
from scene import Scene, contains
from surfaces import boards, patch, shingles, timber
from terrain import rock
from undergrowth import pumpkin, reeds, toadstool, tuft
from woodland import AUTUMN, LEAF, MAPLE, ivy, leaf

TURF = "#9c9830"
SOIL = "#84482c"
STONE = "#c8a0a4"
GOURDS = ("#f8841c", "#f06c20", "#f8a030", "#f8841c", "#f0dca8")


def witch_house(rng):
    """A pumpkin under a hat a size too big."""
    yield place(chimney(rng, 96), 74, -128, .85, 10)
    yield place(pumpkin(rng, tall=1.05), 0, 4, 2.15)
    yield place(door(rng, 42, 68, "#389890", "#e8c8b0"), 14, 2)
    yield [
        place(window(rng, 30, 30, "round", flowers=True), -56, -66),
        place(window(rng, 20, 30, flowers=True), 74, -70)]
    yield glow(0, -118, 120, "#681020", .7, 34)
    brim = "M-134 -128C-110 -176 100 -190 132 -146C110 -112 -70 -104 -134 -128Z"
    yield [place(fill(brim, "#381468", edge="#2a0b58", width=1.6), 0, 6), solid(brim, "#8448d0", depth=7)]
    sides = [[(-46, -296), (-30, -262), (-44, -206), (-70, -150)], [(-42, -300), (12, -270), (40, -210), (68, -156)]]
    yield solid(taper([(-28, -280), (-52, -298), (-80, -288), (-88, -266)], 26, 16, 8, 2), "#8448d0", depth=4)
    yield shingles(rng, patch(*sides, .08), 8, 10, "#9050d8")
    yield solid("M-68 -166Q0 -146 64 -172L72 -152Q0 -124 -75 -146Z", "#ffa030", depth=4)
    yield [stroke(box(-14, -158, 28, 24, 5), "#5a2608", 8), stroke(box(-14, -158, 28, 24, 5), polished("#ffd04e"), 5)]
    yield [place(window(rng, 22, 22, "round"), -4, -206), place(lantern(), -88, -268, .55)]
    yield smoke([(94, -228), (108, -256), (92, -286), (122, -324)], 26, "#fff0e0", .7)


def washing(rng):
    cord = [(-62, -62), (0, -50), (62, -64)]
    stocking = "M-5 0H5V22Q16 24 13 31Q0 34 -5 27Z"
    yield [(timber(rng, (x, 0), (x, -68), 6) for x in (-62, 62)), rope(cord, 1.4)]
    for amount, colour in ((.14, "#ff8c20"), (.3, "#ff8c20"), (.82, "#58c050")):
        yield place(solid(stocking, colour, stroke("M-6 5H6M-6 12H6M-6 19H6", "#582880", 3.4), depth=2, edge=1),
                    *along(cord, amount), turn=-8)
    yield place(ghost(asleep=True), 8, -10, .82, -4)


def scarecrow(rng):
    wisps = (stroke(line((side * 36, -62), polar(side * 36, -62, 13, 90 - side * 90 + turn)), STRAW, 2.4)
             for side in (-1, 1) for turn in (-30, 0, 30))
    return join(
        timber(rng, (0, 0), (1, -70), 7), wisps,
        solid("M-38 -69L0 -73L38 -69V-55L15 -55L20 -24L9 -30L0 -22L-9 -30L-20 -24L-15 -55H-38Z", "#4878b8",
              fill(box(3, -48, 10, 10), "#f0c048"), stroke("M-16 -42H16", "#e0b070", 2.4), depth=4),
        place(pumpkin(rng, face=1), 0, -70, .36, 6), place(top_hat("#a06838"), 3, -93, 1.1, 12),
        place(crow(), -28, -69, .5))


def prize_pumpkin(rng):
    rosette = [
        solid("M-7 4L-11 28L-3 23L0 6L3 23L11 28L7 4Z", "#3868d8", depth=2, edge=1),
        solid(scalloped(polar(0, 0, 13, angle) for angle in range(0, 360, 30)), "#4888f0", depth=2, edge=1),
        rivet(0, 0, 7, "#ffd04e")]
    yield [(timber(rng, (x, 14), (x, -2), 9) for x in (-72, 0, 72)),
           boards(rng, patch([(-76, -26), (-88, 4)], [(76, -26), (88, 4)]), 9, "#c08850")]
    yield [place(pumpkin(rng, "#ff9020", tall=1.08), 0, -6, 1.38), place(rosette, 26, -58, turn=-10)]
    yield [timber(rng, (x - 26, 10), (x, -84), 4, "#d8a868") for x in (-62, -44)]
    yield (timber(rng, (-86 + step * 5, 0 - step * 17), (-67 + step * 5, 0 - step * 17), 3, "#d8a868")
           for step in range(5))
    yield [place(mouse(), -42, -96, .7, flip=True), bunting(rng, [(-88, 5), (0, 10), (88, 5)], 11, 11)]


def beehive():
    coils = (stroke(f"M-22 {y}q22 8 44 0", "#a06820", 1.4) for y in range(-36, -8, 7))
    return join(solid(box(-20, -9, 40, 9, 3), "#96522e", depth=2, edge=1),
                solid("M-18 -8C-22 -54 22 -54 18 -8Q0 -3 -18 -8Z", "#f8c050", coils, depth=4, edge=1.1),
                place(fill(arch(9, 9), "#481818"), 0, -7))


def watermill(rng):
    paddles = (place(solid(box(34, -4, 16, 8, 1), "#7c4430", depth=2, edge=1), turn=angle)
               for angle in range(0, 360, 30))
    return join(house(rng, 150, 1, "#f8dcb0", "#3c8c88", 2, gabled=False),
                place([paddles, cartwheel(42, spokes=10)], -98, -30),
                fill(scalloped(polar(-100, 14, 40, angle, .22) for angle in range(0, 360, 30)), "#f0fcff", .85))


def sunset(rng, x, y, reach):
    """As water mirrors it."""
    return [
        glow(x, y, reach, "#ff90a0", .9, 70),
        glow(x - 20, y, reach * .6, "#ffd888", .9, 40),
        streaks(rng, (x - reach * .6, y - 26, reach * 1.2, 52), 22, ("#fff4c8", "#c868a0"), .8, 50, 3.4)]


def wheat(rng):
    for x in (-10, 9, -4, 3):
        tip = (x * 1.3 + 5, -rng.uniform(17, 24))
        yield fill(taper([(x, 0), (x + 1, -10), tip], 3.4, 1.6), linear("#f0b838", "#b06820"))
        yield place(fill(LEAF, linear("#ffe890", "#f0b030"), edge="#b87020", width=.04), *tip, 13, -72 + x, squash=.7)


def meadow(scene):
    rng, area = scene.rng, whole(scene)
    swells = ((980, 800, 290, 150), (120, 1030, 300, 110), (250, 520, 380, 150), (1010, 560, 240, 110),
              (420, 1430, 420, 110), (1000, 1200, 230, 120))
    strips = (fill(taper([(x, 620), (x - 40, 760), (x - 110, 930)], 0, 40, 44, 0), "#f0d050", .2)
              for x in range(-80, 260, 76))
    ground(scene, across(rng, 40, 0), ("#887440", "#ac9838", "#b8a034", "#9c9830", "#748030"),
           mottling(rng, area, ("#f0c040", "#587030", "#d88030", "#a8b840"), 1.3), strips,
           (knoll(rng, *swell, "#ffdc58", "#503828") for swell in swells),
           sward(rng, area, ("#586028", "#f0d860", "#788028", "#c87828")))
    scene.add("ground",
              cliff(rng, [(790, 862), (860, 900), (980, 912), (1100, 892), (1230, 850)], 38, "#c08458", "#b0a034"))
    scene.close([(790, 862), (1210, 850), (1210, 920), (860, 950)])
    track(scene, "#f8cc90", TURF, -120)
    scene.add("road", (solid(blob(x, y, size, size * .45, rng, .1), "#e0c0b0", depth=2, edge=1)
                       for x, y, size in ((142, 1212, 22), (160, 1232, 20), (196, 1240, 16))))


def home(scene):
    rng = scene.rng
    scene.put(witch_house(rng), 128, 1196, .92, (220, 280))
    scene.put(washing(rng), -66, 1130, 1, (130, 70))
    scene.put(cat(), 52, 1226, .55)
    scene.put(signpost(rng), 262, 1322, .56, (40, 60))
    for x, y, scale, carving in ((92, 1262, .36, 0), (206, 1320, .42, 2)):
        scene.put(pumpkin(rng, face=carving), x, y, scale)
        scene.light(x, y, 70)
    scene.light(140, 1190, 190)


def pumpkin_field(scene):
    rng, corners = scene.rng, [(296, 1004), (500, 1006), (690, 1026), (724, 1096), (660, 1152), (480, 1184),
                               (300, 1164), (276, 1080)]
    rows = [[(270, y - 8), (480, y + 6), (730, y - 10 + (1100 - y) * .2)] for y in (1030, 1072, 1114, 1156)]
    ridges = ([
        fill(taper(row, 30, 32, 30), "#a86034"),
        place(stroke(curve(row), "#e09850", 4, .5), 0, -11),
        place(stroke(curve(row), "#48202c", 7, .5), 0, 19)] for row in rows)
    scene.add(
        "ground",
        island(rng, corners, SOIL, SOIL, ridges, mottling(rng, bounds(corners), ("#d08848", "#48202c"), 2), height=5))
    scene.close(corners)
    scene.put(scarecrow(rng), 520, 1100, 1, (60, 110))
    gourds = [
        gourd for colour in GOURDS
        for gourd in scene.kit(lambda rng: pumpkin(rng, colour, tall=rng.uniform(.85, 1.2)), 1)]
    for row in rows:
        for x, y in sampled(row, 47):
            if contains(corners, x - 10, y) and contains(corners, x + 10, y + 6) and math.dist((x, y),
                                                                                               (520, 1105)) > 34:
                scene.add("road", vine(rng, x, y + 2, 26, 12))
                scene.plant(gourds, (90, 70), (x + rng.uniform(-7, 7), y + 7, rng.uniform(.24, .42)), shadow=False)
    scene.put(cart(rng), 944, 1158, .62, (150, 110), flip=True)
    scene.put(hedgehog(), 872, 1206, .9)
    return gourds


def wheat_field(scene):
    rng, corners = scene.rng, [(540, 700), (660, 664), (790, 640), (790, 780), (750, 880), (600, 870), (546, 800)]
    scene.add("ground", (stroke(curve(corners, True), "#e8b040", width, .3) for width in (34, 18)),
              fill(curve(corners, True), "#d09030"), fill(oval(672, 800, 66, 42), "#ecc060"))
    scene.close(corners)
    spots = ((x + rng.uniform(-4, 4), y + 7 * math.sin(x / 46), rng.uniform(.9, 1.1)) for y in range(664, 900, 21)
             for x in range(536, 800, 13))
    standing = (spot for spot in spots
                if contains(corners, *spot[:2]) and math.hypot(spot[0] - 672, (spot[1] - 806) * 1.35) > 72)
    scene.plant(scene.kit(wheat, 6), (10, 20), *standing, shadow=False)
    scene.put(haystack(rng, 80), 656, 796, .85, (70, 80))
    scene.put([ghost(asleep=True), snores(14, -52, 6, "#ffffff")], 702, 816, .8)
    scene.put(windmill(rng), 930, 862, .74, (230, 300))
    scene.put(prize_pumpkin(rng), 428, 816, .92, (170, 130))
    scene.plant(scene.kit(lambda rng: haystack(rng, 80), 2), (84, 90), (1060, 858, .7), (1118, 836, .55))


def pasture(scene):
    rng = scene.rng
    scene.sort_in(
        420,
        rail_fence(rng, [(x, y, 34)
                         for x, y in sampled([(150, 470), (230, 412), (380, 396), (520, 420), (620, 452)], 44)]))
    scene.sort_in(580, rail_fence(rng, [(x, y, 34) for x, y in sampled([(150, 500), (200, 570), (310, 572)], 44)]))
    scene.close([(130, 470), (220, 370), (520, 370), (660, 450), (600, 550), (180, 600)])
    for x, y, scale, flip in ((270, 480, 1, True), (350, 530, 1.05, False), (430, 460, .9, False), (560, 520, 1, False),
                              (392, 546, .6, False)):
        scene.put(sheep(), x, y, scale, flip=flip)
    scene.put([sheep("#786890"), place(witch_hat(), -20, -33, .8, -10)], 480, 530, 1, flip=True)
    scene.put(house(rng, 160, 1, "#f8dcb0", "#c84838", 3), 30, 560, .72, (160, 170))
    scene.light(30, 550, 130)
    for x, y, colour in ((96, 600, "#d87838"), (52, 620, "#fff4e4"), (128, 632, "#d87838")):
        scene.put(hen(colour), x, y, .9, (24, 24), flip=x < 60)
    scene.plant(scene.kit(lambda rng: beehive(), 1), (44, 46), (900, 500, .9), (950, 520, 1), (996, 496, .85))


def duck_pond(scene):
    rng = scene.rng
    banks = oblong(rng, 860, 1326, 150, 54)
    water(scene, banks, "#5068b0", "#78c0d0", SOIL, sunset(rng, 840, 1334, 130))
    shingle(scene, banks, 9, STONE, TURF)
    scene.put(duck(), 810, 1338, shadow=False)
    for x, y in ((848, 1346), (872, 1340), (896, 1346)):
        scene.put(duck("#ffe040"), x, y, .5, shadow=False)
    scene.plant(scene.kit(lambda rng: reeds(rng, 60)), (30, 60), (716, 1332, .8), (734, 1360, .9), (990, 1316, .9),
                (962, 1296, .7), shadow=False)
    scene.add("road", (place(lily_pad(rng, 15), x, y) for x, y in ((770, 1320), (940, 1334), (920, 1316))))
    scene.sort_in(1384, rail_fence(rng, [(x, y, 44) for x, y in sampled([(250, 1372), (420, 1386), (620, 1372)], 56)]))
    scene.close([(240, 1330), (630, 1330), (630, 1420), (240, 1420)])
    scene.put(place(crow(), 0, -58), 430, 1390, .75, shadow=False)
    scene.plant(
        scene.kit(lambda rng: sunflower(rng, rng.uniform(110, 150))), (60, 170),
        *((x, y, .5) for x, y in ((150, 1400), (182, 1412), (216, 1398), (116, 1414), (652, 1404), (682, 1416),
                                  (-20, 1230), (-50, 1246))))


def river(scene):
    rng = scene.rng
    banks = course([(-260, 250, 110), (40, 272, 116), (280, 218, 100), (502, 196, 84), (740, 206, 100), (960, 262, 120),
                    (1280, 236, 110)])
    water(scene, banks, "#6058b0", "#78b8d8", SOIL, sunset(rng, 130, 262, 300), sunset(rng, 760, 222, 220))
    shingle(scene, banks, 30, STONE, TURF)
    scene.add("steps", place(bridge(rng, 124, STONE), 502, 200))
    scene.put(punt(rng), 230, 250, .5, (120, 70), shadow=False)
    scene.put(watermill(rng), 1000, 222, .74, (190, 130))
    scene.plant(scene.kit(lambda rng: reeds(rng, 56)), (30, 56), (90, 336, 1), (116, 330, .7), (370, 266, .8),
                (660, 258, .9), (690, 262, .7), (850, 306, 1), shadow=False)
    scene.put(duck(), 720, 218, .8, flip=True, shadow=False)


def town_wall(scene):
    rng = scene.rng
    scene.sort_in(76, rampart(rng, LEFT - 10, 420, 76, 62, STONE), rampart(rng, 580, RIGHT + 10, 76, 62, STONE),
                  (bunting(rng, [(x, 24), (x + 110, 44), (x + 220, 24)], 10, 15)
                   for x in (-170, 110, 660, 940)), (ivy(rng, [(x, 80), (x + 10, 50), (x - 8, 24)], 16, "#d04830", 12)
                                                     for x in (20, 350, 900)))
    scene.close_top(96)
    scene.put(archway(rng, 134, STONE), 500, 92, shadow=False)
    for x, height, roof in ((404, 140, "#c84858"), (596, 150, "#c84858"), (80, 130, "#3c8c88"), (910, 120, "#6c48a8")):
        scene.put(turret(rng, 76, height, STONE, roof), x, 98, .72, (60, 190))
    scene.light(500, 110, 170)


def woods_and_flowers(scene, gourds):
    rng = scene.rng
    apples = scene.kit(lambda rng: tree(rng, ORCHARD, fruit="#f03838"), 3)
    scene.plant(apples, TREE, (110, 790, .85), (-4, 760, .8), (30, 890, .9), (-110, 850, .85), (1090, 480, .85))
    maples = [
        variant for colours in (AUTUMN, AUTUMN, GOLDEN, SCARLET)
        for variant in scene.kit(lambda rng: tree(rng, colours), 2)]
    poplars = scene.kit(lambda rng: poplar(rng, GOLDEN), 3)
    scene.plant(maples, TREE, (1080, 1100, 1.2), (-110, 1400, 1.3), (1130, 1420, 1.35), (10, 1460, 1.1),
                (880, 420, .75))
    scene.plant(poplars, (60, 150), (250, 156, .7), (290, 146, .55), (720, 142, .55), (-30, 190, .8), (-70, 176, .65),
                (150, 400, .7))
    scene.fringe(maples + poplars, TREE, 22, (.75, 1.1), 170, (200, 1400))
    for x, y in ((560, 1318), (380, 1324), (900, 1020), (330, 330), (690, 470), (640, 296), (120, 690), (-40, 1300)):
        scene.add("road", vine(rng, x, y, 46, 15))
        scene.plant(gourds, (100, 72), (x - 14, y, rng.uniform(.36, .46)), (x + 22, y + 8, rng.uniform(.22, .3)))
    scene.scatter(
        scene.kit(lambda rng: bush(rng, rng.choice((ORCHARD, ORCHARD, AUTUMN)), rng.choice((None, "#f04858"))), 6),
        BUSH, 26, (.6, 1.1))
    scene.scatter(scene.kit(lambda rng: rock(rng, 40, 24, "#c8a0a0", "#a0a038")), (40, 24), 10, (.4, 1))
    scene.scatter(scene.kit(toadstool, 2), (100, 100), 12, (.12, .22))
    scene.scatter(scene.kit(lambda rng: tuft(rng, 22, "#a8a030")), (26, 20), 70, shadow=False)
    for petals in ("#fff8e8", "#ff6050", "#d098ff"):
        scene.scatter(scene.kit(lambda rng: flowers(rng, petals, "#688428"), 3), (26, 18), 36, shadow=False)


def paint(district):
    scene = Scene(district, "#fff4e4")
    for part in (meadow, river, town_wall, home, wheat_field, pasture, duck_pond):
        part(scene)
    woods_and_flowers(scene, pumpkin_field(scene))
    rng = scene.rng
    scene.add("lights", glow(160, 640, 820, "#ffa850", .5), glow(900, 1440, 560, "#682858", .4, 260),
              glow(1000, 130, 620, "#a03880", .4, 240))
    scene.add("air", (beam((LEFT - 60, y), (760, y + 560), width, "#ffe8a0", .26, width * .4)
                      for y, width in ((300, 170), (470, 90), (640, 200))),
              (leaf(*spot_in(rng, scene.area), rng.uniform(8, 12), rng.uniform(0, 360), rng.choice(AUTUMN[1:4]), MAPLE)
               for _ in range(44)), motes(rng, scene.area, 50, "#ffe080", 1.5))
    return scene
