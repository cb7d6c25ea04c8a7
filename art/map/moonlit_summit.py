"""Moonlit Summit: snowy terraces climb out of the clouds to the Great Lantern, before the moon."""

from alpine import LANTERN_GOLD, SNOW, aurora, constellation, great_lantern, sky_lantern, snowdrift
from clockwork import BRASS, polished
from critters import owl
from folk import INK, bobble_hat, campfire, face, ghost, skeleton
from heavens import beam, cloud, full_moon, motes, smoke, spot_in, stars, streaks, twinkle
from houses import door, house, window
from lamps import bunting, halo, lamp_post, lit_glass
from land import bounds, cliff, knoll, mottling, oblong, water
from pen import *
from roads import paved, stairs
from route import LEFT, RIGHT, WIDTH
from scene import Scene
from surfaces import border, masonry, patch, timber
from terrain import crystal_cluster, peak, rock
from undergrowth import pumpkin
from woodland import fir

CRAG = "#6068b8"
DRIFT = "#c4d0f8"
BEACON = (512, 250)
# From the lowest up: each terrace's brink from left to right, its far edge from right to left, and its cliff's height.
TERRACES = (
    ([(40, 1090), (90, 1140), (230, 1150), (420, 1128), (600, 1146), (800, 1160), (930, 1130), (990, 1070)], [(960, 960), (860, 840), (512, 780), (200, 880), (80, 980)], 100),
    ([(220, 740), (270, 800), (420, 836), (600, 846), (740, 842), (830, 810), (856, 750)], [(790, 660), (680, 570), (512, 540), (330, 570), (250, 650)], 84),
    ([(316, 470), (350, 530), (440, 560), (560, 566), (670, 536), (708, 470)], [(660, 410), (512, 380), (364, 410)], 84))


def observatory(rng):
    drum = patch([(-56, -70), (-62, 0)], [(56, -70), (62, 0)], .07)
    dome = "M-62 -68C-62 -150 62 -150 62 -68Q0 -50 -62 -68Z"
    yield solid(border(drum), "#a8a8e0", masonry(rng, drum, 6, 5, "#a8a8e0"), depth=12)
    yield [place(door(rng, 28, 46, "#a83850"), -16, 8), place(window(rng, 16, 22), 32, -28)]
    yield solid(dome, "#38a0a8", stroke("M0 -130Q-36 -110 -36 -60M0 -130Q-8 -100 -8 -58", darker("#38a0a8", .4), 1.6), fill("M6 -132Q18 -100 18 -60L40 -62Q38 -104 16 -132Z", lit_glass()), depth=10)
    yield place([solid(box(0, -7, 40, 14, 2), BRASS, depth=3), solid(box(34, -11, 38, 22, 3), BRASS, depth=4, paint=polished(BRASS)), solid(oval(72, 0, 5, 12), "#a0e0ff", depth=2)], 26, -94, turn=-36)
    yield snowdrift(rng, [(-48, -108), (-26, -126), (2, -131)], 10, 3)


def snowman(rng):
    return join(stroke("M-14 -44L-38 -58m8 5l-2 -10M14 -44L38 -52m-8 3l5 -9", "#6c3c38", 2.6), solid(blob(0, -18, 26, 22, rng, .04), SNOW, depth=6, edge=1.1), solid(blob(0, -46, 19, 16, rng, .04), SNOW, depth=5, edge=1.1),
                fill(oval(0, -44, 2) + oval(0, -34, 2) + oval(0, -20, 2), INK), solid("M-16 -60H16V-53H12L15 -34H7L4 -53H-16Z", "#e04858", depth=2, edge=1), place(pumpkin(rng, face=0), 0, -58, .4))


def balloon(rng):
    return join(halo(0, -80, 130, alpha=.35), stroke("M-34 -52L-14 -10M34 -52L14 -10M-10 -44L-6 -10M10 -44L6 -10", "#d8bca8", 1.2), place(ghost(), 0, 2, .7),
                place(clipped(box(-60, -130, 120, 120) + oval(0, -14, 40, 18), pumpkin(rng, face=1, tall=1.2)), 0, -44, 1.15),
                solid("M-18 -12H18L14 10H-14Z", "#c08448", stroke("M-18 -5H18M-18 2H18", "#6c3424", 1), depth=3), bunting(rng, [(-52, -70), (0, -50), (52, -70)], 8, 9))


