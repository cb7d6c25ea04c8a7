"""The Count's banquet hall, with fifteen bats among the guests."""

import bats
import castle
import crockery
import feast
import food
import furniture
import interior
import lights
import stores
from brush import (BLUE, GOLD, GREEN, OAK, PLUM, RED, ROSE, TEAL, arch, board, body, dot, moon, recess, rod, scallops,
                   star)
from pen import SHADOW, box, clipped, fill, join, place, stroke
from room import Room

FLOOR = 500
WALL = "#98405c"
VELVET = "#c02848"
WINDOWS = {x: arch(x, 380, 130, 300, 44) for x in (210, 814)}


def night(x):
    leading = stroke("".join(f"M{x + dx} 60l200 330M{x - dx} 60l-200 330" for dx in range(-260, 80, 34)), "#c8c0f8", 1,
                     .4)
    peaks = fill(f"M{x - 70} 380V320l30-40l26 30l34-56l50 70V380Z", "#483c98")
    return clipped(WINDOWS[x], interior.night_sky(x - 70, 76, 140, 310, "#1c1c68", "#4848b8", "#a878d0"),
                   x < 512 and interior.full_moon(x + 4, 196, 42), peaks, leading)


def shell(room):
    fleur = join(fill(star(0, 0, 13, 4, .36), GOLD, .3), dot(0, 0, 2.4, GOLD, .5))
    room.draw(interior.wallpaper(-180, 0, 1204, 420, "#782c50", fleur, 52),
              [furniture.wall_panel(x, 400, 86, 100) for x in range(-180, 1204, 86)],
              interior.tiles(FLOOR, ("#483868", "#d0b8c8"), (512, 240), 56), (night(x) for x in WINDOWS),
              recess(arch(512, FLOOR, 250, 440, 40), "#401c48",
                     interior.wallpaper(380, 60, 650, FLOOR, "#482070", fleur, 36)))
    room.plane()
    room.draw(board(-180, 392, 560, 12, GOLD), board(644, 392, 560, 12, GOLD))
    for x, window in WINDOWS.items():
        room.draw(rod(f"M{x} 82V380M{x - 65} 270H{x + 65}", castle.STONE, 5), rod(window, castle.STONE, 12),
                  body(box(x - 84, 378, 168, 14, 4), castle.STONE))
        room.daylight(window)
        room.shaft((x, 220), (x + 190, 700), (110, 240), "#a8a8ff", .16)
    room.hide(bats.gliding("#40387c"), 232, 226, .56, turn=-14)
    room.hide(bats.swooping("#5048a8"), 790, 168, .54, like="#3838a0")


def hangings(room):
    for x in WINDOWS:
        room.put(furniture.curtain(66, 400, VELVET), x - 112, 50)
        room.put(furniture.curtain(66, 400, VELVET), x + 112, 50, flip=True)
        room.draw(body(f"M{x - 118} 34H{x + 118}V62" + scallops(118, -118, 62, 4, 18) + "Z", VELVET,
                       stroke(f"M{x + 118} 57" + scallops(118, -118, 57, 4, 18), GOLD, 3), depth=8),
                  rod(f"M{x - 126} 34H{x + 126}", GOLD, 8))
    room.hide(bats.roosting("#a83058"), 122, 108, .58, like=VELVET)
    for x in (356, 668, 52, 972):
        room.put(castle.column(520, "#b088a8"), x, 516)
    room.put(castle.banner(PLUM, None, 170), 356, 110, .9)
    room.hide(bats.crest(), 356, 172, .48)
    room.put(castle.banner(PLUM, moon(0, 0, 18), 170), 668, 110, .9)
    room.put(feast.organ(), -80, 540)
    room.put(furniture.picture_frame(120, 150, castle.count_portrait(), round_=True), 512, 258, .82)
    room.draw(feast.rose_garland([(390, 200), (410, 290), (452, 330)], 4),
              feast.rose_garland([(634, 200), (614, 290), (572, 330)], 4))
    room.put(castle.shield(PLUM), 1094, 200, 1.15)
    for x in (52, 972):
        room.put(body("M-18 0H18Q14 20 0 30Q-14 20-18 0Z", GOLD) + lights.candle_cluster(), x, 250)
        room.lamp(x, 206, 220, flickers=True)
    room.hide(bats.roosting("#9878a8", False), 972, 304, .54, like="#b088a8")
    room.hide(bats.wrapped("#9c94c0"), 856, 352, .54, like=castle.STONE)
    room.row(378, (castle.urn(TEAL), 800, .7),
             (crockery.flowerpot(food.bouquet(food.flower(RED, 10)), colour=GOLD), 200, .9))
    room.put(interior.cobweb(100), 994, 0)
    room.put(interior.spider(120), 1030, 0)


