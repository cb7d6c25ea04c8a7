"""Crooked Lane: leaning houses, dressed for the fair, wind away towards the town gate."""

from random import Random

from backdrop import *
from carpentry import barrel, crate
from critters import cat, flying_bat
from heavens import cloud, fog, motes, new_moon, stars, streaks
from houses import arch, house, skyline, turret, window
from lamps import bracket, bunting, fairy_lights, halo, lamp_post, lantern, paper_lantern
from surfaces import cobbles, masonry, patch, receding, shingles, timber, upright
from terrain import hill
from undergrowth import pumpkin, verge
from woodland import AUTUMN, EVERGREEN, MAPLE, foliage, ivy, leaf, leafy_tree

rng = Random(27)
AIR = "#a864b8"
DUSK = "#d8b4ec"


def sky():
    yield wash((0, "#241c6c"), (.28, "#4c309c"), (.58, "#9848b0"), (.8, "#ec74a4"), (1, "#ffb890"), bottom=470)
    yield streaks(rng, band(30, 420), 60, ("#ffb0d0", "#6038a8"), .1)
    yield stars(rng, band(0, 300), 190)
    yield new_moon(1000, 106, 36)
    for x, y, width, height, body in ((830, 180, 330, 44, "#8048b0"), (360, 170, 400, 56, "#7c44ac"), (640, 300, 420,
                                                                                                       44, "#c060b0")):
        yield cloud(rng, x, y, width, height, "#ffc0dc", body)
    yield (place(flying_bat(), x, y, size, turn) for x, y, size, turn in ((930, 104, .5, -14), (1066, 96, .36, 10)))


def upper_town():
    crest = [(LEFT, 440), (200, 420), (480, 372), (640, 350), (820, 390), (RIGHT, 420)]
    paint = linear("#8c50ac", "#dc80b0", span=(0, 260, 0, 440))
    yield skyline(rng, [(560, 352), (640, 326), (720, 356)], 7, 36, paint)
    yield skyline(rng, crest, 46, 24, paint)
    yield hill(crest, "#b468b0", "#f098ac", depth=100)
    yield skyline(rng, [(LEFT, 470), (300, 460), (620, 452), (RIGHT, 466)], 34, 42,
                  linear("#6c3c9c", "#c070b0", span=(0, 350, 0, 500)))
    yield fog(rng, band(430, 520), "#f8b0d0", .4)


def town_gate():
    wall = upright(-90, -150, 180, 150)
    yield masonry(rng, upright(-320, -86, 640, 86), 28, 7, "#9078a4")
    yield masonry(rng, wall, 8, 12, "#a88cac")
    yield shingles(rng, patch([(-80, -200), (-96, -146)], [(80, -200), (96, -146)], .03), 12, 4, "#b04858")
    yield stroke(arch(84, 100), "#c8acc8", 14)
    yield fill(arch(84, 100), linear(luminous("#d880b0"), luminous("#ffd8a0")))
    yield clipped(arch(84, 100), skyline(rng, [(-40, -6), (40, -4)], 4, 20, luminous("#e898a4")))
    yield (place(window(rng, 14, 20), x, -126) for x in (-40, 0, 40))
    yield place(turret(rng, 62, 170, roof="#3c7898"), -104, 0)
    yield place(turret(rng, 70, 220, roof="#6c48a8"), 108, 0)


def street():
    road = receding(patch([(-200, 512), (-1000, 790)], [(1400, 512), (2200, 790)]), 3.4)
    yield cobbles(rng, road, 62, 22, "#7c5c9c")
    yield fill(box(LEFT, 510, WIDTH, 260),
               linear((0, "#d888bc", .9), (.3, "#8850a0", .35), (.6, "#301858", .1), (1, "#241048", .45)))
    yield glow(620, 530, 150, "#ffd8a0", .6, 36)


def terraces():
    """The houses from the farthest to the nearest: x, y, scale, haze, then width, storeys, wall, roof, lean, gabled."""
    rows = ((452, 534, .5, .5, 120, 2, "#f0cc9c", "#6c48a8", 6,
             True), (790, 538, .54, .48, 130, 2, "#d8a8c8", "#3c8c80", 7,
                     False), (346, 556, .7, .34, 116, 3, "#b8a8dc", "#c8683c", 8,
                              True), (880, 566, .76, .3, 110, 2, "#f0cc9c", "#b04858", 9,
                                      True), (180, 598, 1, .15, 150, 2, "#f0b8a8", "#3c8c80", 6, False),
            (-74, 664, 1.42, 0, 132, 3, "#f8d0a0", "#b84868", 9, True), (1066, 656, 1.36, 0, 128, 3, "#f8c8b8",
                                                                         "#3c88a8", 8, False))
    for x, y, scale, haze, *design in rows:
        yield place(hazed(tinted(house(rng, *design), DUSK), AIR, haze), x, y, scale, flip=x > 620)
    yield place(tinted(turret(rng, 70, 330, "#b898b8", "#c8683c"), DUSK), 1176, 672, 1.25)


