"""A ferryman's gear."""

import math

import crockery
import study
import toys
from brush import (BLUE, COPPER, CREAM, GOLD, GREEN, INK, IRON, OAK, ORANGE, PINE, RED, ROPE, ROSE, STEEL, WHITE, WOOD,
                   arch, ball, board, body, both, chance, contact, dot, eye, flame, folds, gleam, hoop, leaf, nail,
                   patch, rod, rope, scallops, smile, star, symmetric, turned)
from pen import (along, blob, box, clipped, curve, darker, fill, glow, join, lighter, line, oval, place, polar, rounded,
                 stroke, tag, taper)


def ships_wheel():
    """About its hub."""
    handle = turned([(3, 60), (6, 74), (3, 86)], WOOD, glossy=False)
    return join((place([rod("M0 0V-60", WOOD, 6), ball(0, -32, 5.5, WOOD), handle], turn=turn)
                 for turn in range(10, 370, 45)),
                rod(oval(0, 0, 56), WOOD, 14), stroke(oval(0, 0, 56), GOLD, 3, dash=".1 22"), ball(0, 0, 16, GOLD),
                ball(0, 0, 6, COPPER))


def lifebuoy():
    ring = oval(0, 0, 33)
    return join(rope(rounded([polar(0, 0, 62, angle) for angle in (0, 90, 180, 270)], 40), 2.6), rod(ring, CREAM, 21),
                tag("path", d=ring, fill="none", stroke=RED, stroke_width=21, stroke_dasharray="0 15 22 14.8",
                    stroke_linecap="butt"),
                stroke(oval(-1.5, -1.5, 34), WHITE, 3, .4))


def oar(stripe=RED):
    return rod("M0 0V-170", PINE, 6) + body("M-3-160Q-15-180-14-238Q0-246 14-238Q15-180 3-160Z", PINE,
                                            stroke("M-16-222H16M-16-208H16", stripe, 7), depth=3)


def anchor():
    return join(rod(oval(0, -112, 9), IRON, 4), rod("M0-102V-6M-24-88H24", IRON, 8),
                rod("M-42-38Q-34-4 0-4T42-38", IRON, 8), both(patch("M46-52L52-26L30-36Z", IRON)),
                rope("M6-110C30-90-22-70-6-54S24-36 10-20", 3))


def net(points, drop):
    """Hangs from the curve through `points`, deepest in the middle."""
    def knot(column, row):
        x, y = along(points, column / 20)
        return x, y + drop * row / 6 * (.35 + math.sin(math.pi * column / 20))

    mesh = [line(knot(column, row), knot(column + side, row + 1)) for row in range(6)
            for column in range(row % 2, 21, 2) for side in (-1, 1) if 0 <= column + side <= 20]
    return join(stroke("".join(mesh), darker(ROPE, .6), 2.8), stroke("".join(mesh), ROPE, 1.4), rope(curve(points), 4))


def glass_float(colour):
    return stroke("M0-26V-14", ROPE, 2) + ball(0, 0, 15, colour, glow(4, 5, 12, WHITE, .7),
                                               stroke("M0-15L-14 4L0 15L14 4ZM-14-6H14", ROPE, 1.4))


def fish(colour="#78b0c8"):
    """Hangs by its tail."""
    scales = stroke("".join(f"M-12 {y}" + scallops(0, 24, y, 4, 2) for y in range(24, 48, 6)), darker(colour, .4), .8)
    return join(patch("M0 18L-12 0Q0 6 12 0Z", darker(colour, .2)), leaf(8, 40, 12, -50, darker(colour, .2)),
                body(symmetric((0, 12), (7, 26), (12, 46), (7, 64), (0, 70)), colour,
                     fill(oval(-9, 46, 7, 24), CREAM, .6), scales, depth=3),
                eye(2, 58, 3.2, WHITE))


def starfish(colour=ORANGE):
    return body(star(0, 0, 20, waist=.42), colour,
                (dot(*polar(0, 0, reach, angle), 1.3, CREAM) for angle in range(-90, 270, 72) for reach in (5, 10)),
                depth=2)


def stove():
    """Its plate is 128 high."""
    grate = arch(0, -42, 44, 44)
    return join(contact(52), both(rod("M28-22Q46-14 42 0", IRON, 8)),
                turned([(36, 18), (34, 26), (50, 60), (44, 100), (34, 116)], IRON, stroke(hoop(46, 100), COPPER, 4)),
                fill(grate, "url(#window-light)"), flame(-7, -43, 28), flame(8, -43, 22),
                stroke("M-11-42V-82M0-42V-86M11-42V-82", INK, 3), rod(grate, COPPER, 4),
                turned([(50, 116), (52, 128)], IRON, lid=IRON))


def raincoat():
    yellow = "#f8c430"
    return join(nail(0, -4, 4), both(body("M14 8Q40 14 46 92L30 96L20 40Z", darker(yellow, .12))),
                body("M-14 4H14Q32 30 38 130Q0 140-38 130Q-32 30-14 4Z", yellow,
                     stroke("M2 20V136", darker(yellow, .6), 1.4), both(patch(box(12, 84, 18, 20, 3), yellow)),
                     folds(yellow, [(-16, 30), (-20, 56), (-22, 80)]), depth=8),
                (ball(7, y, 2.6, OAK) for y in (40, 62, 84)), both(patch("M0 24L8 0L22 12Z", lighter(yellow))))


