"""Toffee Row: a cupcake shop and a gingerbread one face each other across the syrup river."""

from random import Random

from backdrop import *
from confectionery import (CHERRY, CREAM, SUGARS, candy_cane, candy_stripe, gloss, gumdrop, icing, lollipop, sprinkles,
                           swirl)
from heavens import cloud, fog, motes, stars, streaks
from houses import door, spire, window
from lamps import bunting, candle, fairy_lights, paper_lantern
from surfaces import masonry, patch, receding, upright
from sweet_shops import CHOCOLATE, awning, cake_hill, cupcake_shop, gingerbread_man, gingerbread_shop
from terrain import dabs, hill
from woodland import foliage

rng = Random(21)
AIR = "#f8a0b8"
MINT = ("#503870", "#348890", "#58c0a8", "#a0e8c8", "#f0fff0")


def sky():
    yield wash((0, "#64349c"), (.35, "#c058b0"), (.7, "#ff94b0"), (1, "#ffd8b0"), bottom=440)
    yield streaks(rng, band(20, 400), 60, ("#ffd8e0", "#b050b0"), .12)
    yield stars(rng, band(0, 200), 90)
    yield glow(800, 130, 220, "#fff0e0", .6)
    yield clipped(oval(800, 130, 51), place(hazed(swirl(52, "#ffb0c0"), "#fff8e8", .5), 800, 130))
    for x, y, width, height, body in ((900, 196, 340, 56, "#f088c4"), (330, 130, 380, 64, "#d870c0"),
                                      (600, 270, 360, 44, "#ffa8c4"), (60, 230, 300, 50, "#b890e8")):
        yield cloud(rng, x, y, width, height, "#fff0f4", body)


def far_hills():
    hills = ((150, 300, 150, "#d878b8", CREAM, 2), (800, 280, 160, "#b880d8", CREAM, 3),
             (420, 330, 210, "#e8a060", CHOCOLATE, 3), (620, 200, 90, "#e870a0", CREAM, 2))
    yield (place(hazed(cake_hill(rng, *design), AIR, .68), x, 440) for x, *design in hills)
    yield fog(rng, band(380, 470), "#ffd8c8", .55)


def meadow():
    crest = [(LEFT, 440), (200, 432), (460, 452), (640, 446), (860, 436), (RIGHT, 446)]
    yield (place(hazed(lollipop(rng, rng.uniform(40, 72), rng.choice(SUGARS)), AIR, .55),
                 *along(crest, (index + rng.random()) / 26)) for index in range(26))
    yield hill(crest, "#f8a8b8", "#a03c78", dabs(rng, band(450, 768), 380, ("#ffd8e0", "#a84080")), rim=CREAM,
               depth=340)
    for crest in ([(LEFT, 500), (60, 486), (330, 510), (520, 560)], [(720, 560), (860, 508), (1040, 490),
                                                                     (RIGHT, 500)]):
        yield fill(curve(crest) + f"V640H{crest[0][0]}Z", linear((0, "#ffd0dc", .6), (.5, "#ffd0dc", 0)))


def river():
    left = [(596, 448), (556, 480), (548, 530), (440, 610), (380, 690), (250, 790)]
    right = [(630, 448), (640, 480), (720, 530), (740, 610), (850, 690), (900, 790)]
    course, outline = patch(left, right), curve(left + left[-1:] + right[-1:] + right[::-1] + right[:1], closed=True)
    flow = []
    for _ in range(70):
        u, v = rng.uniform(-.1, .8), rng.uniform(0, .95)
        flow.append(
            fill(taper([course(u + step * .1, v + step * (3 - step) * .012) for step in range(4)], 0, 2 + v * 8, 0),
                 rng.choice(("#fff0b0", "#ffc858", "#a04818")), .4))
    for sign, bank in ((-1, left), (1, right)):
        towpath = patch(bank, [(x + sign * (y - 430) * .62, y) for x, y in bank])
        yield masonry(rng, receding(towpath, 2), 4, 20, "#e8a878", mortar="#a85860")
    yield fill(outline, linear("#ffd890", "#f0a038", "#c86420", "#8c3818"))
    yield clipped(outline, flow, stroke(outline, "#702818", 12, .3), glow(630, 600, 110, "#fff0b0", .45, 70))
    yield [meringues(left), meringues(right), marshmallows()]


