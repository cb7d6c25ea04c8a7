"""The post office in the hollow oak, where thirteen owls are late for their rounds."""

import math

import food
import furniture
import interior
import lights
import owls
import post
import stores
import study
from brush import (BLUE, COPPER, CREAM, GOLD, INK, OAK, ORANGE, PINE, PLUM, RED, ROSE, TEAL, WOOD, arch, board, body,
                   chance, contact, leaf, patch, recess, rod, rope, scribble, turned, varied)
from pen import (SHADOW, along, blob, box, clipped, curve, darker, fill, glow, join, lerp, lighter, linear, oval, place,
                 stroke, taper)
from room import Room

FLOOR = 540
HEARTWOOD = "#c07c48"
BARK = "#6c3c34"
DOOR = arch(850, 548, 170, 250)
KNOTHOLE = blob(560, 120, 74, 62, chance("knothole"), .08)


def trunk():
    """The inside of the tree: fibres that lean together overhead."""
    rng, fibres = chance("trunk"), []
    for x in sorted(range(-260, 1300, 34), key=lambda x: abs(x - 512)):
        spine = [(lerp(x, 512, pull) + rng.uniform(-7, 7), y) for pull, y in ((-.04, 620), (.02, 440), (.03, 280), (.12, 120), (.3, -40))]
        tone = varied(darker(HEARTWOOD, abs(x - 512) / 2200), rng, .14)
        fibres += [body(taper(spine, 56, 46, 40), tone, paint=tone, depth=5),
                   [place(fill(taper(spine[start:start + 3], 0, 2.2, 0), darker(tone, .5), .4), rng.uniform(-15, 15)) for start in (0, 1, 2, 1)]]
    return join(fibres)


def growth_rings():
    rng = chance("rings")
    rings = [fill(blob(512, 668, radius, radius * .2, rng, .02, 18), varied("#d09858", rng, .14), edge="#8c5030", width=.8) for radius in range(900, 20, -44)]
    return clipped("M-180 610Q512 470 1204 610V776H-180Z", fill(box(-180, 500, 1384, 280), "#a86c40"), rings, stroke("M512 668l90 20l40 30l90 30M512 668l-140-22l-70-30", "#6c3828", 1.6, .6),
                   stroke("M-180 610Q512 470 1204 610", SHADOW, 50, .2), stroke("M-180 610Q512 470 1204 610", SHADOW, 22, .25))


def wood_outside():
    rng = chance("wood")
    trees = [fill(taper([(x, 520), (x + 8, 400), (x - 6, 280)], 26, 14, 16), colour) for x, colour in ((820, "#b85888"), (890, "#b85888"), (782, "#783870"), (926, "#783870"))]
    crowns = [fill(blob(rng.uniform(770, 930), rng.uniform(296, 350), 34, 20, rng, .3), rng.choice(("#e87838", "#c84c40", "#f8a040"))) for _ in range(14)]
    return clipped(DOOR, fill(box(760, 290, 180, 260), linear("#8848a0", "#f08090", "#ffd090")), trees, crowns, fill("M760 500Q850 476 940 500V550H760Z", "#884860"),
                   fill("M820 550Q870 510 850 488H862Q900 510 890 550Z", "#f8b880"), place(food.toadstool(TEAL), 800, 520, .6), glow(800, 500, 30, "#80ffe0", .6))


def bough(points, *widths):
    furrows = [place(fill(taper(points, 0, 2.4, 0), darker(BARK, .6), .6), shift, shift * .7) for shift in (-widths[0] / 4, 0, widths[0] / 5)]
    return body(taper(points, *widths), lighter(BARK, .08), furrows, depth=7)


