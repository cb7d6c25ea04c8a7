"""Crystal Caves: vault behind vault over a still pool, between the mine's mouth and a giant crystal."""

from random import Random

from backdrop import *
from carpentry import barrel, crate, nail
from cavern import CYAN, MAGENTA, VIOLET, dripstone, mine_cart
from critters import roosting_bat
from heavens import beam, fog, motes, streaks, twinkle
from lamps import fairy_lights, halo, hung, lantern
from surfaces import timber
from terrain import crystal, crystal_cluster, dabs, rock
from undergrowth import toadstool

rng = Random(33)
AIR = "#3c8cd0"
STONE = "#483888"
WATERLINE = 540


def vault(opening, colour, rim, drop):
    """A wall of rock with an arch cut in it along the curve through `opening`, from left to right."""
    lip = [(x + rng.uniform(-11, 11), y + rng.uniform(-11, 11))
           for x, y in (along(opening, step / 44) for step in range(45))]
    outline = rounded([(LEFT - 60, lip[0][1])] + lip + [(RIGHT + 60, lip[-1][1]), (RIGHT + 60, -90), (LEFT - 60, -90)],
                      9)
    slabs = []
    for reach in (1.5, 1.36, 1.23, 1.12, 1.03):
        for x, y in lip[rng.randrange(2)::2]:
            centre, size = lerp((620, 420), (x, y), reach + rng.uniform(-.03, .03)), rng.uniform(.3, .6) * drop
            slab = rounded([
                polar(*centre, size * rng.uniform(.7, 1.1), angle + rng.uniform(-20, 20), .8)
                for angle in range(0, 360, 60)], 7)
            tone = mix(colour, rim, round(max(0, 1.4 - reach) * rng.uniform(.2, .6), 2))
            slabs.append(fill(slab, linear(darker(colour, .25), tone, towards=(0, 1)), .8))
    for x, y in lip[9:36]:
        if rng.random() < .7:
            length = drop * rng.uniform(.3, 1.1)
            yield dripstone(rng, x, y - 22, length + 22, length * .3 + 12, colour, rim)
    yield fill(outline, colour)
    yield clipped(outline, slabs, (stroke(rounded(lip + [(620, 2000)], 9), rim, width, alpha)
                                   for width, alpha in ((4, .5), (14, .14), (40, .1))))


def trestle():
    for x in range(200, 960, 70):
        yield stroke(f"M{x} 404L{x - 6} {WATERLINE}M{x} 410L{x + 66} 474M{x + 70} 410L{x - 3} 474M{x - 3} 474h70",
                     "#2c54a4", 4)
    yield stroke("M200 404H980", "#2c54a4", 8)
    yield (place(hazed(mine_cart(rng), "#3470bc", .72), x, 400, .34) for x in (700, 756))
    yield fairy_lights([(330, 410), (470, 424), (610, 410), (750, 424), (900, 410)], 16, size=1.8)


def far_cavern():
    yield wash((0, "#2c5cb8"), (.6, "#48b0e0"), (1, "#a8f0f8"), bottom=WATERLINE)
    yield glow(600, 420, 260, "#e0ffff", .8)
    yield fill(taper([(560, 200), (556, 380), (552, WATERLINE)], 26, 34, 52), "#f0ffff", .45)
    yield (stroke(line((x, rng.uniform(220, 380)), (x - 3, rng.uniform(440, 540))), "#ffffff", 1.6, .5)
           for x in range(542, 574, 5))
    yield fog(rng, (500, 510, 110, 40), "#ffffff", .9, 4)
    yield (dripstone(rng, x, WATERLINE, -tall, tall * .3, "#60b4e4", "#d0ffff")
           for x, tall in ((450, 150), (490, 80), (690, 110), (750, 190), (640, 50)))
    yield vault([(400, 560), (410, 380), (490, 260), (630, 226), (770, 280), (830, 400), (840, 560)], "#4488d0",
                "#a0f0ff", 70)
    yield (place(hazed(crystal_cluster(rng, tall, colour), AIR, .45), x, WATERLINE)
           for x, tall, colour in ((420, 70, MAGENTA), (820, 84, CYAN), (770, 40, MAGENTA)))
    yield hazed(trestle(), "#70c0e8", .3)
    yield fog(rng, band(480, 560), "#c0f8ff", .35)
    yield vault([(250, 560), (240, 340), (360, 170), (600, 116), (840, 170), (950, 340), (950, 560)], "#3850a8",
                "#60d0f8", 96)
    yield (dripstone(rng, x, WATERLINE + 6, -tall, tall * .34, "#3c58b0", "#80e0ff")
           for x, tall in ((290, 170), (336, 90), (900, 130)))
    yield (place(hazed(outcrop(0, 0, size, colour), "#3c58b0", .4), x, y)
           for x, y, size, colour in ((190, 530, 120, MAGENTA), (128, 540, 64, CYAN), (950, 536, 70, CYAN)))


