"""What is set out on the cobbles."""

from critters import owl
from fittings import *
from heavens import smoke, twinkle
from lamps import lantern, scrollwork
from surfaces import boards, timber
from undergrowth import pumpkin, tuft
from woodland import MAPLE, ivy, leaf

IRON, WATER = "#443070", "#48b8f0"


def lamp_post(rng):
    yield rod("M0 -50Q-3 -110 0 -168", IRON, 7)
    for flip in (False, True):
        yield place([scrollwork("M0 -128C8 -156 44 -170 44 -150M2 -112c20 -4 24 -26 13 -26q-6 1 -3 8", 3, IRON),
                     place(lantern(metal=IRON), 44, -152, .7)], flip=flip)
    yield solid("M-20 0Q-19 -14 -11 -18L-7 -54Q-14 -58 -6 -65H5Q13 -58 6 -54L11 -18Q19 -14 20 0Q0 7 -20 0Z", IRON,
                stroke("M-12 -19H12M-9 -54H9", GOLD, 3), depth=5, rim="#c8a0e8")
    yield place(lantern(metal=IRON), 0, -250, 1.5), knob(0, -163, 6), knob(0, -246, 6)
    yield ivy(rng, [(-14, -2), (6, -30), (-4, -60), (3, -92)], 12, "#e06830", 11)


def bench(rng):
    yield (scrollwork(f"M{x} -8V-84", 5, IRON) for x in (-60, 60))
    yield solid("M-70 -76Q-34 -76 -20 -88Q0 -100 20 -88Q34 -76 70 -76V-65H-70Z", "#d08040",
                fill("M0 -72C-16 -82 -6 -92 0 -85C6 -92 16 -82 0 -72Z", INK), depth=3)
    yield (timber(rng, (-70, y), (70, y), 10, "#c87840") for y in (-57, -44))
    yield solid(rounded([(-68, -37), (68, -37), (78, -24), (78, -17), (-78, -17), (-78, -24)], 3), "#e09850",
                stroke("M-74 -30H74M-78 -23H78", DARK_WOOD, 1.2, .7), depth=3)
    yield solid("M18 -72H48L50 -36L56 -22V-6H22V-22L19 -36Z", TEAL,
                stroke("M27 -74L31 -4M40 -74L46 -4M16 -60H52M16 -46H52M20 -16H58", CREAM, 2.4, .6),
                stroke("M18 -35H52", SHADOW, 4, .3), depth=3)
    yield stroke("".join(f"M{x} -5v5" for x in range(24, 56, 5)), CREAM, 1.6)
    yield place(pumpkin(rng), -38, -26, .3), leaf(-14, -28, 16, -14, RED, MAPLE)
    yield (place(scrollwork("M64 -56Q84 -58 82 -44q-4 8 -10 2M76 -40Q68 -22 73 -12T80 2", 4.4, IRON), flip=flip)
           for flip in (False, True))


def _pool(half, y, depth):
    rings = (stroke(oval(0, y, half * share, depth * share), "#e0f8ff", 1.4, .6, "22 12") for share in (.45, .72))
    return join(fill(oval(0, y, half, depth), radial("#b8f4ff", WATER, "#2860c8", centre=(.5, .6), radius=.6),
                     edge=darker(STONE, .5), width=1.4), rings)


def _jet(*points):
    return join(fill(taper(points, 3, 6, 8), "#80d8ff", .8), fill(taper(points, 1, 2.6, 2), "#ffffff", .9),
                fill(scalloped(polar(*points[-1], 8, angle, .45) for angle in range(0, 360, 50)), "#f0fcff", .9))


def _bowl(half, y, marble):
    flutes = stroke("".join(f"M{half * share} {y}Q{half * share * .8} {y + half * .4} 0 {y + half * .55}"
                            for share in (-.7, -.35, 0, .35, .7)),
                    darker(marble, .35), 1.6)
    return join(solid(f"M{-half} {y}C{-half * .8} {y + half * .66} {half * .8} {y + half * .66} {half} {y}Z", marble,
                      flutes, depth=6),
                trinket(oval(0, y, half + 3, half * .24), lighter(marble, .2)), _pool(half - 4, y - 1, half * .16))


