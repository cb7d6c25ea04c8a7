"""Bubbling Bog: a boardwalk over green water, past stilt huts, a frog choir and the cauldron that makes the bubbles."""

from carpentry import barrel
from critters import frog
from folk import INK, bow, fire, notes, top_hat
from greenery import bush, crown
from heavens import fog, motes, spot_in, streaks
from lamps import IRON, fairy_lights, halo, lantern, lit_glass
from land import bounds, cliff, ground, island, mottling, oblong, sampled, sward, whole
from marsh import GLIMMER, bubble, deck, hut, lily_pad, moss, punt, ripples, water_lily
from pen import *
from roads import boardwalk, stairs
from route import LEFT, RIGHT, WIDTH
from scene import Scene
from surfaces import timber
from undergrowth import fern, reeds, toadstool
from woodland import bough, limbs

PEAT = "#585038"
TURF = "#4c9450"
CANOPY = ("#0c3440", "#18604c", "#34905c", "#78c060", "#d0f090")
BREW = "#a0f040"
ISLANDS = ((830, 660, 120, 52), (390, 346, 140, 44), (-60, 1160, 190, 74), (1130, 960, 170, 80), (-90, 780, 170, 84),
           (1130, 380, 190, 86), (-60, 340, 180, 80), (620, 1226, 70, 20), (1150, 1230, 110, 44))


def cauldron(rng):
    pot = "M-52 -84C-84 -50 -60 -8 0 -8S84 -50 52 -84Z"
    yield [timber(rng, (-50, 2), (30, -8), 11), timber(rng, (50, 2), (-30, -8), 11), halo(0, 0, 90, ry=36)]
    yield [stroke(oval(side * 64, -62, 9), IRON, 4) for side in (-1, 1)]
    yield solid(pot, "#504478", glow(0, -4, 66, luminous("#ff9030"), .8, 30),
                fill(taper([(-46, -68), (-52, -50), (-44, -34)], 0, 6, 0), "#ffffff", .4), depth=10)
    yield [
        solid(oval(0, -86, 60, 19), "#685c94", depth=3),
        fill(oval(0, -87, 50, 13), lit_glass(BREW)),
        timber(rng, (14, -88), (52, -146), 6, "#c09458")]
    yield [fill("M-40 -78Q-38 -48 -31 -50T-24 -70Q-16 -56 -12 -76Z", luminous("#b8f858")), halo(0, -116, 90, BREW, .45)]
    yield (place(fire(), x, 0, size) for x, size in ((-26, .7), (26, .75), (0, .9)))
    yield (bubble(x, y, radius) for x, y, radius in ((-18, -100, 13), (12, -126, 9), (-22, -150, 14), (4, -186, 8)))


def walking_hut(rng):
    """It has a hen's legs."""
    for side in (-1, 1):
        leg = f"M{side * 22} -64L{side * 38} -36L{side * 28} -4m-17 6l17 -6l17 6m-17 -6v11"
        yield [
            stroke(leg, "#74400a", 10),
            stroke(leg, "#f0b038", 7),
            solid(oval(side * 24, -60, 17, 16), "#c07840", depth=4)]
    yield place([hut(rng, 66, "#a87858", "#c89850"), timber(rng, (-70, 4), (70, 4), 10)], 0, -70, turn=-4)


def serpent():
    colour, fin = "#9060d0", "#ff88b8"
    for x, size in ((70, 1), (150, .74)):
        spine = [polar(0, 0, 26, angle, 1.25) for angle in range(180, 361, 30)]
        yield place([
            ripples(-26, 0, 22),
            ripples(26, 0, 22), (fill(oval(*polar(0, 0, 35, angle, 1.2), 7), fin) for angle in range(210, 345, 24)),
            solid(taper(spine, 22, 22), colour, depth=5)], x, 0, size)
    yield [
        ripples(0, 0, 30),
        solid(taper([(0, 0), (8, -34), (-4, -70)], 30, 24, 24), colour, stroke("M-12 0Q-2 -34 -14 -64", "#f8d8b0", 9),
              depth=5)]
    yield solid("M-46 -68C-48 -84 -34 -84 -28 -86C-20 -106 16 -102 14 -76C10 -54 -42 -52 -46 -68Z", colour, depth=5)
    yield [
        fill(oval(-20, -85, 6, 7) + oval(-6, -84, 6, 7), "#ffffff", edge=INK, width=.8),
        fill(oval(-22, -84, 2.8) + oval(-8, -83, 2.8) + oval(-39, -75, 1.4), INK),
        stroke("M-36 -65Q-18 -60 -6 -70", INK, 1.5),
        place(water_lily(), -2, -96, .55, 16)]


