"""Sleepy Graveyard: the stones are tucked in for the night, and the ghosts are up."""

from carpentry import rail_fence, rope
from churchyard import MIST, TOMBSTONE, WILLOW, crypt, hammock, nightcap, sleeper, snores
from clockwork import bell
from confectionery import cherry, gumdrop
from critters import owl
from crossings import street_lamps
from folk import bobble_hat, bow, face, ghost, notes, sheep, skeleton, top_hat, witch_hat
from greenery import BUSH, bush, crown, flowers, tree
from heavens import fog, motes, stars, streaks
from houses import arch, door, window
from lamps import candle, lit_glass
from land import across, blades, cliff, ground, knoll, mottling, oblong, sampled, shingle, sward, water, whole
from marsh import GLIMMER, water_lily
from pen import *
from roads import paved
from scene import Scene
from surfaces import border, masonry, patch, shingles, upright
from terrain import gravestone, rock
from undergrowth import reeds, toadstool
from woodland import bare_tree, fir, hanging_fronds, ivy, limbs

TURF = "#34709c"
MOONLIT = ("#1c2864", "#285890", "#3890b0", "#78c8d0", "#d0f8f0")
CAPS = ("#e05070", "#48a0d8", "#f0a040", "#9868d8", "#58b8a8")
QUILTS = (("#d06888", "#f0d0a8", "#7c68c0"), ("#48a0a8", "#e0d8c0", "#5870c0"), ("#e09040", "#f8e8c0", "#c05068"))


def chapel(rng):
    nave, tower = upright(-30, -96, 190, 96), patch([(-104, -190), (-112, 4)], [(-28, -194), (-22, 4)])
    yield [masonry(rng, nave, 8, 7, darker(TOMBSTONE, .1)), glow(70, -96, 130, SHADOW, .7, 26)]
    yield (place(window(rng, 22, 48, light=light, frame="#485090"), x, -46)
           for x, light in ((16, "#ffb13d"), (68, "#ff88b8"), (120, "#70e0d0")))
    yield shingles(rng, patch([(-30, -176), (-30, -92)], [(140, -166), (152, -124), (176, -92)], .03), 13, 7, "#6858b8")
    yield solid(border(tower), TOMBSTONE, masonry(rng, tower, 4, 14, lighter(TOMBSTONE, .1)), depth=12)
    yield [
        place(door(rng, 38, 64, "#3c7c94", TOMBSTONE), -67, 4),
        place([fill(arch(36, 54, .5), lit_glass(), edge="#485090", width=4),
               place(bell(), 0, -46, .3)], -66, -118)]
    yield [
        place(nightcap("#e05070"), -66, -190, 1.25, -4),
        ivy(rng, [(160, 0), (150, -50), (162, -90)], 22, "#388c90", 12)]


def teacup():
    return join(stroke(oval(7, -5, 3), "#ffd8e8", 1.6), solid("M-6 -9H6Q6 0 0 0T-6 -9Z", "#ffd8e8", depth=1, edge=.8))


def tea_table(rng):
    cloth = scalloped([polar(0, -16, 52, angle, .36) for angle in range(0, 181, 20)], .6, False) + "V-34H52Z"
    return join(
        solid(cloth, "#d878a8", depth=4),
        solid(oval(0, -34, 52, 18), "#fff0f4", stroke(oval(0, -34, 44, 14), "#d878a8", 2, dash=".1 5"), depth=2),
        place(teacup(), -30, -30), place(teacup(), 8, -22), place(candle(rng, 18, 7), -8, -36),
        place(gumdrop(rng, 18, "#ffc050"), 26, -32), place(cherry(3.4), 26, -49))


def angel(rng):
    """A statue that has nodded off."""
    wing = solid("M6 -84C20 -116 48 -116 46 -92Q44 -84 38 -82Q38 -70 28 -70Q24 -58 10 -60Z", "#c0ccf4", depth=4)
    return join(
        solid(box(-26, -38, 52, 38, 3), TOMBSTONE, masonry(rng, upright(-26, -38, 52, 38), 2, 3, TOMBSTONE)),
        solid(box(-31, -44, 62, 9, 3), "#b0bcec", depth=2), wing, place(wing, flip=True),
        solid("M-9 -88H9Q16 -66 21 -44Q0 -39 -21 -44Q-16 -66 -9 -88Z", "#c0ccf4",
              stroke("M-11 -74Q0 -60 11 -74M-5 -58v14M6 -58v14", TOMBSTONE, 1.6), depth=5),
        solid(oval(2, -98, 14, 13), "#d0d8f8", depth=3), place(face(0, 0, 5, asleep=True), 3, -98, turn=14),
        stroke(oval(5, -117, 12, 3.4), luminous("#ffe080"), 2.6))


