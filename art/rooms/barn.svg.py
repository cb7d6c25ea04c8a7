"""The pumpkin farmer's barn at sunset, where twelve keys have gone astray."""

import carpentry
import crockery
import farm
import food
import furniture
import heavens
import interior
import keys
import lights
import stores
import woodland
from brush import (BLUE, COPPER, CREAM, GOLD, GREEN, IRON, OAK, ORANGE, PINE, PLUM, RED, STEEL, STRAW, WOOD, arch, beam,
                   board, body, chance, contact, dot, leaf, nail, patch, recess, rod, rope, star)
from pen import along, box, clipped, curve, fill, glow, hazed, join, linear, oval, place, stroke, taper
from room import Room

FLOOR = 530
DOORWAY = "M400 530V262L440 216H650L690 262V530Z"
BOARDS = "#b4583c"


def fields():
    rng = chance("patch")
    sail = join(fill(box(2, -50, 12, 38), "#ffe0b8"),
                stroke("M0 0V-52M8-50V-12" + "".join(f"M0 {y}H14" for y in range(-50, -10, 6)), "#84385c", 1.2))
    mill = [body("M-18 0L-10-54H10L18 0Z", "#c87078"), patch("M-14-52Q0-78 14-52Z", "#84385c"),
            fill(arch(0, 0, 9, 15), "#ffe890"), [place(sail, 0, -54, turn=turn) for turn in (20, 110, 200, 290)]]
    furrows = [fill(taper([(560 + x * .25, 440), (550 + x * .55, 476), (540 + x, 540)], 2, 9, 20), "#588030", .6)
               for x in range(-300, 320, 62)]
    crop = [place([leaf(-30, -6, 50, 190, "#78902c"), hazed(food.pumpkin(), "#ffb060", (530 - y) / 200)],
                  410 + y * 113 % 270, y, (y - 426) / 230)
            for y in range(448, 524, 4)]
    trees = [place(hazed(woodland.leafy_tree(rng, height), "#f89878", .3), x, 434)
             for x, height in ((412, 150), (560, 56), (684, 84))]
    return clipped(DOORWAY, fill(box(400, 210, 290, 230), linear("#8850b0", "#e86888", "#ffa050", "#ffe080")),
                   glow(500, 384, 150, "#fff0a0", .8), dot(500, 384, 32, "#fffce0"),
                   (heavens.cloud(rng, x, y, width, 34, "#ffd8a8", "#d86890")
                    for x, y, width in ((470, 300, 150), (630, 276, 140), (590, 340, 110))),
                   fill("M400 410Q470 384 540 404T690 376V460H400Z", "#c86880"), place(mill, 628, 398),
                   fill("M400 424Q520 410 690 430V540H400Z", linear("#d08840", "#804424")), furrows, trees,
                   carpentry.rail_fence(rng, [(x, 448, 20) for x in range(396, 710, 28)], "#a85840"), crop)


def shell(room):
    roof = "M-180 250L110 60L545-30L930 60L1204 250V-10H-180Z"
    room.draw(interior.planking(-180, -10, 1204, FLOOR, BOARDS), interior.floorboards(FLOOR, "#b87c48", (545, 300)),
              fields(), clipped(roof, place(interior.planking(-20, -1210, 260, 190, "#74402c", 30), turn=90)),
              interior.scattered(-170, FLOOR + 6, 1360, 235, 520, farm.wisp))
    room.draw(clipped(oval(545, 92, 44), interior.night_sky(500, 46, 90, 92, "#6c48b0", "#e87c9c")))
    room.plane()
    room.draw(rod("M501 92H589M545 48V136", OAK, 5), rod(oval(545, 92, 46), WOOD, 11),
              beam((-180, 256), (116, 60), 30, OAK), beam((1204, 256), (924, 60), 30, OAK),
              beam((100, 66), (480, -14), 30, OAK), beam((940, 66), (610, -14), 30, OAK),
              beam((350, 30), (350, FLOOR + 4), 32, OAK), beam((742, 30), (742, FLOOR + 4), 32, OAK),
              beam((360, 170), (450, 4), 18, OAK), beam((732, 170), (642, 4), 18, OAK),
              beam((330, 172), (1110, 172), 28, OAK), beam((390, 258), (390, FLOOR + 4), 22),
              beam((700, 258), (700, FLOOR + 4), 22), beam((384, 268), (440, 204), 22),
              beam((706, 268), (650, 204), 22), beam((428, 208), (662, 208), 22))
    room.daylight(DOORWAY)
    room.light(540, 470, 520, "#ffe4b0", ry=400)
    room.halo(500, 390, 260, "#ff8c30", .2)
    room.halo(590, 610, 280, "#ff9020", .36, 90)
    room.shaft((500, 390), (660, 760), (110, 420), "#ffc060", .2)
    room.shaft((545, 92), (830, 560), (74, 170), "#ffb0a0", .2)


