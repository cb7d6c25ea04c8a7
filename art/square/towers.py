"""What stands tall behind the square and on the hills."""

from clockwork import BRASS, bell, cog
from critters import flying_bat, roosting_bat
from fittings import *
from heavens import beam
from houses import arch, door, spire, turret, window
from lamps import scrollwork
from surfaces import timber
from woodland import ivy


def _dial():
    hours = "".join(line(polar(0, 0, 27 if angle % 90 else 24, angle), polar(0, 0, 32, angle))
                    for angle in range(0, 360, 30))
    return join(halo(0, 0, 80), solid(oval(0, 0, 45), GOLD, depth=4),
                fill(oval(0, 0, 37), lit_glass("#ffe098"), edge="#74400a", width=1.4), stroke(hours, "#6a3018", 2.8),
                fill(taper([(2, 5), (-5, -14), (-10, -28)], 3, 5, 0) + taper([(-4, 2), (9, -6), (18, -12)], 3, 7, 0),
                     INK), knob(0, 0, 3.6))


def clock_tower(rng):
    sand, case = "#dcb098", wall(56, -304, -200, 4)
    yield stonework(rng, wall(54, -204, flare=-10), 6, 17, sand, glow(0, -196, 70, SHADOW, .7, 26), depth=16)
    yield place(door(rng, 40, 66, "#a83850"), 0, 0), ledge(56, -92, sand)
    yield place(window(rng, 22, 44), 0, -138)
    yield place(cog(46, GOLD), 58, -232, .56), place(cog(40, "#e08850"), -60, -272, .46)
    yield (trinket(f"M{x - 6} -200h12v12q-6 12 -12 0Z", sand) for x in range(-44, 45, 22))
    yield plaster(rng, case, "#f8dcb0", (timber(rng, case(u, 0), case(u, 1), 9, DARK_WOOD) for u in (.03, .97)))
    yield timber(rng, (-64, -200), (64, -200), 11, DARK_WOOD)
    yield place(spire(rng, 76, 104, "#309098", 10), 0, -308)
    yield place(window(rng, 15, 22), 2, -338), place(_dial(), 0, -248)
    yield rod("M-6 -428H30", GOLD, 2), trinket("M28 -434l11 6l-11 6ZM-14 -434h8l5 6l-5 6h-8l4 -6Z", GOLD)
    yield bush(rng, -48, 6, 18), bush(rng, 50, 6, 15, GOLD)


def belfry(rng):
    slate, opening = "#8c90c8", arch(62, 88, .6)
    yield (stonework(rng, patch([(side * 44, -110), (side * 66, 0)], [(side * 30, -110), (side * 30, 0)]), 2, 9,
                     darker(slate, .15), depth=5)
           for side in (-1, 1))
    yield stonework(rng, wall(46, -292, flare=2), 5, 24, slate, glow(0, -286, 70, SHADOW, .7, 24), depth=14)
    yield place([rod(opening, lighter(slate, .3), 7), fill(opening, linear("#241450", "#6848a8")),
                 clipped(opening, halo(0, -26, 52))], 0, -186)
    yield rod("M-24 -252H24", DARK_WOOD, 5), place(bell(), 0, -254, .52, 10), ledge(56, -182, slate)
    panes = (fill(oval(*polar(0, -136, 12, index * 60), 6.5), lit_glass(("#ff70a8", "#60c8ff")[index % 2]))
             for index in range(6))
    yield join(halo(0, -136, 44, "#d890ff"), solid(oval(0, -136, 25), lighter(slate, .3), depth=3),
               fill(oval(0, -136, 20), INK), panes, bulb(0, -136, 5))
    yield place(door(rng, 36, 66, "#584098", lighter(slate, .2)), 0, 0)
    yield hipped_roof(rng, 70, 2, -290, 92, "#7040a0", -10), sickle(-10, -392, 12)
    yield ivy(rng, [(40, -4), (46, -60), (34, -110), (44, -160)], 22, "#d04838", 13)
    yield (place(roosting_bat("#9068c8"), x, -286, .8) for x in (-60, 60))
    yield (place(_bat(), x, y, size, turn)
           for x, y, size, turn in ((-62, -352, .9, -16), (46, -372, .72, 14), (-74, -200, .7, 12)))


