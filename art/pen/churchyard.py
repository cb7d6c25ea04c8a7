"""Things of the graveyard: railings, the crypt, and stones that sleep in nightcaps. Each stands on its origin."""

from critters import shut_eyes
from heavens import SICKLE
from houses import door, window
from lamps import candle, halo, scrollwork
from pen import *
from surfaces import border, cell, masonry, patch, shingles, upright
from terrain import gravestone
from undergrowth import pumpkin
from woodland import ivy

MIST = "#a8d0f8"
TOMBSTONE = "#8c98d0"
WILLOW = ("#141c50", "#1c4070", "#2c7490", "#60b0b4", "#b0e8dc")


def railings(rng, start, end, count, height):
    for level in (.25, .72):
        yield scrollwork(line((start[0], start[1] - height * level), (end[0], end[1] - height * level)), 2.4, "#283060")
    for index in range(count):
        x, y = lerp(start, end, (index + .5) / count)
        spike = join(scrollwork(f"M0 0V{-height}", 2.2, "#283060"),
                     place(solid("M0 -13Q7 -2 0 2Q-7 -2 0 -13Z", "#384480", depth=2, edge=1), 0, -height))
        yield place(spike, x, y, rng.uniform(.92, 1.06), rng.uniform(-4, 4))


def gate_post(rng):
    return join(
        solid(box(-19, -104, 38, 104), TOMBSTONE, masonry(rng, upright(-19, -104, 38, 104), 2, 7, TOMBSTONE), light=(.7, -.7)),
        solid(box(-25, -114, 50, 12, 3), TOMBSTONE, depth=3), place(pumpkin(rng, "#d88848", 1), 0, -113, .42))


def crypt(rng):
    face = upright(-92, -170, 184, 170)
    gable = "M-116 -168Q-50 -200 0 -272Q50 -200 116 -168Z"
    yield glow(0, 8, 190, SHADOW, .7, 26)
    yield shingles(rng, patch([(0, -272), (50, -208), (116, -168)], [(90, -256), (130, -200), (180, -166)]), 5, 8,
                   "#485cac")
    yield masonry(rng, upright(90, -168, 76, 164), 3, 9, darker(TOMBSTONE, .4))
    yield masonry(rng, face, 6, 9, TOMBSTONE)
    yield glow(0, -170, 130, SHADOW, .7, 40)
    yield place(door(rng, 74, 118, "#3c7c94", TOMBSTONE), 0, -8)
    for x in (-78, 78):
        yield solid(box(x - 12, -160, 24, 150), "#b0bcec",
                    stroke(f"M{x - 5} -160v150M{x + 4} -160v150", darker(TOMBSTONE, .3), 2, .6))
        yield (solid(box(x - 18, y, 36, 13, 4), "#b0bcec", depth=3) for y in (-168, -20))
    yield solid(gable, TOMBSTONE, masonry(rng, upright(-116, -272, 232, 104), 8, 6, TOMBSTONE, share=.5))
    yield solid(box(-120, -176, 240, 13, 4), "#b0bcec", depth=4)
    yield (solid(taper([(0, -274), (side * 52, -210), (side * 124, -172)], 14, 13, 10), "#a8b4e8", depth=4)
           for side in (-1, 1))
    yield place(window(rng, 34, 34, "round", frame="#485090"), 0, -208)
    yield place(solid(SICKLE, "#ffd870", depth=.2, edge=.07), 0, -294, 17)
    yield (solid(box(-half, y, half * 2, 13, 4), TOMBSTONE, depth=4) for half, y in ((104, -8), (120, 4)))
    yield ivy(rng, [(96, 0), (84, -70), (98, -140), (70, -196), (30, -236)], 48, "#388c90", 15)
    yield place([
        stroke("M-9 0L0 -12L9 0", "#301840", 1),
        solid(box(-16, 0, 32, 18, 3), "#f0dcb0", snores(-9, 13, 5, "#6a3018"), depth=2, edge=1)], 2, -68, turn=-7)
    yield (place(candle(rng, tall, 8), x, 5) for x, tall in ((-104, 22), (-92, 14), (-60, 12), (62, 18)))


