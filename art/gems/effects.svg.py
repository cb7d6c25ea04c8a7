"""What the effects are made of. The lights are white, so that a clip can tint them."""

from random import Random

from brush import (BLACK, CREAM, FAMILIES, Material, ORANGE, PINK, RED, TEAL, WHITE, WOOD, YELLOW, add_piece, bead,
                   blurred, blush, both_sides, cord, dot, form, kit_sheet, sparkle, star_outline, streak, trim, turned)
from pen import box, fill, glow, lerp, line, linear, oval, place, polar, polygon, radial, rounded, stroke, taper
from props import bat_body, bat_wing, dynamite_stick, rocket

SKIN = Material("#fff0dc", "#ffd9b8", "#f7b894", "#d88868", "#7c3424")
FELT = Material("#b878f4", "#7c3cd0", "#501c9c", "#30106c", "#200848")


def fading(*stops):
    """White whose alpha runs through (offset, alpha) from the middle outward."""
    return radial(*((offset, WHITE, alpha) for offset, alpha in stops), centre=(.5, .5), radius=.5)


def rays(count, long, short, waist):
    """Needles of light, long and short by turns."""
    points = []
    for index in range(count):
        points += [polar(0, 0, short if index % 2 else long, 360 * index / count),
                   polar(0, 0, waist, 360 * (index + .5) / count)]
    return fill(polygon(points), fading((0, 1), (.45, .9), (1, .25)))


def aura():
    wedges = "".join(polygon([(0, 0), polar(0, 0, 50, angle - 7), polar(0, 0, 50, angle + 7)])
                     for angle in range(0, 360, 30))
    return [fill(oval(0, 0, 50), fading((.5, .95), (.75, .35), (1, 0))), fill(wedges, fading((.6, .8), (1, 0)))]


def pop(material):
    """A white-hot splash in a gem's colour."""
    rng = Random(2)
    points = [polar(0, 0, 19 if index % 2 else rng.uniform(36, 52), 20 * index) for index in range(18)]
    heat = radial((.22, WHITE), (.45, material.light), (.85, material.body), centre=(.5, .5), radius=.5)
    return [glow(0, 0, 52, material.body, .95), fill(rounded(points, 4), heat), glow(0, 0, 28, WHITE, 1)]


def square():
    """A shock wave whose light dies away towards its middle."""
    bands = [stroke(box(-half, -half, 2 * half, 2 * half, 26), WHITE, 200 - 2 * half, .13) for half in range(82, 98, 3)]
    return [blurred(2, bands), stroke(box(-96, -96, 192, 192, 24), WHITE, 4)]


def trail():
    """It ends at the origin and thins out to the left."""
    paint = linear((0, WHITE, 0), (.6, WHITE, .55), (1, WHITE, 1), towards=(1, 0))
    return [blurred(4, fill("M-200 0Q-60-24-8-22C16-18 16 18-8 22Q-60 24-200 0Z", paint)),
            [fill(taper([(-length, y), (-length / 3, y), (0, y * .6)], 0, width, width * .6), paint)
             for length, y, width in ((196, 0, 10), (130, -15, 3.5), (150, 14, 3))]]


def beam():
    return [fill(oval(0, 0, 200, 30), fading((0, 1), (.5, .75), (1, 0))),
            fill(oval(0, 0, 200, 9), fading((.6, 1), (1, 0)))]


def billow(radius, lobes, rng):
    """The outline of a round cloud."""
    points = [polar(0, 0, radius * rng.uniform(.9, 1.05), 360 * (index + rng.uniform(-.2, .2)) / lobes)
              for index in range(lobes)]
    bend = radius * 3.4 / lobes
    return "M{:.1f} {:.1f}".format(*points[-1]) + "".join(f"A{bend:.1f} {bend:.1f} 0 0 1 {x:.1f} {y:.1f}"
                                                          for x, y in points) + "Z"


def puff():
    smoke = Material(WHITE, "#f4f0fc", "#d0c8e8", "#9888c8", "#8878b8")
    curls = stroke("M-12-2C-12-12 2-14 5-5M4 12C10 16 18 10 16 3", smoke.shadow, 1.6, .55)
    return form(billow(22, 7, Random(3)), smoke, curls, edge=0)


