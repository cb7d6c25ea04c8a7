"""Monsters: a frame for each monster, holding a frame for each of its stages.

A stage keeps all its motion on one timeline (entrance, looping idle, hurt), because the level screen stops every clip
nested in the library.
"""

import math

from bosses import MONSTERS
from pen import tag
from rig import NECK, STAGE_MOODS

IDLE = 60
PERIOD = 180
HURT = IDLE + PERIOD
END = HURT + 70

# How the whole figure arrives: (frame, ease, properties). Each lands at LANDING and is at rest by IDLE.
LANDING = 36
SETTLE = [(LANDING + 5, "quad_out", dict(sx=1.16, sy=.82)), (LANDING + 13, "sine_in_out", dict(sx=.95, sy=1.06)),
          (IDLE - 2, "sine_in_out", dict(sx=1, sy=1))]
ENTRANCES = {
    "hop": [(1, None, dict(x=170, y=-50, rotation=-14)), (12, "quad_in", dict(y=0, sx=.94, sy=1.08)),
            (15, "quad_out", dict(y=0, sx=1.12, sy=.86, rotation=8)), (25, "quad_out", dict(y=-64, sx=.94, sy=1.08)),
            (LANDING, "quad_in", dict(y=0, sx=1, sy=1, rotation=0)), (LANDING, None, dict(x=0))],
    "drop": [(1, None, dict(y=-300, sx=.8, sy=1.25)), (16, "quad_in", dict(y=0, sx=.8, sy=1.25)),
             (20, "quad_out", dict(y=0, sx=1.34, sy=.6)), (28, "quad_out", dict(y=-40, sx=.92, sy=1.1)),
             (LANDING, "quad_in", dict(y=0, sx=1, sy=1))],
    "shuffle": [(1, None, dict(x=130, y=0, rotation=8)), *(
        (6 + 6 * step, "sine_in_out", dict(x=108 - 21 * step, y=-7 * (step % 2 == 0), rotation=(-9, 0, 9, 0)[step % 4]))
        for step in range(5)), (LANDING, "sine_in_out", dict(x=0, y=0, rotation=0, sx=1, sy=1))],
    "sprout": [(1, None, dict(sx=.5, sy=.05, rotation=0)), (10, "quad_out", dict(sx=.9, sy=.3, rotation=-4)),
               (16, None, dict(sx=1, sy=.26, rotation=4)), (28, "cubic_out", dict(sx=.84, sy=1.22, rotation=-2)),
               (LANDING, "quad_in", dict(sx=1, sy=1, rotation=0))],
    "swoop": [(1, None, dict(x=130, y=-260, scale=.3, rotation=-40)), (18, "sine_out", dict(x=-34, rotation=-16)),
              (26, "sine_out", dict(y=-26, scale=1, rotation=9)),
              (LANDING, "sine_in_out", dict(x=0, y=0, rotation=0, sx=1, sy=1))],
}
RECOIL = [(3, "quad_out", dict(x=10, sx=1.14, sy=.84, rotation=5)),
          (12, "cubic_out", dict(x=20, y=-26, sx=.92, sy=1.1, rotation=12)),
          (22, "quad_in", dict(x=16, y=0, sx=1, sy=1, rotation=4)),
          (27, "quad_out", dict(x=14, y=0, sx=1.12, sy=.88, rotation=-6)),
          (36, "sine_in_out", dict(x=8, y=0, sx=1, sy=1, rotation=5))]
VANISH = [(44, "sine_in_out", dict(x=0, sx=1.12, sy=.88, rotation=0)), (53, "quad_in", dict(sx=.3, sy=.8, alpha=1)),
          (54, None, dict(alpha=0))]
BLOWN_AWAY = [(42, "sine_in_out", dict(x=4, y=0, sx=1.2, sy=.76, rotation=0)),
              (62, "quad_out", dict(x=-10, y=-330, sx=.08, sy=.08, rotation=540, alpha=1)), (63, None, dict(alpha=0))]

