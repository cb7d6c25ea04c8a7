"""A waving flag for each language, 108 by 76 about its centre."""

import math

from gold import GOLD_EDGE, gilded
from pen import *


def waved(points):
    """The outline through points of the flat flag, whose corners are (0, 0) and (1, 1), as the wind bends it."""
    points = list(points)
    fine = (lerp(start, end, step / 14) for start, end in zip(points, points[1:] + points[:1]) for step in range(14))
    return polygon((u * 96 - 46, v * 60 - 31 - 4.5 * math.sin(u * 2 * math.pi)) for u, v in fine)


def field(left, top, right, bottom):
    return waved([(left, top), (right, top), (right, bottom), (left, bottom)])


def rows(*colours):
    return [fill(field(0, index / len(colours), 1, 1), colour) for index, colour in enumerate(colours)]


def columns(*colours):
    return [fill(field(index / len(colours), 0, 1, 1), colour) for index, colour in enumerate(colours)]


def union():
    def saltire(half, colour):
        return [fill(waved([(0, v - half), (1, 1 - v - half), (1, 1 - v + half), (0, v + half)]), colour) for v in (0, 1)]

    def cross(half, colour):
        return fill(field(0, .5 - half, 1, .5 + half), colour), fill(field(.5 - half * .62, 0, .5 + half * .62, 1),
                                                                     colour)

    return [rows("#2444b0"), saltire(.13, WHITE), saltire(.045, RED), cross(.17, WHITE), cross(.1, RED)]


def flag(design):
    cloth = field(0, 0, 1, 1)
    folds = linear((0, "#ffffff", .1), (.2, "#ffffff", .3), (.4, "#2a0c4a", 0), (.6, "#2a0c4a", .3), (.82, "#ffffff", 0),
                   (1, "#ffffff", .25), towards=(1, 0))
    return join(place(fill(cloth, "#2a0838", .25), 2, 4), stroke(cloth, GOLD_EDGE, 4),
                clipped(cloth, design, fill(cloth, folds)),
                gilded(box(-51, -34, 5, 72, 2), edge=1.4), gilded(oval(-48.5, -35, 5), edge=1.4))


WHITE, RED = "#fffaf0", "#e82838"
DESIGNS = {
    "en": union(),
    "ru": rows(WHITE, "#2858d0", RED),
    "fr": columns("#2450c0", WHITE, RED),
    "es": rows(RED, "#ffcc20", "#ffcc20", RED),
    "pt": [columns("#188840", "#188840", RED, RED, RED), fill(oval(-8, -3, 9), RED, edge="#ffcc20", width=4)],
    "de": rows("#281c34", RED, "#ffcc20"),
}

sheet = Sheet()
for code, design in DESIGNS.items():
    sheet.picture(f"flag_{code}", (-54, -38, 108, 76), flag(design), bleed=6)
sheet.print()
