"""The map's painting: one world, cut into a picture for each district."""

import bubbling_bog, castle_hall, clockwork_tower, crooked_lane, crystal_caves
import moonlit_summit, pumpkin_patch, sleepy_graveyard, toffee_row, whispering_wood
from cutting import cut
from pen import *
from route import DISTRICTS, LEFT, WIDTH

PAINTERS = (pumpkin_patch, crooked_lane, sleepy_graveyard, bubbling_bog, whispering_wood, toffee_row, crystal_caves,
            clockwork_tower, castle_hall, moonlit_summit)

scenes = [painter.paint(district) for painter, district in zip(PAINTERS, DISTRICTS)]
sheet = Sheet()
for index, district in enumerate(DISTRICTS):
    sheet.picture(district.name, (LEFT, 0, WIDTH, district.height), cut(district, scenes[max(0, index - 1):index + 2]),
                  strips="128")
# The last district again, as it is once the Great Lantern is lit.
summit, below = DISTRICTS[-1], scenes[-2]
sheet.picture(f"{summit.name}_lit", (LEFT, 0, WIDTH, summit.height),
              cut(summit, [below, moonlit_summit.paint(summit, lit=True)]), strips="128")
sheet.print()