# The idle of each mood: for each part, degrees added to its stance at even steps through the period.
IDLES = {
    "smug": dict(head=(0, 0, 3, -2, 3, -2, 1, 0, 0, 0, 0, 0), right_arm=(0, 0, 12, 4, 12, 4, 8, 0, 0, 0, 0, 0)),
    "cross": dict(head=(0, 0, 0, -4, 4, -4, 4, -3, 0, *[0] * 15), right_arm=(0, 0, 22, 6, 22, 6, 22, 6, 0, *[0] * 15)),
    "dizzy": dict(head=(0, -12), hat=(0, -7), left_arm=(0, 3), right_arm=(0, -10)),
}
# Degrees added to each part's stance as the monster arrives and as it is hit: (frame, degrees).
FLOURISHES = dict(
    head=([(1, -8), (LANDING, -4), (LANDING + 8, 7)], [(4, 14), (16, -8), (26, 9), (36, -5), (46, 3)]),
    hat=([(LANDING, 0), (LANDING + 9, 9)], [(12, 26), (26, -8), (36, 0)]),
    left_arm=([(1, 18), (LANDING, 12), (LANDING + 8, -6)], [(6, 22), (22, 12), (30, -6), (44, 10)]),
    right_arm=([(1, 36), (LANDING, 28), (LANDING + 8, -12)], [(6, 42), (14, 14), (22, 38), (30, -14), (44, 24)]))


def key(frame, ease=None, **properties):
    return tag("key", at=frame, ease=ease, **properties)


def keys(track, start=0):
    return [key(start + frame, ease, **properties) for frame, ease, properties in track]


def picture(name, *children, during=None, **attributes):
    return tag("picture", children, src=f"cast/{name}", **attributes, **{"in": during})


