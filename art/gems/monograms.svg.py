"""Filigree for the board's outline, in the gold and ink of its rails.

Each piece is drawn for one place on a cell 70 wide whose centre is the origin: the bottom edge, a cell closed at the
bottom, the bottom right corner. The game turns it to face the others. The rails lie 8 wide just outside the cells.
"""

from brush import GOLD, NIGHT, RED, WHITE, bead, dot, kit_sheet, star_outline, trim
from pen import curve, fill, glow, join, linear, oval, place, polar, radial, stroke

CORD = 2.6
INK = GOLD.outline
LAMP = "#ffc24a"


def cord(points, width=CORD):
    """A gold wire with an inked edge and a glint along its top."""
    line = curve(points)
    return join(stroke(line, INK, width + 2.2), stroke(line, linear(GOLD.light, GOLD.body, GOLD.deep), width),
                place(stroke(line, GOLD.light, width * .35, .8), -.3, -.4))


def curl(x, y, radius, start, sweep, tighten=.28):
    """The points of a spiral from the angle `start` through `sweep` degrees, shrinking towards (x, y)."""
    steps = max(4, int(abs(sweep) / 30))
    return [polar(x, y, radius * (1 - (1 - tighten) * step / steps), start + sweep * step / steps)
            for step in range(steps + 1)]


def mirrored(points):
    return [(-x, y) for x, y in points]


def diagonal(points):
    """Mirrored about the line from the corner to the centre, y = x."""
    return [(y, x) for x, y in points]


def leaf(x, y, length, angle, width=.42):
    """A pointed leaf from (x, y) towards `angle`; `width` is how far its sides swing out, from 0 to 1."""
    left = polar(x, y, length * .55, angle - 90 * width)
    right = polar(x, y, length * .55, angle + 90 * width)
    return trim(curve([(x, y), left, polar(x, y, length, angle), right, (x, y)]) + "Z", GOLD, edge=1.1)


def lantern_bead(x, y, radius):
    """A drop of warm light, like a lamp seen through a window."""
    return join(glow(x, y, radius * 2.6, LAMP, .55),
                fill(oval(x, y, radius), radial(WHITE, LAMP, "#e0600c", centre=(.4, .35)), edge=INK, width=1.1),
                dot(x - radius * .3, y - radius * .35, radius * .28))


def shadow(*outlines):
    """A soft dark bed, so that the gold reads on the lanes and the sky alike."""
    return [glow(x, y, rx, NIGHT, .55, ry) for x, y, rx, ry in outlines]


def edge_crest():
    """Hangs from the middle of a long bottom edge; the edge line is y = 0 and its rail runs to y = 8."""
    scroll = [(-5, 8), (-9, 15), (-16, 18), (-23, 15)] + curl(-24, 10.5, 5, 100, -300)[1:]
    tendril = [(-9, 15), (-13, 21), (-19, 23)] + curl(-20, 20, 3, 90, -250)[1:]
    medallion = star_outline(0, 13, 9, 5.2, 4, 1.6)
    return [shadow((0, 14, 34, 12)),
            cord(scroll), cord(mirrored(scroll)), cord(tendril, 1.8), cord(mirrored(tendril), 1.8),
            trim(medallion, GOLD, 1.2), bead(0, 13, 3.6, RED, .9), leaf(0, 21, 8, 90, .35)]


def pendant():
    """Hangs below a cell closed at the bottom; its rail runs from y = 35 to 43."""
    heart = [(0, 44), (-5, 46), (-10, 52), (-8, 58)] + curl(-4.5, 56, 3.6, 160, -270)[1:]
    whisker = [(-6, 43), (-14, 46), (-19, 45)] + curl(-19, 42, 3, 90, -260)[1:]
    return [shadow((0, 54, 22, 14)),
            cord(whisker, 1.8), cord(mirrored(whisker), 1.8), cord(heart), cord(mirrored(heart)),
            lantern_bead(0, 53, 4.6), leaf(0, 60, 9, 90, .32)]


def corner_flourish():
    """Clasps the bottom right corner from outside; the rails meet around (39, 39)."""
    arm = [(45, 38), (48, 30), (47, 22)] + curl(43.5, 20, 3.6, 0, -250)[1:]
    return [shadow((47, 47, 16, 16)),
            cord(arm), cord(diagonal(arm)), leaf(44, 44, 11, 45, .36),
            cord([(44, 44), (50, 41), (53, 36)] + curl(50.5, 34, 2.6, 30, -250)[1:], 1.6),
            cord([(44, 44), (41, 50), (36, 53)] + curl(34, 50.5, 2.6, 60, 250)[1:], 1.6),
            bead(43, 43, 3.2, RED, .9)]


def fan():
    """Closes a narrow notch whose end is below: a half rosette that rises from the rail at y = 27."""
    rim = [polar(0, 27, 18, angle) for angle in range(180, 361, 15)]
    spokes = [stroke(curve([polar(0, 27, 6, angle), polar(0, 27, 17, angle)]), INK, 3.4)
              for angle in range(200, 341, 35)]
    gold_spokes = [stroke(curve([polar(0, 27, 6, angle), polar(0, 27, 17, angle)]), GOLD.body, 1.6)
                   for angle in range(200, 341, 35)]
    side = [(-18, 27), (-22, 20)] + curl(-20, 15.5, 3.4, 120, 250)[1:]
    return [shadow((0, 20, 26, 14)),
            fill(curve(rim) + "Z", NIGHT, .35), spokes, gold_spokes, cord(rim), cord(side, 1.8),
            cord(mirrored(side), 1.8), lantern_bead(0, 24, 4.4), leaf(0, 9, 7, -90, .35)]


def inner_rosette():
    """Fills an inner corner of the outline, where the rails meet at (27, 27): a quarter of the notch's fan."""
    rim = [polar(27, 27, 21, angle) for angle in range(180, 271, 10)]
    rays = range(195, 256, 30)
    spokes = [stroke(curve([polar(27, 27, 7, angle), polar(27, 27, 20, angle)]), INK, 3.4) for angle in rays]
    gold_spokes = [stroke(curve([polar(27, 27, 7, angle), polar(27, 27, 20, angle)]), GOLD.body, 1.6)
                   for angle in rays]
    tail = [polar(27, 27, 21, 180), (4, 23)] + curl(3.5, 18.5, 3.4, 200, 250)[1:]
    return [shadow((18, 18, 20, 20)),
            fill(curve([(27, 27)] + rim + [(27, 27)]) + "Z", NIGHT, .35), spokes, gold_spokes, cord(rim),
            cord(tail, 1.8), cord(diagonal(tail), 1.8), leaf(12, 12, 7, 225, .35), lantern_bead(25, 25, 4.2)]


sheet = kit_sheet()
sheet.picture("monogram_edge", (-34, -2, 68, 34), edge_crest(), bleed=8)
sheet.picture("monogram_end", (-26, 38, 52, 34), pendant(), bleed=8)
sheet.picture("monogram_corner", (14, 14, 46, 46), corner_flourish(), bleed=8)
sheet.picture("monogram_notch", (-27, 0, 54, 30), fan(), bleed=6)
sheet.picture("monogram_inner", (-2, -2, 32, 32), inner_rosette(), bleed=6)
sheet.print()
