"""The houseboat's frogs, each about its centre in a box of 100."""

from brush import (BLUE, GOLD, GREEN, INK, RED, ROSE, WHITE, blush, body, both, bow, dot, eye, hoop, leaf, patch, rod,
                   shut_eye, turned)
from pen import darker, fill, join, line, oval, place, polar, stroke

MOSS = "#78c038"
BELLY = "#f0f0b0"


def _foot(x, y, turn, skin):
    return place([rod(line((0, 0), polar(0, 0, 9, angle)), skin, 3) + patch(oval(*polar(0, 0, 10, angle), 2.6), skin)
                  for angle in (-40, 0, 40)],
                 x, y, turn=turn)


def _limb(skin, turn, *points):
    return rod(line(*points), skin, 7) + _foot(*points[-1], turn, skin)


def _head(skin, x=0, y=-14, turn=0, asleep=False, singing=False, look=(0, 0)):
    shape = "M0-13Q3-13 5-14C6-30 28-29 27-11C40 8 22 18 0 18C-22 18-40 8-27-11C-28-29-6-30-5-14Q-3-13 0-13Z"
    eyes = both(shut_eye(16, -15, 6)) if asleep else [eye(side * 16, -15, 8, "#fff4c0", look) for side in (-1, 1)]
    mouth = fill("M-14 2Q0 5 14 2Q10 16 0 16T-14 2Z",
                 "#8c1c3c") + fill(oval(0, 12, 6, 3.4), ROSE) if singing else stroke("M-19 2Q0 14 19 2", INK, 2)
    return place([body(shape, skin, depth=5), eyes, both(blush(24, 4, 5), dot(3, -4, 1, INK)), mouth], x, y, turn=turn)


def _torso(skin, *marks):
    return body(oval(0, 14, 23, 24), skin, marks, fill(oval(0, 19, 14, 17), BELLY), depth=5)


def _squat(skin, *marks):
    return join(both(place(body(oval(0, 0, 12, 18), skin, depth=4), 27, 20, turn=24), _foot(30, 36, 10, skin)),
                _torso(skin, marks), both(_limb(skin, 90, (16, 10), (12, 32))))


def sitter(skin=MOSS):
    return _squat(skin) + _head(skin)


def prince(skin=MOSS):
    return join(_squat(skin), _head(skin, turn=-8), body("M-14-32L-18-52L-9-44L-3-56L3-44L11-54L9-34Z", GOLD, depth=2))


def leaper(skin="#58c078"):
    return join(_limb(skin, 50, (14, 14), (32, 16), (40, 34)), _limb(skin, 70, (6, 18), (12, 34), (26, 42)),
                place(_torso(skin), -4, -8, .9, -40), _limb(skin, 170, (-12, 6), (-34, 14)),
                _head(skin, -14, -16, -24, singing=True))


def climber(skin=MOSS):
    spots = [dot(x, y, radius, darker(skin)) for x, y, radius in ((-7, 4, 4), (8, 12, 5), (-4, 22, 3.4), (6, -4, 2.6))]
    return join(both(_limb(skin, -70, (14, -2), (32, -6), (34, -24)), _limb(skin, 50, (10, 26), (32, 18), (26, 40))),
                body(oval(0, 10, 19, 25), skin, spots), _head(skin, y=-18, look=(0, -1)))


def dozer(skin="#a8b840"):
    return join(_limb(skin, -30, (24, 10), (36, -8), (44, 8)),
                body(oval(8, 8, 28, 17), skin, fill(oval(10, 0, 19, 10), BELLY)), _limb(skin, 0, (-6, 8), (8, 0)),
                _head(skin, -22, -2, -26, asleep=True))


def peeper(skin=MOSS):
    return join(body(oval(0, 22, 22, 14), skin), _head(skin, y=0, look=(.9, 0)), both(_foot(24, 16, 90, skin)))


def sailor(skin="#48b890"):
    return join(_squat(skin), patch("M-18 2L0 20L18 2Z", BLUE), _head(skin),
                place(turned([(14, 0), (18, 12)], WHITE, stroke(hoop(16, 3), BLUE, 4), lid=WHITE), 2, -34, turn=10))


def singer(skin="#e8a030"):
    return join(both(_limb(skin, -40, (18, 6), (36, -2))), both(_limb(skin, 20, (10, 30), (26, 30), (18, 42))),
                _torso(skin), _head(skin, asleep=True, singing=True), bow(0, 8, RED, .6))


def dangler(skin=MOSS):
    return join(both(_limb(skin, -90, (16, 2), (34, -18), (24, -42))), _limb(skin, 100, (-8, 26), (-16, 36), (-10, 46)),
                _limb(skin, 40, (8, 26), (22, 28), (24, 42)), place(_torso(skin), 0, 0, .82),
                place(_head(skin, look=(0, 1)), 0, 0, .85))


def toad(skin="#b08850"):
    warts = [dot(*polar(0, 14, 28, angle, .6), 2.6, darker(skin)) for angle in range(0, 360, 40)]
    return join(both(_foot(34, 32, 10, skin)), body(oval(0, 12, 38, 24), skin, warts, fill(oval(0, 22, 20, 14), BELLY)),
                both(_foot(14, 30, 90, skin)), _head(skin, y=-8, look=(-.8, .4)))


def flycatcher(skin=MOSS):
    return join(_squat(skin), _head(skin, turn=10, singing=True, look=(1, -1)), rod("M0-2C24 4 42-8 40-32", ROSE, 3.4),
                leaf(40, -38, 10, -130, WHITE) + leaf(40, -38, 10, -50, WHITE), dot(40, -36, 3.6, INK))


def sheltering(skin="#88c848"):
    return join(place(_squat(skin) + _head(skin), 0, 10, .85), rod("M26 30Q34 0 22-34", GREEN, 2.6),
                body("M-24-28C-10-58 44-56 48-22Q34-32 24-26Q4-38-24-28Z", "#389858"))


def spotty(skin="#48a0d8"):
    return join(_squat(skin), _head(skin, turn=8),
                (dot(x, y, 2.8, INK, .7) for x, y in ((-28, 14), (-30, 24), (27, 12), (31, 22), (2, -22))))


def yawner(skin="#c8b838"):
    return join(body(oval(0, 24, 20, 16), skin), both(_limb(skin, -70, (18, 16), (38, 4), (38, -14))),
                _head(skin, y=0, asleep=True, singing=True))
