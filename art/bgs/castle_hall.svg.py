"""Castle Hall: a red carpet runs down the candlelit nave, past the Count's portrait and a suit of armour."""

from random import Random

from backdrop import *
from clockwork import polished, rivet
from critters import cat, flying_bat
from heavens import beam, fog, motes, stars
from houses import arch
from lamps import TONGUE, candle, chain, halo, scrollwork
from surfaces import masonry, patch, receding, upright
from undergrowth import pumpkin

rng = Random(9)
AIR = "#983058"
STONE = "#98546c"
CRIMSON = "#c01c3c"
GOLD = "#e8a838"
SILVER = "#a8a4cc"
VANISHING = (620, 440)
BACK_WALL = 520


def gilt(outline, *details):
    return solid(outline, GOLD, details, depth=3, edge=1.2, paint=polished(GOLD))


def tall_window(width, height, moon=False):
    pane, half = arch(width, height, 1), width / 2
    lattice = "".join(
        line((-half, y), (half, y - sign * width * 1.4)) for y in range(-height - 160, 200, 26) for sign in (-1, 1))
    rose = (0, width * .56 - height)
    petals = (fill(oval(*polar(*rose, width * .14, angle), width * .085), luminous(colour), edge="#582850", width=1.4)
              for angle, colour in zip(range(0, 360, 60), ("#ff8888", "#ffd070") * 3))
    tracery = (place(stroke(arch(half, height - width * .74, 1), "#784068", width * .05), side * half / 2)
               for side in (-1, 1))
    return join(
        halo(0, -height / 2, width * 1.3, "#a0a0ff", .35, height * .75), stroke(pane, darker(STONE, .5), 20),
        stroke(pane, lighter(STONE, .25), 14),
        fill(pane, linear(luminous("#34389c"), luminous("#6c70d8"), luminous("#c0a8f0"))),
        clipped(pane, stars(rng, (-half, -height, width, height), 30), moon
                and [halo(14, -height * .5, 80, "#ffffff"),
                     fill(oval(14, -height * .5, 30), luminous("#fff8e0"))], stroke(lattice, "#403080", 1,
                                                                                    .4), tracery, petals),
        solid(box(-half - 14, 0, width + 28, 12, 3), STONE, depth=3))


def throne():
    back = "M-26 -30V-84Q-44 -92 -46 -116Q-24 -104 -14 -112L0 -134L14 -112Q24 -104 46 -116Q44 -92 26 -84V-30Z"
    return join(
        (solid(box(-half, y, half * 2, 11, 3), CRIMSON, depth=3) for half, y in ((120, 16), (100, 7), (80, -2))),
        gilt(back), solid(arch(36, 104, .8), CRIMSON, depth=4), gilt(box(-34, -28, 68, 28, 4)),
        solid(box(-30, -42, 60, 18, 8), CRIMSON, depth=4))


def far_end():
    yield wash(darker(STONE, .5), STONE)
    yield masonry(rng, upright(340, 40, 560, BACK_WALL - 40), 13, 22, STONE)
    yield place(tall_window(116, 270, moon=True), 620, 410)
    yield place(tall_window(64, 200), 494, 430)
    yield place(tall_window(64, 200), 746, 430)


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


def banner(colour):
    cloth = "M-30 0H30V150L0 126L-30 150Z"
    return join(
        place(fill(cloth, SHADOW, .35), 5, 7),
        solid(cloth, colour, stroke("M-24 0V138L0 118L24 138V0", GOLD, 2.4),
              fill(taper([(10, 0), (12, 70), (9, 130)], 0, 8, 0), SHADOW, .2)),
        place(flying_bat("#ffd060"), 0, 58, .82), stroke("M-12 86l12 10l12 -10M-12 30l12 -10l12 10", GOLD, 2),
        scrollwork("M-38 0H38", 4, GOLD))


