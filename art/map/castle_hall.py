"""Castle Hall: a red carpet winds past the banquet, the ball and the Count's throne to the stairs in the far wall."""

from random import Random

from alpine import snowdrift
from carpentry import WOOD
from cavern import VIOLET
from churchyard import nightcap
from clockwork import polished, rivet
from confectionery import gumdrop
from critters import cat, flying_bat
from crossings import rampart
from folk import INK, bobble_hat, bow, ghost, notes, skeleton, top_hat, witch_hat
from furnishings import (CRIMSON, GOLD, SILVER, armour, banner, candelabrum, column, fireplace, gilt, portrait, sconce,
                         tall_window, throne)
from greenery import bush
from heavens import motes
from houses import ROOFS, arch, turret
from lamps import candle
from land import across, ground, mottling, whole
from pen import *
from roads import bed, side, stairs, steps, trim
from route import LEFT, RIGHT, WIDTH
from scene import Scene
from surfaces import masonry, timber, upright, varied
from sweet_shops import cake_hill
from undergrowth import pumpkin
from woodland import EVERGREEN

STONE = "#a86480"
WALL_FOOT = 262


def chair():
    return join(gilt("M-13 0V-44Q-18 -58 -8 -56L0 -66L8 -56Q18 -58 13 -44V0Z"),
                place(solid(arch(17, 34, .6), CRIMSON, depth=3, edge=.8), 0, -18))


def goblet():
    return join(gilt("M-6 -19H6Q6 -9 1 -8V-2L5 0H-5L-1 -2V-8Q-6 -9 -6 -19Z"), fill(oval(0, -18.5, 5, 1.6), "#a01c44"))


def banquet_table(rng):

    def dish(food):
        return [solid(oval(0, 0, 24, 8), SILVER, depth=2, edge=1), food]

    jelly = solid("M-16 0Q-16 -24 -8 -26Q0 -32 8 -26Q16 -24 16 0Q0 6 -16 0Z", "#70d848",
                  stroke("M-6 -24V0M6 -24V0", "#d0ff90", 2, .7), depth=4)
    pie = [
        solid("M-19 -8H19L15 1H-15Z", "#d89040", depth=2),
        solid(oval(0, -9, 20, 7), "#b42444", stroke("M-12 -16l8 14M-2 -16l8 14M8 -16l8 14M-20 -9H20", "#f8c870", 2),
              depth=1)]
    feast = ((-150, pie), (-76, jelly), (0, place(pumpkin(rng, face=0), scale=.46)),
             (80, place(cake_hill(rng, 130, 110, "#985838", "#ffc0d8", 2), 0, -4,
                        .3)), (150, place(gumdrop(rng, 24, VIOLET))))
    yield (place(chair(), x, -52) for x in range(-150, 151, 75))
    yield (place(guest, x, y)
           for guest, x, y in ((skeleton(top_hat(), goblet()), -150, -44), (ghost(bow(), goblet()), -75, -62),
                               (ghost(asleep=True), 75, -66), (skeleton(witch_hat()), 150, -44)))
    yield (gilt(box(x - 6, -20, 12, 22, 4)) for x in (-176, -60, 60, 176))
    yield solid(
        scalloped([(x, -14) for x in range(196, -197, -28)], .8, False) + "V-34H196Z", "#e8d0e0",
        stroke("M-196 -24H196", GOLD, 2.4), depth=3)
    yield solid(rounded([(-182, -72), (182, -72), (197, -32), (-197, -32)], 6), "#fff4ec",
                fill(box(-200, -59, 400, 14), "#8848c0"), depth=2)
    yield [(place(dish(food), x, -46) for x, food in feast),
           (place(candle(rng, 22, 6), x, -50) for x in (-114, -40, 42, 116)),
           (place(goblet(), x, -36, .8) for x in (-180, -100, 30, 178))]


