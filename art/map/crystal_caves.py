"""Crystal Caves: the miners' railway runs between still pools, past their camp and a dragon asleep on its hoard."""

from carpentry import WOOD, barrel, crate
from cavern import CYAN, MAGENTA, VIOLET, dripstone, mine_cart
from churchyard import snores
from critters import roosting_bat, shut_eyes
from folk import INK, mole
from heavens import motes, spot_in, twinkle
from lamps import halo, lantern, lit_glass
from land import across, cliff, ground, island, mottling, oblong, sampled, shingle, water, waterfall, whole
from marsh import ripples
from pen import *
from roads import rails, stairs, steps, track
from route import LEFT, RIGHT, WIDTH
from scene import Scene
from surfaces import timber
from terrain import crystal, crystal_cluster, rock
from undergrowth import toadstool

ROCK = "#5848a4"
FLOOR = "#403488"


def dragon(rng):
    hide, belly = "#40b898", "#ffe0a0"
    coins = (solid(oval(*polar(0, -6, rng.uniform(70, 128), rng.uniform(-10, 190), .26), 6, 3.6), "#ffd04e", depth=1,
                   edge=.6) for _ in range(60))
    spikes = (place(solid("M-10 4Q-4 -10 2 -17Q8 -8 10 4Z", "#ff7ca8", depth=2, edge=1), *polar(24, -26, 70, angle, .9),
                    turn=angle + 90) for angle in range(-130, 0, 21))
    yield [halo(0, -10, 170, alpha=.4, ry=70), solid(blob(0, -4, 130, 34, rng, .05), "#f0a828", depth=6), coins, spikes]
    yield solid("M-50 -14C-56 -108 100 -116 98 -22Q60 2 -50 -14Z", hide,
                (fill(oval(x, y, 6, 4), darker(hide, .25))
                 for x, y in ((70, -56), (80, -38), (60, -36), (-14, -66))), depth=12)
    yield solid("M4 -62Q10 -112 42 -122Q74 -108 84 -76Q68 -84 60 -66Q46 -78 36 -58Q22 -70 4 -62Z", "#a868d8",
                stroke("M42 -120L36 -58M42 -120L60 -66", "#58288c", 1.8), depth=4)
    yield [
        solid("M97 -34C118 -2 70 20 -6 6V-1C40 2 78 -2 76 -20", hide, depth=5, paint=linear(darker(hide, .2), hide)),
        solid("M-2 2L-6 -10L-26 2L-6 13Z", "#ff7ca8", depth=2)]
    yield (solid(taper([(x, -58), (x + 6, -76), (x + 18, -84)], 11, 7, 1), belly, depth=2, edge=1) for x in (-66, -44))
    yield solid("M-112 -20C-116 -42 -98 -44 -88 -44C-78 -76 -22 -72 -24 -32C-24 2 -108 4 -112 -20Z", hide,
                fill(oval(-74, 2, 44, 14), belly), depth=7)
    yield [
        place(shut_eyes(12, 0, 6, INK), -60, -42),
        fill(oval(-103, -30, 2.2) + oval(-93, -29, 2.2), INK),
        stroke("M-96 -15Q-70 -8 -54 -20", INK, 1.6),
        glow(-42, -28, 12, "#ff7098", .8),
        snores(-124, -66, 8), (twinkle(x, y, 6) for x, y in ((-100, 8), (60, 22), (118, -8)))]


def pickaxe():
    return place([
        stroke("M0 6V-30", "#34121a", 4.6),
        stroke("M0 6V-30", "#c88850", 2.8),
        solid("M-17 -23Q0 -40 17 -23Q0 -30 -17 -23Z", "#b8c0e8", depth=1, edge=1)], turn=22)


def tent(rng):
    return join(solid("M0 -72L64 -80Q78 -40 104 -10L48 2Z", "#c86848", fill(box(52, -44, 16, 14), "#f0c060"), depth=7),
                solid("M0 -72Q-16 -30 -50 0L48 2Q16 -30 0 -72Z", "#f09860", depth=4), halo(0, -16, 60),
                fill("M0 -56Q-4 -20 -22 0H22Q4 -20 0 -56Z", lit_glass()), timber(rng, (0, -66), (-1, -86), 4))