def heron():
    return join(
        ripples(0, 0, 14), stroke("M0 0V-34M4 -34l9 10l-12 3", "#e0a040", 2), fill("M-14 -84l-22 5l22 2Z", "#f8b838"),
        solid("M-15 -82C-12 -94 2 -88 -3 -78Q-12 -66 -4 -58Q18 -58 28 -30Q-6 -26 -13 -48Q-19 -64 -11 -76Z", "#c8d8f0",
              fill("M-2 -52Q18 -52 26 -32Q2 -32 -2 -52Z", "#7890c0"), depth=3, edge=1), fill(oval(-10, -83, 1.3), INK))


def swamp_tree(rng):
    wood = [[(0, -18, 30), (-4, -60, 19), (6, -140, 14)]]
    wood += [[(side * 4, -46, 11), (side * 17, -24, 10), (side * 30, -10, 7), (side * 34, rng.uniform(0, 5), 4)]
             for side in (-1.1, -.4, .35, 1)]
    return join(limbs(rng, wood, "#707058", "#c0f0a0"), moss(rng, 4, -128, 56, 62),
                crown(rng, 4, -146, rng.uniform(52, 64), 22, CANOPY, 17))


def waters(scene):
    rng, area = scene.rng, whole(scene)
    brink = [(LEFT - 40, 10), (40, 40), (240, 14), (440, 30), (580, 24), (760, 34), (960, 8), (RIGHT + 40, 36)]
    ground(scene, brink, ("#145058", "#187870", "#20887c", "#187474", "#1c6c78"),
           mottling(rng, area, ("#48b890", "#0c4458", "#30a078"), .7),
           streaks(rng, area, 420, (GLIMMER, "#083848", "#60d0a8"), .26, 100, 4.5))
    roots = (limbs(rng, bough(rng, x, y + 4, 90, 74, 13, 1), "#905050", "#ffb888") for x, y in sampled(brink, 150)
             if abs(x - 580) > 70)
    scene.add("ground", cliff(rng, brink, 46, "#785058", "#803a46", False), roots,
              place(stroke(curve(brink), GLIMMER, 2, .35, "40 14 12 9"), 0, 56))
    scene.close_top(100)
    for _ in range(26):
        x, y = spot_in(rng, (LEFT, 120, WIDTH, 1100))
        weed = "".join(oval(rng.gauss(x, 30), rng.gauss(y, 10), size, size * .5) for size in (2, 3, 4.5) * 14)
        scene.add("ground", glow(x, y, 80, "#70c060", .35, 30), fill(weed, "#90d060", .6))
    boardwalk(scene, "#c8a068", GLIMMER)
    stairs(scene, 86, 14, "#b88860")


def islands(scene):
    rng = scene.rng
    trees, rushes = scene.kit(swamp_tree), scene.kit(lambda rng: reeds(rng, 62, "#58a858"))
    low = scene.kit(lambda rng: fern(rng, 34, "#68b860"), 2) + scene.kit(
        lambda rng: place(toadstool(rng, "#c0f058", True, 1.3), scale=.2), 2) + scene.kit(
            lambda rng: bush(rng, CANOPY), 2)
    for x, y, rx, ry in ISLANDS:
        corners = oblong(rng, x, y, rx, ry)
        area = bounds(corners)
        scene.add(
            "ground",
            island(rng, corners, TURF, PEAT, mottling(rng, area, ("#a0d060", "#206048"), 3),
                   sward(rng, area, ("#a8e070", "#206048") * 2), height=13, wash=GLIMMER))
        if abs(x - 512) > 500:
            scene.scatter(trees, (120, 170), int(rx / 42), (.8, 1.2), area, corners)
        scene.plant(
            rushes, (30, 56),
            *((*polar(x, y + 14, rx, angle + rng.uniform(-14, 14), ry / rx), rng.uniform(.6, 1))
              for angle in (10, 40, 150, 175)), shadow=False)
        scene.scatter(low, (44, 30), int(rx / 24), (.7, 1), area, corners, shadow=False)
        scene.close(oblong(rng, x, y + 8, rx + 22, ry + 22, 0))
    scene.plant([stamp(ripples(0, 0, 44), tree)
                 for tree in trees], (120, 170), (130, 250, .9), (930, 250, .85), (40, 1010, .8), shadow=False)
    scene.scatter(rushes, (40, 56), 26, (.5, .9), shadow=False)


