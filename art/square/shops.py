"""The houses round the square."""

from carpentry import barrel
from fittings import *
from heavens import smoke
from houses import arch, chimney, door, window
from lamps import lantern
from surfaces import boards, thatch, timber
from undergrowth import pumpkin
from woodland import ivy


def _hat_roof(rng):
    crown = patch([(26, -272), (-24, -250), (-54, -186), (-76, -124)], [(44, -250), (34, -222), (52, -176), (78, -126)],
                  .07)
    band = [crown(step / 6, .87) for step in range(7)]
    yield solid("M-128 -104C-116 -146 110 -152 130 -112C104 -86 -90 -78 -128 -104Z", PLUM,
                stroke("M-120 -105C-84 -86 98 -92 122 -113", lighter(PLUM, .4), 2, .8, "6 6"), depth=7)
    yield solid("M8 -262C30 -292 76 -280 88 -238C70 -254 56 -254 42 -242Z", PLUM, depth=7)
    yield shingles(rng, crown, 8, 11, PLUM)
    yield solid(taper(band, 22, 24, 22), ORANGE, depth=5)
    yield rod(box(-16, -148, 30, 28, 5), GOLD, 5), rod("M-14 -134H2", GOLD, 3)
    yield place(window(rng, 26, 26, "round", frame="#c88030"), -4, -194)
    yield stroke("M88 -238v12", GOLD, 1.6), halo(88, -216, 26), star(88, -216, 12)


def cottage(rng):
    """Tilda's house wears a hat a size too big, as she does."""
    walls = patch([(-82, -112), (-96, -56), (-86, -6)], [(84, -112), (98, -56), (88, -6)], .04)
    footing = patch([(-96, -30), (-88, -4)], [(98, -30), (90, -4)], .04)
    yield smoke([(-84, -224), (-74, -250), (-92, -276), (-78, -310)], 22, "#f8d8f8", .6)
    yield place(chimney(rng, 84), -80, -124)
    yield plaster(rng, walls, "#f8d4a8",
                  (timber(rng, walls(u, 0), walls(u, 1), 7, DARK_WOOD) for u in (.1, .38, .66, .92)),
                  glow(0, -92, 120, SHADOW, .6, 26))
    yield stonework(rng, footing, 10, 2, depth=4)
    yield place(door(rng, 40, 68, "#289890"), 4, 0)
    yield (place(window(rng, 26, 32, flowers=True), x, -58) for x in (-56, 62))
    yield _hat_roof(rng)
    yield ivy(rng, [(92, -10), (100, -50), (90, -88)], 12, "#48a060", 14)
    yield stroke("M-116 -98v10", INK, 1.6), place(lantern(), -116, -90, .6)
    yield bush(rng, -88, 6, 24)
    yield place(pumpkin(rng, face=1), 56, 12, .38), place(pumpkin(rng, "#f0d898"), 84, 10, .25)


def _loaf(x, y, half=12, turn=0):
    cuts = stroke("".join(f"M{step * half * .45 - 2} -3l4 -6" for step in (-1, 0, 1)), CREAM, 1.8)
    return place(trinket(f"M{-half} 0C{-half - 3} -15 {half + 3} -15 {half} 0Z", "#c87028", cuts), x, y, turn=turn)


def _pretzel():
    knot = "M-19 14C-4 4 14 -6 10 -16C6 -26 -30 -24 -28 0C-26 26 26 26 28 0C30 -24 -6 -26 -10 -16C-14 -6 4 4 19 14"
    salt = (fill(oval(*polar(0, 0, 25, angle, .78), 1.3), "#ffffff") for angle in range(-50, 240, 32))
    return join(rod(knot, "#f8b048", 8), salt)


