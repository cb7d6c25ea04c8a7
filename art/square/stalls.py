"""The stalls, tents and stages of the fair."""

import lamps
from carpentry import cartwheel
from confectionery import SUGARS, candy_cane, candy_stripe, gumdrop, lollipop, swirl
from fittings import *
from surfaces import boards, crosswise, timber
from undergrowth import pumpkin
from woodland import MAPLE, leaf


def pumpkin_cart(rng):
    bed = patch([(-62, -72), (-52, -30)], [(92, -78), (82, -32)])
    yield place(cartwheel(27, darker(WOOD, .35)), 58, -30)
    yield timber(rng, (-46, -34), (-50, 0), 7, DARK_WOOD), timber(rng, (-30, -38), (-108, -54), 7, WOOD)
    heap = ((18, -96, .56, ORANGE, 1), (-36, -64, .5, "#e8641c", None), (68, -68, .48, "#f8c860", None),
            (-4, -60, .4, "#88b058", None), (34, -62, .44, ORANGE, None))
    yield (place(pumpkin(rng, colour, face), x, y, size, rng.uniform(-9, 9)) for x, y, size, colour, face in heap)
    yield boards(rng, crosswise(bed), 3, "#38989c")
    yield (timber(rng, bed(u, -.08), bed(u, 1.05), 7, WOOD) for u in (.03, .3, .97))
    yield timber(rng, bed(-.04, 0), bed(1.04, 0), 7, lighter(WOOD, .15))
    yield place(cartwheel(33, "#d88c40"), 32, -30), leaf(-38, -68, 20, 100, "#68a840", MAPLE)
    yield place(pumpkin(rng), -76, 6, .34), leaf(-60, 2, 16, -10, "#68a840", MAPLE)


def _sweet_jar(rng, colour):
    sweets = (knob(x + rng.uniform(-1, 1), y, 3.6, rng.choice((colour, CREAM))) for x in (-7, 0, 7)
              for y in (-4, -11, -17))
    return join(trinket(box(-12, -26, 24, 26, 6), "#d8f0f8", sweets), ledge(10, -28, colour, 5),
                gleam((-8, -6), (-9, -14), (-7, -22), width=2))


def sweet_stall(rng):
    pink = "#f8609c"
    yield fill(box(-68, -130, 136, 84), linear("#58205c", "#b85878")), halo(0, -86, 76, alpha=.7, ry=46)
    yield (candy_stripe([(x, -50), (x, -90), (x, -130)], 8) for x in (-70, 70))
    yield (place(lollipop(rng, 46, colour), x, -52) for x, colour in ((-48, SUGARS[1]), (50, SUGARS[3])))
    yield place(_sweet_jar(rng, RED), -18, -54)
    yield place(_sweet_jar(rng, TEAL), 10, -54, 1.15)
    yield place(gumdrop(rng, 16, GOLD), 34, -54)
    counter = wall(74, -50, flare=2)
    yield canvas(counter, 9, ("#58c8b8", "#b8f0dc"), depth=6)
    yield valance(wall(78, -60, -50), 8, (CREAM,), 12)
    yield ledge(82, -53, pink)
    yield trinket("M-12 -22L-30 -33Q-25 -22 -30 -11ZM12 -22L30 -33Q25 -22 30 -11Z", GOLD)
    yield place(swirl(14, pink), 0, -22)
    yield awning(-88, 88, -158, 38, (pink, CREAM), 9), ledge(80, -159, pink, 7)
    yield place(swirl(16, ORANGE), 0, -170)
    yield join(place(gumdrop(rng, 14, colour), x, -162) for x, colour in zip((-62, -34, 34, 62), SUGARS[1:]))
    yield place(candy_cane(50, 7), 72, 6, turn=-8)


