"""Crooked Lane: leaning houses, dressed for the fair, wind away towards the town gate."""

from random import Random

from backdrop import *
from carpentry import barrel, crate
from critters import cat, flying_bat
from heavens import cloud, fog, motes, new_moon, smoke, stars, streaks
from houses import arch, house, skyline, turret, window
from lamps import bracket, bunting, fairy_lights, halo, lamp_post, lantern, paper_lantern
from surfaces import cobbles, masonry, patch, receding, shingles, timber, upright
from terrain import hill
from undergrowth import pumpkin, verge
from woodland import AUTUMN, EVERGREEN, MAPLE, bare_tree, foliage, ivy, leaf

rng = Random(27)
AIR = "#a864b8"
DUSK = "#d8b4ec"


def sky():
    yield wash((0, "#241c6c"), (.28, "#4c309c"), (.58, "#9848b0"), (.8, "#ec74a4"), (1, "#ffb890"), bottom=470)
    yield streaks(rng, band(30, 420), 60, ("#ffb0d0", "#6038a8"), .1)
    yield stars(rng, band(0, 300), 190)
    yield new_moon(842, 104, 46)
    for x, y, width, height, body in ((930, 190, 330, 44, "#8048b0"), (360, 170, 400, 56, "#7c44ac"), (640, 300, 420, 44, "#c060b0")):
        yield cloud(rng, x, y, width, height, "#ffc0dc", body)
    yield (place(flying_bat(), x, y, size, turn) for x, y, size, turn in ((770, 150, .6, -14), (736, 118, .4, 10)))


def upper_town():
    crest = [(LEFT, 440), (200, 420), (480, 372), (640, 350), (820, 390), (RIGHT, 420)]
    paint = linear("#8c50ac", "#dc80b0", span=(0, 260, 0, 440))
    yield skyline(rng, [(560, 352), (640, 326), (720, 356)], 7, 36, paint)
    yield skyline(rng, crest, 46, 24, paint)
    yield hill(crest, "#b468b0", "#f098ac", depth=100)
    yield skyline(rng, [(LEFT, 470), (300, 460), (620, 452), (RIGHT, 466)], 34, 42, linear("#6c3c9c", "#c070b0", span=(0, 350, 0, 500)))
    yield fog(rng, band(430, 520), "#f8b0d0", .4)


def town_gate():
    wall = upright(-90, -150, 180, 150)
    yield masonry(rng, wall, 8, 12, "#a88cac")
    yield shingles(rng, patch([(-80, -200), (-96, -146)], [(80, -200), (96, -146)], .03), 12, 4, "#b04858")
    yield stroke(arch(84, 100), "#c8acc8", 14)
    yield fill(arch(84, 100), linear(luminous("#d880b0"), luminous("#ffd8a0")))
    yield (place(window(rng, 14, 20), x, -126) for x in (-40, 0, 40))
    yield place(turret(rng, 62, 170, roof="#3c7898"), -104, 0)
    yield place(turret(rng, 70, 220, roof="#6c48a8"), 108, 0)


def street():
    road = receding(patch([(-200, 512), (-1000, 790)], [(1400, 512), (2200, 790)]), 3.4)
    yield cobbles(rng, road, 62, 22, "#7c5c9c")
    yield fill(box(LEFT, 510, WIDTH, 260), linear((0, "#d888bc", .9), (.3, "#8850a0", .35), (.6, "#301858", .1), (1, "#241048", .45)))
    yield glow(620, 530, 150, "#ffd8a0", .6, 36)


def terraces():
    """The houses from the farthest to the nearest: x, y, scale, haze, then width, storeys, wall, roof, lean, gabled."""
    rows = ((452, 534, .5, .5, 120, 2, "#f0cc9c", "#6c48a8", 6, True), (790, 538, .54, .48, 130, 2, "#d8a8c8", "#3c8c80", 7, False),
            (346, 556, .7, .34, 116, 3, "#b8a8dc", "#c8683c", 8, True), (880, 566, .76, .3, 110, 2, "#f0cc9c", "#b04858", 9, True),
            (180, 598, 1, .15, 150, 2, "#f0b8a8", "#3c8c80", 6, False),
            (-70, 664, 1.42, 0, 150, 3, "#f0c498", "#6c48a8", 7, True), (1086, 652, 1.36, 0, 140, 3, "#f0b0b0", "#3c7898", 7, True))
    for x, y, scale, haze, *design in rows:
        yield place(hazed(tinted(house(rng, *design), DUSK), AIR, haze), x, y, scale, flip=x > 620)


