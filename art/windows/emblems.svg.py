"""Things that stand for what a dialog is about. Each is centred on its origin."""

from random import Random

from gold import *
from heavens import smoke, twinkle
from lamps import halo
from pen import *


def looking_glass():
    """A magnifying glass with a tick under it."""
    handle = "M-9 84Q-15 120 -16 146Q0 166 16 146Q15 120 9 84Z"
    grip = join(solid(handle, "#8c44d4", [stroke(f"M-18 {y}Q0 {y + 2} 18 {y - 9}", "#ffd04e", 3)
                                          for y in (110, 126, 142)],
                      edge=2.6),
                solid(box(-14, 72, 28, 20, 6), "#ffc030", paint=GOLD, depth=3, edge=2.4))
    lens = oval(0, 0, 68)
    return place([place(grip, turn=-38), fill(lens, radial("#f0fcff", "#98dcf8", "#4890e0"), .92),
                  clipped(lens, crescent(lens, -8, -9, "#2858c0", .35)), place(use("tick-art"), -50, -50),
                  fill(taper([polar(0, 0, 54, angle) for angle in range(180, 261, 20)], 0, 9, 0), "#ffffff", .9),
                  gold_ring(70, 14), twinkle(62, -62, 18, "#fffbe0"), twinkle(-88, 40, 11, "#fffbe0")], -12, -16)


def extra_moves():
    """The two arrows of a swap on a badge."""
    arrow = rounded([(-23, -20), (6, -20), (6, -32), (33, -14), (6, 4), (6, -8), (-23, -8)], 3)
    half = place(fill(arrow, linear("#ffffff", "#fff0b0"), edge="#0c3c78", width=2.4), 2, -1, .95)
    return join(glow(2, 6, 62, "#14062a", .7), solid(oval(0, 0, 46), "#28a0d8", depth=9), half, place(half, turn=180),
                gold_ring(46, 8), twinkle(38, -38, 11, "#fffbe0"))


def moth(x, y, size, turn):
    wings = [solid("M0 0C-6 -22 -28 -26 -28 -10Q-27 0 -12 2C-24 8 -18 22 -8 16Q-2 12 0 4Z", "#e8d0f8",
                   fill(oval(-18, -11, 4), "#a068d8"), depth=3, edge=1.4), stroke("M-1 -9Q-3 -18 -9 -20", "#4c2870", 1.3)]
    return place([wings, place(wings, flip=True), solid(oval(0, 1, 4, 11), "#b088c8", depth=2, edge=1.2)], x, y, size,
                 turn)


def empty_purse():
    body = "M-56 6C-78 24 -92 52 -80 66C-56 78 -30 68 0 73C30 78 66 78 82 64C90 48 76 24 56 6Z"
    folds = [fill(taper(points, 0, 7, 0), "#840c3c", .55)
             for points in ([(-40, 18), (-50, 40), (-46, 64)], [(-12, 24), (-6, 44), (-18, 66)],
                            [(40, 18), (54, 36), (58, 62)])]
    patch = place([solid(box(-14, -12, 28, 24, 3), "#f0b848", depth=2, edge=1.2),
                   stroke(box(-10, -8, 20, 16, 2), "#84381c", 1.4, dash="3 3.5")], 24, 50, 1, -10)
    mouth = "M-60 8Q-58 -34 0 -36Q58 -34 60 8Q0 26 -60 8Z"
    web = stroke("M-54 -6L-24 -30M-56 4L-8 -33M-52 -14L-20 -2M-40 -17Q-34 -14 -36 -8M-24 -30Q-22 -18 -27 -5",
                 "#e8d8ff", 1, .7)
    return join(ground(74, 110), solid(body, "#e83468", folds, patch, gleam((-60, 22), (-73, 38), (-77, 54)), depth=11,
                                       edge=2.6),
                fill(mouth, linear("#2c0420", "#7c1040")), web, stroke(mouth, GOLD_EDGE, 12), stroke(mouth, GOLD, 7),
                gilded(oval(6, -46, 8)), jewel(0, 20, 22, "#28c860"),
                stroke("M8 -4C40 -20 -6 -48 22 -62Q32 -66 40 -66", "#fff0dc", 2, .8, "1 7"), moth(64, -72, .95, 28))


def dry_flask():
    """A heart of glass with one drop of life left in it."""
    glass = "M-12 -50V-34C-34 -54 -72 -40 -72 -4C-72 30 -34 56 -14 68H14C34 56 72 30 72 -4C72 -40 34 -54 12 -34V-50Z"
    dregs = [fill("M-60 57Q-20 52 0 57T60 56V80H-60Z", linear("#ff6080", "#c80c40")),
             stroke("M-60 57Q-20 52 0 57T60 56", "#ffc0c8", 2.4)]
    return join(ground(76, 84), gilded("M-16 62H16Q20 70 36 73Q38 79 32 79H-32Q-38 79 -36 73Q-20 70 -16 62Z"),
                solid(box(-11, -76, 22, 26, 5), "#c88848", depth=4, edge=2),
                fill(glass, radial("#f0e0ff", "#b098e8", "#7860c8"), .72),
                clipped(glass, halo(0, 46, 60, "#ff6080", .7), dregs, crescent(glass, -7, -7, "#40289c", .35),
                        crescent(glass, 3, 3, "#ffffff", .6)),
                stroke(glass, "#34186c", 3.4), icon("heart_broken", 0, 10, 46),
                gleam((-34, -32), (-54, -22), (-60, 2), width=8),
                gilded(box(-18, -56, 36, 11, 4)), glints((52, -30, 9)))


