"""The parts of items that are pictures of their own: most stay in motion once they are built."""

from functools import partial
from typing import Callable, NamedTuple

from fittings import FAIR_COLOURS, GOLD
from rides import burst, wheel, wheel_car
from towers import radiance, sails


class Part(NamedTuple):
    """A picture of its own, whose origin is at (x, y) in its item's drawing and which reaches `radius` from there.

    `setting` holds the attributes of the clip that it is wrapped in.
    """
    name: str
    draw: Callable
    x: int
    y: int
    radius: int
    setting: dict = None
    behind: bool = False


def _firework(index, x, y, radius, colour):
    return Part(f"burst{index}", partial(burst, radius=radius, colour=colour), x, y, radius + 12,
                dict(clip="SquareTwinkle", delay=index * 75))


CARS = tuple(Part(f"car{index}", lambda _rng, colour=colour: wheel_car(colour), 0, 0, 48)
             for index, colour in enumerate(FAIR_COLOURS[1:]))
PARTS = {
    "great_lantern": (Part("radiance", radiance, 0, -112, 440, dict(clip="SquareLight"), behind=True),),
    "windmill": (Part("sails", sails, 0, -176, 130, dict(clip="Spin", period=1200)),),
    "ferris_wheel": (Part("wheel", wheel, 0, -180, 140, dict(clip="SquareWheel")),),
    "fireworks": (_firework(0, 4, -104, 46, GOLD), _firework(1, -54, -74, 34, "#50d8ff"),
                  _firework(2, 54, -58, 36, "#ff60b0")),
}
# Items that move as a whole.
MOTIONS = {"balloon": dict(clip="Bob", height=7, period=320), "ghost_choir": dict(clip="Bob", height=4, period=200)}
