"""Buildings made of cake, and who lives in them. Each stands on its origin."""

from confectionery import CHERRY, CREAM, SUGARS, candy_stripe, cherry, gloss, gumdrop, icing, lollipop, sprinkles, swirl
from houses import door, window
from lamps import halo, lit_glass
from pen import *
from surfaces import border, cell, masonry, patch, shingles, upright

CHOCOLATE = "#743830"
GINGER = "#c87840"


def cake_hill(rng, width, height, sponge, sauce, tiers):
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


def awning(width, colour):
    cloth = patch([(-width * .42, -34), (-width * .5, 0)], [(width * .42, -34), (width * .5, 0)])
    yield glow(0, 16, width * .6, SHADOW, .5, 20)
    for stripe in range(7):
        a, b, c, d = cloth(stripe / 7, 0), cloth((stripe + 1) / 7, 0), cloth((stripe + 1) / 7, 1), cloth(stripe / 7, 1)
        yield solid(
            scalloped([c, d], .5, closed=False) + "L" + line(a, b)[1:] + "Z", CREAM if stripe % 2 else colour, depth=2,
            edge=.8)


def shop_window(rng, width, height):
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


def frosting(rng):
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


def cupcake_shop(rng):
    case = patch([(-136, -190), (-108, 0)], [(136, -190), (108, 0)], .05)
    pleats = (fill(border(cell(case, step, 0, 20, 1)), "#187c88" if step % 2 else "#c8fff0", .25) for step in range(20))
    yield glow(10, 8, 190, "#501040", .7, 30)
    yield solid(border(case), "#50c0b8", pleats, glow(0, -180, 170, SHADOW, .6, 50), depth=26)
    yield place(door(rng, 54, 92, "#d84870", "#ffe0d0"), -56, 8)
    yield place(shop_window(rng, 84, 66), 48, -26)
    yield place(awning(116, CHERRY), 48, -104)
    yield solid(scalloped([polar(0, -196, 150, angle, .24) for angle in range(0, 360, 20)], .8), GINGER, depth=9)
    yield frosting(rng)


def gingerbread_shop(rng):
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
    yield place(shop_window(rng, 80, 66), -42, -28)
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
