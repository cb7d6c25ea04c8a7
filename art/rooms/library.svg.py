"""The crypt library, haunted by thirteen little ghosts."""

import castle
import crockery
import food
import furniture
import ghosts
import heavens
import interior
import lamps
import lights
import stores
import study
import woodland
from brush import (BLUE, CREAM, GOLD, GREEN, INK, OAK, PLUM, STEEL, TEAL, WHITE, WOOD, arch, block, board, body, both,
                   chance, moon, recess, rod, star, varied)
from pen import box, clipped, fill, glow, mix, oval, place, stroke
from room import Room

FLOOR = 540
WALL = "#646cac"
WINDOW = arch(512, 372, 170, 290, 50)
SHELF_LEVELS = (214, 290, 366, 442, 518)


def stained_glass():
    rng = chance("glass")
    panes = [fill(star(x + row % 2 * 17, y, 24, 2, .71),
                  varied(rng.choice(("#4c7cf0", "#48b8e0", "#7860e8", "#5898f8")), rng, .3), edge=INK, width=.8)
             for row, y in enumerate(range(70, 400, 24)) for x in range(410, 620, 34)]
    rose = [place(fill("M0-20C-22-40-8-58 0-64C8-58 22-40 0-20Z", colour, edge=INK, width=1.4), 512, 200,
                  turn=index * 45)
            for index, colour in enumerate(("#ff78a8", "#ffc858") * 4)]
    return clipped(WINDOW, panes, fill(oval(512, 200, 68), "#58e0c8", edge=INK), rose,
                   fill(oval(512, 200, 27), "#4848c0", edge=INK),
                   fill(moon(512, 200, 20), "#fff4b8", edge=INK, width=1), stroke(WINDOW, "#ffb858", 22),
                   stroke(WINDOW, "#f0587c", 22, dash=".1 44"), glow(512, 220, 130, WHITE, .35))


def arch_stones(x, width, top):
    half = width / 2 + 12
    side = [(half, top + 170), (half - 8, top + 96), (half * .58, top + 30), (0, top - 16)]
    return place(both(interior.voussoirs(side, 26, castle.STONE, 7)),
                 x) + place(body("M-16-22H16L11 18H-11Z", castle.STONE), x, top - 12)


def shell(room):
    runner = "M420 540H604L720 776H304Z"
    room.draw(interior.masonry(-180, -6, 1204, FLOOR, WALL, (70, 38), (TEAL, PLUM)),
              interior.tiles(FLOOR, ("#6c68a0", "#7c74ac"), width=84, wobble=2), stained_glass(),
              body(runner, "#9c3058", stroke("M432 540L330 776M592 540L694 776", GOLD, 4, .8),
                   stroke("M444 540L352 776M580 540L672 776", GOLD, 5, .6, dash=".1 14"),
                   place([stroke(oval(0, 0, 96), GOLD, 5, .7), fill(star(0, 0, 86, 8), GOLD, .5)], 512, 700,
                         squash=.36)))
    room.daylight(WINDOW)
    room.halo(512, 220, 230, "#6088ff", .36)
    room.shaft((500, 220), (330, 700), (150, 300), "#88b8ff", .22)
    for x in (196, 828):
        room.draw(recess(arch(x, FLOOR, 290, 470, 50), "#38203c",
                         interior.planking(x - 150, 60, x + 150, FLOOR, "#502c3c")))
    steps = [place(block(190 - step * 11, 22 - step, mix(castle.STONE, TEAL, step / 12), back=(1, -9)), -104 - step * 3,
                   FLOOR - step * (30 - step * .6))
             for step in range(8, -1, -1)]
    room.draw(recess(arch(-104, FLOOR, 170, 380, 30), "#241c54",
                     interior.masonry(-190, 150, -10, FLOOR, "#384078", (40, 22)), glow(-124, 300, 130, "#58e8d0", .9),
                     steps))
    room.lamp(-124, 300, 200, "#50f0d0")
    room.plane()
    room.draw(rod(WINDOW, castle.STONE, 14), body(box(408, 368, 208, 18, 5), castle.STONE))


