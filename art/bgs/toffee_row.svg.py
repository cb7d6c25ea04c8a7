"""Toffee Row: a cupcake shop and a gingerbread one face each other across the syrup river."""

from random import Random

from backdrop import *
from confectionery import *
from heavens import cloud, fog, motes, stars, streaks
from houses import door, house, window
from lamps import bunting, fairy_lights, halo, lit_glass, paper_lantern
from surfaces import border, masonry, patch, shingles, upright
from terrain import dabs, hill

rng = Random(21)
AIR = "#f8a0b8"
TOFFEE = "#e08c2c"
CHOCOLATE = "#743830"
GINGER = "#c87840"


def sky():
    yield wash((0, "#64349c"), (.35, "#c058b0"), (.7, "#ff94b0"), (1, "#ffd8b0"), bottom=440)
    yield streaks(rng, band(20, 400), 60, ("#ffd8e0", "#b050b0"), .12)
    yield stars(rng, band(0, 200), 90)
    yield [glow(800, 130, 220, "#fff0e0", .6), place(hazed(swirl(52, "#ffb0c0"), "#fff0e0", .4), 800, 130)]
    for x, y, width, height, body in ((900, 196, 340, 56, "#f088c4"), (330, 130, 380, 64, "#d870c0"), (600, 270, 360, 44, "#ffa8c4"), (60, 230, 300, 50, "#b890e8")):
        yield cloud(rng, x, y, width, height, "#fff0f4", body)


def pudding(width, height, colour, sauce):
    half = width / 2
    body = curve([(-half, 20), (-half, 20), (-half * .7, -height * .55), (-half * .36, -height * .95), (half * .36, -height * .95), (half * .7, -height * .55), (half, 20), (half, 20)], True)
    flutes = (fill(taper([(x * half * .45, -height), (x * half * .75, -height * .5), (x * half, 20)], 3, 12, 16), darker(colour, .4), .25) for x in (-.6, -.2, .2, .6))
    return join(solid(body, colour, flutes, icing(rng, [(-half * .8, -height), (0, -height), (half * .8, -height)], height * .3, sauce, 7, height * .24), depth=width * .08, edge=0),
                place(cherry(width * .055), 0, -height * .98))


def far_country():
    for x, width, height, colour, sauce in ((130, 320, 150, "#d878b8", CREAM), (800, 300, 140, "#b880d8", CREAM), (400, 340, 190, "#e8a060", CHOCOLATE), (620, 240, 110, "#e870a0", CREAM), (1060, 300, 170, "#e8a060", CREAM)):
        yield place(hazed(pudding(width, height, colour, sauce), AIR, .6), x, 440)
    yield fog(rng, band(380, 470), "#ffd8c8", .55)
    crest = [(LEFT, 440), (200, 432), (460, 452), (640, 446), (860, 436), (RIGHT, 446)]
    yield (place(hazed(lollipop(rng, rng.uniform(40, 72), rng.choice(SUGARS)), AIR, .55), *along(crest, (index + rng.random()) / 26)) for index in range(26))
    yield hill(crest, "#f8a8b8", "#a03c78", dabs(rng, band(450, 768), 380, ("#ffd8e0", "#a84080")), rim=CREAM, depth=340)


def river():
    left = [(596, 448), (556, 480), (548, 530), (440, 610), (380, 690), (250, 790)]
    right = [(630, 448), (640, 480), (720, 530), (740, 610), (850, 690), (900, 790)]
    course, outline = patch(left, right), curve(left + left[-1:] + right[-1:] + right[::-1] + right[:1], closed=True)
    flow = []
    for _ in range(70):
        u, v = rng.uniform(.05, .95), rng.uniform(0, .85)
        flow.append(fill(taper([course(u + rng.uniform(-.02, .02), v + step * .05) for step in range(4)], 0, 2 + v * 11, 0), rng.choice(("#fff0b0", "#ffc858", "#a04818")), .35))
    for shift, colour in ((34, "#b85484"), (14, CREAM)):
        yield (solid(taper(side, shift * .3, shift, shift * 2.2), colour, depth=4, edge=1) if colour == CREAM else fill(taper(side, 10, 44, 90), colour, .4) for side in (left, right))
    yield fill(outline, linear("#ffd890", "#f0a038", "#c86420", "#8c3818"))
    yield clipped(outline, flow, stroke(outline, "#702818", 12, .3), glow(630, 600, 110, "#fff0b0", .45, 70))
    for x, y, size, colour in ((520, 690, 22, CREAM), (740, 730, 26, "#ffb8d0"), (640, 626, 14, "#b8f0e0"), (410, 748, 24, "#ffb8d0")):
        mallow = [solid("M-20 -18V2Q0 12 20 2V-18Z", colour, depth=5, edge=1), solid(oval(0, -18, 20, 7), lighter(colour, .4), depth=2, edge=1)]
        yield [stroke(oval(x, y + 2, size * 1.5, size * .4), "#ffe098", 1.6, .6), place(mallow, x, y, size / 22, rng.uniform(-9, 9))]