def blast():
    rng = Random(8)
    spikes = polygon(polar(0, 0, 56 if index % 2 else rng.uniform(92, 110), 12 * index) for index in range(30))

    def wreath(count, reach, size, *heat):
        """A ring of billows, each hottest on the side that faces the middle."""
        for index in rng.sample(range(count), count):
            angle = 360 * (index + rng.uniform(-.2, .2)) / count
            paint = radial(*heat, centre=polar(.5, .5, -.28, angle), radius=.8)
            yield place(fill(billow(size * rng.uniform(.85, 1.15), 6, rng), paint), *polar(0, 0, reach, angle))

    return [glow(0, 0, 112, "#ff7a1c", 1),
            fill(spikes, radial(WHITE, "#fff8b0", "#ffb02c", centre=(.5, .5), radius=.5)),
            wreath(10, 60, 21, "#ffc030", "#ff7818", "#b81c38"), glow(0, 0, 80, "#ffd23c", .9),
            wreath(7, 34, 21, "#fffcc0", "#ffd83c", "#ff8c1c"), glow(0, 0, 56, WHITE, .9),
            fill(billow(22, 7, rng), radial(WHITE, WHITE, "#fff8c0", centre=(.5, .5), radius=.5))]


def grin():
    face = ("M-52-8Q-46-34-30-38Q-14-28-12-6Q-32-13-52-8ZM52-8Q46-34 30-38Q14-28 12-6Q32-13 52-8Z"
            "M-62 8Q-46 18-28 19L-26 30L-12 31L-11 21Q28 22 62 8Q54 42 26 51L24 40L10 42L10 54Q-48 56-62 8Z")
    return [blurred(5, fill(face, "#c02810", edge="#c02810", width=7)),
            fill(face, "url(#candle-light)", edge=ORANGE.outline, width=3.5)]


def comet():
    return [glow(0, 0, 34, WHITE, .8), fill(star_outline(0, 0, 23, 11, corner=3), YELLOW._replace(light=WHITE).round(),
                                            edge=WHITE, width=1.6)]


def rider():
    """A witch on her broom, flying to the right."""
    straw = "M22 68C10 58-4 58-16 62L-8 67L-20 72L-8 76L-15 84C0 86 12 84 22 76Z"
    hair = "M56 22C44 22 38 30 24 26C26 32 30 34 33 35C29 38 25 38 21 38C30 50 50 50 60 42Z"
    cape = "M56 44C42 48 26 48 10 43C12 50 18 53 16 60C26 60 30 66 40 66Z"
    dress = "M54 42C62 42 67 48 65 56C72 60 72 70 66 75C54 80 38 80 29 73C38 64 44 48 54 42Z"
    hat = "M46 21C44 12 38 8 28 9C32-2 48-6 58 0C66 5 70 12 72 18Z"
    face = [blush(67, 39, 5), fill(oval(69, 32, 2.4, 3.6), "#24402c"), dot(68.4, 30.6, 1),
            stroke("M68 41Q72 42 74 39", SKIN.outline, 1.4), fill("M48 20H72Q64 27 58 29Q58 38 50 42Z", "url(#hair)")]
    return [cord("M16 72C44 74 78 72 106 60", WOOD, 5.5),
            form(straw, YELLOW, stroke("M16 70L-4 66M16 74L-4 78", YELLOW.shadow, 1.4), small=True, edge=1.8),
            trim(box(17, 65, 7, 14, 2), RED), trim(cape, RED, 1.8),
            fill(hair, "url(#hair)", edge=ORANGE.outline, width=1.8),
            cord("M62 74L56 86", ORANGE, 5), trim("M52 84L60 85L61 89L69 89C68 96 54 96 50 92Z", BLACK),
            form(dress, FELT, small=True, edge=1.8), cord("M57 51Q66 62 78 63", FELT, 6.5), bead(81, 65, 4, SKIN),
            form(oval(63, 33, 14, 13.5), SKIN, face, small=True, edge=1.6),
            form(hat, FELT, stroke("M42 16Q58 18 74 12", ORANGE.body, 5), small=True, edge=1.8),
            trim("M34 27C44 17 72 12 88 16C80 25 50 30 34 27Z", FELT, 1.8), streak([(38, 3), (48, 1), (57, 5)], 2.4)]


def exhaust():
    return [fill("M0-8C-14-16-30-8-48 0C-30 8-14 16 0 8Z", linear("#f04818", "#ffa424", "#ffe860", towards=(1, 0))),
            fill("M0-4C-8-8-16-4-27 0C-16 4-8 8 0 4Z", "#fffef0")]


def stick():
    return turned(35, cord("M50 22C46 10 56 6 52-4", CREAM, 4), dynamite_stick(),
                  trim("M36 50Q50 56 64 50V62Q50 68 36 62Z", CREAM))


def electric(lines, width):
    return [blurred(4, stroke(lines, "#4880ff", width * 3.6, .9)), stroke(lines, "#78d8ff", width * 1.8),
            stroke(lines, WHITE, width)]


