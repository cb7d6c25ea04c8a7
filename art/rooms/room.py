"""A hidden-object room: a painting in planes, the light that falls on it, and the objects that hide in it.

Everything is drawn back to front in its own colours and lit at the end. A hidden object is left out of the painting and
becomes a picture of its own, under the same light and with whatever was drawn over it cut away.
"""

import math
from collections import namedtuple

from brush import WHITE, chance
from pen import (SHADOW, Sheet, blended, box, define, fill, glow, group, hazed, join, lerp, lighter, linear, mix,
                 multiply, number, oval, place, polar, polygon, radial, tag, use)

BOUNDS = (-172, 0, 1368, 768)
CANVAS = box(*BOUNDS)
OBJECT_BOUNDS = (-52, -52, 104, 104)

# No prop reaches further than this from its origin, so those further from an object cannot cover it.
REACH = 420

Layer = namedtuple("Layer", "name art origin")
Hidden = namedtuple("Hidden", "x y found disguised first_cover")


def _filter(*steps):
    return define(tag("filter", steps, x=-172, y=-60, width=1368, height=840, filterUnits="userSpaceOnUse",
                      color_interpolation_filters="sRGB"))


def _silhouette(level):
    """Turns what is nearly opaque into flat black (0) or white (1), and drops soft shadows and glows."""
    return _filter(tag("feColorMatrix", values=f"0 0 0 0 {level} " * 3 + "0 0 0 4 -3"))


def _shadow(strength=.66):
    return [tag("feColorMatrix", values=f"0 0 0 0 .13 0 0 0 0 .02 0 0 0 0 .2 0 0 0 {strength} 0"),
            tag("feGaussianBlur", stdDeviation=4.5), tag("feOffset", dx=5, dy=5)]


def _mask(*children):
    return define(tag("mask", children, x=-172, y=0, width=1368, height=768, maskUnits="userSpaceOnUse"))


