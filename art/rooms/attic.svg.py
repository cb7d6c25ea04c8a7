"""The toymaker's attic by moonlight, where fourteen candles pass themselves off as toys."""

import candles
import crockery
import farm
import food
import furniture
import interior
import lights
import post
import stores
import study
import toys
from brush import (BLUE, BRIGHTS, CREAM, GOLD, GREEN, INK, OAK, ORANGE, PINE, PLUM, RED, ROSE, STEEL, TEAL, WOOD, ball,
                   beam, board, body, both, chance, heart, moon, rod, star, varied)
from pen import box, clipped, fill, join, lerp, line, oval, place, polar, polygon, stroke, tag
from room import Room

FLOOR = 510
GABLE = "M60 510V330L440 20H584L964 330V510Z"
WINDOW = oval(512, 210, 92)


def slope():
    """The left side of the roof about the middle of the room, coming towards the player."""
    rng = chance("slope")
    eaves = [lerp((-452, 330), (-72, 20), step / 12) for step in range(13)]
    corners = [(-452, 510), (-452, 450), (-452, 390), *eaves, (0, 20)]

    def nearer(point, times):
        return lerp((0, 330), point, times)

    boards = [body(polygon([a, b, nearer(b, 3), nearer(a, 3)]), varied("#9c5c64", rng),
                   [stroke(line(nearer(lerp(a, b, share), rng.uniform(1, 1.3)),
                                nearer(lerp(a, b, share), rng.uniform(1.3, 2))),
                           INK, 1, .25)
                    for share in (.2, .4, .6, .8)])
              for a, b in zip(corners, corners[1:])]
    rafters = [beam(nearer(a, times), nearer(b, times), 24 * times, WOOD) for times in (1, 1.3)
               for a, b in (((-452, 514), (-452, 322)), ((-460, 336), (-60, 10)))]
    return join(boards, rafters)


def shell(room):
    room.draw(interior.floorboards(FLOOR, "#b0785c", (512, 290)),
              clipped(GABLE,
                      interior.wallpaper(60, 0, 970, FLOOR + 20, "#4c7ca8", fill(star(0, 0, 7), "#f8dca0", .7), 48),
                      board(60, 488, 904, 22, CREAM)),
              clipped(WINDOW, interior.night_sky(420, 116, 184, 190, "#241c70", "#5c44b8", "#b070c8"),
                      interior.full_moon(484, 184, 40), interior.rooftops(410, 610, 292, "#382478")),
              place(interior.braided_rug(330, 78, "#c85c84", CREAM, TEAL, "#c85c84", GOLD), 520, 650))
    room.plane()
    room.draw(place(both(slope()), 512),
              rod(oval(512, 210, 36)
                  + "".join(line(polar(512, 210, 36, angle), polar(512, 210, 92, angle))
                            for angle in range(0, 360, 60)),
                  CREAM, 4),
              rod(WINDOW, CREAM, 14), beam((330, 84), (694, 84), 22))
    room.daylight(WINDOW)
    room.halo(500, 200, 220, "#90a0ff", .3)
    room.shaft((506, 210), (610, 700), (170, 380), "#b0c0ff", .24)
    room.light(570, 600, 340, "#e8ecff", ry=200)


def rafters(room):
    room.draw(lights.fairy_lights([(70, 330), (170, 286), (230, 200), (330, 160), (390, 84)], 11),
              lights.fairy_lights([(954, 330), (854, 286), (794, 200), (694, 160), (634, 84)], 11),
              interior.bunting([(-170, 60), (20, 110), (220, 96), (360, 30)], 14),
              interior.bunting([(664, 30), (800, 96), (1000, 110), (1196, 60)], 14))
    room.row(73, (toys.duck(), 440, .8), (toys.toy_block(RED, star(0, 0, 10)), 500, .9), (stores.mouse(), 590))
    room.hide(candles.spotted(), 546, 47, .52)
    room.put(toys.balloon(130), 120, 0)
    room.hide(candles.round_one(), 120, 228, .48)
    room.put(stores.basket(handle=False), 120, 260, .55)
    room.put(toys.kite(), -40, 230, 1.1, turn=-16)
    room.draw(stroke("M900 0V190", CREAM, 1))
    room.hide(candles.beribboned(RED), 920, 180, .54, turn=-8)
    room.put(toys.aeroplane(), 900, 212, 1.15, turn=-8)
    room.put(toys.marionette(), 1060, 190, 1.15)
    room.draw(stroke("M1060 0V190", CREAM, 1))
    room.put(interior.cobweb(54), 618, 96, flip=True)
    room.put(interior.spider(70), 720, 0)
    room.light(150, 220, 260, strength=.6)
    room.light(900, 200, 260, strength=.6)


def workbench(room):
    room.put(furniture.shelf(170), 316, 290)
    room.row(290, (toys.nesting_doll(RED), 254), (toys.nesting_doll(BLUE), 286, .8),
             (toys.nesting_doll(GREEN), 346, .55), (toys.spinning_top(), 376, .9))
    room.hide(candles.sleepy(), 317, 267, .52)
    for tool, x in ((farm.hammer(), 150), (farm.pliers(), 190)):
        room.put(tool, x, 318, .75)
    room.put(study.note(50, 44,
                        stroke(oval(0, 18, 9) + oval(-8, 9, 3) + oval(8, 9, 3) + oval(0, 34, 11, 8), BLUE, 1.2)),
             316, 326, turn=-5)
    room.put(furniture.table(330, 116), 226, 560)
    room.draw(furniture.drawer(150, 458, 70, 22, WOOD), furniture.drawer(232, 458, 70, 22, WOOD))
    room.put(toys.paintbrush(RED), 104, 420, turn=-18)
    room.put(toys.paintbrush(BLUE), 118, 420, turn=20)
    room.hide(candles.twisted(PINE), 111, 380, .56)
    room.row(434, (crockery.tin(PLUM, 30), 111, 1.1), (toys.paint_pot(RED), 152), (toys.paint_pot(GOLD), 180),
             (lights.desk_lamp(ORANGE), 244), (toys.robot(), 320, .9), (toys.paint_pot(TEAL), 364))
    room.lamp(244, 376, 340, flickers=True)
    room.put(stores.crate(84, 56), 176, 556)
    room.hide(candles.honeycomb(), 250, 528, .52, like=WOOD)
    room.put(furniture.stool(), 298, 586, 1.1)


