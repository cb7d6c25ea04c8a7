"""The blocks and the lock, and the bits that they break into."""

from math import cos, radians, sin

from brush import (BLACK, BLUE, BONE, GOLD, GREEN, IRON, Material, NIGHT, ORANGE, PINK, RED, STEEL, STONE, VIOLET,
                   WHITE, WOOD, add_piece, add_pieces, bead, blush, both_sides, contact, cord, dot, eye, form,
                   kit_sheet, shrunk, sparkle, star_outline, streak, symmetric, trim, turned)
from pen import box, fill, glow, linear, mix, oval, place, radial, rounded, stroke, tag, use

DARK_WOOD = Material("#b8744c", "#8c4c30", "#642c20", "#401418", "#2c0c10")
SLATE = Material("#9c94d0", "#645ca0", "#443c7c", "#282058", "#181038")
MINT = Material("#f4fffc", "#a8f8d8", "#54ccb8", "#20889c", "#0c4858")
SILK = "#f6f0ff"


def board(x, y, width, height, wood, turn=0):
    """A plank with its grain along its width."""
    grain = [streak([(x + width * start, y + height * row), (x + width * (start + .2), y + height * row + 1),
                     (x + width * (start + .42), y + height * row)], 1.5, wood.shadow, .5)
             for start, row in ((.12, .38), (.46, .68))]
    return turned(turn, place(fill(box(x, y, width, height, 3), wood.outline, .45), 1, 3),
                  trim(box(x, y, width, height, 3), wood, 1.5, (.1, 1)), grain,
                  stroke(f"M{x + 3} {y + 1.6}H{x + width - 3}", mix(wood.light, WHITE, .5), 1.4, .85))


def crate(wood, braces):
    back = [fill(box(5, 5, 90, 90, 6), linear(wood.shadow, wood.deep), edge=wood.outline),
            stroke("M35 10V90M50 10V90M65 10V90", wood.outline, 1.8),
            stroke("M37 10V90M52 10V90M67 10V90", wood.body, .9)]
    return [fill(box(5, 7, 94, 93, 8), NIGHT, .5), back, [board(0, 42, 100, 16, wood, turn) for turn in braces],
            board(6, 4, 88, 16, wood, -90), board(6, 80, 88, 16, wood, -90), board(4, 4, 92, 17, wood),
            board(4, 79, 92, 17, wood)]


def box1():
    return [crate(WOOD, [-45]), [place(use("nail"), x, y) for x in (12, 88) for y in (12.5, 87.5)]]


def box2():
    bracket = rounded([(2, 2), (36, 2), (36, 12), (20, 20), (12, 36), (2, 36)], 4)
    corners = [[form(bracket, STEEL, turn=turn, small=True, edge=1.6),
                turned(turn, bead(11, 11, 3.4, IRON, .8), dot(28, 8, 1.8, IRON.deep), dot(8, 28, 1.8, IRON.deep))]
               for turn in range(0, 360, 90)]
    return [crate(DARK_WOOD, [-45, 45]), corners, form(star_outline(50, 50, 20, 14, 4, 4), STEEL, small=True, edge=1.6),
            bead(50, 50, 5, IRON)]


def gravestone(outline, stone, *carving):
    pits = [dot(x, y, size, stone.shadow, .35)
            for x, y, size in ((19, 62, 2), (24, 70, 1.2), (80, 44, 1.8), (76, 72, 1.4))]
    moss = "M3 96C0 86 8 82 13 86C16 79 26 81 26 88C32 86 37 90 36 96Z"
    return [contact(46, 93), form(outline, stone, pits, carving),
            form(rounded([(6, 81), (94, 81), (97, 96), (3, 96)], 5), stone, small=True, edge=2),
            stroke("M30 83.5H90", stone.light, 1.5, .8),
            trim(moss, GREEN._replace(light="#a8d860", body="#58a040"), 1.4)]


def shield(material, studs, stud):
    outline = symmetric("M50 22C58 28 66 29 73 28C75 52 68 67 50 76")
    places = ([(50, 48)], [(40, 46), (60, 46)], [(39, 41), (61, 41), (50, 59)])[studs - 1]
    return [place(fill(outline, NIGHT, .35), 2, 3), form(outline, material, small=True, edge=1.7),
            [bead(x, y, 7.5, stud, 1.4) for x, y in places]]


def crest1():
    outline = "M11 84L10 40C10 20 24 6 48 5L54 16L64 15L67 26L80 25L89 40L90 56L84 61L90 67L89 84Z"
    cracks = "M54 16L48 27L54 36M10 52L22 55L27 50M84 61L72 63L66 73L70 82M27 10L31 21L26 27"
    pale = STONE._replace(light="#f4f0fc", body="#c4c0dc", deep="#9490b8")
    return gravestone(outline, pale, shield(STONE, 1, IRON), place(stroke(cracks, WHITE, 2, .7), 1, 1.2),
                      stroke(cracks, STONE.outline, 2))


