"""The barn's animals, tools and straw."""

import math

import food
import study
from brush import (BLUE, CREAM, GOLD, GREEN, INK, IRON, OAK, ORANGE, PINE, RED, ROSE, STEEL, STRAW, TEAL, WHITE, WOOD,
                   ball, block, blush, body, both, bow, chance, contact, dot, eye, face, heart, hoop, leaf, nail, patch,
                   rod, rope, scallops, shut_eye, smile, spiral, star, symmetric, turned, varied)
from pen import blob, box, curve, darker, fill, join, lighter, line, oval, place, polar, stroke, taper


def wisp(rng):
    return stroke(f"M-9 0q9 {rng.uniform(-5, 5)} 18 0", varied(STRAW, rng, .4), 1.6)


def _straws(width, height, count, slant):
    rng = chance(width, height)
    return [place(wisp(rng), rng.uniform(-width / 2, width / 2), -rng.uniform(0, height),
                  turn=slant + rng.uniform(-24, 24))
            for _ in range(count)]


def bale(width=120, height=56):
    return join(contact(width * .55), block(width, height, darker(STRAW, .1), back=(16, -16)),
                _straws(width - 6, height, 110, 0), place(_straws(width, 14, 40, -8), 8, -height),
                (rope(f"M{x} 0q-3 {-height / 2} 0 {-height}l16-16", 2, "#a85838") for x in (-width / 4, width / 4)))


def haystack(width, height):
    rng = chance(width)
    mound = curve([(-width / 2, 0), (-width * .36, -height * .6), (0, -height), (width * .34, -height * .66),
                   (width / 2, 0), (0, 8)],
                  closed=True)
    straws = [place(wisp(rng), *polar(0, 0, width / 2 * math.sqrt(rng.random()), angle, 2 * height / width), 1.3,
                    turn=90 - (angle - 270) * .7 + rng.uniform(-25, 25))
              for angle in (rng.uniform(180, 360) for _ in range(int(width * height / 40)))]
    return join(contact(width / 2), body(mound, darker(STRAW, .1), depth=14), straws)


def sheaf():
    ear = [patch(oval(side * 2.4, y, 2.4, 4), STRAW) for y in range(-22, 2, 5) for side in (-1, 1)]
    stalks = [place([rod("M0 44V-38", STRAW, 1.6), place(ear, 0, -38)], 0, -44, scale, turn=turn)
              for turn, scale in ((-24, .9), (24, .9), (-16, 1), (16, 1), (-8, 1.04), (8, 1.02), (0, 1), (-11, .8),
                                  (12, .8))]
    return join(contact(24), stalks, bow(0, -44, RED, .9))


def wheel(radius, colour=WOOD, spokes=range(0, 360, 45)):
    """About its hub."""
    return join((rod(line((0, 0), polar(0, 0, radius, angle)), colour, radius * .1) for angle in spokes),
                rod(oval(0, 0, radius), IRON, radius * .14), rod(oval(0, 0, radius * .9), colour, radius * .15),
                ball(0, 0, radius * .2, colour), ball(0, 0, radius * .09, IRON))


def pitchfork():
    return rod("M0 0V-140", PINE, 5) + rod("M-15-192C-20-140 20-140 15-192M0-136V-196", STEEL, 3)


def spade():
    return join(rod("M0-40V-128", PINE, 5), rod("M0-126L-10-146H10Z", PINE, 3.4),
                body("M-17-48H17V-18Q14-4 0 2Q-14-4-17-18Z", STEEL, stroke("M0-48V-22", IRON, 3)))


def saw():
    return join(body("M-12 24H13L4 104H-8" + "l-4-4l3.6-4" * 10 + "Z", STEEL, depth=2),
                rod("M-9 26V4Q2-4 11 6V26Z", RED, 5))


def hammer():
    return rod("M0 10V66", PINE, 6) + body("M-17 4H6Q18 4 22 18Q14 12 6 15H-17Z", IRON, depth=2)


def sickle():
    return body("M-2 44C-34 34-22-8 14 2C-12 2-18 28 3 38Z", STEEL, depth=2) + rod("M1 42V66", WOOD, 6)


def pliers():
    return both(rod("M-2 2Q-8 10 0 20", IRON, 4), rod("M0 20Q12 36 7 60", TEAL, 4)) + nail(0, 20, 3, STEEL)


def horseshoe():
    shape = "M-9-12C-22 18 22 18 9-12"
    return rod(shape, STEEL, 5) + stroke(shape, INK, 1.6, dash=".1 6")