def geode(rng):

    def hollow(reach):
        return rounded([
            polar(2, -44, reach * wobble, index * 45, .86)
            for index, wobble in enumerate((1, .84, 1.05, .9, 1.1, .8, 1.06, .9))], 7)

    teeth = (place(crystal(rng, rng.uniform(18, 34), 15, rng.choice((CYAN, CYAN, VIOLET))),
                   *polar(2, -44, 46, angle, .86), turn=angle - 90) for angle in range(0, 360, 24))
    return join(
        rock(rng, 136, 100, "#7868c0"),
        fill(hollow(42), radial(luminous("#e0ffff"), "#2838a8", centre=(.5, .5), radius=.4), edge="#e0e0ff", width=3),
        clipped(hollow(42), teeth), halo(0, -44, 80, CYAN, .3))


def stalagmites(rng):
    for x, y, tall in ((0, -6, rng.uniform(80, 110)), (-26, 0, rng.uniform(40, 60)), (24, 4, rng.uniform(26, 44))):
        half = tall * .2 + 4
        rings = (stroke(f"M{x - half} {y - tall * share}q{half} 9 {half * 2} 0", "#483890", 1.6, .6)
                 for share in (.25, .48, .7))
        spine = [(x + rng.uniform(-2, 2), y - tall * step / 4, half * share)
                 for step, share in enumerate((2.2, 1.5, 1.2, .7, .25))]
        yield solid(ribbon(spine), "#8070d0", rings, depth=half * .45, edge=1.2, rim="#a0f0ff")


def cave_floor(scene):
    rng, area, district = scene.rng, whole(scene), scene.district
    slabs = (rounded([polar(x, y, size * rng.uniform(.7, 1.1), angle, .45) for angle in range(0, 360, 60)], 6)
             for (x, y), size in ((spot_in(rng, area), rng.uniform(16, 52)) for _ in range(240)))
    flags = ([place(fill(slab, "#201860", .4), 0, 3), fill(slab, linear("#6458b8", "#483c98"), .55)] for slab in slabs)
    ground(scene, across(rng, 0, 0), ("#282470", "#302c80", "#342c84", "#342c80", FLOOR), flags,
           mottling(rng, area, ("#3870c8", "#181050", "#7840b0")))
    sleepers = (timber(rng, district.beside(distance, -31), district.beside(distance, 31), 9, "#a87060")
                for distance in steps(district, 23, 20, district.reach(130)))
    track(scene, "#a8a0dc")
    scene.add("road", sleepers, rails(district, 20, "#b8c0f0"))


def walls(scene):
    rng = scene.rng
    ledges = ([(LEFT - 40, 1130), (0, 1150), (130, 1110), (190, 1070)], [(900, 1110), (980, 1150), (1100, 1160),
                                                                         (RIGHT + 40, 1140)], [(LEFT - 40, 700),
                                                                                               (-40, 720), (60, 690),
                                                                                               (100, 640)],
              [(880, 440), (960, 490), (1100, 500), (RIGHT + 40, 470)], [(LEFT - 40, 340), (-30, 350), (80, 320),
                                                                         (140, 270)], [(1020, 830), (1100, 870),
                                                                                       (RIGHT + 40, 880)])
    for brink in ledges:
        scene.add("ground", cliff(rng, brink, 76, "#6050b4", "#5450b0"))
        scene.close(brink + [(x, y + 86) for x, y in brink[::-1]])
    brink = [(LEFT - 40, -14), (60, 8), (290, 0), (520, 12), (700, -10), (860, 0), (1040, 10), (RIGHT + 40, -16)]
    scene.add("ground", cliff(rng, brink, 120, "#5850b0", "#5c5cb0", False))
    scene.close_top(160)
    scene.add("ground", (dripstone(rng, x, y + 8, rng.uniform(24, 62), rng.uniform(14, 22), "#7070c8", "#a0f0ff")
                         for x, y in sampled(brink, 31) if abs(x - 850) > 70 and rng.random() < .6))
    stairs(scene, 140, 4, "#a098d8")
    scene.sort_in(100, (place(crystal_cluster(rng, tall, colour, 4), x, y, turn=turn)
                        for x, y, tall, colour, turn in ((90, 100, 44, CYAN, -20), (470, 90, 52, MAGENTA, 14),
                                                         (620, 116, 34, CYAN, 0), (1080, 96, 50, VIOLET, 20))),
                  (place(roosting_bat(), x, 22, .6) for x in (170, 540, 566)))


