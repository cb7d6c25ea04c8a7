"""Moonlit Summit: snowy terraces climb out of the clouds to the Great Lantern, before the moon."""

from alpine import LANTERN_GOLD, SNOW, aurora, constellation, great_lantern, sky_lantern, snowdrift
from clockwork import BRASS, polished
from critters import owl
from crossings import street_lamps
from folk import INK, bobble_hat, campfire, face, fire, ghost, skeleton
from heavens import beam, cloud, full_moon, motes, smoke, spot_in, stars, streaks
from houses import door, house, window
from lamps import bunting, halo, lantern, lit_glass
from land import bounds, cliff, knoll, mottling, oblong, sampled, water
from pen import *
from roads import paved, stairs
from route import LEFT, RIGHT, WIDTH
from scene import Scene
from surfaces import border, masonry, patch, upright
from terrain import crystal_cluster, peak, rock
from undergrowth import pumpkin
from woodland import fir

CRAG = "#5858b0"
DRIFT = "#b8c4f8"
BEACON = (512, 250)
# From the lowest up: each terrace's brink from left to right, its far edge from right to left, and its cliff's height.
TERRACES = (([(10, 1050), (60, 1120), (150, 1108), (250, 1140), (400, 1104), (520, 1120), (640, 1140), (740, 1124),
              (850, 1166), (970, 1140), (1030, 1070)], [(980, 990), (930, 900), (830, 830), (512, 780), (250, 850),
                                                        (170, 930), (70, 960)], 104), ([(170, 730), (220, 796),
                                                                                        (320, 800), (420, 836),
                                                                                        (540, 826), (640, 852),
                                                                                        (760, 840), (850, 816),
                                                                                        (890, 750)], [(830, 700),
                                                                                                      (800, 620),
                                                                                                      (690, 570),
                                                                                                      (512, 540),
                                                                                                      (330, 570),
                                                                                                      (280, 640),
                                                                                                      (200, 670)], 90),
            ([(300, 460), (330, 520), (420, 552), (500, 546), (580, 570), (650, 540), (706, 520),
              (728, 460)], [(660, 410), (512, 380), (364, 410)], 88))
# The pinnacles behind each terrace: x, y, width and height.
PINNACLES = (((130, 990, 150, 200), (890, 990, 190, 260)), ((270, 700, 130, 180), (750, 680, 150, 200)), ())


def observatory(rng):
    drum = patch([(-56, -70), (-62, 0)], [(56, -70), (62, 0)], .07)
    dome = "M-62 -68C-62 -150 62 -150 62 -68Q0 -50 -62 -68Z"
    yield solid(border(drum), "#a8a8e0", masonry(rng, drum, 6, 5, "#a8a8e0"), depth=12)
    yield [place(door(rng, 28, 46, "#a83850"), -16, 8), place(window(rng, 16, 22), 32, -28)]
    yield solid(dome, "#38a0a8", stroke("M0 -130Q-36 -110 -36 -60M0 -130Q-8 -100 -8 -58", darker("#38a0a8", .4), 1.6),
                fill("M6 -132Q18 -100 18 -60L40 -62Q38 -104 16 -132Z", lit_glass()), depth=10)
    yield place([
        solid(box(0, -7, 40, 14, 2), BRASS, depth=3),
        solid(box(34, -11, 38, 22, 3), BRASS, depth=4, paint=polished(BRASS)),
        solid(oval(72, 0, 5, 12), "#a0e0ff", depth=2)], 26, -94, turn=-36)
    yield snowdrift(rng, [(-48, -108), (-26, -126), (2, -131)], 10, 3)


def snowman(rng):
    return join(stroke("M-14 -44L-38 -58m8 5l-2 -10M14 -44L38 -52m-8 3l5 -9", "#6c3c38", 2.6),
                solid(blob(0, -18, 26, 22, rng, .04), SNOW, depth=6, edge=1.1),
                solid(blob(0, -46, 19, 16, rng, .04), SNOW, depth=5, edge=1.1),
                fill(oval(0, -44, 2) + oval(0, -34, 2) + oval(0, -20, 2), INK),
                solid("M-16 -60H16V-53H12L15 -34H7L4 -53H-16Z", "#e04858", depth=2, edge=1),
                place(pumpkin(rng, face=0), 0, -58, .4))


def balloon(rng):
    return join(
        halo(0, -80, 130, alpha=.35),
        stroke("M-34 -52L-14 -10M34 -52L14 -10M-10 -44L-6 -10M10 -44L6 -10", "#d8bca8", 1.2), place(ghost(), 0, 2, .7),
        place(clipped(box(-60, -130, 120, 120) + oval(0, -14, 40, 18), pumpkin(rng, face=1, tall=1.2)), 0, -44, 1.15),
        solid("M-18 -12H18L14 10H-14Z", "#c08448", stroke("M-18 -5H18M-18 2H18", "#6c3424", 1), depth=3),
        bunting(rng, [(-52, -70), (0, -50), (52, -70)], 8, 9))


