"""Whispering Wood: a toadstool village, a dozing oak, a fairy ring and a circle of humming stones."""

from carpentry import rope
from confectionery import CREAM
from critters import mouse, owl, shut_eyes
from crossings import bridge
from folk import INK, campfire, hedgehog, snail
from greenery import BUSH, GOLDEN, SCARLET, TREE, bush, crown, poplar, tree
from heavens import fog, motes, spot_in
from houses import chimney, door, house, window
from lamps import fairy_lights, halo, hung, lantern
from land import across, course, ground, knoll, mottling, oblong, sward, water, whole
from old_trees import RUST, SHINE, old_face, shelf_fungus, signpost
from pen import *
from roads import track
from route import LEFT, WIDTH
from scene import Scene
from surfaces import boards, patch, timber
from terrain import crystal_cluster, rock
from undergrowth import fern, toadstool
from woodland import AUTUMN, MAPLE, fir, ivy, leaf, limbs

HEATHER = ("#301048", "#602070", "#983880", "#d06090", "#ffa8a8")
FLOOR = "#843c44"


def toadstool_house(rng, colour):
    cap = "M-78 -70C-74 -120 -30 -152 4 -150S74 -116 78 -70Q0 -44 -78 -70Z"
    spots = (fill(blob(x, y, size, size * .72, rng), "#fff0dc")
             for x, y, size in ((-52, -90, 12), (-24, -126, 13), (36, -118, 11), (54, -82, 10), (-14, -76, 7)))
    return join(
        place(chimney(rng, 50), 44, -112, .7, 12),
        solid("M-42 0C-54 -24 -38 -56 -32 -76H32C38 -56 54 -24 42 0Q0 12 -42 0Z", "#f8e0c0",
              glow(0, -62, 60, "#682040", .7, 24), depth=9), place(door(rng, 24, 40, "#389890", "#d8b8a8"), -12, 4),
        place(window(rng, 17, 17, "round"), 26, -28), solid(cap, colour, spots, depth=11),
        place(window(rng, 20, 20, "round"), 10, -96))


def giant_trunk(rng, girth, height):
    wood = [[(0, 0, girth * 1.25), (2, -height * .25, girth), (-4, -height * .65, girth * .92), (0, -height, girth)]]
    for side in (-1, 1):
        wood += [[(side * girth * .25, -girth * .5, girth * .42), (side * girth * .62, -8, girth * .3),
                  (side * girth * 1.15, 12, 2)],
                 [(side * girth * .2, -height * .7, girth * .4), (side * girth * .7, -height * .92, girth * .26),
                  (side * girth * 1.1, -height * 1.05, girth * .14)]]
    wood.append([(6, -30, girth * .35), (12, 4, girth * .26), (30, 26, 2)])
    return limbs(rng, wood, "#844858", "#ffb888")


def dozing_oak(rng):
    return join(giant_trunk(rng, 112, 190), place(old_face(rng), 0, -108, .66), shelf_fungus(rng, 58, -56, .6),
                shelf_fungus(rng, -60, -70, .5, "#d878a8"), crown(rng, 0, -232, 144, 56, AUTUMN, 23),
                hung(lantern(), 124, -180, 22, .6))


def tree_house(rng):
    rungs = (timber(rng, (-52, -y), (-30, -y), 3.4, "#d8a868") for y in range(8, 112, 15))
    yield [crown(rng, 0, -250, 124, 62, HEATHER, 23), giant_trunk(rng, 70, 210)]
    yield [timber(rng, (0, -64), (side * 72, -112), 8) for side in (-1, 1)]
    yield [
        boards(rng, patch([(-84, -136), (-96, -112)], [(84, -136), (96, -112)]), 11, "#c88850"),
        place(house(rng, 124, 1, "#f0cc9c", "#3c8c80", 3), -8, -124, .72)]
    yield [
        rope([(-52, -112), (-52, 4)], 2),
        rope([(-30, -112), (-30, 4)], 2), rungs,
        fairy_lights([(-96, -110), (-46, -100), (0, -108), (46, -100), (96, -110)], 10, size=2.6)]
    yield place(owl(), 80, -122, .6)