def crest2():
    outline = symmetric("M50 4C76 4 90 20 90 40L89 84L50 84")
    groove = "M18 80V41C18 23 30 12 50 12C70 12 82 23 82 41V80"
    return [gravestone(outline, STONE._replace(body="#9494c8", deep="#686ca4"),
                       place(stroke(groove, WHITE, 1.6, .6), 1, 1),
                       stroke(groove, STONE.shadow, 2), shield(BLUE, 2, STEEL)),
            streak([(38, 9), (22, 17), (14, 32)], 3.4)]


def crest3():
    outline = symmetric("M50 2C60 2 68 6 73 13C84 8 96 14 94 26C93 31 91 33 91 36L92 84L50 84")
    inlay = symmetric("M50 9C59 9 66 14 70 21C80 15 90 19 86 29L84 35L85 86L50 86")
    return [gravestone(outline, SLATE, cord(inlay, GOLD, 3.6, 1), shield(GOLD, 3, RED)), sparkle(28, 18, .8)]


def corner_web(reach, rounds):
    """A fan of silk in the top left corner: four spokes, and threads that sag between them."""
    def at(degrees, radius):
        return f"{3 + radius * cos(radians(degrees)):.1f} {3 + radius * sin(radians(degrees)):.1f}"

    spokes = "".join(f"M3 3L{at(angle, reach * (1.2 if angle in (0, 90) else 1.04))}" for angle in (0, 30, 60, 90))
    sags = "".join(f"M{at(angle, radius)}Q{at(angle + 15, radius * .8)} {at(angle + 30, radius)}"
                   for radius in (reach * (i + 1) / rounds for i in range(rounds)) for angle in (0, 30, 60))
    return spokes + sags


def net():
    """Spun from two corners, so that the gem between them can still be told at a glance."""
    def spun(paint, width, alpha):
        return [stroke(corner_web(55, 3), paint, width, alpha),
                turned(180, stroke(corner_web(46, 2), paint, width, alpha))]

    dew = [bead(x, y, 2.6, BLUE._replace(body="#d8f4ff"), .6) for x, y in ((35, 21), (77, 86), (21, 35))]
    return [fill(box(2, 2, 96, 96, 12), radial((.4, SILK, 0), (1, SILK, .42), centre=(.5, .5), radius=.7)),
            spun("#25104a", 4.4, .55), spun(SILK, 2.1, 1), dew]


def spider_web():
    return [fill(box(2, 2, 96, 96, 12), VIOLET.deep, .3),
            tag("use", href="#web-threads", fill="none", stroke=SILK, stroke_width=1.6, stroke_opacity=.6)]


def spider_face(y, size, ink, startled, brows=False):
    eyes = [eye(50 + side * size * 1.05, y, size * (1.15 if startled else 1), size * (1.4 if startled else 1.15),
                (0, 0) if startled else (-side, 1.5), ink, pupil=.36 if startled else .62) for side in (-1, 1)]
    low = y + size * 1.6
    grin = [both_sides(fill(f"M53 {low + 2}l5-2l-1 7Z", WHITE)),
            stroke(f"M41 {low - 1}Q50 {low + 5} 59 {low - 1}", ink, 2)]
    frown = both_sides(stroke(f"M53 {y - size * .7}L{52 + size * 2.1} {y - size * 1.4}", ink, 4.5))
    return [eyes, fill(oval(50, low + 3, 4, 4.5), ink) if startled else [grin, frown if brows else None]]


def spider(startled=False):
    coat = Material("#e0b0ff", "#9c54e0", "#6428b0", "#3c1480", "#1e0a36")
    legs = ("M68 42Q82 20 92 36", "M72 50Q92 38 95 58", "M72 58Q90 56 89 78", "M66 66Q78 72 74 89")
    body = symmetric("M50 22L54 17L56 24L62 21L62 27C72 32 77 41 77 52C77 68 66 77 50 77")
    return [both_sides([cord(leg, coat, 5) for leg in legs]), form(body, coat, blush(30, 61, 6), blush(70, 61, 6)),
            spider_face(49, 9, coat.outline, startled), streak([(42, 28), (33, 32), (28, 40)], 3)]


def cocoon():
    sheet_of_silk = "M2 2Q28 11 50 4Q72 11 98 2Q89 28 96 50Q89 72 98 98Q72 89 50 96Q28 89 2 98Q11 72 4 50Q11 28 2 2Z"
    spokes = stroke("M2 2L98 98M98 2L2 98M50 4V96M4 50H96", WHITE, 2)
    turns = [shrunk(stroke(sheet_of_silk, WHITE, 1.8 / size), size) for size in (1, .84, .68)]
    silk = radial("#f0e8ff", "#c4b4ec", "#8c78cc", centre=(.5, .5), radius=.7)
    return [fill(sheet_of_silk, silk, edge=BONE.outline, width=2.2), spokes, turns]


