"""What the toymaker makes."""

import farm
import food
import furniture
import interior
from brush import (BLUE, BRIGHTS, CREAM, GOLD, GREEN, INK, IRON, OAK, ORANGE, PINE, PLUM, RED, ROPE, ROSE, STEEL, TEAL,
                   WHITE, WOOD, arch, ball, beam, block, blush, board, body, both, bow, chance, contact, dot, eye, face,
                   hoop, leaf, moon, patch, recess, rod, rounding, scallops, smile, star, symmetric, turned)
from pen import along, blob, box, curve, darker, fill, join, lighter, line, oval, place, polygon, stroke, taper

SKIN = "#ffd8b4"


def teddy(colour="#c8884c", ribbon_colour=RED):
    pad = lighter(colour, .55)
    return join(contact(36), both(place(body(oval(0, 0, 9, 19), colour), 26, -36, turn=-30)),
                body(oval(0, -28, 24, 28), colour, fill(oval(0, -24, 14, 17), pad), depth=7),
                both(body(oval(24, -11, 13, 12), colour, dot(25, -10, 7, pad)),
                     body(oval(19, -88, 10), colour, dot(19, -88, 5.5, pad))),
                body(oval(0, -70, 25, 22), colour, stroke("M0-92V-74", darker(colour), 1, dash="2 2"), depth=6),
                patch(oval(0, -62, 10, 8), pad), fill(oval(0, -66, 4, 2.8), INK), smile(0, -61, 4),
                both(eye(10, -73, 2.8), blush(16, -64, 4)), bow(0, -48, ribbon_colour, .8))


def rocking_horse():
    """Faces left; its forehead is at (-66, -166)."""
    coat = "#fff0e0"
    mane = [body(blob(x, y, 13, 11, chance(x)), ROSE, depth=3)
            for x, y in ((-12, -110), (-18, -128), (-28, -146), (-42, -160))]
    dapples = [dot(x, y, 3.4, "#c8b0e0") for x, y in ((36, -92), (48, -84), (38, -78), (52, -96), (-34, -84))]
    horse = ("M-44-72C-54-88-50-108-50-122Q-62-112-80-112C-98-116-94-132-84-140Q-72-164-56-164L-50-180L-40-160"
             "C-24-146-22-116-10-104H36C72-106 70-60 38-60H-24Q-38-60-44-72Z")
    return join(contact(92), rod("M-84-24Q4 12 92-26", darker(RED), 8),
                rod("M-24-70L-38-12M36-70L50-14", darker(coat, .25), 11),
                body("M56-98C96-116 84-66 104-52C70-44 74-78 56-84Z", ROSE), mane,
                both(body("M22-74L56-8L70-13L50-80Z", coat)),
                body(horse, coat, dapples, fill(oval(-88, -122, 13, 16), "#f8c0b8"), depth=9),
                body("M-14-110Q8-98 30-112L28-80Q8-66-12-80Z", TEAL, stroke("M-9-82Q8-71 24-82", GOLD, 2),
                     fill(star(8, -90, 7), GOLD)),
                rod("M-76-146L-68-116Q-40-96-14-106", RED, 2.4), eye(-62, -144, 4), dot(-87, -127, 1.8, INK),
                rod("M-98-26Q0 26 98-26", RED, 9))


def dolls_house():
    def window(x, y):
        return join(fill(arch(x, y, 22, 32), "url(#window-light)"), rod(arch(x, y, 22, 32), CREAM, 2.6),
                    stroke(f"M{x} {y}v-32m-11 16h22", CREAM, 1.6))

    slates = stroke("".join(f"M{-100 + row % 2 * 8} {y}" + scallops(0, 208, y, 13, 4)
                            for row, y in enumerate(range(-176, -116, 11))),
                    darker(TEAL, .5), 1.2)
    return join(contact(84),
                block(140, 124, "#f8b0b8", interior.masonry(-70, -124, 70, 0, "#f8b8bc", (20, 10)), back=(-16, -10)),
                (window(x, y) for x, y in ((-44, -18), (44, -18), (-44, -74), (0, -74), (44, -74))),
                body(arch(0, 0, 30, 52), PLUM, dot(8, -22, 2, GOLD)),
                body("M-94-120Q-70-146-62-180H52Q60-146 82-120Z", TEAL, slates), body("M-26-122L0-164L26-122Z", CREAM),
                ball(0, -137, 7, GOLD), rod("M-30-120L0-168L30-120", RED, 4), rod("M-70-63H70", CREAM, 3))


def _wheels(*xs, radius=11):
    return join(place(farm.wheel(radius, GOLD), x, -radius) for x in xs)