def shell(room):
    room.draw(trunk(), growth_rings(), wood_outside(), clipped(KNOTHOLE, interior.night_sky(480, 50, 160, 140, "#3c2888", "#b858a8"), interior.full_moon(584, 104, 24)),
              interior.scattered(-160, 600, 1340, 170, 46, lambda rng: leaf(0, 0, 22, 0, rng.choice((ORANGE, RED, GOLD)))))
    room.plane()
    room.draw(rod(KNOTHOLE, BARK, 18), rod(DOOR[:-1], BARK, 20), bough([(-200, 790), (-130, 600), (-150, 300), (-90, 60), (60, -30)], 190, 90, 90),
              bough([(1230, 790), (1160, 600), (1176, 300), (1110, 60), (960, -30)], 190, 90, 90),
              bough([(1140, 170), (980, 140), (840, 168), (690, 140)], 44, 24, 6), bough([(-120, 130), (40, 84), (220, 96), (400, 50)], 46, 26, 6))
    room.daylight(DOOR + KNOTHOLE)
    room.shaft((850, 420), (640, 760), (150, 340), "#ffb080", .2)
    room.shaft((560, 120), (420, 520), (110, 220), "#d0b0ff", .16)
    room.halo(850, 450, 170, "#ff9070", .25)


def pigeonholes(room):
    left, top, width, height = 250, 214, 66, 62
    cells = [(left + column * width, top + row * height) for row in range(4) for column in range(7)]
    room.draw([recess(box(x, y, width, height), "#603028") for x, y in cells])
    lodgers = {1: owls.sleeper(), 12: owls.messenger()}
    odds = {3: post.parcel(38, 28), 7: post.twine(), 9: place(study.scroll(50)) + place(study.scroll(46, BLUE), 2, -13), 16: post.parcel(40, 34, ROSE), 6: study.inkwell(ROSE), 20: post.parcel(36, 24, TEAL)}
    for index, (x, y) in enumerate(cells):
        if index in lodgers:
            room.hide(lodgers[index], x + width / 2, y + 34, .54, like=OAK)
        else:
            room.put(odds.get(index) or post.letters(1 + index * 5 % 3, index), x + width / 2 - 2, y + height - 4, .7 if index == 6 else 1)
    room.draw([board(left + column * width - 4, top, 8, 4 * height, WOOD) for column in range(8)], [board(left - 4, top + row * height - 4, 7 * width + 8, 9, WOOD) for row in range(1, 5)],
              [patch(box(x + 24, y + height - 3, 18, 7, 2), GOLD) for x, y in cells], board(left - 16, top - 14, 7 * width + 32, 18, WOOD))
    room.row(200, (post.parcel(60, 40), 290), (post.hat_box(PLUM), 420, .85), (study.book_pile(2), 672))
    room.hide(owls.puzzled(), 354, 176, .54, like=HEARTWOOD)


def stairs(room):
    room.draw(recess(arch(20, 290, 84, 130), "#48202c", glow(20, 250, 80, "#ffb040", .9)), rod(arch(20, 290, 84, 130)[:-1], BARK, 12))
    room.lamp(20, 240, 170)
    for step in range(7):
        x, y = 30 + 150 * math.sin(step * .42), 302 + step * 40
        room.put(join(body("M-46 0Q-30 34 0 36Q30 34 46 0Z", "#e8c090", stroke("".join(f"M{dx} 0L{dx * .2} 36" for dx in range(-40, 41, 10)), OAK, 1, .5)),
                      body("M-54 0C-50-20 50-20 54 0Q0 16-54 0Z", "#d86030", stroke("M-44-2Q0 10 44-2", GOLD, 2, .8))), x, y)
    room.hide(owls.winker(), 176, 350, .54, like="#c86838")
    room.put(post.parcel(36, 26), 104, 338)
    room.put(furniture.dial(36, WOOD), 170, 196)
    room.draw(recess(blob(56, 452, 27, 36, chance(7), .06), "#381828"))
    room.hide(owls.long_eared(), 56, 456, .58, like=BARK)
    room.draw(rod(blob(56, 452, 30, 39, chance(7), .06), BARK, 7))