def yeti():
    fur = scalloped((polar(0, -36, 30, angle, 1.16) for angle in range(0, 360, 24)), .62)
    mug = [solid(box(-6, -12, 12, 13, 3), "#e04858", depth=2, edge=1), smoke([(0, -13), (3, -22), (-1, -34)], 7, "#ffffff", .9)]
    return join(solid(oval(-15, -2, 11, 6) + oval(15, -2, 11, 6), "#88a0e0", depth=2, edge=1), solid(fur, "#f4f4ff", depth=7, edge=1.2), solid(oval(0, -48, 17, 13), "#98c0f0", depth=-2, edge=.8),
                face(0, -50), place(bobble_hat("#f09030"), 0, -68), place(mug, 0, -16), solid(oval(-11, -22, 7, 5) + oval(11, -22, 7, 5), "#f4f4ff", depth=2, edge=1))


def sky(scene):
    rng = scene.rng
    scene.add("ground", fill(box(LEFT, 0, WIDTH, 1920), linear((0, "#0c1050"), (.3, "#20308c"), (.56, "#5060c4"), (.7, "#b0a8f0"), (1, "#6870c8"), span=(0, 0, 0, 900))),
              streaks(rng, (LEFT, 40, WIDTH, 500), 50, ("#90a8f8", "#181c70"), .1), stars(rng, (LEFT, 0, WIDTH, 600), 620, "#e8f0ff"),
              aurora(rng, [(LEFT - 60, 300), (-20, 220), (130, 250), (290, 150), (440, 110)], "#60f0d0"), aurora(rng, [(600, 90), (780, 190), (930, 150), (1080, 230), (RIGHT + 60, 180)], "#70e0f8"),
              constellation([(850, 330), (886, 316), (904, 260), (932, 248), (922, 276), (934, 316), (968, 324), (910, 338), (850, 330)]),
              fill(taper([(70, 60), (160, 110)], 0, 3), linear((0, "#ffffff", 0), (1, "#ffffff"))), twinkle(160, 110, 7),
              full_moon(rng, 512, 262, 216, "#dce6ff", "#8090dc"))


def cloud_sea(scene):
    rng = scene.rng
    rows = ((570, "#a8b0f0", ((30, 400, 230), (250, 260, 130), (800, 280, 150), (1060, 420, 250))), (650, "#98a0e8", ((-110, 300, 170), (930, 240, 120))), (740, "#8890e0", ()),
            (850, "#7880d8", ((1130, 300, 200),)), (970, "#7078d0", ()), (1100, "#6870c8", ()), (1230, "#6068c0", ()))
    for depth, (y, body, peaks) in enumerate(rows):
        places = range(LEFT - 40 + depth % 2 * 110, RIGHT + 200, 230)
        scene.add("ground", (place(hazed(peak(rng, width, tall, "#7080c8", "#384494", body, SNOW), "#8094dc", .3), x, y - 4) for x, width, tall in peaks),
                  fill(box(LEFT, y - 30, WIDTH, 300), linear((0, body, 0), (.1, body), (1, darker(body, .3)))),
                  (cloud(rng, x, y + rng.uniform(-12, 20), 380, rng.uniform(40, 60) + depth * 5, "#f4f8ff", body, light=(.4 if x < 512 else -.4, -.8))
                   for x in rng.sample(places, len(places)) if depth < 2 or abs(x - 512) > 220))


def snowfield(rng, corners):
    outline, area = curve(corners, closed=True), bounds(corners)
    drifts = (knoll(rng, *spot_in(rng, area), rng.uniform(70, 150), rng.uniform(24, 44), "#f4f8ff", "#7888d8") for _ in range(int(area[2] * area[3] / 36000)))
    return join(fill(outline, linear("#98a8e8", "#b4c0f4", DRIFT), edge="#7080d0", width=1.2),
                clipped(outline, mottling(rng, area, ("#f0f4ff", "#8090e0"), 1.2), drifts, crescent(outline, 0, 4, "#ffffff", .8)))


def mountain(scene):
    rng = scene.rng
    foot = [(LEFT - 80, 1330), (-60, 1270), (90, 1190), (512, 1130), (930, 1190), (1080, 1250), (RIGHT + 80, 1330), (RIGHT + 80, 1900), (LEFT - 80, 1900)]
    scene.add("ground", snowfield(rng, foot))
    for brink, back, drop in TERRACES:
        scene.add("ground", snowfield(rng, brink + back), cliff(rng, brink, drop, CRAG, DRIFT))
    paved(scene, "#8c90d8", "#f0f4ff", 3, 22, .5)
    for foot_y, head_y in ((1200, 1110), (930, 836), (640, 560)):
        stairs(scene, foot_y, head_y, "#b0b4ec")
    return [foot] + [brink + back for brink, back, _ in TERRACES]


