"""Clockwork Tower: the great moonlit dial, between the bells and the brass works."""

from random import Random

from backdrop import *
from carpentry import barrel, crate, nail, rope
from clockwork import BRASS, COPPER, STEEL, bell, cog, cog_outline, gauge, oil_can, polished, rivet
from critters import cobweb, flying_bat, mouse, owl, roosting_bat
from heavens import beam, cloud, fog, motes, smoke, stars
from houses import arch, skyline
from lamps import candle, chain, hung, lantern, scrollwork
from surfaces import boards, masonry, patch, timber, upright

rng = Random(12)
MOONLIGHT = "#b8d0ff"
OAK = "#684058"
IRONWORK = "#303070"
DIAL, RADIUS = (620, 322), 262
FLOOR = 616
NUMERALS = "XII I II III IV V VI VII VIII IX X XI".split()


def wall():
    yield masonry(rng, upright(LEFT, 0, WIDTH, FLOOR), 21, 19, "#443c8c", mortar="#2c2468")
    yield wash((0, "#140c40", .7), (.4, "#201860", .15), (1, "#140c40", .4), bottom=FLOOR)
    yield glow(*DIAL, 520, "#88a0ff", .6)
    shadows = ((280, 140, 112), (190, 330, 104), (268, 500, 92), (130, 484, 58), (950, 530, 110))
    for x, y, radius in shadows:
        turn = rng.uniform(0, 90)
        yield place(fill(cog_outline(radius, 5, 17, turn), SHADOW, .3), x + 10, y + 12)
        yield place(hazed(cog(radius, rng.choice((BRASS, COPPER)), 5, 17, turn), "#403488", .66), x, y)


def numeral(letters):
    glyphs = {"I": ("M0 -17V17", 9), "V": ("M-7 -17L0 17L7 -17", 19), "X": ("M-7 -17L7 17M7 -17L-7 17", 19)}
    width = sum(glyphs[letter][1] for letter in letters)
    x = -width / 2
    for letter in letters:
        outline, advance = glyphs[letter]
        yield place(stroke(outline, "#484c9c", 4.6), x + advance / 2)
        x += advance
    yield stroke(f"M{-width / 2 - 1} -18h{width + 2}M{-width / 2 - 1} 18h{width + 2}", "#484c9c", 3)


def hand(length):
    return join(
        fill(taper([(0, 44), (0, 0), (0, -length)], 13, 12, 7, 2), "#484c9c"),
        place(fill("M0 -30C4 -12 20 -6 15 6Q8 14 0 6Q-8 14 -15 6C-20 -6 -4 -12 0 -30Z", "#484c9c"), 0, 26 - length),
        stroke(oval(0, 54, 10), "#484c9c", 5))


def dial():
    """Of frosted glass, through which the moon and the town show."""
    glass = oval(0, 0, RADIUS)
    outside = [
        stars(rng, (-RADIUS, -RADIUS, RADIUS * 2, 300), 70),
        glow(90, -90, 200, "#ffffff", .6),
        fill(oval(90, -90, 50), "#fffcec", .85),
        cloud(rng, -90, 30, 330, 44, "#f0f4ff", "#a0b0f0"),
        skyline(rng, [(-240, 190), (0, 214), (240, 184)], 16, 34, "#7878cc"),
        fill(box(-240, 192, 480, 70), "#7878cc")]
    panes = (fill(polygon([(0, 0), polar(0, 0, 300, angle),
                           polar(0, 0, 300, angle + 30)]), rng.choice(("#ffffff", "#8878e0", "#80d0f0", "#ffe0b0")),
                  .13) for angle in range(15, 375, 30))
    leading = ([oval(0, 0, radius) for radius in (64, 178, 240)] +
               [line(polar(0, 0, 64, angle), polar(0, 0, 240, angle)) for angle in range(15, 375, 30)] +
               [line(polar(0, 0, 242, angle), polar(0, 0, 256, angle)) for angle in range(0, 360, 6)] +
               [scalloped((polar(0, 0, 140, angle) for angle in range(15, 375, 30)), .52)])
    yield stroke(oval(6, 10, RADIUS + 24), SHADOW, 56, .35)
    yield (place(
        solid(rounded([(0, -23), (42, -27), (42, 27), (0, 23)], 6), mix("#6c68b8", "#5850a0", rng.random()), depth=4),
        *polar(0, 0, RADIUS + 4, angle), turn=angle) for angle in range(0, 360, 10))
    yield fill(glass, linear("#5060c8", "#8c9ce8", "#d0b8f0"))
    yield clipped(glass, outside, panes, stroke("".join(leading), "#6068b8", 3), stroke(glass, "#484c9c", 40, .2))
    yield (place(place(numeral(letters), 0, -209), turn=hour * 30) for hour, letters in enumerate(NUMERALS))
    yield [place(hand(124), turn=-4), place(hand(184), turn=-42)]
    yield stroke(glass, darker(BRASS, .8), 17)
    yield stroke(glass, polished(darker(BRASS, .15)), 13)
    yield (rivet(*polar(0, 0, RADIUS, angle)) for angle in range(5, 360, 10))
    yield hazed(cog(34, BRASS, 0, 9), "#6068b8", .45)


