"""The finish that all the board's pieces share. A piece is drawn in a box of 100 by 100, like those of the kit."""

import re
from typing import NamedTuple

from pen import (Sheet, clipped, fill, glow, group, join, linear, mix, oval, place, polar, polygon, radial, rounded,
                 stroke, tag, taper, use)

WHITE = "#ffffff"
NIGHT = "#14062a"


class Material(NamedTuple):
    light: str
    body: str
    deep: str
    shadow: str
    outline: str

    def round(self):
        return radial((0, self.light), (.45, self.body), (1, self.deep), centre=(.35, .28))

    def flat(self, towards=(.5, 1)):
        return linear(self.light, self.body, self.deep, towards=towards)


ORANGE = Material("#ffd257", "#ff9a1c", "#e05a0a", "#a82408", "#6e1e06")
GREEN = Material("#e0ff78", "#62d428", "#239c2c", "#05602f", "#0a4428")
VIOLET = Material("#f0b4ff", "#b05af6", "#7428d4", "#4c14a4", "#2a0b58")
RED = Material("#ff8a74", "#f0242e", "#b00a2c", "#7c0430", "#560818")
BLUE = Material("#b4ecff", "#3c9cfa", "#1c5cd8", "#1238a8", "#0a2468")
YELLOW = Material("#fffba8", "#ffdc24", "#f5a80a", "#cf7400", "#74400a")
BONE = Material("#ffffff", "#f8f4ff", "#d4ccf0", "#8c7cd0", "#40307c")
PINK = Material("#ffe0f2", "#ff80c4", "#ec449c", "#b41878", "#680c48")
TEAL = Material("#c4fff0", "#2cdcc4", "#0c9ca8", "#086480", "#063c50")
BROWN = Material("#ecb474", "#b46c34", "#84441e", "#5c2414", "#38140e")
BLACK = Material("#8480b8", "#403a68", "#242044", "#120c2c", "#0c0620")
GOLD = Material("#fff6b8", "#ffd04e", "#dc8e1c", "#a85a12", "#5a2608")
WOOD = Material("#f6c47c", "#d49048", "#a4602a", "#6c3018", "#44200c")
CREAM = Material("#fffef4", "#fff0cc", "#f0cc94", "#c08450", "#6a3418")
STEEL = Material("#ffffff", "#c4cdf0", "#7c82c0", "#4c4a94", "#262050")
IRON = Material("#b8bce0", "#6c70a4", "#44447c", "#2c2858", "#1a1438")
STONE = Material("#e4e0f4", "#aca8cc", "#7c78a8", "#4c4480", "#2a2454")

FAMILIES = dict(orange=ORANGE, green=GREEN, violet=VIOLET, red=RED, blue=BLUE, yellow=YELLOW, white=BONE, pink=PINK,
                teal=TEAL, brown=BROWN, black=IRON)


def symmetric(half):
    """Closes the right half of an outline (absolute M, L, Q and C) with its mirror image about x = 50."""
    steps = []
    for command, numbers in re.findall(r"([MLQC])([^MLQC]+)", half):
        values = [float(value) for value in re.findall(r"-?[\d.]+", numbers)]
        steps.append((command, [f"{100 - x:g} {y:g}" for x, y in zip(values[::2], values[1::2])]))
    back = "".join(command + " ".join(points[-2::-1] + before[-1:])
                   for (command, points), (_, before) in zip(steps[:0:-1], steps[-2::-1]))
    return f"{half}L{steps[-1][1][-1]}{back}Z"


def both_sides(*art):
    return join(art, place(art, 100, flip=True))


def turned(angle, *art):
    return group(art, transform=f"rotate({angle} 50 50)") if angle else join(art)


def shrunk(art, scale, x=50, y=50, turn=0):
    """A drawing of the 100 box with its middle at (x, y)."""
    return place(place(art, -50, -50), x, y, scale, turn)