def sconce():
    return join(
        scrollwork("M0 26V-4M0 18Q-20 22 -20 2M0 18Q20 22 20 2", 3, GOLD),
        (place([candle(rng, rng.uniform(14, 22), 7), gilt("M-7 0H7Q0 8 -7 0Z")], x, y)
         for x, y in ((-20, 0), (20, 0), (0, -8))))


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
                         int(foot / 32 / scale), darker(STONE, .12))
        hangings = place(wall_covering(pier / scale), x + side * half, foot, scale, flip=side < 0)
        gloom = wash((0, "#280828", .7), (.5, "#280828", .12), (1, "#280828", .2), bottom=foot)
        yield glow(x + side * half, foot, 170 * scale, SHADOW, .6, 24 * scale)
        yield clipped(shape, stones, hangings, gloom, stroke(curve(rib), SHADOW, 80 * scale, .2))
    for rib in ribs:
        yield stroke(curve(rib), darker(STONE, .7), 32 * scale)
        yield stroke(curve(rib), lighter(STONE, .15), 28 * scale)
        yield stroke(curve(rib), darker(STONE, .3), 12 * scale)
        yield stroke(curve(rib), GOLD, 5 * scale, dash=f".1 {11 * scale}")
    yield place(gilt(rounded([(0, -26), (22, 0), (0, 30), (-22, 0)], 8)), *ribs[0][-1], scale)
    yield (place(column(), x + side * half, foot, scale, flip=side > 0) for side in (-1, 1))


def column():
    shaft = linear(darker(STONE, .5), STONE, lighter(STONE, .45), STONE, towards=(1, 0))
    curls = stroke("M-26 -466c-12 0 -10 16 -2 12M26 -466c12 0 10 16 2 12M0 -440V-466M-12 -440l-4 -20M12 -440l4 -20",
                   darker(GOLD, .6), 1.8)
    return join(fill(box(-24, -440, 48, 410), shaft, edge=darker(STONE, .8), width=1.4),
                stroke("M-14 -430V-40M-2 -430V-40M12 -430V-40", darker(STONE, .5), 2.4, .45),
                gilt("M-25 -434Q-26 -456 -40 -472H40Q26 -456 25 -434Z", curls),
                solid(box(-43, -482, 86, 12, 3), lighter(STONE, .2), depth=3), solid(box(-38, -34, 76, 38, 4), STONE),
                gilt(box(-32, -46, 64, 13, 6)), place(sconce(), 0, -230))


def chandelier():
    parts = [halo(0, 30, 190, alpha=.4), chain((0, -200), (0, -10), 10, darker(GOLD, .2))]
    for angle in (-60, -120, 0, 180, 52, 128):
        x, y = polar(0, 34, 92, angle, .16)
        parts += [
            scrollwork(f"M0 44C{x * .3:.0f} {y + 44:.0f} {x:.0f} {y + 40:.0f} {x:.0f} {y:.0f}", 3.6, GOLD),
            place([candle(rng, rng.uniform(18, 28), 8),
                   gilt("M-10 0H10Q0 10 -10 0Z")], x, y),
            place(solid("M0 0Q7 12 0 16Q-7 12 0 0Z", "#ff5870", depth=2, edge=.7), x * .72, y + 34)]
    return join(parts, gilt("M0 -14Q12 -6 4 8Q4 26 15 42Q16 58 4 64L0 82L-4 64Q-16 58 -15 42Q-4 26 -4 8Q-12 -6 0 -14Z"))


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


def sitter():
    ink, skin, coat = "#281850", "#e0d4f8", "#6830b0"
    yield solid("M-48 -8L-22 30L-52 70H52L22 30L48 -8L0 16Z", CRIMSON, depth=4)
    yield solid("M-46 72Q-40 32 0 30Q40 32 46 72Z", coat, fill("M-12 34H12L17 72H-17Z", "#f8c848"), depth=4)
    yield (place(solid("M26 0Q36 -4 43 -14Q44 10 27 17Z", skin, depth=2, edge=1), flip=side) for side in (False, True))
    hair = fill("M-34 8Q-28 -20 -12 -18L0 -7L12 -18Q28 -20 34 8V-40H-34Z", "#38286c")
    yield solid(oval(0, 4, 32, 30), skin, hair, (glow(x, 17, 9, "#ff7898", .8) for x in (-20, 20)), depth=4, edge=1.2)
    for x in (-13, 13):
        yield fill(oval(x, 6, 7.5), "#ffffff", edge=ink, width=1)
        yield fill(oval(x - 1, 7, 5.4), "#b048c0")
        yield fill(oval(x - 1, 7, 3.4), ink)
        yield fill(oval(x - 3, 4.5, 1.7), "#ffffff")
    yield stroke("M-20 -4q6 -5 13 -1M7 -7q7 -5 14 0", ink, 2.2)
    yield scrollwork(oval(13, 6, 10), 1.8, GOLD)
    yield stroke("M22 11Q32 26 24 38", GOLD, 1)
    yield fill("M-7 22l2.4 6l2.4 -5.4ZM3 22.6l2.4 5.4l2.4 -6Z", "#ffffff", edge=ink, width=.4)
    yield stroke("M-10 20Q0 26 11 20", ink, 1.6)
    yield solid("M0 35l6 5l-6 8l-6 -8Z", "#f03050", depth=2, edge=.8)
    yield place([
        solid("M-12 0L-14 -28Q0 -32 14 -28L12 0Z", coat, stroke("M-14 -6H14", CRIMSON, 5), depth=4, edge=1.2),
        solid("M-22 -4Q0 2 22 -4Q20 6 0 6T-22 -4Z", coat, depth=2, edge=1.2)], 5, -26, turn=9)


