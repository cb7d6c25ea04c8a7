"""How a monster is put together from parts that can move."""

from typing import Callable, NamedTuple

from ink import at, glow
from pen import join

STAGE_MOODS = ("smug", "cross", "dizzy")
NECK = 30  # how far below the middle of its face a head turns


class Stance(NamedTuple):
    """Degrees by which parts are turned. An arm's angle lifts it, whichever side it is on."""

    head: float = 0
    hat: float = 0
    left_arm: float = 0
    right_arm: float = 0


class Monster(NamedTuple):
    """`wear` counts the hits taken, from 0 to 2. Left and right are the viewer's."""

    body: Callable  # (wear), about its feet
    head: Callable  # (wear, mood, shut), about the middle of its face
    hat: Callable  # (wear), about its seat
    left_arm: Callable  # about its shoulder
    right_arm: Callable
    face_y: float
    seat: tuple  # of the hat, from the middle of the face
    shoulder: tuple  # the right one
    stances: tuple  # one for each stage, and the friendly one
    entrance: str


def assembled(monster, mood, stance):
    """The whole unhurt monster, standing on the origin."""
    x, y = monster.shoulder
    head = at(0, -NECK, monster.head(0, mood, False), at(*monster.seat, monster.hat(0), turn=stance.hat))
    return join(glow(0, -2, 62, 11, "#14062a", .7), monster.body(0),
                at(-x, y, monster.left_arm(), turn=stance.left_arm),
                at(x, y, monster.right_arm(), turn=-stance.right_arm),
                at(0, monster.face_y + NECK, head, turn=stance.head))