def fox():
    """Asleep in its tail."""
    return join(
        solid("M-20 -4C-26 -34 30 -40 32 -10Q30 2 0 2Z", "#e87028", depth=5),
        solid("M-34 -22L-34 -38L-24 -30H-16L-6 -38L-6 -22Q-4 -12 -20 -4Q-36 -12 -34 -22Z", "#f88830",
              fill("M-38 -18Q-24 -16 -20 -6Q-16 -16 -2 -18V0H-38Z", "#fff0dc"), depth=2, edge=1.1),
        place([shut_eyes(6.5, -20, 2.8, INK), fill(oval(0, -7, 2.2), INK)], -20),
        solid("M32 -14C40 10 0 12 -16 2C-2 -10 20 -2 32 -14Z", "#f08030", fill(oval(-12, 2, 14, 12), "#fff0dc"),
              depth=3, edge=1.1))


def fallen_log(rng):
    rings = (stroke(oval(-84, -20, size * .6, size), "#a86848", 1.2) for size in (17, 13))
    return join(
        limbs(rng, [[(-84, -20, 42), (0, -24, 42), (84, -32, 36)], [(20, -30, 14), (38, -58, 10), (54, -70, 7)]],
              "#905050", "#ffb888"),
        solid(oval(-84, -20, 14, 22), "#e8b880", rings, fill(oval(-84, -20, 6, 11), "#381428"), depth=2),
        ivy(rng, [(30, -44), (56, -36), (84, -40)], 12, "#48906c", 12), shelf_fungus(rng, -10, -16, .45),
        place(snail(), -30, -42, 1.05))


def menhir(rng, height):
    runes = ("M2 -9A9 9 0 1 0 8 5A8 8 0 0 1 2 -9Z", "M0 -11Q1 -1 8 0Q1 1 0 11Q-1 1 -8 0Q-1 -1 0 -11Z",
             curve([polar(0, 0, step * .7, step * 50) for step in range(14)]))
    rune = rng.choice(runes)
    return join(rock(rng, 44, height, "#9878a8", "#58907c"),
                place([halo(0, 0, 30, SHINE, .7), stroke(rune, luminous("#d0fff8"), 2.2)], -2, -height * .4))


def forest_floor(scene):
    rng, area = scene.rng, whole(scene)
    swells = ((540, 1080, 260, 110), (960, 1160, 260, 110), (200, 300, 260, 130), (560, 720, 220, 90), (100, 1240, 260,
                                                                                                        90))
    litter = (fill(
        "".join(
            taper([spot, polar(*spot, 5, turn -
                               14, .6), polar(*spot, 11, turn, .6)], 0, 5, 0)
            for spot, turn in ((spot_in(rng, area), rng.uniform(0, 360)) for _ in range(190))), colour, .8)
              for colour in (*RUST[2:], "#b04878"))
    ground(scene, across(rng, 0, 0), ("#8c3c5c", "#6c2c54", "#74304c", "#70304c", FLOOR),
           mottling(rng, area, ("#c05840", "#381444", "#983c68", "#486060")), (knoll(rng, *swell, "#d87050", "#280c38")
                                                                               for swell in swells), litter,
           sward(rng, area, ("#401840", "#d87858")))
    track(scene, "#e8ac88", "#a04848")
    scene.add("pools", (glow(*spot_in(rng, (100, 140, 820, 1100)), size, "#ffb878", .3, size * .45)
                        for size in (26, 40, 60) * 14))


def syrup_river(scene):
    rng = scene.rng
    flow = (fill(taper([(x, y), (x + 60, y + rng.uniform(-6, 6)), (x + 130, y)], 0, 6, 0), "#fff0b0", .5)
            for x, y in (spot_in(rng, (LEFT, -40, WIDTH, 90)) for _ in range(36)))
    water(
        scene,
        course([(-260, 10, 120), (40, -6, 116), (300, 16, 110), (560, 0, 96), (750, 0, 80), (960, -10, 110),
                (1280, 10, 120)]), "#d87820", "#ffc050", "#904830", flow, shore=CREAM)
    scene.add(
        "ground",
        fill("M984 -110Q990 -40 950 -22H1122Q1082 -40 1084 -110Z",
             linear((0, "#e49030", 0), (.35, "#e49030"), (.8, "#e08828"), (1, "#e08828", 0))))
    scene.add("steps", place(bridge(rng, 104, "#b06c48"), 750, 0))
    for x, y, colour in ((120, 12, CREAM), (380, 26, "#ffb8d0"), (990, 8, "#b8f0e0"), (420, 6, CREAM)):
        scene.put([
            stroke(oval(0, 2, 28, 8), "#ffe098", 1.6, .7),
            solid("M-20 -18V2Q0 12 20 2V-18Z", colour, depth=5, edge=1),
            solid(oval(0, -18, 20, 7), lighter(colour, .4), depth=2, edge=1)], x, y, .7, shadow=False)