def yeti():
    fur = scalloped((polar(0, -36, 30, angle, 1.16) for angle in range(0, 360, 24)), .62)
    mug = [
        solid(box(-6, -12, 12, 13, 3), "#e04858", depth=2, edge=1),
        smoke([(0, -13), (3, -22), (-1, -34)], 7, "#ffffff", .9)]
    return join(solid(oval(-15, -2, 11, 6) + oval(15, -2, 11, 6), "#88a0e0", depth=2, edge=1),
                solid(fur, "#f4f4ff", depth=7, edge=1.2), solid(oval(0, -48, 17, 13), "#98c0f0", depth=-2, edge=.8),
                face(0, -50), place(bobble_hat("#f09030"), 0, -68), place(mug, 0, -16),
                solid(oval(-11, -22, 7, 5) + oval(11, -22, 7, 5), "#f4f4ff", depth=2, edge=1))


def flying_witch():
    """Tilda as a silhouette, flying to the right."""
    shade = "#38307c"
    return join(
        fill(taper([(-36, 22), (10, 16), (58, 4)], 4, 3), shade),
        fill("M-30 20Q-52 10 -74 16L-66 22L-76 27L-66 30L-72 38Q-48 36 -30 24Z", shade),
        fill(
            "M4 -20Q-14 -8 -42 -8Q-34 2 -24 4Q-18 26 2 24L8 36L20 34L12 30L16 12L12 -2L30 12L33 8L14 -16Z" +
            oval(10, -25, 10), shade),
        fill(
            "M-16 -28Q-6 -36 -2 -36Q-6 -52 -20 -56Q-4 -66 18 -38Q28 -38 36 -32"
            "Q10 -26 -16 -28ZM2 -26Q-10 -14 -24 -18Q-10 -8 6 -16Z",
            shade), stroke("M52 6v8", shade, 1.2), place(lantern(), 52, 12, .3))


def pinnacle(rng, width, height):
    half = width / 2
    outline = rounded([(-half, 40),
                       (-half * .6, -height * .3), (-half * .42, -height * .62), (-half * .2, -height * .66),
                       (0, -height), (half * .3, -height * .74), (half * .42, -height * .4), (half * .7, -height * .3),
                       (half, 40)], 6)
    facets = fill(
        polygon([(0, -height), (half * .1, -height * .5), (-half * .1, -height * .2), (half * .2, 40), (half, 40),
                 (half, -height)]), "#282870", .45)
    caps = (snowdrift(rng, [(x - reach, y + 14), (x, y - 8), (x + reach, y + 16)], 20, 3)
            for x, y, reach in ((0, -height, 26), (-half * .38, -height * .6, 16), (half * .6, -height * .32, 18)))
    return solid(outline, CRAG, facets, caps, depth=5, rim="#ffd0c0")


def sky(scene, lit):
    rng = scene.rng
    night = linear((0, "#0c0c48"), (.28, "#20207c"), (.5, "#5040b0"), (.62, "#b078d0"), (.7, "#d8a8e8"), (1, "#6060c0"),
                   span=(0, 0, 0, 900))
    scene.add(
        "ground", fill(box(LEFT, 0, WIDTH, 1920), night),
        streaks(rng, (LEFT, 40, WIDTH, 500), 50, ("#a890f8", "#181c70"), .1),
        stars(rng, (LEFT, 0, WIDTH, 600), 700, "#e8f0ff"),
        aurora(rng, [(LEFT - 60, 320), (-20, 230), (110, 260), (240, 160), (400, 100)], "#60f0d0"),
        aurora(rng, [(640, 70), (800, 110), (960, 80), (1080, 170), (RIGHT + 60, 200)], "#70e0f8"),
        constellation([(60, 130), (96, 116), (114, 60), (142, 48), (132, 76), (144, 116), (178, 124), (120, 138),
                       (60, 130)]), full_moon(rng, 872, 214, 104, "#f0f0ff", "#98a0e8"),
        place(flying_witch(), 868, 222, 1.05, -12, flip=True), cloud(rng, 950, 322, 320, 38, "#f0e8ff", "#5848b8"),
        cloud(rng, 130, 370, 300, 34, "#ffd8e8", "#5040b0", light=(.7, -.6)), radiance() if lit else moonglow())