def portrait():
    canvas = oval(0, 0, 54, 68)
    return join(glow(6, 10, 100, SHADOW, .7, 116),
                gilt(scalloped((polar(0, 0, 66, angle, 1.22) for angle in range(0, 360, 18)), .6)),
                fill(canvas, radial("#68b0b0", "#284868"), edge=darker(GOLD, .6), width=3),
                clipped(canvas, sitter(), crescent(canvas, 3, 4, SHADOW, .4)), place(flying_bat(GOLD), 0, -84, 1.2))


def fireplace():
    hearth = arch(128, 128, .2)
    tongues = (place(fill(TONGUE, linear(luminous(top), luminous(foot))), x, -14, size, x * .4)
               for x, size, top, foot in ((-26, 52, "#f04818", "#ffa028"), (28, 56, "#f04818", "#ffa028"),
                                          (0, 78, "#ff7018", "#ffc838"), (-13, 42, "#ffc838",
                                                                          "#fff8c0"), (13, 36, "#ffc838", "#fff8c0")))
    yield glow(0, 4, 170, SHADOW, .7, 24)
    yield solid(box(-100, -164, 200, 164), STONE, masonry(rng, upright(-100, -164, 200, 164), 5, 7, "#c08088"),
                glow(0, -164, 130, SHADOW, .7, 30))
    yield stroke(hearth, darker(STONE, .7), 18)
    yield stroke(hearth, "#d8a098", 14)
    yield fill(hearth, radial(luminous("#e06820"), "#581828", "#280820", centre=(.5, .85), radius=.75))
    yield halo(0, -40, 130)
    yield tongues
    yield (solid(taper(ends, 17, 15), "#6c3424", depth=4, rim="#ffb050")
           for ends in ([(-46, -6), (30, -20)], [(46, -6), (-20, -16)]))
    yield solid(box(-116, -180, 232, 20, 5), "#c88c90", stroke("M-116 -166H116", GOLD, 3), depth=4)
    yield solid(box(-114, -3, 228, 15, 5), "#a86c7c", depth=4)
    yield (place(candle(rng, tall, 10), x, -180) for x, tall in ((-70, 16), (96, 28)))
    yield place(pumpkin(rng), 70, -179, .32)
    yield place(portrait(), 0, -290, 1.05, 2)


def plate(outline, *details):
    return solid(outline, SILVER, details, depth=4, edge=1.4, paint=polished(SILVER, (1, .3)), rim="#ffe0b0")


def armour():
    """Somebody has given it a pumpkin pail to hold."""
    yield [glow(0, 0, 90, SHADOW, .8, 16), solid(box(-58, -26, 116, 30, 6), STONE, stroke("M-58 -18H58", GOLD, 3))]
    yield scrollwork("M70 -24V-330", 5, "#98583c")
    yield plate(
        "M70 -372L77 -336H63ZM72 -328Q92 -328 100 -346Q116 -312 100 -282Q92 -302 72 -304ZM68 -324L48 -316L68 -308Z")
    for side in (False, True):
        limbs = [
            plate("M8 -140H38L33 -84H12Z"),
            plate("M12 -84H33Q38 -62 31 -40H13Z"),
            plate(oval(23, -86, 14, 12)),
            plate("M10 -26Q8 -46 24 -44Q44 -42 52 -26Z"),
            plate(taper([(46, -214), (58, -180), (66 if not side else 60, -156)], 22, 18)),
            plate(oval(68 if not side else 60, -152, 12)),
            plate("M26 -232Q66 -242 66 -196Q44 -206 30 -200Z", stroke("M30 -202Q44 -208 66 -198", GOLD, 5))]
        yield place(limbs, flip=side)
    yield plate("M-28 -160H28L44 -118Q0 -104 -44 -118Z",
                stroke("M-36 -144Q0 -132 36 -144M-42 -130Q0 -118 42 -130", darker(SILVER, .6), 1.4))
    yield plate("M-32 -232H32Q50 -196 27 -158H-27Q-50 -196 -32 -232Z", stroke("M0 -232V-158", "#ffffff", 1.6, .6))
    yield place(flying_bat(CRIMSON), 0, -198, .9)
    yield gilt(box(-30, -164, 60, 9, 4))
    yield (solid(
        taper([(0, -296), (reach * .3, -330), (reach, -334 + drop * .2), (reach * 1.4, -326 + drop)], 6, 20, 14, 0),
        colour, depth=4) for reach, drop, colour in ((-40, 44, "#981030"), (-34, 14, CRIMSON), (-18, -12, "#e84050")))
    yield plate("M-28 -232Q-40 -300 0 -302Q40 -300 28 -232Q0 -222 -28 -232Z")
    yield fill(box(-25, -277, 50, 15, 7), "#200828")
    yield (fill(oval(x, -269, 3.6, 4.4), luminous("#ffe070")) for x in (-9, 11))
    yield plate("M-32 -266Q0 -258 32 -266Q28 -238 0 -232Q-28 -238 -32 -266Z",
                stroke("M-14 -254v10M-5 -253v13M5 -253v13M14 -254v10", "#302050", 2.4))
    yield rivet(-31, -268, 4)
    yield rivet(31, -268, 4)
    yield [stroke("M-80 -118Q-60 -184 -40 -118", "#301840", 2), place(pumpkin(rng, face=0), -60, -92, .5)]