def bakery(rng):
    """Its thatch is as round and golden as a loaf."""
    walls = wall(88, -132, flare=6)
    roof = patch([(-44, -226), (-92, -190), (-112, -128)], [(46, -230), (94, -192), (112, -130)], .02)
    yield smoke([(66, -250), (78, -274), (62, -296), (76, -322)], 24, "#fff0f0", .6)
    yield place(chimney(rng, 52), 62, -186, 1.1)
    yield plaster(rng, walls, "#f8b8a8", (timber(rng, walls(u, 0), walls(u, 1), 8, DARK_WOOD) for u in (.02, .98)))
    yield stonework(rng, wall(91, -24), 10, 2, "#c07868", depth=4)
    yield shop_window(box(-76, -84, 92, 56, 4), stroke("M-76 -56H16", DARK_WOOD, 3),
                      (_loaf(x, -57) for x in (-58, -30, -2)), _loaf(-52, -31, 18),
                      trinket(box(-22, -46, 28, 16, 3), "#f878a0", stroke("M-22 -45H6", CREAM, 6)),
                      knob(-8, -49, 3, RED))
    yield awning(-86, 26, -112, 24, (RED, CREAM))
    yield place(door(rng, 36, 68, "#b85430", "#d8a898"), 56, 0)
    yield thatch(rng, roof, 17, 5, "#e0a040")
    yield solid(taper([(-56, -218), (-26, -232), (26, -234), (58, -222)], 10, 20, 20, 10), "#c88430",
                stroke("".join(f"M{x} -238l10 14m0 -14l-10 14" for x in range(-44, 40, 13)), "#74401c", 1.4), depth=4)
    yield glow(4, -156, 60, "#581c20", .7, 50)
    yield solid(oval(0, -166, 46, 39), "#c88430", depth=4), solid(oval(0, -166, 39, 32), "#782838", depth=-4)
    yield place(_pretzel(), 0, -165, 1.02)
    yield (_loaf(x, -20, 20, turn) for x, turn in ((-92, -105), (-80, -80)))
    yield trinket("M-110 -20H-76L-80 6H-106Z", WOOD,
                  stroke("M-110 -12H-76M-110 -3H-76M-99 -20V6M-88 -20V6", DARK_WOOD, 1.2))


def _dormer(rng, colour):
    return join(glow(5, 8, 36, SHADOW, .6), solid("M-19 22V-10L0 -28L19 -10V22Z", "#f8dcb0", depth=4),
                window(rng, 20, 26),
                solid(ribbon([(-27, -5, 5), (-11, -19, 9), (0, -34, 9), (11, -19, 9), (27, -5, 5)]), colour, depth=3))


def _tankard():
    return join(rod("M9 -8C24 -10 24 10 9 9", GOLD, 3.4),
                trinket("M-12 -12H10L12 16H-14Z", GOLD, stroke("M-5 -6V12M3 -6V12", "#c87818", 2)),
                trinket(scalloped([(-15, -9), (-10, -18), (0, -20), (10, -18), (13, -9), (2, -7), (-6, -4)]),
                        "#fffaf0"))


def inn(rng):
    upper, roof = wall(134, -158, -78, 5), "#c44450"
    yield (place(chimney(rng, 50), x, -222) for x in (-78, 92))
    yield stonework(rng, wall(122, -80), 13, 7, STONE, glow(0, -78, 170, SHADOW, .7, 24))
    yield plaster(rng, upper, "#f8dcb0",
                  (timber(rng, upper(step / 5, 0), upper(step / 5, 1), 7, DARK_WOOD) for step in range(6)),
                  timber(rng, upper(0, .76), upper(1, .76), 5, DARK_WOOD))
    yield timber(rng, (-141, -78), (141, -78), 10, DARK_WOOD)
    yield (place(window(rng, 24, 30, "square", flowers=True), x, -120) for x in (-108, -56, 56, 108))
    yield (place(window(rng, 30, 34, shutters="#2c8880"), x, -42) for x in (-80, 80))
    yield place(door(rng, 48, 66), 0, 0)
    yield (place(lantern(), x, -72, .55) for x in (-42, 42))
    yield hipped_roof(rng, 158, 102, -156, 90, roof)
    yield (place(_dormer(rng, roof), x, -190, .9) for x in (-88, 88))
    yield solid("M-38 -84V-180Q-14 -206 0 -244Q14 -206 38 -180V-84Z", "#fce4bc",
                stroke("M-35 -84V-180M35 -84V-180M-38 -160H38M-38 -87H38", DARK_WOOD, 7), depth=8)
    yield (solid(taper([(0, -252), (side * 20, -204), (side * 56, -166)], 11, 14, 8), lighter(roof, .1), depth=4)
           for side in (1, -1))
    yield knob(0, -258, 6), place(window(rng, 20, 20, "round"), 0, -183)
    shield = "M-29 -152H29V-116Q26 -98 0 -91Q-26 -98 -29 -116Z"
    yield solid(shield, "#287078", stroke(shield, GOLD, 6), depth=3)
    yield place(_tankard(), -2, -122)
    yield place(barrel(rng), -128, 8, .5), bush(rng, 122, 6, 20, GOLD)


def _book(width, height, colour):
    """Lying on its origin with its spine showing."""
    bands = stroke("".join(f"M{side * (width / 2 - inset)} 0v{-height}" for side in (-1, 1)
                           for inset in (width * .1, width * .16)), GOLD, width * .02)
    return solid(box(-width / 2, -height, width, height, height * .3), colour, bands, depth=height * .2, edge=1.4)


def _shelf(rng, left, right, y):
    for x in range(left, right, 8):
        yield place(fill(box(0, -rng.uniform(15, 22), 6.5, 24), darker(rng.choice(FAIR_COLOURS), .15), edge=INK,
                         width=.6), x, y,
                    turn=rng.choice((0, 0, 0, 8)))
    yield stroke(line((left - 4, y + 1), (right + 4, y + 1)), DARK_WOOD, 4)


