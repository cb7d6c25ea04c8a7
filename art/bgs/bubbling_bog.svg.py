"""Bubbling Bog: stilt huts over green water, where the ferryman's punt waits among the lily pads."""

from random import Random

from backdrop import *
from carpentry import barrel, rope
from critters import frog
from heavens import beam, fog, motes, smoke, stars, streaks, twinkle
from houses import chimney, door, window
from lamps import fairy_lights, halo, hung, lantern
from surfaces import boards, border, patch, thatch, timber
from terrain import rock
from undergrowth import reeds, toadstool
from woodland import foliage, hanging_fronds, limbs

rng = Random(8)
AIR = "#58b894"
GLIMMER = "#d8ff90"
SHORE = 478
MOSS = ("#0a2838", "#12484c", "#247858", "#5cac5c", "#b8e080")


def sky():
    yield wash((0, "#0c3450"), (.35, "#1c6c74"), (.7, "#58b88c"), (1, "#d0f0a0"), bottom=SHORE)
    yield streaks(rng, band(60, 440), 50, ("#c0f0b0", "#14586c"), .1)
    yield stars(rng, band(0, 260), 90, "#e0ffe0")
    yield glow(640, 250, 340, "#e8ffb0", .6)
    yield glow(640, 250, 100, "#fcffe0", .9)
    yield fill(oval(640, 250, 50), linear("#fffff0", "#e8ffb8"))
    yield streaks(rng, (460, 240, 360, 80), 9, ("#88d098", ), .6, 240, 12)


def cypress(height, girth):
    """A swamp tree that stands on the arches of its roots."""
    lean = rng.choice((-1, 1)) * rng.uniform(.08, .13) * height
    trunk = [(0, -girth * .8, girth * 1.3), (-lean * .3, -height * .3, girth * .85),
             (lean * .5, -height * .62, girth * .7), (lean * .3, -height * .82, girth * .55),
             (lean, -height, girth * .3)]
    roots = [[(side * girth * .15, -girth * 2, girth * .5), (side * girth * .75, -girth * 1.05, girth * .46),
              (side * girth * 1.3, -girth * .5, girth * .32), (side * girth * 1.5, rng.uniform(0, 5), girth * .22)]
             for side in (-1.1, -.45, .3, 1)]
    crowns = [(lean + side * height * rng.uniform(.2, .3), -height * level)
              for side, level in ((-1, rng.uniform(.7, .85)), (1, rng.uniform(.72, .88)), (0, 1))]
    arms = [[(*along(trunk, fork)[:2], girth * .55), (lerp(lean * .3, x, .5), y + height * .17, girth * .36),
             (lerp(lean * .3, x, .92), y + height * .11, girth * .26), (x, y, girth * .14)]
            for fork, (x, y) in zip((.36, .46), crowns)]
    return join(limbs(rng, [trunk] + roots + arms, "#28484c", "#a0e0a0"), ([
        moss(x, y, height * .16, height * .24),
        foliage(rng, x, y, height * .18, height * .05, MOSS, 9 + height * .024)] for x, y in crowns))


def moss(x, y, reach, length):
    for _ in range(int(reach / 2.5)):
        start, drop = x + rng.uniform(-reach, reach), length * rng.uniform(.3, 1)
        strand = [(start + rng.uniform(-3, 3), y + drop * step / 4) for step in range(5)]
        yield fill(taper(strand, length * .04, length * .08, length * .03, length * .04, 0),
                   linear(MOSS[1], rng.choice(MOSS[2:4])), .85)