def candelabrum():
    arms = scrollwork(
        "M0 -150C-10 -126 -44 -130 -44 -170M0 -150C10 -126 44 -130 44 -170"
        "M0 -10V-186M0 -110c-22 0 -22 -24 -10 -20M0 -110c22 0 22 -24 10 -20",
        4.5, GOLD)
    return join(
        glow(0, 0, 50, SHADOW, .7, 10), arms, gilt("M-28 0Q-6 -8 -4 -36H4Q6 -8 28 0Q0 8 -28 0Z"),
        gilt(oval(0, -78, 8, 11)), (place(
            [candle(rng, rng.uniform(26, 38), 11), gilt("M-13 0H13Q0 13 -13 0Z")], x, y)
                                    for x, y in ((-44, -172), (44, -172), (0, -188))))


def nave():
    yield hazed(far_end(), "#784080", .55)
    yield floor()
    yield place(hazed(throne(), AIR, .35), 620, BACK_WALL - 8, .72)
    yield hazed([arcade(196, .54, 130), (place(banner("#48288c"), 620 + side * 236, 316, .5) for side in (-1, 1))], AIR,
                .38)
    yield place(hazed(chandelier(), AIR, .2), 620, 104, .5)
    yield (beam((x, 300), (x - 60, 640), 130, "#c8c0ff", .16, 50) for x in (500, 620, 746))
    yield fog(rng, (400, 490, 440, 70), "#e888a0", .25, 4)
    yield hazed(arcade(282, .76, 130), AIR, .2)


def furnishings():
    yield [place(tall_window(104, 280), 110, 490), place(banner("#48288c"), -36, 186, .9)]
    yield [place(fireplace(), 1086, 660, .98), place(armour(), -56, 722, 1.12)]
    yield glow(1010, 750, 80, SHADOW, .8, 18)
    yield solid("M954 736Q1010 716 1066 736Q1054 744 1070 756Q1010 768 950 756Q966 744 954 736Z", "#7c40b8",
                stroke("M954 745Q1010 758 1066 745", GOLD, 2), depth=6)
    yield place(cat(), 1006, 742, 1.1)
    yield place(candelabrum(), 268, 742)
    yield place(pumpkin(rng, "#e87420", 1), 1150, 740, .72, 5)
    yield place(pumpkin(rng, "#e8d8a8"), 1190, 756, .46)
    yield drape(patch([(LEFT - 20, -10), (LEFT - 20, 740)], [(-84, -10), (-112, 200), (-156, 380), (-136, 740)]))
    yield drape(patch([(1090, -10), (1136, 150), (1190, 290), (1204, 420)], [(RIGHT + 30, -10), (RIGHT + 30, 420)]))
    yield [place(chandelier(), 170, 70, .85), place(chandelier(), 1000, 70, .85), valance()]


def painting():
    yield distant(nave())
    yield arcade(372, .98, 430)
    yield furnishings()
    yield lighting((1086, 640, 280, "#ffb050", .9), (990, 420, 130, "#ffc060", .6), (268, 540, 170, "#ffc060", .7),
                   (170, 100, 210, "#ffc060", .7), (1000, 100, 210, "#ffc060", .7), (-70, 560, 170, "#ffc060", .5))
    yield motes(rng, band(80, 700), 30, "#ffd080", 1.3)
    yield vignette("#200420")


publish("castle_hall", painting())