def churn():
    return join(contact(26), both(rod("M18-62q14 0 8 14", IRON, 2.4)),
                turned([(25, 0), (25, 48), (23, 56), (14, 68), (14, 76), (18, 82)], STEEL,
                       stroke(hoop(26, 8) + hoop(26, 48), IRON, 3), lid=STEEL),
                rod("M-6-83q6-9 12 0", IRON, 2.4))


def watering_can(colour=TEAL):
    return join(contact(26), rod("M18-38C48-44 44-8 22-10", colour, 4), rod("M-20-10L-48-44", colour, 6),
                place(turned([(4, 0), (10, 10)], GOLD, lid=GOLD), -47, -43, turn=-40),
                turned([(24, 0), (21, 44)], colour, stroke(hoop(24, 8) + hoop(22, 36), darker(colour), 1.6),
                       fill(heart(0, -18, 6), CREAM), mouth=colour))


def hen(colour="#d87838"):
    wing = body("M-8-30Q14-40 26-30Q22-24 24-22Q16-20 17-16Q8-16 6-12Q-12-12-8-30Z", darker(colour, .15), depth=3)
    return join((leaf(22, -26, 30, turn, darker(colour, .3)) for turn in (-30, -55, -80)),
                (ball(x, y, 4.4, RED) for x, y in ((-25, -60), (-19, -64), (-12, -62))),
                body("M-31-48C-30-64-8-64-7-46C0-36 20-38 32-42C38-12 20 2-2 2C-30 2-36-24-31-48Z", colour,
                     stroke("M-33-36" + scallops(-33, -5, -36, 4, 3), lighter(colour, .6), 1.6), depth=7),
                wing, patch(oval(-31, -39, 3, 5), RED), patch("M-30-51L-41-46L-30-43Z", GOLD), eye(-22, -50, 2.6),
                blush(-19, -43, 3))


def chick():
    return join(contact(10), stroke("M-3-4V1h-3M3-4V1h-3", ORANGE, 1.4), ball(1, -11, 10, "#ffe050", ry=8.5),
                ball(-5, -22, 7, "#ffe050"), patch("M-11-24l-5 2l5 2Z", ORANGE), eye(-7, -23, 1.4),
                leaf(0, -12, 10, 10, GOLD))


def egg():
    return body(symmetric((0, -19), (6, -14), (7.5, -5), (0, 0)), CREAM, depth=2)


def cow():
    """Head and shoulders, by the middle of the chest; the collar's ring is at the origin."""
    hide, spot = "#fff4e4", "#8c5038"
    ear = body("M28-100C46-116 66-108 70-98C60-84 42-84 30-90Z", spot, fill(oval(50, -98, 12, 6), ROSE))
    horn = body("M16-116Q30-120 30-140Q44-120 28-106Z", "#f0d8a0", depth=2)
    head = symmetric((0, -122), (26, -114), (36, -84), (34, -50), (0, -36))
    return join(body("M-52 60C-60-20-40-70 0-70C50-70 60-40 120-36Q150-30 150 60Z", hide,
                     fill(blob(84, -16, 34, 26, chance(2), .3), spot), fill(blob(-46, 10, 20, 26, chance(3), .3), spot),
                     depth=14),
                rod("M-42-42Q0 24 44-44", RED, 8), both(ear, horn),
                body(head, hide, fill(blob(22, -92, 22, 26, chance(4)), spot), depth=8),
                body("M-14-118Q-12-134-2-126Q4-138 10-124Q20-126 14-112Q6-104 2-112Q-8-102-14-118Z", "#c87838",
                     depth=2),
                both(eye(17, -84, 8, WHITE, (-.3, .4))),
                body(symmetric((0, -68), (28, -64), (40, -44), (28, -24), (0, -20)), "#f8b0a8", depth=6),
                both(fill(oval(15, -52, 4, 5.5), "#a84858")), smile(0, -37, 15, "#a84858"),
                rod("M14-34Q34-30 50-40", GREEN, 1.4), place(food.flower(WHITE, 10), 52, -42))


def piglet():
    skin = "#f8a8a8"
    return join(contact(40), rod(spiral(46, -38, 7, 1.3, 160), skin, 2),
                (body(box(x, -16, 12, 17, 4), skin, depth=2) for x in (-22, -4, 22)),
                body(oval(6, -30, 37, 24), skin, fill(blob(24, -40, 12, 9, chance(5)), "#c87880"), depth=8),
                place([both(body("M8-18Q22-32 28-20Q28-10 20-6Z", darker(skin, .1), depth=2)),
                       ball(0, 0, 23, skin, ry=21), both(eye(10, -4, 2.8), blush(15, 5, 4)),
                       patch(oval(0, 6, 9, 7), "#f08090"), both(dot(3.4, 6, 1.6, INK))],
                      -24, -36, turn=-8))


