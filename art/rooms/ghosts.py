"""The library's little ghosts, each about its centre in a box of 100."""

import crockery
import study
from brush import (BLUE, CREAM, GOLD, INK, IRON, RED, ROSE, TEAL, WHITE, ball, blush, body, both, bow, dot, eye, hoop,
                   patch, rod, shut_eye, smile, turned)
from pen import fill, join, oval, place, polar, solid, stroke

STANDING = "M-28 36C-30 10-34-42 0-42C34-42 30 10 30 36q-6 12-14 1q-8 12-15 0q-8 12-15 0q-8 11-14-1Z"
WISP = "M-26-8C-28-50 30-52 28-8C27 14 24 28 44 30C26 54-24 44-26-8Z"
SQUAT = "M-38 26C-34-46 34-46 38 26q-9 12-19 1q-10 12-19 0q-10 12-19 0q-10 11-19-1Z"
TALL = "M-20 42C-22 0-26-48 0-48C26-48 20 0 22 42q-7 11-14 0q-7 11-14 0q-7 11-14 0Z"
FLYING = "M-18-26C8-28 22-8 50-18Q46-4 36 0Q44 4 48 12Q34 10 30 16C10 28-46 32-44 0Q-42-24-18-26Z"


def _sheet(outline, *details):
    return solid(outline, "#c4c0f4", details, depth=7, edge=1.6, paint="url(#ghost-body)", rim=WHITE)


def _arm(x, y, turn):
    return place(_sheet("M-4-7C8-9 20-6 20 0C20 7 6 8-4 7Z"), x, y, turn=turn)


def _eyes(y=-14, look=0):
    return join((eye(look + side * 10, y, 4.8) for side in (-1, 1)), _cheeks(y, look))


def _cheeks(y=-14, look=0):
    return join(blush(look + side * 17, y + 9, 5) for side in (-1, 1))


def _laugh(x, y):
    return fill(f"M{x - 6} {y}h12q-1 10-6 10t-6-10Z", "#701c48") + fill(oval(x, y + 7.5, 3.4, 2.2), ROSE)


def reader():
    return join(_sheet(STANDING), _eyes(-17), both(stroke(oval(10, -17, 9), "#b87818", 2)),
                place(both(patch("M0 30L24 24V0L0 6Z", RED))), both(_sheet(oval(25, 14, 6))))


def sleeper():
    return join(_sheet(SQUAT), both(shut_eye(11, -2, 5)), _cheeks(-2), dot(0, 10, 2.6, INK),
                body("M-24-18C-18-50 26-52 42-18Q30-26 24-20Q0-30-24-18Z", BLUE,
                     stroke("M-8-50L-12-20M10-50L4-20M30-44L18-20", CREAM, 4)),
                ball(43, -14, 6, CREAM))


def booing():
    return join(both(_arm(22, -6, -48)), _sheet(STANDING), _eyes(-18), fill(oval(0, 0, 6, 8), "#701c48"))


def drifter():
    return join(_sheet(FLYING), _arm(-10, 16, 60), _eyes(-5, -20), smile(-20, 5, 5))


def shy():
    return join(_sheet(TALL), _eyes(-22, 1), both(_arm(20, 2, -150)))


def gentleman():
    return join(_sheet(WISP), _eyes(-12), stroke(oval(10, -12, 8) + "M18-10q6 14 2 24", "#b87818", 1.6),
                both(fill("M0-2Q8-7 16 0Q8 6 0 1Z", INK)), bow(0, 14, RED, .6),
                place([patch(oval(0, 0, 22, 5), IRON),
                       turned([(13, 0), (15, 20)], IRON, stroke(hoop(14, 4), RED, 4), lid=IRON)],
                      -5, -36, turn=-12))


def lady():
    return join(_arm(-22, 4, 200), _sheet(STANDING), both(shut_eye(10, -13, 5, happy=True)), _cheeks(), _laugh(0, -6),
                bow(16, -38, ROSE, 1.1), (ball(*polar(0, 2, 22, angle, .6), 2.8, GOLD) for angle in range(20, 170, 20)))


def peeper():
    return join(_sheet(WISP), _eyes(-16, -5), smile(-5, -5, 4), _sheet(oval(-26, 8, 7, 6)))


def tea_drinker():
    return join(_sheet(SQUAT), both(shut_eye(11, -8, 5, happy=True)), _cheeks(-8), smile(0, 0, 4),
                place(crockery.cup(TEAL), 22, 26, .9), _sheet(oval(4, 20, 7, 6)))


def teaser():
    return join(_arm(24, -2, -30), _arm(-22, 4, 150), _sheet(WISP), eye(-10, -16, 4.8),
                shut_eye(10, -14, 5, happy=True), _cheeks(), patch("M-3-3v7q5 7 9 0v-7Z", ROSE), smile(0, -5, 8))


def graduate():
    return join(_sheet(TALL), _eyes(-18), smile(0, -8, 4), place(study.scroll(44), 0, 18, turn=-20),
                patch("M-28-42L0-52L28-42L0-33Z", IRON), rod("M0-43L24-38V-24", GOLD, 1.6))


def chorister():
    return join(both(_arm(30, 6, -20)), _sheet(SQUAT), both(shut_eye(11, -10, 5)), _cheeks(-10),
                fill(oval(0, 4, 5, 7), "#701c48"), rod("M32-24V-44l10 4", GOLD, 2), ball(28, -23, 4.6, GOLD))


def yawner():
    return join(_arm(14, -16, -70), _sheet(FLYING), shut_eye(-30, -6, 4.6), shut_eye(-11, -7, 4.6), _cheeks(-6, -20),
                _laugh(-20, 2))
