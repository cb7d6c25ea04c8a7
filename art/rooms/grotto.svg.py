"""The miners' grotto, where fourteen potion bottles glint among the crystals."""

import crockery
import farm
import food
import furniture
import interior
import lights
import mine
import post
import potions
import stores
import toys
from brush import (BLUE, GOLD, GREEN, INK, OAK, RED, STEEL, TEAL, WHITE, WOOD, arch, ball, beam, body, chance, contact,
                   recess, rod, varied)
from pen import (along, blob, box, clipped, curve, fill, glow, join, lerp, lighter, linear, mix, oval, place, radial,
                 stroke, taper)
from room import Room

TUNNEL = arch(560, 500, 190, 230)
POOL = curve([(-190, 560), (20, 530), (220, 556), (300, 610), (210, 672), (-20, 690), (-190, 680)], closed=True)
GROUND = "M-180 520Q200 500 470 496H660Q900 500 1204 540V776H-180Z"


def rock_face():
    rng = chance("face")
    spots = [(x + row % 2 * 50 + rng.uniform(-16, 16), y + rng.uniform(-12, 12)) for row, y in enumerate(range(0, 560, 62)) for x in range(-200, 1240, 104)]
    rng.shuffle(spots)
    stones = [place(mine.boulder(rng.uniform(62, 84), rng.uniform(40, 54), varied(mix("#4c64a8", "#7c4c9c", (x + 200) / 1440), rng, .12)), x, y) for x, y in spots]
    glints = [place(mine.gem(rng.choice((potions.CYAN, potions.MAGENTA, GOLD))), rng.uniform(-170, 1190), rng.uniform(80, 480), rng.uniform(.4, .7), rng.uniform(-50, 50)) for _ in range(46)]
    return join(fill(box(-180, 0, 1384, 560), "#2c2058"), stones, glints)


def tunnel():
    frames = [place(rod("M-78 0V-186H78V0", mix(WOOD, "#f8b060", 1 - scale), 14), 560 + (1 - scale) * 30, 420 + 80 * scale, scale) for scale in (.25, .42, .66)]
    return recess(TUNNEL, "#301c48", glow(582, 410, 150, "#ff9838", .95), glow(582, 416, 44, "#fff0b0", 1), fill("M460 500L566 438H598L660 500Z", "#885060"), frames)


def rails():
    left, right = [(574, 440), (524, 520), (520, 620), (640, 790)], [(590, 440), (600, 520), (660, 610), (880, 780)]
    sleepers = [beam(lerp(along(left, share), along(right, share), -.16), lerp(along(left, share), along(right, share), 1.16), 3 + share * 15, OAK) for share in (step / 15 for step in range(1, 16))]
    return join(sleepers, (body(taper(rail, 2, 6, 11), STEEL, depth=2) for rail in (left, right)))


def water():
    rng = chance("water")
    fall = "M52 190H104Q122 360 128 570H30Q36 360 52 190Z"
    streaks = [fill(taper([(x, y), (lerp(78, x, 1.15), y + 50), (lerp(78, x, 1.3), y + 110)], 0, 4, 0), WHITE, .6) for x, y in ((rng.uniform(48, 108), rng.uniform(170, 480)) for _ in range(34))]
    return join(recess(blob(78, 186, 50, 34, rng), "#181444"), recess(POOL, radial("#88f8f0", "#28a8d0", "#2050a8", centre=(.55, .2))),
                (stroke(oval(80, 572, radius, radius * .2), WHITE, 1.6, 40 / radius, dash="50 14 24 10") for radius in (70, 104, 146, 196)),
                fill(fall, linear("#48b8e8", "#a8f4f8")), clipped(fall, streaks), (ball(x, 568 + rng.uniform(-5, 5), rng.uniform(9, 15), "#d8fcff") for x in (30, 128, 48, 110, 68, 90)))


def shell(room):
    rng = chance("roof")
    room.draw(rock_face(), fill(GROUND, linear("#54407c", "#8868a0")), tunnel(),
              interior.scattered(240, 520, 950, 250, 110, lambda pebbles: mine.boulder(pebbles.uniform(5, 15), 8, "#8470b0")), rails(), water())
    room.plane()
    room.draw([place(mine.boulder(rng.uniform(24, 40), rng.uniform(14, 20)), *along([(200, 540), (290, 584), (280, 650), (120, 696), (-180, 696)], step / 15)) for step in range(16)],
              beam((456, 506), (462, 270), 28), beam((664, 506), (658, 270), 28), beam((466, 330), (520, 276), 16), beam((654, 330), (600, 276), 16), beam((430, 268), (690, 264), 30))
    room.light(80, 480, 360, "#b8f8ff")
    room.halo(80, 540, 220, "#30c8f0", .3)
    room.lamp(580, 410, 230)
    room.shaft((300, -20), (420, 600), (50, 240), "#a0e8ff", .24)


