"""Toffee Row: sweet shops on a meadow of pink icing, below the cliff where the syrup falls."""

import math

from cavern import CYAN, MAGENTA
from confectionery import (CHERRY, CREAM, SUGARS, candy_cane, candy_stripe, cherry, gloss, gumdrop, icing, lollipop,
                           sprinkles, swirl)
from folk import bow, child
from heavens import spot_in, twinkle
from houses import door, house, window
from lamps import candle, paper_lantern
from land import across, cliff, course, ground, knoll, lip, mottling, oblong, water, waterfall, whole
from pen import *
from roads import HALF, paved, rails, trim
from route import LEFT, RIGHT, WIDTH
from scene import Scene
from surfaces import border, patch
from sweet_shops import CHOCOLATE, cupcake_shop, gingerbread_man, gingerbread_shop
from terrain import crystal_cluster, rock

WAFER = "#e8b060"
PUFFS = ((20, -70, 24), (-16, -70, 26), (32, -94, 24), (-30, -96, 25), (12, -118, 24), (-10, -120, 22), (0, -92, 27))
FLOSSES = (("#a03888", "#e060a8", "#ff94c8", "#ffc4e0", "#fff0f8"),
           ("#3868a0", "#48a8c0", "#78d8d0", "#b0f4e0", "#f0fff8"), ("#5838a0", "#8860d8", "#b090f4", "#d8c0ff",
                                                                     "#f8f0ff"))


def waffle(outline, colour=WAFER):
    lattice = "".join(f"M{x} 20l120 -200M{x + 120} 20l-120 -200" for x in range(-200, 100, 17))
    return solid(outline, colour, stroke(lattice, darker(colour, .3), 1.8, .7), depth=8)


def scoop(rng, x, y, radius, colour):
    skirt = scalloped((polar(x, y + radius * .2, radius * 1.05, angle, .3) for angle in range(0, 360, 30)), .6)
    return join(
        solid(skirt, colour, depth=4),
        solid(
            f"M{x - radius} {y}a{radius} {radius * 1.1} 0 0 1 {radius * 2} 0q{-radius} {radius * .5} {-radius * 2} 0Z",
            colour, sprinkles(rng, (x - radius, y - radius, radius * 2, radius), 12, 5), depth=7, edge=1.1),
        gloss([polar(x, y, radius * .78, angle) for angle in (205, 230, 256)]))


def ice_cream_parlour(rng):
    for x, height, half, colours in ((-74, 76, 34, ("#90e8c8", "#fff0c0")), (76, 64, 32, ("#c8a0f8", )),
                                     (0, 104, 50, ("#985838", "#fff0d8", "#ff94b8"))):
        yield place(waffle(f"M{-half * .74} 0L{-half} {-height}H{half}L{half * .74} 0Q0 10 {-half * .74} 0Z"), x,
                    0 if x else 8)
        yield place(window(rng, 18, 26, frame=CHOCOLATE), x, -32) if x else place(door(rng, 32, 56, "#e85888", CREAM),
                                                                                  0, 12)
        yield (scoop(rng, x, -height - level * half * .72, half * (1 - level * .16), colour)
               for level, colour in enumerate(colours))
    yield place(cherry(10), 0, -210)


def teapot(rng):
    dots = (fill(oval(x, y, 7), CREAM)
            for x, y in ((-40, -70), (-14, -92), (24, -88), (46, -56), (-48, -34), (40, -22)))
    pour = [(-108, -88), (-124, -66), (-130, 34)]
    return join(stroke("M52 -84C112 -104 108 -24 56 -30", "#184868", 15),
                stroke("M52 -84C112 -104 108 -24 56 -30", "#58b8d8", 12),
                solid(taper(pour, 7, 9, 13), CHOCOLATE, depth=2, edge=.8),
                solid(taper([(-48, -34), (-80, -48), (-88, -80), (-108, -92)], 32, 20, 13), "#58b8d8", depth=4),
                solid("M-40 0C-84 -30 -70 -104 0 -104S84 -30 40 0Q0 10 -40 0Z", "#58b8d8", dots, depth=12),
                solid("M-36 -98Q0 -136 36 -98Q0 -88 -36 -98Z", CREAM, depth=4), place(cherry(8), 0, -115),
                place(door(rng, 28, 48, "#e85888", CREAM), 0, 4), gloss([(-54, -50), (-46, -80), (-26, -95)], 5))