def hut(radius, wall="#98744c", straw="#b8a048"):
    """A round hut whose floor lies on the origin."""
    drum = patch([(-radius * .92, -radius * 1.3), (-radius, -radius * .6), (-radius * .86, 0)],
                 [(radius * .96, -radius * 1.3), (radius, -radius * .6), (radius * .86, 0)], .04)
    tip = (radius * .4, -radius * 3.1)
    sides = [[(tip[0] + sign * 3, tip[1]), (radius * (.05 + sign * .32), -radius * 2.45),
              (sign * radius * .8, -radius * 1.75), (sign * radius * 1.34, -radius * 1.32)] for sign in (-1, 1)]
    size = radius / 90
    return join(
        place(chimney(rng, 96, "#688c88"), radius * .78, -radius * 1.6, size),
        solid(border(drum), wall, boards(rng, drum, 11, wall),
              glow(0, -radius * 1.2, radius * 1.4, SHADOW, .8, radius * .4), depth=radius * .25),
        place(door(rng, 44, 76, "#b85040", "#6c8c84"), -radius * .36, 2, size),
        place(window(rng, 36, 36, "round"), radius * .42, -radius * .56, size),
        thatch(rng, patch(*sides, .06), 22, 6, straw), place(window(rng, 24, 24, "round"), 0, -radius * 1.85, size),
        place(rope([(-9, 0), (0, 3), (9, 1)], 4), tip[0] - 5 * size, tip[1] + 16 * size, size))


def deck(left, right, drop):
    """A platform on stilts, with its boards at the height of the origin."""
    posts = [lerp(left + 10, right - 10, step / 3) for step in range(4)]
    for first, second in zip(posts, posts[1:]):
        yield timber(rng, (first, drop * .75), (second, 16), 7, "#40383c")
    for x in posts:
        foot = x + rng.uniform(-12, 12)
        yield ripples(foot, drop, 26)
        yield timber(rng, (x, 0), (foot, drop), 15, "#6c5040")
        yield rope([(x - 8, 30), (x, 33), (x + 8, 29)])
        yield rope([(x - 8, 35), (x, 38), (x + 8, 34)])
    yield boards(rng, patch([(left + 14, -8), (left - 4, 12)], [(right - 14, -8), (right + 4, 12)]),
                 int((right - left) / 20), "#b08c58")
    yield timber(rng, (left - 6, 16), (right + 6, 16), 11, "#7c583c")


def ripples(x, y, radius):
    return (stroke(oval(x, y, radius * share, radius * share * .2), GLIMMER, 1.2, alpha)
            for share, alpha in ((.6, .5), (1, .28), (1.5, .12)))


def far_bank():
    woods = [place(cypress(260, 17), x, SHORE - 4, rng.uniform(.55, .9)) for x in (-20, 150, 320, 470, 800, 930)]
    bushes = [
        foliage(rng, x, SHORE - 14, 80, rng.uniform(10, 30), MOSS, 24)
        for x in range(-150, 1200, 150)
        if not 520 < x < 720]
    village = [
        place([deck(-130, 130, 80), hut(84)], x, SHORE - 80 * size, size, flip=flip)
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
            place(cypress(height, 28), x, y),
            foliage(rng, x, y, 66, 6, MOSS, 12), (place(reeds(rng, 56), x + shift, y + 6) for shift in (-64, 58, 84))],
                    "#389480", haze)
    yield fog(rng, band(500, 560), "#b0f0b8", .2)


def ferry_house():
    home = join(
        deck(-156, 140, 132), hut(94), place(barrel(rng), -122, 4, .6),
        [timber(rng, (x, 8), (x - 34, 140), 6, "#8c6844") for x in (-58, -24)],
        (timber(rng, (-62 - step * 5.4, 26 + step * 21), (-24 - step * 5.4, 27 + step * 21), 5, "#a88454")
         for step in range(5)),
        solid(taper([(-150, 10), (-156, -70), (-150, -140), (-172, -166), (-196, -156)], 9, 7, 4), "#6c5040", depth=3),
        hung(lantern(), -192, -158, 10, .8),
        fairy_lights([(-154, -110), (-90, -96), (-10, -104), (60, -98), (122, -118)], 11, (GLIMMER, "#ffc850")))
    yield smoke([(1140, 210), (1156, 160), (1128, 110), (1160, 40)], 36, GLIMMER, .3)
    yield [glow(1060, 630, 230, "#062030", .7, 50), streaks(rng, (990, 625, 130, 60), 16, ("#ffc860", ), .45, 70, 4)]
    yield place(tinted(home, "#c8e8d8"), 1062, 478)


