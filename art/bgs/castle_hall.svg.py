"""Castle Hall: a red carpet runs down the candlelit nave, past the Count's portrait and a suit of armour."""

from random import Random

from backdrop import *
from critters import cat
from furnishings import (CASTLE_STONE, CRIMSON, GOLD, armour, banner, candelabrum, chandelier, column, fireplace, gilt,
                         tall_window, throne)
from heavens import beam, fog, motes
from surfaces import masonry, patch, receding, upright
from undergrowth import pumpkin

rng = Random(9)
AIR = "#983058"
VANISHING = (620, 440)
BACK_WALL = 520


def far_end():
    yield wash(darker(CASTLE_STONE, .5), CASTLE_STONE)
    yield masonry(rng, upright(340, 40, 560, BACK_WALL - 40), 13, 22, CASTLE_STONE)
    yield place(tall_window(rng, 116, 270, moon=True), 620, 410)
    yield place(tall_window(rng, 64, 200), 494, 430)
    yield place(tall_window(rng, 64, 200), 746, 430)


def floor():
    ground = receding(patch([(20, BACK_WALL), (-1930, 780)], [(1220, BACK_WALL), (3170, 780)]), 4.25)
    yield fill(box(LEFT, BACK_WALL, WIDTH, 260), "#50203c")
    for row in range(14):
        for column in range(row % 2, 36, 2):
            corners = [ground((column + du) / 36, (row + dv) / 14) for du, dv in ((0, 0), (1, 0), (1, 1), (0, 1))]
            yield fill(polygon(corners), linear(mix("#c88880", "#b87078", rng.randrange(3) / 2), "#985868"))
    yield fill(box(LEFT, BACK_WALL, WIDTH, 260), linear((0, AIR, .7), (.4, "#581838", .25), (1, "#300828", .45)))
    yield (glow(x, 600, 44, "#c0b8ff", .4, 90) for x in (470, 770))
    for left, right, paint in ((.452, .548, linear("#a81c44", CRIMSON,
                                                   "#8c1034")), (.457, .46, GOLD), (.54, .543, GOLD)):
        yield fill(polygon([ground(left, 0), ground(right, 0), ground(right, 1), ground(left, 1)]), paint)
    yield fill(polygon([ground(.452, 0), ground(.548, 0),
                        ground(.548, 1), ground(.452, 1)]),
               linear((0, "#e888a0", .4), (.4, "#500820", .1), (1, "#400820", .45)))
    for step in range(1, 7):
        v = step / 7 + .06
        yield stroke(polygon([ground(.5, v - .05),
                              ground(.524, v),
                              ground(.5, v + .05),
                              ground(.476, v)]), GOLD, 1 + step * .3, .7)
        yield fill(polygon([ground(.5, v - .016), ground(.508, v), ground(.5, v + .016), ground(.492, v)]), GOLD, .7)


def wall_covering(width):
    """Damask over oak panels, from the origin at the foot of a column out to the right."""
    sprig = "M0 -15Q7 -6 2 1Q12 -8 13 2Q10 8 3 5L0 14L-3 5Q-10 8 -13 2Q-12 -8 -2 1Q-7 -6 0 -15Z"
    yield fill(box(0, -476, width, 476), linear("#701434", "#98203c"))
    yield (place(fill(sprig, "#f08858", .22), x + row % 2 * 23, -450 + row * 38)
           for row in range(9)
           for x in range(0, int(width), 46))
    yield fill(box(0, -130, width, 130), "#582030")
    for x in range(34, int(width), 74):
        yield solid(box(x, -110, 60, 84, 5), "#743438", depth=-4, edge=1.2)
        yield stroke(box(x + 7, -103, 46, 70, 4), GOLD, 1.2, .5)
    yield (solid(box(0, y, width, 15), "#884440", stroke(line((0, y + 7), (width, y + 7)), GOLD, 2.4), depth=3)
           for y in (-484, -136, -15))


def arcade(half, scale, pier):
    """One of the walls across the nave, with its arch `half` wide to each side, drawn for its distance."""
    x, foot, spring = VANISHING[0], VANISHING[1] + 210 * scale, VANISHING[1] - 250 * scale
    ribs = [[(x + side * half, spring), (x + side * half * .9, spring - 110 * scale),
             (x + side * half * .55, spring - 196 * scale), (x, spring - 250 * scale)] for side in (-1, 1)]
    for side, rib in zip((-1, 1), ribs):
        outer = x + side * (half + pier)
        shape = f"{curve(rib)}V-200H{outer}V{foot}H{x + side * half}Z"
        stones = masonry(rng, upright(min(x, outer), 0, half + pier, foot), int((half + pier) / 62 / scale),
                         int(foot / 32 / scale), darker(CASTLE_STONE, .12))
        hangings = place(wall_covering(pier / scale), x + side * half, foot, scale, flip=side < 0)
        gloom = wash((0, "#280828", .7), (.5, "#280828", .12), (1, "#280828", .2), bottom=foot)
        yield glow(x + side * half, foot, 170 * scale, SHADOW, .6, 24 * scale)
        yield clipped(shape, stones, hangings, gloom, stroke(curve(rib), SHADOW, 80 * scale, .2))
    for rib in ribs:
        yield stroke(curve(rib), darker(CASTLE_STONE, .7), 32 * scale)
        yield stroke(curve(rib), lighter(CASTLE_STONE, .15), 28 * scale)
        yield stroke(curve(rib), darker(CASTLE_STONE, .3), 12 * scale)
        yield stroke(curve(rib), GOLD, 5 * scale, dash=f".1 {11 * scale}")
    yield place(gilt(rounded([(0, -26), (22, 0), (0, 30), (-22, 0)], 8)), *ribs[0][-1], scale)
    yield (place(column(rng), x + side * half, foot, scale, flip=side > 0) for side in (-1, 1))


