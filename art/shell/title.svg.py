"""The title painting: Tilda and Puff fly in over Gourdlight as its lanterns come alight."""
from random import Random

from critters import cat, flying_bat, owl
from heavens import cloud, fog, full_moon, motes, stars, streaks, twinkle
from houses import house, skyline, turret
from lamps import fairy_lights, halo, hung, lamp_post, lantern, paper_lantern
from pen import Sheet, along, box, fill, glow, hazed, linear, place, taper, tinted, use
from surfaces import cobbles, patch, receding, timber
from terrain import dabs, hill
from undergrowth import fern, pumpkin, toadstool, verge
from woodland import fir, foliage, leafy_tree, limbs

STAGE = (-172, 0, 1368, 768)
AIR = "#c070b4"
DUSK = "#d8b8e8"
NIGHT = "#9878c4"
HEDGE = ("#241c4c", "#2c3860", "#34586c", "#4c8478", "#98b884")
EMBERS = ("#4c1848", "#8c2840", "#cc4c2c", "#f8862c", "#ffc050")


def sky(rng):
    yield fill(box(*STAGE), linear((0, "#1c1660"), (.16, "#3c2890"), (.33, "#8040ac"), (.46, "#dc60a0"),
                                   (.56, "#ff9c74"), (.66, "#ffdc90")))
    yield glow(560, 470, 560, "#ffe0a0", .8, 220)
    yield streaks(rng, (-172, 120, 1368, 330), 60, ("#ffc0d0", "#5c34a8", "#ff90a0"))
    yield stars(rng, (-172, 0, 1368, 340), 210)
    yield full_moon(rng, 936, 262, 84)
    yield cloud(rng, 1170, 200, 260, 52, "#d8a0dc", "#6c3ca4")
    yield cloud(rng, 60, 330, 420, 70, "#ffb4c4", "#9448ac")
    yield cloud(rng, 330, 420, 380, 52, "#ffe0b8", "#e070a0")
    yield cloud(rng, 800, 425, 420, 54, "#fff0cc", "#e878a4")
    for x, y, scale, turn in ((950, 246, .85, 14), (992, 206, .55, -12), (1040, 140, .45, 20)):
        yield place(flying_bat("#44207c"), x, y, scale, turn)


def far_hills(rng):
    yield hill([(-180, 420), (-40, 392), (140, 450), (330, 470), (560, 440), (800, 462), (1020, 400), (1200, 380)],
               "#b464b0", "#f8a498", depth=130)
    crest = [(-180, 490), (60, 478), (300, 510), (700, 500), (960, 478), (1200, 460)]
    yield skyline(rng, crest, 54, 24, "#a458a8")
    yield hill(crest, "#a458a8", "#e890a4", depth=90)


def town_hill(rng):
    """Rows of houses climb to the towers, each row a little deeper in the evening air."""
    yield hill([(220, 600), (370, 520), (480, 462), (580, 446), (690, 480), (820, 550), (940, 600)],
               "#7c44a0", "#b468a8")
    towers = [place(turret(rng, width, height, "#c898b8"), x, 474, .44)
              for x, width, height in ((530, 64, 170), (632, 60, 150), (600, 56, 215), (568, 88, 250))]
    yield hazed(tinted(towers, DUSK), AIR, .4)
    rows = ((500, .27, .42, range(462, 720, 42)), (540, .35, .33, range(376, 800, 56)),
            (588, .45, .22, (190, 262, 336, 410, 478, 664, 738, 812)))
    for foot, scale, haze, places in rows:
        homes = [place(house(rng, rng.uniform(110, 140), rng.choice((1, 2, 2)), gabled=rng.random() < .7),
                       x + rng.uniform(-5, 5), foot + abs(x - 570) * .06, scale, flip=x > 570) for x in places]
        trees = [place(leafy_tree(rng, 190, EMBERS), x, foot + 16, scale) for x in (places[0] - 36, places[-1] + 40)]
        yield hazed(tinted([trees, homes], DUSK), AIR, haze)
        yield glow(570, foot + 16, 420 * scale + 190, "#f0a0b4", .6, 26)
    yield fairy_lights([(488, 528), (570, 552), (660, 526)], 11, size=2.2)


def lane(rng):
    yield hill([(-180, 590), (120, 606), (420, 604), (570, 594), (800, 606), (1200, 590)], "#6c4488", "#241444",
               dabs(rng, (-172, 600, 1368, 170), 220, ("#8c5894", "#34205c", "#b06c84")), depth=170)
    road = patch([(540, 594), (492, 630), (340, 690), (180, 775)], [(606, 594), (650, 628), (790, 690), (900, 775)])
    yield cobbles(rng, receding(road, 4), 11, 17, "#84588c")
    yield halo(570, 610, 240, alpha=.7, ry=76)
    for x, y, width in ((452, 606, 30), (390, 612, 40), (300, 620, 46), (190, 624, 54), (700, 608, 30), (770, 618, 44)):
        yield hazed(foliage(rng, x, y, width, width * .3, HEDGE, clump=12), AIR, .22)
    yield verge(rng, [(486, 632), (400, 664), (300, 706), (200, 760)], 26, 13, "#40386c")
    yield verge(rng, [(656, 630), (730, 660), (800, 692), (860, 744)], 22, 13, "#40386c")
    yield fog(rng, (-172, 590, 1368, 40), "#e7b4ec", .3)
    for x, y, scale, face in ((508, 610, .17, 0), (644, 612, .18, 1), (456, 636, .26, 2), (706, 642, .28, 0),
                              (388, 668, .36, 1), (770, 682, .38, 2)):
        yield halo(x, y - 20 * scale, 150 * scale)
        yield place(pumpkin(rng, face=face), x, y, scale)