def window_seat(room):
    room.put(furniture.shelf(210, CREAM), 512, 340)
    room.row(340, (toys.soldier(), 436, .66), (toys.soldier(BLUE), 468, .66), (toys.soldier(), 532, .66),
             (toys.ring_stack(), 584, .8))
    room.hide(candles.pillar(), 500, 313, .54)
    room.put(furniture.picture_frame(60, 50, fill(box(-30, -25, 60, 50), "#a8d8f0"),
                                     place(toys.sailing_boat(), 0, 20, .42)),
             440, 420)
    room.put(furniture.cuckoo_clock(), 660, 220, .75)
    room.put(toys.mobile(), 370, 96, .8)
    room.put(toys.hobby_horse(), 622, 530, .9, 6, True)
    room.put(furniture.chest(TEAL), 566, 536, 1.05)
    room.put(toys.rag_doll(), 548, 456, .9)
    room.hide(candles.starry(), 594, 430, .52, turn=8, like=BLUE)
    room.put(toys.elephant(), 440, 532, .95)


def toy_shelves(room):
    room.put(furniture.shelf(130), 770, 300)
    room.row(300, (toys.sailing_boat(), 744, .75), (study.books(56, 42), 782))
    room.hide(candles.bricked(), 846, 340, .54)
    room.put(toys.dolls_house(), 812, 548, 1.05)
    room.light(812, 470, 240)
    room.halo(812, 480, 130, strength=.25)
    room.row(540, (toys.jack_in_the_box(), 678))
    room.put(post.parcel(90, 70, ROSE, GOLD), 974, 580)
    room.put(post.parcel(64, 46, TEAL, CREAM), 984, 508)
    room.hide(candles.chamberstick(), 968, 432, .54)
    room.put(stores.crate(110, 90, back=(-16, -14)), 1110, 650)
    room.put(lights.lantern(TEAL), 1100, 556)
    room.lamp(1100, 518, 220)
    room.put(toys.puppet_theatre(), -56, 626, 1.25)
    room.put(study.book_pile(4), 46, 600)
    room.hide(candles.drooping(), 50, 514, .54)
    room.put(furniture.shelf(70), 700, 372)
    room.put(toys.rabbit(ROSE), 706, 372, .7)
    room.put(toys.soldier(GREEN), 904, 578, .8)


def playthings(room):
    room.draw(ball(x, y, 6, colour)
              for x, y, colour in zip((340, 358, 330, 880, 866), (590, 598, 604, 612, 626), BRIGHTS))
    track = oval(520, 650, 250, 52)
    room.draw(tag("path", d=track, fill="none", stroke=OAK, stroke_width=20, stroke_dasharray="5 12",
                  stroke_linecap="butt"),
              rod(oval(520, 650, 258, 57) + oval(520, 650, 242, 46), STEEL, 2))
    room.hide(candles.slender(), 400, 540, .54)
    room.put(toys.engine(), 428, 612)
    room.put(toys.wagon(GOLD, place(toys.teddy(), 0, 8, .5)), 526, 604)
    room.put(toys.wagon(PLUM, food.heap(64, *(ball(0, -10, 10, colour) for colour in BRIGHTS))), 610, 608)
    room.hide(candles.rainbow(), 698, 562, .52, turn=-24)
    room.put(toys.rocking_horse(), 772, 740)
    room.put(toys.teddy(), 110, 724, 1.45)
    room.row(668, (toys.skittle(RED), 214), (toys.skittle(BLUE), 268))
    room.hide(candles.striped(), 241, 638, .58)
    room.put(toys.skittle(GREEN), 296, 700, turn=84)
    room.put(toys.xylophone(), 300, 756)
    room.row(676, (toys.toy_block(BLUE, moon(0, 0, 9)), 500), (toys.toy_block(GREEN, heart(0, 1, 7)), 536),
             (toys.duck(), 600))
    room.put(toys.toy_block(ORANGE, star(0, 0, 10)), 518, 643)
    room.put(toys.drum(), 926, 650)
    room.put(toys.beach_ball(44), 1050, 760)
    room.put(toys.elephant(ROSE), -60, 756, 1.5, flip=True)
    room.put(toys.ring_stack(), -140, 690, 1.2)
    room.put(toys.spinning_top(), 660, 744)
    room.light(200, 660, 260, strength=.7)
    room.light(800, 650, 240, strength=.7)
    room.put(toys.rag_doll(BLUE), 390, 700, 1.05)


def attic():
    room = Room("attic", "#a894d4", place(candles.chamberstick(), scale=.6), (480, FLOOR))
    shell(room)
    room.plane()
    for part in (rafters, workbench, window_seat, toy_shelves):
        part(room)
    room.plane()
    playthings(room)
    return room


if __name__ == "__main__":
    attic().print()