def willow(rng):
    wood = [[(0, 0, 58), (4, -50, 36), (-8, -130, 32), (6, -210, 24)], [(0, -130, 22), (50, -190, 17), (150, -206, 8)],
            [(0, -30, 26), (-26, -4, 18), (-56, 6, 2)], [(0, -30, 26), (28, -4, 18), (58, 6, 2)]]
    yield hanging_fronds(rng, [(-100, -200), (0, -210), (110, -210)], 20, 150, WILLOW[:4])
    yield limbs(rng, wood, "#5c58a0", "#a0c8f8")
    yield [
        rope([(14, -84), (30, -78)], 2),
        rope([(138, -78), (146, -140), (140, -204)], 2),
        place(hammock(), 84, -64, .72)]
    yield crown(rng, 20, -236, 110, 38, MOONLIT, 22)
    yield [
        hanging_fronds(rng, [(-104, -220), (-70, -200), (-30, -196)], 14, 150, WILLOW),
        hanging_fronds(rng, [(-20, -200), (70, -200), (140, -220)], 18, 62, WILLOW)]


def lawn(scene):
    rng, area = scene.rng, whole(scene)
    swells = ((300, 1190, 340, 110), (1000, 1180, 240, 100), (420, 600, 250, 100), (1020, 560, 260, 110),
              (30, 330, 240, 110), (10, 960, 220, 90))
    shore = across(rng, -4, 22)
    scene.add("ground", (stroke(curve(shore), GLIMMER, width, alpha)
                         for width, alpha in ((60, .06), (30, .1), (12, .3))))
    ground(scene, shore, ("#246878", "#204880", "#203c80", "#203c7c", "#283478"),
           mottling(rng, area, ("#4890b8", "#182868", "#388898", "#4058b0")), (knoll(rng, *swell, "#68b0d8", "#101c58")
                                                                               for swell in swells),
           sward(rng, area, ("#182c68", "#78c8d8", "#48a0b0")), stroke(curve(shore), "#68a878", 12, .6))
    scene.plant(
        scene.kit(lambda rng: reeds(rng, 56, "#48987c")), (30, 56),
        *((x, y + 12, rng.uniform(.6, 1.1)) for x, y in sampled(shore, 50)
          if abs(x - 330) > 70 and rng.random() < .6), shadow=False)
    paved(scene, "#b0c0f0", None, 3, 24, .6)
    scene.add("road",
              (blades(rng, [scene.district.beside(rng.uniform(0, 2500), rng.choice((-42, 42)))
                            for _ in range(120)], tone, 1, 11) for tone in ("#286088", "#4898b0")))


def dormitory(scene):
    rng = scene.rng
    for index, (x, y) in enumerate(
        ((130, 1170), (256, 1190), (382, 1180), (500, 1150), (970, 1200), (1040, 1090), (910, 540), (1040, 520))):
        scene.put(sleeper(rng, CAPS[index % 5], ("round", "shouldered")[index % 2], QUILTS[index % 3]), x, y, .58,
                  (150, 76))
        scene.put(candle(rng, 14, 6), x + 36, y + 16, 1, (170, 10), shadow=False)
        scene.light(x + 30, y + 10, 70)
    scene.add("air", snores(290, 1096, 8), snores(966, 1112, 8), snores(926, 440, 8))
    scene.put(rail_fence(rng, [(-24, 0, 30), (24, -4, 30)]), 600, 1170)
    scene.put(place(sheep("#e0e8ff"), 0, -34, turn=14), 600, 1172, .85)
    scene.put(sheep("#e0e8ff"), 636, 1216, .8)


