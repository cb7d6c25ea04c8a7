"""Cartoon eyes, brows and mouths in each mood, for everybody but Tilda and Puff.

The moods are smug, cross, dizzy, ouch and friendly. The monsters stand to the right of the board, so they look left.
"""

import math
from typing import NamedTuple

from ink import at, dots, flat, glow, inside, limb, material, pair, strokes, tiny
from pen import join, linear, mix, oval, polygon, stroke

THROAT = "#5c1030"
TONGUE = "#ff7c8c"
SMILING_EYE = "M-10 7C-13-5-7-12 0-12C7-12 13-5 10 7Q0 10-10 7Z"


class Eyes(NamedTuple):
    spacing: float
    size: float  # half an eye's height
    iris: str
    lid: str
    ink: str
    brow: str = ""
    brow_width: float = 4
    white: str = "#ffffff"


class Expression(NamedTuple):
    lid: float  # the share of the eye that the lid covers
    slant: float  # degrees by which the lid's inner end dips
    look: tuple
    brows: tuple  # for each brow: its lift, and the degrees by which its inner end dips


EXPRESSIONS = {
    "smug": Expression(.38, 3, (-.24, .14), ((-1, 12), (5, -10))),
    "cross": Expression(.28, 22, (-.14, .1), ((-3, 26), (-3, 26))),
    "dizzy": Expression(0, 0, (0, 0), ((4, -20), (1, -14))),
    "ouch": Expression(0, 0, (0, 0), ((0, -20), (0, -20))),
    "friendly": Expression(0, 0, (0, 0), ((3, -8), (3, -8))),
}


def _spiral(radius, colour):
    turns = ((radius * step / 40, step * .36) for step in range(41))
    return stroke(polygon([(r * math.cos(a), r * math.sin(a)) for r, a in turns], closed=False), colour, 1.8)


def _iris(style, x, y, size):
    paint = linear(mix(style.iris, "#140828", .7), style.iris, mix(style.iris, "#ffffc0", .55))
    return at(x, y, flat(oval(0, 0, 7.4, 8.6), paint, outline=mix(style.iris, "#140828", .75), width=1.4),
              flat(oval(0, -.3, 4.7, 5.6), "#1a1030"), dots("#fff", (-2.8, -2.4, 2.6), (3, 3.8, 1.2)), scale=size)


def _open_eye(style, mood, side):
    """An eye 24 high; `side` is 1 for the one on the viewer's left, whose inner end is at +x."""
    expression, smiling = EXPRESSIONS[mood], mood == "friendly"
    ball = SMILING_EYE if smiling else oval(0, 0, 10.4, 12)
    x, y = expression.look
    iris = _iris(style, 10 * x + side, 12 * y, 1.18 if smiling else 1.06)
    content = _spiral(9, mix(style.ink, style.iris, .45)) if mood == "dizzy" else iris
    edge = -12 + 24 * expression.lid
    lid = expression.lid and at(0, edge, flat("M-20-20H20V1Q0-2-20 1Z", style.lid),
                                stroke("M-20 1Q0-2 20 1", style.ink, 2.6), turn=expression.slant * side)
    return join(at(0, -1.4, flat(ball, style.ink, outline=style.ink)),
                flat(ball, style.white, outline=style.ink, width=1.4),
                inside(ball, content, flat(oval(0, -13, 14, 5), "#4a2c7c", .22), lid))


def _eye(style, mood, side, shut):
    if mood == "ouch":
        return at(0, 0, stroke("M-8-8Q2-4 8 1Q0 2-9 7", style.ink, 3.6), flip=side < 0)
    if shut:
        return strokes(style.ink, 4.4, (-11, 1, 0, 11, 11, 1))
    return at(0, 0, _open_eye(style, mood, side), scale=1 + .12 * side * (mood == "dizzy"))


def brows(style, mood, shape=None):
    shape = shape or strokes(style.brow, style.brow_width, (-11, 2, 0, -5, 11, 1))
    return join(at(-side * style.spacing, -style.size * 1.4 - lift, shape, turn=dip * side, flip=side < 0,
                   scale=style.size / 12) for side, (lift, dip) in zip((1, -1), EXPRESSIONS[mood].brows))


def eyes(style, mood, shut=False):
    both = (at(-side * style.spacing, 0, _eye(style, mood, side, shut), scale=style.size / 12) for side in (1, -1))
    return join(both, style.brow and brows(style, mood))


def _open_mouth(shape, ink, *content):
    return flat(shape, THROAT, outline=ink, width=2.6) + inside(shape, *content)


def _fangs(*tips):
    return join(flat(f"M{x - 2.8} {y}L{x} {y + 7}L{x + 2.8} {y}Z", "#fff", outline="#6c4078", width=1.2) for x,
                y in tips)


def mouth(mood, ink, fangs=False):
    """A mouth about 30 wide, hanging from its origin."""
    if mood == "smug":
        return join(fangs and _fangs((-6, 3), (8, 1.5)), strokes(ink, 3.2, (-14, 0, 2, 8, 17, -4)),
                    strokes(ink, 2, (14, -7, 18, -6, 19, -1)))
    if mood == "cross":
        shape = "M-14 7C-14-2-6-2 0-2C8-3 15-2 15 6C15 11 8 8 0 8C-6 8-14 12-14 7Z"
        teeth = stroke("M-14 4Q0 1 15 3M-7-2V9M0-2V8M8-2V9", mix(ink, "#ffffff", .45), 1)
        return _open_mouth(shape, ink, flat(shape, "#fff"), teeth) + join(fangs and _fangs((-8, 3), (9, 2.6)))
    if mood == "dizzy":
        tongue = flat("M1 3C0 17 14 17 12 1Z", TONGUE, outline="#a02c48", width=2) + stroke("M6.5 4V10", "#d04c68", 1.2)
        return join(tongue, fangs and _fangs((-8, 2)), stroke("M-15 4Q-10-2-5 2T5 2T15 0", ink, 2.4))
    if mood == "ouch":
        return _open_mouth("M-12 12C-14-7 14-7 12 12C10 18-10 18-12 12Z", ink, flat(oval(0, 16, 9, 7), TONGUE),
                           _fangs((-5, -2), (5, -2)) if fangs else flat(oval(0, -3, 9, 4.6), "#fff"))
    return _open_mouth("M-14-2Q0 2 14-2C13 17-13 17-14-2Z", ink, flat(oval(1, 13, 8, 5.4), TONGUE),
                       _fangs((-7, -1), (7, -1)) if fangs else flat(oval(0, -2, 13, 5), "#fff"))


def cheeks(spacing, y, mood="friendly", size=10):
    colour, strength = {"cross": ("#ff3c3c", .8), "friendly": ("#ff6f7d", .85)}.get(mood, ("#ff6f7d", .5))
    return pair(glow(spacing, y, size, size * .7, colour, strength))


def plaster(x, y, turn):
    strip = tiny(limb((-7, 0, 7), (7, 0, 7)), material("#fff0dc", "#ffd4ac", "#f0ac84", "#94482c"), edge=2)
    return at(x, y, at(0, 0, strip, turn=80), strip, dots("#d08c68", (-1.4, 0, .7), (1.4, 0, .7)), turn=turn,
              scale=.8)


def scorch(x, y, size):
    return glow(x, y, size, size * .75, "#3a1838", .6)
