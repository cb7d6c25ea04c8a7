"""Crooked Lane: leaning houses dressed for the fair, a fountain, the market and a band."""

import math

from carpentry import barrel, crate, rope
from churchyard import TOMBSTONE, gate_post, railings
from clockwork import bell
from confectionery import SUGARS, lollipop
from critters import cat, flying_bat, owl
from crossings import street_lamps
from folk import BONE, bobble_hat, bow, child, ghost, notes, skeleton, top_hat, witch_hat
from greenery import BUSH, SCARLET, TREE, bush, flowers, tree
from heavens import motes, smoke, spot_in
from houses import ROOFS, WALLS, arch, door, house, spire, turret, window
from lamps import bracket, bunting, fairy_lights, halo, lit_glass, scrollwork
from lane_houses import lane_house
from land import across, ground, island, mottling, oblong, sward, whole
from pen import *
from roads import paved
from route import LEFT, RIGHT, WIDTH
from scene import Scene
from surfaces import boards, border, masonry, patch, shingles, timber, upright
from sweet_shops import awning
from undergrowth import pumpkin
from woodland import AUTUMN, EVERGREEN, MAPLE

STONE = "#b898c0"
LAWN = "#387070"
# x, y, scale, width, storeys, wall, roof, gabled; the colours index those of `lane_houses`.
HOUSES = (
    (-110, 1250, .7, 140, 2, 0, 0, True), (40, 1236, .66, 170, 1, 6, 5, False), (236, 1240, .6, 104, 3, 4, 1, True),
    (1010, 1240, .66, 130, 2, 8, 6, False), (1150, 1230, .72, 110, 3, 5, 2, True),
    (-130, 1040, .68, 150, 1, 3, 7, False), (30, 1040, .72, 116, 3, 7, 0, True), (372, 1020, .56, 130, 1, 9, 3, True),
    (492, 1040, .58, 100, 2, 2, 1, False), (970, 960, .7, 150, 2, 1, 5, True), (1120, 1000, .7, 120, 4, 0, 4, False),
    (-100, 800, .7, 110, 3, 6, 6, True), (1080, 730, .68, 160, 2, 5, 1, True),
    (-120, 540, .66, 150, 1, 8, 7, False), (14, 500, .66, 104, 4, 2, 3, True), (148, 470, .62, 124, 2, 9, 2, True),
    (440, 436, .54, 140, 1, 4, 5, False), (560, 456, .56, 100, 3, 7, 0, False), (790, 440, .64, 126, 2, 3, 6, True),
    (1130, 470, .66, 150, 2, 1, 2, True), (-110, 280, .62, 116, 3, 5, 4, True), (40, 230, .6, 160, 1, 6, 7, False),
    (190, 250, .6, 104, 2, 0, 3, False), (900, 240, .6, 140, 1, 8, 1, True), (1060, 230, .6, 110, 3, 9, 5, False))


def basin(rng, radius, height):
    wall = patch([(-radius, -height), (-radius, 0)], [(radius, -height), (radius, 0)], .19)
    return join(
        solid(border(wall), STONE, masonry(rng, wall, int(radius / 9), 2, STONE)),
        solid(oval(0, -height, radius + 3, radius * .4), lighter(STONE, .35), depth=2),
        fill(oval(0, -height, radius - 8, radius * .4 - 6), linear("#2860a8", "#58d0e0"), edge=darker(STONE, .5),
             width=1.2), (stroke(oval(0, 2 - height, radius * share, radius * share * .33), "#e0ffff", 1.2, .5)
                          for share in (.45, .7)))


def fountain(rng):
    jets = "".join(f"M{side * 26} -88Q{side * reach * .8} -88 {side * reach} {foot}" for side in (-1, 1)
                   for reach, foot in ((62, -24), (42, -8)))
    return join(basin(rng, 92, 20), solid("M-20 -16Q-6 -26 -8 -76H8Q6 -26 20 -16Q0 -8 -20 -16Z", STONE, depth=4),
                stroke(jets, luminous("#90e8ff"), 6, .45), stroke(jets, luminous("#f0ffff"), 2, .9, "14 5"),
                solid("M-38 -90Q0 -50 38 -90Z", STONE, depth=5),
                fill(oval(0, -90, 36, 9), "#70d8e8", edge=lighter(STONE, .4), width=3),
                place(pumpkin(rng, face=2), 0, -88, .5), place(witch_hat(), 0, -121, 1.2, -8))


def stall(rng, colour, ware):
    yield (timber(rng, (x, 0), (x, -84), 5) for x in (-44, 44))
    yield [fill(box(-42, -80, 84, 52), "#48203c"), halo(0, -52, 62, alpha=.9)]
    yield (place(ware(rng), x, -29) for x in (-30, -10, 10, 30))
    yield [boards(rng, upright(-47, -28, 94, 28), 7, "#b87444"), timber(rng, (-51, -29), (51, -29), 6, "#d89858")]
    yield place(awning(112, colour), 0, -76)