def beacon(scene):
    rng, (x, y) = scene.rng, BEACON
    scene.add("road", solid(oval(x, 482, 92, 40), "#9ca0e0", stroke(oval(x, 482, 78, 32), LANTERN_GOLD, 4, dash=".1 11"), depth=3))
    plinth = []
    for half, top, tall in ((92, 404, 20), (64, 378, 26)):
        drum = patch([(x - half, top), (x - half, top + tall)], [(x + half, top), (x + half, top + tall)], .06)
        plinth += [solid(border(drum), "#a0a0dc", masonry(rng, drum, 8, 2, "#a0a0dc"), depth=10), solid(oval(x, top, half + 4, half * .16), "#d8d0f0", depth=3)]
    scene.add("shadows", (beam(BEACON, polar(x, y, 560, angle), 110, "#ffd888", .34) for angle in range(8, 360, 24)))
    scene.sort_in(420, plinth, place(great_lantern(), x, 380, 1.06))
    for side in (-1, 1):
        scene.sort_in(440, bunting(rng, [(x + side * 92, 168), (x + side * 126, 290), (x + side * 172, 372)], 12, 15), timber(rng, (x + side * 168, 470), (x + side * 172, 366), 6, "#886080"))
        scene.put(pumpkin(rng, face=side + 1), x + side * 124, 446, .36)
    scene.light(x, 420, 330, "#ffb850", .8)


def camps(scene):
    rng = scene.rng
    scene.put(observatory(rng), 860, 1080, 1, (140, 160))
    scene.put([house(rng, 150, 1, "#f0cc9c", "#d8e0ff", 2), smoke([(90, -190), (104, -220), (88, -250), (112, -290)], 24, "#ffffff", .7)], 120, 1400, .7, (160, 170))
    scene.light(120, 1400, 140)
    ice = oblong(rng, 400, 1450, 170, 70, .06)
    tracks = stroke("M300 1460C340 1410 420 1500 470 1450S400 1410 380 1450S480 1500 520 1460", "#ffffff", 1.6, .7)
    water(scene, ice, "#68a8f0", "#d0f4ff", "#90a0e8", tracks, shore="#ffffff")
    scene.put(place(ghost(bobble_hat()), turn=14), 350, 1456, 1.1, shadow=.2)
    scene.put(place(skeleton(bobble_hat("#48b890")), turn=-12), 466, 1470, 1, flip=True, shadow=.2)
    scene.put(snowman(rng), 660, 1440, 1, (76, 96))
    scene.put(yeti(), 620, 1110, .95, (70, 80))
    scene.put(campfire(rng), 690, 1112, .8, (50, 30), shadow=0)
    scene.light(680, 1100, 120, alpha=.9)
    scene.put(owl("#e0e0f8"), 740, 704, .7)
    scene.put(snowman(rng), 290, 770, .7, (54, 66))
    scene.put(balloon(rng), 950, 590, .9, (100, 150), shadow=0)
    for x, y in ((600, 1640), (890, 1400), (150, 1090), (560, 700), (420, 1090), (640, 1352)):
        scene.put(lamp_post(), x, y, .42, (30, 105))
        scene.light(x - 20, y - 8, 110, alpha=.9)


def woods(scene, fields):
    firs = scene.kit(lambda rng: fir(rng, 170, "#286080", SNOW))
    crystals = scene.kit(lambda rng: crystal_cluster(rng, 60, "#88c8ff", 5), 3)
    rocks = scene.kit(lambda rng: rock(rng, 54, 32, "#7078c0", SNOW))
    spans = (((LEFT, 1280, WIDTH, 390), 26, 1.05), ((60, 960, 920, 160), 8, .7), ((240, 670, 600, 140), 5, .55))
    for corners, (area, count, scale) in zip(fields, spans):
        scene.scatter(firs, (96, 170), count, (scale * .6, scale), area, corners)
        scene.scatter(crystals, (60, 60), count // 3, (.4, .8), area, corners, shadow=0)
        scene.scatter(rocks, (54, 32), count // 2, (.4, 1), area, corners, shadow=0)


def paint(district):
    scene = Scene(district, "#f4f4ff")
    for part in (sky, cloud_sea):
        part(scene)
    fields = mountain(scene)
    beacon(scene)
    camps(scene)
    woods(scene, fields)
    rng = scene.rng
    flock = ((250, 400, .8), (170, 300, .5), (90, 460, .65), (290, 230, .4), (-60, 380, .6), (790, 380, .75), (760, 250, .45), (1010, 400, .5), (850, 480, .4), (1100, 330, .6),
             (130, 680, .9), (-40, 860, .8), (1060, 800, .9), (200, 540, .4), (920, 740, .55), (30, 180, .35), (830, 90, .35))
    scene.add("air", (place(sky_lantern(), x, y, size, rng.uniform(-10, 10)) for x, y, size in flock),
              motes(rng, (LEFT, 200, WIDTH, 1480), 130, "#e8f0ff", 1.5), motes(rng, (330, 80, 364, 380), 20, "#ffd070", 1.7))
    return scene