def hayloft(room):
    room.put(farm.haystack(300, 130), 20, 258)
    room.row(256, (farm.bale(), 232), (stores.sack(), -110))
    room.put(farm.bale(100, 48), 246, 196)
    room.hide(keys.starry("#e8982c"), 62, 176, .6, turn=62)
    room.put(farm.pitchfork(), 96, 110, .8, turn=192)
    room.put(farm.hen(CREAM), 258, 142, .85)
    room.draw(beam((-180, 268), (366, 268), 26), beam((250, 280), (338, 366), 16, OAK),
              beam((-60, 280), (-60, FLOOR + 4), 28, OAK))
    room.put(interior.cobweb(74), 366, 186)
    room.put(food.pumpkin("#f4e4c0"), 150, 256, .55)
    room.put(lights.hanging_lantern(56, COPPER), 170, 62, .8)
    room.lamp(170, 106, 290)
    room.put(farm.chick(), 210, 186, .9)


def rafters(room):
    garland = [(760, 186), (850, 206), (940, 186)]
    room.draw(rope(curve(garland), 2))
    for index, colour in enumerate(("#ffcc3c", "#d8583c", "#ffcc3c", None, "#f8a030", "#ffcc3c")):
        x, y = along(garland, (index + .5) / 6)
        if colour:
            room.put(food.corn(colour), x, y, turn=index * 5 % 9 - 4)
        else:
            room.hide(keys.clover(), x, y + 30, .56)
    room.row(158, (food.pumpkin(), 790, .6), (food.pumpkin("#7ca858", 1.3), 842, .42),
             (crockery.jug(CREAM, BLUE), 890, .75), (stores.mouse(), 440), (food.cheese(), 398, .7),
             (crockery.jam_jar(ORANGE), 668), (crockery.bottle(GREEN), 700, .8))
    room.hide(keys.crescent_moon(), 524, 92, .56, turn=-90, like=WOOD)
    room.put(farm.horseshoe(), 545, 206)
    room.put(interior.spider(60), 640, 218)
    room.put(food.garlic_string(), 742, 286, .9)
    room.put(food.herbs(GREEN, PLUM), 985, 186)
    room.put(food.garlic_string("#d8845c"), 1050, 186)
    room.draw(food.vine([(372, 330), (384, 250), (440, 200), (510, 196)], 22, "#94a838"),
              food.vine([(590, 196), (660, 202), (706, 256), (712, 310)], 20, "#e08c30"))
    room.draw(interior.paper_lanterns([(366, 40), (430, 58), (496, 40)], 2),
              interior.paper_lanterns([(594, 40), (660, 58), (726, 40)], 2),
              interior.paper_lanterns([(758, 30), (826, 56), (900, 50)], 2))
    room.light(660, 90, 360, strength=.8, ry=170)
    room.put(farm.swallows_nest(), 962, 134)
    room.put(farm.horse_collar(), 742, 196, .8)
    room.put(farm.rosette(RED), 350, 224)
    room.put(farm.rosette(GOLD), 346, 312, .85)
    room.row(158, (crockery.glass_jar(GOLD), 480, .8), (crockery.jam_jar(PLUM, GREEN), 630, .9))


def workbench(room):
    room.draw([board(-10, y, 226, 30, "#c89058") for y in (298, 328, 358, 388)])
    for tool, x in ((farm.saw(), 14), (farm.hammer(), 58), (farm.pliers(), 136), (farm.sickle(), 188)):
        room.put(tool, x, 308)
    room.draw(nail(100, 322))
    room.hide(keys.cog(STEEL), 100, 346, .58, like=IRON)
    room.put(farm.wheel(44), -124, 440)
    room.put(stores.rope_coil(), -116, 296)
    room.put(farm.horseshoe(), 160, 396, .8)
    room.put(furniture.table(270, 100), 90, 570)
    room.row(458, (crockery.tin(RED), -6), (crockery.glass_jar(STEEL), 28), (lights.lantern(RED), 84),
             (crockery.flowerpot(food.bouquet(leaf(0, 0, 14, -90), 16, 30)), 140), (farm.watering_can(), 196, .8))
    room.lamp(84, 420, 240, flickers=True)
    room.row(566, (stores.bucket(), 40), (stores.boot(GREEN), 104, .85), (stores.boot(GREEN), 132, .85))
    room.put(furniture.ladder(350), 268, 578, turn=5)
    room.hide(keys.square(PINE), 286, 378, .56, turn=94, like=PINE)


