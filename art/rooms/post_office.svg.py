"""The post office in the hollow oak, where fourteen owls are late for their rounds."""

import math

import food
import furniture
import interior
import lamps
import lights
import owls
import post
import stores
import study
import undergrowth
import woodland
from brush import (BLUE, COPPER, CREAM, GOLD, INK, IRON, OAK, ORANGE, PINE, PLUM, RED, ROSE, TEAL, WOOD, arch, ball,
                   board, body, chance, contact, leaf, patch, recess, rod, rope, turned, varied)
from pen import (SHADOW, along, blob, box, clipped, curve, darker, fill, hazed, join, lerp, linear, oval, place, stroke,
                 taper)
from room import Room

FLOOR = 540
HEARTWOOD = "#c07c48"
BARK = "#6c3c34"
DOOR = arch(850, 548, 170, 250)
KNOTHOLE = blob(560, 120, 74, 62, chance("knothole"), .08)


def trunk():
    """The inside of the tree: fibres that lean together overhead."""
    rng, fibres = chance("trunk"), []
    for x in sorted(range(-500, 1540, 34), key=lambda x: abs(x - 512)):
        spine = [(lerp(x, 512, pull) + rng.uniform(-7, 7), y)
                 for pull, y in ((-.04, 620), (.02, 440), (.03, 280), (.12, 120), (.3, -40))]
        tone = varied(darker(HEARTWOOD, abs(x - 512) / 2200), rng, .14)
        fibres += [body(taper(spine, 56, 46, 40), tone, paint=tone, depth=5),
                   [place(fill(taper(spine[start:start + 3], 0, 2.2, 0), darker(tone, .5), .4), rng.uniform(-15, 15))
                    for start in (0, 1, 2, 1)]]
    return join(fibres)


def growth_rings():
    rng = chance("rings")
    rings = [fill(blob(512, 668, radius, radius * .2, rng, .02, 18), varied("#d09858", rng, .14), edge="#8c5030",
                  width=.8)
             for radius in range(900, 20, -44)]
    return clipped("M-180 610Q512 470 1204 610V776H-180Z", fill(box(-180, 500, 1384, 280), "#a86c40"), rings,
                   stroke("M512 668l90 20l40 30l90 30M512 668l-140-22l-70-30", "#6c3828", 1.6, .6),
                   stroke("M-180 610Q512 470 1204 610", SHADOW, 50, .2),
                   stroke("M-180 610Q512 470 1204 610", SHADOW, 22, .25))


def wood_outside():
    rng = chance("wood")
    far = [place(hazed(woodland.leafy_tree(rng, height), "#e880a0", .6), x, 496)
           for x, height in ((800, 130), (868, 100), (916, 150))]
    return clipped(DOOR, fill(box(760, 290, 180, 260), linear("#7040a0", "#e87890", "#ffd090")), far,
                   fill("M760 500Q850 476 940 500V550H760Z", linear("#a86060", "#683850")),
                   fill("M820 550Q870 510 850 488H862Q900 510 890 550Z", "#f8b880"),
                   place(woodland.leafy_tree(rng, 260), 770, 540), place(lamps.lamp_post(), 912, 526, .5),
                   place(undergrowth.fern(rng, 40), 806, 548))


def buttress(rng):
    """The oak's left flank, with a root along the floor and a bough overhead."""
    return join(woodland.limbs(rng,
                               [[(-190, 820, 230), (-150, 600, 120), (-166, 300, 110), (-130, 60, 150),
                                 (-60, -80, 200)],
                                [(-150, 620, 70), (-90, 730, 50), (30, 790, 20)],
                                [(-150, 190, 70), (-60, 110, 50), (60, 88, 34), (220, 98, 24), (400, 50, 6)],
                                [(110, 90, 18), (160, 50, 12), (170, 10, 4)]],
                               "#84483c", "#f0a060"))


def shell(room):
    room.draw(trunk(), growth_rings(), place(interior.braided_rug(220, 44, TEAL, GOLD, TEAL, CREAM), 480, 690),
              wood_outside(),
              clipped(KNOTHOLE, interior.night_sky(480, 50, 160, 140, "#3c2888", "#b858a8"),
                      interior.full_moon(584, 104, 24)),
              interior.scattered(-160, 600, 1340, 170, 46,
                                 lambda rng: leaf(0, 0, 22, 0, rng.choice((ORANGE, RED, GOLD)))))
    room.plane()
    room.draw(rod("M560 60V180M488 120H632", OAK, 4), rod(KNOTHOLE, OAK, 16), rod(DOOR + "M765 548H935", OAK, 18),
              buttress(chance("left")), place(buttress(chance("right")), 1040, 66, flip=True),
              woodland.ivy(chance("door"), [(762, 540), (756, 400), (790, 316), (860, 290), (930, 340)], 46, "#78983c"))
    room.daylight(DOOR + KNOTHOLE)
    room.shaft((850, 420), (640, 760), (150, 340), "#ffb080", .2)
    room.shaft((560, 120), (420, 520), (110, 220), "#d0b0ff", .16)
    room.halo(850, 450, 170, "#ff9070", .25)


