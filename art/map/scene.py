"""A district's share of the painting, gathered in layers so that neighbours can overlap at their border."""

import math
from collections import defaultdict
from random import Random

from pen import *
from route import LEFT, RIGHT, WIDTH

LAYERS = ("ground", "road", "shadows", "props", "lights", "air")
ROAD_MARGIN = 50


def contains(corners, x, y):
    crossings = sum((y1 > y) != (y2 > y) and x < lerp(x1, x2, (y - y1) / (y2 - y1))
                    for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1]))
    return crossings % 2 == 1


class Scene:
    """Everything is given in the district's own coordinates. `ambient` is the colour of its light."""

    def __init__(self, district, ambient="#ffffff"):
        self.district, self.ambient = district, ambient
        self.rng = Random(district.name)
        self.area = (LEFT, 0, WIDTH, district.height)
        self._layers = defaultdict(list)
        self._taken, self._closed = [], []

    def add(self, layer, *art):
        self._layers[layer].append((-math.inf, math.inf, join(art)))

    def pieces(self, layer, top, bottom):
        """The (foot, markup) of what the layer may show between two heights."""
        return [(foot, art) for head, foot, art in self._layers[layer] if head < bottom and foot + 110 > top]

    def light(self, x, y, radius, colour="#ffc060", alpha=.7):
        self.add("lights", glow(x, y, radius, colour, alpha, radius * .75))

    def close(self, corners):
        """Keeps scattered things out of a polygon."""
        self._closed.append(list(corners))

    def sort_in(self, y, *art):
        """Art that is already in place, to be covered by whatever stands lower than y."""
        self._layers["props"].append((-math.inf, y, tinted(art, self.ambient)))

    def put(self, art, x, y, scale=1, size=(40, 40), flip=False, shadow=.45):
        """Stands `art` at (x, y), where it takes up `size` on the map."""
        self._stand(tinted(art, self.ambient), x, y, scale, size, flip, shadow)

    def kit(self, draw, variants=4):
        """A few drawings of one thing, to scatter."""
        return [stamp(tinted(draw(self.rng), self.ambient)) for _ in range(variants)]

    def plant(self, kit, size, *spots, shadow=.45):
        """Stands one of the kit at each (x, y, scale); `size` is that at a scale of 1."""
        for x, y, scale in spots:
            self._stand(self.rng.choice(kit), x, y, scale, (size[0] * scale, size[1] * scale), False, shadow)

    def scatter(self, kit, size, count, scales=(.7, 1), area=None, within=None, shadow=.45):
        """Plants up to `count` where there is room, in an area or within a polygon."""
        left, top, width, height = area or self.area
        for _ in range(count * 25):
            x, y = left + self.rng.random() * width, top + self.rng.random() * height
            scale = self.rng.uniform(*scales)
            closed = any(contains(shape, x, y) for shape in self._closed)
            if not closed and (not within or contains(within, x, y)) and self._has_room(x, y, size[0] * scale, size[1] * scale):
                self.plant(kit, size, (x, y, scale), shadow=shadow)
                count -= 1
                if not count:
                    return

    def fringe(self, kit, size, count, scales=(.7, 1), depth=230, span=None):
        """Scatters along both sides of the map."""
        top, bottom = span or (140, self.district.height)
        for left in (LEFT - 20, RIGHT + 20 - depth):
            self.scatter(kit, size, count // 2, scales, (left, top, depth, bottom - top))

    def _stand(self, art, x, y, scale, size, flip, shadow):
        width, height = size
        self._taken.append((x, y, width, height))
        self._layers["props"].append((y - height * 1.5 - 110, y, place(art, x, y, scale, flip=flip)))
        if shadow:
            self._layers["shadows"].append((y - 110, y, glow(x + width * .22, y + 2, width * .9, SHADOW, shadow, width * .3)))

    def _has_room(self, x, y, width, height):
        """Things may overlap a little, as they do when seen from above, but never hide the road or each other."""
        for other_x, other_y, other_width, other_height in self._taken:
            hidden = max(height, other_height) * .4 if height > other_height * .5 else other_height
            behind = hidden if y < other_y else height * (.4 if other_height * .7 < height < other_height * 1.4 else .9)
            if abs(x - other_x) < (width + other_width) * .4 and abs(y - other_y) < behind + 4:
                return False
        return all(self.district.clearance(x, y - height * share) > ROAD_MARGIN + width * reach
                   for share, reach in ((0, .2), (.45, .45), (.85, .25)))


def cut(district, scenes):
    """The picture of one district, with whatever reaches into it from the scenes, given from the lowest up."""
    for layer in LAYERS:
        pieces = []
        for scene in reversed(scenes):
            shift = scene.district.top - district.top
            pieces += [(foot + shift, place(art, 0, shift) if shift else art)
                       for foot, art in scene.pieces(layer, -shift, district.height - shift)]
        if layer == "props":
            pieces.sort(key=lambda piece: piece[0])
        painted = [art for _, art in pieces]
        yield blended("overlay", painted) if layer == "lights" else painted
    dusk = "#1c0838"
    yield fill(box(LEFT, 0, WIDTH, district.height),
               linear((0, dusk, .5), (.1, dusk, .18), (.24, dusk, 0), (.76, dusk, 0), (.9, dusk, .18), (1, dusk, .5), towards=(1, 0)))
