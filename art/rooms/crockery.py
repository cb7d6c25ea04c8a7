"""Pots, jars, cups and plates."""

from brush import (COPPER, CREAM, GOLD, IRON, OAK, PINE, RED, ROPE, STEEL, TILT, ball, body, both, chance, contact, dot,
                   folds, gleam, hoop, nail, patch, recess, rod, rounding, scribble, turned, varied)
from pen import box, darker, fill, join, lighter, linear, oval, place, polar, radial, stroke

GLASS = "#b4dce0"


def _spots(colour, radius, top):
    return [dot(x + row % 2 * 6, -y, 2.4, colour) for row, y in enumerate(range(6, top, 9))
            for x in range(-radius, radius, 12)]


def jug(colour, trim=CREAM):
    return join(contact(18), rod("M11-46C36-52 34-20 17-16", colour, 4.5), patch("M-10-40L-21-55L-6-54Z", colour),
                turned([(13, 0), (20, 14), (18, 28), (11, 42), (13, 53)], colour, stroke(hoop(21, 24), trim, 7),
                       stroke(hoop(21, 24), colour, 2.6, dash=".1 6"), mouth=darker(colour)))


def teapot(colour, spots=CREAM):
    return join(contact(26), rod("M20-36C48-46 46-10 22-12", colour, 5),
                body("M-20-10C-40-12-36-32-47-40L-38-42C-30-36-32-28-20-28Z", colour, depth=3),
                turned([(15, 0), (27, 14), (26, 30), (14, 42)], colour, _spots(spots, 30, 40)),
                turned([(15, 42), (11, 47), (3, 50)], spots), ball(0, -53, 4, colour))


def cup(colour, saucer=True):
    return join(contact(14), saucer and patch(oval(0, -1, 19, 4.5), CREAM), rod("M11-17C24-20 22-5 9-7", colour, 2.6),
                turned([(6, 2), (12, 9), (13, 21)], colour, stroke(hoop(13, 16), CREAM, 2), mouth=OAK))


def tankard(colour=STEEL):
    return join(contact(15), rod("M12-30H20Q26-20 20-9H12", colour, 3.6),
                turned([(15, 0), (13, 18), (13, 36)], colour, stroke(hoop(15, 7) + hoop(14, 29), darker(colour, .5), 2),
                       mouth=OAK))


def jam_jar(colour, cloth=RED):
    cover = "M-13-37Q0-42 13-37L14-31L19-23L11-26L6-21L0-26L-7-21L-11-26L-19-23L-14-31Z"
    return join(contact(15), turned([(13, 0), (16, 6), (16, 24), (12, 32)], colour, patch(oval(1, -11, 9, 6), CREAM),
                                    scribble(-4, -12, 10, 2, gap=3)),
                body(cover, cloth, _spots(CREAM, 20, 44), depth=2), stroke(hoop(14, 32), ROPE, 1.6))


def glass_jar(colour, height=46):
    """Full of sweets, marbles or pickles of about that colour."""
    rng = chance(colour, height)
    filling = [ball(x + rng.uniform(-2, 2) + row % 2 * 4, -y, 4.8, varied(colour, rng, .4))
               for row, y in enumerate(range(3, height - 14, 8)) for x in (-13, -4, 5, 13)]
    return join(contact(17),
                turned([(15, 0), (18, 6), (18, height - 12), (13, height - 4), (13, height)], GLASS, filling),
                turned([(15, height - 2), (15, height + 4)], COPPER, lid=COPPER))


def crock(colour, height=44):
    return join(contact(19),
                turned([(15, 0), (21, height * .4), (19, height * .8), (16, height)], colour,
                       patch(box(-10, -height * .58, 22, 15, 5), CREAM), scribble(-6, -height * .58 + 6, 14, 2)),
                turned([(18, height), (13, height + 6), (3, height + 8)], darker(colour, .15)),
                ball(0, -height - 11, 4, colour))


def tin(colour, height=34):
    return join(contact(14),
                turned([(14, 0), (14, height)], STEEL, stroke(hoop(16, height / 2 + 1), colour, height * .62),
                       dot(0, 3 - height / 2, 6, CREAM), dot(0, 3 - height / 2, 3, darker(colour)), lid=STEEL))


def bottle(colour):
    return join(contact(12), turned([(3.5, 60), (4, 70)], PINE, lid=PINE),
                turned([(11, 0), (12, 5), (12, 32), (5, 44), (4.5, 58), (6, 63)], colour,
                       stroke(hoop(14, 21), CREAM, 15), scribble(-6, -21, 13, 2)))


