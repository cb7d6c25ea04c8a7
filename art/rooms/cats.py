"""The kitchen's black cats, each about its centre in a box of 100."""

import stores
from brush import GOLD, INK, ORANGE, RED, ROSE, ball, both, bow, dot, eye, kit, rod, shut_eye, symmetric
from pen import curve, fill, join, oval, place, solid, stroke

FUR = "#3e3460"
BIB = "#e8e0f8"
AMBER = "#ffd23c"
LIME = "#a8e84c"


def _fur(outline, *details):
    return solid(outline, FUR, details, depth=6, edge=1.6, rim="#b4a0f0")


def _limb(*points, width=10):
    outline = curve(points)
    return stroke(outline, INK,
                  width + 3) + stroke(outline, "#8070b8", width) + place(stroke(outline, FUR, width - 1.4), .7, .7)


def _skull(*details):
    return _fur("M0-17Q6-17 9-16L22-30Q27-18 24-6C32 10 18 21 0 21C-18 21-32 10-24-6Q-27-18-22-30L-9-16Q-6-17 0-17Z",
                details)


def _head(x, y, turn=0, iris=AMBER, mood="awake", look=(0, 0), scale=1):
    open_eyes = [eye(side * 11, 1, 7, iris, look) for side in (-1, 1)]
    eyes = {"awake": open_eyes, "asleep": both(shut_eye(11, 1, 5.5, BIB)),
            "happy": both(shut_eye(11, 3, 5.5, BIB, True)),
            "winking": [open_eyes[0], shut_eye(11, 3, 5.5, BIB, True)]}[mood]
    return place([_skull(),
                  both(fill("M13-15L21-24Q23-17 21-10Z", "#d878a4"), stroke("M17 10L34 7M17 13L33 16", BIB, 1.1, .8),
                       stroke("M0 11q3 6 7 2", BIB, 1.3)),
                  eyes, fill("M-3.5 8H3.5L0 12Z", ROSE)],
                 x, y, scale, turn)


def _paws(y, *xs):
    return join(_fur(oval(x, y, 8, 5.5)) + stroke(f"M{x - 2} {y + 1}v3m5 0v-3", INK, 1) for x in xs)


def sitting():
    return join(_limb((14, 42), (34, 36), (36, 14), (30, 4)),
                _fur(symmetric((0, -10), (14, -2), (23, 28), (20, 45), (0, 47)), fill(oval(0, 10, 8, 15), BIB)),
                _paws(44, -9, 9), _head(0, -20, -8, LIME))


def curled():
    return join(_fur("M-36 22C-44-26 44-34 44 10Q44 26 24 26H-24Z", stroke("M34 12C34-6 12-8 8 8", INK, 1.6)),
                _limb((38, 16), (24, 26), (0, 27)), _head(-22, 6, -14, mood="asleep", scale=.92))


def moongazing():
    return join(_fur(symmetric((0, -18), (12, -10), (23, 16), (20, 30), (0, 32))),
                _limb((0, 26), (4, 44), (18, 50), (24, 40)),
                place([_skull(), both(stroke("M26 8L37 4M26 12L36 14", BIB, 1.1))], 0, -26, .88, 12),
                rod("M-12-10Q0-4 12-7", RED, 3.4))


def arching():
    return join(_limb((30, -4), (42, -18), (36, -34), (42, -46), width=11), _limb((-14, 10), (-14, 36)),
                _limb((22, 10), (22, 36)), _fur("M-32 38C-34-46 42-46 38 38H28C24 0-18 0-21 38Z"),
                _head(-28, 0, -10, look=(-.6, 0), scale=.85))


def stretching():
    return join(_limb((32, -8), (42, -26), (30, -42), (22, -36)),
                _fur("M-24 24C0 20 4-16 28-16C46-14 40 10 42 30H31L26 10Q10 30-20 32Z"), _limb((-14, 27), (-48, 29)),
                _head(-22, 6, 10, mood="happy", scale=.88))


def peeking():
    return join(_fur(oval(0, 26, 20, 18)), _head(0, 0, 6, LIME, look=(.7, 0), scale=1.2), _paws(27, -22, 22))


def dangling():
    return join(_limb((0, 30), (12, 44), (26, 42), (28, 30), width=8), _limb((-9, 26), (-15, 44)),
                _limb((8, 26), (6, 44)), both(_limb((12, 0), (26, -20), (21, -46), width=9)),
                _fur(oval(0, 12, 16, 23), fill(oval(0, 16, 8, 13), BIB)), _head(0, -16, look=(0, -.8), scale=.85))


def loafing():
    return join(_fur("M-36 26C-46-16 40-26 42 14Q42 26 30 26Z"), _limb((40, 18), (48, 30), (42, 46)),
                _paws(24, -26, -8), _head(-17, -4, 4, mood="winking"))


def playing():
    return join(_limb((30, 18), (44, 14), (48, -2), width=8), _limb((22, 8), (30, -14)), _limb((12, 8), (14, -18)),
                _fur(oval(6, 14, 30, 16), fill(oval(8, 6, 18, 9), BIB)), _limb((-8, 8), (-4, -16), width=9),
                place(stores.yarn(ROSE, 13), 6, -20), _head(-28, 10, -36, LIME, look=(.8, -.4), scale=.85))


def prowling():
    return join(_limb((30, 0), (44, -12), (40, -32), (48, -40), width=8), _limb((-10, 10), (-6, 30), width=9),
                _limb((22, 8), (16, 30), width=9), _limb((28, 6), (38, 18), (38, 30), width=9),
                _limb((-20, 8), (-30, 18), (-40, 22), width=9), _fur(oval(4, 4, 33, 15)),
                _head(-27, -10, -6, look=(-.8, .3), scale=.85))


def bewitching():
    return join(_limb((-12, 44), (-32, 40), (-34, 22), width=9),
                _fur(symmetric((0, 0), (13, 6), (21, 32), (18, 46), (0, 48))), _paws(45, -8, 8), bow(0, 16, ORANGE, .7),
                _head(0, -4, 6, scale=.92), place(kit("gem-hat", 48), 3, -16, turn=12))


def waving():
    return join(_limb((14, 14), (32, 4), (35, -16)), dot(35, -17, 3.4, ROSE),
                _fur(symmetric((0, -8), (18, 0), (26, 28), (20, 45), (0, 46))), _paws(43, -12, 12),
                rod("M-15 4Q0 12 15 4", RED, 4), ball(0, 14, 5, GOLD), _head(-2, -17, -4, mood="happy"))