def meringues(bank):
    kiss = "M-15 0C-20 -10 -6 -13 1 -21C4 -12 20 -10 15 0Q0 7 -15 0Z"
    for step in range(32):
        x, y = along(bank, (step / 31) ** .9)
        yield place(solid(kiss, CREAM if step % 3 else "#ffb8d0", depth=4, edge=.9), x, y + 3, (y - 410) / 300)


def marshmallows():
    for x, y, size, colour in ((520, 690, 22, CREAM), (740, 730, 26, "#ffb8d0"), (640, 626, 14, "#b8f0e0"),
                               (410, 748, 24, "#ffb8d0")):
        mallow = [
            solid("M-20 -18V2Q0 12 20 2V-18Z", colour, depth=5, edge=1),
            solid(oval(0, -18, 20, 7), lighter(colour, .4), depth=2, edge=1)]
        yield stroke(oval(x, y + 2, size * 1.5, size * .4), "#ffe098", 1.6, .6)
        yield place(mallow, x, y, size / 22, rng.uniform(-9, 9))


def bridge():
    crown = [(-150, 0), (-80, -46), (0, -60), (80, -46), (150, 0)]
    body = curve(crown) + "V14H92C70 -52 -70 -52 -92 14H-150Z"
    rail = [(x, y - 34) for x, y in crown]
    return join(glow(0, 22, 130, "#702818", .5, 20),
                (candy_stripe([along(crown, step / 8), along(rail, step / 8)], 5) for step in range(9)),
                candy_stripe(rail, 7),
                solid(body, CHOCOLATE, masonry(rng, upright(-150, -62, 300, 78), 13, 5, "#a05838")),
                icing(rng, crown, 12, drips=13, thickness=5))


def floss_tree(height, colour):
    yield candy_stripe([(0, 0), (-height * .03, -height * .3), (0, -height * .6)], height * .05, darker(colour, .2))
    for x, y, size in ((.16, -.66, .17), (-.16, -.68, .18), (0, -.84, .19), (.01, -.62, .14)):
        puff = scalloped(
            polar(x * height, y * height, size * height * rng.uniform(.92, 1.08), angle, .8)
            for angle in range(0, 360, 36))
        wisps = (stroke(
            curve([polar((x + dx) * height, y * height, height * .012 * step, step * 70)
                   for step in range(2, 8)]), "#ffffff", 1.4, .3)
                 for dx in (-.06, .07))
        yield solid(puff, colour, wisps, depth=height * .04, edge=0, rim="#ffffff")