def moon_pond(scene):
    rng = scene.rng
    moon = [
        glow(500, 826, 110, "#d8ecff", .7, 50),
        fill(oval(500, 826, 40, 23), "#f0f8ff"),
        streaks(rng, (450, 806, 100, 44), 12, ("#4870c0", ), .8, 60, 3.4)]
    banks = oblong(rng, 460, 836, 160, 70)
    water(scene, banks, "#182880", "#4888d8", "#4858a0", moon, stars(rng, (300, 770, 320, 200), 70))
    shingle(scene, banks, 12, TOMBSTONE, "#48a0a8")
    rod = stroke("M-6 6Q30 -34 76 -30", "#c09458", 2) + stroke("M76 -30V56", "#e0f0ff", .7) + fill(
        oval(76, 56, 3), "#ff5060")
    scene.put(rock(rng, 56, 26, TOMBSTONE), 316, 850)
    scene.put(place(skeleton(bobble_hat(), rod), 0, -16), 318, 851, .95, shadow=False)
    scene.put(water_lily(), 420, 884, .55, shadow=False)
    scene.put(angel(rng), 716, 820, 1, (80, 120))
    scene.put(crypt(rng), 908, 828, .62, (190, 190))
    scene.light(900, 810, 150)


def night_life(scene):
    rng = scene.rng
    scene.put(willow(rng), 60, 660, 1, (230, 280))
    scene.put(tea_table(rng), 450, 592, 1, (110, 56))
    for x, y, hat, flip in ((376, 590, top_hat(), False), (524, 584, bow(), True), (446, 540, witch_hat("#38a89c"),
                                                                                    False)):
        scene.put(ghost(hat, teacup()), x, y, 1.05, flip=flip)
    scene.light(446, 570, 140)
    scene.add(
        "ground",
        cliff(rng, [(620, 260), (690, 318), (820, 340), (980, 330), (1110, 290), (1220, 280)], 48, "#7880c8",
              "#30689c"))
    scene.close([(620, 250), (1220, 270), (1220, 340), (980, 400), (690, 380)])
    scene.put(chapel(rng), 820, 296, .86, (250, 230))
    scene.light(830, 290, 190)
    for x, y, scale in ((432, 280, 1.2), (486, 300, 1), (532, 286, .8)):
        scene.put(ghost(singing=True), x, y, scale, (50, 60))
    scene.add("air", notes(492, 226))
    street_lamps(scene, (110, 880), (790, 600), (390, 180), (812, 1236))


def growth(scene):
    bare = scene.kit(lambda rng: bare_tree(rng, 200, "#5c58a0", MIST), 3)
    scene.plant(bare, (170, 180), (130, 330, 1), (590, 200, .7), (0, 1070, .9))
    scene.put(owl("#9888c0"), 132, 234, .55, shadow=False)
    scene.fringe(
        scene.kit(lambda rng: fir(rng, 170, "#3888a8"), 3) + scene.kit(lambda rng: tree(rng, MOONLIT, "#5c58a0"), 2),
        (110, 160), 28, (.75, 1.15), 190)
    scene.scatter(scene.kit(lambda rng: sleeper(rng, rng.choice(CAPS), rng.choice(("round", "shouldered"))), 5),
                  (120, 120), 11, (.38, .48))
    scene.scatter(
        scene.kit(
            lambda rng: place(gravestone(rng, shape=rng.choice(
                ("round", "pointed", "shouldered"))), turn=rng.uniform(-10, 10)), 6), (90, 90), 20, (.3, .44))
    scene.scatter(scene.kit(lambda rng: bush(rng, MOONLIT)), BUSH, 22)
    scene.scatter(scene.kit(lambda rng: toadstool(rng, "#70d8f0", True, 1.3), 2), (90, 110), 22, (.12, .2),
                  shadow=False)
    scene.scatter(scene.kit(lambda rng: flowers(rng, rng.choice(("#e0e8ff", "#c098f8")), "#4090a8")), (30, 18), 70,
                  shadow=False)


def paint(district):
    scene = Scene(district, "#ecf0ff")
    for part in (lawn, dormitory, moon_pond, night_life, growth):
        part(scene)
    rng = scene.rng
    scene.add("lights", glow(520, 760, 560, "#b0d8ff", .4))
    scene.add("air",
              (fog(rng, (x, y, 520, 70), MIST, .17, 5)
               for x, y in ((-172, 1190), (640, 860), (-120, 660), (700, 370), (-100, 60), (600, 50), (760, 1190))),
              motes(rng, scene.area, 50, "#a0f0f0", 1.5))
    return scene
