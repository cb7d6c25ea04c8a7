"""What furnishes the Count's castle. Things on the floor stand on their origin."""

from clockwork import polished, rivet
from critters import flying_bat
from heavens import stars
from houses import arch
from lamps import TONGUE, candle, chain, halo, scrollwork
from pen import *
from surfaces import masonry, upright
from undergrowth import pumpkin

CASTLE_STONE = "#98546c"
CRIMSON = "#c01c3c"
GOLD = "#e8a838"
SILVER = "#a8a4cc"


def gilt(outline, *details):
    return solid(outline, GOLD, details, depth=3, edge=1.2, paint=polished(GOLD))


def tall_window(rng, width, height, moon=False):
    pane, half = arch(width, height, 1), width / 2
    lattice = "".join(
        line((-half, y), (half, y - sign * width * 1.4)) for y in range(-height - 160, 200, 26) for sign in (-1, 1))
    rose = (0, width * .56 - height)
    petals = (fill(oval(*polar(*rose, width * .14, angle), width * .085), luminous(colour), edge="#582850", width=1.4)
              for angle, colour in zip(range(0, 360, 60), ("#ff8888", "#ffd070") * 3))
    tracery = (place(stroke(arch(half, height - width * .74, 1), "#784068", width * .05), side * half / 2)
               for side in (-1, 1))
    return join(
        halo(0, -height / 2, width * 1.3, "#a0a0ff", .35, height * .75), stroke(pane, darker(CASTLE_STONE, .5), 20),
        stroke(pane, lighter(CASTLE_STONE, .25), 14),
        fill(pane, linear(luminous("#34389c"), luminous("#6c70d8"), luminous("#c0a8f0"))),
        clipped(pane, stars(rng, (-half, -height, width, height), 30), moon
                and [halo(14, -height * .5, 80, "#ffffff"),
                     fill(oval(14, -height * .5, 30), luminous("#fff8e0"))], stroke(lattice, "#403080", 1,
                                                                                    .4), tracery, petals),
        solid(box(-half - 14, 0, width + 28, 12, 3), CASTLE_STONE, depth=3))


def throne():
    back = "M-26 -30V-84Q-44 -92 -46 -116Q-24 -104 -14 -112L0 -134L14 -112Q24 -104 46 -116Q44 -92 26 -84V-30Z"
    return join(
        (solid(box(-half, y, half * 2, 11, 3), CRIMSON, depth=3) for half, y in ((120, 16), (100, 7), (80, -2))),
        gilt(back), solid(arch(36, 104, .8), CRIMSON, depth=4), gilt(box(-34, -28, 68, 28, 4)),
        solid(box(-30, -42, 60, 18, 8), CRIMSON, depth=4))


def banner(colour):
    cloth = "M-30 0H30V150L0 126L-30 150Z"
    return join(
        place(fill(cloth, SHADOW, .35), 5, 7),
        solid(cloth, colour, stroke("M-24 0V138L0 118L24 138V0", GOLD, 2.4),
              fill(taper([(10, 0), (12, 70), (9, 130)], 0, 8, 0), SHADOW, .2)),
        place(flying_bat("#ffd060"), 0, 58, .82), stroke("M-12 86l12 10l12 -10M-12 30l12 -10l12 10", GOLD, 2),
        scrollwork("M-38 0H38", 4, GOLD))


def sconce(rng):
    return join(
        scrollwork("M0 26V-4M0 18Q-20 22 -20 2M0 18Q20 22 20 2", 3, GOLD),
        (place([candle(rng, rng.uniform(14, 22), 7), gilt("M-7 0H7Q0 8 -7 0Z")], x, y)
         for x, y in ((-20, 0), (20, 0), (0, -8))))