def pigeonholes(room):
    left, top, width, height = 250, 214, 66, 62
    cells = [(left + column * width, top + row * height) for row in range(4) for column in range(7)]
    room.draw([recess(box(x, y, width, height), "#603028") for x, y in cells])
    lodgers = {1: owls.sleeper(), 12: owls.messenger()}
    odds = {3: post.parcel(38, 28), 7: post.twine(), 9: place(study.scroll(50)) + place(study.scroll(46, BLUE), 2, -13),
            16: post.parcel(40, 34, ROSE), 6: study.inkwell(ROSE), 20: post.parcel(36, 24, TEAL)}
    for index, (x, y) in enumerate(cells):
        if index in lodgers:
            room.hide(lodgers[index], x + width / 2, y + 34, .54, like=OAK)
        else:
            room.put(odds.get(index) or post.letters(1 + index * 5 % 3, index), x + width / 2 - 2, y + height - 4,
                     .7 if index == 6 else 1)
    room.draw([board(left + column * width - 4, top, 8, 4 * height, WOOD) for column in range(8)],
              [board(left - 4, top + row * height - 4, 7 * width + 8, 9, WOOD) for row in range(1, 5)],
              [patch(box(x + 24, y + height - 3, 18, 7, 2), GOLD) for x, y in cells],
              board(left - 16, top - 14, 7 * width + 32, 18, WOOD))
    room.row(200, (post.parcel(60, 40), 290), (post.hat_box(PLUM), 420, .85), (study.book_pile(2), 672))
    room.hide(owls.puzzled(), 354, 176, .54, like=HEARTWOOD)


def stairs(room):
    room.draw(recess(arch(20, 290, 84, 130), "#48202c", interior.planking(-24, 150, 64, 290, TEAL, 18)),
              rod(arch(20, 290, 84, 130), OAK, 10), fill(oval(20, 206, 16), "url(#window-light)"),
              rod(oval(20, 206, 16) + "M4 206H36M20 190V222", OAK, 3), ball(48, 248, 4, GOLD),
              rod("M-20 236H6M-20 270H6", IRON, 4))
    room.lamp(20, 206, 130)
    for step in range(7):
        x, y = 30 + 140 * math.sin(step * .42) + step % 2 * 14, 302 + step * 40
        room.put(join(body("M-46 0Q-30 34 0 36Q30 34 46 0Z", "#e8c090",
                           stroke("".join(f"M{dx} 0L{dx * .2} 36" for dx in range(-40, 41, 10)), OAK, 1, .5)),
                      body("M-54 0C-50-20 50-20 54 0Q0 16-54 0Z", "#d86030", stroke("M-44-2Q0 10 44-2", GOLD, 2, .8))),
                 x, y, (1, .8, .95)[step % 3], step % 2 * 6 - 3)
    room.hide(owls.winker(), 176, 350, .54, like="#c86838")
    room.put(post.parcel(36, 26), 104, 338)
    room.put(furniture.dial(36, WOOD), 170, 196)
    room.draw(recess(blob(56, 452, 27, 36, chance(7), .06), "#381828"))
    room.hide(owls.long_eared(), 56, 456, .58, like=BARK)
    room.draw(rod(blob(56, 452, 30, 39, chance(7), .06), BARK, 7))


def boughs(room):
    string = [(690, 150), (790, 232), (960, 236), (1100, 180)]
    room.hide(owls.tawny(), 250, 62, .54, like=BARK)
    room.hide(owls.muffled(), 826, 130, .54, like=BARK)
    rng = chance("leaves")
    room.draw([woodland.foliage(rng, x, y, rx, ry, clump=20)
               for x, y, rx, ry in ((20, 20, 130, 46), (176, 30, 50, 30), (340, 30, 66, 32), (1040, 60, 130, 64),
                                    (900, 30, 110, 40), (670, 112, 26, 16), (872, 112, 24, 20), (-120, 40, 90, 70))],
              rope(curve(string), 2))
    for index, share in enumerate((.14, .3, .44, .72, .86)):
        x, y = along(string, share)
        room.put(post.letter((CREAM, "#f8c0c8", "#b8dcf0")[index % 3], (RED, None)[index % 2])
                 + rod("M0-20V-10", PINE, 3),
                 x, y + 16, turn=index * 11 % 20 - 10)
    room.hide(owls.owlet(), 918, 262, .5, turn=180, like=HEARTWOOD)
    room.hide(owls.courier(), 424, 66, .54, turn=-12, like="#c85020")
    room.put(lights.hanging_lantern(70, COPPER), 740, 0)
    room.lamp(740, 70, 230, flickers=True)
    room.put(lights.hanging_lantern(56, COPPER), 100, 86, .8)
    room.lamp(100, 130, 180)
    room.put(post.notice_board(), 1056, 340, .95, 3)
    room.put(post.horn(), 196, 276, .8, -12)