def engine():
    """Faces left; its funnel belongs at (-28, -48)."""
    return join(contact(52),
                body(box(-46, -50, 64, 30, 13), GREEN, stroke("M-30-50V-20M-6-50V-20", GOLD, 3),
                     paint=rounding(GREEN, (0, 1))),
                ball(-4, -52, 7, GOLD), body(box(12, -68, 34, 50, 3), RED, recess(arch(29, -42, 18, 20), GOLD)),
                patch(box(6, -75, 46, 8, 4), BLUE), patch("M-44-22H50V-14H-42L-46-4H-60Z", BLUE), _wheels(-30, -6),
                _wheels(28, radius=16))


def wagon(colour, *load):
    return join(contact(36), rod("M-48-16H-30", IRON, 2), place(load, 0, -32),
                place(block(64, 26, colour, back=(5, -5)), 0, -14), _wheels(-18, 18))


def toy_block(colour, shape):
    return block(32, 32, colour, fill(box(-12, -28, 24, 24, 3), CREAM), place(fill(shape, darker(colour, .1)), 0, -16),
                 back=(8, -7))


def drum():
    cords = stroke(line(*((x, -8 - (index % 2) * 30 + 7 * (1 - abs(x) / 36))
                          for index, x in enumerate(range(-36, 37, 12)))),
                   CREAM, 2)
    return join(contact(36), turned([(35, 0), (35, 46)], BLUE, cords, lid=CREAM),
                rod(hoop(35, 3) + hoop(35, 43), RED, 6), rod("M-4-50L34-70M2-48L-36-66", PINE, 3),
                ball(-4, -50, 4, RED), ball(4, -47, 4, RED))


def soldier(coat=RED):
    return join(contact(15), turned([(15, 0), (15, 5)], GREEN, lid=GREEN),
                both(rod("M5-8V-34", CREAM, 7), rod("M5-7V-14", IRON, 8), rod("M14-58L16-38", coat, 6),
                     ball(16, -35, 3.4, SKIN)),
                turned([(11, 32), (10, 42), (12, 60)], coat, stroke("M-10-60L10-38M10-60L-10-38M-12-36H12", CREAM, 2.4),
                       glossy=False),
                both(ball(13, -60, 4, GOLD)), ball(0, -70, 10, SKIN), face(0, -70, 9),
                turned([(10, 78), (12, 98)], IRON, fill(star(0, -86, 5), GOLD), lid=IRON))


def jack_in_the_box():
    return join(contact(30), beam((-26, -52), (-50, -90), 6, PLUM),
                block(52, 50, PLUM, fill(star(0, -25, 17), GOLD), back=(10, -9)),
                rod("M4-54" + "q-22-4 0-6q22-2 1-4" * 4, STEEL, 2),
                place([(ball(x, 16, 6, CREAM) for x in (-16, 16, -8, 8, 0)), ball(0, 0, 18, SKIN), face(0, -1, 17),
                       ball(0, 3, 3.4, RED), body("M0-12Q-4-40-32-26Q-18-22-18-6Z", RED, depth=2),
                       body("M0-12Q4-40 32-26Q18-22 18-6Z", TEAL, depth=2), both(ball(32, -25, 4, GOLD))],
                      8, -110, turn=12),
                rod("M32-28h12v12h8", GOLD, 2.4))


def beach_ball(radius=28):
    gores = [fill(f"M0 {-radius}Q{x} 0 0 {radius}Q{x + radius * .8} 0 0 {-radius}Z", colour) for x, colour in
             ((-radius * 2, RED), (-radius * .4, BLUE), (radius * 1.2, GOLD))]
    return contact(radius * .8) + place(ball(0, 0, radius, CREAM, gores), 0, -radius, turn=24)


def spinning_top():
    return contact(14) + place([rod("M0-30V-48", PINE, 4),
                                turned([(1, 0), (12, 12), (23, 22), (16, 31), (4, 35)], ROSE,
                                       stroke(hoop(24, 24), TEAL, 5), stroke(hoop(14, 13), GOLD, 3))],
                               turn=16)


def skittle(colour):
    return contact(10) + turned([(7, 0), (11, 16), (8, 30), (4, 42), (7, 52), (3, 59)], CREAM,
                                stroke(hoop(9, 39) + hoop(11, 31), colour, 4))


def ring_stack():
    return join(contact(26),
                (body(box(-half, -11 * (index + 1), 2 * half, 12, 6), BRIGHTS[index], depth=3)
                 for index, half in enumerate((27, 22, 17, 12))),
                ball(0, -51, 8, ROSE))


def nesting_doll(colour):
    return join(contact(15),
                body(symmetric((0, -56), (11, -50), (13, -36), (18, -18), (13, -1), (0, 1)), colour,
                     fill(oval(0, -14, 10, 12), CREAM), place(food.flower(ROSE, 7), 0, -14)),
                patch(oval(0, -42, 8.5), SKIN), fill("M-8-44Q0-56 8-44Q3-44 0-48Q-3-44-8-44Z", OAK), face(0, -42, 8))