def big_spider(startled=False):
    legs = ("M70 44Q84 10 94 30", "M72 54Q96 34 96 58", "M72 62Q94 58 91 82", "M66 72Q82 76 76 95")
    stripes = stroke("M14 26Q50 8 86 26M14 41Q50 22 86 41", ORANGE.body, 7)
    return [glow(53, 56, 50, BONE.outline, .7), both_sides([cord(leg, BLACK, 6.5, 1.4) for leg in legs]),
            both_sides([bead(x, y, 3.4, ORANGE) for x, y in ((94, 30), (96, 58), (91, 82), (76, 95))]),
            form(oval(50, 36, 31, 29), BLACK, stripes), streak([(43, 12), (31, 17), (24, 28)], 4),
            form(oval(50, 64, 27, 23), BLACK._replace(light="#b0a8e0", body="#645c98"), small=True),
            spider_face(61, 9, BLACK.outline, startled, brows=True)]


def ghost(startled=False):
    body = ("M50 7C52 3 57 1 62 3C60 5 60 7 61 9C78 13 85 27 85 44C88 39 94 36 97 40C100 48 93 58 87 62"
            "C88 74 92 82 95 88C90 96 80 93 75 88C71 98 58 98 52 90C46 99 33 98 29 89C23 95 11 96 6 89"
            "C11 81 13 72 13 62C6 58 0 48 3 40C7 36 12 39 15 44C14 22 28 8 50 7Z")
    ink = MINT.outline
    gasp = [eye(36, 38, 9, 11, ink=ink, pupil=.35), eye(64, 38, 9, 11, ink=ink, pupil=.35),
            fill(oval(50, 63, 7, 10), ink)]
    tease = [fill(oval(36, 40, 6.5, 9), ink), dot(34, 36, 2.6), stroke("M71 35L59 41L71 45M27 28L41 26", ink, 3.6),
             fill("M33 54Q50 60 68 52C66 73 37 74 33 54Z", ink),
             trim("M44 63Q53 58 61 62C64 80 46 82 44 63Z", PINK, 1.2), stroke("M53 63V71", PINK.shadow, 1.4)]
    return [glow(50, 52, 58, MINT.body, .45),
            form(body, MINT, blush(24, 52), blush(77, 51), gasp if startled else tease),
            streak([(42, 13), (28, 19), (21, 32)], 4)]


def link(x=50, y=50):
    return cord(box(x - 10, y - 6, 20, 12, 6), STEEL, 3.8, 1.4)


def chains():
    chain = [[link(x) for x in (-1, 24, 50, 76, 101)],
             [cord(f"M{x - 7} 50h14", STEEL, 4, 1.4) for x in (11, 37, 63, 89)]]
    return [turned(45, chain), turned(-45, chain)]


def shackle():
    return cord("M36 48V34C36 15 64 15 64 34V48", STEEL, 7.5, 2.2)


def padlock():
    body = symmetric("M50 42L70 42Q77 42 77 50C78 70 66 82 50 85")
    keyhole = symmetric("M50 51C58 51 59 60 53 63L56 73L50 73")
    return [glow(54, 68, 36, NIGHT, .6), form(body, GOLD, small=True),
            fill(keyhole, "#48180c", edge="#fff0a8", width=1),
            both_sides(dot(69, 50, 2, GOLD.shadow)), streak([(29, 52), (30, 63), (36, 73)], 3.4)]


def debris():
    """Pairs of fragments, by name."""
    splinter = "M8 38L74 34L66 44L94 46L80 54L88 64L14 66L22 54Z"
    sliver = "M14 46L60 36L90 48L58 54L66 62L24 62Z"
    rocks = (rounded([(18, 40), (48, 18), (80, 32), (84, 66), (54, 84), (22, 70)], 8),
             rounded([(26, 36), (66, 26), (78, 60), (40, 76)], 8))

    def rock(outline, stone):
        return form(outline, stone, fill("M0 0H90L56 46L0 58Z", stone.light, .6), edge=4)

    return dict(
        plank=[[trim(shape, WOOD, 3.5, (0, 1)), stroke("M30 50H60", WOOD.shadow, 2.4)] for shape in (splinter, sliver)],
        iron=[trim(splinter, DARK_WOOD, 3.5, (0, 1)),
              [trim("M22 22H80V40L50 50L40 80H22Z", STEEL, 3.5), bead(37, 37, 6, IRON)]],
        rubble=[rock(outline, STONE) for outline in rocks],
        gilt=[rock(rocks[0], SLATE), rock(rocks[1], GOLD)],
        strand=[stroke(line, SILK, 4) for line in ("M10 60Q30 30 50 50T90 40M50 50L58 80",
                                                   "M20 30Q50 50 30 80M36 50Q60 56 84 34")],
        link=[shrunk(link(), 2.2), cord("M70 36H40C20 36 20 64 40 64H58", STEEL, 8, 3)])


sheet = kit_sheet()
add_pieces(sheet, box1, box2, crest1, crest2, crest3, net, spider_web, spider, cocoon, big_spider, ghost, chains,
           shackle, padlock, size=70, bleed=3)
for creature in (spider, big_spider, ghost):
    add_piece(sheet, f"{creature.__name__}_startled", creature(startled=True), size=70, bleed=3)
sheet.picture("thread", (-2, -110, 4, 110), fill(box(-.8, -110, 1.6, 110), linear((0, SILK, 0), (.6, SILK))))
for name, pair in debris().items():
    for index, fragment in enumerate(pair):
        add_piece(sheet, f"{name}{index}", fragment, size=32, bleed=1)
sheet.print()
