"""The figures on the map's markers."""

from bosses import MONSTERS
from ink import at, cast_sheet, glow
from rig import assembled
from snuffers import CRITTERS, TOOLS

sheet = cast_sheet()
for number, monster in enumerate(MONSTERS, 1):
    sheet.picture(f"monster{number}_small", (-36, -82, 72, 84),
                  at(0, 0, assembled(monster, "smug", monster.stances[0]), scale=.41), bleed=8)
for number, critter in enumerate(CRITTERS, 1):
    sheet.picture(f"critter{number}", (-24, -45, 48, 46),
                  at(0, 0, glow(0, -2, 44, 10, "#14062a", .7), critter(), scale=.42), bleed=4)
for tool in TOOLS:
    sheet.picture(f"critter_{tool.__name__}", (-6, -58, 42, 62), at(0, 0, tool(), scale=.42), bleed=4)
sheet.print()
