"""Books, papers and a scholar's instruments."""

from brush import (CREAM, GOLD, INK, OAK, PLUM, RED, ROSE, WHITE, WOOD, ball, block, body, both, bow, chance, contact,
                   dot, gleam, hoop, lathe, moon, patch, rod, rounding, scribble, spiral, star, turned, varied)
from pen import blob, box, clipped, darker, fill, glow, join, linear, oval, place, stroke

BINDINGS = ("#b83c48", "#2c8c8c", "#7848a8", "#c88838", "#4868b8", "#588c40", "#a85838", "#c85c84")
PAPER = "#f8e4b8"


def spine(width, height, colour, style=0):
    middle = width / 2
    ornament = (fill(box(2.5, -height * .68, width - 5, height * .22, 1), PAPER, .9),
                fill(star(middle, -height / 2, width * .32, 4), GOLD),
                stroke(f"M{middle} {-height * .68}V{-height * .3}", GOLD, 2, dash="3 3"),
                fill(box(0, -height * .66, width, height * .3), darker(colour, .5)))[style]
    return join(fill(box(0, -height, width, height, 2.5), rounding(colour), edge=darker(colour, .8), width=.9),
                stroke(f"M1 -6H{width - 1}M1 {6 - height}H{width - 1}M1 {9 - height}H{width - 1}", GOLD, 1.1, .85),
                ornament)


def books(width, height=54, seed=0):
    """A row that runs right from its origin; the last one leans."""
    rng, row, x = chance(width, height, seed), [], 0
    while x < width - 26:
        thick = rng.uniform(10, 18)
        row.append(place(spine(thick, height * rng.uniform(.72, 1), varied(rng.choice(BINDINGS), rng),
                               rng.randrange(4)),
                         x))
        x += thick + 1
    return join(row, place(spine(11, height * .8, rng.choice(BINDINGS), 1), x + 9, 0, turn=-12))


def book_pile(count, width=64, seed=0):
    """Each book is 14 thick."""
    rng, pile = chance(count, width, seed), [contact(width * .55)]
    for index in range(count):
        half, colour = width / 2 * rng.uniform(.85, 1.05) - index, rng.choice(BINDINGS)
        pages = join(fill(box(4 - half, -11, 2 * half - 5, 8, 2), linear(darker(PAPER, .3), PAPER, PAPER)),
                     stroke(f"M{7 - half} -8H{half - 3}M{7 - half} -5.5H{half - 3}", darker(PAPER), .6))
        tooling = both(stroke(f"M{half - 7} -13V-1M{half - 11} -13V-1", GOLD,
                              1.3)) + fill(box(-9, -10, 18, 6, 1), PAPER, .8)
        pile.append(place(block(2 * half, 14, colour, rng.choice((pages, tooling)), back=(7, -7)), rng.uniform(-5, 5),
                          -14 * index, turn=rng.uniform(-2, 2)))
    return join(pile)


def open_book(colour=BINDINGS[0]):
    page = body("M0-4Q20-14 44-7L38-46Q18-54 0-42Z", PAPER, depth=2)
    return join(contact(46), patch("M-50-2L-43-44H43L50-2Q8-2 0 2Q-8-2-50-2Z", colour),
                both(patch("M0-1Q22-8 47-4L40-44H0Z", darker(PAPER, .15)), page),
                place(scribble(-35, -39, 28, 7), turn=1), fill(moon(20, -35, 7), PLUM), scribble(8, -23, 28, 3),
                patch("M-2-4V12l3-3l3 3V-4Z", RED))


def scroll(length=60, tie=RED):
    """Lies on its side."""
    return join(body(box(-length / 2, -13, length, 13, 4), PAPER, depth=2, paint=rounding(PAPER, (0, 1))),
                patch(oval(length / 2 - 2, -6.5, 4, 6.5), PAPER),
                stroke(spiral(length / 2 - 2, -6.5, 3.4, 1.5), OAK, .8), bow(-4, -8, tie, .5))


