from random import Random
from pen import *
from carpentry import crate
from plan import ITEMS
sheet = Sheet()
for item in ITEMS:
    sheet.picture(item.name, (-item.width / 2, -item.height, item.width, item.height), crate(Random(1), item.width * .8, item.height * .8), bleed=40)
sheet.print()