def pools(scene):
    rng = scene.rng
    for x, y, rx, ry in ((430, 958, 230, 70), (850, 212, 170, 76)):
        banks = oblong(rng, x, y, rx, ry, .16)
        water(scene, banks, "#1848b0", "#48c8f0", ROCK, glow(x - 50, y + 30, 110, "#f090ff", .6, 44))
        shingle(scene, banks, 18, "#7060c0")
    scene.sort_in(170, waterfall(rng, 850, 52, 196, 70, "#58c8f8", ROCK))
    scene.add("ground", island(rng, oblong(rng, 380, 962, 54, 18), ROCK, ROCK, height=8, wash="#e0ffff"))
    scene.put(crystal_cluster(rng, 92, MAGENTA, 7), 380, 966, size=(90, 90), shadow=False)
    scene.put([
        ripples(0, 0, 36),
        place(mole(), 0, 0, .9),
        solid("M-34 -14Q0 -6 34 -14Q30 6 0 6T-34 -14Z", "#c07848", depth=4),
        stroke("M12 -20L44 8", "#e0b070", 3)], 540, 984, shadow=False)
    scene.light(430, 960, 320, CYAN, .3)
    scene.light(850, 200, 280, CYAN, .35)


def wonders(scene):
    rng = scene.rng
    scene.put(dragon(rng), 500, 718, 1.05, (280, 130))
    scene.light(500, 700, 220)
    giants = [
        place(crystal(rng, tall, width, colour), x, 0, turn=turn)
        for x, tall, width, turn, colour in ((50, 220, 54, 14, VIOLET), (-40, 170, 48, -24, VIOLET),
                                             (0, 280, 72, -4, MAGENTA), (44, 130, 44, 30, MAGENTA),
                                             (-16, 110, 40, -10, CYAN), (-50, 80, 32, -48, CYAN))]
    scene.put([
        halo(0, -110, 240, MAGENTA, .45), giants,
        (place(rock(rng, width, width * .5, ROCK, rim="#ff90e8"), x, 14)
         for x, width in ((52, 70), (-46, 56), (0, 50))),
        twinkle(-30, -210, 13)], 850, 730, .92, (190, 250))
    scene.light(850, 690, 280, "#ff70e0", .45)
    scene.put(geode(rng), 90, 950, 1, (130, 100))
    scene.put(tent(rng), 190, 440, .9, (150, 80))
    scene.put(mine_cart(rng), 480, 430, .62, (100, 80))
    scene.put(crystal_cluster(rng, 62, CYAN), 396, 424, size=(60, 60))
    for x, y, held, flip in ((340, 430, pickaxe(), False), (556, 416, place(lantern(), 6, -8, .42), False),
                             (300, 1200, pickaxe(), True), (740, 470, None, False)):
        scene.put(mole(held), x, y, 1.05, (40, 54), flip=flip)
        scene.light(x, y, 90, alpha=.4)
    scene.put([place(crate(rng), 30, -4), place(barrel(rng), -26, 4)], 70, 480, .5, (66, 40))
    for x, y in ((640, 1240), (940, 960), (136, 780), (430, 206)):
        scene.put([
            timber(rng, (0, 0), (2, -84), 8, WOOD),
            timber(rng, (8, -76), (-30, -80), 6, WOOD),
            place(lantern(), -24, -78, .55)], x, y, 1, (40, 86))
        scene.light(x - 24, y - 16, 120, alpha=.9)


def paint(district):
    scene = Scene(district, "#f4f0ff")
    for part in (cave_floor, walls, pools, wonders):
        part(scene)
    rng, area = scene.rng, (LEFT, 160, WIDTH, 1090)
    crystals = [
        variant for colour in (CYAN, CYAN, MAGENTA, VIOLET) for variant in scene.kit(
            lambda rng: [
                halo(0, 0, 110, colour, .35, 44),
                crystal_cluster(rng, 90, colour, rng.choice((4, 6))),
                place(rock(rng, 56, 18, ROCK), 0, 10)], 2)]
    scene.fringe(crystals, (90, 90), 14, (.8, 1.4), 240, (200, 1250))
    scene.fringe(scene.kit(stalagmites), (80, 100), 22, (.8, 1.4), 260, (200, 1250))
    scene.scatter(crystals, (90, 90), 22, (.3, .6), area, shadow=False)
    scene.scatter(scene.kit(stalagmites), (80, 100), 10, (.4, .7), area)
    scene.scatter(scene.kit(lambda rng: rock(rng, 50, 30, "#6858b8", rim="#90e0ff"), 5), (50, 30), 40, (.35, 1), area,
                  shadow=False)
    scene.scatter(scene.kit(lambda rng: toadstool(rng, MAGENTA, True, 1.4), 2), (90, 110), 18, (.12, .2), area,
                  shadow=False)
    scene.add("air", motes(rng, scene.area, 60, "#90f0ff", 1.4), (twinkle(*spot_in(rng, area), rng.uniform(3, 6))
                                                                  for _ in range(24)))
    return scene
