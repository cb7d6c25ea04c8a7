"""Shelves, tables, seats and what hangs on walls."""

from brush import (CREAM, GOLD, INK, OAK, PINE, RED, WOOD, arch, ball, beam, board, body, both, contact, dot, folds,
                   grain, leaf, nail, patch, recess, rod, rope, rounding, scallops, spiral, symmetric, turned)
from pen import (SHADOW, box, clipped, darker, fill, glow, join, lighter, line, oval, place, polar, rounded, stroke,
                 taper)


def shelf(width, colour=WOOD):
    """Its origin is in the middle of its top."""
    bracket = body("M-5 8H5V20Q9 28 2 32Q5 38 0 42Q-5 38-2 32Q-9 28-5 20Z", darker(colour, .2), depth=2)
    return join(both(place(bracket, width / 2 - 22)), board(-width / 2, 0, width, 11, colour))


def leg(height, colour=WOOD):
    profile = ((5, 0), (8, .06), (5, .13), (8, .42), (12, .62), (6, .72), (11, .77), (7, .82), (11, .86), (11, 1))
    return turned([(radius, share * height) for radius, share in profile], colour, glossy=False)


def table_top(width, depth, colour):
    """Its origin is in the middle of the front edge."""
    half = width / 2
    top = rounded([(-half, 0), (half, 0), (half - depth * .6, -depth), (depth * .6 - half, -depth)], 5)
    seams = [stroke(f"M{-half} {-depth * share}H{half}", darker(colour, .5), 1.2, .6) for share in (.38, .72)]
    return join(body(top, lighter(colour, .15), grain(-half, -depth, width, depth, colour), seams, depth=2),
                board(-half, -2, width, 14, colour))


def table(width, height, colour=WOOD, depth=34):
    half = width / 2
    return join(glow(8, -depth * .3, half * 1.35, SHADOW, .7, depth),
                both(place(leg(height - 10, darker(colour, .35)), half - 22 - depth * .5, -depth * .7)),
                both(place(leg(height - 8, colour), half - 20)),
                board(12 - half, 10 - height, width - 24, 20, darker(colour, .2)),
                place(table_top(width, depth, colour), 0, -height))


def stool(colour=WOOD):
    return join(contact(32), rod("M2-50L4-10", darker(colour), 6), rod("M-22-20H22", colour, 4),
                both(rod("M16-50L26 0", colour, 7)),
                turned([(31, 48), (33, 53), (31, 57)], colour, lid=colour, glossy=False))


def drawer(x, y, width, height, colour, knob=GOLD):
    return join(board(x, y, width, height, colour),
                stroke(box(x + 5, y + 5, width - 10, height - 10, 3), darker(colour, .45), 1.2),
                ball(x + width / 2, y + height / 2, 4, knob))


def cupboard_door(x, y, width, height, colour, motif=None):
    panel = arch(x + width / 2, y + height - 10, width - 22, height - 20) if height > width else \
        box(x + 10, y + 10, width - 20, height - 20, 6)
    return join(board(x, y, width, height, colour), recess(panel, darker(colour, .14)),
                stroke(panel, lighter(colour, .4), 1.2, .7), motif and place(motif, x + width / 2, y + height / 2),
                ball(x + width - 6, y + height / 2, 3.4, GOLD))


def ladder(height, colour=PINE, width=50):
    return join(contact(width * .6),
                (rod(f"M{-width / 2} {-y}l{width} {y % 3 - 1}", colour, 6) for y in range(28, height - 8, 38)),
                both(board(width / 2 - 5, -height, 10, height, colour)))


def armchair(colour):
    back = symmetric((0, -196), (40, -188), (68, -164), (62, -120), (58, -60), (0, -56))
    buttons = [dot(x + row % 2 * 14 - 35, y, 2.4, darker(colour, .7)) + stroke(
        f"M{x + row % 2 * 14 - 49} {y - 22}l28 44m0-44l-28 44", darker(colour, .4), 1.2, .45)
        for row, y in enumerate((-166, -144, -122, -100)) for x in (0, 28, 56)]
    arm = body("M52-18V-76C40-88 48-110 68-110C90-110 96-86 80-74L76-18Z", colour,
               stroke(spiral(68, -92, 12, 1.5), darker(colour, .5), 1.6), depth=6)
    return join(contact(80), both(place(leg(24, OAK), 62)), body(back, colour, buttons, depth=12),
                body(box(-62, -46, 124, 30, 8), darker(colour, .15),
                     [nail(x, -23, 2, GOLD) for x in range(-52, 56, 10)]),
                body(box(-58, -72, 116, 32, 16), lighter(colour, .1), depth=7), both(arm))


