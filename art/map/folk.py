"""Gourdlight's people and animals, small enough for the map. Each stands on its origin."""

from critters import shut_eyes
from lamps import TONGUE, halo
from pen import *
from surfaces import timber
from terrain import rock

INK = "#301848"
BONE = "#f4ecdc"


def face(x, y, apart=6, asleep=False, singing=False):
    eyes = shut_eyes(apart, 0, apart * .45, INK) if asleep or singing else [[
        fill(oval(side * apart, 0, apart * .36, apart * .5), INK),
        fill(oval(side * apart - .7, -1.1, apart * .14), "#ffffff")] for side in (-1, 1)]
    mouth = fill(oval(0, apart * 1.15, apart * .38, apart *
                      .5), "#682050") if singing else stroke(f"M-2.6 {apart * .8}q2.6 3 5.2 0", INK, 1.2)
    return place([(glow(side * apart * 1.6, apart * .7, apart * .9, "#ff7098", .8)
                   for side in (-1, 1)), eyes, mouth], x, y)


def witch_hat(colour="#8448d0"):
    return join(
        solid(oval(0, 0, 20, 5.5), darker(colour, .15), depth=2, edge=1),
        solid("M-11 -1Q-7 -16 -1 -26Q9 -31 15 -22Q8 -23 7 -19Q8 -9 11 -1Q0 3 -11 -1Z", colour,
              stroke("M-11 -4Q0 0 11 -4", "#ffa030", 4), depth=3, edge=1))


def top_hat(colour="#403068"):
    return join(
        solid(oval(0, 0, 15, 4), colour, depth=1, edge=1),
        solid("M-8 0L-10 -18Q0 -21 10 -18L8 0Q0 2 -8 0Z", colour, stroke("M-9 -3H9", "#e03450", 4), depth=2, edge=1))


def bow(colour="#ff6c98"):
    return solid("M4 1C-10 -12 -12 10 4 1C18 -10 20 12 4 1Z", colour, depth=2, edge=.9)


def bobble_hat(colour="#e04858"):
    return join(
        solid("M-13 3Q-12 -14 0 -14T13 3Q0 -1 -13 3Z", colour, stroke("M-14 2Q0 -2 14 2", "#fff0f0", 6), depth=2,
              edge=1), solid(oval(0, -16, 4), "#fff0f0", depth=1, edge=.8))


def ghost(hat=None, held=None, **mood):
    """About 50 high. What it holds stands on its right hand."""
    body = ("M-15 -32C-16 -56 16 -56 15 -32Q21 -36 24 -31Q23 -25 16 -22Q17 -12 22 -6Q15 -2 11 -7Q6 1 0 -6Q-6 1 -10 -6"
            "Q-16 -2 -18 -7Q-15 -14 -16 -21Q-24 -20 -24 -26Q-21 -30 -15 -32Z")
    return join(halo(0, -26, 44, "#d0e8ff", .35),
                fill(body, radial(*map(luminous, ("#ffffff", "#eeeeff", "#b0a8e8"))), edge="#584898", width=1.1),
                face(0, -34, **mood), hat and place(hat, -1, -46, turn=-8), held and place(held, 25, -29))


def skeleton(hat=None, held=None):
    """About 64 high, with one arm raised."""
    bones = ("M0 -40V-20M-4 -19L-8 -10L-7 -1h-4M4 -19L9 -10L8 -1h4M-7 -37L-15 -30"
             "L-12 -22M7 -37L16 -32L23 -37M-7 -36H7M-7 -31.5H7M-5 -27H5M-5 -20H5")
    skull = solid("M-7 -44C-20 -52 -12 -68 0 -68S20 -52 7 -44V-40H-7Z", BONE, depth=3, edge=1.1)
    return join(stroke(bones, "#584070", 5), stroke(bones, BONE, 3), skull,
                fill(oval(-5, -54, 3.4, 4) + oval(5, -54, 3.4, 4), INK),
                fill(oval(-6, -55.5, 1) + oval(4, -55.5, 1), "#ffffff"),
                stroke("M-5 -45Q0 -43 5 -45M-2 -46v4M2 -46v4", INK, .8), hat and place(hat, 0, -64, turn=8), held
                and place(held, 23, -37))


def child(cloak, hat):
    """Out for sweets, with a pail."""
    return join(stroke("M-4 -8V-1h-3M4 -8V-1h3", INK, 3.4),
                solid("M-7 -27H7Q12 -16 14 -7Q0 -3 -14 -7Q-12 -16 -7 -27Z", cloak, depth=3, edge=1),
                solid(oval(0, -35, 12.5, 11), "#b85830", depth=2, edge=1),
                solid(oval(0, -33, 10, 9), "#ffd8b0", depth=1.5, edge=.6), face(0, -34, 4.2),
                place(hat, 0, -42, .9, -6), stroke("M11 -14Q16 -25 21 -14", INK, 1),
                solid(oval(16, -10, 6.5, 5.5), "#ff9a1c", depth=2, edge=.9))


def sheep(wool="#fff4e4"):
    fleece = scalloped((polar(0, -20, 20, angle, .68) for angle in range(0, 360, 33)), .56)
    return join(
        stroke("M-11 -10V-1M-4 -9V0M7 -9V0M13 -10V-1", "#483050", 3.4),
        solid(fleece, wool, stroke("M0 -24q4 -3 5 2M9 -18q4 -3 5 2M-3 -14q4 -3 5 2", darker(wool, .3), 1), depth=4,
              edge=1.1),
        solid(oval(-29, -26, 5, 2.6) + oval(-11, -27, 5, 2.6) + oval(-20, -22, 7.5, 9), "#604468", depth=2, edge=1),
        solid(scalloped(polar(-20, -30, 6, angle, .6) for angle in range(0, 360, 60)), wool, depth=1, edge=.8),
        fill(oval(-23, -23, 2.1) + oval(-17, -23, 2.1), "#ffffff"),
        fill(oval(-23.3, -22.6, 1.1) + oval(-17.3, -22.6, 1.1), INK))