def note(width=34, height=44, *drawing, pin=RED):
    """A sheet pinned by the middle of its top."""
    half = width / 2
    return join(body(f"M{-half} 0H{half}Q{half - 2} {height / 2} {half + 1} {height - 6}"
                     f"l-7 6H{-half}Q{2 - half} {height / 2} {-half} 0Z",
                     PAPER, drawing or scribble(5 - half, 12, width - 10, (height - 14) // 5, gap=5), depth=2),
                pin and ball(0, 4, 2.6, pin))


def feather(colour=CREAM):
    return join(body("M0-10C-12-26-6-52 10-64C10-54 14-48 10-42l-4 2l5 1C10-26 6-16 0-10Z", colour, depth=2),
                stroke("M-1 4Q0-34 8-56", darker(colour, .5), 1.1))


def inkwell(plume=CREAM):
    return join(contact(13), place(feather(plume), 1, -20, turn=10),
                turned([(12, 0), (14, 8), (7, 16), (7, 21)], "#404898", mouth=INK))


def hourglass(sand=ROSE):
    glass = lathe([(14, 6), (15, 18), (3, 34), (15, 50), (14, 62)])
    return join(contact(22), turned([(22, 0), (22, 6)], WOOD, lid=WOOD),
                fill(glass, "#cce8f4", .45, edge="#7c9cc4", width=.7),
                clipped(glass, fill("M-16 0V-10Q-6-14 0-21Q6-14 16-10V0ZM-14-46H14L1-33V-18H-1V-33Z", sand)),
                gleam((-10, -58), (-11, -50), (-6, -42), width=2), both(rod("M18-6V-62", GOLD, 2.6)),
                turned([(22, 62), (22, 68)], WOOD, lid=WOOD))


def globe():
    rng = chance("lands")
    lands = [fill(blob(x, y, rx, ry, rng, .4, 11), "#d8c470", edge=OAK, width=.6)
             for x, y, rx, ry in ((-18, -100, 15, 12), (-10, -72, 9, 15), (20, -96, 16, 14), (22, -68, 8, 6))]
    return join(contact(28), turned([(27, 0), (22, 6), (6, 12), (10, 24), (5, 34), (6, 44)], OAK),
                ball(0, -86, 36, "#3c9cb0", lands, stroke(oval(0, -86, 17, 36) + hoop(36, 86), CREAM, .7, .5)),
                rod("M17-125A42 42 0 0 1-17-47", GOLD, 4), ball(18, -128, 3.4, GOLD))


def skull():
    return join(contact(17), body("M-11 0V-8C-26-14-22-42 0-42C22-42 26-14 11-8V0Q0 3-11 0Z", "#f0e4d0"),
                both(fill(oval(8.5, -20, 5.6, 6.4), "#402858"), dot(7.5, -21.5, 1.5, WHITE)),
                fill("M0-15l3 5h-6Z", "#402858"), stroke("M-5-5V1M0-5V1M5-5V1", "#806880", 1.1))


def crystal_ball(colour="#b484f4"):
    return join(contact(20),
                ball(0, -34, 23, colour, glow(2, -30, 22, WHITE, .7), stroke(spiral(1, -32, 14, 1.6), WHITE, 1.6, .6)),
                body("M-20 1Q-12-6-16-18Q0-9 16-18Q12-6 20 1Q0 7-20 1Z", GOLD, depth=3, paint=rounding(GOLD)))


def telescope():
    tube = [turned([(radius, start), (radius, end)], colour, lid=colour)
            for radius, start, end, colour in ((4, -46, -26, GOLD), (7, -28, 0, GOLD), (10, -2, 44, "#404898"),
                                               (12, 42, 52, GOLD))]
    return join(contact(34), rod("M0-92L4-8", OAK, 4), both(rod("M0-92L30 0", WOOD, 5)), place(tube, 0, -102, turn=-62),
                ball(0, -94, 6, GOLD))
