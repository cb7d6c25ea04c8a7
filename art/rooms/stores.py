"""Barrels, crates, sacks and other things that are kept in corners."""

from brush import (CREAM, GOLD, IRON, OAK, PINE, RED, ROSE, STEEL, STRAW, TILT, WOOD, ball, beam, block, board, body,
                   both, contact, dot, eye, folds, gleam, hoop, nail, patch, rod, rope, turned)
from pen import box, darker, fill, join, lighter, oval, place, polar, stroke

BURLAP = "#d0a470"


def barrel(colour=WOOD, mouth=None):
    """104 high."""
    staves = [stroke(f"M{x * .8} 10Q{x * 1.22} -50 {x * .8} -104", darker(colour, .6), 1.3, .7)
              for x in range(-36, 40, 12)]
    hoops = [rod(hoop(radius, height), IRON, 6)
             + join(nail(*polar(0, -height, radius, angle, TILT), 1.5, STEEL) for angle in (60, 90, 120))
             for radius, height in ((39, 12), (44, 34), (44, 72), (39, 94))]
    return contact(42) + turned([(35, 0), (44, 52), (35, 104)], colour, staves, hoops, lid=colour, mouth=mouth,
                                glossy=False)


def crate(width=90, height=70, colour=PINE, back=(16, -14)):
    half = width / 2
    slats = [board(-half, -height * (row + 1) / 3, width, height / 3, darker(colour, .2)) for row in range(3)]
    frame = [beam((8 - half, -8), (half - 8, 8 - height), 11, colour),
             both(board(half - 12, -height, 12, height, colour)),
             [beam((-half, y), (half, y), 11, colour) for y in (-5.5, 5.5 - height)]]
    return contact(half * 1.1, 4, -3) + block(width, height, colour, slats, frame, back=back)


def _weave(colour):
    return stroke("".join(f"M{at} -100V10M-50 {at - 45}H50" for at in range(-50, 55, 5)), darker(colour, .5), .6, .25)


def sack(colour=BURLAP, emblem=None):
    shape = "M-12-68C-34-58-44-24-38-6Q-44 2-34 2Q0 8 34 2Q44 2 38-6C44-28 32-58 12-68Z"
    return join(contact(40), body("M-10-66L-21-86Q-12-82-8-89Q0-83 7-90Q12-82 22-85L10-66Z", colour, depth=3),
                body(shape, colour, _weave(colour), emblem and place(emblem, 0, -28),
                     folds(colour, [(-6, -68), (-16, -56), (-22, -42)], [(5, -68), (13, -58), (16, -46)],
                           [(-34, -8), (-20, -3), (-6, -4)]),
                     depth=9),
                rope("M-13-68Q0-63 13-68q8 6 6 18", 3))


def open_sack(*contents, colour=BURLAP, emblem=None):
    """Its contents stand at the level of its rolled rim."""
    return join(contact(40), patch(oval(0, -58, 33, 10), darker(colour, .5)), place(contents, 0, -52),
                body("M-32-54C-42-36-42-16-37-5Q-42 3-32 2Q0 8 32 2Q42 3 37-5C42-18 42-36 32-54Q0-44-32-54Z", colour,
                     _weave(colour), emblem and place(emblem, 0, -20), depth=9),
                rod("M-33-56Q0-42 33-56", lighter(colour, .15), 9))


def basket(*contents, handle=True, colour="#d89848"):
    wicker = [stroke(hoop(38, height), darker(colour, .5), 3.4, .6, dash="6 7" if height % 2 else "0 6.5 6 .5")
              for height in range(3, 34, 5)]
    return join(contact(34), handle and rope("M-32-30C-36-88 36-88 32-30", 5, colour),
                patch(oval(0, -32, 36, 9), darker(colour, .5)), place(contents, 0, -24),
                body("M-36-32Q0-16 36-32Q35-8 26 0Q0 8-26 0Q-35-8-36-32Z", colour, wicker, depth=6),
                rope(hoop(36, 32), 5, colour))


def bucket(colour=STEEL, mouth="#58a8d0"):
    return join(contact(22),
                turned([(18, 0), (25, 42)], colour, stroke(hoop(21, 9) + hoop(24, 32), darker(colour, .45), 2),
                       mouth=mouth),
                rod("M-25-38C-24-4 24-4 25-38", IRON, 1.6))


def rope_coil():
    """Hangs from a nail."""
    return join((rope(oval(shift, 30 + abs(shift), 17, 28), 4) for shift in (-5, 4, 0)), rope("M4 56q6 14-2 26", 4),
                rope("M-6 4H6M-6 9H6", 4))


def broom():
    bristles = stroke("".join(f"M{x * .3} -52Q{x} -28 {x * 1.1} 2" for x in range(-18, 20, 4)), darker(STRAW, .5), 1,
                      .7)
    return join(contact(20), rod("M0-50Q-5-110 3-176", WOOD, 6),
                body("M-7-58C-20-36-22-16-25 0l8-3l4 5l7-4l6 4l7-4l6 4l4-5l8 2C22-18 20-36 7-58Z", STRAW, bristles),
                rod("M-10-49H10M-12-43H12", RED, 2.6))


def boot(colour):
    return join(contact(20, 6),
                body("M-13-54H12Q9-32 11-22C22-20 33-16 32-3H-13Q-10-28-13-54Z", colour,
                     gleam((-7, -46), (-6, -30), (-7, -12), alpha=.5)),
                patch("M-14-4H33V1H2V-1H-2V1H-14Z", darker(colour, .5)),
                patch(box(-15, -57, 29, 8, 3), lighter(colour)))


def mouse(colour="#b8a4b4"):
    return join(contact(13), rod("M10-3C26 0 30-12 22-18", ROSE, 1.4),
                body("M-10 0C-16-22 10-30 13-6Q13 1 6 1Z", colour, fill(oval(-7, -7, 6, 8), CREAM), depth=3),
                ball(2, -33, 7, colour, dot(2, -33, 4.4, ROSE)),
                body("M-19-22Q-8-36 2-29Q8-18-4-16Q-12-16-19-22Z", colour, depth=2), ball(-19, -22, 1.8, ROSE),
                eye(-8, -25, 1.9), patch(oval(-10, -11, 3, 2), ROSE), patch(oval(-7, 0, 5, 1.8), ROSE))


def yarn(colour, radius=14):
    strands = [place(stroke("".join(f"M{-radius} {y}q{radius} -7 {2 * radius} 0" for y in range(0, radius + 3, 3)),
                            darker(colour, .45), .9),
                     0, -radius, turn=turn)
               for turn in (30, 150, 260)]
    return body(oval(0, -radius, radius), colour, strands)


def umbrella(colour):
    return join(rod("M0 0V-104c0-14-16-14-16-2", OAK, 3.4),
                body("M0-8L-14-78l7 4l7-6l7 6l7-4Z", colour, stroke("M0-8L-6-76M0-8L6-76", darker(colour, .5), 1),
                     depth=3),
                rod("M-8-50H8", GOLD, 2))
