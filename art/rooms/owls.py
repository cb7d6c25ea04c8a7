"""The post office's owls, each about its centre in a box of 100."""

import post
from brush import (BLUE, CREAM, GOLD, IRON, ORANGE, RED, ROSE, TEAL, ball, blush, body, both, bow, dot, eye, heart,
                   leaf, patch, rod, shut_eye, symmetric, turned)
from pen import curve, darker, fill, join, mix, oval, place, polar, stroke

TAWNY = "#b87840"
DOWN = "#f8e4bc"
PLUMP = symmetric((0, -36), (24, -30), (33, 2), (24, 34), (0, 42))
TUFTED = "M0-32Q14-33 18-31L32-46Q34-30 29-20C42 16 26 42 0 42C-26 42-42 16-29-20Q-34-30-32-46L-18-31Q-14-33 0-32Z"
SLIM = "M0-36Q8-36 11-35L19-52Q24-36 21-24C28 16 20 46 0 46C-20 46-28 16-21-24Q-24-36-19-52L-11-35Q-8-36 0-36Z"


def _body(shape, colour):
    breast = stroke("".join(f"M{x + row % 2 * 5} {y}q3 5 6 0" for row, y in enumerate((14, 22, 30))
                            for x in (-15, -5, 5)),
                    darker(colour, .3), 1.4)
    return join(body(shape, colour, fill(oval(0, 24, 19, 21), mix(colour, DOWN, .7)), breast, depth=6),
                both(rod("M6 40v5M11 39v6", GOLD, 3)))


def _wing(colour, turn=0, x=27):
    return place(body("M0-4C12 0 12 22 2 36Q0 30-3 32Q-5 24-8 24C-12 12-8-2 0-4Z", darker(colour, .22), depth=3), x, 0,
                 turn=turn)


def _face(colour, iris=GOLD, shut=(), look=(0, 0), scale=1, turn=0):
    eyes = [shut_eye(side * 13, 0, 6.5) if side in shut else eye(side * 13, 0, 9.5, iris, look) for side in (-1, 1)]
    return place([both(fill(oval(13, 0, 15), mix(colour, DOWN, .75), edge=darker(colour, .3), width=.8)), eyes,
                  patch("M-4 6Q0 2 4 6L0 16Z", ORANGE)],
                 0, -12, scale, turn)


def _perched(shape, colour, **face_options):
    return join(_body(shape, colour), both(_wing(colour)), _face(colour, **face_options))


def tawny():
    return _perched(TUFTED, TAWNY)


def postmaster():
    return join(_perched(PLUMP, "#a08070"), turned([(20, 30), (25, 46)], BLUE, dot(0, -34, 4, GOLD), lid=BLUE),
                patch("M-22-29Q0-16 22-29Q0-25-22-29Z", IRON))


def sleeper():
    return _perched(PLUMP, "#c89860", shut=(-1, 1), turn=12)


def barn_owl():
    return join(_body(PLUMP, "#e0a858"), both(_wing("#e0a858")), patch(heart(0, -10, 22), "#fff8ec"),
                both(eye(10, -15, 5), blush(15, -6, 4)), patch("M-3-8H3L0 2Z", ROSE))


def courier():
    wing = body("M18-6C30-30 48-34 58-30Q56-20 50-18Q52-8 43-6Q42 4 33 4Q28 14 18 14Z", darker(TAWNY, .15), depth=3)
    return join(both(wing), place(_body(TUFTED, TAWNY) + _face(TAWNY), scale=.8), place(post.letter(), 0, 40, .8, -8))


def snowy():
    return _perched(PLUMP, "#ece8f4", look=(.8, 0)) + join(dot(x, y, 1.6, IRON)
                                                           for x, y in ((-8, -31), (3, -32), (12, -30), (28, 12),
                                                                        (-28, 12), (30, 22), (-30, 22)))


def long_eared():
    return join(_body(SLIM, "#8c5c3c"), both(_wing("#8c5c3c", 4, 18)), _face("#8c5c3c", ORANGE, scale=.78))


def clerk():
    return join(_perched(TUFTED, "#9888a8", iris=CREAM), both(stroke(oval(13, -12, 12), "#a86410", 2.2)),
                bow(0, 10, RED, .6))


def owlet():
    fluff = curve([polar(0, 6, 34 if step % 2 else 30, step * 12) for step in range(30)], closed=True)
    return join(_body(fluff, "#d8c0a0"), place(_face("#d8c0a0", look=(0, -.8)), 0, 10), leaf(0, -24, 14, -110, DOWN),
                leaf(0, -24, 16, -70, DOWN))


def winker():
    return join(place(_wing("#c86038", -130), 0, 4), _body(TUFTED, "#c86038"), place(_wing("#c86038"), flip=True),
                _face("#c86038", shut=(1,), turn=-10))


def muffled():
    return join(_perched(TUFTED, "#a87858", iris="#b8e060"), rod("M-27 8Q0 18 27 8", TEAL, 8),
                rod("M14 14l4 22", TEAL, 8), stroke("M12 24h9M13 31h9", CREAM, 2))


def puzzled():
    return _perched(PLUMP, "#987048", turn=-48, iris=ORANGE)


def messenger():
    return _perched(TUFTED, "#c8a070", look=(-.8, .4)) + place(post.letter(), 4, 14, .85, 12)


def nightcapped():
    cap = body("M-26-28C-18-58 28-58 44-26Q32-34 26-30Q0-40-26-28Z", RED,
               stroke("M-8-56L-12-30M12-56L6-30", CREAM, 5)) + ball(45, -22, 6, CREAM)
    return _perched(PLUMP, "#b89870", shut=(-1, 1)) + cap