def punt():
    hull = "M-128 -62Q-110 -30 -60 -28H70Q104 -30 122 -50Q116 -6 80 4H-70Q-118 -6 -128 -62Z"
    strakes = (stroke(f"M-128 {y - 34}Q-108 {y} -60 {y + 2}H70Q104 {y} 122 {y - 22}", "#481c28", 1.4, .7)
               for y in (-19, -8))
    return join(
        glow(0, 10, 150, "#062030", .8, 24), ripples(0, 4, 112),
        fill("M-116 -46Q0 -56 114 -44L80 -20H-70Z", "#48242c", edge="#a87848"),
        timber(rng, (20, -24), (96, -124), 6, "#c09458"), place(frog(), -14, -30, 1.15),
        place([
            solid(oval(0, 0, 25, 5.5), "#e0b858", depth=2, edge=1),
            solid("M-12 -1Q-11 -16 0 -16T12 -1Z", "#e0b858", stroke("M-12 -3H12", "#c03040", 4), depth=3, edge=1)], -12,
              -77, .9, -10), solid(hull, "#b05840", strakes, depth=8),
        stroke("M-128 -62Q-110 -30 -60 -28H70Q104 -30 122 -50", "#e0b070", 4),
        solid(taper([(-112, -40), (-112, -110), (-96, -140), (-72, -132)], 6, 3), "#6c5040", depth=2),
        place(lantern(), -74, -133, .75))


def lily_pad(size):
    notch = rng.uniform(20, 160)
    pad = curve(
        [(0, 0), (0, 0)] +
        [polar(0, 0, size * rng.uniform(.95, 1.04), notch + angle, .34)
         for angle in (14, *range(14, 347, 33), 344)], closed=True)
    veins = (stroke(line((0, 0), polar(0, 0, size * .85, notch + angle, .34)), "#1c6040", .9, .5)
             for angle in range(45, 330, 45))
    return join(place(fill(pad, "#062030", .45), 2, 4),
                solid(pad, rng.choice(("#58a848", "#3c9458", "#78b448")), veins, depth=3, edge=1))


def water_lily():
    petal = "M0 0C-10 -8 -8 -22 0 -32C8 -22 10 -8 0 0Z"
    return join(halo(0, -12, 52, "#ffa8d8", .45),
                (place(fill(petal, linear("#fff4f8", "#ffa0cc", "#d84c98"), edge="#902868", width=.6), 0, 0, size, turn)
                 for turn, size in ((-18, 1), (18, 1), (-48, 1), (48, 1), (-78, .95), (78, .95), (0, .7))),
                halo(0, -18, 12, "#fff0a0", .9))


def bubble(x, y, radius, afloat=False):
    dome = f"M{x - radius} {y}a{radius} {radius * 1.05} 0 1 1 {2 * radius} 0q{-radius} {radius * .4} {-2 * radius} 0Z"
    skin = dome if afloat else oval(x, y, radius)
    film = radial((0, GLIMMER, .05), (.7, "#90f0a0", .25), (1, GLIMMER, .8), centre=(.45, .5), radius=.6)
    return join(
        afloat and [ripples(x, y, radius * 1.9),
                    halo(x, y, radius * 3, "#a0ff70", .4, radius * 1.6)], fill(skin, film),
        stroke(skin, GLIMMER, .9, .7),
        fill(taper([polar(x, y, radius * .72, angle) for angle in (195, 225, 255)], 0, radius * .2, 0), "#ffffff", .9))


def pond_life():
    for _ in range(30):
        y = rng.uniform(510, 640)
        yield place(hazed(lily_pad((y - 440) * .16), AIR, round((680 - y) / 260, 1)), rng.uniform(LEFT, 900), y)
    for x, y, size in ((880, 690, 40), (1090, 700, 46), (1000, 730, 64), (900, 748, 44), (780, 722, 32), (330, 724, 50),
                       (250, 700, 34), (420, 752, 40), (200, 748, 46), (600, 740, 30)):
        yield place(lily_pad(size), x, y)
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
    yield [ripples(-110, 640, 110), place(cypress(640, 58), -112, 636)]
    yield place(tinted(punt(), "#d0e8e0"), 34, 664)
    yield limbs(rng, [[(1230, 30, 44), (1100, 34, 32), (980, 12, 24), (860, 26, 14), (740, 4, 2)]], "#1c3844",
                "#78c890", light=(-.3, .9))
    yield moss(1080, 36, 110, 110)
    yield moss(880, 24, 70, 70)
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
