"""Letters, parcels and the tools of the post."""

import food
import stores
import study
from brush import (BLUE, CREAM, GOLD, GREEN, INK, IRON, OAK, PINE, PLUM, RED, ROPE, ROSE, TEAL, WHITE, ball, block,
                   blush, body, both, bow, chance, contact, dot, eye, hoop, patch, recess, rod, scribble, smile, spiral,
                   symmetric, turned)
from pen import box, darker, fill, join, lighter, oval, place, stroke

KRAFT = "#d8a468"


def stamp(x, y, colour):
    return fill(box(x, y, 9, 11), colour) + stroke(box(x, y, 9, 11), WHITE, 1.6, dash=".1 2.6")


def letter(colour=CREAM, seal=RED):
    """About its middle; without a seal it shows its address."""
    back = [stroke("M-21 13L-5-1M21 13L5-1M-21-14L0 3L21-14", darker(colour, .45), 1), seal and ball(0, 2, 4, seal)]
    front = [stamp(9, -11, BLUE), scribble(-15, 0, 24, 3), stroke(oval(7, -5, 5), INK, .6, .6)]
    return body(box(-21, -14, 42, 28, 2), colour, back if seal else front, depth=2)


def letters(count, seed=0):
    """A loose handful standing on edge."""
    rng = chance(count, seed)
    return join(place(letter(rng.choice((CREAM, CREAM, "#f8c0c8", "#b8dcf0", "#d8e8a8")),
                             rng.choice((RED, None, PLUM))),
                      (index - (count - 1) / 2) * 9, -15 - rng.uniform(0, 6), turn=rng.uniform(-30, 30))
                for index in range(count))


def parcel(width, height, colour=KRAFT, string=CREAM):
    ties = f"M{-width / 2} {-height / 2}H{width / 2}l12-11M0 0V{-height}l12-11"
    label = [patch(box(5 - width / 2, 5 - height, width * .32, height * .28, 1), CREAM),
             scribble(8 - width / 2, 9 - height, width * .22, 2, gap=3.4), stamp(width / 2 - 14, 5 - height, RED)]
    return join(contact(width * .55), block(width, height, colour, label, back=(12, -11)), rod(ties, string, 2.4),
                bow(6, -height - 6, string, .8))


def hat_box(colour):
    stripes = stroke("".join(f"M{x} 10V-40" for x in range(-28, 30, 14)), CREAM, 5, .8)
    return join(contact(34), turned([(33, 0), (33, 34)], colour, stripes),
                turned([(36, 30), (36, 40)], colour, lid=colour), bow(0, -43, GOLD))


def pillar_box():
    return join(contact(44), turned([(43, 0), (43, 20), (38, 26)], IRON),
                turned([(37, 24), (37, 150)], RED, stroke(hoop(38, 36) + hoop(38, 140), GOLD, 3),
                       patch(box(-17, -100, 34, 36, 3), CREAM), scribble(-12, -93, 24, 5, gap=5),
                       place(horn(), 0, -46, .5)),
                recess(box(-22, -124, 44, 11, 4), INK), rod(box(-22, -124, 44, 11, 4), GOLD, 2),
                place(letter(), 4, -119, .6, 14), turned([(44, 150), (45, 158), (32, 174), (6, 183)], RED),
                ball(0, -188, 7, GOLD))


def horn():
    return join(rod(oval(0, 4, 16, 13), GOLD, 4), rod("M-34-10H20", GOLD, 4),
                body("M14-13Q30-14 38-26V6Q30-6 14-7Z", GOLD, depth=2), ball(-35, -10, 4, GOLD))


def scales():
    """The pans are at (-44, -36) and (44, -24)."""
    def pan(x, y):
        return place([stroke("M-22 0L0-54L22 0", GOLD, 1.4), body("M-25 0H25Q0 16-25 0Z", GOLD, depth=2)], x, y)

    return join(contact(26), turned([(24, 0), (18, 6), (5, 12), (7, 30), (3, 44), (3, 88)], GOLD), pan(-44, -36),
                pan(44, -24), rod("M-44-90L44-78", GOLD, 4), ball(0, -86, 6, RED))


