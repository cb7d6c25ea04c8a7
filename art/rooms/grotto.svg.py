"""The miners' grotto, where fourteen potion bottles glint among the crystals."""

import crockery
import farm
import food
import furniture
import heavens
import interior
import lights
import mine
import post
import potions
import stores
from brush import (BLUE, GOLD, GREEN, INK, IRON, OAK, RED, STEEL, TEAL, WHITE, WOOD, arch, beam, body, chance, contact,
                   recess, rod, varied)
from pen import (along, blob, box, clipped, curve, fill, glow, hazed, join, lerp, lighter, linear, mix, oval, place,
                 radial, stroke, taper)
from room import Room

TUNNEL = arch(560, 500, 190, 230)
POOL = curve([(-190, 560), (20, 530), (220, 556), (300, 610), (210, 672), (-20, 690), (-190, 680)], closed=True)
GROUND = "M-180 520Q200 500 470 496H660Q900 500 1204 540V776H-180Z"
GAP = [(410, 250), (392, 170), (440, 96), (520, 62), (620, 56), (716, 90), (756, 170), (720, 256), (560, 270)]


def rock_face():
    rng = chance("face")
    spots = [(x + row % 2 * 50 + rng.uniform(-16, 16), y + rng.uniform(-12, 12))
             for row, y in enumerate(range(0, 560, 62)) for x in range(-200, 1240, 104)]
    rng.shuffle(spots)
    stones = [place(mine.boulder(rng.uniform(62, 84), rng.uniform(40, 54),
                                 varied(mix("#4c64a8", "#7c4c9c", (x + 200) / 1440), rng, .12)),
                    x, y)
              for x, y in spots]
    glints = [place(mine.gem(rng.choice((potions.CYAN, potions.MAGENTA, GOLD))), rng.uniform(-170, 1190),
                    rng.uniform(80, 480), rng.uniform(.4, .7), rng.uniform(-50, 50))
              for _ in range(46)]
    return join(fill(box(-180, 0, 1384, 560), "#2c2058"), hazed(stones, "#4c409c", .22), glints)


def far_cavern():
    """A greater cave with a trestle across it, seen through a gap in the wall."""
    rng = chance("cavern")
    pillars = [fill(taper([(x, 40), (x + 5, 150), (x - 3, 280)], 74, waist, 66), colour)
               for x, waist, colour in ((510, 7, "#68a8e8"), (650, 10, "#68a8e8"), (444, 18, "#4868c8"),
                                        (716, 15, "#4868c8"))]
    icicles = [place(fill("M-13 0Q-4 20 0 56Q4 20 13 0Z", "#5080d8"), x, 50, rng.uniform(.7, 1.4))
               for x in range(470, 700, 27)]
    glimmers = [place(hazed(mine.cluster(height, potions.MAGENTA), "#90d0f8", .35), x, 256)
                for x, height in ((474, 50), (600, 40), (690, 56))]
    trestle = stroke("M390 178H760M390 184H760" + "".join(f"M{x} 184v90l36-90v90l-36-90" for x in range(400, 750, 72)),
                     "#40389c", 2.6)
    train = [place(hazed([place(mine.cluster(70, GOLD), 0, -90), mine.cart()], "#40389c", .45), x, 177, .19)
             for x in (548, 586, 624)]
    return recess(curve(GAP, closed=True), radial("#c8fcff", "#70c8f0", "#4860c8", centre=(.5, .62), radius=.62),
                  pillars, icicles, trestle, train, glimmers, heavens.motes(rng, (420, 90, 320, 150), 18, "#e0fcff"))


def tunnel():
    frames = [place(rod("M-78 0V-186H78V0", mix(WOOD, "#f8b060", 1 - scale), 14), 560 + (1 - scale) * 30,
                    420 + 80 * scale, scale)
              for scale in (.25, .42, .66)]
    return recess(TUNNEL, "#301c48", glow(582, 410, 150, "#ff9838", .95), glow(582, 416, 44, "#fff0b0", 1),
                  fill("M460 500L566 438H598L660 500Z", "#885060"), frames)