def duck():
    return join(contact(26), body("M-22-26Q0-32 16-30L28-40C32-14 16-10-4-10Q-24-10-22-26Z", "#ffd83c"),
                ball(-14, -42, 12, "#ffd83c"), patch("M-24-44q-14 0-11 5q6 3 12 0Z", ORANGE), eye(-17, -45, 2),
                leaf(-6, -24, 22, -4, GOLD), ball(-13, -7, 7, RED), ball(14, -7, 7, RED))


def sailing_boat():
    return join(contact(30), rod("M0-18V-92", WOOD, 3),
                body("M3-88Q32-60 36-28H3Z", CREAM, stroke("M0-44H40M0-60H40", RED, 6), depth=3),
                body("M-3-78Q-18-56-32-28H-3Z", CREAM, depth=3), patch("M0-94l-14 4l14 4Z", GOLD),
                body("M-42-22H42Q34 0 20 0H-22Q-36-4-42-22Z", BLUE, stroke("M-42-16H42", CREAM, 3)))


def robot():
    return join(contact(22),
                both(rod("M8-4V-22", STEEL, 8), patch(box(2, -6, 16, 7, 2), RED), rod("M18-50Q30-44 27-28", STEEL, 5),
                     ball(27, -25, 4, RED)),
                place(block(36, 34, TEAL, place(furniture.dial(8), -5, -20), dot(10, -24, 2.4, RED),
                            dot(10, -15, 2.4, GOLD), back=(4, -4)),
                      0, -22),
                rod("M0-80V-92", STEEL, 1.6), ball(0, -94, 3, RED),
                place(block(28, 22, STEEL, both(eye(6, -13, 4, GOLD)), stroke("M-6-5H6", INK, 2, dash="1 3"),
                            back=(4, -4)),
                      0, -58))


def kite():
    tail = [(0, 56), (-14, 84), (8, 112), (-8, 144)]
    return join(stroke(curve(tail), CREAM, 1.2),
                (bow(*along(tail, (index + 1) / 4), BRIGHTS[index], .55) for index in range(4)),
                body("M0-44L36-8L0 58L-36-8Z", GOLD, fill("M0-44L36-8H-36L0 58Z", RED),
                     stroke("M0-44V58M-36-8H36", OAK, 1.6)))


def balloon(drop):
    """Hangs by a thread; the basket is `drop` + 108 below the hook."""
    envelope = symmetric((0, 0), (30, 12), (37, 40), (14, 76), (0, 78))
    gores = [fill(f"M0 0C{x} 8 {x} 50 {x * .2} 80H{x * .1}C{x * .55} 50 {x * .55} 8 0 0Z", ROSE)
             for x in (-48, -14, 14, 48)]
    return stroke(f"M0 0V{drop}", CREAM,
                  1) + place([both(stroke("M13 74L15 118", ROPE, 1.2)), body(envelope, CREAM, gores, depth=9)], 0, drop)


def aeroplane():
    return join(rod("M-18-18L-14 12M8-18L10 12", PINE, 1.6), patch("M32-2L42-22H50L48 2Z", GOLD),
                body("M-36-9Q0-14 50-2Q10 14-36 10Q-44 0-36-9Z", RED, fill(star(18, 0, 6), CREAM)),
                patch(box(-28, -23, 46, 7, 3), GOLD), patch(box(-24, 8, 44, 7, 3), GOLD),
                patch(oval(-43, 0, 2.4, 20), PINE), ball(-14, 23, 6, IRON))


def marionette():
    strings = stroke("M-26 4L-32 84M26-4L34 56M0 0V44M-12 2L-16 140M12-2L22 128", CREAM, .8, .8)
    harlequin = [fill(star(x, y, 7, 2, .7), GOLD) for x, y in ((-6, 84), (6, 84), (0, 96), (-12, 96), (12, 96))]
    return join(strings, beam((-30, 5), (30, -5), 6, PINE),
                rod("M-6 104L-14 122L-12 142M6 104L22 114L20 132M-10 78L-24 94L-32 84M10 78L28 74L34 56", PINE, 5),
                patch(oval(-17, 145, 9, 4.5), RED), patch(oval(26, 135, 9, 4.5), RED),
                body("M-11 72H11L15 108H-15Z", PLUM, harlequin), bow(0, 74, CREAM, .7), ball(0, 58, 14, SKIN),
                face(0, 59, 13), body("M-14 51L4 24L14 51Q0 45-14 51Z", GREEN, depth=2), ball(4, 24, 3.4, RED))