def organ(rng):
    for step in (-4, 4, -3, 3, -2, 2, -1, 1, 0):
        tall = 200 - abs(step) * 22 + (40 if abs(step) == 4 else 0)
        yield [
            solid(box(step * 19 - 9, -tall, 18, tall - 60, 5), GOLD, depth=2, edge=1.1, paint=polished(GOLD, (1, 0))),
            place(fill(arch(8, 12, .8), "#481828"), step * 19, -92)]
    yield [
        solid("M-94 0V-76Q-100 -94 -80 -86Q0 -70 80 -86Q100 -94 94 -76V0Z", "#68305c",
              stroke("M-86 -8V-72M86 -8V-72", GOLD, 2.4), depth=7)]
    for y, half in ((-58, 56), (-42, 66)):
        yield [
            solid(box(-half, y, half * 2, 12, 2), "#fff4e4", depth=2, edge=1),
            (fill(box(x, y, 4, 7), INK) for x in range(5 - half, half - 4, 9) if x % 7)]
    yield [
        place(ghost(top_hat(), singing=True), 0, 16, 1.1), (place(candle(rng, 20, 7), x, -88) for x in (-88, 88)),
        notes(112, -130)]


def coffin_bed():
    case = rounded([(-76, -30), (-44, -52), (74, -40), (74, -12), (-44, 0)], 6)
    return join(
        place(solid(case, "#482050", depth=3), 0, 16), place(fill(case, "#482050"), 0, 8),
        solid(case, "#783878", stroke(case, GOLD, 6), depth=2),
        solid(blob(-48, -27, 17, 14, Random(2), .05), "#fff0f4", depth=3),
        solid(rounded([(-28, -46), (68, -37), (68, -15), (-28, -5)], 6), CRIMSON, stroke("M-24 -48V0", "#fff0f4", 9),
              depth=4), place(flying_bat("#ffd060"), 26, -26, .6), place(nightcap("#9868d8"), -50, -26, .3, -20))


def rose_urn(rng):
    return join(gilt("M-14 0Q-4 -6 -4 -14Q-22 -20 -20 -42H20Q22 -20 4 -14Q4 -6 14 0Z"),
                place(bush(rng, EVERGREEN, "#ff4060"), 0, -36, .95))


def canopied_throne(rng):
    for half, y in ((104, 6), (80, -8)):
        yield [
            solid(oval(0, y + 9, half, half * .28), "#801030", depth=3),
            solid(oval(0, y, half, half * .28), CRIMSON, stroke(oval(0, y, half - 5, half * .28 - 4), GOLD, 2.4),
                  depth=3)]
    yield solid("M-40 -178H40L70 -22H-70Z", "#482078", depth=10)
    for side in (False, True):
        folds = stroke("M16 -176Q36 -110 66 -92M32 -176Q48 -120 70 -96M66 -84L60 -18M72 -84L74 -18", "#40187c", 2.4, .6)
        yield place([
            solid("M0 -180H46Q56 -130 76 -92Q80 -50 86 -14Q66 -8 50 -16Q62 -60 62 -86Q10 -110 0 -180Z", "#8848d0",
                  folds),
            stroke("M60 -86l17 -6", GOLD, 6)], flip=side)
    yield gilt("M-50 -172L-56 -204L-32 -190L-18 -212L0 -192L18 -212L32 -190L56 -204L50 -172Q0 -162 -50 -172Z",
               (rivet(x, -178, 3.4, CRIMSON) for x in (-30, 0, 30)))
    yield [clipped(box(-60, -150, 120, 138), place(throne(), 0, -14, .92)), place(cat(), 0, -48, .62)]


def presents(rng):
    """The Count has bought them for a fair that nobody has asked him to."""
    for x, y, width, height, colour in ((-26, -6, 56, 48, "#38a89c"), (30, -4, 48, 36, "#8848d0"),
                                        (-16, -54, 38, 30, "#f09030"), (6, 12, 36, 28, "#e04868")):
        yield place([
            solid(box(-width / 2, -height, width, height, 3), colour, stroke(f"M0 0V{-height}", "#ffe090", 7), depth=5),
            solid(box(-width / 2 - 3, -height, width + 6, 9, 2), lighter(colour, .2),
                  stroke(f"M0 0V{-height}", "#ffe090", 7), depth=2),
            place(bow("#ffd860"), -4, -height - 4)], x, y)