def snores(x, y, size, colour="#d8ecff"):
    return (place(stroke("M0 -1H.8L0 0H.8", colour, .2, .9 - step * .15), x + step * size * 1.3, y - step * size * .55,
                  size * (1 + step * .25), -10) for step in range(3))


def nightcap(colour):
    cap = "M-36 0C-34 -40 4 -54 32 -38C52 -26 60 -4 58 16Q46 -8 34 -12L36 0Z"
    stripes = (stroke(f"M{x} 8Q{x - 4} -30 {x + 26} -56", "#f0f0ff", 7, .85) for x in range(-44, 60, 19))
    fleece = [(x, -9 + abs(x) * .12) for x in range(-40, 41, 10)] + [(x, 3 + abs(x) * .12) for x in range(40, -41, -10)]
    return join(solid(cap, colour, stripes, depth=7), solid(scalloped(fleece, .7), "#e8e8ff", depth=3, edge=1.2),
                solid(scalloped(polar(58, 20, 8, angle) for angle in range(0, 360, 45)), "#e8e8ff", depth=3, edge=1.2))


def quilt(colours):
    """Over a mound that runs from the headstone out to the left, where a footboard ends it."""
    cloth = patch([(-44, -16), (-76, -16), (-110, 0), (-142, 16)], [(54, 4), (24, 24), (-14, 38), (-54, 54)], -.17)
    squares = (fill(border(cell(cloth, column, row, 4, 5)), colours[(column + row * 2) % 3],
                    edge=darker(colours[0], .4), width=.6) for column in range(4) for row in range(5))
    footboard = "M-146 30V6Q-104 -14 -60 30V56Z"
    return join(
        glow(-40, 30, 130, SHADOW, .8, 30), solid(border(cloth), colours[0], squares, depth=12, light=(.5, -.8)),
        solid(taper([cloth(step / 4, .04) for step in range(5)], 14, 18, 14), "#e0e4ff", depth=4, edge=1.2),
        place(solid(footboard, darker(TOMBSTONE, .3), depth=2), 7, -2),
        solid(footboard, TOMBSTONE, fill("M-102 14a9 9 0 1 0 7 15a8 8 0 0 1 -7 -15Z", darker(TOMBSTONE, .45)), light=(.5, -.8)))


def sleeper(rng, colour, shape="round", blanket=None):
    mouth = fill(oval(0, -38, 3.4, 4), "#383070") if blanket else stroke("M-6 -38q6 6 12 0", "#383070", 2.4)
    return join(gravestone(rng, 76, 94, mix(TOMBSTONE, colour, .1), shape), shut_eyes(15, -52, 7, "#383070"), mouth,
                (glow(x, -40, 11, "#ff90b8", .7, 8) for x in (-24, 24)),
                place(nightcap(colour), 1, -76, turn=rng.uniform(-8, 4), flip=not blanket
                      and rng.random() < .5), blanket and place(quilt(blanket), 0, 8))


def hammock():
    ghost = solid("M-56 10C-70 -34 -14 -48 -4 -12Q20 -4 38 -14Q50 -22 52 -34Q66 -10 44 14Z", "#e8ecff", depth=7,
                  edge=1.3)
    face = [
        shut_eyes(9, 0, 4.5, "#383070"),
        fill(oval(0, 9, 2.6, 3), "#383070"), (glow(x, 7, 7, "#ff90b8", .8) for x in (-15, 15))]
    sling = solid("M-78 -20Q0 22 78 -20Q50 42 0 42T-78 -20Z", "#d86888",
                  (stroke(f"M-78 -20Q0 {y} 78 -20", "#f8e0c0", 4) for y in (44, 70)), depth=6)
    return join(halo(-10, -8, 100, MIST, .5), ghost, place(face, -33, -16, turn=-16), sling, snores(-6, -46, 8))
