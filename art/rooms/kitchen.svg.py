"""Granny Pendrake's kitchen, where twelve black cats have made themselves at home."""

import cats
import crockery
import farm
import food
import furniture
import interior
import lights
import stores
import study
from brush import (BLUE, COPPER, CREAM, GOLD, GREEN, INK, IRON, OAK, ORANGE, PINE, PLUM, RED, ROSE, STEEL, TEAL, WHITE,
                   WOOD, arch, ball, block, board, body, chain, contact, dot, folds, heart, leaf, recess, rod, scallops,
                   scribble, spiral)
from pen import SHADOW, box, clipped, darker, fill, glow, join, linear, oval, place, polar, radial, stroke
from room import Room

FLOOR = 540
WINDOW = arch(510, 350, 190, 230)
FIREPLACE = arch(150, 552, 220, 230)
PAINT = "#5c8cd0"


def shell(room):
    sprig = join(leaf(0, 4, 9, -140, "#8cd0a8"), leaf(0, 4, 9, -40, "#8cd0a8"), dot(0, -3, 3, "#f8d8a0"))
    room.draw(interior.wallpaper(-180, 0, 1204, 420, "#38887c", sprig),
              interior.planking(-180, 400, 1204, FLOOR, "#c8a078", 34), interior.tiles(FLOOR, ("#b85840", "#e8c8a0")),
              place(interior.braided_rug(190, 46, RED, GOLD, TEAL, CREAM), 170, 650),
              clipped(WINDOW, interior.night_sky(410, 116, 200, 240, "#2c2478", "#6840b0", "#d868a0"),
                      interior.full_moon(530, 262, 50), interior.rooftops(410, 610, 346, "#48287c")))
    room.plane()
    room.draw(board(-180, 394, 1384, 14, WOOD), board(-180, -6, 1384, 46, OAK),
              [body(f"M{x - 18} 0V44Q{x - 18} 62 {x} 66Q{x + 18} 62 {x + 18} 44V0Z", WOOD,
                    stroke(spiral(x, 46, 11, 1.5), OAK, 1.6))
               for x in (-110, 296, 800, 1100)],
              rod("M510 120V350M415 212H605", CREAM, 5), rod(WINDOW, CREAM, 11))
    room.daylight(WINDOW)
    room.halo(530, 262, 170, "#a890ff", .25)
    room.shaft((520, 250), (720, 700), (150, 300), "#b8b0ff", .16)


def hearth(room):
    breast = "M0 556V290Q50 220 56 40H244Q250 220 300 290V556Z"
    room.draw(body(breast, "#c86448", interior.masonry(-4, 36, 304, 560, "#c86448", (44, 22), (GOLD, PLUM)), depth=14),
              recess(FIREPLACE, INK, interior.masonry(36, 316, 264, 556, "#5c2c30", (40, 22)),
                     glow(150, 520, 150, "#ff7018", .9)),
              interior.voussoirs([(28, 552), (28, 440), *(polar(150, 432, 122, angle) for angle in range(210, 331, 30)),
                                  (272, 440), (272, 552)],
                                 27, "#c8b0a8", 17),
              place(block(330, 16, "#a890a0", back=(10, -14)), 146, 574))
    room.put(lights.fire(96), 150, 556)
    room.draw(chain(150, 334, 388), rod("M106 450C104 372 196 372 194 450", IRON, 3))
    room.put(crockery.cauldron(), 150, 500, .92)
    room.lamp(150, 520, 420, "#ff8c28", flickers=True)
    room.halo(150, 430, 70, "#90f040", .4)
    room.plane()
    room.put(furniture.shelf(350), 150, 278)
    room.row(278, (lights.candlestick(), 2), (crockery.plate(BLUE, 30), 52), (crockery.crock(TEAL), 96, .9),
             (crockery.jug(IRON, GOLD), 254), (food.pumpkin(), 302, .42))
    room.lamp(2, 204, 150)
    room.hide(cats.waving(), 218, 251, .56, like="#a04838")
    room.put(block(52, 56, OAK, place(furniture.dial(21), 0, -29), back=(6, -5)), 154, 278)
    room.put(furniture.picture_frame(78, 96, fill(oval(0, 0, 50), radial("#70589c", "#382860")), round_=True), 150, 140)
    room.hide(cats.bewitching(), 150, 144, .66, like="#483070")
    room.put(stores.broom(), 318, 584, turn=-5)
    room.put(food.garlic_string(), 16, 316, .9)


