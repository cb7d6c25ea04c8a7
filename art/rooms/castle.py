"""Stonework, heraldry and the residents of old halls."""

import lights
import study
from brush import (CREAM, GOLD, INK, IRON, OAK, PLUM, RED, ROSE, STEEL, TEAL, WHITE, arch, ball, block, blush, board,
                   body, both, chain, contact, eye, folds, gleam, heart, hoop, leaf, moon, patch, recess, rod, rounding,
                   shut_eye, smile, spiral, star, turned)
from pen import box, darker, fill, join, lighter, oval, place, polar, radial, rounded, stroke

STONE = "#9c98c4"
BONE = "#f0e4d0"


def column(height, colour=STONE, radius=22):
    flutes = stroke("".join(f"M{radius * share} 0V{-height}" for share in (-.6, -.2, .25, .65)), darker(colour, .45),
                    1.6, .6)
    joints = stroke("".join(hoop(radius, y) for y in range(70, height, 64)), darker(colour, .6), 1.2, .6)
    wide = radius + 12
    return join(contact(wide), block(2 * wide, 26, colour, back=(0, -6)),
                turned([(wide - 2, 28), (wide - 3, 36), (radius, 44)], colour, glossy=False),
                turned([(radius, 44), (radius - 2, height - 40)], colour, flutes, joints, glossy=False),
                turned([(radius, height - 44), (radius + 2, height - 28), (wide, height - 12)], colour, glossy=False),
                both(ball(wide - 6, 22 - height, 9, colour,
                          stroke(spiral(wide - 6, 22 - height, 7, 1.5), darker(colour, .6), 1.2))),
                body(box(-wide - 4, -height, 2 * wide + 8, 13, 3), colour))


def sarcophagus(colour=STONE):
    """300 wide; the lid is 108 high."""
    niches = [recess(arch(x, -18, 42, 58, 10), darker(colour, .2), place(fill(shape, lighter(colour, .3)), x, -42))
              for x, shape in zip((-108, -54, 54, 108),
                                  (moon(0, 0, 10), star(0, 0, 11), heart(0, 0, 8), star(0, 0, 12, 4)))]
    top = rounded([(-158, -106), (158, -106), (132, -142), (-132, -142)], 6)
    return join(contact(160),
                body(box(-142, -96, 284, 96, 4), colour, niches, recess(arch(0, -18, 42, 58, 10), darker(colour, .2)),
                     depth=10),
                body(box(-154, -14, 308, 18, 5), colour),
                body(top, lighter(colour, .2), stroke("M96-106l-8-12l6-8l-10-16", darker(colour, .6), 1.2)),
                body(box(-160, -108, 320, 20, 6), colour, stroke("M-150-98H150", darker(colour, .4), 4, dash=".1 12")))


def skeleton():
    """Sits reading, with its hips at the origin."""
    ribs = [rod(f"M{-half} {y}Q0 {y + 10} {half} {y}", BONE, 4) for half, y in ((18, -58), (19, -48), (16, -38))]
    slipper = body("M-12 0Q-14-14 0-14Q20-14 22 0Z", ROSE, depth=2) + ball(12, -13, 4.4, CREAM)
    cover = body("M0-2L34-10V-48L0-40Z", TEAL, stroke("M6-12L28-17V-40L6-35Z", GOLD, 1.2), depth=2)
    return join(rod("M0 0V-74", BONE, 6), ribs,
                both(rod("M10-2L26 14", BONE, 7), rod("M26 16L20 58", BONE, 6), ball(26, 14, 6, BONE),
                     place(slipper, 20, 68), rod("M20-64L42-36L32-22", BONE, 5)),
                both(cover, ball(34, -24, 5, BONE)), rod("M-16-70Q0-60 16-70", RED, 9),
                patch("M8-66l14 26l10-6l-14-22Z", RED),
                place([study.skull(), both(stroke(oval(8.5, -20, 8), GOLD, 1.5))], 0, -72, 1.35, -6))


def raven():
    black = "#484078"
    return join(stroke("M-4-8V0h-5M5-8V0h-5", GOLD, 2), leaf(10, -18, 32, 30, black),
                body("M-16-46C-14-62 8-60 8-44C22-32 20-6 0-7C-18-8-20-28-16-46Z", black),
                leaf(-2, -36, 32, 50, darker(black)), patch("M-14-51Q-28-50-33-42L-15-42Z", GOLD),
                eye(-7, -49, 3.6, WHITE))