def shop_sign():
    boot = "M-9 -14H4V2Q12 6 15 0Q19 -3 17 4Q14 13 0 11V14H-9Z"
    return join(
        bracket(), stroke("M24 0V12M50 0V12", "#301840", 1.6),
        place([
            solid(oval(0, 0, 25, 23), "#e0a848", depth=3),
            solid(oval(0, 0, 20, 18), "#2c6c78", depth=-3, edge=.8),
            solid(boot, "#ffd890", depth=2, edge=.8)], 37, 33))


def broom():
    bristles = (fill(taper([(x * .25, -44), (x * .8, -22), (x, rng.uniform(-3, 2))], 4, 5, 1),
                     rng.choice(("#d89838", "#f0bc58", "#a86828"))) for x in range(-16, 17, 2))
    return join(timber(rng, (0, -40), (2, -140), 5, "#a0603c"), bristles, stroke("M-6 -40H6M-7 -35H7", "#b02848", 3))


def garlands():
    """Strung between the houses, behind which their ends are hidden."""
    yield hazed(bunting(rng, [(380, 380), (620, 410), (880, 400)], 24, 12), AIR, .35)
    yield fairy_lights([(0, 250), (300, 330), (660, 336), (1020, 270)], 34, ("#ffc050", "#ff9070"), 2.8)
    yield bunting(rng, [(LEFT, -4), (120, 44), (420, 40), (620, -6)], 22, 27)
    string = [(600, -10), (780, 34), (1000, 44), (RIGHT, 0)]
    yield stroke(curve(string), "#301840", 1.6)
    for amount, colour in ((.14, "#ff8c3c"), (.3, "#ff6c9c"), (.46, "#ffc040"), (.58, "#ff7c50"), (.8, "#ff6c9c")):
        yield place(paper_lantern(colour), *along(string, amount), .85)


def doorsteps():
    yield ivy(rng, [(1196, 670), (1146, 600), (1186, 520), (1196, 440), (1146, 380)], 46, "#3c8070", 17)
    yield ivy(rng, [(-170, 600), (-164, 540), (-170, 470), (-150, 410)], 26, "#c84838", 17)
    yield place(shop_sign(), 886, 446, 1.05, flip=True)
    yield place([bracket(), place(lantern(), 52, 0)], 104, 440)
    yield tinted([
        place(barrel(rng), 962, 684, 1.05),
        place(crate(rng), 1150, 706, 1.2, 1),
        place(broom(), 62, 684, turn=-11),
        place(crate(rng, 56, 44), 120, 672),
        place(pumpkin(rng), 120, 630, .45),
        place(pumpkin(rng, "#e8d8a8"), 1162, 646, .5)], DUSK)
    yield place(cat(), 964, 614, 1.05)
    yield place(lamp_post(), 262, 700, 1.32, flip=True)
    for x, y, size, face, tall in ((1076, 730, .8, 0, 1.1), (1014, 738, .5, 2, 1.2), (-40, 724, .85, 1, 1),
                                   (212, 716, .42, None, 1)):
        yield halo(x, y, 110 * size, alpha=.4, ry=26 * size)
        yield place(pumpkin(rng, "#e87420", face, tall), x, y, size, rng.uniform(-6, 6))


def fallen_leaves():
    for _ in range(46):
        yield place(leaf(0, 0, rng.uniform(11, 18), rng.uniform(0, 360), darker(rng.choice(AUTUMN[1:4]), .15), MAPLE),
                    rng.uniform(LEFT, RIGHT), rng.uniform(676, 768), squash=.55)


def foreground():
    yield foliage(rng, -140, 760, 90, 44, EVERGREEN[:4], 22)
    yield foliage(rng, 1190, 770, 80, 40, EVERGREEN[:4], 22)
    yield verge(rng, [(-60, 778), (160, 782)], 10, 36, "#243050")


def painting():
    yield distant(sky(), upper_town())
    yield street()
    yield place(hazed(tinted(town_gate(), DUSK), AIR, .52), 620, 520, .6)
    yield place(hazed(leafy_tree(rng, 250), AIR, .5), 290, 480)
    yield garlands()
    yield terraces()
    yield fog(rng, (380, 500, 500, 70), "#f0b0dc", .25, 5)
    yield fallen_leaves()
    yield doorsteps()
    yield foreground()
    yield lighting((330, 690, 230, "#ffc060", .9, 70), (330, 440, 170, "#ffc060", .6),
                   (1060, 690, 220, "#ffb050", .8, 100), (-30, 690, 190, "#ffb050", .7, 90),
                   (156, 480, 130, "#ffc060", .7), (620, 580, 240, "#ffc890", .5, 70))
    yield motes(rng, band(480, 740), 16, "#ffc860", 1.6)
    yield vignette()


publish("crooked_lane", painting())