def rails():
    left, right = [(574, 440), (524, 520), (520, 620), (640, 790)], [(590, 440), (600, 520), (660, 610), (880, 780)]
    sleepers = [beam(lerp(along(left, share), along(right, share), -.16),
                     lerp(along(left, share), along(right, share), 1.16), 3 + share * 15, OAK)
                for share in (step / 15 for step in range(1, 16))]
    return join(sleepers, (body(taper(rail, 2, 6, 11), STEEL, depth=2) for rail in (left, right)))


def water():
    rng = chance("water")
    fall = "M46 204Q56 186 80 188Q104 186 112 204C122 300 116 440 132 570H28C44 440 36 300 46 204Z"
    streaks = [fill(taper([(x, y), (lerp(78, x, 1.05), y + 50), (lerp(78, x, 1.12), y + 110)], 0, 4, 0), WHITE, .6)
               for x, y in ((rng.uniform(42, 116), rng.uniform(170, 480)) for _ in range(34))]
    return join(recess(arch(78, 214, 96, 76), "#181444", glow(78, 200, 50, potions.CYAN, .7)),
                recess(POOL, radial("#88f8f0", "#28a8d0", "#2050a8", centre=(.55, .2))),
                (stroke(oval(80, 572, radius, radius * .2), WHITE, 1.6, 40 / radius, dash="50 14 24 10")
                 for radius in (70, 104, 146, 196)),
                fill(fall, linear("#2080d0", "#58c8f0", "#2890d8", towards=(1, 0)), .85),
                clipped(fall, streaks, glow(80, 570, 90, WHITE, .8), glow(80, 196, 50, WHITE, .6, 14)),
                (fill(blob(80 + rng.uniform(-62, 62), 572 - rng.uniform(0, 16), radius, radius * .7, rng),
                      rng.choice((WHITE, "#b8ecf8")), .75)
                 for radius in (rng.uniform(5, 17) for _ in range(40))),
                heavens.motes(rng, (10, 500, 140, 60), 16, "#d8fcff"))


def shell(room):
    rng = chance("roof")
    room.draw(rock_face(), far_cavern(), fill(GROUND, linear("#54407c", "#8868a0")), tunnel(),
              interior.scattered(240, 520, 950, 250, 110,
                                 lambda pebbles: mine.boulder(pebbles.uniform(5, 15), 8, "#8470b0")),
              rails(), water())
    room.plane()
    room.draw(place(mine.boulder(rng.uniform(22, 36), rng.uniform(17, 24), "#6850a8"), *along(GAP[:-1], step / 17),
                    turn=rng.uniform(-30, 30))
              for step in range(18))
    room.light(572, 170, 230, "#d8f8ff", ry=150)
    room.halo(572, 170, 240, potions.CYAN, .16)
    room.draw([place(mine.boulder(rng.uniform(24, 40), rng.uniform(14, 20)),
                     *along([(200, 540), (290, 584), (280, 650), (120, 696), (-180, 696)], step / 15))
               for step in range(16)],
              [place(mine.boulder(rx, rx * .6, "#5868b0"), x, y)
               for x, y, rx in ((24, 208, 30), (134, 210, 28), (18, 330, 26), (140, 420, 30), (-30, 530, 50),
                                (-120, 540, 44), (170, 536, 34))],
              [place(mine.boulder(rng.uniform(24, 44), rng.uniform(14, 22), "#7860a8"), x, 498 + abs(x - 560) / 18)
               for x in (*range(240, 440, 50), *range(710, 1200, 56))],
              beam((456, 506), (462, 270), 28), beam((664, 506), (658, 270), 28), beam((466, 330), (520, 276), 16),
              beam((654, 330), (600, 276), 16), beam((430, 268), (690, 264), 30))
    room.light(80, 500, 360, "#a8e8f8", .85)
    room.halo(80, 540, 220, "#30c8f0", .3)
    room.lamp(580, 410, 230)
    room.shaft((300, -20), (420, 600), (50, 240), "#a0e8ff", .24)