def bridge():
    crown = [(-150, 0), (-80, -46), (0, -60), (80, -46), (150, 0)]
    body = curve(crown) + "V14H92C70 -52 -70 -52 -92 14H-150Z"
    rail = [(x, y - 34) for x, y in crown]
    return join(glow(0, 22, 130, "#702818", .5, 20), (candy_stripe([along(crown, step / 8), along(rail, step / 8)], 5) for step in range(9)), candy_stripe(rail, 7),
                solid(body, CHOCOLATE, masonry(rng, upright(-150, -62, 300, 78), 13, 5, "#a05838")), icing(rng, crown, 12, drips=13, thickness=5))


def street():
    for x, y, size, haze, wall, roof in ((400, 486, .5, .48, "#b8f0d8", "#e86890"), (850, 490, .52, .46, "#ffe0a0", "#a070d8"), (270, 528, .7, .3, "#ffc8d8", "#50b0a8")):
        yield place(hazed(house(rng, 130, 2, wall, roof, gabled=x != 850), AIR, haze), x, y, size, flip=x > 620)
    yield place(hazed(bridge(), AIR, .22), 632, 530, .9)


def awning(width, colour):
    cloth = patch([(-width * .42, -34), (-width * .5, 0)], [(width * .42, -34), (width * .5, 0)])
    yield glow(0, 16, width * .6, SHADOW, .5, 20)
    for stripe in range(7):
        a, b, c, d = cloth(stripe / 7, 0), cloth((stripe + 1) / 7, 0), cloth((stripe + 1) / 7, 1), cloth(stripe / 7, 1)
        yield solid(scalloped([c, d], .5, closed=False) + "L" + line(a, b)[1:] + "Z", CREAM if stripe % 2 else colour, depth=2, edge=.8)


def shop_window(width, height):
    pane = box(-width / 2, -height, width, height, 8)
    wares = []
    for y in (-4, -height / 2 - 2):
        for step in range(4):
            x, colour = width * (step - 1.5) / 4.4, rng.choice(SUGARS)
            jar = [fill(box(-7, -18, 14, 18, 4), CREAM, .7), (fill(oval(rng.uniform(-3, 3), -3 - level * 3, 2.8), colour) for level in range(4)), fill(box(-5, -21, 10, 4, 1), CHOCOLATE)]
            wares.append(place(rng.choice((jar, jar, lollipop(rng, 26, colour), gumdrop(rng, 15, colour))), x, y))
        wares.append(stroke(line((-width, y + 2), (width, y + 2)), CHOCOLATE, 3))
    return join(halo(0, -height / 2, width), fill(pane, lit_glass(), edge=CHOCOLATE, width=5), clipped(pane, wares), icing(rng, [(-width * .6, 4), (0, 5), (width * .6, 4)], 10, drips=6, thickness=5))