def concertina():
    pleats = [patch(f"M{x} -8l4 5l4-5V-42l-4-5l-4 5Z", RED if index % 2 else CREAM)
              for index, x in enumerate(range(-24, 24, 8))]
    return join(contact(34), pleats,
                both(body(box(22, -50, 13, 50, 5), OAK, stroke("M28-38V-12", CREAM, 3.4, dash=".1 8"), depth=2)))


def ship_in_a_bottle():
    shape = "M-44-8Q-48-24-44-40H18Q28-38 32-29H46V-19H32Q28-10 18-8Z"
    return join(both(patch(box(14, -9, 9, 9), OAK)), patch(box(44, -28, 10, 8, 2), PINE),
                body(shape, crockery.GLASS, fill(box(-50, -15, 90, 8), BLUE), place(toys.sailing_boat(), -12, -12, .3)),
                gleam((-38, -35), (-14, -36), (14, -35)))


def lily_pad(radius=26, blossom=False):
    pad = place(body(f"M0 0L{radius} -7A{radius} {radius} 0 1 0 {radius} 7Z", "#48a858", depth=3), squash=.36)
    return join(pad, blossom and [leaf(0, -2, 18, turn, ROSE) for turn in (-170, -10, -140, -40, -112, -68, -90)])


def cattails(count=5):
    rng = chance(count)
    return join(place([fill(taper([(0, 0), (-4, -50), (-18, -96)], 5, 6, 0), GREEN), rod("M0 0V-128", GREEN, 1.8),
                       rod("M0-90V-116", OAK, 8)],
                      scale=rng.uniform(.75, 1.05), turn=(index - count / 2 + .5) * 9, flip=index % 2)
                for index in range(count))


def washtub():
    staves = stroke("".join(f"M{x * .86} 24L{x} -60" for x in range(-80, 90, 20)), darker(WOOD, .6), 1.4)
    return join(contact(86),
                turned([(76, 0), (90, 56)], WOOD, staves, rod(hoop(80, 10) + hoop(87, 40), IRON, 6), mouth="#48b8b0",
                       glossy=False),
                rod(oval(0, -56, 90, 21.6), WOOD, 6))


def lobster_pot():
    cage = "M-44 0V-30C-44-70 44-70 44-30V0Z"
    mesh = stroke("".join(f"M{x} 0l60-70M{-x} 0l-60-70" for x in range(-100, 50, 12)), ROPE, 1.2)
    return join(contact(48), fill(cage, INK, .35), clipped(cage, mesh), rod(cage + "M-16 0V-58M16 0V-58", WOOD, 4),
                board(-48, -6, 96, 9, WOOD))


def heron():
    grey = "#a8b8e0"
    return join(contact(22), rod("M0-70V0h-14M8-70L24-46L2-40", GOLD, 2.6),
                rod("M-16-100C-40-120-4-140-16-166", lighter(grey), 11),
                body("M-26-100C-10-124 34-108 46-62C10-58-26-68-26-100Z", grey),
                leaf(-8, -100, 58, 34, darker(grey, .2)), leaf(-12, -176, 28, 10, IRON),
                ball(-18, -170, 11, lighter(grey)), patch("M-27-174L-62-164L-26-165Z", GOLD), eye(-21, -172, 2.4))


def chart():
    rng = chance("chart")
    return study.note(104, 78, fill(taper([(-52, 60), (-20, 34), (10, 52), (52, 18)], 12, 16, 10), "#78b8c8"),
                      (fill(blob(x, y, 11, 7, rng), "#a8b868") for x, y in ((-32, 20), (28, 60), (8, 22))),
                      stroke("M-38 66Q-10 70-6 44T32 34", RED, 1.4, dash="3 4"),
                      stroke("M32 28l9 9m0-9l-9 9", RED, 2.4))


def fishing_rod():
    return join(stroke("M34-250Q40-200 36-150", CREAM, .8), ball(36, -146, 6, RED, fill(box(28, -146, 16, 8), WHITE)),
                rod("M36-140v12q0 8-7 4", STEEL, 1.2),
                body(taper([(0, 0), (4, -130), (34, -252)], 7, 4, 2), PINE, depth=1), ball(8, -44, 9, STEEL),
                rod("M8-44l9 8", IRON, 2))


def sock(colour):
    """Pegged by its cuff."""
    return body("M-7 0H8V26Q8 32-8 42Q-20 42-16 32L-7 24Z", colour, stroke("M-8 6H8M-8 15H8M-8 24H8", CREAM, 4),
                depth=2) + rod("M0-6V4", PINE, 3)


def sou_wester():
    return body(oval(0, 0, 36, 11),
                "#f8c430") + turned([(21, 2), (19, 14), (9, 24)], "#f8c430", stroke(hoop(22, 5), OAK, 2))


def crab():
    claw = body("M24-22C14-36 24-48 32-46L30-36L39-42C44-32 36-22 24-22Z", RED, depth=2)
    return join(contact(26), both(rod("M14-8l14-2l5 10M12-6l9 1l3 6M14-16L26-24M6-22v-8", RED, 2.6), claw),
                body(oval(0, -13, 20, 12), RED), both(eye(6, -31, 4, WHITE)), smile(0, -14, 6))


def conch():
    return join(contact(20),
                body("M-26-10L-12-22Q6-34 18-18L26-2Q0 4-26-10Z", CREAM,
                     stroke("M-16-19q4 6 0 13M-6-26q7 10 0 24", OAK, 1), depth=3),
                place(patch(oval(0, 0, 7, 12), ROSE), 13, -12, turn=-30))