def cake_shop():
    for half, foot, tall, sponge, topping in ((100, 0, 96, "#f0b868", "#ff8cb8"), (74, -96, 74, CHOCOLATE, CREAM),
                                              (46, -170, 56, "#f0b868", "#80e0d0")):
        yield solid(box(-half, foot - tall, half * 2, tall + 4, 10), sponge,
                    stroke(line((-half, foot - 14), (half, foot - 14)), CREAM, 7), depth=14)
        yield (place(window(rng, 20, 28, frame=CHOCOLATE), x, foot - tall * .42)
               for x in range(44 - half, half - 30, 56))
        yield icing(rng, [(-half - 3, foot - tall + 3), (0, foot - tall), (half + 3, foot - tall + 3)], 14, topping,
                    half // 13)
    yield [place(door(rng, 36, 58, CHERRY, CREAM), 0, 2), place(candle(rng, 50, 14, "#ff9cc4"), 0, -228)]


def jar_shop():
    glass = "M-62 0Q-84 -70 -70 -130Q-64 -150 -44 -156H44Q64 -150 70 -130Q84 -70 62 0Z"
    sweets = (solid(oval(x + rng.uniform(-4, 4), y + rng.uniform(-4, 4), 12), rng.choice(SUGARS), depth=3, edge=.8)
              for y in range(-116, 0, 20)
              for x in range(-70 + y % 40 // 2, 80, 22))
    return join(solid(glass, "#c8e8f8", sweets, gloss([(-54, -134), (-64, -80), (-54, -24)], 9), depth=10),
                place(door(rng, 36, 58, "#8858c8", CREAM), 0, 2), place(awning(76, "#8858c8"), 0, -66, squash=.7),
                place(spire(rng, 66, 86, "#e86088", -12), 0, -156))


def street():
    for x, y, height, colour, haze in ((480, 470, 100, "#b8a0f8", .45), (760, 466, 84, "#90e0d8", .45),
                                       (270, 520, 210, "#ffa8d8", .25), (930, 520, 250, "#b898f0", .2)):
        yield glow(x, y, height * .3, "#802060", .4, height * .05)
        yield place(hazed(floss_tree(height, colour), AIR, haze), x, y)
    for shop, x, y, size in ((cake_shop(), 384, 512, .66), (jar_shop(), 830, 506, .62)):
        yield [glow(x, y, 90, "#802060", .4, 14), place(hazed(shop, AIR, .3), x, y, size)]
    yield place(hazed(bridge(), AIR, .22), 632, 530, .9)


def banks():
    for x, y, tall, colour in ((900, 600, 150, SUGARS[4]), (206, 616, 150, SUGARS[0]), (168, 630, 96, SUGARS[1])):
        yield [place(lollipop(rng, tall, colour), x, y), foliage(rng, x, y - 4, 18, 5, MINT, 10)]
    yield [place(cupcake_shop(rng), 1056, 632), place(gingerbread_shop(rng), -50, 650, 1.08)]
    yield (place(swirl(size, colour), x, y, squash=.3)
           for x, y, size, colour in ((990, 664, 30, CHERRY), (962, 690, 33, "#40b0a8"), (20, 680, 30, SUGARS[3]),
                                      (70, 704, 34, CHERRY)))
    yield glow(284, 690, 40, "#501040", .6, 9)
    yield place(candy_cane(240, 14), 280, 690, flip=True)
    yield place(paper_lantern("#ffb040"), 350, 516, .9)
    yield (foliage(rng, x, y, reach, 12, MINT, 15)
           for x, y, reach in ((1176, 630, 34), (936, 630, 22), (110, 642, 36), (-160, 660, 24)))
    yield place(gingerbread_man(), 1060, 716, 1.1, 4)
    for x, y, size, colour in ((1150, 700, 44, 3), (1184, 756, 70, 0), (1112, 762, 52, 2), (960, 760, 42, 1),
                               (922, 764, 26, 4), (-140, 740, 66, 1), (-74, 762, 52, 0), (-20, 764, 32, 2),
                               (200, 750, 44, 3), (156, 756, 28, 4), (866, 560, 24, 1), (890, 566, 16, 0),
                               (252, 600, 22, 2), (228, 640, 20, 3)):
        yield place(gumdrop(rng, size, SUGARS[colour]), x, y)
    yield bunting(rng, [(LEFT, 50), (0, 46), (150, -6)], 9, 24, SUGARS)
    yield fairy_lights([(150, -6), (380, 30), (620, -4)], 13, SUGARS, 5)
    yield fairy_lights([(620, -4), (900, 40), (RIGHT, 4)], 16, SUGARS, 5)


def sugared_ground():
    yield sprinkles(rng, band(520, 620), 110, 4)
    yield sprinkles(rng, band(620, 768), 120, 7)


def painting():
    yield distant(sky(), far_hills())
    yield meadow()
    yield hazed(sugared_ground(), "#d070a0", .35)
    yield river()
    yield street()
    yield banks()
    yield lighting((1090, 620, 170, "#ffd070", .6), (-90, 620, 170, "#ffd070", .6), (350, 560, 130, "#ffd070", .5))
    yield motes(rng, band(300, 700), 22, "#fff0d0", 1.5)
    yield vignette("#400c48", .5)


publish("toffee_row", painting())