def fountain(rng):
    marble = "#d8c0dc"
    yield stonework(rng, wall(116, -40, -16, 2, .135), 11, 2, "#c0a4cc")
    yield solid(oval(0, -42, 122, 36), marble,
                stroke("".join(line((0, -42), polar(0, -42, 130, angle, .3)) for angle in range(8, 360, 20)),
                       darker(marble, .4), 1.2), depth=4)
    yield _pool(104, -43, 27)
    yield solid("M-22 -42Q-8 -52 -12 -64Q-20 -74 -9 -90L-6 -146H6L9 -90Q20 -74 12 -64Q8 -52 22 -42Q0 -34 -22 -42Z",
                marble, depth=7)
    yield _bowl(60, -104, marble)
    yield solid("M-11 -104Q-4 -112 -6 -140H6Q4 -112 11 -104Q0 -100 -11 -104Z", marble, depth=4)
    yield _bowl(32, -148, marble)
    for side in (-1, 1):
        yield _jet((side * 58, -104), (side * 76, -88), (side * 84, -44))
        yield _jet((side * 28, -94), (side * 36, -74), (side * 39, -30))
        yield _jet((side * 30, -148), (side * 41, -136), (side * 45, -105))
        yield fill(taper([(0, -176), (side * 8, -200), (side * 24, -196), (side * 31, -170)], 4, 5, 3, 0), "#c0f0ff",
                   .9)
    yield place(pumpkin(rng, GOLD), 0, -149, .36)
    yield (twinkle(x, y, 6, "#e0f8ff") for x, y in ((-62, -44), (60, -126), (-38, -172), (14, -26)))
    yield leaf(58, -34, 14, -20, ORANGE, MAPLE)


def cauldron(rng):
    brew, iron = "#70e030", "#484070"
    yield smoke([(0, -92), (-12, -116), (8, -140), (-4, -172)], 44, luminous("#b0f870"), .6)
    yield (rod(f"M{side * 34} -26L{side * 44} -4", iron, 9) for side in (-1, 1))
    yield (rod(oval(side * 60, -62, 8, 11), "#d89838", 3.4) for side in (-1, 1))
    yield solid("M-44 -86C-78 -56 -54 -14 0 -14S78 -56 44 -86Z", iron, halo(0, -12, 54, "#ff7820", .7, 30),
                sickle(10, -58, 9), star(32, -58, 5), depth=10, rim="#b8a8e8")
    yield gleam((-44, -42), (-49, -56), (-43, -70), width=5, alpha=.5)
    yield solid(oval(0, -88, 54, 15), lighter(iron, .15), depth=3)
    yield halo(0, -96, 66, brew, .6, 44), fill(oval(0, -89, 45, 10), lit_glass(brew), edge=INK, width=1)
    yield fill("M-36 -84Q-24 -78 -12 -80C-12 -66 -20 -66 -21 -72C-22 -54 -33 -56 -31 -72Z", luminous("#90ec40"),
               edge="#207038", width=.8)
    yield rod("M18 -90L48 -136", WOOD, 5), knob(49, -138, 5, WOOD)
    for x, y, radius in ((-18, -93, 8), (4, -91, 5), (-28, -116, 6), (6, -124, 8), (-12, -144, 4.5)):
        yield fill(oval(x, y, radius), lit_glass(brew), edge="#309038", width=.8)
        yield fill(oval(x - radius * .35, y - radius * .4, radius * .25), "#ffffff")
    yield timber(rng, (-38, 4), (26, -8), 10, DARK_WOOD), timber(rng, (38, 4), (-24, -8), 10, "#8c5030")
    fire = ("M-26 -3C-38 -14 -26 -22 -26 -30Q-18 -24 -14 -18Q-12 -32 2 -42"
            "Q2 -28 14 -18Q20 -22 24 -32C36 -16 32 -8 26 -3Q0 4 -26 -3Z")
    yield fill(fire, linear(luminous("#ff5820"), luminous("#ffb030")), edge="#a82408", width=1)
    yield place(fill(fire, lit_glass()), 0, -2, .6)


def _letter(x, y, turn):
    return place([trinket(box(-12, -8, 24, 16, 1.5), CREAM, stroke("M-12 -8L0 2L12 -8", "#c09878", 1.2)),
                  fill(oval(0, 2, 2.8), RED)], x, y, turn=turn)


def post_box(rng):
    yield ledge(30, -3, IRON, 12)
    yield solid(box(-25, -98, 50, 92, 5), RED, stroke("M-26 -16H26M-26 -90H26", GOLD, 3),
                stroke(box(-16, -62, 32, 40, 4), darker(RED, .5), 1.6),
                gleam((-19, -22), (-20, -50), (-19, -86), width=4, alpha=.5), depth=10)
    yield fill(box(-16, -81, 32, 8, 3), INK, edge=GOLD, width=2)
    yield _letter(6, -72, 16)
    yield place(_letter(0, 0, 0), 0, -42, .85)
    yield solid("M-32 -96Q-30 -116 0 -117T32 -96Q0 -89 -32 -96Z", RED, depth=6)
    yield place([owl("#c08850"), trinket("M-13 -45L-15 -57Q0 -63 15 -57L13 -45Z", "#3858b0", knob(0, -53, 2.6)),
                 rod("M-14 -45Q0 -41 14 -45", INK, 2)], 0, -115, 1.08)
    yield _letter(-34, 0, -18), place(tuft(rng, 18, "#58a068"), 30, 3)