def column(rng):
    shaft = linear(darker(CASTLE_STONE, .5), CASTLE_STONE, lighter(CASTLE_STONE, .45), CASTLE_STONE, towards=(1, 0))
    curls = stroke("M-26 -466c-12 0 -10 16 -2 12M26 -466c12 0 10 16 2 12M0 -440V-466M-12 -440l-4 -20M12 -440l4 -20",
                   darker(GOLD, .6), 1.8)
    return join(fill(box(-24, -440, 48, 410), shaft, edge=darker(CASTLE_STONE, .8), width=1.4),
                stroke("M-14 -430V-40M-2 -430V-40M12 -430V-40", darker(CASTLE_STONE, .5), 2.4, .45),
                gilt("M-25 -434Q-26 -456 -40 -472H40Q26 -456 25 -434Z", curls),
                solid(box(-43, -482, 86, 12, 3), lighter(CASTLE_STONE, .2), depth=3), solid(box(-38, -34, 76, 38, 4), CASTLE_STONE),
                gilt(box(-32, -46, 64, 13, 6)), place(sconce(rng), 0, -230))


def chandelier(rng):
    parts = [halo(0, 30, 190, alpha=.4), chain((0, -200), (0, -10), 10, darker(GOLD, .2))]
    for angle in (-60, -120, 0, 180, 52, 128):
        x, y = polar(0, 34, 92, angle, .16)
        parts += [
            scrollwork(f"M0 44C{x * .3:.0f} {y + 44:.0f} {x:.0f} {y + 40:.0f} {x:.0f} {y:.0f}", 3.6, GOLD),
            place([candle(rng, rng.uniform(18, 28), 8),
                   gilt("M-10 0H10Q0 10 -10 0Z")], x, y),
            place(solid("M0 0Q7 12 0 16Q-7 12 0 0Z", "#ff5870", depth=2, edge=.7), x * .72, y + 34)]
    return join(parts, gilt("M0 -14Q12 -6 4 8Q4 26 15 42Q16 58 4 64L0 82L-4 64Q-16 58 -15 42Q-4 26 -4 8Q-12 -6 0 -14Z"))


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


def fireplace(rng):
    hearth = arch(128, 128, .2)
    tongues = (place(fill(TONGUE, linear(luminous(top), luminous(foot))), x, -14, size, x * .4)
               for x, size, top, foot in ((-26, 52, "#f04818", "#ffa028"), (28, 56, "#f04818", "#ffa028"),
                                          (0, 78, "#ff7018", "#ffc838"), (-13, 42, "#ffc838",
                                                                          "#fff8c0"), (13, 36, "#ffc838", "#fff8c0")))
    yield glow(0, 4, 170, SHADOW, .7, 24)
    yield solid(box(-100, -164, 200, 164), CASTLE_STONE, masonry(rng, upright(-100, -164, 200, 164), 5, 7, "#c08088"),
                glow(0, -164, 130, SHADOW, .7, 30))
    yield stroke(hearth, darker(CASTLE_STONE, .7), 18)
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


def armour(rng):
    """Somebody has given it a pumpkin pail to hold."""
    yield [glow(0, 0, 90, SHADOW, .8, 16), solid(box(-58, -26, 116, 30, 6), CASTLE_STONE, stroke("M-58 -18H58", GOLD, 3))]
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


def candelabrum(rng):
    arms = scrollwork(
        "M0 -150C-10 -126 -44 -130 -44 -170M0 -150C10 -126 44 -130 44 -170"
        "M0 -10V-186M0 -110c-22 0 -22 -24 -10 -20M0 -110c22 0 22 -24 10 -20",
        4.5, GOLD)
    return join(
        glow(0, 0, 50, SHADOW, .7, 10), arms, gilt("M-28 0Q-6 -8 -4 -36H4Q6 -8 28 0Q0 8 -28 0Z"),
        gilt(oval(0, -78, 8, 11)), (place(
            [candle(rng, rng.uniform(26, 38), 11), gilt("M-13 0H13Q0 13 -13 0Z")], x, y)
                                    for x, y in ((-44, -172), (44, -172), (0, -188))))