def stall(room):
    room.draw(recess(box(790, 286, 330, 244), "#582c30", place(farm.haystack(300, 150), 1020, 530)),
              beam((776, 282), (1130, 282), 18))
    room.put(farm.cow(), 884, 432)
    room.draw(interior.planking(786, 452, 1124, 566, "#4c9488", 36), beam((792, 556), (950, 462), 15, CREAM),
              beam((792, 462), (950, 556), 15, CREAM), beam((780, 452), (1130, 452), 18, CREAM),
              beam((780, 560), (1130, 560), 16, CREAM), beam((780, 280), (780, 572), 22),
              beam((962, 440), (962, 572), 20), beam((1128, 280), (1128, 572), 22))
    room.hide(keys.diamond(CREAM), 922, 508, .52, turn=90)
    room.hide(keys.sweetheart(GOLD), 885, 448, .5)
    room.put(farm.hen(), 1030, 444)
    room.put(farm.straw_hat(), 962, 438, .8, turn=10)
    room.put(lights.hanging_lantern(66), 1010, 290, .85)
    room.lamp(1010, 346, 230)
    room.put(farm.seed_packets(), 1046, 482)
    room.put(farm.sheaf(), 352, 552, 1.3)
    room.hide(keys.leafy(COPPER), 356, 440, .54, turn=8, like=STRAW)


def cart(room):
    room.put(food.pumpkin("#f4e4c0"), 676, 520, .7, turn=-10)
    room.put(food.pumpkin(), 800, 516, .8, turn=12)
    room.hide(keys.gourd("#94a838"), 742, 444, .54, turn=196, like=GREEN)
    room.put(food.pumpkin(stem=False), 738, 520, .92)
    room.put(food.pumpkin("#7ca858"), 700, 540, .55)
    room.put(food.pumpkin("#f8b830"), 784, 540, .55, turn=8)
    room.draw(contact(130, 730, 656), rod("M660 590L548 566", WOOD, 9), rod("M668 600L660 656", OAK, 9),
              [beam((640 + inset, y), (850 - inset, y), 24, "#c8483c") for y, inset in ((588, 8), (564, 4), (540, 0))],
              beam((656, 526), (664, 602), 13, PINE), beam((834, 526), (826, 602), 13, PINE))
    room.put(farm.wheel(56, spokes=(0, 45, 90, 135, 180, 225, 270)), 768, 612)
    room.hide(keys.ring(), 790, 590, .5, turn=225, like=WOOD)


def foreground(room):
    room.put(farm.bale(140, 60), 404, 704)
    room.put(farm.scarecrow(), 400, 636, .92)
    room.put(stores.open_sack(food.heap(64, food.apple(), food.apple("#a8c83c"))), 270, 668)
    room.put(stores.barrel(), 150, 694, 1.05)
    room.hide(keys.scrolled(), 204, 632, .5, turn=90, like=WOOD)
    room.put(food.pumpkin(carved=True), 148, 588, .72)
    room.lamp(148, 566, 130, flickers=True)
    room.put(farm.churn(), 52, 672)
    room.put(stores.crate(110, 84), -80, 690)
    room.put(stores.basket([place(food.carrot(), x, -20, turn=x) for x in (-20, -6, 8, 22)], handle=False), -76, 600)
    room.put(farm.piglet(), 570, 672)
    for x, y, flip in ((636, 700, True), (660, 736, False), (310, 736, True)):
        room.put(farm.chick(), x, y, flip=flip)
    room.put(farm.hen("#a8583c"), 716, 742, 1.1)
    room.put(food.pumpkin(height=1.15), 1070, 724, 1.8)
    room.put(stores.sack(emblem=fill(star(0, 0, 14), RED, .7)), 958, 640)
    room.put(stores.basket([place(farm.egg(), x, y, turn=x)
                            for x, y in ((-10, -8), (10, -7), (-22, 0), (0, 2), (21, 1))]),
             892, 642)
    room.put(food.pumpkin("#7ca858"), 840, 760, .9)
    room.put(food.pumpkin(), -20, 776, 1.4)
    room.put(food.apple(), 240, 712, turn=30)
    room.put(food.apple(), 270, 730, turn=-50)
    room.put(farm.sleeping_dog(), 530, 578, .85)
    room.hide(keys.crowned(), 504, 588, .52, turn=84, like="#d8984c")
    room.light(200, 640, 280, strength=.6)
    room.light(860, 620, 260, strength=.6)


def barn():
    room = Room("barn", "#b49cd0", place(keys.clover(), scale=.62, turn=35), (530, FLOOR))
    shell(room)
    room.plane()
    for part in (hayloft, rafters, workbench, stall):
        part(room)
    room.plane()
    cart(room)
    foreground(room)
    return room


if __name__ == "__main__":
    barn().print()