def clearings(scene):
    rng = scene.rng
    for x, y, scale, colour in ((400, 1030, .72, "#e83840"), (560, 1060, .86, "#f08828"), (716, 1110, 1.02, "#d83868"),
                                (860, 1030, .7, "#38b8b0")):
        scene.put(toadstool_house(rng, colour), x, y, scale, (150 * scale, 150 * scale))
        scene.light(x, y, 120 * scale)
    scene.put(mouse(), 650, 1150, .9, flip=True)
    scene.put(signpost(rng), 330, 1210, .6, (46, 66))
    scene.put(dozing_oak(rng), 150, 730, .92, (260, 290))
    scene.light(200, 660, 200, "#ffb880", .6)
    scene.put(tree_house(rng), 968, 560, .92, (220, 300))
    scene.light(960, 440, 170)
    scene.put(campfire(rng), 560, 716, 1, shadow=False)
    scene.close(oblong(rng, 560, 712, 160, 88, 0))
    scene.put(hedgehog(), 612, 716, .9)
    scene.put(fox(), 496, 720, .9, flip=True)
    scene.plant(scene.kit(lambda rng: toadstool(rng, rng.choice((SHINE, "#88a8ff", "#ff88c8")), True, 1.2), 5),
                (90, 100), *((*polar(560, 712, 136, angle, .5), rng.uniform(.16, .27))
                             for angle in range(0, 360, 20)), shadow=False)
    scene.light(560, 706, 190, alpha=.6)
    scene.put(fallen_log(rng), 680, 446, .95, (190, 76))
    for angle in range(-90, 270, 51):
        scene.put(menhir(rng, rng.uniform(58, 84)), *polar(230, 260, 104, angle, .56), size=(50, 70))
    scene.put(crystal_cluster(rng, 46, SHINE, 4), 230, 266, size=(120, 60))
    scene.light(230, 250, 190, SHINE, .7)
    for x, y in ((900, 1220), (70, 980), (540, 210)):
        scene.put([
            place(toadstool(rng, darker(SHINE, .1), True, dome), dx, dy, size)
            for dx, dy, size, dome in ((0, -6, .8, 1), (-40, 0, .46, 1.4), (34, 6, .32, 1.2))], x, y, 1, (100, 86),
                  shadow=False)
        scene.light(x, y - 10, 140, SHINE, .6)


def thickets(scene):
    trees = [
        variant for colours in (RUST, AUTUMN, HEATHER, SCARLET)
        for variant in scene.kit(lambda rng: tree(rng, colours, "#844858"), 2)]
    trees += scene.kit(lambda rng: poplar(rng, GOLDEN), 2) + scene.kit(lambda rng: fir(rng, 160, "#388080"), 2)
    scene.fringe(trees, TREE, 40, (.9, 1.4), 230, (210, 1270))
    scene.scatter(trees, TREE, 12, (.7, 1), (LEFT, 170, WIDTH, 1090))
    scene.scatter(scene.kit(lambda rng: fern(rng, 44, rng.choice(("#d86838", "#48907c")))), (70, 40), 34, (.6, 1))
    scene.scatter(scene.kit(lambda rng: bush(rng, HEATHER, "#ffb050")), BUSH, 14)
    scene.scatter(scene.kit(lambda rng: rock(rng, 50, 30, "#886890", "#58907c")), (50, 30), 12, (.5, 1), shadow=False)
    scene.scatter(scene.kit(lambda rng: toadstool(rng, rng.choice((SHINE, "#ff88c8", "#ffb050")), True, 1.3), 5),
                  (90, 110), 36, (.12, .24), shadow=False)


def paint(district):
    scene = Scene(district, "#fff0f0")
    for part in (forest_floor, syrup_river, clearings, thickets):
        part(scene)
    rng = scene.rng
    scene.add("air", (fog(rng, (x, y, 460, 80), "#f090b0", .16, 4)
                      for x, y in ((-172, 380), (760, 640), (-172, 860), (740, 1180))),
              (leaf(*spot_in(rng, scene.area), rng.uniform(8, 13), rng.uniform(0, 360), rng.choice(RUST[2:]), MAPLE)
               for _ in range(40)), motes(rng, scene.area, 50, "#ffd890", 1.5), motes(rng, scene.area, 24, SHINE, 1.6))
    return scene