def counter(room):
    slats = [turned([(17, 0), (17, 112)], varied(OAK, chance(x), .2),
                    stroke("M-6-10V-60M5-40V-100M10-6V-30", INK, 1.2, .4), glossy=False)
             for x in range(13)]
    room.put(post.squirrel(), 404, 484, 1.05)
    room.draw(contact(230, 470, 630),
              [place(log, 278 + index * 32, 626 + 12 * math.sin(index * math.pi / 12))
               for index, log in enumerate(slats)],
              place(furniture.table_top(450, 40, PINE), 470, 520), body(oval(470, 578, 52, 32), TEAL),
              rod(oval(470, 578, 52, 32), GOLD, 4), place(post.horn(), 468, 580, .95))
    room.put(lights.desk_lamp(RED), 300, 496, .95)
    room.lamp(300, 440, 300)
    room.put(post.scales(), 580, 504)
    room.put(post.parcel(28, 22), 620, 480)
    room.hide(owls.barn_owl(), 536, 447, .48)
    room.hide(owls.clerk(), 684, 486, .52, like="#a87858")
    room.row(512, (study.inkwell(), 344, .85), (place(study.open_book(TEAL), squash=.6), 410, .8), (post.bell(), 484),
             (post.rubber_stamp(RED), 516), (post.rubber_stamp(BLUE), 542), (post.twine(), 630))
    room.light(520, 440, 260, strength=.8)


def parcels(room):
    room.put(post.pillar_box(), 976, 630, 1.02)
    room.hide(owls.postmaster(), 976, 418, .52, like=HEARTWOOD)
    room.put(post.parcel(84, 62), 742, 610)
    room.hide(owls.snowy(), 770, 522, .52, like=post.KRAFT)
    room.put(post.parcel(46, 52, TEAL), 722, 546)
    room.put(post.hat_box(ROSE), 812, 636)
    room.put(stores.open_sack(place(post.letters(3), -12, -4), place(post.letters(2, 4), 22, -2),
                              emblem=place(post.horn(), scale=.5)),
             192, 664, 1.15)
    room.hide(owls.nightcapped(), 250, 644, .52, turn=-14, like=stores.BURLAP)
    room.put(stores.sack("#88a0c8", place(post.horn(), scale=.55)), 90, 660, 1.2)
    room.put(post.parcel(110, 80, "#c88858"), -60, 750)
    room.put(post.parcel(70, 50, PLUM, GOLD), -56, 666)
    room.put(post.snail(), 740, 740, 1.05)
    room.draw([place(place(post.letter(colour, seal), turn=turn), x, y, 1.1, squash=.6)
               for x, y, turn, colour, seal in ((280, 690, 20, CREAM, RED), (330, 716, -30, "#f8c0c8", None),
                                                (250, 736, 50, "#b8dcf0", PLUM), (850, 726, -12, CREAM, None),
                                                (380, 676, 8, CREAM, None))])
    for x, y, scale in ((1100, 720, 2.2), (1046, 744, 1.3), (1150, 760, 1.5)):
        room.put(food.toadstool(TEAL, "#e0fff0"), x, y, scale)
    room.lamp(1096, 660, 190, "#50f0d0")
    room.put(post.parcel(70, 44, "#88b868", RED), 610, 668)
    room.put(post.parcel(44, 30), 606, 622)
    room.put(stores.basket(food.heap(64, post.acorn()), handle=False), 340, 668, .9)
    room.put(stores.umbrella(PLUM), 930, 600, turn=-6)
    room.put(stores.mouse(), 470, 676)
    room.put(post.letter(), 448, 660, .6, -20)
    for x, y, turn in ((394, 680, 70), (860, 680, -60), (540, 668, 20)):
        room.put(post.acorn(), x, y, turn=turn)
    room.light(300, 640, 300, strength=.7)
    room.light(780, 620, 300, strength=.8)


def post_office():
    room = Room("post_office", "#b89cd0", place(owls.postmaster(), scale=.62), (800, FLOOR))
    shell(room)
    room.plane()
    for part in (pigeonholes, stairs, boughs):
        part(room)
    room.plane()
    counter(room)
    parcels(room)
    return room


if __name__ == "__main__":
    post_office().print()