def floor():
    yield boards(rng, patch([(LEFT, FLOOR), (-760, 775)], [(RIGHT, FLOOR), (1720, 775)]), 30, "#7c5068")
    yield fill(box(LEFT, FLOOR, WIDTH, 160), linear((0, "#180c40", .7), (.35, "#302070", .25), (1, "#180c40", .45)))
    pool = [
        glow(0, 0, 330, MOONLIGHT, .5),
        fill(oval(0, 0, 240), MOONLIGHT, .16),
        (stroke(line((0, 0), polar(0, 0, 240, angle)), "#281860", 9, .25) for angle in range(15, 375, 30))]
    yield place(pool, 570, 706, 1.2, squash=.2)
    yield timber(rng, (LEFT - 10, FLOOR), (RIGHT + 10, FLOOR), 20, darker(OAK, .2))


def rafters():
    for start, end, width in (((70, 190), (250, 14), 30), ((1190, 150), (1020, 14), 30), ((66, 650), (60, -10), 44),
                              ((LEFT - 10, 8), (RIGHT + 10, 6), 46), ((LEFT - 10, 290), (140, 283), 30)):
        yield stroke(line((start[0] + 8, start[1] + 12), (end[0] + 8, end[1] + 12)), SHADOW, width, .3)
        yield timber(rng, start, end, width, OAK)
    for x, y in ((60, 10), (62, 284), (250, 10), (1020, 8)):
        yield solid(box(x - 19, y - 20, 38, 42, 5), IRONWORK, depth=3)
        yield (nail(x + dx, y + dy, 3) for dx in (-10, 10) for dy in (-10, 12))
    yield [place(cobweb(100), 84, 300), place(cobweb(64), 38, 30, flip=True)]


def belfry():
    lancet = arch(110, 190, .6)
    view = [
        stars(rng, (-55, -190, 110, 190), 30),
        skyline(rng, [(-50, 0), (50, 4)], 5, 22, "#484098"),
        place(flying_bat(), 16, -110, .6, 12),
        crescent(lancet, 9, 4, "#302870")]
    yield place([
        stroke(lancet, "#201850", 26),
        stroke(lancet, "#6860b0", 22),
        stroke(lancet, "#584fa0", 22, dash=".1 34"),
        fill(lancet, linear("#28308c", "#a088e0")),
        clipped(lancet, view),
        solid(box(-72, -2, 144, 15, 4), "#7870c0", depth=4)], -66, 580, .86)
    yield rope([(-96, 150), (-150, 300), (-152, 560), (-140, 660), (-100, 684), (-130, 696), (-156, 684)], 6)
    yield stroke("M-153 500V570", "#580c28", 15)
    yield stroke("M-153 500V570", "#d84058", 12)
    yield [chain((-64, 26), (-64, 66), 14, STEEL), place(bell(), -64, 60, 1.6, 5)]
    yield place(bell(COPPER), -14, 296, .86, -8)
    yield place(bell(), -104, 300, .62, 7)
    yield chain((300, 26), (300, 52), 9, STEEL)
    yield place(bell(), 300, 48, .5, -6)
    yield place(owl(), 108, 268, .95)