def radiance():
    """The Great Lantern's light in the sky, once it is lit."""
    x, y = BEACON
    rays = (beam(BEACON, polar(x, y, 640 if index % 2 else 440, index * 15 + 4), 84, "#ffc080", .5)
            for index in range(24))
    return join(glow(x, y + 30, 520, "#d048b0", .55), blended("screen", rays), glow(x, y, 330, "#ff8040", .7),
                glow(x, y, 210, "#ffd070", .9))


def moonglow():
    """The cold sky about the Great Lantern before it is lit: only the moon's light on the frost."""
    x, y = BEACON
    return join(glow(x, y + 30, 480, "#8060c8", .4), glow(x, y - 10, 240, "#a0b0f8", .35))


def cloud_sea(scene):
    rng = scene.rng
    rows = ((570, "#b0a0ec", ((-40, 400, 210), (230, 260, 120), (840, 280, 130), (1080, 420, 200))),
            (650, "#9890e4", ((-110, 300, 170), (930, 240, 120))), (740, "#8480dc", ()),
            (850, "#7880d8", ((1130, 300, 200), )), (970, "#7078d0", ()), (1100, "#6870c8", ()), (1230, "#6068c0", ()))
    for depth, (y, body, peaks) in enumerate(rows):
        places = range(LEFT - 40 + depth % 2 * 110, RIGHT + 200, 230)
        scene.add("ground",
                  (place(hazed(peak(rng, width, tall, "#7080c8", "#384494", body, SNOW), "#8094dc", .3), x, y - 4)
                   for x, width, tall in peaks),
                  fill(box(LEFT, y - 30, WIDTH, 300), linear((0, body, 0), (.1, body), (1, darker(body, .3)))),
                  (cloud(rng, x, y + rng.uniform(-12, 20), 380,
                         rng.uniform(40, 60) + depth * 5, "#fff0f4", body, light=(.4 if x < 512 else -.4, -.8))
                   for x in rng.sample(places, len(places)) if depth < 2 or abs(x - 512) > 220))


def snowfield(rng, corners):
    outline, area = curve(corners, closed=True), bounds(corners)
    drifts = (knoll(rng, *spot_in(rng, area), rng.uniform(70, 150), rng.uniform(28, 48), "#f4f8ff", "#4850b8")
              for _ in range(int(area[2] * area[3] / 26000)))
    return join(
        fill(outline, linear("#7880d8", "#9ca8ec", "#a8b4f0"), edge="#5860b8", width=1.2),
        clipped(outline, mottling(rng, area, ("#e0e8ff", "#6870d0"), 1.2), drifts,
                crescent(outline, 0, 4, "#ffffff", .7)))


def mountain(scene):
    rng = scene.rng
    foot = [(LEFT - 80, 1330), (-60, 1270), (90, 1190), (512, 1130), (930, 1190), (1080, 1250), (RIGHT + 80, 1330),
            (RIGHT + 80, 1900), (LEFT - 80, 1900)]
    scene.add("ground", snowfield(rng, foot))
    for (brink, back, drop), pinnacles in zip(TERRACES, PINNACLES):
        scene.add("ground", (place(pinnacle(rng, width, height), x, y) for x, y, width, height in pinnacles),
                  snowfield(rng, brink + back), cliff(rng, brink, drop, CRAG, DRIFT),
                  (fill(taper([(x, y + 12), (x, y + rng.uniform(26, 52))], 7, 0), "#e0f0ff", .9)
                   for x, y in sampled(brink, 17)[2:-2] if rng.random() < .5))
        scene.close(brink + [(x, y + drop) for x, y in brink[::-1]])
    scene.add("air", (cloud(rng, x, y, 300, 46, "#ffffff", "#a0a0ec")
                      for x, y in ((60, 880), (1030, 900), (-90, 1150), (1150, 1160))))
    paved(scene, "#f0d8cc", "#8888d0", 3, 22, .5)
    for foot_y, head_y in ((1200, 1110), (930, 836), (640, 560)):
        stairs(scene, foot_y, head_y, "#e8d0cc")
    return [foot] + [brink + back for brink, back, _ in TERRACES]