def jagged(start, end, depth, rng):
    """The points of a lightning's path after `start`: each span's middle is pushed aside, `depth` times over."""
    if not depth:
        return [end]
    x, y = lerp(start, end, rng.uniform(.35, .65))
    middle = (max(-22, min(22, x + rng.choice((-1, 1)) * rng.uniform(.3, 1) * min(16, (end[1] - start[1]) * .4))), y)
    return jagged(start, middle, depth - 1, rng) + jagged(middle, end, depth - 1, rng)


def bolt(rng):
    joints = [(0, 0), *jagged((0, 0), (0, 280), 4, rng)]
    forks = "".join(line(root, *jagged(root, (rng.choice((-26, 26)), root[1] + 56), 2, rng))
                    for root in rng.sample(joints[1:11], 3))
    return [electric(forks, 1.3), electric(line(*joints), 4.2)]


def crackle():
    rng = Random(4)
    return electric("".join(line(*(polar(0, 0, reach, angle + rng.uniform(-20, 20)) for reach in (4, 14, 22, 33)))
                            for angle in range(0, 360, 60)), 1.8)


def whirl(rng):
    """One turn of the tornado, seen from a little above."""
    def gust(radius, y, start, sweep, width, colour, alpha):
        points = [polar(0, y, radius, start + sweep * step / 9, .26) for step in range(10)]
        return fill(taper(points, 0, width * .5, width, 0), colour, alpha)

    far = [gust(136 - 14 * row, 12 * row - 12, rng.uniform(160, 200), rng.uniform(150, 200), 10, "#78a8f0", .6)
           for row in range(3)]
    near = [gust(144 - 7 * row, 10 * row - 18, rng.uniform(-30, 40), rng.uniform(130, 180), rng.uniform(8, 17),
                 ("#ffffff", "#98dcff", "#d8f4ff")[row % 3], .85) for row in range(5)]
    return [blurred(7, fill(oval(0, 6, 126, 42), linear("#c8f0ff", "#5880e0", towards=(1, 0)), .5)), far, near]


def chips(material):
    facet = rounded([(14, 44), (52, 10), (88, 40), (70, 86), (30, 80)], 8)
    drop = "M50 6C62 30 80 44 78 64C76 96 24 96 22 64C20 44 38 30 50 6Z"
    return [[fill(facet, material.round(), edge=material.shadow, width=5), fill("M20 44L52 16L56 48Z", WHITE, .7)],
            [fill(drop, material.round(), edge=material.shadow, width=5), dot(40, 56, 9, alpha=.9)]]


def bonbon(material):
    return [both_sides(trim("M66 50L94 30Q88 50 94 70Z", material, 4)), bead(50, 50, 24, material, 4)]


def centred(half_width, half_height=None):
    half_height = half_height or half_width
    return -half_width, -half_height, 2 * half_width, 2 * half_height


sheet = kit_sheet()
# The aura's box is that of the gem in front of it, so that an icon is fitted by the gem alone.
sheet.picture("aura", centred(32), aura(), bleed=19)
sheet.picture("flash", centred(64), glow(0, 0, 60, WHITE, 1), rays(16, 64, 40, 11))
sheet.picture("ring", centred(104), fill(oval(0, 0, 104), fading((.68, 0), (.84, .2), (.91, .8), (.95, 1), (1, 0))))
sheet.picture("square", centred(106), square())
sheet.picture("sparkle", centred(18), glow(0, 0, 15, WHITE, .7), sparkle(0, 0, 1.8))
sheet.picture("trail", (-200, -34, 224, 68), trail())
sheet.picture("beam", centred(200, 30), beam())
sheet.picture("puff", centred(34), puff())
sheet.picture("blast", centred(112), blast())
sheet.picture("grin", centred(80, 74), grin())
sheet.picture("comet", centred(34), comet())
sheet.picture("rider", centred(66, 56), place(rider(), -46, -50, .98))
sheet.picture("exhaust", (-48, -12, 48, 24), exhaust())
add_piece(sheet, "rocket", rocket(90), size=68)
add_piece(sheet, "dynamite", stick(), size=60)
add_piece(sheet, "bat_body", bat_body(), size=60, bleed=0)
sheet.picture("bat_wing", (-3, -24, 52, 42), place(bat_wing(), scale=.68))
sheet.picture("crackle", centred(44), crackle())
for index in range(3):
    sheet.picture(f"bolt{index}", (-30, 0, 60, 280), bolt(Random(index)), bleed=14)
for index, sweet in enumerate((PINK, TEAL)):
    sheet.picture(f"whirl{index}", centred(154, 68), whirl(Random(index + 5)))
    add_piece(sheet, f"bonbon{index}", bonbon(sweet), size=26, bleed=1)
for family, material in FAMILIES.items():
    sheet.picture(f"pop_{family}", centred(52), pop(material))
    for index, chip in enumerate(chips(material)):
        add_piece(sheet, f"chip_{family}{index}", chip, size=23, bleed=1)
sheet.print()
