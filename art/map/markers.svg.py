"""The markers' lanterns and number plates in their three states, and the avatar's pin."""

from clockwork import polished, rivet
from heavens import twinkle
from houses import arch
from lamps import halo, lit_glass
from pen import *

GOLD = "#f8bc3c"
PEWTER = "#8c84b8"
GLASS = "M-22 -18C-34 -10 -33 10 -21 19H21C33 10 34 -10 22 -18Z"
CAP = "M-31 -21Q-30 -15 -23 -15H23Q30 -15 31 -21C18 -22 9 -27 5 -36H-5C-9 -27 -18 -22 -31 -21Z"
# Each state's glass, metal, cap and halo.
STATES = {
    "lit": (radial((0, "#fffbd0"), (.45, "#ffd23c"), (.85, "#ff8c14"), (1, "#e85c0c"), centre=(.5, .55),
                   radius=.62), GOLD, "#7c38c8", "#ffc040"),
    "dark": (radial("#54509c", "#2c2868", "#181440", centre=(.4, .3)), PEWTER, "#484078", None),
    "ready": (radial((0, "#b8fff0"), (.4, "#28c8d0"), (1, "#1450b0"), centre=(.5, .7),
                     radius=.7), GOLD, "#e03458", "#90fff0"), }


def metal(outline, colour):
    return solid(outline, colour, depth=2, edge=1.3, paint=polished(colour, (1, .3)))


def plinth(stone):
    return join(glow(3, 30, 46, "#14062a", .75, 17),
                solid("M-33 20V26C-30 39 30 39 33 26V20Z", darker(stone, .3), depth=3),
                solid(oval(0, 20, 33, 10), stone, glow(0, 20, 30, SHADOW, .6, 9), depth=2, edge=1.2))


def lantern(state, horned=False):
    glass, frame, cap, light = STATES[state]
    horn = solid("M14 -22Q30 -24 31 -45Q46 -24 27 -15Z", "#fff0d0" if light else "#b0a8d0", depth=3, edge=1.3)
    yield plinth("#e8d0b8" if light else "#9890c0")
    yield light and halo(0, 0, 62, light, .75)
    yield horned and [horn, place(horn, flip=True)]
    yield [stroke(oval(0, -40, 5), darker(frame, .8), 5), stroke(oval(0, -40, 5), frame, 2.4)]
    yield [
        stroke(GLASS, darker(frame, .85), 8),
        stroke(GLASS, polished(frame), 5),
        fill(GLASS, glass, edge=darker(frame, .6), width=.6)]
    yield clipped(GLASS, stroke("M-13 -18C-20 -8 -20 9 -12 19M13 -18C20 -8 20 9 12 19", darker(frame, .3), 1.2, .35),
                  crescent(GLASS, 0, 6, darker(frame, .6), .25))
    if state == "ready":
        yield [
            stroke("M0 19V11", "#143060", 2.2),
            halo(0, 4, 17, "#fff0a0", .9),
            place(fill("M0 0C-.5 -.1 -.42 -.6 .06 -1.3C.1 -.8 .62 -.2 0 0Z", lit_glass()), 0, 13, 16)]
    yield fill(taper([(-22, -10), (-26.5, -1), (-24, 9)], 0, 3.4, 0), "#ffffff", .85 if light else .45)
    yield metal("M-24 17H24Q25 23 17 25Q0 28 -17 25Q-25 23 -24 17Z", frame)
    yield solid(CAP, "#c02040" if horned and light else cap, stroke("M-31 -17H31", polished(frame), 5),
                fill(box(-32, -19, 64, 5), frame),
                fill(taper([(-4, -33), (-9, -26), (-19, -22)], 0, 2.6, 0), "#ffffff", .6), depth=3, edge=1.4)
    yield metal(oval(0, -35, 7, 2.8), frame)


def plate(state):
    glass, frame, _, light = STATES[state]
    face = box(-26, -12, 52, 24, 11)
    return join(light and halo(0, 0, 48, light, .6, 30), metal(box(-30, -15.5, 60, 31, 14), frame),
                fill(face, glass, edge=darker(frame, .7), width=.8), fill(box(-20, -10, 40, 7, 4), "#ffffff", .25))


def doorway_light():
    return join(halo(0, -14, 40, alpha=.8), fill(arch(24, 33), lit_glass()), twinkle(3, -17, 7))


def door_leaf():
    """Pale, to be tinted; hinged on its origin."""
    planks = stroke("M-6 0V-34M0 0V-34M6 0V-34", "#907888", 1)
    return place([
        solid(arch(24, 33), "#f0e0d8", planks, stroke("M-12 -8h9M-12 -21h9", "#483850", 2.2), depth=3, edge=1),
        fill(oval(6, -16, 2.2) + "M5 -16l-1 6h4l-1 -6Z", "#301838")], 12)


def pin():
    outline = "M0 0C-5 -10 -12 -14 -19 -20A33 33 0 1 1 19 -20C12 -14 5 -10 0 0Z"
    return join(glow(0, 0, 15, "#14062a", .7, 5), place(fill(outline, "#14062a", .3), 2, 3), metal(outline, GOLD),
                fill(oval(0, -47, 28), "#48288c", edge=darker(GOLD, .7), width=1), rivet(0, -12, 3, "#e84878"))


sheet = Sheet()
for name in STATES:
    sheet.picture(f"lantern_{name}", (-34, -47, 68, 84), lantern(name), bleed=30)
    sheet.picture(f"boss_lantern_{name}", (-38, -47, 76, 84), lantern(name, horned=True), bleed=26)
    sheet.picture(f"plate_{name}", (-31, -17, 62, 34), plate(name), bleed=18)
sheet.picture("beckon", (-50, -22, 100, 44), halo(0, 0, 50, "#90fff0", .6, 22),
              stroke(oval(0, 0, 42, 16), "#90fff0", 6, .4), stroke(oval(0, 0, 42, 16), "#f0fffc", 2.4))
sheet.picture("doorway_light", (-12, -33, 24, 33), doorway_light(), bleed=30)
sheet.picture("door_leaf", (0, -33, 24, 33), door_leaf(), bleed=2)
sheet.picture("pin", (-35, -82, 70, 84), pin(), bleed=5)
sheet.print()
