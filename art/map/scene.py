"""A district's share of the painting, gathered in layers so that neighbours can overlap at their border."""

import math
from random import Random

from heavens import spot_in
from pen import *
from route import LEFT, RIGHT, WIDTH

LAYERS = ("ground", "road", "steps", "shadows", "pools", "props", "lights", "air")
ROAD_MARGIN = 50
# How far a prop's halo or shadow may reach beyond it.
SPILL = 130
# Lays a prop's outline on the ground, away from the light.
CAST = "matrix(1 0 -.62 -.22 0 0)"


def contains(corners, x, y):
    crossings = sum((y1 > y) != (y2 > y) and x < lerp(x1, x2, (y - y1) / (y2 - y1))
                    for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1]))
    return crossings % 2 == 1


class Scene:
    """Everything is given in the district's own coordinates. `ambient` is the colour of its light."""

    def __init__(self, district, ambient=None):
        self.district, self._ambient = district, ambient
        self.rng = Random(district.name)
        self.area = (LEFT, 0, WIDTH, district.height)
        self._layers = {layer: [] for layer in LAYERS}
        self._landmarks, self._plants, self._closed = [], [], []

    def add(self, layer, *art):
        self._layers[layer].append((-math.inf, math.inf, join(art)))

    def pieces(self, layer, top, bottom):
        """The (foot, markup) of what the layer may show between two heights."""
        return [(foot, art) for head, foot, art in self._layers[layer] if head < bottom and foot + SPILL > top]

    def light(self, x, y, radius, colour="#ffc060", alpha=.7):
        """A pool on the ground, and the same light on whatever stands in it."""
        self.add("pools", glow(x, y + 8, radius * .9, lighter(colour, .2), alpha * .42, radius * .45))
        self.add("lights", glow(x, y - radius * .15, radius, lighter(colour, .3), alpha * .8, radius * .75))

    def close(self, corners):
        """Keeps scattered things out of a polygon."""
        self._closed.append(list(corners))

    def close_top(self, depth):
        self.close([(LEFT - 40, -1), (RIGHT + 40, -1), (RIGHT + 40, depth), (LEFT - 40, depth)])

    def sort_in(self, y, *art):
        """Art that is already in place, to be covered by whatever stands lower than y."""
        self._layers["props"].append((-math.inf, y, self._lit(art)))

    def put(self, art, x, y, scale=1, size=(40, 40), flip=False, shadow=True):
        """Stands a landmark at (x, y). Nothing scattered comes into the `size` that it takes up on the map."""
        self._landmarks.append((x, y, *size))
        self._stand(stamp(place(self._lit(art), 0, 0, scale, flip=flip)), x, y, size, shadow)

    def kit(self, draw, variants=4):
        """A few drawings of one thing, to plant or scatter."""
        return [stamp(self._lit(draw(self.rng))) for _ in range(variants)]

    def plant(self, kit, size, *spots, shadow=True):
        """Stands one of the kit at each (x, y, scale); `size` is that at a scale of 1."""
        for x, y, scale in spots:
            extent = (size[0] * scale, size[1] * scale)
            self._plants.append((x, y, *extent))
            self._stand(place(self.rng.choice(kit), scale=scale), x, y, extent, shadow)

    def scatter(self, kit, size, count, scales=(.7, 1), area=None, within=None, shadow=True):
        """Plants up to `count` where there is room, in loose groups, in an area and perhaps within a polygon."""
        area, last = area or self.area, None
        for _ in range(count * 30):
            scale, (x, y) = self.rng.uniform(*scales), spot_in(self.rng, area)
            width, height = size[0] * scale, size[1] * scale
            if last and self.rng.random() < .7:
                x, y = polar(*last, width * self.rng.uniform(.85, 1.2), self.rng.uniform(0, 360), .6)
            inside = 0 <= x - area[0] <= area[2] and 0 <= y - area[1] <= area[3]
            if inside and (not within or contains(within, x, y)) and self._has_room(x, y, width, height):
                self.plant(kit, size, (x, y, scale), shadow=shadow)
                last, count = (x, y) if self.rng.random() < .6 else None, count - 1
                if not count:
                    return

    def fringe(self, kit, size, count, scales=(.7, 1), depth=230, span=None):
        """Scatters along both sides of the map."""
        top, bottom = span or (140, self.district.height)
        for left in (LEFT - 20, RIGHT + 20 - depth):
            self.scatter(kit, size, count // 2, scales, (left, top, depth, bottom - top))

    def _lit(self, art):
        return tinted(art, self._ambient) if self._ambient else join(art)

    def _stand(self, art, x, y, size, shadow):
        width, height = size
        self._layers["props"].append((y - height * 1.5 - SPILL, y, place(art, x, y)))
        if shadow:
            self._layers["shadows"].append((y - SPILL, y, place(group(art, transform=CAST), x, y)))
            self._layers["pools"].append((y - SPILL, y, glow(x + width * .08, y, width * .7, SHADOW, .4, width * .2)))

    def _has_room(self, x, y, width, height):
        if any(
                contains(shape, x + side * width * .25, y + rise) for shape in self._closed
                for side, rise in ((-1, 6), (1, 6), (0, -10))):
            return False
        if any(
                abs(x - left) < (width + wide) / 2 and -tall * (.6 if height > 90 else 1) < y - foot < height + 14
                for left, foot, wide, tall in self._landmarks):
            return False
        # Plants of a size may overlap a little, as they do when seen from above.
        for left, foot, wide, tall in self._plants:
            share = .36 if .6 < height / tall < 1.7 else .95
            if abs(x - left) < (width + wide) * .36 and -tall * share - 3 < y - foot < height * share + 3:
                return False
        return all(
            self.district.clearance(x, y - height * share) > ROAD_MARGIN + width * reach
            for share, reach in ((0, .3), (.45, .45), (.85, .25)))