def plate(colour, radius=26):
    """Stands on its edge."""
    petals = [fill(oval(*polar(0, -radius, radius * .24, angle), radius * .13), colour) for angle in range(0, 360, 60)]
    return body(oval(0, -radius, radius), CREAM, stroke(oval(0, -radius, radius * .84), colour, radius * .22),
                stroke(oval(0, -radius, radius * .84), CREAM, radius * .1, dash=".1 6"),
                stroke(oval(0, -radius, radius * .6), darker(CREAM), 1), petals, dot(0, -radius, radius * .1, GOLD),
                depth=3)


def platter(radius, colour=STEEL):
    return join(contact(radius * .8), body(oval(0, -3, radius, radius * TILT), colour, depth=2),
                stroke(oval(0, -3, radius * .72, radius * .16), darker(colour, .35), 1.2))


def bowl(colour, *contents, radius=32):
    return join(contact(radius * .8), patch(oval(0, -radius * .7, radius, radius * TILT), darker(colour, .4)), contents,
                body(f"{hoop(radius, radius * .7)}C{radius} {radius * .3} {-radius} {radius * .3} "
                     f"{-radius} {-radius * .7}Z",
                     colour, stroke(hoop(radius, radius * .42), CREAM, 3, .9, dash="5 5"), paint=rounding(colour)),
                rod(hoop(radius, radius * .7), lighter(colour), 2))


def bowl_stack(*colours):
    return join(contact(20),
                (place(turned([(11, 0), (19, 7), (22, 15)], colour, mouth=colour), index % 2 * 2, -8 * index)
                 for index, colour in enumerate(colours)))


def pan(radius, colour=COPPER):
    middle = 44 + radius
    return join(nail(0, 0), rod("M0 8V46", IRON, 5), stroke(oval(0, 4, 3.4), IRON, 2),
                body(oval(0, middle, radius), colour),
                recess(oval(0, middle, radius * .78), linear(darker(colour, .15), lighter(colour, .4), towards=(1, 1))),
                gleam(*(polar(0, middle, radius * .62, angle) for angle in (0, 40, 85))))


def ladle(colour=STEEL):
    return nail(0, 0) + rod("M3 4Q0-4 0 6V58", colour, 3) + ball(0, 66, 11, colour, dot(1, 65, 8, darker(colour, .35)))


def whisk():
    return join(nail(0, 0), (stroke(f"M0 30C{-reach} 76 {reach} 76 0 30", STEEL, 1.4) for reach in (14, 28, 42)),
                rod("M0 3V30", RED, 5))


def kettle(colour=COPPER):
    return join(contact(26), rod("M-17-34C-24-72 24-72 17-34", IRON, 3), rod("M-8-62H8", OAK, 6),
                body("M-22-8C-40-12-36-30-45-38L-37-40C-30-32-30-24-20-24Z", colour, depth=3),
                turned([(26, 0), (28, 10), (23, 28), (12, 38)], colour, stroke(hoop(28, 9), darker(colour), 1.4),
                       lid=colour),
                ball(0, -42, 4, IRON))


def cauldron(brew="#8ce434"):
    bubbles = [ball(x, y, radius, brew)
               for x, y, radius in ((-18, -66, 7), (10, -67, 9), (26, -64, 5), (-4, -86, 4.5), (14, -100, 3.4))]
    rim = oval(0, -62, 42, 42 * TILT)
    return join(both(rod("M26-8L33 6", IRON, 7), rod(oval(50, -44, 6, 9), IRON, 2.6)),
                turned([(24, 0), (46, 18), (49, 40), (39, 60)], IRON), fill(rim, radial(lighter(brew, .7), brew)),
                rod(rim, IRON, 6), patch("M-26-56q2 18 7 16q4-1 4-9q6 6 9-5q-10-4-20-2Z", brew), bubbles)


def goblet(colour=GOLD, drink="#a01c44"):
    return join(contact(11), turned([(11, 0), (3, 5), (2.4, 13), (5, 16), (3, 19), (11, 27), (13, 42)], colour,
                                    dot(0, -29, 2.8, RED), mouth=drink))


def flowerpot(*plant, colour="#d8703c"):
    return join(contact(16), place(plant, 0, -28), turned([(12, 0), (17, 24)], colour, glossy=False),
                body(box(-20, -31, 40, 10, 3), colour, depth=2, paint=rounding(colour)))


def tea_towel(colour):
    stripes = stroke("M-20 48H20M-20 56H20M-10 0V70M10 0V70", colour, 3, .7)
    return rod("M-26 0H26", GOLD,
               3) + body("M-17-3H17L20 66Q0 72-19 66Z", CREAM, stripes, folds(CREAM, [(-4, 0), (-3, 30), (-6, 60)]))