def bookcase(rng):
    yield solid("M-58 0V-126Q-30 -126 0 -152Q30 -126 58 -126V0Z", "#884838", fill(box(-50, -120, 100, 114), "#381428"),
                depth=4)
    for y in (-84, -46, -8):
        for x in range(-49, 44, 9):
            tall = rng.uniform(22, 32)
            yield solid(box(x, y - tall, 8, tall, 1), rng.choice(ROOFS),
                        stroke(f"M{x} {y - tall + 5}h8M{x} {y - 5}h8", GOLD, 1.2), depth=2, edge=.6)
        yield timber(rng, (-52, y + 2), (52, y + 2), 5, "#b06840")
    yield place(flying_bat(GOLD), 0, -132, .6)


def chequer(scene):
    rng, size = scene.rng, (57, 38)
    tiles = [(LEFT + column * size[0] * 2 + row % 2 * size[0], 200 + row * size[1]) for row in range(31)
             for column in range(13)]
    marble = []
    for x, y in tiles:
        diamond = rounded([(x - size[0] / 2, y), (x, y - size[1] / 2), (x + size[0] / 2, y), (x, y + size[1] / 2)], 2)
        marble += [
            place(fill(diamond, linear(varied(rng, "#884464", .07), "#743458")), shift) for shift in (0, size[0])]
    ground(scene, across(rng, 40, 0), ("#481838", "#582040", "#542044"), marble,
           mottling(rng, whole(scene), ("#d07078", "#300c38"), .4))
    district = scene.district
    motifs = (polygon([
        district.beside(distance + ahead, offset) for ahead, offset in ((-14, 0), (0, 11), (14, 0), (0, -11))])
              for distance in steps(district, 48))
    scene.add("road", bed(district, "#c82040", 3), stroke(line(*side(district, 0)), "#f04858", 36, .4),
              trim(district, 32, GOLD, 4), trim(district, 25, "#ffd880", 2.4, ".1 7"),
              stroke("".join(motifs), "#ffc860", 1.8, .8))


def far_wall(scene):
    rng = scene.rng
    for left, right in ((LEFT - 10, 450), (574, RIGHT + 10)):
        scene.sort_in(
            WALL_FOOT - 40, rampart(rng, left, right, WALL_FOOT, 246, STONE),
            solid(box(left, WALL_FOOT - 18, right - left, 20, 3), darker(STONE, .2),
                  stroke(f"M{left} {WALL_FOOT - 13}H{right}", GOLD, 2.4), depth=3),
            (snowdrift(rng, [(x - 2, -5), (x + 12, -9), (x + 26, -5)], 6, 2) for x in range(left + 4, right - 20, 38)))
    scene.close_top(WALL_FOOT + 24)
    scene.sort_in(WALL_FOOT - 30, (place(tall_window(rng, 110, 270, moon=x == 900), x, 216, .62)
                                   for x in (-90, 70, 760, 900, 1100)),
                  (place(banner(colour), x, 50, .8)
                   for x, colour in ((-10, CRIMSON), (370, "#7038b0"), (654, "#7038b0"), (1000, CRIMSON))),
                  (place(sconce(rng), x, 150, .8) for x in (830, 1170)))
    scene.put(fireplace(rng), 230, WALL_FOOT + 12, .62, (150, 200))
    scene.put(cat(), 290, 316, .6)
    scene.light(230, 270, 220, "#ffa040", .9)
    scene.add("steps", fill(box(446, 0, 132, WALL_FOOT), "#482858"))
    stairs(scene, WALL_FOOT + 6, 2, "#d83050")
    moonlight = linear((0, "#c8c0ff", 0), (.8, "#c8c0ff", .4), (1, "#c8c0ff", .3))
    scene.add("pools", (group(fill(arch(70, 150, 1), moonlight), transform=f"matrix(1 0 -.4 -.9 {x} 270)")
                        for x in (70, 760, 900)))
    for x in (440, 584):
        scene.put(column(rng), x, WALL_FOOT + 12, .58, (50, 280))
    for x, height, roof in ((-120, 110, CRIMSON), (130, 70, "#7038b0"), (880, 80, CRIMSON), (1130, 120, "#7038b0")):
        scene.put(turret(rng, 84, height, STONE, roof), x, 14, .8, (70, 210), shadow=False)