def shelve(room, y, *runs):
    for left, width in runs:
        room.put(study.books(width, 60, left + y), left, y)


def left_bookcase(room):
    shelve(room, 214, (84, 90), (236, 80))
    room.put(study.crystal_ball(), 204, 214, .95)
    shelve(room, 290, (56, 130), (226, 116))
    room.hide(ghosts.shy(), 203, 262, .56, like="#7878b8")
    shelve(room, 366, (56, 70), (200, 140))
    room.row(366, (study.skull(), 142), (study.hourglass(), 178, .8))
    room.hide(ghosts.yawner(), 108, 396, .56, like=study.PAPER)
    room.put(study.book_pile(2, 84), 104, 442)
    shelve(room, 442, (160, 180))
    shelve(room, 518, (56, 190))
    room.draw([place(study.scroll(64), x, y) for x, y in ((292, 518), (298, 505), (290, 492))],
              [board(50, y, 292, 12, OAK) for y in SHELF_LEVELS], board(104, 140, 184, 10, OAK))
    room.row(140, (castle.urn(PLUM), 226, .6), (study.book_pile(2, 50), 164))


def right_bookcase(room):
    shelve(room, 214, (716, 150))
    room.put(castle.urn(TEAL), 904, 214, .75)
    shelve(room, 290, (688, 80), (866, 108))
    room.hide(ghosts.gentleman(), 834, 262, .55, like="#a0a0d0")
    room.put(castle.bust(), 786, 290, .72)
    shelve(room, 366, (688, 170))
    room.hide(ghosts.peeper(), 906, 334, .55, like="#8080b8")
    room.row(366, (crockery.glass_jar(GREEN), 876), (study.book_pile(3, 52), 940))
    shelve(room, 442, (688, 286))
    shelve(room, 518, (688, 286))
    room.draw([board(682, y, 292, 12, OAK) for y in SHELF_LEVELS], board(736, 140, 184, 10, OAK))
    room.hide(ghosts.sleeper(), 806, 121, .55, like="#7878b8")
    room.put(study.book_pile(2, 50, 3), 862, 140)


def vault(room):
    room.draw(arch_stones(-104, 170, 160), arch_stones(196, 290, 70), arch_stones(828, 290, 70))
    room.hide(ghosts.teaser(), 654, 138, .56, turn=-8)
    for x in (24, 368, 656, 1000):
        room.put(castle.column(330), x, 560)
    room.row(230, (lights.candle_cluster(), 368), (castle.urn(), 656, 1.05), (castle.gargoyle(), 24),
             (lights.candle_cluster(), 1000))
    room.lamp(368, 186, 190, flickers=True)
    room.lamp(1000, 186, 190)
    room.draw(food.vine([(-20, 0), (30, 60), (60, 130), (52, 200)], 18, TEAL),
              food.vine([(700, 0), (690, 50), (716, 96)], 10, TEAL),
              food.vine([(330, 0), (344, 50), (322, 104)], 10, TEAL),
              food.vine([(1196, 30), (1090, 40), (1010, 10), (960, 70)], 22, TEAL))
    room.hide(ghosts.drifter(), 96, 56, .6)
    room.put(interior.spider(90), 420, 0)
    room.put(castle.banner(PLUM, moon(0, 0, 18), 200), 1110, 120)
    room.hide(ghosts.chorister(), 468, 352, .52, like="#88a8f8")
    room.row(368, (study.books(70, 40), 530), (lights.candle_cluster(), 430, .7))
    room.put(furniture.ladder(330, WOOD), 286, 574, turn=3)
    for x, y, turn in ((590, 50, 20), (910, 44, -14)):
        room.put(study.open_book(TEAL), x, y + 16, .62, turn)
    for x, drop in ((372, 60), (760, 16)):
        room.put(lamps.hung(lamps.lantern("#70f0d8"), 0, 0, drop), x, 0)
        room.lamp(x, drop + 30, 170, "#50f0d0")
    room.draw(woodland.ivy(chance("ivy"), [(1030, 560), (1050, 420), (1030, 300)], 30, TEAL),
              woodland.ivy(chance("sill"), [(420, 388), (432, 420), (420, 460)], 12, TEAL))


