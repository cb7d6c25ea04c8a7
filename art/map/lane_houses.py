"""Crooked Lane's houses: each leans its own way, and differs in height, roof, colour, chimney, turret and sign."""

from houses import ROOFS, WALLS, house, turret
from lamps import bracket, lantern, paper_lantern
from pen import *
from undergrowth import pumpkin

LANE_WALLS = (*WALLS, "#f0a8b8", "#c8d8a0", "#e8d4b4", "#a8b8e8", "#e0c0f0")
LANE_ROOFS = (*ROOFS, "#d89838", "#4c7c48", "#8c3c6c")
SIGN_BOARDS = ("#2c6c78", "#a83850", "#6c48a8", "#b06c30", "#387c50")
GOLD = "#ffd04e"


def _key():
    return stroke("M-8 0A5 5 0 1 1 -8 .1M-3 0H10M6 0V5M10 0V4", GOLD, 2.6)


def _boot():
    return solid("M-6 -10H3V2Q10 2 12 6V9H-6Z", "#3c2030", depth=2, edge=1)


def _cup():
    return join(solid("M-8 -6H6V4Q6 8 -1 8Q-8 8 -8 4Z", "#f0e8ff", depth=2, edge=1),
                stroke("M6 -3Q11 -3 11 1T6 4", "#f0e8ff", 2), stroke("M-4 -9q2 -3 0 -6M1 -9q2 -3 0 -6", "#ffffff", 1.2, .7))


def _hat():
    return solid("M-13 6Q0 2 13 6L4 2L1 -14L-4 2Z", "#2a0b58", depth=2, edge=1)


def _gourd(rng):
    return place(pumpkin(rng), 0, 6, .2)


EMBLEMS = (lambda rng: _key(), lambda rng: _boot(), lambda rng: _cup(), lambda rng: _hat(), _gourd)


def shop_sign(rng):
    """A board that hangs from a bracket reaching right, with the trade's emblem on it."""
    board = rng.choice(SIGN_BOARDS)
    swing = rng.uniform(-6, 6)
    hanging = [
        stroke("M30 0V8M46 0V8", "#301838", 1.4),
        solid(box(20, 8, 36, 30, 6), board, depth=3, edge=2.2),
        stroke(box(24, 12, 28, 22, 4), GOLD, 1.2, .8),
        place(rng.choice(EMBLEMS)(rng), 38, 24, .9)]
    return join(bracket(), place(hanging, turn=swing))


def _hanging_light(rng):
    return rng.choice((lambda: place(lantern(), 0, 0, .5), lambda: place(paper_lantern(), 0, 0, .45)))()


def lane_house(rng, width, storeys, wall, roof, gabled):
    """A house of the lane. Its turn, lean and additions come from `rng`, so the same seed draws the same lane."""
    wall, roof = LANE_WALLS[wall], LANE_ROOFS[roof]
    lean = rng.choice((-1, 1)) * rng.uniform(5, 15)
    parts = []
    tall = storeys * 80
    if rng.random() < .35:
        side = rng.choice((-1, 1))
        parts.append(place(turret(rng, 48, tall + rng.uniform(40, 90), rng.choice(LANE_WALLS), rng.choice(LANE_ROOFS)),
                           side * width * .52 + (width * .3 if side > 0 else 0), 2))
    parts.append(house(rng, width, storeys, wall, roof, lean, gabled))
    if rng.random() < .6:
        parts.append(place(shop_sign(rng), -width / 2 + 2, -min(tall, 160) + 24, flip=True))
    elif rng.random() < .6:
        parts.append(place(_hanging_light(rng), -width / 2 - 10, -58))
    return place(parts, turn=rng.uniform(-3.5, 3.5))