def cushion(colour):
    shape = "M-34-22Q0-32 34-22Q30-12 38-2Q0 8-38-2Q-30-12-34-22Z"
    return join(body(shape, colour, folds(colour, [(-28, -19), (-14, -15), (-4, -13)], [(30, -4), (16, -9), (5, -12)]),
                     depth=6),
                both(ball(38, -1, 3.4, GOLD), ball(34, -22, 3, GOLD)))


def picture_frame(width, height, *picture, colour=GOLD, round_=False):
    """Its origin is in the middle."""
    shape = oval(0, 0, width / 2, height / 2) if round_ else box(-width / 2, -height / 2, width, height, 2)
    return join(stroke(f"M{-width / 4} {-height / 2}L0 {-height / 2 - 16}L{width / 4} {-height / 2}", INK, 1.2),
                nail(0, -height / 2 - 16), clipped(shape, picture), rod(shape, colour, 7),
                stroke(shape, darker(colour, .5), 1.8, .7, dash=".1 5"))


def dial(radius, rim=GOLD):
    ticks = [line(polar(0, 0, radius * .68, angle), polar(0, 0, radius * .82, angle)) for angle in range(0, 360, 30)]
    hands = line(polar(0, 0, radius * .42, -140), (0, 0), polar(0, 0, radius * .62, -50))
    return join(body(oval(0, 0, radius), CREAM, depth=3), rod(oval(0, 0, radius), rim, radius * .18),
                stroke("".join(ticks), OAK, radius * .06), stroke(hands, INK, radius * .1), dot(0, 0, radius * .1, RED))


def cuckoo_clock():
    weight = body(oval(0, 0, 5, 13), OAK, stroke("M-5-6L5 0L-5 6M5-6L-5 0L5 6", INK, .8))
    return join(stroke("M-12 40V88M12 40V70", GOLD, 1.6, dash="2 2"), place(weight, -12, 98), place(weight, 12, 80),
                body("M-30 42V-18L0-48L30-18V42Q0 52-30 42Z", WOOD, planking_lines(30, -48, 50)),
                place(dial(20), 0, 14), recess(arch(0, -12, 15, 20), INK), ball(0, -19, 5, GOLD),
                patch("M3-21l7 2l-7 2Z", RED),
                both(beam((0, -52), (42, -10), 9, RED), leaf(4, 46, 26, -12), leaf(2, -56, 20, -30)))


def planking_lines(half, top, bottom):
    return stroke("".join(f"M{x} {top}V{bottom}" for x in range(-half, half, 10)), INK, .8, .3)


def curtain(width, height, colour, *pattern):
    """Hangs right of its origin and is tied back to the left."""
    waist, tie = width * .36, height * .62
    shape = (f"M0 0H{width}C{width} {tie * .5} {width * .7} {tie * .85} {waist} {tie}"
             f"Q{width * .6} {height * .85} {width * .58} {height}{scallops(width * .58, 0, height, 3, 4)}Z")
    pleats = [[(width * share, -10), (width * share * .88, tie * .55), (waist * share, tie),
               (width * .56 * share, height + 10)]
              for share in (.18, .42, .66, .88)]
    return join(body(shape, colour, pattern, folds(colour, *pleats, width=width * .11),
                     (place(fill(taper(pleat, 0, width * .07, 0), lighter(colour, .45), .5), -width * .09)
                      for pleat in pleats),
                     depth=6),
                rope(f"M-1 {tie - 5}Q{waist / 2} {tie + 8} {waist + 2} {tie}", 4, GOLD))


def chest(colour=OAK, trim=GOLD):
    lid = "M-56-50C-58-92 58-92 56-50Z"
    straps = both(fill(box(30, -90, 11, 90), rounding(trim), edge=darker(trim, .7), width=.8),
                  [nail(35.5, y, 1.8, trim) for y in range(-68, 0, 14)])
    return join(contact(60), body(box(-54, -52, 108, 52, 4), colour, grain(-54, -52, 108, 52, colour), straps, depth=6),
                body(lid, lighter(colour, .1), grain(-56, -84, 112, 34, colour), straps),
                rod("M-56-50H56M-54-2H54", trim, 4), patch("M-9-58H9V-42L0-34L-9-42Z", trim), dot(0, -49, 2.6, INK),
                stroke("M0-48V-42", INK, 2))


def wall_panel(x, y, width, height, colour=OAK):
    inset = box(x + 12, y + 16, width - 24, height - 32, 5)
    return join(board(x, y, width, height, colour), recess(inset, darker(colour, .15)), stroke(inset, GOLD, 1.4, .7))