def _broom(rng, handle, bristle, bow):
    yield rod("M0 -40Q-5 -80 1 -104T-2 -128", handle, 4.4)
    twigs = (fill(taper([(x * .3, -44), (x * .9, -22), (x, 2)], 0, 1.8, 0), darker(bristle, .45))
             for x in range(-12, 13, 4))
    fringe = "".join(f"L{x} {rng.uniform(-4, 2) if x % 8 else 3:.1f}" for x in range(-16, 17, 4))
    yield solid(f"M-5 -48C-10 -36 -20 -26 -17 0{fringe}C20 -26 10 -36 5 -48Z", bristle, twigs, depth=5, edge=1.3)
    yield rod("M-7 -42H7M-8 -37H8", bow, 2.6)


def broom_rack(rng):
    yield (timber(rng, (x, 0), (x, -96), 9, "#8c5030") + knob(x, -99, 6) for x in (-62, 62))
    yield timber(rng, (-68, -80), (68, -82), 11, WOOD), timber(rng, (-62, -30), (62, -30), 7, DARK_WOOD)
    for x, size, turn, *colours in ((-38, 1, 4, WOOD, "#f0b848", RED), (0, 1.06, -2, "#584078", "#c080f0", GOLD),
                                    (38, .9, -6, "#e8c898", "#f08838", TEAL)):
        yield place(_broom(rng, *colours), x, 5, size, turn)
    yield place(witch_hat(TEAL, GOLD), 62, -98, .66, 14)
    yield twinkle(-52, -122, 7, "#ffe9a0")
    yield twinkle(18, -116, 5, "#ffe9a0")


def signpost(rng):

    def finger(colour, emblem):
        return [solid(rounded([(-36, -13), (36, -13), (54, 0), (36, 13), (-36, 13), (-31, 0)], 3), colour,
                      stroke("M-34 -8H10M-10 8H38", darker(colour, .3), 1), depth=4),
                stroke("M-24 1q4 -9 7 -1t7 -1t7 0t8 0t8 -1", CREAM, 2.6), emblem]

    yield timber(rng, (0, 2), (2, -144), 12, "#9c5c34")
    yield place(finger(PLUM, star(30, 0, 8)), 8, -122, turn=-8)
    yield place(finger("#d86c28", sickle(30, 0, 8)), -8, -91, turn=-5, flip=True)
    yield place(finger("#28948c", place(pumpkin(rng), 30, 7, .18)), 6, -60, turn=7)
    yield place(pumpkin(rng, face=2), 2, -142, .32), ivy(rng, [(-4, 0), (5, -18), (-2, -38)], 7, "#58a858", 12)
    yield (place(tuft(rng, 20, "#58a068"), x, 4) for x in (-14, 14))


def _apple(colour):
    return join(trinket("M0 -7C12 -14 16 8 4 10H-4C-16 8 -12 -14 0 -7Z", colour), stroke("M0 -7l1 -6", DARK_WOOD, 1.8),
                leaf(1, -11, 9, -20, "#68c040"), gleam((-7, 1), (-7, -3), (-4, -6), width=2.4))


def apple_tub(rng):
    staves = patch([(-60, -58), (-58, -32), (-50, -8)], [(60, -58), (58, -32), (50, -8)], .12)
    yield (rod(f"M{side * 58} -46q{side * 18} -2 {side * 12} 12q{side * -5} 6 {side * -13} 2", "#d8b078", 3)
           for side in (-1, 1))
    yield solid(border(staves), WOOD, boards(rng, staves, 9, "#c07c40"),
                (rod(hem(staves, v), "#787098", 5) for v in (.32, .8)), depth=10)
    yield trinket(oval(0, -60, 62, 19), "#e0a060"), _pool(54, -60, 14)
    for x, y, colour in ((-8, -72, RED), (24, -70, "#a0d038"), (-34, -65, GOLD), (40, -61, RED), (-12, -57, "#a0d038"),
                         (13, -56, RED)):
        yield stroke(oval(x, y + 6, 13, 3.4), "#f0fcff", 1.4)
        yield place(clipped(box(-20, -24, 40, 31), _apple(colour)), x, y, turn=rng.uniform(-12, 12))
    yield place(_apple(RED), -58, -3, turn=-20), place(_apple(GOLD), 56, -1, turn=24)
    yield (fill(oval(x, y, 2.2, 3), "#b8f0ff") for x, y in ((-48, -84), (-40, -92), (48, -86)))