def form(outline, material, *details, paint=None, edge=2.3, small=False, bounce=None, turn=0):
    """A plump body: outline, gradient, `details` clipped to it, form shadow and bounce light.

    `turn` rotates it about the middle of the box while the light stays where it is.
    """
    def inner(colour, name, opacity):
        return group(turned(turn, fill(outline, colour)), filter=f"url(#{name})", opacity=opacity)

    return join(turned(turn, fill(outline, paint or material.round(), edge=material.outline if edge else None,
                                  width=edge), clipped(outline, details) if details else None),
                inner(material.shadow, "shade-small" if small else "shade", .7),
                inner(bounce or mix(material.light, material.body, .35), "bounce", .6 if small else .85))


def trim(outline, material, edge=1.6, towards=(.5, 1)):
    """A part too small or thin for a form shadow."""
    return fill(outline, material.flat(towards), edge=material.outline, width=edge)


def cord(line, material, width, edge=1.8):
    """A round rod or rope with a lit side."""
    return join(stroke(line, material.outline, width + 2 * edge), stroke(line, material.deep, width),
                place(stroke(line, material.body, width * .7), -width * .08, -width * .1),
                place(stroke(line, material.light, width * .25), -width * .16, -width * .2))


def streak(points, width, colour=WHITE, alpha=.92):
    """A highlight or fold that tapers to a point at both ends."""
    return fill(taper(points, 0, width, 0), colour, alpha)


def dot(x, y, radius, colour=WHITE, alpha=None):
    return fill(oval(x, y, radius), colour, alpha)


def bead(x, y, radius, material, edge=1.2):
    return join(fill(oval(x, y, radius), material.round(), edge=material.outline, width=edge),
                dot(x - radius * .32, y - radius * .36, radius * .27))


def sparkle(x, y, size=1):
    return place(use("sparkle"), x, y, size)


def contact(width=38, y=91):
    return glow(53, y, width * 1.15, NIGHT, .8, 10)


def blush(x, y, size=8):
    return glow(x, y, size * 1.2, "#ff5c8c", .85, size * .85)


def eye(x, y, rx, ry=None, look=(0, 0), ink="#241040", white=WHITE, pupil=.62):
    """A wide eye with two catchlights."""
    ry = ry or rx
    px, py = x + look[0], y + look[1]
    return join(fill(oval(x, y, rx, ry), white, edge=ink, width=1.1), fill(oval(px, py, rx * pupil, ry * pupil), ink),
                dot(px - rx * .24, py - ry * .27, rx * .24), dot(px + rx * .25, py + ry * .25, rx * .11))


def star_outline(x, y, outer, inner, points=5, corner=2, start=-90):
    corners = [polar(x, y, inner if index % 2 else outer, start + 180 * index / points) for index in range(2 * points)]
    return rounded(corners, corner) if corner else polygon(corners)


def flame(x, y, scale=1):
    """A candle's flame that stands on (x, y)."""
    outline = "M0 0C-9 0-12-8-9-14C-6-20 0-21 1-29C8-23 11-16 10-9C9-3 5 0 0 0Z"
    return place([glow(0, -11, 24, "#ffb13d", .7),
                  fill(outline, linear("#ff7a1c", "#ffc83c", "#ffe880"), edge="#b43c0a", width=1.4),
                  fill("M0-2C-6-3-5-10 1-16C5-10 6-3 0-2Z", "#fffef0")], x, y, scale)


def kit_sheet():
    return Sheet("kit/paints.svg", "kit/props.svg")


def add_piece(sheet, name, *art, size=64, bleed=6):
    """Adds a drawing of the 100 box as a picture `size` points wide, centred on its origin."""
    sheet.picture(name, (-size / 2, -size / 2, size, size), shrunk(art, size / 100, 0, 0), bleed=bleed)


def add_pieces(sheet, *drawings, **options):
    """Adds what each function draws under the function's name."""
    for draw in drawings:
        add_piece(sheet, draw.__name__, draw(), **options)


def blurred(radius, *art):
    return tag("g", art, filter=f"url(#blur-{radius})")