def dwellers(scene):
    rng = scene.rng
    for x, y, scale, flip in ((250, 1030, .56, False), (1040, 700, .54, True)):
        home = [
            deck(rng, -156, 140, 70),
            hut(rng, 94),
            place(barrel(rng), -122, 4, .6),
            fairy_lights([(-150, 20), (-70, 38), (0, 22), (70, 38), (136, 20)], 12, (GLIMMER, "#ffc850"), 5)]
        scene.put(place(home, 0, -70), x, y, scale, (180, 200), flip=flip)
        scene.light(x, y, 150, alpha=.5)
        scene.add("ground", streaks(rng, (x - 40, y + 4, 80, 44), 14, ("#ffd070", ), .7, 50, 3.4))
    scene.put(cauldron(rng), 830, 672, .9, (140, 150))
    scene.light(830, 660, 240, BREW, .35)
    scene.put(walking_hut(rng), 390, 352, .8, (150, 220))
    scene.light(390, 300, 140)
    scene.put(serpent(), 860, 1190, .95, (300, 100), shadow=False)
    scene.put(punt(rng), 520, 976, .66, (170, 90), shadow=False)
    scene.light(470, 970, 120, alpha=.5)
    scene.put(heron(), 626, 1232, .8, (44, 84))
    for x, y, size, colour, hat in ((400, 610, 48, "#74c03c", top_hat()), (500, 660, 58, "#a0c838", bow()),
                                    (596, 606, 44, "#48b878", None), (612, 700, 34, "#e0b040", None)):
        scene.add("ground", ripples(x, y + 2, size), place(lily_pad(rng, size), x, y, squash=1.3))
        scene.put([frog(colour), hat and place(hat, 0, -36, .8)], x, y + 2, size / 48, (size * 2, 50))
    scene.add("air", notes(452, 580), notes(556, 590))
    scene.light(500, 630, 200, "#e0ffa0", .5)
    for x, y in ((270, 1180), (900, 900), (146, 640), (846, 330), (670, 1030), (520, 170), (590, 410)):
        scene.put(
            [ripples(0, 0, 14),
             timber(rng, (0, 0), (1, -44), 6, "#6c5040"),
             place(lantern("#d0f860"), 1, -70, .48)], x, y, size=(30, 70), shadow=False)
        scene.light(x, y, 70, BREW, .5)


def paint(district):
    scene = Scene(district)
    for part in (waters, dwellers, islands):
        part(scene)
    rng = scene.rng
    scene.scatter(
        scene.kit(lambda rng: [lily_pad(rng, 24),
                               place(lily_pad(rng, 15), 30, 9),
                               place(water_lily(), 0, 0, .5)]), (70, 24), 18, shadow=False)
    scene.scatter(scene.kit(lambda rng: place(lily_pad(rng, 22), squash=1.25), 6), (44, 16), 70, (.5, 1.1),
                  shadow=False)
    scene.scatter(scene.kit(lambda rng: [bubble(
        0, 0, 14, True), bubble(22, 7, 7, True), bubble(6, -34, 5)], 1), (50, 30), 26, (.6, 1.2), shadow=False)
    scene.add("air", (fog(rng, (x, y, 480, 70), "#c0f8c0", .14, 5)
                      for x, y in ((-172, 1200), (740, 1000), (-172, 800), (740, 420), (0, 90))),
              motes(rng, scene.area, 90, "#e0ff70", 1.7))
    return scene