def duck(colour="#fff8ec"):
    return join(
        stroke(oval(1, 0, 20, 5), "#ffffff", 1.2, .5), fill("M-13 -21l-9 3l9 3Z", "#ff9020", edge="#a04010", width=.6),
        solid("M-13 -13C-20 -28 0 -30 -2 -14Q8 -10 16 -17Q19 1 2 2Q-17 2 -13 -13Z", colour,
              stroke("M-2 -8Q4 -1 11 -8", darker(colour, .35), 1.2), depth=3, edge=1), fill(oval(-10, -20, 1.3), INK))


def hen(colour="#d87838"):
    return join(
        stroke("M-2 -6V0h-3M3 -6V0h-3", "#e89020", 1.4),
        fill(scalloped([(-12, -25), (-9, -29), (-5, -28), (-3, -24)]), "#e82838"),
        fill("M-12 -23l-5 2l5 2Z", "#ffc030"),
        solid("M-12 -16C-16 -30 -1 -29 -1 -18Q6 -16 10 -26Q18 -24 13 -12Q8 -3 -2 -4Q-12 -6 -12 -16Z", colour,
              stroke("M-3 -13Q2 -6 8 -14", darker(colour, .4), 1.2), depth=3, edge=1), fill(oval(-9, -22, 1.1), INK))


def hedgehog():
    spines = polygon([polar(3, -3, 21 if step % 2 else 15, -160 + step * 9) for step in range(20)] + [(-4, 0)])
    return join(
        solid("M-8 -16Q-14 -9 -24 -7Q-20 1 0 0Z", "#f8d8a8", depth=2, edge=1),
        solid(spines, "#8c5438", stroke("M0 -6l3 -8M7 -5l5 -7M-5 -8l1 -6M13 -4l5 -3", "#e0b078", 1.2), depth=3, edge=1),
        fill(oval(-24, -7, 2) + oval(-13, -9, 1.4), INK), solid(oval(5, -23, 5.5), "#e83838", depth=2, edge=.8))


def snail(shell="#e88840"):
    whorl = stroke(curve([polar(4, -17, .5 + step * .62, step * 45) for step in range(18)]), darker(shell, .55), 1.3)
    return join(
        stroke("M-18 -22l-3 -8M-13 -22l1 -8", "#a88860", 1.6),
        fill(oval(-21, -31, 2) + oval(-12, -31, 2), "#ffffff", edge=INK, width=.6),
        solid("M-21 -16C-22 -27 -9 -27 -9 -16Q-6 -6 24 -2Q22 2 -10 1Q-21 0 -21 -16Z", "#e8d098", depth=2, edge=1),
        solid(oval(4, -17, 14, 13), shell, whorl, depth=4, edge=1.1), stroke("M-19 -17q3 3 6 0", INK, .9))


def mole(held=None):
    """A miner, lamp on helmet."""
    return join(
        solid(oval(-7, -2, 6, 3) + oval(7, -2, 6, 3), "#f0a8b0", depth=1, edge=.8),
        solid("M-13 -3C-21 -16 -15 -40 0 -40S21 -16 13 -3Z", "#786088", fill(box(-20, -15, 40, 14), "#4080c0"),
              stroke("M-7 -15l-3 -8M7 -15l3 -8", "#4080c0", 3), depth=4, edge=1.1), shut_eyes(6, -29, 2.4, INK),
        solid(oval(0, -24, 4.4, 3.4), "#ff90a8", depth=1, edge=.7),
        solid("M-17 -33Q-14 -34 -13 -36C-11 -51 11 -51 13 -36Q14 -34 17 -33Q0 -36 -17 -33Z", "#ffc830", depth=2,
              edge=1), halo(0, -42, 20, "#fff0a0", .8),
        fill(oval(0, -42, 3.4), luminous("#ffffe0"), edge="#a06010", width=1), held and place(held, 17, -14),
        solid(oval(16, -17, 4) + oval(-16, -16, 4), "#f0a8b0", depth=1, edge=.8))


def notes(x, y, colour="#fff0c0"):
    note = join(fill(oval(0, 0, 3.4, 2.6), luminous(colour)), stroke("M2.8 0V-12q2 4 6 4", luminous(colour), 1.4))
    return (place(note, x + dx, y + dy, size, turn)
            for dx, dy, size, turn in ((0, 0, 1, -12), (16, -14, .8, 10), (-6, -26, .7, 4)))


def fire():
    tongues = ((-8, 22, "#f04818", "#ffa028"), (9, 24, "#f04818", "#ffa028"), (0, 34, "#ff7018", "#ffc838"),
               (0, 18, "#ffd848", "#fff8c0"))
    return (place(fill(TONGUE, linear(luminous(tip), luminous(root))), x, 2, size, x * 1.5)
            for x, size, tip, root in tongues)


def campfire(rng):
    stones = (place(rock(rng, 15, 10, "#9880a0"), *polar(0, 2, 24, angle, .42))
              for angle in (200, 250, 300, 340, 20, 160))
    return join(stones, timber(rng, (-16, 4), (14, -4), 7), timber(rng, (16, 4), (-14, -4), 7),
                halo(0, -14, 70, alpha=.45), fire())