def cupcake_shop():
    case = patch([(-136, -190), (-108, 0)], [(136, -190), (108, 0)], .05)
    pleats = [fill(polygon([case(step / 20, 0), case((step + 1) / 20, 0), case((step + 1) / 20, 1), case(step / 20, 1)]), "#187c88" if step % 2 else "#c8fff0", .25) for step in range(20)]
    yield glow(10, 8, 190, "#501040", .7, 30)
    yield solid(border(case), "#50c0b8", pleats, glow(0, -180, 170, SHADOW, .6, 50), depth=26)
    yield [place(door(rng, 54, 92, "#d84870", "#ffe0d0"), -56, 8), place(shop_window(84, 66), 48, -26), place(awning(116, CHERRY), 48, -104)]
    yield solid(scalloped([polar(0, -196, 150, angle, .24) for angle in range(0, 360, 20)], .8), GINGER, depth=9)
    yield place(candy_stripe([(0, 0), (16, -110)], 24, CHOCOLATE), 78, -280)
    for y, half, tall in ((-226, 144, 44), (-280, 114, 42), (-330, 80, 38), (-372, 44, 30)):
        coil = curve([(-half, y + 8), (-half * .8, y - tall * .6), (0, y - tall), (half * .82, y - tall * .9), (half, y - 8), (half * .6, y + tall * .55), (-half * .4, y + tall * .8)], True)
        folds = (fill(taper([(-half * .9, y + shift), (0, y + shift + tall * .35), (half * .95, y + shift - tall * .5)], 0, 5, 0), "#d04888", .35) for shift in (-4, 14))
        yield [glow(0, y + tall * .6, half, "#a02868", .5, 20), solid(coil, "#ff9cc4", folds, sprinkles(rng, (-half, y - tall, half * 2, tall * 1.8), half // 4), depth=13),
               gloss([(-half * .86, y), (-half * .66, y - tall * .35), (-half * .36, y - tall * .42)], 6)]
    yield place(cherry(26), 2, -392)
    yield (place(window(rng, size, size, "round", frame=CHOCOLATE), x, y) for x, y, size in ((-52, -222, 32), (44, -228, 28), (-2, -284, 28)))


def gingerbread_shop():
    front = "M-104 0L-116 -210L0 -350L116 -210L104 0Z"
    pores = (fill(oval(rng.uniform(-116, 116), rng.uniform(-340, 0), 2, 1.5), CHOCOLATE, .3) for _ in range(120))
    slope = [(0, -366), (60, -272), (140, -196)]
    yield glow(30, 8, 200, "#501040", .7, 28)
    yield solid("M100 0L112 -210H176L164 -8Z", darker(GINGER, .35), depth=8)
    yield shingles(rng, patch(slope, [(x + 70, y + 14) for x, y in slope]), 4, 8, "#e86088")
    yield solid(front, GINGER, pores, stroke("M-116 -210L0 -350L116 -210", SHADOW, 60, .2), depth=12)
    yield (candy_stripe([(side * 104, 0), (side * 114, -214)], 15) for side in (-1, 1))
    yield stroke(scalloped([(x, -172) for x in range(96, -97, -24)], .55, closed=False), CREAM, 4)
    yield (solid(oval(x, -186, 5.5), SUGARS[index % 5], depth=2, edge=.9) for index, x in enumerate(range(-84, 85, 24)))
    heart = "M0 26C-46 -6 -22 -40 0 -17C22 -40 46 -6 0 26Z"
    yield place([halo(0, 0, 70), fill(heart, lit_glass(), edge=CREAM, width=5), stroke("M0 -16V24M-24 -4H24", CHOCOLATE, 2.6)], 0, -246)
    yield [place(shop_window(80, 66), -42, -28), place(awning(108, "#40b0a8"), -42, -108), place(door(rng, 48, 90, CHOCOLATE, "#ffd0d8"), 56, 2)]
    for side in (-1, 1):
        verge = [(side * x, y) for x, y in slope][::side]
        yield [solid(taper(verge, 26, 26), CHOCOLATE, depth=5), icing(rng, verge, 22, drips=6, thickness=13)]
        yield (place(gumdrop(rng, 20, SUGARS[(step + side) % 5]), *along(verge, step / 4), turn=side * 42) for step in (1, 2, 3))
    yield place(swirl(21, CHERRY), 0, -376)


def gingerbread_man():
    body = "M-9 -46A16 16 0 1 1 9 -46L26 -58Q38 -56 31 -45L14 -31L21 -8Q18 5 8 -2L0 -16L-8 -2Q-18 5 -21 -8L-14 -31L-28 -26Q-39 -31 -30 -39Z"
    return join(glow(0, 0, 36, "#501040", .6, 8), solid(body, GINGER, depth=4), stroke("M-7 -56q7 7 14 0M-18 -10l9 4M18 -10l-9 4M24 -54l5 7M-28 -37l3 8", CREAM, 2),
                fill(oval(-5, -63, 2) + oval(5, -63, 2), "#401820"), fill(oval(0, -37, 3), CHERRY), fill(oval(0, -27, 3), SUGARS[1]))


def banks():
    yield (place(lollipop(rng, tall, colour), x, y) for x, y, tall, colour in ((1186, 560, 330, SUGARS[3]), (900, 580, 170, SUGARS[4]), (190, 600, 230, SUGARS[0]), (236, 610, 130, SUGARS[2])))
    yield [place(cupcake_shop(), 1056, 632), place(gingerbread_shop(), -50, 650, 1.08)]
    yield (place(swirl(size, colour), x, y, squash=.3) for x, y, size, colour in ((990, 664, 30, CHERRY), (962, 690, 33, "#40b0a8"), (20, 680, 30, SUGARS[3]), (70, 704, 34, CHERRY)))
    yield [glow(284, 690, 40, "#501040", .6, 9), place(candy_cane(240, 14), 280, 690, flip=True), place(paper_lantern("#ffb040"), 350, 516, .9)]
    yield place(gingerbread_man(), 1044, 716, 1.1, 4)
    for x, y, size, colour in ((1150, 700, 44, 3), (1184, 756, 70, 0), (1112, 762, 52, 2), (960, 760, 42, 1), (922, 764, 26, 4), (-140, 740, 66, 1), (-74, 762, 52, 0), (-20, 764, 32, 2),
                               (200, 750, 44, 3), (156, 756, 28, 4), (810, 590, 24, 1), (834, 600, 16, 0), (400, 580, 22, 2), (376, 590, 15, 3)):
        yield place(gumdrop(rng, size, SUGARS[colour]), x, y)
    yield bunting(rng, [(-50, 250), (90, 130), (190, -10)], 11, 22, SUGARS)
    yield [fairy_lights([(150, -6), (380, 30), (620, -4)], 13, SUGARS, 5), fairy_lights([(620, -4), (900, 40), (RIGHT, 4)], 16, SUGARS, 5)]


def sugared_ground():
    yield sprinkles(rng, band(520, 620), 110, 4)
    yield sprinkles(rng, band(620, 768), 120, 7)


publish("toffee_row", sky(), far_country(), hazed(sugared_ground(), "#d070a0", .35), river(), street(), banks(),
        lighting((1090, 620, 170, "#ffd070", .6), (-90, 620, 170, "#ffd070", .6), (350, 560, 130, "#ffd070", .5)),
        motes(rng, band(300, 700), 22, "#fff0d0", 1.5), vignette("#400c48", .5))
