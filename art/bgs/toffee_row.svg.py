"""Toffee Row: a cupcake shop and a gingerbread one face each other across the syrup river."""

from random import Random

from backdrop import *
from confectionery import *
from heavens import cloud, fog, motes, stars, streaks
from houses import door, spire, window
from lamps import bunting, candle, fairy_lights, halo, lit_glass, paper_lantern
from surfaces import border, cell, masonry, patch, receding, shingles, upright
from terrain import dabs, hill
from woodland import foliage

rng = Random(21)
AIR = "#f8a0b8"
CHOCOLATE = "#743830"
GINGER = "#c87840"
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


def cake_hill(width, height, sponge, sauce, tiers):
    """A far hill of layer cake, with rolled wafers stuck in its top."""
    tall, shift = height / tiers, rng.uniform(-.1, .1) * width
    for turn in (-16, 10, 28):
        yield place(candy_stripe([(0, 0), (0, -rng.uniform(34, 52))], 8, CHOCOLATE), shift + turn, 6 - height,
                    turn=turn)
    for tier in reversed(range(tiers)):
        x, half, top = shift * tier / (tiers - 1), width / 2 * (1 - .78 * tier / tiers), -tall * (tier + 1)
        filling = stroke(curve([(x - half, top + tall * .7), (x, top + tall * .8), (x + half, top + tall * .7)]), CREAM,
                         6)
        yield solid(box(x - half, top, half * 2, tall + 16, 18), sponge, filling, depth=16, edge=0)
        yield icing(rng, [(x - half, top + 7), (x, top), (x + half, top + 7)], tall * .3, sauce, int(half / 15), 11)


def far_hills():
    hills = ((150, 300, 150, "#d878b8", CREAM, 2), (800, 280, 160, "#b880d8", CREAM, 3),
             (420, 330, 210, "#e8a060", CHOCOLATE, 3), (620, 200, 90, "#e870a0", CREAM, 2))
    yield (place(hazed(cake_hill(*design), AIR, .68), x, 440) for x, *design in hills)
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


def awning(width, colour):
    cloth = patch([(-width * .42, -34), (-width * .5, 0)], [(width * .42, -34), (width * .5, 0)])
    yield glow(0, 16, width * .6, SHADOW, .5, 20)
    for stripe in range(7):
        a, b, c, d = cloth(stripe / 7, 0), cloth((stripe + 1) / 7, 0), cloth((stripe + 1) / 7, 1), cloth(stripe / 7, 1)
        yield solid(
            scalloped([c, d], .5, closed=False) + "L" + line(a, b)[1:] + "Z", CREAM if stripe % 2 else colour, depth=2,
            edge=.8)


def shop_window(width, height):
    pane = box(-width / 2, -height, width, height, 8)
    wares = []
    for y in (-4, -height / 2 - 2):
        for step in range(4):
            x, colour = width * (step - 1.5) / 4.4, rng.choice(SUGARS)
            jar = [
                fill(box(-7, -18, 14, 18, 4), CREAM, .7),
                (fill(oval(rng.uniform(-3, 3), -3 - level * 3, 2.8), colour) for level in range(4)),
                fill(box(-5, -21, 10, 4, 1), CHOCOLATE)]
            wares.append(place(rng.choice((jar, jar, lollipop(rng, 26, colour), gumdrop(rng, 15, colour))), x, y))
        wares.append(stroke(line((-width, y + 2), (width, y + 2)), CHOCOLATE, 3))
    return join(halo(0, -height / 2, width), fill(pane, lit_glass(), edge=CHOCOLATE, width=5), clipped(pane, wares),
                icing(rng, [(-width * .6, 4), (0, 5), (width * .6, 4)], 10, drips=6, thickness=5))


def frosting():
    hem = [(x, -206 + 22 * (1 - (x / 150) ** 2) + (14 if step % 2 else -6))
           for step, x in enumerate(range(140, -141, -20))]
    dome = curve([(-146, -226), (-112, -296), (-50, -334), (40, -336), (110, -298), (147, -226)] + hem, closed=True)
    yield place(candy_stripe([(0, 0), (22, -104)], 24, CHOCOLATE), 80, -290)
    yield place(fill(dome, "#601838", .3), 2, 7)
    yield solid(dome, "#ff8cb8", sprinkles(rng, (-146, -336, 292, 150), 90), depth=16)
    yield gloss([(-128, -240), (-106, -284), (-66, -312)], 9)
    for spread in (-1, 1, -.62, .62, -.22, .22):
        piping = [(14 + spread * 10, -380), (10 + spread * 30, -362), (spread * 54 - 2, -344),
                  (spread * 62 - 22, -320 - abs(spread) * 5)]
        yield solid(taper(piping, 10, 28, 30, 2), "#ffd8c0", depth=4, edge=.7, rim="#ffffff")
    yield place(cherry(25), 12, -368)
    for x, y, size in ((-84, -232, 26), (-4, -244, 42), (80, -232, 26)):
        yield solid(scalloped(polar(x, y, size * .74, angle) for angle in range(0, 360, 30)), CREAM, depth=3, edge=1)
        yield place(window(rng, size, size, "round", frame=CHOCOLATE), x, y)