def urn(colour=STONE, trim=GOLD):
    return join(contact(22), both(rod("M14-64C40-72 36-44 24-40", trim, 3)),
                turned([(17, 0), (8, 8), (12, 16), (26, 38), (23, 54), (12, 64), (17, 74)], colour,
                       stroke(hoop(27, 42), trim, 7), stroke(hoop(27, 42), darker(trim), 3, dash="3 4"),
                       mouth=darker(colour)))


def bust():
    marble = "#dcd8f0"
    curls = [ball(*polar(0, -62, 18, angle), 7, marble) for angle in range(150, 391, 30)]
    return join(contact(20), turned([(18, 0), (9, 8), (11, 18)], marble),
                body("M-28-38Q0-50 28-38Q22-16 0-14Q-22-16-28-38Z", marble,
                     folds(marble, [(-22, -38), (-4, -26), (16, -22)])),
                curls, body(oval(0, -58, 15, 18), marble),
                both(shut_eye(6, -60, 3, IRON), fill("M0-52Q6-56 12-49Q5-46 0-50Z", STONE)))


def armour():
    """About 270 high."""
    def plate(outline, *details):
        return body(outline, STEEL, details, depth=5, paint=rounding(STEEL))

    limbs = [plate("M6-112H30L27-62H9Z"), plate("M9-60H27L25-22H10Z"), plate("M8-24H26Q44-18 44-12H6Z"),
             ball(18, -62, 11, STEEL), plate("M34-180L52-178L54-120H38Z"), ball(47, -146, 9, STEEL),
             ball(46, -114, 10, IRON)]
    return join(contact(54), block(104, 12, STONE, back=(0, -8)), rod("M-52-14V-286", OAK, 4),
                plate("M-52-312L-46-284H-58Z"), plate("M-54-280L-80-290Q-90-268-80-248L-54-260Z"), both(limbs),
                plate("M-26-130H26L36-100Q0-88-36-100Z",
                      stroke("M-32-118Q0-108 32-118M-36-108Q0-98 36-108", IRON, 1.4)),
                plate("M-34-190Q0-200 34-190Q38-150 24-128Q0-120-24-128Q-38-150-34-190Z",
                      stroke("M0-194V-126", IRON, 1.2), gleam((-20, -180), (-22, -162), (-15, -142))),
                rod("M-25-129Q0-120 25-129", GOLD, 4), both(plate("M24-194C44-206 62-190 58-170Q36-168 24-194Z")),
                body("M0-246C-4-284 40-284 42-246Q30-258 24-250Q14-260 4-244Z", TEAL),
                plate("M-22-198C-32-262 32-262 22-198Q0-188-22-198Z"),
                plate("M-25-230Q0-236 25-230L22-208L0-200L-22-208Z", stroke("M-15-224H15", INK, 4),
                      stroke("M-10-215v6M-3-215v8M4-215v8M11-215v6", INK, 1.6)))


def banner(colour, emblem, height=170):
    shape = f"M-34 0H34V{height}L0 {height - 26}L-34 {height}Z"
    return join(body(shape, colour, stroke(f"M-27 0V{height - 14}L0 {height - 35}L27 {height - 14}V0", GOLD, 2),
                     emblem and place(patch(emblem, GOLD), 0, height * .4),
                     folds(colour, [(-14, 0), (-16, 60), (-13, height)], [(18, 0), (16, 70), (20, height)], width=7,
                           alpha=.3),
                     depth=6),
                rod("M-42 0H42", GOLD, 5), both(ball(44, 0, 5, GOLD)))


def shield(colour):
    sword = place([body("M-4 34V-52L0-62L4-52V34Z", STEEL, depth=2), rod("M0 36V54", OAK, 5),
                   rod("M-12 36H12", GOLD, 4), ball(0, 57, 4, GOLD)],
                  turn=42)
    shape = "M-28-28Q0-22 0-34Q0-22 28-28Q32 20 0 38Q-32 20-28-28Z"
    return join(both(sword), body(shape, colour, fill("M0-40H40V2H-40V40H0Z", CREAM)), rod(shape, GOLD, 3))


def throne():
    """About 250 high."""
    back = "M-52-70V-190Q-50-222 0-250Q50-222 52-190V-70Z"
    quilting = stroke("".join(f"M{x} -260l120 200M{-x} -260l-120 200" for x in range(-170, 60, 26)), darker(RED, .5),
                      1.2, .6)
    return join(body(back, "#b82448", quilting, depth=12), rod(back, GOLD, 9),
                both(place(turned([(8, 0), (7, 200), (11, 208), (2, 232)], GOLD), 60), ball(60, -100, 11, GOLD)),
                body(box(-56, -84, 112, 26, 10), "#b82448"), body(box(-60, -60, 120, 22, 4), GOLD))


