"""Where the districts lie, how the road runs through them, and where each level's marker stands on it.

A district is measured from its own top edge; the map is measured as the stage is, with its lower end at y = 768.
"""

import math
from bisect import bisect
from itertools import accumulate

from pen import along, lerp

LEFT, RIGHT, WIDTH, FOOT = -172, 1196, 1368, 768
LEVELS_PER_DISTRICT = 25
ROOMS = {
    10: (1, "barn"),
    23: (2, "kitchen"),
    29: (7, "attic"),
    59: (5, "library"),
    99: (6, "houseboat"),
    113: (4, "post_office"),
    154: (3, "grotto"),
    213: (3, "banquet")}
BOSSES = {17: 1, 35: 2, 62: 3, 108: 4, 250: 5}

# Each district's name and height, and the road's bends from its lower edge to its upper one.
_COURSE = (
    ("pumpkin_patch", 1408, ((310, 1238), (480, 1252), (660, 1218), (795, 1130), (795, 1010), (660, 945), (480, 925),
                             (320, 880), (230, 780), (285, 670), (440, 622), (600, 604), (745, 550), (790, 445),
                             (700, 365), (570, 335), (505, 240), (500, 120), (500, 0))),
    ("crooked_lane", 1280, ((500, 1280), (490, 1170), (380, 1095), (240, 1035), (200, 920), (300, 835), (470, 810),
                            (650, 800), (800, 740), (840, 630), (750, 540), (590, 510), (420, 490), (295, 420),
                            (300, 310), (420, 255), (580, 240), (695, 160), (710, 0))),
    ("sleepy_graveyard", 1280, ((710, 1280), (730, 1170), (830, 1080), (800, 965), (650, 930), (500, 980), (350, 1010),
                                (210, 950), (180, 830), (270, 730), (430, 690), (600, 655), (710, 560), (650, 450),
                                (490, 410), (350, 370), (270, 270), (300, 140), (330, 0))),
    ("bubbling_bog", 1280, ((330, 1280), (350, 1170), (470, 1100), (640, 1090), (780, 1040), (835, 930), (770, 830),
                            (620, 800), (460, 780), (310, 740), (215, 650), (235, 530), (360, 470), (520, 470),
                            (670, 450), (775, 370), (760, 250), (650, 180), (590, 90), (580, 0))),
    ("whispering_wood", 1280, ((580, 1280), (560, 1170), (430, 1110), (280, 1080), (180, 990), (220, 880), (370, 840),
                               (520, 860), (680, 870), (810, 800), (840, 680), (760, 580), (610, 540), (460, 500),
                               (390, 400), (470, 305), (620, 275), (730, 200), (750, 100), (750, 0))),
    ("toffee_row", 1280, ((750, 1280), (740, 1160), (620, 1085), (470, 1075), (330, 1040), (245, 950), (280, 845),
                          (410, 795), (560, 790), (700, 760), (795, 670), (770, 560), (640, 510), (490, 505),
                          (345, 480), (260, 395), (295, 290), (400, 215), (420, 110), (420, 0))),
    ("crystal_caves", 1280, ((420, 1280), (420, 1180), (520, 1100), (680, 1085), (820, 1020), (830, 900), (700, 835),
                             (540, 830), (380, 820), (240, 760), (190, 640), (270, 540), (420, 510), (590, 480),
                             (650, 380), (550, 295), (400, 270), (300, 190), (290, 90), (290, 0))),
    ("clockwork_tower", 1280, ((290, 1280), (310, 1180), (450, 1130), (620, 1140), (770, 1110), (820, 1010), (720, 935),
                               (560, 925), (400, 900), (270, 810), (215, 670), (250, 520), (370, 415), (530, 380),
                               (690, 370), (800, 300), (775, 195), (655, 125), (630, 0))),
    ("castle_hall", 1280, ((630, 1280), (620, 1180), (490, 1120), (340, 1110), (225, 1040), (240, 930), (380, 882),
                           (550, 885), (710, 875), (815, 790), (790, 680), (660, 634), (500, 630), (350, 615),
                           (255, 530), (300, 425), (430, 380), (505, 280), (512, 130), (512, 0))),
    ("moonlit_summit", 1700, ((512, 1700), (525, 1598), (650, 1528), (790, 1478), (830, 1368), (730, 1288), (570, 1268),
                              (410, 1258), (260, 1208), (215, 1098), (310, 1013), (470, 993), (630, 978), (750, 908),
                              (730, 798), (590, 753), (440, 728), (370, 640), (430, 545), (512, 478))),
)
# The length of road left bare on either side of a border, for its gate or bridge.
_BORDER_GAP = 76


class District:

    def __init__(self, index):
        self.index = index
        self.name, self.height, bends = _COURSE[index]
        self.top = FOOT - sum(height for _, height, _ in _COURSE[:index + 1])
        self._points = [along(bends, step / 400) for step in range(401)]
        self._distances = [0, *accumulate(map(math.dist, self._points, self._points[1:]))]
        self.length = self._distances[-1]
        self.markers = self._spaced_markers()

    def at(self, distance):
        """The point `distance` along the road; beyond its ends the road runs straight on."""
        index = max(1, min(bisect(self._distances, distance), len(self._points) - 1))
        before, after = self._distances[index - 1:index + 1]
        return lerp(*self._points[index - 1:index + 1], (distance - before) / (after - before))

    def beside(self, distance, offset):
        """The point `offset` to the traveller's right."""
        (x, y), (ahead_x, ahead_y) = self.at(distance), self.at(distance + 1)
        return x - (ahead_y - y) * offset, y + (ahead_x - x) * offset

    def reach(self, y):
        """How far along the road one first comes up to the height y."""
        return next(distance for distance, point in zip(self._distances, self._points) if point[1] <= y)

    def clearance(self, x, y):
        """The distance from the middle of the road."""
        return min(math.dist((x, y), point) for point in self._points[::4])

    def _spaced_markers(self):
        """Level number to position. Rooms and bosses are larger than lanterns, and get more road."""
        levels = range(self.index * LEVELS_PER_DISTRICT + 1, (self.index + 1) * LEVELS_PER_DISTRICT + 1)
        shares = [0, *accumulate(1.17 if {level, level + 1} & {*ROOMS, *BOSSES} else 1 for level in levels[:-1])]
        start = _BORDER_GAP if self.index > 0 else 0
        end = self.length - (_BORDER_GAP if self.index < len(_COURSE) - 1 else 0)
        return {level: self.at(lerp(start, end, share / shares[-1])) for level, share in zip(levels, shares)}


DISTRICTS = [District(index) for index in range(len(_COURSE))]