def drape(cloth):
    for fold in range(7):
        a, b = ([cloth(u / 7, step / 12) for step in range(13)] for u in (fold, fold + 1.08))
        yield solid(
            curve(a + b[::-1], closed=True), CRIMSON,
            fill(taper([cloth((fold + .4) / 7, step / 8) for step in range(9)], 1, 7, 2, 0, 5, 0), "#ff8078", .4),
            depth=7, edge=1, paint=linear("#780c34", CRIMSON, "#981030"), light=(-1, 0), rim="#f05060")


def valance():
    for left in range(LEFT - 30, RIGHT, 204):
        hem = [(left - 6, -6), (left + 40, 24), (left + 102, 36), (left + 164, 24), (left + 210, -6)]
        folds = (fill(taper([(left, -10), (left + 102, y), (left + 204, -10)], 0, 7, 0), paint, .5)
                 for y, paint in ((24, "#580828"), (16, "#ff7070"), (7, "#580828")))
        yield place(stroke(curve(hem), SHADOW, 18, .3), 0, 7)
        yield place(stroke(curve(hem), GOLD, 5, dash=".1 5"), 0, 6)
        yield solid(curve(hem) + "Z", CRIMSON, folds)
        yield stroke(curve(hem), GOLD, 3)
        yield tassel(left, 0)


def tassel(x, y):
    return place([stroke("M0 0V20", GOLD, 2.4), gilt("M-3 26L-8 48Q0 52 8 48L3 26Z"), gilt(oval(0, 23, 5))], x, y)


def nave():
    yield hazed(far_end(), "#784080", .55)
    yield floor()
    yield place(hazed(throne(), AIR, .35), 620, BACK_WALL - 8, .72)
    yield hazed([arcade(196, .54, 130), (place(banner("#48288c"), 620 + side * 236, 316, .5) for side in (-1, 1))], AIR,
                .38)
    yield place(hazed(chandelier(rng), AIR, .2), 620, 104, .5)
    yield (beam((x, 300), (x - 60, 640), 130, "#c8c0ff", .16, 50) for x in (500, 620, 746))
    yield fog(rng, (400, 490, 440, 70), "#e888a0", .25, 4)
    yield hazed(arcade(282, .76, 130), AIR, .2)


def furnishings():
    yield [place(tall_window(rng, 104, 280), 110, 490), place(banner("#48288c"), -36, 186, .9)]
    yield [place(fireplace(rng), 1086, 660, .98), place(armour(rng), -56, 722, 1.12)]
    yield glow(1010, 750, 80, SHADOW, .8, 18)
    yield solid("M954 736Q1010 716 1066 736Q1054 744 1070 756Q1010 768 950 756Q966 744 954 736Z", "#7c40b8",
                stroke("M954 745Q1010 758 1066 745", GOLD, 2), depth=6)
    yield place(cat(), 1006, 742, 1.1)
    yield place(candelabrum(rng), 268, 742)
    yield place(pumpkin(rng, "#e87420", 1), 1150, 740, .72, 5)
    yield place(pumpkin(rng, "#e8d8a8"), 1190, 756, .46)
    yield drape(patch([(LEFT - 20, -10), (LEFT - 20, 740)], [(-84, -10), (-112, 200), (-156, 380), (-136, 740)]))
    yield drape(patch([(1090, -10), (1136, 150), (1190, 290), (1204, 420)], [(RIGHT + 30, -10), (RIGHT + 30, 420)]))
    yield [place(chandelier(rng), 170, 70, .85), place(chandelier(rng), 1000, 70, .85), valance()]


def painting():
    yield distant(nave())
    yield arcade(372, .98, 430)
    yield furnishings()
    yield lighting((1086, 640, 280, "#ffb050", .9), (990, 420, 130, "#ffc060", .6), (268, 540, 170, "#ffc060", .7),
                   (170, 100, 210, "#ffc060", .7), (1000, 100, 210, "#ffc060", .7), (-70, 560, 170, "#ffc060", .5))
    yield motes(rng, band(80, 700), 30, "#ffd080", 1.3)
    yield vignette("#200420")


publish("castle_hall", painting())