def pantry(room):
    for y, stock in ((170, (crockery.glass_jar(ORANGE), crockery.tin(BLUE), crockery.bottle(PLUM))),
                     (290, (crockery.crock(CREAM), crockery.jam_jar(GREEN), crockery.jam_jar(RED, BLUE)))):
        room.put(furniture.shelf(150), -98, y)
        room.row(y, *zip(stock, (-142, -98, -56)))
    room.put(stores.barrel(), -90, 590, 1.15)
    room.put(stores.basket(food.heap(64, food.apple()), handle=False), -90, 474)


def sink(room):
    dots = [dot(x + y % 20, y, 2.4, CREAM, .8) for x in range(0, 80, 20) for y in range(10, 240, 30)]
    room.put(furniture.shelf(230, CREAM), 510, 350)
    room.hide(cats.moongazing(), 466, 330, .6, like="#48287c")
    room.put(furniture.curtain(74, 236, RED, dots), 388, 104)
    room.put(furniture.curtain(74, 236, RED, dots), 632, 104, flip=True)
    room.draw(rod("M376 104H644", GOLD, 6), ball(374, 104, 8, GOLD), ball(646, 104, 8, GOLD))
    room.row(350, (crockery.flowerpot(food.bouquet(food.flower(ROSE), 18, 36)), 574, .85),
             (crockery.flowerpot(food.toadstool()), 428, .75))
    room.draw(contact(170, 510, 560),
              [furniture.cupboard_door(x, 446, 76, 116, "#78b8a0", fill(heart(0, 0, 7), INK, .7))
               for x in (358, 434, 510, 586)],
              place(furniture.table_top(324, 26, PINE), 510, 438), recess(box(362, 456, 68, 102), "#302848"),
              rod("M520 416V384c0-18-28-18-28 2", GOLD, 6), rod("M510 398h20", GOLD, 4))
    room.hide(cats.sitting(), 398, 528, .58, like="#302848")
    room.draw(body("M358 450L336 462V574L358 562Z", "#78b8a0"), board(362, 486, 68, 6, PINE),
              place(crockery.bowl_stack(TEAL, GOLD), 396, 484, .9))
    room.row(428, (crockery.bowl_stack(BLUE, CREAM, ROSE, TEAL), 388), (crockery.kettle(), 626, .85),
             (crockery.bottle(GREEN), 580, .75))
    room.draw(place(block(110, 42, "#d8d8f0", stroke("M-55-34H55M-55-8H55", BLUE, 2),
                          (place(food.flower(BLUE, 8), x, -21) for x in (-36, -12, 12, 36)), back=(0, -10)),
                    500, 462),
              [ball(x, y, radius, "#d8f0ff")
               for x, y, radius in ((462, 412, 9), (476, 408, 11), (492, 413, 8), (528, 411, 10), (542, 413, 7),
                                    (468, 388, 4), (456, 376, 3))])
    room.put(furniture.cuckoo_clock(), 330, 130, .8)