def works():
    train = ((1150, 150, 104, COPPER, 5, 4), (1064, 372, 148, BRASS, 6, 0), (996, 196, 58, STEEL, 4, 12),
             (1180, 520, 56, STEEL, 4, 8), (926, 470, 36, COPPER, 0, 0), (946, 130, 34, BRASS, 0, 6))
    yield (scrollwork(outline, 18, IRONWORK)
           for outline in ("M1064 372L1000 640M1064 372L1150 640M1064 372L1150 150V20",
                           "M1064 372L996 196L946 130V20M1064 372L926 470"))
    for x, y, radius, colour, spokes, turn in train:
        yield place(fill(cog_outline(radius, spokes, 17, turn), SHADOW, .35), x + 12, y + 16)
        yield place(cog(radius, colour, spokes, 17, turn), x, y)
    yield place(cog(52, COPPER, 0, 12), 1064, 372)
    yield scrollwork("M1100 610H1150Q1176 610 1176 636V660Q1176 680 1210 680", 16, COPPER)
    yield glow(1070, 690, 150, SHADOW, .8, 22)
    casing = "M984 684V600Q984 548 1060 548T1136 600V684Z"
    spring = curve([polar(1060, 622, 3 + step * .95, step * 36) for step in range(36)])
    yield solid(casing, "#2c8890", stroke(casing, BRASS, 14), depth=12)
    yield fill(oval(1060, 622, 42), radial(luminous("#ffe090"), luminous("#d86820"), centre=(.5, .5), radius=.5),
               edge=darker(BRASS, .7), width=7)
    yield stroke(spring, "#6c2c18", 3)
    yield stroke(oval(1060, 622, 44), polished(BRASS), 7)
    yield (rivet(x, y) for x in (1000, 1120) for y in (604, 634, 664))
    yield solid(box(972, 678, 176, 16, 5), BRASS, depth=4, paint=polished(BRASS, (1, .2)))
    yield gauge(1156, 584, 24)
    yield smoke([(1182, 612), (1194, 570), (1176, 520)], 26, "#ffffff")
    key = "M0 -6H-24C-30 -44 -72 -30 -52 0C-72 30 -30 44 -24 6H0Z"
    yield place(
        solid(key, BRASS, fill(oval(-42, -16, 6) + oval(-42, 16, 6), "#40204c"), depth=4, paint=polished(BRASS)), 984,
        622)


def weights():
    for x, drop in ((850, 56), (892, 130)):
        yield chain((x, 24), (x, drop), 10, darker(BRASS, .2))
        yield solid(box(x - 11, drop, 22, 62, 9), BRASS,
                    stroke(f"M{x - 12} {drop + 12}h24m0 38h-24", darker(BRASS, .6), 1.4), depth=3,
                    paint=polished(BRASS, (1, 0)))
    yield [hung(lantern(), 196, 84, 90, 1.1), place(roosting_bat(), 760, 28, .8)]


def spare_parts():
    """Dark shapes in the nearest corners, for the eye to look past."""
    for x, y, radius in ((-150, 790, 120), (-10, 812, 76), (1206, 800, 96)):
        yield place(hazed(cog(radius, COPPER, 6, 20, x), "#241458", .72), x, y)


def clutter():
    yield tinted([place(barrel(rng), 130, 690, 1.2),
                  place(crate(rng, 96, 70), -30, 724),
                  place(crate(rng), 240, 690)], "#d0c0f0")
    yield place(candle(rng, 30, 12), -46, 654)
    yield place(candle(rng, 18, 11), -26, 655)
    yield place(oil_can(), 310, 740, .95, flip=True)
    for x, y, radius, colour in ((1010, 742, 50, BRASS), (1016, 730, 32, STEEL), (1086, 716, 22, COPPER),
                                 (130, 744, 42, BRASS), (820, 748, 24, COPPER)):
        yield glow(x, y + 6, radius * 1.4, SHADOW, .6, radius * .5)
        yield place(fill(cog_outline(radius, 4, 11), darker(colour, .55)), x, y + 5, squash=.36)
        yield place(cog(radius, colour, 4, 11), x, y, squash=.36)
    yield [place(mouse(), 944, 738, 1.2, flip=True), place(mouse("#d8c0a8"), 1040, 550, .9)]


def painting():
    yield distant(wall(), place(dial(), *DIAL))
    yield floor()
    yield fog(rng, band(560, 650), "#7078e0", .2)
    yield (beam((x, 300), (x - 90 + (x - 620) * .5, 760), 170, MOONLIGHT, .14, 70) for x in (470, 620, 770))
    yield rafters()
    yield belfry()
    yield weights()
    yield works()
    yield clutter()
    yield spare_parts()
    yield lighting((196, 210, 200, "#ffb050", .9), (-40, 620, 190, "#ffb050", .9), (1060, 620, 220, "#ffb050", .7),
                   (-90, 120, 150, "#ffe0a0", .6), (1010, 320, 200, "#ffe0a0", .4))
    yield motes(rng, band(80, 720), 36, "#ffe0a0", 1.2)
    yield vignette("#0c0630")


publish("clockwork_tower", painting())