def head_of_table(room):
    room.put(castle.throne(), 512, 520, .78)
    room.hide(bats.flapping("#d8a040"), 566, 332, .5, like=GOLD)
    room.hide(bats.dangling(), 456, 168, .52)
    room.put(castle.chandelier(124), 512, 0)
    room.lamp(512, 100, 400)
    room.halo(512, 96, 170, strength=.35, ry=70)
    room.put(castle.armour(), 96, 620, 1.05)
    room.light(96, 440, 220, strength=.7)
    room.light(930, 480, 220, strength=.8)
    room.hide(bats.bow_tie("#7878b0"), 96, 442, .52)
    room.put(furniture.table(190, 96, OAK), 960, 590)
    room.put(stores.basket([place(crockery.bottle(colour), x, 16, .8, x) for x, colour in ((-16, PLUM), (14, RED))],
                           handle=False),
             960, 596, .9)
    room.hide(bats.chef(), 936, 424, .52, like=WALL)
    room.row(482, (crockery.bottle(GREEN), 890), (feast.cloche(), 946, .9), (crockery.jug(GOLD, RED), 1020))
    room.put(castle.plinth(110), 1150, 530)
    room.put(food.pumpkin(carved=True), 1152, 418, .8)
    room.lamp(1152, 394, 170)
    for offset, y, scale in ((132, 560, .85), (206, 624, 1.05), (298, 704, 1.3)):
        room.put(castle.chair_back(), 512 - offset, y, scale)
        room.put(castle.chair_back(), 512 + offset, y, scale)
    room.hide(bats.waving("#8c3c68"), 816, 596, .56, like=VELVET)


def dinner(room):
    cloth = "M424 452H600L836 700V780H188V700Z"
    hem = "M188 700H836V730" + scallops(836, 188, 730, 8, 14) + "Z"
    room.draw(body(cloth, "#e8c8c8", fill("M484 452H540L616 700H408Z", PLUM),
                   stroke("M488 452L418 700M536 452L606 700", GOLD, 2.4), fill(box(180, 700, 660, 80), SHADOW, .25),
                   depth=6),
              body(hem, VELVET, stroke("M836 724" + scallops(836, 188, 724, 8, 14), GOLD, 3)))
    for offset, y, scale in ((74, 490, .6), (150, 574, .85), (236, 668, 1.1)):
        room.put(feast.place_setting(), 512 - offset, y, scale)
        room.put(feast.place_setting(), 512 + offset, y, scale)
    room.row(488, (feast.napkin(), 438, .65), (crockery.goblet(), 470, .65), (feast.napkin(), 586, .65))
    room.hide(bats.diving("#683870"), 512, 392, .56)
    room.put(feast.tiered_cake(), 512, 530)
    for x in (420, 604):
        room.put(lights.candelabra(), x, 546, .95)
        room.lamp(x, 440, 230)
    room.hide(bats.napkin_ring(PLUM), 662, 552, .5)
    room.row(574, (feast.napkin(), 362, .9), (crockery.goblet(), 566, .85), (food.cupcake(), 498),
             (food.cupcake(GREEN), 526))
    room.hide(bats.glutton(), 446, 560, .5, turn=14)
    room.put(feast.fruit_stand(), 396, 634, .9)
    room.hide(bats.peeping(), 602, 568, .5, turn=8)
    room.put(feast.tureen(), 610, 628, 1.05)
    room.put(feast.roast(), 508, 664, 1.1)
    room.row(668, (feast.napkin(), 276, 1.15), (feast.napkin(), 748, 1.15))
    room.row(640, (crockery.goblet(), 330), (crockery.goblet(), 696))
    room.row(694, (feast.jelly(GREEN), 352), (food.pie(), 664), (feast.toffee_apples(), 426, .9),
             (food.cheese(), 590, .9))
    room.put(food.grapes(GREEN), 782, 680, turn=70)
    room.put(food.loaf(), 236, 694, .8)
    room.draw(interior.steam(616, 588), interior.steam(500, 606),
              [feast.rose_garland([(x, 704), (x + 81, 722), (x + 162, 704)], 3) for x in range(188, 830, 162)])
    room.light(512, 620, 340, strength=.9)
    room.put(food.pumpkin(), -60, 770, 1.5)
    room.put(food.pumpkin("#f4e4c0"), 30, 760, .8)
    room.put(castle.plinth(90), 1080, 780, 1.3)
    room.put(castle.bust(), 1082, 658, 1.4)
    room.put(castle.urn(BLUE) + place(food.bouquet(food.flower(ROSE, 11), 30, 52), 0, -72), 12, 650, 1.05)
    room.put(stores.mouse(), 876, 640, 1.1)


def banquet():
    room = Room("banquet", "#b498cc", place(bats.flapping(), scale=.62), (512, FLOOR))
    shell(room)
    hangings(room)
    room.plane()
    head_of_table(room)
    room.plane()
    dinner(room)
    return room


if __name__ == "__main__":
    banquet().print()
