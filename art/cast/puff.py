"""Puff, the ghost who is afraid of the dark: about 100 tall, around his middle."""

from ink import Material, at, dots, flat, glow, inside, limb, pair, solid, sparkles, strokes
from pen import linear, oval, stroke

SHEET = Material("url(#ghost-body)", "#f0f0ff", "#948ce4", "#d6fbff", "#4a3c96")
INK = "#2e1c62"
BODY = ("M-2-44C-3-50 2-56 10-55C6-52 7-47 11-43C26-39 33-24 33-6C33 10 35 24 44 34C38 43 29 39 25 36C21 46 10 46 5 38"
        "C-1 47-13 46-16 37C-22 44-33 42-36 36C-30 26-33 10-33-6C-33-28-22-43-2-44Z")


def _eyes(size=1, look=0):
    eye = (flat(oval(0, 0, 6, 8), linear(INK, INK, "#7860d8")) + dots("#fff", (-1.8, -3.2, 2.6), (2.4, 3.4, 1.2)))
    return at(-13 + look, -12, eye, scale=size) + at(13 + look, -12, eye, scale=size)


def _mouth(d, tongue):
    return flat(d, "#4a1c58") + inside(d, flat(oval(0, tongue, 6, 4), "#ff8aa0"))


def _ghost(arms, face, front="", turn=0):
    body = solid(BODY + arms, SHEET, strokes("#b0a8f0", 3, (-14, 18, -14, 28, -16, 38), (6, 22, 7, 30, 5, 39),
                                             (22, 18, 23, 28, 25, 37), opacity=.7), edge=3.6)
    cheeks = pair(glow(-22, -1, 9, 6.5, "#ff6f7d", .75))
    return glow(0, -2, 62, 62, "#e7b4ec", .5) + at(0, 0, body, cheeks, face, front, turn=turn)


def happy():
    arms = limb((-26, 8, 18), (-38, 12, 14), (-44, 18, 10)) + limb((26, 4, 18), (40, -2, 14), (47, -14, 11))
    return _ghost(arms, _eyes() + _mouth("M-8-1Q0 1 8-1C7 12-7 12-8-1Z", 9), turn=-5)


def cheer():
    arms = limb((-26, 0, 18), (-40, -10, 14), (-46, -24, 11)) + limb((26, 0, 18), (40, -10, 14), (46, -24, 11))
    face = pair(strokes(INK, 4.4, (-21, -10, -13, -22, -6, -10))) + _mouth("M-11-4Q0-1 11-4C10 15-10 15-11-4Z", 10)
    return _ghost(arms, face, turn=6) + sparkles((-40, -44, 7), (50, -40, 5), (50, 10, 6))


def scared():
    paws = pair(flat("M-27 12C-20 6-11 5-8 10C-5 16-13 22-23 23", SHEET.fill, outline="#7c70c8", width=3))
    face = (_eyes(1.2) + pair(strokes(INK, 2.4, (-22, -24, -13, -24, -7, -31)))
            + stroke("M-7 3q1.8-3 3.5 0t3.5 0t3.5 0t3.5 0", INK, 1.8))
    shiver = pair(stroke("M-41-22l-3 5l3 5l-3 5M-42 4l-3 5l3 5", "#e0dcff", 2))
    return _ghost("", face, paws) + shiver


def surprised():
    arms = limb((-26, 6, 18), (-40, 4, 14), (-49, -2, 11)) + limb((26, 6, 18), (40, 4, 14), (49, -2, 11))
    face = _eyes(1.15) + pair(strokes(INK, 2.4, (-20, -27, -14, -33, -7, -29))) + _mouth(oval(0, 6, 5, 7), 13)
    return _ghost(arms, face, strokes("#ffe070", 4, (-28, -42, -33, -47, -38, -53), (-36, -33, -43, -36, -50, -39)), 8)


MOODS = {"happy": happy, "cheer": cheer, "scared": scared, "surprised": surprised}