def pool(cavern):
    surface = box(LEFT, WATERLINE, WIDTH, HEIGHT - WATERLINE)
    yield clipped(surface, mirrored(cavern, WATERLINE, "#2878c8", .2))
    yield fill(surface, linear((0, "#70e0f8", .3), (.5, "#2060b8", .5), (1, "#181c68", .9)))
    yield streaks(rng, band(544, 768), 110, ("#b0f8ff", "#182070", "#f088e8"), .26, 130, 4)
    yield stroke(line((250, WATERLINE), (950, WATERLINE)), "#d0ffff", 1.6, .6)
    yield (stroke(oval(x, y, size * share, size * share * .18), "#c0f8ff", 1.2, .5 / share)
           for x, y, size in ((700, 660, 20), (480, 610, 12))
           for share in (1, 2, 3.2))


def ledge(edge, corner, rim):
    """A shelf of rock whose brink runs through `edge`; `corner` closes it off the canvas."""
    brink = [
        (x + rng.uniform(-12, 12), y + rng.uniform(-6, 6)) for x, y in (along(edge, step / 22) for step in range(23))]
    top = rounded(brink + corner, 7)
    yield place(fill(top, "#100c40", .5), 0, 40)
    yield place(
        solid(top, darker(STONE, .45), (stroke(line((x, y - 30), (x - 3, y + 4)), SHADOW, 2, .5) for x, y in brink)), 0,
        22)
    yield solid(top, STONE, dabs(rng, band(560, 768), 400, ("#8070d0", "#201858")), stroke(top, rim, 5, .4),
                paint=linear("#5c50a8", "#281c60"))


def mine_mouth():
    yield fill(box(-140, 380, 170, 270), radial(luminous("#ffb050"), "#983c48", "#200c38", centre=(.42, .62),
                                                radius=.62))
    for inset, tone in ((56, "#b86040"), (32, "#6c3038")):
        yield stroke(
            line((-140 + inset, 650 - inset * .9), (-136 + inset, 390 + inset * 1.3), (20 - inset, 390 + inset * 1.3),
                 (26 - inset, 650 - inset * .9)), tone, 18 - inset / 6)
    yield fill(polygon([(-90, 600), (-24, 600), (30, 652), (-140, 652)]), linear("#d07850", "#584088"))
    for start, end, width in (((-136, 450), (-84, 388), 14), ((26, 450), (-26, 388), 14),
                              ((-146, 656), (-134, 380), 28), ((36, 652), (22, 380), 28), ((-170, 380), (58, 372), 32)):
        yield timber(rng, start, end, width, "#98583c")
    yield (nail(x, y, 3.4) for x, y in ((-134, 379), (22, 374)))
    yield stroke("M-66 366C-76 392 -36 392 -46 366", "#5a2608", 8)
    yield stroke("M-66 366C-76 392 -36 392 -46 366", "#ffd04e", 5)
    yield hung(lantern(), -4, 392, 30, .95)


def railway():
    left, right = [(-74, 602), (-70, 660), (60, 716), (330, 728)], [(-42, 602), (-10, 650), (90, 692), (330, 704)]
    for step in range(1, 15):
        a, b = along(left, (step / 14) ** .7), along(right, (step / 14) ** .7)
        yield timber(rng, lerp(a, b, -.25), lerp(a, b, 1.25), 5 + step * .5, "#784848")
    yield ([
        stroke(curve(rail), "#201040", 7),
        stroke(curve(rail), "#8880b8", 4),
        place(stroke(curve(rail), "#e0e8ff", 1.2, .8), 0, -1.2)] for rail in (right, left))
    yield (place(rock(rng, width, width * .55, STONE, rim=CYAN), x, y)
           for x, y, width in ((356, 728, 60), (384, 748, 36), (150, 664, 34), (120, 764, 50)))
    yield [glow(250, 720, 110, SHADOW, .7, 18), place(mine_cart(rng), 250, 722, 1.05, 2)]
    pick = [
        timber(rng, (0, 0), (0, -96), 7, "#c88850"),
        solid("M-42 -78Q0 -112 42 -78Q0 -94 -42 -78Z", "#a8b0d8", depth=3)]
    yield place(tinted(barrel(rng), "#d8c8ff"), 90, 650)
    yield place(pick, 62, 668, turn=-16)
    yield place(tinted(crate(rng), "#d8c8ff"), -140, 730, 1.1)


def inner_fire(height, width):
    """The light that is caught in a big crystal, and the flaws that it shows."""
    yield glow(0, -height * .4, width * .42, "#ffffff", .55, height * .36)
    for _ in range(int(height / 28)):
        y = -height * rng.uniform(.12, .7)
        shard = [(rng.uniform(-.36, .36) * width, y + rng.uniform(-.5, .5) * width) for _ in range(3)]
        yield fill(polygon(shard), linear((0, "#ffffff", .5), (1, "#ffffff", 0)))