def fortune_tent(rng):
    cloth = patch([(-80, -112), (-84, -56), (-100, -6)], [(80, -112), (84, -56), (100, -6)], .05)
    opening, night = "M0 -108Q-14 -56 -56 -36L-54 3Q0 8 54 3L56 -36Q14 -56 0 -108Z", "#4838b0"
    yield canvas(cloth, 9, (night, PLUM), glow(0, -100, 110, SHADOW, .7, 24))
    yield fill(opening, radial("#d860c8", "#581878", "#24083c", centre=(.5, .6), radius=.6))
    yield solid("M-24 -26H24L30 3Q0 8 -30 3Z", RED, stroke("M-30 -2Q0 4 30 -2", GOLD, 3), depth=5)
    yield trinket(oval(0, -26, 26, 6), lighter(RED, .2))
    yield halo(0, -48, 56, "#70e0ff", .7), trinket("M-11 -26L-7 -35H7L11 -26Z", GOLD)
    yield fill(oval(0, -48, 16), lit_glass("#70d0ff"), edge="#3848a8", width=1)
    yield stroke("M-7 -46q2 -10 10 -6t-3 9", "#b868e8", 2, .7)
    for flip in (False, True):
        yield place([solid("M0 -110Q10 -52 54 -38Q44 -18 48 4L68 2Q62 -20 64 -40Q46 -70 34 -108Z", "#d8489c",
                           stroke("M14 -104Q26 -60 58 -40M58 -36Q52 -16 58 2", darker("#d8489c", .4), 2), depth=5),
                     rod("M50 -38l15 -3", GOLD, 4), star(78, -24, 7), star(68, -76, 6)], flip=flip)
    onion = patch([(-1, -196), (-24, -168), (-72, -146), (-94, -112)], [(1, -196), (24, -168), (72, -146), (94, -112)],
                  .05)
    yield valance(onion, 9, (GOLD, "#d8489c"))
    yield canvas(onion, 9, (night, PLUM)), rod(hem(onion), GOLD, 3.4)
    yield trinket("M-24 -132Q0 -156 24 -132Q0 -112 -24 -132Z", CREAM, knob(0, -133, 9, TEAL),
                  fill(oval(0, -133, 4), INK))
    yield star(-52, -128, 7), star(52, -128, 7), halo(0, -208, 30), sickle(0, -208, 14)


def _puppet(gown, *head):
    return join(rod("M-8 -16L-19 -24M8 -16L19 -22", gown, 5), knob(-20, -25, 3, "#ffd8b8"), knob(20, -23, 3, "#ffd8b8"),
                trinket("M-12 4L-7 -22H7L12 4Z", gown), head)


def puppet_theatre(rng):
    face = place([trinket(oval(0, 0, 10.5), "#ffd8b8"), eyes(4, 0, 2), cheeks(7, 4, 4),
                  stroke("M-3 5q3 3 6 0", "#a02838", 1.2)], 0, -30)
    yield fill(box(-56, -152, 112, 84), linear("#302888", "#9060c8"))
    yield halo(0, -96, 60, alpha=.7)
    yield star(2, -130, 5)
    yield star(-12, -120, 3)
    yield place(_puppet(TEAL, face, place(witch_hat(), 0, -37, .46)), -19, -72, turn=-8)
    yield place(_puppet(PLUM, place(pumpkin(rng, face=0), 0, -20, .3)), 21, -72, turn=9)
    for flip in (False, True):
        yield place([solid("M14 -154Q26 -122 50 -108Q42 -90 44 -70H60V-154Z", RED,
                           stroke("M30 -152Q36 -124 54 -108M44 -152Q46 -126 56 -110", darker(RED, .45), 2), depth=4),
                     rod("M47 -108h10", GOLD, 3)], flip=flip)
    lozenges = (fill(polygon([(x, -62), (x + 13, -34), (x, -6), (x - 13, -34)]), (GOLD, RED)[index % 2])
                for index, x in enumerate(range(-39, 40, 26)))
    yield solid(box(-60, -70, 120, 70, 3), "#3058b0", lozenges, depth=8)
    yield (rod(f"M{x} -2V-154", "#e8a030", 8) for x in (-60, 60))
    yield ledge(70, -69, GOLD), ledge(68, -1, "#3058b0")
    yield valance(wall(58, -160, -152), 5, (RED,), 12)
    crest = "M-72 -152Q-78 -172 -56 -170Q-36 -168 -28 -182Q0 -210 28 -182Q36 -168 56 -170Q78 -172 72 -152Z"
    yield solid(crest, "#3058b0", stroke(crest, GOLD, 7), depth=3), star(0, -175, 13)
    yield (bulb(x, -160) for x in (-56, -38, -20, 20, 38, 56))