def potion(rng):
    colour = rng.choice(("#62dc24", "#f050a0", "#48b4ff"))
    return join(halo(0, -8, 18, colour), solid("M-3 -22H3V-15C14 -10 10 0 0 0S-14 -10 -3 -15Z", colour, depth=2,
                                               edge=.9), fill(box(-3, -26, 6, 5, 1), "#c08448"))


def inn(rng):
    board = [bracket(), solid(oval(38, 26, 21), "#2c6c78", depth=3, edge=2.4), place(owl("#ffd890"), 38, 41, .58)]
    return join(place(turret(rng, 66, 230, "#c8a8c0", ROOFS[0]), -112, -4),
                house(rng, 190, 2, WALLS[2], ROOFS[1], 3, gabled=False), place(board, 156, -140),
                place(barrel(rng), 150, 14, .7))


def belfry(rng):
    shaft = patch([(-30, -250), (-42, -120), (-46, 0)], [(54, -244), (36, -120), (46, 0)])
    yield solid(border(shaft), STONE, masonry(rng, shaft, 4, 17, STONE), depth=14)
    yield [place(door(rng, 34, 56), 0, 0), place(window(rng, 18, 30), -4, -104)]
    yield place(
        [stroke(arch(48, 70), lighter(STONE, .3), 9),
         fill(arch(48, 70), lit_glass()),
         place(bell(), 0, -62, .42, 12)], 7, -160, turn=4)
    yield place(spire(rng, 62, 120, ROOFS[4], 26), 12, -246, turn=4)


def bandstand(rng):
    drum = [
        solid(box(-4, 14, 22, 18, 3), "#e03450", stroke("M-4 30l6 -14l5 14l5 -14l6 14", "#ffe0a0", 1.2), depth=2),
        solid(oval(7, 14, 11, 4), BONE, depth=1)]
    horn = solid("M-20 -10L4 -14Q10 -16 13 -24Q18 -10 15 -2Q10 -8 4 -9L-20 -7Z", "#ffc838", depth=1.5, edge=.9)
    yield [basin(rng, 84, 16), fill(oval(0, -16, 78, 29), linear("#a86038", "#e0a060")), halo(0, -50, 96)]
    yield [place(skeleton(top_hat(), horn), -42, -12, .85), place(skeleton(bow(), drum), 22, -8, .85)]
    yield (timber(rng, (x, -14), (x, -98), 6, "#f0e0e8") for x in (-76, 76))
    yield shingles(rng, patch([(-2, -152), (-34, -120), (-92, -102)], [(2, -152), (34, -120), (92, -102)], .04), 12, 4,
                   "#d84868")
    yield [
        fairy_lights([(-88, -98), (0, -88), (88, -98)], 9, size=2.4),
        solid(oval(0, -154, 5), "#ffd04e", depth=2),
        notes(104, -60)]


def well(rng):
    return join((timber(rng, (x, -20), (x, -74), 5) for x in (-25, 25)), basin(rng, 30, 22),
                rope([(0, -70), (0, -48)], 1.4), place(barrel(rng), 0, -34, .22),
                shingles(rng, patch([(-24, -92), (-36, -66)], [(24, -92), (36, -66)]), 6, 3, ROOFS[3]))


def streets(scene):
    rng, area = scene.rng, whole(scene)
    setts = [(x + row % 2 * 13 + rng.uniform(-2, 2), 30 + row * 13 + 9 * math.sin(x / 130 + row / 9))
             for row in range(106) for x in range(LEFT, RIGHT + 26, 26)]
    rng.shuffle(setts)
    tones = ("#604890", "#684c94", "#5c448c", "#705498", "#644490")
    paving = (stroke("".join(f"M{x:.0f} {y:.0f}h13" for x, y in setts[index::5]), tone, 10.5)
              for index, tone in enumerate(tones))
    ground(scene, across(rng, 52, 0), ("#443878", "#503878", "#543874"), paving,
           mottling(rng, area, ("#9860a8", "#302060"), .6))
    paved(scene, "#d8acb0", "#b8a0d0")


def gardens(scene):
    rng = scene.rng
    blooms = scene.kit(lambda rng: flowers(rng, rng.choice(("#ff88b8", "#ffd860", "#f0e8ff")), "#48906c"))
    shrubs, maples = scene.kit(lambda rng: bush(rng, EVERGREEN, "#ff88a8")), scene.kit(
        lambda rng: tree(rng, rng.choice((AUTUMN, SCARLET))), 3)
    for x, y, rx, ry in ((870, 1180, 74, 34), (676, 428, 48, 26), (312, 170, 50, 28), (950, 740, 50, 26), (130, 1130,
                                                                                                           70, 30)):
        corners = oblong(rng, x, y, rx, ry, .06)
        scene.add(
            "ground",
            island(rng, corners, LAWN, STONE, sward(rng, (x - 100, y - 90, 200, 180), ("#70b890", "#204858")),
                   height=8))
        scene.plant(maples, TREE, (x, y - 2, .55 + rx / 330))
        scene.plant(shrubs, BUSH, (x + rx * .55, y + 10, .7))
        scene.plant(blooms, (30, 18), (x - rx * .6, y + 8, 1), (x - rx * .1, y + 20, 1), shadow=False)