def swing(part, stance, mood):
    """The keys that turn one part through the entrance, the idle and the hit."""
    entrance, hit = FLOURISHES[part]
    idle = IDLES[mood].get(part, (0,))
    track = [*entrance, *((IDLE + PERIOD * i // len(idle), angle) for i, angle in enumerate(idle)), (HURT, idle[0]),
             *((HURT + frame, angle) for frame, angle in hit)]
    sign = -1 if part == "right_arm" else 1
    return [key(frame, "sine_in_out", rotation=sign * (getattr(stance, part) + angle)) for frame, angle in track]


def circling_stars():
    for star in range(3):
        orbit = ((IDLE + step * 5, math.tau * (step / 18 + star / 3)) for step in range(PERIOD // 5 + 1))
        yield picture("monster_star", (key(frame, x=52 * math.cos(angle), y=-84 + 11 * math.sin(angle),
                                           scale=.78 + .22 * math.sin(angle)) for frame, angle in orbit),
                      key(IDLE - 10, alpha=0), key(IDLE - 1, alpha=1), during=f"{IDLE - 10}-{HURT - 1}")


def head(name, monster, stage):
    stance, mood, (x, y) = monster.stances[stage - 1], STAGE_MOODS[stage - 1], monster.seat
    blink, face = IDLE + 140, f"{name}_head{stage}"
    hat_lift = [(LANDING, None, 0), (LANDING + 8, "quad_out", -12), (LANDING + 16, "quad_in", 0), (HURT, None, 0),
                (HURT + 13, "cubic_out", -36), (HURT + 28, "quad_in", 0)]
    return tag(
        "group", swing("head", stance, mood),
        picture(face, y=-NECK, during=f"1-{blink - 1},{blink + 8}-{HURT - 1}"),
        picture(f"{face}_blink", y=-NECK, during=f"{blink}-{blink + 7}"),
        picture(f"{face}_ouch", y=-NECK, during=f"{HURT}-"),
        picture(f"{name}_hat{stage}", swing("hat", stance, mood),
                (key(frame, ease, y=y - NECK + lift) for frame, ease, lift in hat_lift), x=x),
        mood == "dizzy" and circling_stars(), y=monster.face_y + NECK)


def figure(name, monster, stage):
    stance, mood, (x, y) = monster.stances[stage - 1], STAGE_MOODS[stage - 1], monster.shoulder
    leaving = BLOWN_AWAY if stage == len(STAGE_MOODS) else VANISH
    motion = [keys(ENTRANCES[monster.entrance] + SETTLE), key(1, alpha=0), key(5, alpha=1),
              key(HURT, x=0, y=0, sx=1, sy=1, rotation=0), keys(RECOIL + leaving, HURT),
              key(HURT - 1, shine=0), key(HURT, shine=.9), key(HURT + 14, "quad_out", shine=0)]
    return tag("group", motion, picture(f"{name}_body{stage}"),
               picture(f"{name}_left_arm", swing("left_arm", stance, mood), x=-x, y=y),
               picture(f"{name}_right_arm", swing("right_arm", stance, mood), x=x, y=y), head(name, monster, stage))


def smoke(start, length, origin, target, size):
    """A puff that swells as it drifts, then shrinks away."""
    end = start + length
    return picture("monster_smoke", key(start, x=origin[0], y=origin[1], scale=size * .3, rotation=0),
                   key(start + length // 3, "quad_out", scale=size), key(end, "quad_in", scale=size * .05),
                   key(end, "cubic_out", x=target[0], y=target[1], rotation=target[0]), during=f"{start}-{end - 1}")


def dust(start):
    return (smoke(start, 20, (side * 24, -6), (side * reach, -rise), size)
            for side in (-1, 1) for reach, rise, size in ((50, 18, .5), (72, 8, .36)))


def smoke_screen():
    for i in range(9):
        x, y = math.sin(i * 2.4) * 44, -22 - i * 17
        yield smoke(HURT + 43 + i % 3, 25, (x * .5, y), (x * 1.25, y - 16), 1.5 - .2 * (i % 3))


def impact():
    yield picture("monster_burst", key(HURT, scale=.5), key(HURT + 4, "quad_out", scale=1.15),
                  key(HURT + 11, "quad_in", scale=.1), x=-22, y=-80, during=f"{HURT}-{HURT + 10}")
    for i in range(7):
        angle = math.radians(-100 + i * 30)
        x, y = 92 * math.sin(angle) - 10, -100 - 96 * math.cos(angle)
        yield picture("monster_star", key(HURT, x=-22, y=-80, scale=.4, rotation=0),
                      key(HURT + 18, "cubic_out", x=x, y=y, scale=1.3 - .4 * (i % 2)),
                      key(HURT + 36, "quad_in", y=y + 34, scale=.05), key(HURT + 36, rotation=x * 3),
                      during=f"{HURT}-{HURT + 35}")


def last_twinkle():
    return picture("monster_star", key(HURT + 58, scale=.1, rotation=0), key(HURT + 63, "quad_out", scale=1.6),
                   key(END, "quad_in", scale=.05, rotation=140), x=-10, y=-330, during=f"{HURT + 58}-{END - 1}")


def stage_clip(number, monster, stage):
    shadow = picture("monster_shadow", key(LANDING - 20, alpha=0), key(LANDING, alpha=1), key(HURT + 44, alpha=1),
                     key(HURT + 54, alpha=0))
    farewell = (dust(HURT + 42), last_twinkle()) if stage == len(STAGE_MOODS) else smoke_screen()
    first_touch = {"sprout": 4, "drop": 16}.get(monster.entrance, LANDING)
    return tag("clip", tag("label", name="appear", at=1), tag("jump", at=HURT - 1, to=IDLE),
               tag("label", name="hurt", at=HURT), tag("stop", at=END),
               shadow, figure(f"monster{number}", monster, stage), dust(first_touch), impact(), farewell,
               name=f"Monster{number}Stage{stage}", frames=END)


def library():
    frames = []
    for number, monster in enumerate(MONSTERS, 1):
        stages = range(1, len(STAGE_MOODS) + 1)
        yield (stage_clip(number, monster, stage) for stage in stages)
        uses = (tag("frame", tag("use", clip=f"Monster{number}Stage{stage}", name="monster_stage")) for stage in stages)
        frames.append(tag("frame", tag("clip", uses, name="monster")))
    yield tag("clip", frames, name="Monsters")


print(tag("clips", library()))