def _bat():
    return join(halo(0, -2, 34, "#e0a8ff", .5), flying_bat("#241040"),
                fill(oval(-2, -3, 1.3) + oval(2, -3, 1.3), luminous("#ffe060")))


def windmill(rng):
    yield plaster(rng, wall(62, -168, -4, -24, .05), "#fce4c4")
    yield stonework(rng, wall(64, -46, -4, -7, .05), 8, 4)
    yield place(door(rng, 30, 52), 0, 2), place(window(rng, 18, 24, shutters=TEAL), 0, -94)
    yield shingles(rng, patch([(-2, -232), (-36, -204), (-52, -164)], [(2, -232), (36, -204), (52, -164)], .06), 7, 5,
                   "#c44450")
    yield knob(0, -236, 5)
    for x, y in ((52, 6), (72, 3)):
        yield place(trinket("M-12 0C-18 -12 -10 -22 -4 -24L-8 -31H8L4 -24C10 -22 18 -12 12 0Z", "#f0d8a8",
                            stroke("M-6 -23H6", RED, 2)), x, y)


def sails(_rng):
    cloth = "M3 -28L3 -116L36 -120Q38 -70 28 -30Z"
    lattice = stroke("M17 -28L20 -118" + "".join(f"M0 {y}h38" for y in range(-46, -110, -18)), WOOD, 2)
    for index in range(4):
        yield place([solid(cloth, CREAM, fill(box(0, -100, 40, 18), (ORANGE, PLUM)[index % 2]), lattice, depth=4),
                     rod("M0 0V-122", "#8c5030", 5)],
                    turn=38 + index * 90)
    yield knob(0, 0, 10)


def observatory(rng):
    dome = "M-68 -88C-70 -178 70 -178 68 -88Q0 -74 -68 -88Z"
    ribs = stroke("M-40 -82Q-40 -140 0 -156Q-14 -120 -14 -78M46 -82Q46 -134 0 -156", "#184860", 2, .7)
    yield stonework(rng, wall(66, -90, -4, -3, .05), 8, 7, "#c8b0d0", depth=16)
    yield place(door(rng, 30, 52, "#3850a0"), 0, 2)
    yield (place(window(rng, 16, 26), x, -42) for x in (-44, 44))
    yield solid(dome, "#3c98b8", ribs,
                fill("M6 -160L30 -156Q46 -130 42 -98L14 -96Q16 -130 6 -160Z", lit_glass(), edge=INK, width=2),
                star(-44, -106, 7), star(-26, -130, 6), star(-4, -102, 6), depth=14)
    yield gleam((-56, -108), (-46, -134), (-22, -149), width=5, alpha=.5), rod("M-70 -88Q0 -72 70 -88", BRASS, 8)
    tube = [solid(box(start, -half, length, half * 2, 3), colour,
                  stroke(f"M{start} {-half * .5}h{length}", "#ffffff", 2.4, .6), depth=4)
            for start, length, half, colour in ((0, 36, 8, BRASS), (30, 38, 11, "#c04858"), (64, 28, 14, GOLD))]
    yield place([tube, fill(oval(92, 0, 5, 14), lit_glass("#80d8ff"), edge="#74400a", width=1.6)], 24, -116, turn=-46)
    yield knob(-6, -160, 5), bush(rng, -68, 6, 20), bush(rng, 66, 6, 16)


def _battlement(rng, half, top, foot, colour):
    yield (solid(box(x - 9, top - 15, 18, 20, 2), colour, depth=3) for x in range(-half + 9, half, 28))
    yield stonework(rng, wall(half, top, foot), int(half / 11), int((foot - top) / 14), colour)


