"""The map's painting, a picture for each district."""

from pen import *
from route import DISTRICTS, LEFT, WIDTH

GROUNDS = ("#a89038", "#6c4c94", "#28548c", "#1c7470", "#70304c", "#e080a8", "#383080", "#443c8c", "#803850", "#6878cc")

sheet = Sheet()
for district, ground in zip(DISTRICTS, GROUNDS):
    road = line(*(district.at(distance) for distance in range(-40, int(district.length) + 40, 20)))
    sheet.picture(district.name, (LEFT, 0, WIDTH, district.height), fill(box(LEFT, 0, WIDTH, district.height), ground),
                  stroke(road, lighter(ground, .6), 70), strips="128")
sheet.print()