def boughs(room):
    string = [(690, 150), (790, 232), (960, 236), (1100, 180)]
    room.hide(owls.tawny(), 250, 58, .54, like=BARK)
    room.hide(owls.muffled(), 900, 120, .54, turn=-8, like=BARK)
    room.draw(food.vine([(-60, 90), (60, 66), (200, 84), (300, 90), (410, 44)], 30, "#e07830", 26), food.vine([(1120, 140), (980, 122), (860, 156), (690, 132)], 28, "#d85c30", 26), rope(curve(string), 2))
    for index, share in enumerate((.14, .3, .44, .72, .86)):
        x, y = along(string, share)
        room.put(post.letter((CREAM, "#f8c0c8", "#b8dcf0")[index % 3], (RED, None)[index % 2]) + rod("M0-20V-10", PINE, 3), x, y + 16, turn=index * 11 % 20 - 10)
    room.hide(owls.owlet(), 918, 262, .5, turn=180, like=HEARTWOOD)
    room.hide(owls.courier(), 528, 126, .52, turn=-12, like="#6840a0")
    room.put(lights.hanging_lantern(70, COPPER), 740, 0)
    room.lamp(740, 70, 230)
    room.put(lights.hanging_lantern(56, COPPER), 100, 86, .8)
    room.lamp(100, 130, 180)
    room.put(post.horn(), 1020, 300, 1.1, -12)
    room.put(study.note(), 1000, 350, turn=-5)
    room.put(study.note(40, 50, place(food.pumpkin(), 0, 34, .26), scribble(-13, 41, 26, 1)), 1050, 372, turn=6)


def counter(room):
    slats = [turned([(17, 0), (17, 112)], varied(OAK, chance(x), .2), stroke("M-6-10V-60M5-40V-100M10-6V-30", INK, 1.2, .4), glossy=False) for x in range(13)]
    room.draw(contact(230, 470, 630), [place(log, 278 + index * 32, 626 + 12 * math.sin(index * math.pi / 12)) for index, log in enumerate(slats)],
              place(furniture.table_top(450, 40, PINE), 470, 520), body(oval(470, 578, 52, 32), TEAL), rod(oval(470, 578, 52, 32), GOLD, 4), place(post.horn(), 468, 580, .95))
    room.put(lights.desk_lamp(RED), 300, 496, .95)
    room.lamp(300, 440, 300)
    room.put(post.scales(), 580, 504)
    room.put(post.parcel(28, 22), 620, 480)
    room.hide(owls.barn_owl(), 536, 447, .48)
    room.hide(owls.clerk(), 408, 462, .54, like="#a87858")
    room.row(512, (study.inkwell(), 348, .85), (study.open_book(TEAL), 424, .75), (post.bell(), 484), (post.rubber_stamp(RED), 516), (post.rubber_stamp(BLUE), 542), (post.twine(), 650))
    room.light(520, 440, 260, strength=.8)


def parcels(room):
    room.hide(owls.postmaster(), 986, 416, .52, like=RED)
    room.put(post.pillar_box(), 990, 630, 1.02)
    room.put(post.parcel(84, 62), 742, 610)
    room.hide(owls.snowy(), 770, 522, .52, like=post.KRAFT)
    room.put(post.parcel(46, 52, TEAL), 722, 546)
    room.put(post.hat_box(ROSE), 812, 636)
    room.hide(owls.sleeper(), 196, 574, .52, turn=-14, flip=True, like=stores.BURLAP)
    room.put(stores.open_sack(place(post.letters(2), -22, 4), place(post.letters(2, 4), 26, 6), emblem=place(post.horn(), scale=.5)), 192, 664, 1.15)
    room.put(stores.sack("#88a0c8", place(post.horn(), scale=.55)), 90, 660, 1.2)
    room.put(post.parcel(110, 80, "#c88858"), -60, 750)
    room.put(post.parcel(70, 50, PLUM, GOLD), -56, 666)
    room.put(post.snail(), 740, 740, 1.05)
    room.draw([place(place(post.letter(colour, seal), turn=turn), x, y, 1.1, squash=.6) for x, y, turn, colour, seal in
               ((280, 690, 20, CREAM, RED), (330, 716, -30, "#f8c0c8", None), (250, 736, 50, "#b8dcf0", PLUM), (850, 726, -12, CREAM, None), (380, 676, 8, CREAM, None))])
    for x, y, scale in ((1100, 720, 2.2), (1046, 744, 1.3), (1150, 760, 1.5)):
        room.put(food.toadstool(TEAL, "#e0fff0"), x, y, scale)
    room.lamp(1096, 660, 190, "#50f0d0")


def post_office():
    room = Room("post_office", "#b090c0", place(owls.postmaster(), scale=.62))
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