def castle(rng):
    pale, gate = "#e0c4dc", arch(52, 72, .3)
    for x, y, width, height, roof in ((4, -120, 62, 150, "#d04068"), (-76, -70, 50, 130, "#5858c8"), (84, -70, 50, 150,
                                                                                                      "#5858c8")):
        yield place(turret(rng, width, height, pale, roof), x, y)
    yield _battlement(rng, 65, -178, -60, pale)
    yield (place(window(rng, 18, 36), x, -140) for x in (-36, 0, 36))
    yield _battlement(rng, 135, -84, 4, darker(pale, .08))
    yield place([halo(0, -30, 70), rod(gate, pale, 12), fill(gate, lit_glass()),
                 clipped(gate, stroke("M-14 -80v46M0 -80v46M14 -80v46M-30 -56h60M-30 -42h60", DARK_WOOD, 3))], 0, 4)
    for side in (-1, 1):
        yield trinket(f"M{side * 70 - 13} -76h26v50l-13 -10l-13 10Z", RED, star(side * 70, -58, 8))
        yield place(turret(rng, 60, 118, pale, "#d04068"), side * 140, 6)
        yield (bush(rng, side * x, 18, size) for x, size in ((168, 26), (112, 30), (72, 20)))


def great_lantern(rng):
    glass = "M-54 -170C-64 -130 -56 -90 -38 -62H38C56 -90 64 -130 54 -170Z"
    tracery = ("M-22 -170Q-30 -116 -16 -62M22 -170Q30 -116 16 -62M-57 -140Q-54 -160 -38 -168Q-26 -160 -25 -140"
               "Q-20 -160 0 -168Q20 -160 25 -140Q26 -160 38 -168Q54 -160 57 -140")
    yield stonework(rng, wall(52, -20, 2, sag=.06), 6, 2, "#f0b898", depth=6), trinket(oval(0, -21, 56, 8), "#ffd8b0")
    yield solid("M-30 -21Q-8 -28 -10 -46H10Q8 -28 30 -21Q0 -15 -30 -21Z", "#e8a030", depth=5)
    curls = "M16 -22C44 -18 48 -44 30 -44M34 -56C66 -50 72 -84 56 -84q-8 2 -4 10M70 -172c16 2 20 -12 12 -18"
    yield (place(scrollwork(curls, 3.6, GOLD), flip=flip) for flip in (False, True))
    yield fill(glass, lit_glass("#ffb428"))
    yield clipped(glass, crescent(glass, -7, -4, luminous("#f07018"), .4), halo(0, -108, 40, "#ffffff", 1, 60))
    yield fill("M0 -76C-26 -80 -20 -112 3 -146C4 -120 32 -84 0 -76Z", luminous("#ffffff"))
    yield rod(tracery, "#f0a828", 2), rod(glass, "#f0a828", 5), gleam((-40, -88), (-47, -112), (-48, -134), width=5)
    yield solid("M-43 -66H43Q38 -42 0 -40T-43 -66Z", GOLD, depth=5), knob(0, -53, 6, RED)
    yield solid("M-72 -172Q-24 -186 -10 -220H10Q24 -186 72 -172Z", "#4050c8",
                stroke("M-40 -172Q-12 -190 -5 -220M0 -172V-220M40 -172Q12 -190 5 -220", GOLD, 2.4), depth=7)
    yield ledge(72, -171, GOLD), (bulb(x, -171, 2.2) for x in range(-60, 61, 15))
    yield trinket(oval(0, -222, 14, 6), GOLD), halo(0, -240, 30, "#fff0b0"), star(0, -240, 16)


def radiance(rng):
    """The Great Lantern's light, to be added to the sky, and the paper lanterns that rise in it."""
    yield halo(0, 0, 440, "#ff9800", .45, 330), halo(0, 0, 170, "#ffb000", .6)
    for index in range(18):
        yield beam((0, 0), polar(0, 0, (400, 270)[index % 2], index * 20 + 10, .85), 70, luminous("#ffc020"), .36)
    for x, y, size in ((-150, -40, .8), (-196, 34, .55), (-116, -104, .6), (140, -72, .9), (204, -112, .6), (122, 30,
                                                                                                             .55)):
        yield halo(x, y, 30 * size)
        yield place(fill("M-6 10L-9 -6Q0 -16 9 -6L6 10Z", linear(luminous("#c06000"), luminous("#ffd040"))), x, y, size,
                    rng.uniform(-9, 9))
