"""The night sky of the rating column: the still backdrop, and the roofs and clouds that sink as the player climbs."""

import random

from heavens import cloud, new_moon, stars
from pen import Sheet, box, clipped, fill, glow, linear, place, stroke, use

WINDOW = (-86, -118, 172, 234)
FAR_ROOFS = ("M-86 40V-2L-76-16L-66-2V6H-58V-14L-51-44L-44-14V4L-30-10L-16 4V10H8V0L22-14L36 0V-22L43-52L50-22V2H58"
             "L72-12L86 2V40Z")
NEAR_ROOFS = ("M-86 40V14Q-74 10-66-8Q-58 8-48 13V2H-41V18Q-30 22-20 14Q-8 26 10 24Q24 22 34 10V0H40V7Q52 0 60-16"
              "Q68 6 86 12V40Z")
LIT_WINDOWS = [(-68, 12), (-58, 24), (-22, 26), (56, 6), (46, 20), (68, 20)]


def backdrop(rng):
    night = linear("#181050", "#34208c", "#7838a8", "#e8689c")
    return clipped(box(*WINDOW), fill(box(*WINDOW), night), stars(rng, (-86, -118, 172, 210), 46),
                   new_moon(56, -54, 13), place(use("bat"), 62, 8, .34, 12), place(use("bat"), 46, 20, .22, -8))


def roofs():
    windows = ([glow(x + 2, y + 3, 9, "#ffb13d"), fill(box(x, y, 4.5, 6.5, 2), "#ffe488")] for x, y in LIT_WINDOWS)
    return [glow(0, 10, 120, "#ffb070", .8, ry=64), fill(FAR_ROOFS, linear("#7840a8", "#b058a8")),
            stroke(NEAR_ROOFS, "#f0a0b8", 2, .7), fill(NEAR_ROOFS, linear("#3c1c74", "#24104c")), windows]


def main():
    rng = random.Random(4)
    sheet = Sheet("kit/paints.svg", "kit/props.svg")
    sheet.picture("sky", WINDOW, backdrop(rng))
    sheet.picture("roofs", (-86, -56, 172, 96), roofs())
    for index, width in enumerate((84, 62)):
        sheet.picture(f"cloud{index}", (-50, -26, 100, 44), cloud(rng, 0, 4, width, 20, "#f4c8f4", "#9860cc"), bleed=8)
    sheet.print()


main()