def straw_hat():
    return join(body(oval(0, 0, 44, 12), STRAW, stroke(oval(0, 0, 35, 8), darker(STRAW), 1, dash="3 2")),
                turned([(23, 2), (21, 16), (12, 27)], STRAW, stroke(hoop(25, 7), RED, 7), glossy=False))


def scarecrow():
    """Sits with its legs hanging below the origin."""
    def tuft(x, y, turn):
        return place([rod(line((0, 0), polar(0, 0, 17, angle)), STRAW, 2) for angle in (-36, -12, 12, 36)], x, y,
                     turn=turn)

    plaid = stroke("".join(f"M{at} -100V10M-70 {at - 40}H70" for at in range(-60, 70, 13)), CREAM, 3, .3)
    trousers = body("M-26-14H26Q36 10 30 50H10Q12 20 0 8Q-12 20-12 46H-32Q-36 10-26-14Z", BLUE,
                    patch(box(13, 14, 14, 14, 2), ORANGE), stroke(box(13, 14, 14, 14), INK, 1, dash="2 3"))
    return join(tuft(-22, 44, 100), tuft(20, 48, 80), tuft(-48, -12, 110), tuft(62, -86, -60), trousers,
                body("M-18-68Q-44-58-56-16L-40-10L-28-38L-27-8H27L26-46Q56-50 70-82L55-92Q44-70 18-68Z", RED, plaid,
                     depth=6),
                rope("M-27-9Q0-3 27-9", 3), tuft(-20, -98, 160), tuft(20, -98, 20), tuft(0, -70, 90),
                ball(0, -90, 24, "#ecc890", ry=22), face(0, -91, 21), patch("M0-91l4 7h-8Z", ORANGE),
                place(straw_hat(), -3, -108, turn=-10))


def horse_collar():
    shape = "M0 6C30 14 38 84 0 88C-38 84-30 14 0 6Z"
    return join(nail(0, 2, 3), rod(shape, OAK, 15), stroke(shape, CREAM, 1, .7, dash="3 3"),
                both(rod("M18-2Q14 10 22 30Q30 56 20 76", GOLD, 3), ball(18, -3, 4, GOLD)))


def rosette(colour):
    return join(both(patch("M0 6L4 36L9 30L15 33L8 4Z", colour)), patch(star(0, 0, 16, 12, .8), colour),
                patch(oval(0, 0, 8), CREAM), fill(star(0, 0, 6), GOLD))


def swallows_nest():
    nestling = join(ball(0, 0, 9, BLUE), both(eye(4, -2, 1.6)), patch("M-3 2L0-1L3 2L0 7Z", GOLD))
    return join((place(nestling, x, y, turn=x) for x, y in ((-15, -4), (15, -4), (0, -8))),
                body("M-28 0Q0 6 28 0Q24 24 0 26Q-24 24-28 0Z", "#b88858"), place(_straws(40, 16, 22, 0), 0, 18))


def sleeping_dog():
    coat = "#d89858"
    return join(contact(62), body(taper([(44, -10), (68, -12), (78, -30)], 12, 11, 2), coat),
                body("M-36 0C-44-58 58-62 56-12Q56 0 42 0Z", coat, fill(blob(14, -44, 24, 16, chance(6)), OAK),
                     depth=9),
                body(oval(30, -6, 17, 7), CREAM, depth=2), body(oval(-58, -5, 16, 7), CREAM, depth=2),
                place([body(oval(0, 0, 25, 21), coat, fill("M-4-22H4L10 20H-10Z", CREAM), depth=6),
                       body(oval(0, 10, 15, 11), CREAM, depth=2), ball(0, 5, 5, IRON, ry=4),
                       both(shut_eye(12, -4, 4), body("M14-19C34-22 40 4 32 16C22 14 22-4 14-19Z", OAK, depth=3))],
                      -32, -22, turn=-10))


def seed_packets():
    """Packets pinned up in a row."""
    pictures = (place(food.pumpkin(), 0, 30, .22), place(food.carrot(), 0, 16, .45), place(food.flower(ROSE), 0, 22))
    return join(place(study.note(26, 36, picture), index * 31 - 31, index % 2 * 5, turn=index * 6 - 6)
                for index, picture in enumerate(pictures))