def giant_crystals():
    yield halo(1070, 460, 380, MAGENTA, .45)
    for x, y, tall, width, turn, colour in ((1170, 640, 400, 92, 9, VIOLET), (1020, 640, 270, 74, -23, VIOLET),
                                            (1086, 650, 470, 118, -5, MAGENTA), (1140, 660, 220, 70, 20, MAGENTA),
                                            (1010, 660, 160, 54, -44, MAGENTA), (1066, 668, 190, 60, -10, CYAN)):
        yield place([crystal(rng, tall, width, colour), inner_fire(tall, width)], x, y, turn=turn)
    yield (place(rock(rng, width, width * .5, STONE, rim="#ff90e8"), x, y)
           for x, y, width in ((1150, 690, 130), (1000, 684, 84), (1074, 696, 80)))
    yield (twinkle(x, y, size) for x, y, size in ((1022, 280, 15), (938, 430, 10), (1160, 340, 9), (1050, 510, 8)))
    yield [outcrop(966, 738, 90, CYAN), outcrop(880, 752, 48, VIOLET), outcrop(1160, 760, 66, CYAN)]


def outcrop(x, y, size, colour):
    """Crystals that sprout from a heap of stones."""
    stones = (place(rock(rng, size * wide, size * wide * .55, "#3c3080", rim=colour), size * shift, size * drop)
              for shift, drop, wide in ((-.36, .14, .6), (.38, .16, .55), (0, .24, .7)))
    return place([crystal_cluster(rng, size, colour), stones], x, y)


def slab(x, y, width, height):
    corners = [
        polar(x, y, width * rng.uniform(.5, .68), angle + rng.uniform(-14, 14), height / width)
        for angle in range(0, 360, 60)]
    knot = (x + rng.uniform(0, .2) * width, y - rng.uniform(0, .15) * height)
    facets = [
        fill(polygon([knot, *corners[first:first + 3]]), colour, alpha)
        for first, colour, alpha in ((4, "#7878f0", .3), (1, SHADOW, .35))]
    seam = (twinkle(*lerp(corners[3], knot, rng.random()), 3, rng.choice((CYAN, MAGENTA)))
            for _ in range(rng.randrange(2)))
    return solid(rounded(corners, 6), rng.choice(("#30246c", "#382878", "#282064")), facets, seam, depth=8, edge=1.2,
                 rim="#6880e8", light=(.8, -.6))


def rock_face():
    """The wall about the mine's mouth."""
    for y in range(620, -40, -52):
        places = range(LEFT, 60 + max(0, 160 - y), 72) if y < 420 else [54]
        for x in rng.sample(places, len(places)):
            yield slab(x + rng.uniform(-14, 14), y + rng.uniform(-10, 10), rng.uniform(80, 130), rng.uniform(66, 100))
    yield (slab(x, y, rng.uniform(90, 120), 80)
           for x, y in ((1200, 250), (1190, 170), (1180, 90), (1110, 60), (1170, 20), (1070, 0)))


def near_cavern():
    yield vault([(70, 660), (60, 400), (90, 170), (280, 36), (620, 4), (920, 30), (1120, 130), (1190, 340),
                 (1190, 660)], "#281c68", "#9060e0", 104)
    yield ledge([(LEFT - 40, 640), (120, 632), (240, 660), (370, 690), (420, 740), (380, 800)], [(LEFT - 40, 800)],
                CYAN)
    yield ledge([(RIGHT + 40, 620), (1000, 634), (900, 680), (830, 730), (800, 800)], [(RIGHT + 40, 800)], MAGENTA)
    yield [rock_face(), outcrop(-80, 290, 104, CYAN), outcrop(60, 170, 62, MAGENTA), outcrop(-130, 120, 48, VIOLET)]
    yield [mine_mouth(), railway(), giant_crystals()]
    for x, y, tall, colour, turn in ((330, -6, 60, CYAN, 175), (1020, -10, 96, CYAN, -172),
                                     (1206, 120, 70, VIOLET, -110), (690, -8, 44, MAGENTA, 180)):
        yield place(crystal_cluster(rng, tall, colour), x, y, turn=turn)
    yield (place(roosting_bat(), x, y, size) for x, y, size in ((830, 8, 1.05), (872, 14, .75)))
    yield (place(toadstool(rng, MAGENTA, True, 1.4), x, 764, size) for x, size in ((-50, .44), (-18, .28)))


def painting():
    cavern = join(far_cavern())
    yield distant(cavern, pool(cavern))
    yield (beam((x, -10), (x - 150, 600), 110, "#c0f8ff", .16, 30) for x in (660, 780))
    yield near_cavern()
    yield lighting((-30, 500, 220, "#ffb050", .8), (1040, 600, 300, "#ff70e0", .5), (-90, 210, 170, CYAN, .8),
                   (1020, 60, 150, CYAN, .7), (960, 720, 150, CYAN, .6))
    yield motes(rng, band(60, 700), 46, "#90f0ff", 1.5)
    yield motes(rng, (860, 200, 330, 420), 14, "#ff98e8", 1.8)
    yield vignette("#0c0630")


publish("crystal_caves", painting())