def chocolate_fountain(rng):
    yield [
        solid("M-84 -22Q-80 16 0 16T84 -22Z", CREAM, depth=5),
        fill(oval(0, -22, 82, 24), linear("#582828", "#985838"), edge="#ffd8e0", width=4)]
    for half, top, drop in ((50, -62, 44), (34, -96, 38), (19, -124, 32)):
        folds = (fill(taper([(x * half * .9, top + 6), (x * half, top + drop)], 0, 3.4, 0), "#e0a070", .6)
                 for x in (-.7, -.3, .15, .6))
        yield solid(
            f"M{-half} {top + drop}V{top + 8}Q{-half} {top - 8} 0 {top - 8}T{half} {top + 8}"
            f"V{top + drop}Q0 {top + drop + half * .4} {-half} {top + drop}Z",
            "#884830", folds, depth=6)
    yield place(cherry(9), 0, -130)


def doughnut(rng, colour):
    ring = curve([polar(0, -22, 44 + step % 2 * 4, step * 20, .52) for step in range(18)], closed=True)
    return join(
        solid(oval(0, -15, 50, 29), WAFER, depth=7),
        solid(ring, colour, sprinkles(rng, (-44, -46, 88, 48), 22, 5), depth=3, edge=1),
        fill(oval(0, -23, 14, 7), linear(darker(WAFER, .2), darker(WAFER, .6)), edge=darker(colour, .4), width=1),
        gloss([(-34, -26), (-24, -37), (-8, -41)], 3))


def floss_tree(rng, colours):
    return join(candy_stripe([(0, 0), (-3, -34), (2, -70)], 9, colours[1]), (fill(
        scalloped((polar(x, y, size * rng.uniform(.9, 1.05), angle, .85)
                   for angle in range(0, 360, 30)), .62), radial(*colours[:0:-1], centre=(.35, .15), radius=1))
                                                                             for x, y, size in PUFFS),
                (stroke(f"M{x - size * .5} {y}q{size * .2} {-size * .5} {size * .7} {-size * .4}", "#ffffff", 1.6, .6)
                 for x, y, size in PUFFS))


def toffee_apple(rng):
    return join(
        stroke("M0 0V-50", "#74400a", 7), stroke("M0 0V-50", WAFER, 4.6),
        solid("M0 -88C30 -104 42 -50 8 -42H-8C-42 -50 -30 -104 0 -88Z", "#90d040",
              fill(box(-40, -80, 80, 50), linear("#f04048", "#b81838")), sprinkles(rng, (-24, -58, 48, 14), 10, 3),
              depth=6), gloss([(-20, -62), (-22, -76), (-14, -86)], 4))


def cake_ledge(rng, brink, sponge, cream):
    """A step in the meadow, cut like a slice of layer cake."""

    def layer(share):
        return [(x, y + 62 * share * math.sin(math.pi * (index + .15) / (len(brink) - .7))**.5)
                for index, (x, y) in enumerate(brink)]

    outline = curve(brink) + "L" + curve(layer(1)[::-1])[1:] + "Z"
    crumbs = (fill(oval(*along(layer(rng.random()), rng.random()), 2.2, 1.4), darker(sponge, .35), .6)
              for _ in range(90))
    return join(
        place(stroke(curve(layer(1)), SHADOW, 20, .14), 4, 4),
        solid(outline, sponge, crumbs, stroke(curve(layer(.62)), CREAM, 10), stroke(curve(layer(.68)), CHERRY, 4)),
        lip(rng, brink, cream, 16))


