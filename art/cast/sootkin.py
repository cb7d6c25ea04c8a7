"""Sootkin, the chimney imp who sneezes lamps out. He wears a chimney pot."""

import hands
from faces import Eyes, cheeks, eyes, mouth, plaster, scorch
from ink import at, blob, dots, flat, glow, limb, material, pair, polar, puffs, small, solid, strokes, tiny, tuft
from pen import join, stroke, use
from rig import Monster, Stance

SOOT = material("#bcacdc", "#74629c", "#443468", "#1a0e30")
BELLY = material("#f0dce8", "#c4a8cc", "#9478ac", "#3a2c5c")
EMBER = material("#ffe890", "#ff8c30", "#e03820", "#6e1410")
SCARF = material("#ff8470", "#f0303c", "#b00a2c", "#560818")
CLAY = material("#ffb884", "#e0703c", "#a83c28", "#54160e")
SMOKE = material("#ffffff", "#dcd0ec", "#a898c8", "#6c5c98")
WOOD = material("#f0b46c", "#c88444", "#a8602a", "#44200c")
EYES = Eyes(19, 14, "#ff5c24", "#9480bc", "#1a0e30", "#1a0e30", 6, "#fff6c8")


def _fur(x, y, rx, ry, count, length):
    """A ball whose outline breaks into locks that hang downwards."""
    points = []
    for i in range(count):
        angle = 360 * (i + .5) / count
        droop = 7 if angle < 180 else -7
        for turn, reach in ((-180 / count, 0), (droop * .7, length * (.75 + .25 * (i * 7 % 3)))):
            dx, dy = polar(0, 0, 1, angle + turn)
            points.append((x + dx * (rx + reach), y + dy * (ry + reach)) + ((0,) if reach else ()))
    return blob(*points)


def body(wear):
    tail = limb((20, -22, 8), (46, -18, 6), (56, -34, 5), (54, -44, 4.4), (56, -54, 4))
    flame = "M56-48C44-52 47-64 53-68C53-64 56-63 57-66C58-70 57-74 60-78C62-70 70-64 67-55C65-50 60-48 56-48Z"
    tip = small(puffs(57, -58, 7, 7, 6), SMOKE, edge=2) if wear > 1 else glow(57, -60, 22, 22, "#ff8c30", .7) + tiny(
        flame, EMBER, glow(57, -55, 6, 8, "#ffffd0"))
    foot = small(blob((6, -14), (22, -15), (35, -7), (33, 1), (8, 1)), SOOT) + stroke("M24-4v4M30-5v4", SOOT.outline,
                                                                                      1.4)
    stripes = join(stroke(f"M{x} -74l-3 26", "#fff0dc", 4) for x in range(-24, 32, 12))
    return join(
        tiny(tail, SOOT, edge=3.4), tip, pair(foot),
        solid(_fur(0, -38, 29, 28, 13, 3 + 2 * wear), SOOT, flat(_fur(-2, -32, 16, 17, 9, 2), BELLY.fill),
              wear and scorch(6, -26, 12)),
        small("M8-58L22-60C26-48 28-40 27-30L13-28C14-40 12-48 8-58Z", SCARF,
              stroke("M8-47l20-3M10-37l20-3", "#fff0dc", 4)),
        stroke("M15-28v4M19-28.5v4M23-29v4M26-29.5v4", "#ff8470", 2),
        small("M-30-70H30C35-62 32-56 26-54Q0-46-26-54C-32-56-35-62-30-70Z", SCARF, stripes))


def _ear(droop):
    ear = small("M0-10C12-18 24-22 34-24C32-6 22 10 0 12Z", SOOT,
                flat("M6-4C14-11 21-14 27-16C24-6 18 3 6 6Z", "#f08ca0"))
    return at(39, -2, ear, turn=droop, scale=.86)


def head(wear, mood, shut):
    horn = small("M20-32C28-38 31-46 29-57C42-50 44-34 35-22Z", EMBER,
                 stroke("M27-40q6 4 13 3M29-47q5 3 10 2", "#b03014", 1))
    droop = 34 if mood == "dizzy" else -14 if mood == "ouch" else 10 * wear
    return join(
        pair(_ear(droop), horn),
        solid(_fur(0, 0, 45, 37, 17, 4 + 2.4 * wear), SOOT, glow(-2, 14, 40, 26, "#d4bce0", .85),
              cheeks(31, 15, mood, 11),
              strokes("#d0c4ec", 2.6, (-34, -16, -30, -28, -18, -32), (-39, -4, -39, -11, -36, -16), opacity=.7),
              glow(10, 44, 50, 14, "#ff6c3c", .6)),
        at(0, -4, eyes(EYES, mood, shut)), at(0, 23, mouth(mood, SOOT.outline, fangs=True), scale=.86),
        small(blob((-1, 4), (7, 8), (6, 15), (-2, 17), (-9, 14), (-8, 7)), SCARF, dots("#fff", (-4, 8, 2.2)), edge=2.6),
        wear > 1 and plaster(-33, 16, -20))


def hat(wear):
    cracks = ("", "M6-30l-4 8l5 5l-3 7", "M6-30l-4 8l5 5l-3 7l4 9M-14-16l7 3l-1 7")[wear]
    lip = "M18-27H-18Q-22-31-19-36" + ("H19Q22-31 18-27Z" if wear < 2 else "H0L5-30L10-34L14-29Z")
    return join(
        small(puffs(4, -44, 9, 5, 6) + puffs(17, -54, 5, 3.4, 5), SMOKE, edge=2),
        solid("M-14-30H14L18-3Q0 4-18-3Z", CLAY, stroke("M-16-19Q0-15 16-19", "#fff0c8", 2.4, .8),
              stroke(cracks, CLAY.outline, 1.5),
              strokes("#ffe0b8", 3, (-9, -26, -12, -16, -12, -6))),
        small(lip, CLAY, glow(6, -37, 18, 5, "#2c1848", .8)),
        small("M-20-7Q0-1 20-7Q24-2 21 2Q0 9-21 2Q-24-2-20-7Z", CLAY))


def left_arm():
    bristles = tuft(0, -104, 21, 0, 340, 18, 3.4)
    brush = join(tiny(limb((0, 38, 4.4), (0, -104, 4)), WOOD), tiny(bristles, SOOT, edge=2), at(0, -104, use("stud")))
    return join(at(-27, 9, brush, turn=-5), small(limb((0, 0, 13), (-12, 9, 11), (-24, 10, 10)), SOOT),
                at(-26, 18, hands.gripping(BELLY), scale=.52, turn=-5, flip=True))


def right_arm():
    return at(17, 14, hands.spread(BELLY), scale=.48, turn=125) + small(limb((0, 0, 13), (10, 8, 11), (16, 13, 10)),
                                                                        SOOT)


MONSTER = Monster(body, head, hat, left_arm, right_arm, face_y=-98, seat=(0, -39), shoulder=(26, -50), entrance="drop",
                  stances=(Stance(5, 4, 0, -24), Stance(-3, -9, -3, -34), Stance(-10, 18, -7, -12),
                           Stance(-5, 5, 0, -14)))