def _mottle():
    """Uneven pigment. Noise is slow, so one tile of it is repeated."""
    noise = tag("filter", tag("feTurbulence", type="fractalNoise", baseFrequency=".03125", numOctaves="4",
                              stitchTiles="stitch"),
                tag("feColorMatrix", values="0 0 0 0 .35 0 0 0 0 .15 0 0 0 0 .4 .36 0 0 0 -.14"),
                x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")
    return define(tag("pattern", tag("rect", width=256, height=256, filter=define(noise)),
                      width=256, height=256, patternUnits="userSpaceOnUse"))


class Room:
    def __init__(self, name, ambient, icon, sun, solidity=None):
        """`ambient` is the light far from every lamp, and `icon` stands for the hidden objects on the collector.

        `sun` is the point at the foot of the back wall from which shadows spread over the floor. With a `solidity`
        below 1 the room shows through the objects while they hide.
        """
        self.name = name
        self.hidden = []
        self.flames = []
        self._icon = icon
        self._sun = sun
        self._solidity = solidity
        self._layers = []
        self._plane_starts = []
        self._light = [fill(CANVAS, ambient)]
        self._daylight = []
        self._warmth = [fill(CANVAS, "#201a14")]
        self._air = []

    def draw(self, *art, origin=None):
        self._layers.append(Layer(f"{self.name}-layer-{len(self._layers)}", join(art), origin))

    def put(self, art, x, y, scale=1, turn=0, flip=False):
        self.draw(place(art, x, y, scale, turn, flip), origin=(x, y))

    def row(self, y, *props, scale=1):
        """Stands (art, x) or (art, x, scale) props side by side."""
        for art, x, *size in props:
            self.put(art, x, y, scale * (size[0] if size else 1))

    def plane(self):
        """What is drawn from here on casts a shadow on all that came before."""
        self._plane_starts.append(len(self._layers))

    def hide(self, art, x, y, scale=.55, turn=0, flip=False, like=None):
        """Hides an object drawn about its centre; while it hides, its colours lean towards `like`."""
        x, y = round(x), round(y)
        found = place(art, 0, 0, scale, turn, flip)
        disguised = hazed(found, like, .26) if like else found
        self.hidden.append(Hidden(x, y, found, place(disguised, x, y), len(self._layers)))

    def light(self, x, y, radius, colour="#fff0c8", strength=1, ry=None):
        """Lifts the gloom round a point."""
        falloff = ((0, 1), (.3, .9), (.6, .45), (.82, .13), (1, 0))
        paint = radial(*((offset, colour, share) for offset, share in falloff), centre=(.5, .5), radius=.5)
        self._light.append(fill(oval(x, y, radius, ry), paint, strength))
        self._warmth.append(glow(x, y, radius, multiply(multiply(colour, colour), "#484038"), strength * .8, ry))

    def daylight(self, outline):
        """Keeps the gloom off a view of the outside."""
        self._daylight.append(fill(outline, "#f0f0f0", .85))

    def halo(self, x, y, radius, colour="#ff9c30", strength=.6, ry=None):
        self._air.append(glow(x, y, radius, colour, strength, ry))

    def lamp(self, x, y, radius, colour="#ffa030", flickers=False):
        """The light and the halo of a flame."""
        if flickers:
            self.flames.append((x, y, colour))
        self.light(x, y, radius, mix(colour, WHITE, .72))
        self.halo(x, y, radius * .6, colour, .13)
        self.halo(x, y, min(64, radius * .24), colour, .6)

    def shaft(self, start, end, widths, colour, strength=.3):
        """A beam of light with dust in it, as wide as `widths` says at its two ends."""
        rng = chance(start, end)
        heading = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
        paint = linear((0, colour, .3), (.12, colour, 1), (.6, colour, .55), (1, colour, 0), span=(*start, *end))
        for share in (1, .88, .74, .58, .4):
            corners = [polar(*point, width * share / 2, heading + side) for point, width, side in
                       ((start, widths[0], 90), (start, widths[0], -90), (end, widths[1], -90), (end, widths[1], 90))]
            self._air.append(fill(polygon(corners), paint, strength / 3.2))
            self._warmth.append(fill(polygon(corners), paint, strength / 5))
        for _ in range(16):
            share = rng.uniform(.1, .9)
            x, y = polar(*lerp(start, end, share), lerp(*widths, share) * rng.uniform(-.5, .5), heading + 90)
            self._air.append(glow(x, y, rng.uniform(1.6, 3.6), lighter(colour, .6), .8))

    def print(self):
        sheet = Sheet("kit/paints.svg", "kit/props.svg")
        lighting = self._lighting()
        sheet.picture(self.name, BOUNDS, self._planes(), lighting)
        for index, hidden in enumerate(self.hidden, 1):
            sheet.picture(f"{self.name}-{index}-hidden", OBJECT_BOUNDS, self._in_hiding(hidden, lighting))
            sheet.picture(f"{self.name}-{index}-found", OBJECT_BOUNDS, glow(0, 0, 52, "#ffe070", .9), hidden.found)
        sheet.picture(f"{self.name}-icon", (-32, -32, 64, 64), self._icon)
        sheet.print()

    def _planes(self):
        layers = [group(layer.art, id=layer.name) for layer in self._layers]
        cuts = [*self._plane_starts, len(layers)]
        shadowed = _filter(_shadow(), tag("feComposite", **{"in": "SourceGraphic"}))
        return [fill(CANVAS, SHADOW), layers[:cuts[0]], self._floor_shadows(),
                (group(layers[start:end], filter=shadowed) for start, end in zip(cuts, cuts[1:]))]

    def _floor_shadows(self):
        """Whatever stands on the floor is laid down on it once more, leaning away from the sun."""
        sun_x, floor = self._sun
        laid = []
        for name, _, (x, y) in (layer for layer in self._layers if layer.origin and layer.origin[1] > floor + 10):
            lean = max(-.8, min(.8, (x - sun_x) / 420))
            laid.append(group(use(name), transform=f"translate({x} {y}) matrix(1 0 {number(-lean)} -.36 0 0) "
                                                   f"translate({-x} {-y})"))
        return group(laid, filter=_filter(_shadow(.42)))

    def _lighting(self):
        vignette = radial((.55, SHADOW, 0), (1, SHADOW, .5), centre=(.5, .48), radius=.72)
        return join(blended("multiply", self._light, fill(CANVAS, _mottle()), self._daylight, fill(CANVAS, vignette)),
                    blended("color-dodge", self._warmth), blended("screen", self._air))

    def _in_hiding(self, hidden, lighting):
        here = (hidden.x, hidden.y)
        covers = [use(layer.name) for layer in self._layers[hidden.first_cover:]
                  if math.dist(layer.origin or here, here) < REACH]
        uncovered = _mask(fill(CANVAS, WHITE), group(covers, filter=_silhouette(0)))
        lit = group(fill(CANVAS, SHADOW), hidden.disguised, lighting,
                    mask=_mask(group(hidden.disguised, filter=_silhouette(1))))
        shadow = group(hidden.disguised, filter=_filter(_shadow()))
        return place(group(shadow, lit, mask=uncovered, opacity=self._solidity), -hidden.x, -hidden.y)