def roof(room):
    rng = chance("stalactites")
    room.hide(potions.cone(potions.VIOLET), 232, 98, .58, turn=180)
    for x, length in ((-150, 220), (-96, 120), (-30, 170), (30, 90), (120, 70), (182, 130), (280, 104), (350, 56),
                      (420, 84), (700, 70), (770, 110), (930, 60), (1040, 100), (1110, 190), (1170, 240), (232, 72)):
        room.put(mine.stalactite(34 + length * .3, length, "#7868c0"), x, 8)
    room.draw([place(mine.boulder(rng.uniform(50, 70), rng.uniform(22, 32), "#584898"), x, -2)
               for x in range(-160, 1220, 84)])
    room.put(mine.fossil_dragon(), 924, 126, 1, -4)
    room.put(mine.ammonite(24), 340, 140)
    room.light(880, 130, 240, strength=.6)
    room.light(240, 100, 200, "#c8f8ff", .7)
    room.put(mine.cluster(84, potions.VIOLET), 560, 6, turn=180)
    room.hide(potions.vial(), 606, 56, .58, turn=150)
    room.light(560, 50, 190, "#e8c8ff")
    room.halo(560, 50, 130, potions.VIOLET, .35)
    bulbs = [(130, 150), (250, 200), (370, 206), (440, 256)]
    room.draw(lights.fairy_lights(bulbs, 7), lights.fairy_lights([(680, 256), (760, 200), (900, 190), (1060, 130)], 8))
    room.hide(potions.teardrop(potions.AMBER), 312, 232, .5)


def gallery(room):
    """The scaffold on the right, with the miners' mess below it."""
    room.draw(beam((760, 340), (760, 560), 20, OAK), beam((1070, 340), (1070, 580), 20, OAK),
              beam((766, 420), (840, 346), 13, OAK), beam((1064, 420), (990, 346), 13, OAK))
    room.row(328, (stores.barrel(), 786, .7), (stores.crate(70, 52), 900), (stores.sack(), 1030, .8))
    room.hide(potions.flagon(), 838, 302, .52, like=WOOD)
    room.put(mine.helmet(RED), 904, 270)
    room.put(lights.lantern(), 972, 328, .75)
    room.lamp(972, 298, 230)
    room.draw(beam((730, 338), (1110, 338), 20))
    room.put(mine.canary_cage(), 1010, 348, .9)
    room.put(furniture.shelf(150), 880, 424)
    room.row(424, (crockery.tin(GREEN), 826), (crockery.tankard(), 858, .85), (crockery.jam_jar(RED, BLUE), 936))
    room.hide(potions.moonshine(), 898, 400, .5, like="#8868a0")
    room.put(furniture.ladder(250), 716, 560, turn=5)
    room.row(250, (mine.helmet(), 480), (mine.geode(potions.CYAN), 632, .8))
    room.hide(potions.squat("#60a8f0"), 556, 232, .52, like="#70b8f0")
    room.put(farm.horseshoe(), 560, 270, .8)
    room.put(lights.hanging_lantern(60), 440, 280, .8)
    room.lamp(440, 328, 200, flickers=True)