def houses(scene):
    rng = scene.rng
    for x, y, scale, width, storeys, wall, roof, gabled in HOUSES:
        size = (width * scale * 1.5, (storeys * 80 + width * (.9 if gabled else .55)) * scale)
        scene.put(lane_house(rng, width, storeys, wall, roof, gabled), x, y, scale, size)
        scene.light(x, y + 6, 110, alpha=.55)
    scene.put(inn(rng), 150, 770, .68, (220, 200))
    scene.put(belfry(rng), 946, 600, .84, (90, 300))
    scene.light(160, 770, 170)


def fair(scene):
    rng = scene.rng
    scene.add("ground", fill(oval(720, 1040, 150, 78), "#9878b0", .5),
              (stroke(oval(720, 1040, reach, reach * .52), "#c0a0c8", 9, .6, "13 13") for reach in (112, 130, 148)))
    scene.put(fountain(rng), 720, 1040, .95, (260, 140))
    scene.light(720, 1010, 190, "#70e0ff", .5)
    wares = ((420, 722, "#e04858", lambda rng: place(pumpkin(rng), scale=.22)), (544, 722, "#38a89c", potion),
             (668, 712, "#f0a030", lambda rng: lollipop(rng, 34, rng.choice(SUGARS))))
    for x, y, colour, ware in wares:
        scene.put(stall(rng, colour, ware), x, y, .95, (110, 110))
        scene.light(x, y, 100)
    scene.put(bandstand(rng), 478, 172, .9, (170, 140))
    scene.light(478, 170, 150)
    scene.put(well(rng), 350, 606, .8, (60, 76))
    for figure, x, y in ((child("#8448d0", witch_hat()), 612, 1120), (child("#e04858", top_hat()), 650, 1140),
                         (ghost(bow()), 694, 1156), (child("#48a878", bobble_hat()), 742, 676),
                         (ghost(top_hat()), 596, 170), (cat(), 330, 748), (cat("#d88038", "#ffe0a0"), 900, 1010)):
        scene.put(figure, x, y, .85, (34, 50))
    strings = (((540, 920), (720, 900), (930, 850)), ((-80, 170), (-20, 180), (30, 150)),
               ((-70, 650), (0, 670), (70, 620)), ((990, 400), (1050, 400), (1110, 350)))
    scene.add("air", (bunting(rng, string, int(math.dist(string[0], string[2]) / 17), 14) for string in strings))


def clutter(scene):
    street_lamps(scene, (360, 1236), (790, 180), (850, 960), (640, 1236))
    scene.scatter(scene.kit(
        lambda rng: [halo(0, -20, 130, alpha=.4), pumpkin(rng, face=rng.randrange(3))]), (190, 110), 14, (.24, .34))
    scene.scatter(
        scene.kit(
            lambda rng: [place(crate(rng), 30, -4),
                         place(barrel(rng), -26, 4),
                         place(pumpkin(rng), 32, -54, .45)], 2), (130, 90), 5, (.42, .5))
    scene.scatter(
        scene.kit(lambda rng: [place(barrel(rng), 0, 0, .4),
                               place(bush(rng, EVERGREEN, "#ffc860"), 0, -20, .8)], 2), (64, 56), 3, (.8, 1))
    rng = scene.rng
    scene.add("ground",
              (place(fill(MAPLE, rng.choice(AUTUMN[1:4])), *spot_in(rng,
                                                                    (LEFT, 70, WIDTH, 1200)), 11, rng.uniform(0, 360))
               for _ in range(150)))


def graveyard_fence(scene):
    rng = scene.rng
    for left, right in ((LEFT - 10, 640), (780, RIGHT + 10)):
        scene.sort_in(60, railings(rng, (left, 40), (right, 40), int((right - left) / 17), 46),
                      masonry(rng, upright(left, 36, right - left, 26), int((right - left) / 30), 2, TOMBSTONE),
                      solid(box(left, 31, right - left, 8, 3), lighter(TOMBSTONE, .25), depth=2, edge=1))
    scene.close_top(84)
    scene.sort_in(61, scrollwork("M644 -6C644 -56 776 -56 776 -6M644 14C650 -36 770 -36 776 14", 3.4, "#505898"),
                  place(flying_bat("#ffd060"), 710, -34, .8))
    for x in (-60, 120, 330, 642, 778, 990, 1150):
        scene.put(gate_post(rng), x, 68, .76 if abs(x - 710) < 80 else .58)


def paint(district):
    scene = Scene(district, "#f4e8ff")
    for part in (streets, graveyard_fence, gardens, houses, fair, clutter):
        part(scene)
    scene.add("air", (smoke([(x, y), (x + 14, y - 26), (x - 2, y - 52), (x + 24, y - 90)], 20, "#f0d0ff", .5)
                      for x, y in ((226, 548), (1118, 530))), motes(scene.rng, scene.area, 30, "#ffc860", 1.4),
              (place(flying_bat(), x, y, size, turn)
               for x, y, size, turn in ((880, 330, .6, -14), (1030, 310, .45, 12))))
    return scene
