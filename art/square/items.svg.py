"""The pictures of the square's items, each at its size on the stage and with its foot on the origin."""

from random import Random

import folk
import furniture
import greenery
import rides
import shops
import stalls
import towers
from parts import CARS, PARTS
from pen import *
from plan import AIR, ITEMS, item_named

DUSK = "#f8eefc"
SUBJECTS = (folk, furniture, greenery, rides, shops, stalls, towers)


def painted(draw, item):
    return place(hazed(tinted(draw(Random(item.number)), DUSK), AIR, item.haze), scale=item.scale)


def add_part(sheet, part, item):
    reach = round(part.radius * item.scale)
    sheet.picture(part.name, (-reach, -reach, 2 * reach, 2 * reach), painted(part.draw, item))


sheet = Sheet()
for item in ITEMS:
    draw = next(getattr(subject, item.name) for subject in SUBJECTS if hasattr(subject, item.name))
    crooked = group(painted(draw, item), transform=f"skewX({-item.lean})")
    sheet.picture(item.name, (-item.width / 2, -item.height, item.width, item.height), crooked, bleed=40)
    for part in PARTS.get(item.name, ()):
        add_part(sheet, part, item)
for car in CARS:
    add_part(sheet, car, item_named("ferris_wheel"))
sheet.print()