def shop_sign():
    boot = "M-9 -14H4V2Q12 6 15 0Q19 -3 17 4Q14 13 0 11V14H-9Z"
    return join(bracket(), stroke("M24 0V12M50 0V12", "#301840", 1.6),
                place([solid(oval(0, 0, 25, 23), "#e0a848", depth=3), solid(oval(0, 0, 20, 18), "#2c6c78", depth=-3, edge=.8),
                       solid(boot, "#ffd890", depth=2, edge=.8)], 37, 33))


def broom():
    bristles = (fill(taper([(x * .25, -44), (x * .8, -22), (x, rng.uniform(-3, 2))], 4, 5, 1), rng.choice(("#d89838", "#f0bc58", "#a86828")))
                for x in range(-16, 17, 2))
    return join(timber(rng, (0, -40), (2, -140), 5, "#a0603c"), bristles, stroke("M-6 -40H6M-7 -35H7", "#b02848", 3))


def garlands():
    yield hazed(bunting(rng, [(400, 372), (610, 418), (846, 398)], 22, 12), AIR, .35)
    yield fairy_lights([(230, 400), (300, 440), (384, 420)], 7)
    yield bunting(rng, [(40, 40), (330, 52), (620, -6)], 16, 28)
    string = [(560, -10), (800, 28), (1010, 120), (1050, 150)]
    yield stroke(curve(string), "#301840", 1.6)
    for amount, colour in ((.12, "#ff8c3c"), (.26, "#ff6c9c"), (.5, "#ffc040"), (.62, "#ff7c50")):
        yield place(paper_lantern(colour), *along(string, amount), .85)
    yield bunting(rng, [(70, 330), (200, 372), (340, 330)], 9, 19)


def doorsteps():
    yield ivy(rng, [(1186, 650), (1170, 560), (1192, 470), (1168, 380), (1186, 300)], 46, "#3c8070", 17)
    yield ivy(rng, [(-160, 660), (-150, 560), (-168, 470), (-140, 400)], 34, "#c84838", 17)
    yield place(shop_sign(), 944, 372, 1.15, flip=True)
    yield place([bracket(), place(lantern(), 52, 0)], 104, 440)
    yield tinted([place(barrel(rng), 962, 684, 1.05), place(crate(rng), 1150, 706, 1.2, 1), place(broom(), 62, 684, turn=-11),
                  place(crate(rng, 56, 44), 120, 672), place(pumpkin(rng), 120, 630, .45), place(pumpkin(rng, "#e8d8a8"), 1162, 646, .5)], DUSK)
    yield place(cat(), 964, 614, 1.05)
    yield place(lamp_post(), 262, 700, 1.32, flip=True)
    for x, y, size, face, tall in ((1076, 730, .8, 0, 1.1), (1014, 738, .5, 2, 1.2), (-40, 724, .85, 1, 1), (212, 716, .42, None, 1)):
        yield halo(x, y, 110 * size, alpha=.4, ry=26 * size)
        yield place(pumpkin(rng, "#e87420", face, tall), x, y, size, rng.uniform(-6, 6))


def foreground():
    for _ in range(46):
        yield place(leaf(0, 0, rng.uniform(11, 18), rng.uniform(0, 360), darker(rng.choice(AUTUMN[1:4]), .15), MAPLE),
                    rng.uniform(LEFT, RIGHT), rng.uniform(660, 768), squash=.55)
    yield foliage(rng, -140, 760, 90, 44, EVERGREEN[:4], 22)
    yield foliage(rng, 1190, 770, 80, 40, EVERGREEN[:4], 22)
    yield verge(rng, [(-60, 778), (160, 782)], 10, 36, "#243050")


publish("crooked_lane", sky(), upper_town(), street(), place(hazed(tinted(town_gate(), DUSK), AIR, .52), 620, 520, .6),
        place(hazed(bare_tree(rng, 300), AIR, .3), 930, 470), smoke([(232, 290), (250, 240), (226, 190), (266, 120)], 34, "#e8c0f0"),
        terraces(), fog(rng, (380, 500, 500, 70), "#f0b0dc", .25, 5), garlands(), doorsteps(), foreground(),
        lighting((330, 690, 230, "#ffc060", .9, 70), (330, 440, 170, "#ffc060", .6), (1060, 690, 220, "#ffb050", .8, 100),
                 (-30, 690, 190, "#ffb050", .7, 90), (156, 480, 130, "#ffc060", .7), (620, 580, 240, "#ffc890", .5, 70)),
        motes(rng, band(480, 740), 16, "#ffc860", 1.6), vignette())