def bell():
    return join(contact(15), turned([(16, 0), (16, 4)], OAK), turned([(14, 4), (11, 14), (2, 19)], GOLD),
                ball(0, -22, 3, GOLD))


def rubber_stamp(colour):
    return join(contact(11), block(20, 7, PINE, back=(4, -3)), turned([(3, 8), (3, 16), (8, 24), (3, 31)], colour))


def twine():
    return join(contact(14), stores.yarn(ROPE, 13), rod("M8-4q16 8 26 0", ROPE, 1.2))


def snail():
    """The postman; faces left."""
    skin = "#c8d878"
    return join(contact(62), rod("M-48-74L-58-104M-34-74L-28-106", skin, 4),
                body("M-60-56C-62-86-22-88-22-56Q-22-26 10-22Q50-16 74 0H-34Q-62-4-60-56Z", skin, depth=7),
                ball(16, -50, 40, "#e8884c", stroke(spiral(18, -48, 38, 2.5, 120), darker("#e8884c", .55), 3)),
                eye(-58, -106, 7, WHITE, (-.6, .3)), eye(-28, -108, 7, WHITE, (-.6, .3)), smile(-45, -56, 7),
                blush(-31, -56, 4),
                place([patch("M-24 2Q-10-4 12 0Z", IRON),
                       turned([(13, 0), (16, 13)], BLUE, dot(0, -5, 3, GOLD), lid=BLUE)],
                      -42, -76),
                place(parcel(44, 26), 14, -86, turn=5), bow(-44, -38, RED, .7))


def squirrel():
    """The clerk, from the waist up."""
    fur = "#e07838"
    return join(body("M14 0C70 0 50-50 60-76C70-96 92-84 86-66C112-90 84-134 48-118C14-100 40-50 10-40Z", fur,
                     stroke("M34-14C56-30 34-80 56-102", lighter(fur, .6), 4, .6), depth=8),
                body(oval(0, -14, 25, 32), TEAL, fill("M-11-44H11L0-12Z", CREAM), dot(0, -6, 2.2, GOLD)),
                both(rod("M22-28L26-8L12-4", fur, 8),
                     body("M8-80Q12-104 24-106Q30-88 23-74Z", fur, fill(oval(19, -88, 3, 9), ROSE), depth=2)),
                body(symmetric((0, -86), (20, -78), (29, -56), (16, -41), (0, -38)), fur,
                     fill(oval(0, -47, 19, 12), CREAM), depth=5),
                both(eye(11, -63, 4.2), blush(20, -53, 4)), patch(box(-3, -49, 6, 7, 1), WHITE), smile(0, -51, 6),
                fill(oval(0, -56, 3.6, 2.6), INK), patch("M-24-76Q0-90 24-76Q0-66-24-76Z", GREEN), bow(0, -36, RED, .5))


def acorn():
    return join(body("M-9-16Q-10-2 0 2Q10-2 9-16Z", PINE, depth=2), rod("M0-24l2-5", OAK, 2),
                body("M-11-15C-12-28 12-28 11-15Q0-11-11-15Z", OAK, stroke("M-8-18H8M-6-22H6", PINE, 1.4, dash=".1 3"),
                     depth=2))


def notice_board():
    """About its middle."""
    return join(body(box(-56, -44, 112, 88, 4), "#c89058"), rod(box(-56, -44, 112, 88, 4), OAK, 6),
                place(study.note(), -30, -36, turn=-6), place(letter("#b8dcf0", None), -18, 24, .9, 8),
                place(study.note(42, 54, place(food.pumpkin(), 0, 36, .28), scribble(-13, 44, 26, 1), pin=BLUE), 24,
                      -34, turn=5))