def parcel():
    rng = Random(7)
    return join(ground(74, 124), mound(rng, -56, 70, 46, 40), icon("gift", 8, 4, 156, 4), stack(rng, 84, 68, 4, 18),
                icon("heart", -64, 52, 46, -18), icon("tick", 74, -50, 70),
                glints((-70, -44, 13), (-96, 4, 8), (104, 8, 8)))


def fizzled_pot():
    """A spell that has gone up in smoke."""
    belly = "M-48 12C-68 28 -64 58 -40 68C-22 75 22 75 40 68C64 58 68 28 48 12Z"
    puffs = [solid(scalloped([polar(x, y, size, angle, .74) for angle in range(0, 360, 52)], .56), colour,
                   depth=size / 4, edge=1.8)
             for x, y, size, colour in ((-34, -14, 20, "#a098c8"), (32, -18, 24, "#a098c8"), (-2, -44, 40, "#c4bce4"),
                                        (58, -66, 11, "#c4bce4"), (-60, -56, 8, "#c4bce4"))]
    cross = "M-15 -58L11 -32M11 -58L-15 -32"
    return join(ground(76, 90), [solid(oval(side * 36, 70, 10, 8), "#403078", depth=3, edge=2) for side in (-1, 1)],
                solid(belly, "#5844a0", gleam((-44, 26), (-52, 40), (-46, 54)),
                      stroke("M22 18L14 34L24 42L18 56", "#20104c", 2.4),
                      depth=10, edge=2.6),
                fill(oval(0, 8, 54, 10), "#20104c", edge="#1c1040", width=2.4),
                smoke([(0, 10), (8, -8), (0, -30)], 30, "#c4bce4", .9),
                puffs, stroke(cross, "#640a22", 15), stroke(cross, "#f0405c", 10),
                solid("M-56 6Q0 20 56 6Q63 13 54 19Q0 33 -54 19Q-63 13 -56 6Z", "#7460c4", depth=3, edge=2.4))


def shackle():
    bow = "M-30 14V-16C-30 -58 30 -58 30 -16V0"
    return join(stroke(bow, "#262050", 21), stroke(bow, "#8c90cc", 15), place(stroke(bow, "#d8e0fc", 8), -1.5, -1.5),
                gleam((-32, -18), (-25, -39), (-6, -49), width=4, alpha=1))


def star_lock():
    body = "M-42 -42Q0 -48 42 -42Q56 -40 57 -24C60 20 40 46 0 56C-40 46 -60 20 -57 -24Q-56 -40 -42 -42Z"
    return join(gilded(body, crescent(body, -8, -8, "#a8500c", .35), edge=3),
                place(fill(body, radial("#8c48d8", "#3c1478"), edge="#84400c", width=2.4), 0, 0, .78),
                gleam((-24, -41), (-46, -36), (-52, -12), width=5), icon("star", 0, 1, 70))


def note(x, y, size, turn, colour):
    outline = "M-2 -26Q10 -24 14 -12Q8 -17 2 -16V4C2 14 -16 15 -16 6C-16 0 -8 -3 -2 -1Z"
    return place(solid(outline, colour, depth=2, edge=1.6), x, y, size, turn)


def notes():
    return join(note(-26, 22, .9, -14, "#68e0d0"), note(6, -8, 1.1, 6, "#ffd04e"), note(34, 26, .75, 18, "#ff88b8"))


def speech():
    """A balloon whose tail points to the left."""
    outline = "M-70 -52Q10 -60 90 -52Q122 -48 124 -4Q122 42 90 46Q10 54 -66 46Q-84 44 -94 32Q-112 44 -136 42" \
              "Q-110 28 -104 4Q-106 -48 -70 -52Z"
    return join(place(fill(outline, "#14062a", .4), 2, 6), stroke(outline, GOLD_EDGE, 9), stroke(outline, GOLD, 5),
                fill(outline, linear("#fffcec", "#f8e0ac")), glints((116, -48, 13)))


def switch(on):
    track = box(-40, -19, 80, 38, 22)
    paint = linear("#2c8414", "#74d830") if on else linear("#4c3460", "#947ca4")
    knob = [glow(1, 4, 24, "#2a0838", .6), gilded(oval(0, 0, 18)), jewel(0, 0, 17, "#58d028" if on else "#a890b8")]
    return join(stroke(track, GOLD_EDGE, 8), stroke(track, GOLD, 4.5), fill(track, paint),
                clipped(track, crescent(track, 1, 4, "#14062a", .35)), place(knob, 21 if on else -21))


sheet = Sheet(*IMPORTS)
sheet.picture("looking_glass", (-114, -100, 220, 224), looking_glass(), bleed=6)
sheet.picture("extra_moves", (-54, -54, 108, 108), extra_moves(), bleed=14)
for name, art in (("empty_purse", empty_purse), ("dry_flask", dry_flask), ("parcel", parcel),
                  ("fizzled_pot", fizzled_pot)):
    sheet.picture(name, (-116, -100, 232, 186), art(), bleed=10)
sheet.picture("shackle", (-42, -60, 84, 86), shackle())
sheet.picture("star_lock", (-62, -50, 124, 110), star_lock())
sheet.picture("notes", (-46, -42, 96, 84), notes())
sheet.picture("speech", (-142, -64, 274, 126), speech(), bleed=4)
sheet.picture("switch_on", (-45, -24, 90, 48), switch(True), bleed=6)
sheet.picture("switch_off", (-45, -24, 90, 48), switch(False), bleed=6)
sheet.print()