def dresser(room):
    room.draw(contact(150, 870, 574), interior.planking(752, 150, 992, 430, darker(PAINT, .3), 26),
              fill(box(752, 150, 240, 280), linear((0, SHADOW, .5), (1, SHADOW, .1))))
    room.plane()
    room.row(244, (crockery.plate(RED), 788), (crockery.plate(TEAL, 30), 846), (crockery.plate(PLUM), 958))
    room.hide(cats.peeking(), 908, 200, .54)
    room.put(crockery.bowl(GOLD), 908, 240, 1)
    room.row(330, (crockery.jam_jar(PLUM), 778), (crockery.jam_jar(ORANGE, GREEN), 814), (study.books(70, 56), 914))
    room.hide(cats.loafing(), 870, 314, .6, like=PAINT)
    room.draw(board(750, 244, 244, 10, PAINT), board(750, 330, 244, 10, PAINT), board(742, 150, 14, 280, PAINT),
              board(988, 150, 14, 280, PAINT), body("M742 148H1002V166" + scallops(1002, 742, 166, 10, 6) + "Z", PAINT),
              board(730, 134, 284, 18, PAINT), [furniture.drawer(x, 442, 90, 34, PAINT) for x in (737, 827, 917)],
              [furniture.cupboard_door(x, 476, 135, 100, PAINT, food.flower(CREAM, 15)) for x in (737, 872)],
              place(furniture.table_top(292, 22, WOOD), 872, 432))
    for x, colour in ((790, ROSE), (850, GOLD), (950, TEAL)):
        room.put(crockery.cup(colour, False), x - 10, 366, .85, turn=-62)
    room.row(424, (crockery.crock(CREAM, 52), 778), (food.loaf(), 836), (lights.candlestick(22), 890),
             (crockery.glass_jar(RED), 930), (crockery.tin(GREEN), 968))
    room.lamp(890, 360, 210)
    room.hide(cats.prowling(), 888, 114, .6, like="#205060")
    room.row(134, (crockery.jug(TEAL), 776), (crockery.kettle(IRON), 832, .85),
             (stores.basket(food.heap(64, food.apple())), 940, .85))
    room.draw(food.vine([(960, 116), (1004, 132), (1014, 200), (1006, 262)], 16))
    room.put(furniture.picture_frame(84, 70, fill(box(-50, -40, 100, 80), CREAM), fill(heart(0, -4, 14), RED),
                                     scribble(-26, 18, 52, 2), colour=WOOD),
             1100, 190)
    room.put(food.garlic_string("#d8845c"), 1070, 270)
    room.put(crockery.pan(26, IRON), 1130, 270)
    room.put(stores.sack(CREAM, food.flower(BLUE, 14)), 1090, 600, 1.2)


def hanging(room):
    room.draw(rod("M640 62H770", IRON, 5))
    room.put(crockery.pan(19, IRON), 668, 62, .85)
    room.put(crockery.ladle(IRON), 738, 62, .8)
    room.hide(cats.dangling(), 704, 88, .58, like="#205060")
    for x, bunch in ((410, food.herbs()), (466, food.herbs("#78a078", PLUM)), (560, food.herbs("#b0a840", GOLD)),
                     (30, food.herbs(GREEN, ROSE))):
        room.put(bunch, x, 36, .85)
    room.draw(board(648, 220, 88, 12, WOOD))
    for x, tool in ((662, crockery.whisk()), (692, crockery.pan(17, STEEL)), (724, crockery.ladle(COPPER))):
        room.put(tool, x, 226)
    room.put(study.note(44, 54), 700, 326, turn=4)
    room.put(interior.cobweb(56), 316, 42)
    room.put(stores.mouse(), 700, 552)
    room.put(furniture.shelf(76), 340, 300)
    room.row(300, (crockery.tin(GOLD, 28), 326, .9), (crockery.cup(BLUE, False), 356))
    room.put(food.garlic_string(), 366, 318, .7)
    room.put(crockery.plate(TEAL, 20), 690, 204)
    room.put(crockery.tea_towel(BLUE), 700, 408)
    room.put(lights.hanging_lantern(44, COPPER), 1000, 40, .8)
    room.lamp(1000, 76, 220)