def cake_house(rng):
    for half, foot, tall in ((94, 0, 62), (68, -66, 50), (42, -120, 42)):
        drum = patch([(-half, foot - tall), (-half, foot)], [(half, foot - tall), (half, foot)], .07)
        yield solid(border(drum), "#a86040",
                    stroke(curve([drum(step / 6, .84) for step in range(7)]), CREAM, 5, dash=".1 7"), depth=12)
        yield (place(window(rng, 15, 20, frame=CREAM), *drum(u, .58)) for u in ((.26, .74) if half > 50 else (.5, )))
        yield [
            icing(rng, [drum(step / 6, 0) for step in range(7)], 12, "#fff0f4", half // 9, 6),
            solid(oval(0, foot - tall, half, half * .17), "#fff0f4", depth=2, edge=.8)]
        yield (place(cherry(6), side * (half - 12), foot - tall + 5) for side in (-1, 1))
    yield [
        place(door(rng, 26, 42, "#e85888", CREAM), 0, 13),
        (place(candle(rng, 30, 7, colour), x, -160) for x, colour in zip((-14, 0, 14), SUGARS[1:]))]


def icing_meadow(scene):
    rng, area = scene.rng, whole(scene)
    swells = ((160, 1200, 320, 110), (560, 700, 240, 100), (640, 440, 260, 130), (60, 460, 240, 110),
              (1000, 860, 240, 100), (120, 800, 240, 90))
    ground(scene, across(rng, 10, 0), ("#a04898", "#d868a0", "#ec84a8", "#e478a0", "#d86494"),
           mottling(rng, area, ("#ffb8c8", "#b04890", "#f898a0", "#c880d8"), .8),
           (knoll(rng, *swell, "#ffd0d8", "#983880") for swell in swells),
           hazed(sprinkles(rng, area, 520, 5), "#e880ac", .3))
    district = scene.district
    paved(scene, "#f8d090", None, 3, 26, .25)
    scene.add("road", rails(district, HALF, CREAM, 8), trim(district, HALF, "#f05878", 7, "4 18"))
    for brink, sponge, cream in (([(LEFT - 60, 420), (-60, 446), (80, 456), (170, 430), (206, 380)],
                                  "#f8c878", "#90d8c8"), ([(LEFT - 60, 800), (-40, 820), (90, 816), (190, 790),
                                                           (236, 750)], "#985838", "#f8d0c0"), ([
                                                               (780, 1080), (820, 1120), (900, 1134), (980, 1116),
                                                               (1006, 1070)], "#f8c878", "#c8a0f0")):
        scene.add("ground", glow(along(brink, .5)[0], brink[2][1] - 60, 220, cream, 1, 110),
                  cake_ledge(rng, brink, sponge, cream))
        scene.close(brink + [(x, y + 74) for x, y in brink[::-1]])
    cocoa = oblong(rng, 470, 962, 104, 44, .06)
    water(scene, cocoa, "#683028", "#b07048", WAFER,
          stroke(curve([polar(462, 968, step * 2.6, step * 40, .36)
                        for step in range(22)]), CREAM, 3.4, .8), shore=CREAM)
    water(
        scene,
        course([(1000, 96, 130), (1000, 190, 170), (1024, 290, 110), (1080, 420, 90), (1030, 620, 84), (1100, 820, 90),
                (1070, 1040, 86), (1034, 1270, 100)]), "#d87820", "#ffc050", "#904830", shore=CREAM)


def cave_mouth(scene):
    rng, stone = scene.rng, "#8060b0"
    for brink in ([(LEFT - 40, -6), (20, 14), (200, -12), (356, -4)], [(484, -4), (660, 12), (840, -14), (1020, 0),
                                                                       (RIGHT + 40, -10)]):
        scene.sort_in(110, cliff(rng, brink, 126, stone, "#3c3488", False))
    scene.close_top(160)
    scene.add("steps", fill(box(350, -10, 140, 150), linear((0, "#201060", .9), (.6, "#402080", .55),
                                                            (1, "#402080", 0))))
    boulders = [(*polar(420, 104, 92, angle, 1.22), 56) for angle in (270, 246, 294, 222, 318, 200, 340, 180, 360)]
    scene.sort_in(130, (place(rock(rng, size, size * .86, lighter(stone, .12)), x, y + 22) for x, y, size in boulders),
                  place(crystal_cluster(rng, 60, CYAN, 5), 300, 140),
                  place(crystal_cluster(rng, 48, MAGENTA, 4), 540, 142))
    scene.sort_in(150, waterfall(rng, 1000, 52, 176, 78, "#f0a030", stone))


def shops(scene):
    rng = scene.rng
    for art, x, y, scale, size in ((cupcake_shop(rng), 880, 1090, .6,
                                    (180, 260)), (gingerbread_shop(rng), 130, 760, .62,
                                                  (210, 240)), (teapot(rng), 640, 966, .92, (190, 130)),
                                   (ice_cream_parlour(rng), 620, 430, .95, (220, 210)), (chocolate_fountain(rng), 500,
                                                                                         700, .95, (170, 130)),
                                   (house(rng, 140, 1, "#ffe8c8", "#48b8b0"), 890, 500, .66, (140, 150)), (house(
                                       rng, 130, 2, "#ffe0a0", "#f05878", gabled=False), 90, 1130, .66, (140, 170))):
        scene.put(art, x, y, scale, size)
        scene.light(x, y, size[0] * .7, "#ffd890", .35)
    scene.put(cake_house(rng), 70, 400, 1, (200, 210))
    for x, y, flip in ((366, 700, False), (640, 676, True), (560, 1190, False)):
        scene.put(gingerbread_man(), x, y, .7, (44, 56), flip=flip)
    scene.put(child("#8448d0", bow()), 510, 1196, .95)
    for x, y, colours in ((290, 1180, ("#ff78a8", "#90e8d0")), (384, 1196, ("#985838", )), (930, 800, ("#b890f8",
                                                                                                       CREAM))):
        scene.put([place(doughnut(rng, colour), level * 5, level * -24)
                   for level, colour in enumerate(colours)], x, y, .8, (84, 60))
    scene.plant(scene.kit(toffee_apple, 2), (60, 96), (790, 300, .8), (850, 270, .7), (890, 330, .8), (470, 420, .75),
                (420, 390, .6))
    for x, y in ((186, 980), (890, 660), (520, 260), (630, 1236), (286, 650)):
        scene.put([candy_cane(96, 7), place(paper_lantern("#ffb040"), -28, -68, .5)], x, y, 1, (40, 96))


def paint(district):
    scene = Scene(district)
    for part in (icing_meadow, cave_mouth, shops):
        part(scene)
    floss = [variant for colours in FLOSSES for variant in scene.kit(lambda rng: floss_tree(rng, colours), 2)]
    scene.fringe(floss, (110, 140), 26, (.75, 1.15), 190, (230, 1210))
    area = (LEFT, 170, WIDTH, 1030)
    scene.scatter(floss, (110, 140), 6, (.6, .8), area)
    scene.scatter(scene.kit(lambda rng: lollipop(rng, 100, rng.choice(SUGARS)), 6), (54, 100), 22, (.5, .9), area)
    scene.scatter(
        scene.kit(
            lambda rng: [
                place(gumdrop(rng, size, rng.choice(SUGARS)), x, y)
                for size, x, y in ((28, 0, -4), (18, 20, 3))], 6), (50, 30), 34, (.6, 1), area, shadow=False)
    scene.scatter(scene.kit(lambda rng: place(swirl(16, rng.choice(SUGARS)), squash=.55)), (34, 14), 22, area=area)
    scene.add("air", (twinkle(*spot_in(scene.rng, area), scene.rng.uniform(3, 6)) for _ in range(36)))
    return scene