def reading_desk(room):
    room.put(castle.sarcophagus(), 500, 640)
    room.hide(ghosts.booing(), 500, 596, .5, like=castle.STONE)
    room.put(lights.desk_lamp(), 572, 508, 1.1)
    room.lamp(572, 446, 300, "#d8f060")
    room.hide(ghosts.reader(), 400, 434, .58, like="#a8a8d0")
    room.row(522, (study.book_pile(4), 396), (study.open_book(), 482, 1.15), (study.inkwell(), 546, .85),
             (study.hourglass(GOLD), 622, .8))
    room.put(study.scroll(), 588, 532)
    room.put(study.note(34, 52, pin=None), 440, 528, turn=3)


def reading_corner(room):
    room.put(furniture.armchair("#b03858"), 806, 668, 1.1)
    room.put(castle.skeleton(), 806, 592, 1.05)
    room.put(furniture.stool(OAK), 950, 630, 1.3)
    room.hide(ghosts.tea_drinker(), 972, 538, .52)
    room.put(crockery.teapot(CREAM, BLUE), 926, 560, .7)
    room.put(lights.candelabra(), 1086, 660, 1.7)
    room.lamp(1086, 470, 330)
    room.light(800, 540, 240)
    room.put(study.book_pile(7, 84), 1140, 750, 1.2)
    room.put(study.book_pile(3, 70, 5), 690, 716)
    room.put(study.open_book(PLUM), 790, 750, .95, 6)


def floor_clutter(room):
    room.put(study.globe(), 96, 640, 1.25)
    room.hide(ghosts.graduate(), 256, 576, .56, turn=6)
    room.put(study.book_pile(6, 70), 194, 654)
    room.put(study.book_pile(4, 66, 2), 252, 664)
    room.put(lights.candle_cluster(), 194, 566, .9)
    room.lamp(194, 530, 280, flickers=True)
    room.hide(ghosts.lady(), 686, 610, .54, turn=-10, like="#c8b8d0")
    room.put(stores.basket([place(study.scroll(70), x, -22, turn=turn) for x, turn in ((-18, -112), (30, -66))],
                           handle=False),
             684, 664, .95)
    room.put(furniture.chest(PLUM, STEEL), -80, 740, 1.35)
    room.put(study.skull(), -84, 632)
    room.put(stores.mouse(), 330, 706, 1.1, flip=True)
    room.put(study.scroll(80), 250, 736, turn=-8)
    room.draw([place(place(study.note(pin=None), turn=turn), x, y, squash=.55)
               for x, y, turn in ((380, 690, 30), (400, 664, -40), (620, 672, 60))])
    room.put(castle.raven(), 96, 484, .85, flip=True)
    room.put(study.telescope(), 318, 660, .9, flip=True)
    room.draw(heavens.fog(chance("crypt"), (-172, 640, 1368, 130), "#b8c8ff", .2, 12))
    room.light(512, 660, 380, "#d8e0ff", .6, 150)


def library():
    room = Room("library", "#9890d4", place(ghosts.booing(), scale=.62), (540, FLOOR), solidity=.8)
    for part in (shell, left_bookcase, right_bookcase):
        part(room)
    room.plane()
    vault(room)
    room.plane()
    for part in (reading_desk, reading_corner, floor_clutter):
        part(room)
    return room


if __name__ == "__main__":
    library().print()