def chair_back(colour="#b82448"):
    back = arch(0, -50, 54, 110, 16)
    return join(both(place(turned([(5, 0), (5, 140), (8, 146), (1, 162)], OAK), 32)), body(back, colour, depth=8),
                rod(back, OAK, 6), stroke(back, GOLD, 2.6, dash=".1 8"), patch(star(0, -112, 13, 4, .4), GOLD),
                rod("M-30-16H30", OAK, 4), body(box(-40, -60, 80, 16, 7), colour), board(-38, -46, 76, 9, OAK))


def chandelier(drop):
    """Its ring is `drop` below the hook."""
    def candles(angles):
        return [place([turned([(4, 0), (10, 8)], GOLD, lid=GOLD), place(lights.taper_candle(26), 0, -8)],
                      *polar(0, 0, 110, angle, .2))
                for angle in angles]

    drops = [place([stroke("M0 0V12", GOLD, 1), patch("M0 10L5 20L0 32L-5 20Z", "#f8c8f0")],
                   *polar(0, 0, 110, angle, .2))
             for angle in (0, 22, 45, 112, 135, 158, 180)]
    arms = both(rod("M0-70C20-30 60-50 108-2", GOLD, 3), rod("M0 16C30 50 50 10 74 14", GOLD, 4),
                rod(spiral(26, -20, 14, 1.4), GOLD, 2.6))
    return chain(0, 0, drop - 76, GOLD) + place([rod(oval(0, 0, 110, 22), darker(GOLD), 5),
                                                 candles((215, 250, 290, 325)), arms,
                                                 turned([(2, -44), (13, -26), (6, -8), (12, 14), (4, 40), (8, 64),
                                                         (3, 80)],
                                                        GOLD),
                                                 drops, rod("M-110 0A110 22 0 0 0 110 0", GOLD, 7),
                                                 candles((0, 180, 40, 140, 72, 108))],
                                                0, drop)


def count_portrait():
    skin, black = "#dcd0f4", "#302858"
    hat = place([patch(oval(0, 0, 22, 5), PLUM),
                 turned([(13, 0), (16, 24)], PLUM, stroke(hoop(14, 5), RED, 5), lid=PLUM)],
                10, -38, turn=12)
    return join(fill(box(-70, -90, 140, 180), radial("#58a8a0", "#204860")), both(body("M0 34L52 2Q44 24 30 44Z", RED)),
                body("M-52 90Q-46 34 0 30Q46 34 52 90Z", "#58309c"), patch("M-15 34H15L12 90H-12Z", GOLD),
                ball(0, 40, 5, RED), both(patch("M26-6L44-22Q44 4 28 10Z", skin)),
                body(oval(0, -2, 33, 32), skin, depth=6),
                body("M-34-4C-40-50 40-50 34-4Q28-24 14-24L0-12L-14-24Q-28-24-34-4Z", black),
                both(eye(13, 1, 6.5, "#f0a0e0"), blush(21, 13, 5), patch("M3 19l2.5 6l2.5-7Z", WHITE)),
                smile(0, 16, 10), rod(oval(13, 1, 10), GOLD, 2), hat)


def gargoyle(colour=STONE):
    wing = body("M12-34C24-64 46-62 52-52Q44-46 46-34Q38-38 34-26Q26-30 18-20Z", darker(colour, .15), depth=3)
    return join(both(wing, body(oval(17, -11, 11, 12), colour)), body(oval(0, -22, 16, 22), colour),
                both(rod("M8-24V-3", colour, 7), body("M8-58Q20-62 20-76Q30-58 18-50Z", colour, depth=2)),
                body(oval(0, -46, 21, 17), colour), both(shut_eye(9, -49, 4), patch("M5-37l2-7l3 6Z", WHITE)),
                smile(0, -39, 10))


def plinth(height, colour=STONE):
    return join(contact(34),
                block(46, height, colour, stroke(box(-15, 20 - height, 30, height - 44, 4), darker(colour, .4), 2),
                      back=(6, -6)),
                body(box(-31, -14, 66, 16, 4), colour), place(block(62, 12, colour, back=(6, -8)), 0, 10 - height))
