"""The pumpkin farmer's barn at sunset, where twelve keys have gone astray."""

import crockery
import farm
import food
import furniture
import interior
import keys
import lights
import stores
from brush import (BLUE, COPPER, CREAM, GOLD, GREEN, IRON, OAK, ORANGE, PINE, PLUM, RED, STEEL, STRAW, WOOD, arch, beam,
                   board, chance, contact, dot, leaf, nail, recess, rod, rope, star)
from pen import along, box, clipped, curve, fill, glow, hazed, linear, oval, place, stroke, taper
from room import Room

FLOOR = 530
DOORWAY = "M400 530V262L440 216H650L690 262V530Z"
BOARDS = "#b4583c"


def fields():
    rng = chance("patch")
    sails = [place(fill("M-1 0V-46H11V-10H1V0Z", "#8c4468"), 0, -52, turn=turn) for turn in (20, 110, 200, 290)]
    furrows = [stroke(f"M{540 + x * .2} 440Q{540 + x * .5} 470 {540 + x} 534", "#8c4428", 5, .4) for x in range(-260, 280, 52)]
    crop = [place(hazed(food.pumpkin(), "#ffb060", (530 - y) / 170), rng.uniform(400, 690), y, (y - 424) / 290) for y in range(448, 526, 5)]
    fence = [stroke(f"M{x} 446v-17", "#8c4448", 3) for x in range(404, 700, 19)]
    return clipped(DOORWAY, fill(box(400, 210, 290, 230), linear("#b468b4", "#f87c8c", "#ffb060", "#ffe890")),
                   glow(490, 384, 170, "#fff4b8", .9), dot(490, 384, 34, "#fffce0"),
                   (fill(taper([(x, y), (x + 50, y - 4), (x + 120, y)], 0, 12, 0), "#ffd8b0", .7) for x, y in ((410, 290), (560, 262), (520, 318))),
                   fill("M400 410Q470 384 540 404T690 376V460H400Z", "#e0808c"),
                   place([fill("M-16 0L-9-52L0-64L9-52L16 0Z", "#a85470"), sails, fill(arch(0, -18, 6, 10), "#ffe890")], 628, 396),
                   fill("M400 424Q520 410 690 430V540H400Z", linear("#e8a048", "#a8642c")), furrows, fence,
                   stroke("M400 434H690M400 441H690", "#8c4448", 1.6), crop)


def shell(room):
    roof = "M-180 250L110 60L545-30L930 60L1204 250V-10H-180Z"
    room.draw(interior.planking(-180, -10, 1204, FLOOR, BOARDS), interior.floorboards(FLOOR, "#b87c48", (545, 300)), fields(),
              clipped(roof, place(interior.planking(-20, -1210, 260, 190, "#74402c", 30), turn=90)),
              interior.scattered(-170, FLOOR + 6, 1360, 235, 520, farm.wisp))
    room.draw(clipped(oval(545, 92, 44), interior.night_sky(500, 46, 90, 92, "#6c48b0", "#e87c9c")))
    room.plane()
    room.draw(rod("M501 92H589M545 48V136", OAK, 5), rod(oval(545, 92, 46), WOOD, 11),
              beam((-180, 256), (116, 60), 30, OAK), beam((1204, 256), (924, 60), 30, OAK), beam((100, 66), (480, -14), 30, OAK),
              beam((940, 66), (610, -14), 30, OAK), beam((350, 30), (350, FLOOR + 4), 32, OAK), beam((742, 30), (742, FLOOR + 4), 32, OAK),
              beam((360, 170), (450, 4), 18, OAK), beam((732, 170), (642, 4), 18, OAK), beam((330, 172), (1110, 172), 28, OAK),
              beam((390, 258), (390, FLOOR + 4), 22), beam((700, 258), (700, FLOOR + 4), 22), beam((384, 268), (440, 204), 22),
              beam((706, 268), (650, 204), 22), beam((428, 208), (662, 208), 22))
    room.daylight(DOORWAY)
    room.light(540, 470, 520, "#ffe4b0", ry=400)
    room.halo(500, 400, 260, "#ff9c40", .34)
    room.halo(590, 610, 280, "#ffa040", .42, 90)
    room.shaft((500, 390), (660, 760), (110, 420), "#ffc060", .2)
    room.shaft((545, 92), (830, 560), (74, 170), "#ffb0a0", .2)


def hayloft(room):
    room.put(farm.haystack(300, 130), 20, 258)
    room.row(256, (farm.bale(), 232), (stores.sack(), -110))
    room.put(farm.bale(100, 48), 246, 196)
    room.hide(keys.starry(), 58, 168, turn=62, like=STRAW)
    room.put(farm.pitchfork(), 96, 110, .8, turn=192)
    room.put(farm.hen(CREAM), 258, 142, .85)
    room.draw(beam((-180, 268), (366, 268), 26), beam((250, 280), (338, 366), 16, OAK), beam((-60, 280), (-60, FLOOR + 4), 28, OAK))
    room.put(interior.cobweb(74), 366, 186)
    room.put(food.pumpkin("#f4e4c0"), 150, 256, .55)