def crystal_beds(room):
    room.put(mine.boulder(84, 30), 250, 384)
    room.hide(potions.faceted(potions.CYAN), 302, 348, .56, turn=14)
    room.put(mine.cluster(96, potions.CYAN), 226, 370)
    room.light(230, 320, 220, "#c8f8ff")
    room.halo(230, 320, 130, potions.CYAN, .3)
    room.hide(potions.winged(), 150, 262, .52, turn=-14, like="#88a8e0")
    room.put(mine.cluster(130, potions.MAGENTA) + mine.boulder(64, 24), -110, 460, turn=20)
    room.put(mine.signpost(), 410, 530)
    for x, y, scale in ((200, 520, 1.2), (236, 530, .8), (328, 524, 1)):
        room.put(food.toadstool(TEAL, "#e0fff0"), x, y, scale)
    room.hide(potions.corkscrew("#48d0b0"), 284, 500, .54)
    room.hide(potions.round_flask(potions.CYAN), 176, 606, .52, turn=50)
    room.put(mine.boulder(22, 10, "#5868b0"), 158, 630)
    room.put(mine.cluster(44, potions.CYAN), 20, 632)
    room.put(mine.boulder(32, 12, "#5868b0"), 20, 636)
    room.put(mine.hoist(104), 372, 290, .9)
    room.draw(beam((360, 276), (446, 270), 12))
    for x, y, height, turn, colour in ((760, 170, 50, 50, potions.CYAN), (398, 196, 44, -40, potions.MAGENTA),
                                       (1130, 300, 90, -40, potions.CYAN), (-40, 300, 56, -20, GOLD)):
        room.put(mine.cluster(height, colour) + mine.boulder(height * .45, height * .18), x, y, turn=turn)
        room.halo(x, y - height / 2, height * 1.2, colour, .3)


def diggings(room):
    jewels = [mine.gem(colour) for colour in (potions.CYAN, potions.MAGENTA, GOLD, potions.VIOLET, potions.LIME)]
    room.draw(contact(96, 606, 634))
    room.put(mine.cluster(70, potions.MAGENTA), 570, 524)
    room.put(food.heap(130, *jewels, step=17), 604, 536, 1.3)
    room.hide(potions.starlight(), 640, 494, .52, turn=18)
    room.put(mine.cart(), 604, 634)
    room.put(mine.mole(), 396, 668, 1.15)
    room.put(furniture.table(200, 84), 880, 618)
    room.put(post.scales(), 846, 520, .8)
    room.put(mine.gem(potions.MAGENTA), 812, 492)
    room.hide(potions.love_philtre(), 882, 478, .46)
    room.row(528, (food.loaf(), 930, .7), (lights.candle_cluster(), 962, .8))
    room.lamp(962, 494, 240, flickers=True)
    room.hide(potions.poison(), 862, 588, .5, turn=-8, like=mine.ROCK)
    room.put(stores.bucket(mouth=INK), 906, 620)
    room.put(stores.open_sack(place(food.heap(64, *jewels, step=15), 0, 2, .8)), 790, 690)
    room.hide(potions.gourd(), 744, 652, .52, turn=12, like=stores.BURLAP)
    room.put(mine.pickaxe(), 1030, 600, turn=14)
    room.put(mine.dynamite(), 486, 660)
    room.put(stores.boot(OAK), 820, 622, .7)
    room.put(crockery.kettle(IRON), 990, 630, .9)
    room.draw(interior.scattered(220, 660, 640, 100, 16, lambda rng: rng.choice(jewels)))
    room.put(mine.geode(potions.MAGENTA), 290, 744, 1.2)
    room.put(farm.spade(), 330, 700, .8, 96)
    room.light(480, 600, 280, strength=.85)
    room.light(790, 630, 170, strength=.7)
    for x, y, height, colour in ((1120, 780, 230, potions.MAGENTA), (-110, 800, 190, potions.VIOLET),
                                 (840, 780, 70, potions.CYAN)):
        room.put(mine.cluster(height, colour), x, y)
        room.light(x, y - height / 2, height * 1.3, lighter(colour, .75))
        room.halo(x, y - height / 2, height, colour, .3)


def grotto():
    room = Room("grotto", "#9c90d4", place(potions.round_flask(), scale=.62), (560, 500))
    shell(room)
    room.plane()
    for part in (roof, gallery, crystal_beds):
        part(room)
    room.plane()
    diggings(room)
    return room


if __name__ == "__main__":
    grotto().print()