def bookshop(rng):
    """Its upper floor is a pile of books, and its roof one left open."""
    yield boards(rng, wall(72, -98), 9, "#3c68a8")
    yield shop_window(box(-62, -80, 72, 58, 5), _shelf(rng, -60, 10, -54), _shelf(rng, -60, 10, -26), frame="#d89838")
    yield place(door(rng, 32, 66, "#b03850"), 44, 0)
    yield solid("M-58 -176L0 -252L60 -176Z", "#f8dcb0", glow(0, -240, 60, SHADOW, .6))
    for x, y, width, colour, turn in ((0, -92, 170, "#c03c48", -1), (5, -121, 152, "#389878", 2), (-3, -150, 160,
                                                                                                   "#e09830", -2)):
        title = stroke("M-44 -15h16M28 -15h16", CREAM, 3, .8)
        yield place([_book(width, 30, colour), title], x, y, turn=turn)
    yield trinket(box(-20, -114, 40, 14, 4), CREAM, stroke("M-13 -107q4 -5 6 0t6 0t6 0t7 0", DARK_WOOD, 1.5))
    yield place(window(rng, 28, 42), 0, -148)
    yield place(window(rng, 20, 20, "round"), 0, -202)
    for side in (1, -1):
        leaves = "M0 -254Q30 -226 82 -186L70 -174Q22 -204 0 -236Z"
        yield place([trinket(leaves, CREAM, stroke("M0 -247Q28 -218 78 -182M0 -241Q24 -210 74 -178", "#c09878", 1)),
                     solid(taper([(0, -260), (40, -222), (92, -184)], 13, 12, 10), PLUM, depth=4),
                     trinket("M80 -200l17 11l-6 10l-17 -12Z", GOLD)], flip=side < 0)
    yield solid(oval(0, -260, 12, 11), PLUM, depth=4), stroke(oval(0, -260, 6), GOLD, 2)
    yield trinket("M-66 -188l10 -6q-4 24 2 44l-7 -5l-6 7q-4 -20 1 -40Z", RED)
    yield (place(_book(34, 9, colour), x, y) for x, y, colour in ((-66, 8, PLUM), (-63, -1, ORANGE), (-67, -10, TEAL)))


def potion_shop(rng):
    """A turret under a huge flask that is always on the boil."""
    brew, flask = "#70e030", "M-15 -268V-238C-84 -220 -80 -128 0 -128S84 -220 15 -238V-268Z"
    bubbles = ((-30, -168, 6), (26, -182, 8), (8, -158, 4), (-8, -186, 4.5), (42, -164, 3.5))
    yield stonework(rng, wall(72, -118, -4, -6, .04), 8, 10, "#9880c4", glow(0, -108, 100, SHADOW, .7, 26), depth=16)
    yield place(shop_window(arch(62, 66), stroke("M-32 -29H32", DARK_WOOD, 3),
                            (place(bottle(colour, index), index * 19 - 19, -2, .74)
                             for index, colour in enumerate((RED, "#4898f8", PLUM))),
                            (place(bottle(colour, index * 2), index * 20 - 10, -30, .74)
                             for index, colour in enumerate((ORANGE, "#f060c0"))), light=brew), -28, -20)
    yield place(door(rng, 32, 66, "#6c3ca8"), 38, 0)
    yield shingles(rng, patch([(-46, -150), (-62, -126), (-90, -108)], [(46, -150), (62, -126), (90, -108)], .05), 10,
                   3, "#2c8888")
    yield halo(0, -180, 104, brew, .5)
    yield solid(flask, "#78b8d0", fill("M-80 -204Q-40 -216 0 -204T80 -206V-120H-80Z", lit_glass(brew)),
                stroke("M-80 -204Q-40 -216 0 -204T80 -206", luminous("#ecffb0"), 4),
                (stroke(oval(*bubble), luminous("#f8ffe0"), 1.8) for bubble in bubbles), depth=9, edge=2)
    yield gleam((-46, -166), (-48, -198), (-24, -224), width=8), gleam((-7, -242), (-7, -250), (-7, -262))
    yield rod("M-52 -148Q0 -118 52 -148", "#d89838", 8)
    yield rod("M-17 -242Q0 -236 17 -242", "#d89838", 4)
    yield ledge(21, -270, "#98d0e0")
    for x, y, radius in ((2, -284, 7), (16, -298, 5), (-4, -306, 3.6)):
        yield halo(x, y, radius * 3, brew), fill(oval(x, y, radius), lit_glass(brew), edge="#207038", width=.8)
    yield place(bottle("#f060c0"), -70, 8, 1.1), place(bottle("#4898f8", 1), -48, 10, .8)