def cupcake_shop():
    case = patch([(-136, -190), (-108, 0)], [(136, -190), (108, 0)], .05)
    pleats = (fill(border(cell(case, step, 0, 20, 1)), "#187c88" if step % 2 else "#c8fff0", .25) for step in range(20))
    yield glow(10, 8, 190, "#501040", .7, 30)
    yield solid(border(case), "#50c0b8", pleats, glow(0, -180, 170, SHADOW, .6, 50), depth=26)
    yield place(door(rng, 54, 92, "#d84870", "#ffe0d0"), -56, 8)
    yield place(shop_window(84, 66), 48, -26)
    yield place(awning(116, CHERRY), 48, -104)
    yield solid(scalloped([polar(0, -196, 150, angle, .24) for angle in range(0, 360, 20)], .8), GINGER, depth=9)
    yield frosting()


def gingerbread_shop():
    front = "M-104 0L-116 -210L0 -350L116 -210L104 0Z"
    pores = (fill(oval(rng.uniform(-116, 116), rng.uniform(-340, 0), 2, 1.5), CHOCOLATE, .3) for _ in range(120))
    slope = [(0, -366), (60, -272), (140, -196)]
    yield glow(30, 8, 200, "#501040", .7, 28)
    yield solid("M100 0L112 -210H176L164 -8Z", darker(GINGER, .35),
                masonry(rng, upright(100, -210, 76, 210), 3, 9, darker(GINGER, .3), mortar="#c898a0"), depth=8)
    yield place(window(rng, 22, 44, frame=CHOCOLATE), 142, -96)
    yield shingles(rng, patch(slope, [(x + 70, y + 14) for x, y in slope]), 4, 8, "#e86088")
    yield solid(front, GINGER, pores, stroke("M-116 -210L0 -350L116 -210", SHADOW, 60, .2), depth=12)
    yield (candy_stripe([(side * 104, 0), (side * 114, -214)], 15) for side in (-1, 1))
    yield stroke(scalloped([(x, -172) for x in range(96, -97, -24)], .55, closed=False), CREAM, 4)
    yield (solid(oval(x, -186, 5.5), SUGARS[index % 5], depth=2, edge=.9) for index, x in enumerate(range(-84, 85, 24)))
    heart = "M0 26C-46 -6 -22 -40 0 -17C22 -40 46 -6 0 26Z"
    yield place(
        [halo(0, 0, 70),
         fill(heart, lit_glass(), edge=CREAM, width=5),
         stroke("M0 -16V24M-24 -4H24", CHOCOLATE, 2.6)], 0, -246)
    yield place(shop_window(80, 66), -42, -28)
    yield place(awning(108, "#40b0a8"), -42, -108)
    yield place(door(rng, 48, 90, CHOCOLATE, "#ffd0d8"), 56, 2)
    for side in (-1, 1):
        verge = [(side * x, y) for x, y in slope][::side]
        yield [solid(taper(verge, 26, 26), CHOCOLATE, depth=5), icing(rng, verge, 22, drips=6, thickness=13)]
        yield (place(gumdrop(rng, 20, SUGARS[(step + side) % 5]), *along(verge, step / 4), turn=side * 46)
               for step in (1, 2, 3))
    yield place(swirl(21, CHERRY), 0, -376)


def gingerbread_man():
    body = ("M-9 -46A16 16 0 1 1 9 -46L26 -58Q38 -56 31 -45L14 -31L21 -8Q18 5 8 -2L0 -16"
            "L-8 -2Q-18 5 -21 -8L-14 -31L-28 -26Q-39 -31 -30 -39Z")
    return join(glow(0, 0, 36, "#501040", .6, 8), solid(body, GINGER, depth=4),
                stroke("M-7 -56q7 7 14 0M-18 -10l9 4M18 -10l-9 4M24 -54l5 7M-28 -37l3 8", CREAM, 2),
                fill(oval(-5, -63, 2) + oval(5, -63, 2), "#401820"), fill(oval(0, -37, 3), CHERRY),
                fill(oval(0, -27, 3), SUGARS[1]))


def banks():
    for x, y, tall, colour in ((900, 600, 150, SUGARS[4]), (206, 616, 150, SUGARS[0]), (168, 630, 96, SUGARS[1])):
        yield [place(lollipop(rng, tall, colour), x, y), foliage(rng, x, y - 4, 18, 5, MINT, 10)]
    yield [place(cupcake_shop(), 1056, 632), place(gingerbread_shop(), -50, 650, 1.08)]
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