def near_houses(rng):
    yield hazed(place(fir(rng, 300), 1040, 560), AIR, .25)
    yield glow(1020, 664, 240, "#14062a", .7, 30)
    yield tinted(place(house(rng, 150, 3, "#f8d4ac", lean=6), 1146, 664, 1.06, flip=True), "#c8a0d0")
    yield tinted(place(house(rng, 136, 2, "#ffdcb0", lean=7), 968, 656, .9, flip=True), "#ecc4dc")
    yield halo(960, 672, 150, alpha=.45, ry=30)
    yield place(lamp_post(), 842, 684, .8)


def old_tree(rng):
    for x, height in ((-150, 170), (-10, 150), (50, 110), (110, 130)):
        yield hazed(place(fir(rng, height), x, 612), AIR, .35)
    yield limbs(rng, [[(-96, 760, 150), (-84, 640, 96), (-104, 470, 80), (-84, 300, 70), (-100, 140, 56), (-70, -20, 44)],
                      [(-88, 260, 46), (-30, 150, 36), (40, 92, 26), (120, 66, 16), (190, 28, 6)],
                      [(-96, 440, 34), (-46, 392, 22), (-4, 384, 14), (22, 356, 3)],
                      [(-84, 670, 60), (-30, 722, 36), (50, 746, 8)]], "#3c2050", "#d878a0", light=(.8, -.3))
    yield place(tinted(owl(), DUSK), -22, 378, .95)
    for x, y, rx, ry in ((-140, 130, 100, 80), (150, 6, 100, 38), (20, 22, 130, 62), (-110, 30, 120, 72)):
        yield tinted(foliage(rng, x, y, rx, ry, EMBERS, light=(.6, .7)), "#e0c0e4")
    yield hung(lantern(), 44, 102, 48, .9)
    yield hung(paper_lantern(), -14, 146, 74, .8)


def foreground(rng):
    yield hill([(-180, 700), (20, 716), (200, 748), (330, 790)], "#2c1850", "#160a30")
    yield hill([(720, 790), (860, 742), (1020, 714), (1200, 704)], "#2c1850", "#160a30")
    for x in range(1040, 1200, 38):
        yield tinted(timber(rng, (x, 740), (x + rng.uniform(-7, 7), 650), 17), NIGHT)
    yield tinted(timber(rng, (1020, 676), (1200, 664), 12), NIGHT)
    yield place(cat(), 1078, 652, 1)
    yield tinted([place(fern(rng, 110), x, 776) for x in (-140, 1160)], "#6c60a8")
    for x, y, scale, face in ((1020, 748, .86, None), (936, 758, 1.16, 0), (846, 764, .56, 1),
                              (8, 752, .7, None), (84, 762, .86, 2)):
        if face is not None:
            yield halo(x, y - 30 * scale, 130 * scale, alpha=.5)
        yield tinted(place(pumpkin(rng, face=face), x, y, scale), NIGHT if face is None else "#f0d8e8")
    yield tinted([place(toadstool(rng), -66, 756, .5), place(toadstool(rng, dome=1.3), 152, 766, .3)], DUSK)
    yield verge(rng, [(-172, 772), (60, 778), (250, 778)], 20, 28, "#24184c")
    yield verge(rng, [(780, 780), (1000, 778), (1196, 772)], 20, 28, "#24184c")
    yield motes(rng, (-150, 520, 1320, 220), 34, "#ffd870")


def stardust(rng, trail, count):
    for width, alpha in ((34, .07), (20, .12), (9, .25), (3, .9)):
        yield fill(taper(trail, width * .4, width, width * .7, 0), "#fff0b0", alpha)
    for index in range(count):
        x, y = along(trail, (index + rng.random()) / count)
        yield twinkle(x + rng.gauss(0, 6), y + rng.gauss(0, 13), rng.choice((2, 3, 3, 4, 5, 9)), "#fff8d0")


def spells(rng):
    """One runs from Tilda's wand to Puff's lantern; the other is the wake of her broom."""
    yield stardust(rng, [(346, 302), (400, 312), (452, 356), (486, 340), (470, 312), (448, 334), (490, 388),
                         (580, 414), (660, 408), (712, 392)], 44)
    yield stardust(rng, [(30, 590), (-30, 600), (-70, 570), (-120, 520), (-190, 510)], 22)


def heroes():
    yield glow(220, 410, 250, "#ffd0c0", .4)
    yield glow(250, 716, 170, "#14062a", .55, 20)
    yield place(use("tilda-flying"), 72, 232, .74, -11)
    yield place(use("puff-with-lantern"), 782, 376, .76, 8)


sheet = Sheet("shell/heroes.svg")
planes = (sky, far_hills, town_hill, lane, near_houses, old_tree, foreground, spells)
sheet.picture("title", STAGE, (plane(Random(plane.__name__)) for plane in planes), heroes())
sheet.print()