def roof(room):
    rng = chance("stalactites")
    room.hide(potions.cone("#8878e0"), 232, 96, .58, turn=180, like=mine.ROCK)
    for x in (*range(-160, 220, 58), 276, 350, 420, 700, 770, *range(850, 1200, 62)):
        room.put(mine.stalactite(rng.uniform(50, 76), rng.uniform(70, 130) + abs(x - 512) / 12), x, 0)
    room.put(mine.stalactite(70, 76), 232, 0)
    room.put(mine.cluster(96, potions.VIOLET), 560, 6, turn=180)
    room.hide(potions.vial(), 612, 66, .58, turn=150)
    room.light(560, 50, 190, "#e8c8ff")
    room.halo(560, 50, 130, potions.VIOLET, .35)
    bulbs = [(130, 150), (250, 200), (370, 206), (440, 256)]
    room.draw(lights.fairy_lights(bulbs, 7), lights.fairy_lights([(680, 256), (760, 200), (900, 190), (1060, 130)], 8))
    room.hide(potions.teardrop(potions.AMBER), 312, 232, .5)


def gallery(room):
    """The scaffold on the right, with the miners' mess below it."""
    room.draw(beam((760, 340), (760, 560), 20, OAK), beam((1070, 340), (1070, 580), 20, OAK), beam((766, 420), (840, 346), 13, OAK), beam((1064, 420), (990, 346), 13, OAK))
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
    room.hide(potions.squat(), 556, 232, .52, like=mine.ROCK)
    room.put(farm.horseshoe(), 560, 270, .8)
    room.put(lights.hanging_lantern(60), 440, 280, .8)
    room.lamp(440, 328, 200)


def crystal_beds(room):
    room.put(mine.boulder(84, 30), 250, 384)
    room.hide(potions.faceted(potions.CYAN), 284, 336, .56, turn=26)
    room.put(mine.cluster(104, potions.CYAN), 230, 368)
    room.light(230, 320, 220, "#c8f8ff")
    room.halo(230, 320, 130, potions.CYAN, .3)
    room.hide(potions.winged(), 150, 262, .52, turn=-14, like="#88a8e0")
    room.put(mine.cluster(130, potions.MAGENTA), -110, 420, turn=30)
    room.put(mine.signpost(), 410, 530)
    for x, y, scale in ((200, 520, 1.2), (236, 530, .8), (328, 524, 1)):
        room.put(food.toadstool(TEAL, "#e0fff0"), x, y, scale)
    room.hide(potions.corkscrew("#48d0b0"), 284, 500, .54)
    room.hide(potions.round_flask(potions.CYAN), 176, 606, .52, turn=50)
    room.draw(fill(oval(172, 625, 30, 9), "#30a0d0"), stroke(oval(172, 620, 30, 6), WHITE, 1.2, .7, dash="40 50"))
    room.put(toys.sailing_boat(), 10, 644, .75)


def diggings(room):
    jewels = [mine.gem(colour) for colour in (potions.CYAN, potions.MAGENTA, GOLD, potions.VIOLET, potions.LIME)]
    room.draw(contact(96, 606, 634))
    room.put(mine.cluster(70, potions.MAGENTA), 570, 524)
    room.hide(potions.starlight(), 648, 490, .54, turn=18)
    room.put(food.heap(130, *jewels, step=15), 604, 532, 1.3)
    room.put(mine.cart(), 604, 634)
    room.put(mine.mole(), 396, 668, 1.15)
    room.put(furniture.table(200, 84), 880, 618)
    room.put(post.scales(), 846, 520, .8)
    room.put(mine.gem(potions.MAGENTA), 812, 492)
    room.hide(potions.love_philtre(), 882, 478, .46)
    room.row(528, (food.loaf(), 930, .7), (lights.candle_cluster(), 962, .8))
    room.lamp(962, 494, 240)
    room.hide(potions.poison(), 862, 588, .5, turn=-8, like=mine.ROCK)
    room.put(stores.bucket(mouth=INK), 906, 620)
    room.hide(potions.gourd(), 760, 598, .52, turn=-14, like=stores.BURLAP)
    room.put(stores.open_sack(place(food.heap(64, *jewels, step=15), 0, 6, .8)), 768, 680)
    room.put(mine.pickaxe(), 1010, 640, turn=14)
    room.put(mine.geode(potions.MAGENTA), 290, 744, 1.2)
    room.put(farm.spade(), 330, 700, .8, 96)
    room.light(480, 600, 280, strength=.85)
    for x, y, height, colour in ((1120, 780, 230, potions.MAGENTA), (-110, 800, 190, potions.VIOLET), (840, 780, 70, potions.CYAN)):
        room.put(mine.cluster(height, colour), x, y)
        room.light(x, y - height / 2, height * 1.3, lighter(colour, .75))
        room.halo(x, y - height / 2, height, colour, .3)


def grotto():
    room = Room("grotto", "#9c90d4", place(potions.round_flask(), scale=.62))
    shell(room)
    room.plane()
    for part in (roof, gallery, crystal_beds):
        part(room)
    room.plane()
    diggings(room)
    return room


if __name__ == "__main__":
    grotto().print()