def paint_pot(colour):
    return join(contact(13),
                turned([(12, 0), (12, 22)], STEEL, fill("M-12-24v10q3 4 5 0v8q3 4 5 0v-7q5 4 8-3h6v-8Z", colour),
                       lid=colour))


def paintbrush(colour):
    return rod("M0 0V-44", PINE, 3) + rod("M0-40V-48", STEEL, 4) + patch("M-3-48Q-6-56 0-65Q6-56 3-48Z", colour)


def xylophone():
    return join(contact(44), rod("M-46-6L46-10M-42-26L44-20", PINE, 4),
                (body(polygon([(x, -index), (x + 11, -index), (x + 14, index - 32), (x + 3, index - 32)]),
                      BRIGHTS[index], depth=2)
                 for index, x in enumerate(range(-44, 36, 14))))


def rag_doll(dress=ROSE):
    """Sits with its legs out."""
    plait = join((ball(20 + step, y, 5, ORANGE) for step, y in enumerate((-56, -49, -42))), bow(23, -37, TEAL, .4))
    return join(contact(26), both(rod("M10-42L24-22", SKIN, 6)),
                body("M-10-46H10L24-8" + scallops(24, -24, -8, 5, 3) + "Z", dress, fill("M-6-40H6L12-12H-12Z", CREAM)),
                both(rod("M8-6L22-2", CREAM, 7), patch(oval(26, -6, 5, 8), RED), plait), ball(0, -60, 17, SKIN),
                face(0, -58, 16), body("M-19-58C-22-86 22-86 19-58Q8-62 0-72Q-8-62-19-58Z", ORANGE, depth=2))


def rabbit(colour="#e8dcf0"):
    ear = body(oval(0, -18, 7, 20), colour, fill(oval(0, -16, 3.4, 14), ROSE), depth=2)
    return join(contact(24), body(oval(0, -20, 19, 20), colour, fill(oval(0, -16, 11, 12), WHITE)),
                both(body(oval(16, -5, 10, 6), colour, depth=2)), place(ear, -8, -60, turn=-10),
                place(ear, 9, -60, turn=42), body(oval(0, -50, 19, 16), colour), face(0, -51, 17), dot(0, -48, 2, ROSE),
                bow(0, -35, TEAL, .55))


def elephant(colour="#88a8e8"):
    return join(contact(36), board(-36, -16, 72, 7, RED), _wheels(-22, 22, radius=7),
                (body(box(x, -34, 14, 18, 3), colour, depth=2) for x in (-18, 12)),
                body(oval(5, -44, 27, 20), colour, fill("M-2-66H22V-44Q10-36-2-44Z", GOLD)),
                body(taper([(-30, -50), (-44, -44), (-52, -54), (-50, -68)], 14, 9, 8), colour, depth=2),
                body(oval(-23, -54, 17), colour),
                body(oval(-9, -53, 10, 15), colour, fill(oval(-8, -53, 6, 10), ROSE), depth=2), eye(-29, -58, 2.4))


def hobby_horse():
    return join(rod("M0 0V-130", PINE, 5),
                (ball(x, y, 8, OAK) for x, y in ((14, -136), (14, -150), (9, -164), (0, -173))),
                body("M-10-122Q-12-136-10-144Q-38-134-42-148Q-36-166-12-172L-8-186L0-172Q16-158 12-122Z", "#e8b070"),
                eye(-14, -160, 3), rod("M-30-164L-24-140Q-14-120 0-112", RED, 2))


def mobile():
    charms = [stroke(f"M{x} 46v{drop}", CREAM, .8) + patch(shape(x, 56 + drop, 13), colour)
              for x, drop, shape, colour in ((-44, 22, star, GOLD), (-14, 54, moon, CREAM), (16, 14, star, ROSE),
                                             (44, 40, star, TEAL))]
    return join(stroke("M0 0V38", CREAM, 1), charms, rod("M-48 48Q0 28 48 48", PINE, 3))


def puppet_theatre():
    stripes = stroke("".join(f"M{x} 0V-190" for x in range(-52, 60, 26)), CREAM, 13)
    opening = box(-44, -150, 88, 70, 4)
    return join(contact(64),
                block(120, 170, RED, stripes,
                      recess(opening, "#302060", fill(moon(22, -130, 9), GOLD), place(rabbit(), -4, -62, .8)),
                      back=(12, -8)),
                both(place(furniture.curtain(24, 66, PLUM), -45, -150)), board(-56, -82, 112, 10, GOLD),
                body("M-66-160Q-30-166 0-204Q30-166 66-160" + scallops(66, -66, -160, 6, 6) + "Z", TEAL,
                     fill(star(0, -174, 10), GOLD)))