def beacon(scene, lit):
    rng, x = scene.rng, BEACON[0]
    scene.add(
        "steps",
        solid(oval(x, 484, 96, 42), "#e8ccc4", stroke(oval(x, 484, 82, 33), LANTERN_GOLD, 5, dash=".1 11"), depth=3))
    plinth = []
    for half, top, tall in ((96, 404, 20), (66, 378, 26)):
        drum = patch([(x - half, top), (x - half, top + tall)], [(x + half, top), (x + half, top + tall)], .06)
        plinth += [
            solid(border(drum), "#7870c0", masonry(rng, drum, 8, 2, "#7870c0"), depth=10),
            solid(oval(x, top, half + 4, half * .16), "#c0b0e0", depth=3)]
    scene.sort_in(420, plinth, place(great_lantern(lit), x, 380, 1.06))
    for side in (-1, 1):
        pillar = [
            solid(box(-13, -96, 26, 96), "#8078c8", masonry(rng, upright(-13, -96, 26, 96), 1, 6, "#8078c8")),
            solid(box(-18, -12, 36, 14, 3), "#8078c8", depth=3),
            place(fire(), 0, -112, .8),
            halo(0, -124, 60),
            solid("M-21 -114H21Q18 -96 0 -94T-21 -114Z", LANTERN_GOLD, depth=3)]
        scene.put(pillar, x + side * 178, 476, size=(40, 130))
        scene.put(pumpkin(rng, face=side + 1), x + side * 126, 448, .36)
    if lit:
        scene.light(x, 450, 260, "#ffb850", .6)
        scene.light(x, 470, 420, "#ffa040", .5)
    else:
        scene.light(x, 430, 200, "#a8b8ff", .3)


def camps(scene):
    rng = scene.rng
    scene.put(observatory(rng), 880, 1100, 1, (140, 160))
    scene.put([
        house(rng, 150, 1, "#f0cc9c", "#d8e0ff", 2),
        smoke([(90, -190), (104, -220), (88, -250), (112, -290)], 24, "#ffffff", .7)], 120, 1400, .7, (160, 170))
    scene.light(120, 1400, 140)
    ice = oblong(rng, 400, 1450, 170, 70, .06)
    tracks = stroke("M300 1460C340 1410 420 1500 470 1450S400 1410 380 1450S480 1500 520 1460", "#ffffff", 1.6, .7)
    water(scene, ice, "#6890e8", "#c0e8ff", "#90a0e8", tracks, shore="#ffffff")
    scene.close(oblong(rng, 400, 1530, 200, 130, 0))
    scene.put(place(ghost(bobble_hat()), turn=14), 350, 1456, 1.1)
    scene.put(place(skeleton(bobble_hat("#48b890")), turn=-12), 466, 1470, 1, flip=True)
    scene.put(snowman(rng), 660, 1440, 1, (76, 96))
    scene.put(yeti(), 610, 1112, .95, (70, 80))
    scene.put(campfire(rng), 680, 1106, .8, (50, 30), shadow=False)
    scene.light(680, 1100, 110, alpha=.5)
    scene.put(owl("#e0e0f8"), 740, 716, .7)
    scene.put(snowman(rng), 280, 766, .7, (54, 66))
    scene.put(balloon(rng), 120, 600, .9, (100, 150), shadow=False)
    street_lamps(scene, (430, 1660), (910, 1400), (130, 1080), (820, 780), (720, 1650))


def woods(scene, fields):
    firs = scene.kit(lambda rng: fir(rng, 170, "#286080", SNOW))
    crystals = scene.kit(lambda rng: crystal_cluster(rng, 60, "#88c8ff", 5), 3)
    rocks = scene.kit(lambda rng: rock(rng, 54, 32, "#7078c0", SNOW))
    spans = (((LEFT, 1280, WIDTH, 390), 30, 1.05), ((60, 960, 920, 160), 8, .7), ((240, 670, 600, 140), 5, .55))
    for corners, (area, count, scale) in zip(fields, spans):
        scene.scatter(firs, (96, 170), count, (scale * .6, scale), area, corners)
        scene.scatter(crystals, (60, 60), count // 3, (.4, .8), area, corners, shadow=False)
        scene.scatter(rocks, (54, 32), count // 2, (.4, 1), area, corners, shadow=False)


def paint(district, lit=False):
    """`lit` paints the Great Lantern as it is after the last level."""
    scene = Scene(district, "#f4f4ff")
    sky(scene, lit)
    cloud_sea(scene)
    fields = mountain(scene)
    beacon(scene, lit)
    camps(scene)
    woods(scene, fields)
    rng = scene.rng
    flock = ((250, 400, .8), (170, 300, .5), (290, 230, .4), (-60, 380, .6), (790, 380, .75), (1010, 400, .5),
             (850, 480, .4), (1100, 330, .6), (960, 600, .9), (-40, 860, .8), (1060, 800, .9), (920, 740,
                                                                                                .55), (30, 180, .35))
    scene.add("air", (place(sky_lantern(), x, y, size, rng.uniform(-10, 10)) for x, y, size in flock),
              motes(rng, (LEFT, 200, WIDTH, 1480), 130, "#e8f0ff", 1.5),
              motes(rng, (330, 80, 364, 380), 20, "#ffd070" if lit else "#c8d8ff", 1.7))
    return scene
