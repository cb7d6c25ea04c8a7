"""The banquet hall's bats, each about its centre in a box of 100."""

import food
from brush import CREAM, GOLD, RED, ROSE, WHITE, blush, body, both, bow, dot, eye, patch, rod, shut_eye, smile
from pen import darker, fill, join, lighter, oval, place, stroke

DUSK = "#6c4c9c"


def _wing(colour, turn=0):
    shape = "M0-4C8-22 26-28 44-18Q50-6 48 8Q40-2 33 10Q24 0 17 14Q8 6 0 12Z"
    return place(body(shape, darker(colour, .15),
                      stroke("M24-22Q32-8 33 10M24-22Q18-6 17 14M24-22Q42-12 48 8", lighter(colour, .4), 1.2, .7),
                      depth=3),
                 8, 4, turn=turn)


def _head(colour, y=-8, asleep=False, look=(0, 0), turn=0):
    shape = "M0-15Q4-15 7-14Q12-28 22-31Q26-16 19-6C24 10 12 16 0 16C-12 16-24 10-19-6Q-26-16-22-31Q-12-28-7-14Q-4-15 0-15Z"
    eyes = both(shut_eye(8, -1, 4, CREAM)) if asleep else [eye(side * 8, -1, 5.6, CREAM, look) for side in (-1, 1)]
    return place([body(shape, colour),
                  both(fill("M12-14Q14-22 20-25Q21-17 17-10Z", ROSE), blush(14, 7, 3.4),
                       fill("M2 9l2.2 5.5l2.2-6.5Z", WHITE)),
                  eyes, smile(0, 7, 7), dot(0, 4, 1.8, ROSE)],
                 0, y, turn=turn)


def _trunk(colour):
    return both(rod("M5 28v7", darker(colour),
                    3)) + body(oval(0, 16, 13, 16), colour, fill(oval(0, 18, 7, 10), lighter(colour, .4)))


def _cloak(colour):
    half = body("M-4 6Q10-4 21-2C30 14 20 34 4 42Q6 30-4 26Q2 16-4 6Z", darker(colour, .15),
                stroke("M20 0Q14 20 4 40M20 0Q8 10-3 26", lighter(colour, .4), 1.1, .7), depth=3)
    return both(rod("M4 38v10", darker(colour), 3), half)


def gliding(colour=DUSK):
    return join(both(_wing(colour)), _trunk(colour), _head(colour))


def flapping(colour=DUSK):
    return join(both(_wing(colour, -42)), _trunk(colour), _head(colour, look=(.8, 0), turn=8))


def swooping(colour=DUSK):
    return join(_wing(colour, 30), place(_wing(colour, -34), flip=True), _trunk(colour),
                _head(colour, look=(-.8, .6), turn=-12))


def roosting(colour=DUSK, asleep=True):
    return place(_cloak(colour) + _head(colour, -12, asleep), turn=180)


def wrapped(colour=DUSK):
    return _cloak(colour) + _head(colour, -12, look=(-.9, 0), turn=-8)


def bow_tie(colour=DUSK):
    return join(both(_wing(colour, 24)), _trunk(colour), _head(colour), bow(0, 11, RED, .6))


def crest(colour=GOLD):
    return join(both(_wing(colour, -16)), _trunk(colour), _head(colour, asleep=True),
                patch("M-8-22L-10-35L-4-29L0-38L4-29L10-35L8-22Z", GOLD))


def waving(colour=DUSK):
    return join(_wing(colour, -50), _cloak(colour), _head(colour, -12, turn=10))


def glutton(colour=DUSK):
    return join(both(_wing(colour, 44)), body(oval(0, 18, 21, 19), colour, fill("M-14 4H14L0 28Z", CREAM)),
                _head(colour, asleep=True), place(food.apple(), 18, 30))


def peeping(colour=DUSK):
    return place([both(_wing(colour, -20)), _trunk(colour)], 0, 8,
                 .7) + place(_head(colour, 0, look=(0, -.9)), scale=1.2)


def chef(colour=DUSK):
    return join(both(_wing(colour, 8)), _trunk(colour), _head(colour),
                body("M-8-20V-28C-22-34-10-48-4-42C0-52 14-46 10-40C20-38 16-28 8-28V-20Z", WHITE, depth=2))


def diving(colour=DUSK):
    return join(both(_wing(colour, -66)), _trunk(colour), _head(colour, look=(0, 1)))


def dangling(colour=DUSK):
    return place([both(_wing(colour, 58)), _trunk(colour), _head(colour, look=(.6, 0))], turn=180)


def napkin_ring(colour=DUSK):
    return join(_cloak(colour), rod("M-19 20Q0 28 19 20", GOLD, 5), _head(colour, -12, asleep=True, turn=8))
