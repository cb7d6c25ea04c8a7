"""Things that stand for what a dialog is about. Each is centred on its origin."""

from heavens import twinkle
from pen import *

GOLD = linear("#fff6b8", "#ffd04e", "#e8981c", "#a85a12", towards=(.6, 1))
GOLD_EDGE = "#5a2608"


def gold_ring(radius, width):
    ring = oval(0, 0, radius)
    return join(stroke(ring, GOLD_EDGE, width + 5), stroke(ring, GOLD, width),
                stroke(oval(0, 0, radius - width * .3), "#a85a12", width * .16, .7),
                fill(taper([polar(0, 0, radius + width * .15, angle) for angle in range(190, 271, 20)], 0, width * .3, 0),
                     "#ffffff", .9))


def looking_glass():
    """A magnifying glass with a tick under it."""
    handle = "M-9 84Q-15 120 -16 146Q0 166 16 146Q15 120 9 84Z"
    grip = join(solid(handle, "#8c44d4", [stroke(f"M-18 {y}Q0 {y + 2} 18 {y - 9}", "#ffd04e", 3) for y in (110, 126, 142)],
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


sheet = Sheet("kit/paints.svg", "kit/props.svg", "ui/icons.svg")
sheet.picture("looking_glass", (-114, -100, 220, 224), looking_glass(), bleed=6)
sheet.picture("extra_moves", (-54, -54, 108, 108), extra_moves(), bleed=14)
sheet.print()