def rafters(room):
    garland = [(760, 186), (850, 206), (940, 186)]
    room.draw(rope(curve(garland), 2))
    for index, colour in enumerate(("#ffcc3c", "#d8583c", "#ffcc3c", None, "#f8a030", "#ffcc3c")):
        x, y = along(garland, (index + .5) / 6)
        if colour:
            room.put(food.corn(colour), x, y, turn=index * 5 % 9 - 4)
        else:
            room.hide(keys.clover(), x, y + 30, .56)
    room.row(158, (food.pumpkin(), 790, .6), (food.pumpkin("#7ca858", 1.3), 842, .42), (crockery.jug(CREAM, BLUE), 900, .9),
             (stores.mouse(), 440), (food.cheese(), 398, .7), (crockery.jam_jar(ORANGE), 668), (crockery.bottle(GREEN), 700, .8))
    room.hide(keys.crescent_moon(COPPER), 566, 72, .5, turn=45, like=WOOD)
    room.put(farm.horseshoe(), 545, 206)
    room.put(interior.spider(60), 640, 218)
    room.put(food.garlic_string(), 742, 250)
    room.put(food.herbs(GREEN, PLUM), 985, 186)
    room.put(food.garlic_string("#d8845c"), 1050, 186)
    room.draw(food.vine([(372, 330), (384, 250), (440, 200), (510, 196)], 22, "#94a838"), food.vine([(590, 196), (660, 202), (706, 256), (712, 310)], 20, "#e08c30"))


def workbench(room):
    room.draw([board(-10, y, 226, 30, "#c89058") for y in (298, 328, 358, 388)])
    for tool, x in ((farm.saw(), 14), (farm.hammer(), 58), (farm.pliers(), 136), (farm.sickle(), 188)):
        room.put(tool, x, 308)
    room.draw(nail(100, 322))
    room.hide(keys.cog(STEEL), 100, 346, .58, like=IRON)
    room.put(stores.rope_coil(), -112, 320, 1.2)
    room.put(farm.horseshoe(), 160, 396, .8)
    room.put(furniture.table(270, 100), 90, 570)
    room.row(458, (crockery.tin(RED), -6), (crockery.glass_jar(STEEL), 28), (lights.lantern(RED), 84),
             (crockery.flowerpot(food.bouquet(leaf(0, 0, 14, -90), 16, 30)), 140), (farm.watering_can(), 196, .8))
    room.lamp(84, 420, 240)
    room.row(566, (stores.bucket(), 40), (stores.boot(GREEN), 104, .85), (stores.boot(GREEN), 132, .85))
    room.put(furniture.ladder(350), 268, 578, turn=5)
    room.hide(keys.square(PINE), 286, 378, .56, turn=94, like=PINE)


def stall(room):
    room.draw(recess(box(790, 286, 330, 244), "#582c30", place(farm.haystack(300, 150), 1020, 530)), beam((776, 282), (1130, 282), 18))
    room.put(farm.cow(), 884, 432)
    room.draw(interior.planking(786, 452, 1124, 566, "#4c9488", 36), beam((792, 556), (950, 462), 15, CREAM), beam((792, 462), (950, 556), 15, CREAM),
              beam((780, 452), (1130, 452), 18, CREAM), beam((780, 560), (1130, 560), 16, CREAM), beam((780, 280), (780, 572), 22),
              beam((962, 440), (962, 572), 20), beam((1128, 280), (1128, 572), 22))
    room.hide(keys.sweetheart(GOLD), 885, 448, .5)
    room.put(farm.hen(), 1030, 444)
    room.put(farm.straw_hat(), 962, 438, .8, turn=10)
    room.put(lights.hanging_lantern(66), 1010, 290, .85)
    room.lamp(1010, 346, 230)
    room.put(farm.spade(), 742, 552, turn=-4)
    room.put(farm.sheaf(), 372, 556, 1.25)
    room.hide(keys.leafy(STRAW), 396, 440, .52, turn=22, like=STRAW)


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
    room.hide(keys.ring(WOOD), 790, 590, .48, turn=225, like=WOOD)
    room.put(farm.wheel(56, spokes=(0, 45, 90, 135, 180, 225, 270)), 768, 612)


def foreground(room):
    room.put(farm.bale(140, 60), 396, 664)
    room.put(farm.scarecrow(), 392, 596, .92)
    room.put(stores.open_sack(food.heap(64, food.apple(), food.apple("#a8c83c"))), 270, 668)
    room.put(stores.barrel(), 150, 694, 1.05)
    room.hide(keys.scrolled(), 204, 632, .5, turn=90, like=WOOD)
    room.put(food.pumpkin(carved=True), 148, 588, .72)
    room.lamp(148, 566, 130)
    room.put(farm.churn(), 52, 672)
    room.put(stores.crate(110, 84), -80, 690)
    room.put(stores.basket([place(food.carrot(), x, -20, turn=x) for x in (-20, -6, 8, 22)], handle=False), -76, 600)
    room.put(farm.piglet(), 540, 660)
    for x, y, flip in ((612, 690, True), (648, 704, False), (326, 716, True)):
        room.put(farm.chick(), x, y, flip=flip)
    room.put(farm.hen("#a8583c"), 716, 742, 1.1)
    room.put(food.pumpkin(height=1.15), 1070, 724, 1.8)
    room.put(stores.sack(emblem=fill(star(0, 0, 14), RED, .7)), 958, 640)
    room.hide(keys.diamond(), 894, 588, .52, turn=-24, like=CREAM)
    room.put(stores.basket([place(farm.egg(), x, y, turn=x) for x, y in ((-10, -8), (10, -7), (-22, 0), (0, 2), (21, 1))]), 892, 642)
    room.put(food.pumpkin("#7ca858"), 840, 760, .9)
    room.put(food.pumpkin(), -20, 776, 1.4)
    room.put(food.apple(), 240, 712, turn=30)
    room.put(food.apple(), 270, 730, turn=-50)
    room.hide(keys.crowned(), 486, 562, .52, turn=76, like="#d8984c")


def barn():
    room = Room("barn", "#b49cd0", place(keys.clover(), scale=.62, turn=35))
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