def bandstand(rng):
    iron, copper = "#f4e4f0", "#40a890"
    yield stonework(rng, wall(108, -30, -8, sag=.07), 12, 2, depth=6)
    yield solid(oval(0, -32, 112, 19), "#c88850",
                stroke("".join(f"M{x} -54L{x * 1.2} -10" for x in range(-96, 100, 16)), DARK_WOOD, 1, .5), depth=3)
    yield fill("M-100 -160H100V-38Q0 -62 -100 -38Z", linear((0, "#301858", .92), (1, "#703878", .8)))
    yield halo(0, -120, 100, alpha=.6, ry=56)
    rail = wall(100, -68, -38, sag=-.06)
    yield rod(hem(rail, 0) + "".join(line(rail(step / 14, 0), rail(step / 14, 1)) for step in range(15)),
              darker(iron, .35), 2.4)
    yield (rod(f"M{x} -160V-48", darker(iron, .35), 5) for x in (-42, 42))
    for flip in (False, True):
        yield place([rod("M100 -122Q96 -146 66 -150q-10 2 -4 9M100 -150q-14 2 -12 10", iron, 2.4),
                     rod("M101 -160V-30", iron, 7), knob(101, -30, 6, iron), knob(101, -120, 5)], flip=flip)
    yield (place(ledge(half, 0, STONE, 9), 0, y) for half, y in ((28, -7), (35, 2), (42, 10)))
    dome = patch([(-4, -232), (-56, -214), (-84, -182), (-122, -164)], [(4, -232), (56, -214), (84, -182), (122, -164)],
                 .05)
    yield valance(dome, 16, (iron,), 8)
    yield canvas(dome, 8, (copper, lighter(copper, .15)),
                 (stroke(curve(dome(step / 8, v / 5) for v in range(6)), darker(copper, .5), 2)
                  for step in range(1, 8)))
    yield rod(hem(dome), GOLD, 4), join(bulb(*dome(step / 8, 1)) for step in range(9))
    yield trinket(oval(0, -231, 14, 5), GOLD)
    yield rod("M-8 -262C2 -254 -22 -238 0 -235S-2 -254 8 -262M-6 -256H6M0 -256V-236", GOLD, 2.6)
    yield bush(rng, -92, 6, 19), bush(rng, 92, 6, 19)


def bunting(rng):
    for side in (-1, 1):
        yield glow(side * 176 + 3, 0, 20, SHADOW, .7, 6)
        yield candy_stripe([(side * 176, -8), (side * 177, -80), (side * 180, -150)], 7, PLUM)
        yield place(trinket("M-13 -18H13L10 2H-10Z", WOOD,
                            stroke("M-14 -8H14", DARK_WOOD, 2)) + bush(rng, 0, -14, 14, GOLD), side * 176)
    yield lamps.bunting(rng, [(-178, -142), (-90, -104), (0, -92), (90, -104), (178, -142)], 13, 27, FAIR_COLOURS)
    for side in (-1, 1):
        yield place([trinket("M0 0C-24 -18 -24 16 0 0C24 -18 24 16 0 0ZM0 0L-11 24L-3 21L0 6L4 22L11 23Z", RED),
                     knob(0, 0, 3.6, RED), knob(0, -14, 7)], side * 180, -140)