def ball(scene):
    rng = scene.rng
    star = polygon([polar(0, 0, 50 if step % 2 else 140, step * 22.5) for step in range(16)])
    scene.add(
        "ground",
        place([
            fill(oval(0, 0, 190), "#583080", edge=GOLD, width=7),
            stroke(oval(0, 0, 168), GOLD, 7, dash=".1 18"),
            fill(oval(0, 0, 148), "#8858b0", edge=GOLD, width=3),
            fill(star, polished(GOLD), .8)], 500, 760, squash=.38))
    for x, y, hats in ((420, 766, (top_hat(), bow())), (570, 786, (witch_hat(), top_hat("#38789c")))):
        scene.put(
            [place(ghost(hats[0]), -21, 0, turn=8),
             place(ghost(hats[1], asleep=True), 21, 0, turn=-8, flip=True)], x, y, 1.1, (190, 80))
    scene.light(500, 750, 240, "#ffd0a0", .6)
    scene.put(organ(rng), 110, 826, .95, (190, 210))
    scene.light(110, 760, 180)
    scene.put(banquet_table(rng), 590, 1054, .98, (400, 120))
    scene.light(590, 1010, 300, alpha=.6)


def furniture(scene):
    rng = scene.rng
    scene.put(canopied_throne(rng), 660, 536, 1, (220, 220))
    scene.put(coffin_bed(), 950, 440, 1, (160, 70), shadow=False)
    scene.put(presents(rng), 990, 800, 1, (130, 100))
    scene.put(bookcase(rng), 1000, 1120, 1, (130, 150))
    scene.put(ghost(held=solid("M-8 0Q-8 -4 -14 -4V-16Q-6 -18 -2 -12Q4 -18 12 -16V-4Q4 -4 -2 0Z", "#fff0d0", depth=1)),
              924, 1160)
    easel = [(timber(rng, (reach, 0), (0, -150), 6, WOOD) for reach in (-34, 34)),
             timber(rng, (-38, -36), (38, -36), 7, WOOD)]
    scene.put([easel, place(portrait(), 0, -90, .62)], 120, 540, 1, (90, 150))
    scene.put(skeleton(bobble_hat("#38789c"), stroke("M0 0l12 -12", "#ffd880", 2.4)), 56, 556, 1.1, (60, 70))
    scene.plant(scene.kit(armour, 1), (190, 360), (430, 566, .34), (870, 600, .36), (150, 1200, .36), (800, 1220, .36))
    for x, y in ((526, 520), (794, 520), (910, 900), (130, 1010), (850, 1070), (260, 800)):
        scene.put(candelabrum(rng), x, y, .44, (50, 100))
        scene.light(x, y, 110, alpha=.6)
    scene.plant(scene.kit(rose_urn, 2), (50, 70), (420, 1240, 1), (270, 1200, 1), (360, 300, .9), (690, 300, .9),
                (10, 960, 1))
    area = (LEFT, 300, WIDTH, 930)
    scene.scatter(
        scene.kit(lambda rng: [place(candle(rng, rng.uniform(10, 24), 7), x, y)
                               for x, y in ((-9, -2), (9, 0), (0, 6))]), (50, 30), 12, area=area, shadow=False)
    scene.scatter(scene.kit(lambda rng: pumpkin(rng, face=rng.choice((None, 1, 2)))), (190, 150), 7, (.26, .38), area,
                  shadow=False)


def aisles(scene):
    """Raised galleries along both sides, behind columns."""
    rng, columns = scene.rng, scene.kit(column, 1)
    for x, outer in ((-76, LEFT - 10), (1100, RIGHT + 10)):
        gallery = box(min(x, outer), WALL_FOOT, abs(x - outer), 1060)
        scene.add("ground", stroke(gallery, SHADOW, 30, .2),
                  masonry(rng, upright(min(x, outer), WALL_FOOT, abs(x - outer), 1060), 2, 34, "#783860"),
                  stroke(f"M{x} {WALL_FOOT}v1060", darker(STONE, .6), 22),
                  stroke(f"M{x} {WALL_FOOT}v1060", STONE, 18, dash="30 21"), stroke(f"M{x} {WALL_FOOT}v1060", GOLD, 3))
        scene.plant(columns, (110, 480), *((x, y, .5) for y in (570, 890, 1210)))


def paint(district):
    scene = Scene(district)
    for part in (chequer, far_wall, aisles, ball, furniture):
        part(scene)
    scene.add("air", motes(scene.rng, (LEFT, 60, WIDTH, 1200), 40, "#ffd080", 1.3))
    return scene