def tea_table(room):
    cloth = "M452 530H768L812 590L818 640" + scallops(818, 402, 640, 13, 5) + "L408 590Z"
    checks = stroke("".join(f"M{610 + x * .76} 530L{610 + x} 590v60" for x in range(-192, 200, 32))
                    + "".join(f"M390 {y}H830" for y in (538, 556, 578, 604, 632)),
                    RED, 11, .42)
    room.draw(glow(620, 716, 270, SHADOW, .8, 50),
              [place(furniture.leg(110), x, y, 1.25) for x, y in ((478, 704), (744, 704), (436, 742), (786, 742))])
    room.draw(body(cloth, "#fff4e4", checks, fill(box(390, 590, 440, 70), linear((0, SHADOW, .3), (1, SHADOW, .12))),
                   stroke("M408 590H812", WHITE, 2, .7),
                   folds(ROSE, *([(x, 590), (x - 2, 620), (x + 2, 660)] for x in (440, 520, 690, 780)), width=7,
                         alpha=.25)))
    room.put(crockery.jug(BLUE), 476, 552, 1.1)
    room.put(lights.candlestick(40), 620, 544, 1.1)
    room.lamp(620, 456, 330, flickers=True)
    room.row(560, (crockery.bowl(TEAL, place(food.heap(64, food.apple(), food.apple("#a8c83c")), 0, -14)), 700))
    room.row(578, (food.pie(), 540, 1.1), (crockery.teapot(ROSE), 640), (crockery.cup(TEAL), 588, 1),
             (food.cupcake(), 456), (food.cupcake(GOLD), 482), (food.cheese(), 764))
    room.put(crockery.bowl(CREAM, [place(farm.egg(), x, -16) for x in (-14, 14, 0)]), 756, 548, .8)
    room.draw(interior.steam(604, 532), interior.steam(540, 536))
    room.put(crockery.cup(GOLD), 704, 586)


def fireside(room):
    room.put(furniture.cushion(PLUM), 130, 650, 1.15)
    room.put(crockery.teapot(IRON, STEEL), 232, 562, .8)
    room.hide(cats.arching(), 70, 526, .54, flip=True, like="#5c2c30")
    log = body(oval(0, 0, 11), PINE, stroke(spiral(0, 0, 8), OAK, 1))
    logs = [place(log, x, y) for x, y in ((-11, -22), (11, -22), (-22, -4), (0, -4), (22, -4))]
    room.put(stores.basket(logs, handle=False), 28, 596, 1.1)
    room.put(furniture.stool(), 350, 680, 1.1)
    room.put(study.open_book(), 350, 618, .85)
    room.put(furniture.armchair("#c85c84") + place(furniture.cushion(GOLD), 6, -70, 1.1, -14), -70, 780, 1.2)
    room.draw(rod("M280 650C290 760 320 700 372 728", TEAL, 1.4))
    room.draw(place([stores.yarn(ROSE, 15), rod("M6-20L16-62M12-18L30-54", STEEL, 2)], 280, 646))
    room.hide(cats.curled(), 244, 619, .58)
    room.put(stores.basket(place(stores.yarn(TEAL), 22, 12, .8), handle=False), 250, 680, 1.25)
    room.put(stores.yarn(TEAL), 380, 738)
    room.hide(cats.playing(), 130, 612, .56, like=PLUM)
    room.hide(cats.stretching(), 858, 566, .6, like="#384898")
    room.put(crockery.bowl(RED, fill(oval(0, -22, 28, 6), WHITE)), 850, 660, .7)
    room.put(stores.open_sack(food.heap(64, ball(0, -8, 11, "#c89860", ry=9))), 960, 650, 1.05)
    room.put(food.pumpkin(), 1110, 760, 1.6)
    room.put(food.pumpkin("#f4e4c0"), 1030, 700, .7)


def kitchen():
    room = Room("kitchen", "#a898d0", place(cats.sitting(), scale=.6), (200, FLOOR))
    for part in (shell, hearth, pantry, sink, dresser, hanging):
        part(room)
    room.plane()
    tea_table(room)
    fireside(room)
    return room


if __name__ == "__main__":
    kitchen().print()
