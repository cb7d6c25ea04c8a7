"""Drawing in SVG without filters, for scripts that print a sheet.

Whatever draws returns markup as a string; children may be strings, None, or lists and generators of them. Whatever
makes an outline returns path data. Points are (x, y) pairs, angles are degrees clockwise, colours are "#rrggbb".

    sheet = Sheet()
    stone = solid(blob(0, 0, 40, 30, Random(1)), "#8a7ab0")
    sheet.picture("stones", (-60, -60, 160, 100), place(hazed(stone, "#e7b4ec", .5), 60, -20, .6), stone)
    sheet.print()

The `opacity` attribute costs a whole layer each time it is used: prefer the `alpha` arguments.
"""

import hashlib
import math
import re

SHADOW = "#2a0c4a"
LIGHT = "#fff2c0"

_definitions = {}
_REFERENCE = re.compile(r"#(pen-\w+)")
_COLOUR = re.compile(r'(?<=")#[0-9a-f]{6}(?=")')


def number(value):
    return f"{value:.{1 if abs(value) > 20 else 3}f}".rstrip("0").rstrip(".")


def join(*children):
    return "".join(_flattened(children))


def _flattened(children):
    # Each child is finished before the next is asked for, so a generator made in a loop sees that turn's variables.
    for child in filter(None, children):
        if isinstance(child, str):
            yield child
        else:
            yield from _flattened(child)


def tag(name, /, *children, **attributes):
    """An element. Underscores in an attribute's name become hyphens, and attributes that are None are left out."""
    written = "".join(f' {key.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{join(children)}</{name}>"


def group(*children, **attributes):
    return tag("g", children, **attributes)


def place(art, x=0, y=0, scale=1, turn=0, flip=False, squash=1):
    """`art` with its origin at (x, y). `flip` mirrors it left to right; `squash` scales its height alone."""
    return group(art, transform=f"translate({number(x)} {number(y)}) rotate({number(turn)}) "
                                f"scale({number(-scale if flip else scale)} {number(scale * squash)})")


def use(name):
    """An element of an imported sheet."""
    return tag("use", href=f"#{name}")


def fill(outline, paint, alpha=None, edge=None, width=2):
    """A filled shape; `edge` is the colour of a line that shows `width` beyond it."""
    border = dict(stroke=edge, stroke_width=2 * width, paint_order="stroke") if edge else {}
    return tag("path", d=outline, fill=paint, fill_opacity=alpha, **border)


def stroke(outline, paint, width=2, alpha=None, dash=None):
    return tag("path", d=outline, fill="none", stroke=paint, stroke_width=width, stroke_opacity=alpha,
               stroke_dasharray=dash)


def clipped(outline, *children):
    return group(children, clip_path=define(tag("clipPath", tag("path", d=outline))))


def blended(mode, *children):
    """Lays the children on in a blend mode: "overlay" for lamplight, "screen" for beams. Each call costs a layer."""
    return group(children, style=f"mix-blend-mode:{mode}")


def channels(colour):
    if colour.startswith("rgb"):
        return tuple(int(part) for part in colour[4:-1].split(","))
    return tuple(bytes.fromhex(colour[1:]))


def mix(first, second, amount=.5):
    """The colour `amount` of the way from `first` to `second`."""
    return _hex(lerp(channels(first), channels(second), amount))


def ramp(colours, amount):
    """The colour `amount` (0 to 1) of the way through a list of colours."""
    position = max(0, min(.999, amount)) * (len(colours) - 1)
    return mix(colours[int(position)], colours[int(position) + 1], position % 1)


def multiply(colour, light):
    return _hex(a * b / 255 for a, b in zip(channels(colour), channels(light)))


def lighter(colour, amount=.3):
    """Brighter in its own hue and then towards a yellowish light, so that cool colours do not turn grey."""
    brightened = _hex(value * (2 - value / 255) for value in channels(colour))
    return mix(mix(colour, brightened, min(1, amount * 1.5)), LIGHT, amount ** 1.5)


def darker(colour, amount=.3):
    """Deeper and towards violet, never grey."""
    return mix(mix(colour, multiply(colour, colour), min(1, amount * 1.2)), SHADOW, amount * .85)


def luminous(colour):
    """The colour written so that `recoloured`, `hazed` and `tinted` leave it alone: for flames and lit windows."""
    return "rgb({},{},{})".format(*channels(colour))


def _hex(values):
    return "#" + "".join(f"{max(0, min(255, round(value))):02x}" for value in values)


def recoloured(art, change):
    """`art` with every colour, those of its gradients too, passed through the function `change`."""
    painted = _COLOUR.sub(lambda match: change(match[0]), join(art))
    return _REFERENCE.sub(lambda match: "#" + _keep(recoloured(_definitions[match[1]], change)), painted)


def hazed(art, air, amount):
    """`art` seen through `amount` of air of the given colour."""
    return recoloured(art, lambda colour: mix(colour, air, amount))


def tinted(art, light):
    """`art` under a coloured light; white leaves it as it is."""
    return recoloured(art, lambda colour: multiply(colour, light))


def _keep(markup):
    name = "pen-" + hashlib.sha1(markup.encode()).hexdigest()[:10]
    _definitions[name] = markup
    return name


def define(markup):
    """Keeps a gradient, clip path or pattern for the sheet's defs and returns the `url(…)` that refers to it."""
    return f"url(#{_keep(markup)})"


def stamp(*children):
    """A reference to the children, which keeps the sheet small when they are placed many times."""
    return use(_keep(group(children)))


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *alpha = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=alpha[0] if alpha else None)


def linear(*stops, towards=(0, 1), span=None):
    """A gradient across a shape's box, or along `span` = (x1, y1, x2, y2) in the drawing's own units.

    A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, alpha).
    """
    x1, y1, x2, y2 = span or (0, 0, *towards)
    return define(tag("linearGradient", _stops(stops), x1=x1, y1=y1, x2=x2, y2=y2,
                      gradientUnits="userSpaceOnUse" if span else None))


def radial(*stops, centre=(.35, .3), radius=.8):
    """A round gradient in a shape's box; stops as for `linear`."""
    return define(tag("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius))


def lerp(first, second, amount):
    """Between two numbers, or two tuples of numbers."""
    if isinstance(first, tuple):
        return tuple(a + (b - a) * amount for a, b in zip(first, second))
    return first + (second - first) * amount


def polar(x, y, radius, angle, squash=1):
    return x + radius * math.cos(math.radians(angle)), y + radius * squash * math.sin(math.radians(angle))


def _pairs(*points):
    return " ".join(f"{number(point[0])} {number(point[1])}" for point in points)


def polygon(points, closed=True):
    return f"M{_pairs(*points)}{'Z' if closed else ''}"


def line(*points):
    return polygon(points, closed=False)


def box(x, y, width, height, corner=0):
    if not corner:
        return polygon([(x, y), (x + width, y), (x + width, y + height), (x, y + height)])
    return rounded([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], corner)


def rounded(points, corner):
    """A polygon whose corners are eased over a distance of `corner`."""
    points, turns = list(points), []
    for before, here, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        enter, leave = (lerp(here, other, min(.5, corner / (math.dist(here, other) or 1))) for other in (before, after))
        turns.append(f"{_pairs(enter)}Q{_pairs(here, leave)}")
    return f"M{'L'.join(turns)}Z"


def scalloped(points, plumpness=.6, closed=True):
    """Arcs that bulge outwards between points given clockwise; a plumpness of .5 makes half circles, more is flatter."""
    points = list(points)
    pairs = zip(points, points[1:] + (points[:1] if closed else []))
    arcs = "".join(f"A{_pairs((math.dist(a, b) * plumpness,) * 2)} 0 0 1 {_pairs(b)}" for a, b in pairs)
    return f"M{_pairs(points[0])}{arcs}{'Z' if closed else ''}"


def oval(x, y, rx, ry=None):
    arc = f"A{_pairs((rx, ry or rx))} 0 0 1 "
    return f"M{_pairs((x - rx, y))}{arc}{_pairs((x + rx, y))}{arc}{_pairs((x - rx, y))}Z"


def _spans(points, closed):
    """The cubic pieces of a Catmull-Rom spline."""
    points = list(points)
    padded = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        if b != c:
            yield (b, tuple(q + (r - p) / 6 for p, q, r in zip(a, b, c)),
                   tuple(q - (r - p) / 6 for p, q, r in zip(b, c, d)), c)


def curve(points, closed=False):
    """A smooth line through the points. Give a point twice to make it a corner."""
    spans = list(_spans(points, closed))
    return f"M{_pairs(spans[0][0])}" + "".join(f"C{_pairs(*span[1:])}" for span in spans) + ("Z" if closed else "")


def along(points, amount):
    """The point `amount` (0 to 1) of the way along `curve(points)`; further members of the points are blended too."""
    spans = list(_spans(points, False))
    index = max(0, min(int(amount * len(spans)), len(spans) - 1))
    controls = spans[index]
    while len(controls) > 1:
        controls = [lerp(a, b, amount * len(spans) - index) for a, b in zip(controls, controls[1:])]
    return controls[0]


def ribbon(points):
    """The outline of a smooth stroke through (x, y, width) points."""
    steps = 5 * (len(points) - 1)
    spine = [along(points, step / steps) for step in range(steps + 1)]
    left, right = [], []
    for before, (x, y, width), after in zip(spine[:1] + spine, spine, spine[1:] + spine[-1:]):
        heading = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
        left.append(polar(x, y, max(width, 0) / 2, heading - 90))
        right.append(polar(x, y, max(width, 0) / 2, heading + 90))
    return curve(left + left[-1:] + right[-1:] + right[::-1] + right[:1] + left[:1], closed=True)


def taper(points, *widths):
    """The outline of a smooth stroke whose width runs through `widths`: (9, 0) for a twig, (0, 4, 0) for a fold."""
    profile = [(index, width) for index, width in enumerate(widths)]
    steps = max(len(points), len(widths)) - 1
    return ribbon([(*along(points, step / steps), along(profile, step / steps)[1]) for step in range(steps + 1)])


def blob(x, y, rx, ry, rng, wobble=.15, corners=8):
    """An uneven oval; `rng` is a `random.Random`."""
    start = rng.uniform(0, 360)
    return curve([polar(x, y, rx * rng.uniform(1 - wobble, 1 + wobble), start + 360 * index / corners, ry / rx)
                  for index in range(corners)], closed=True)


def glow(x, y, rx, colour, alpha=.6, ry=None):
    """A soft spot: a halo, a bank of fog or, in a dark colour, a contact shadow."""
    falloff = ((0, 1), (.2, .8), (.45, .4), (.7, .12), (1, 0))
    paint = radial(*((offset, colour, share) for offset, share in falloff), centre=(.5, .5), radius=.5)
    return fill(oval(x, y, rx, ry), paint, alpha)


def crescent(outline, dx, dy, paint, alpha=None):
    """All that `outline` leaves bare when moved by (dx, dy). Clipped to the outline, it is a band along one side."""
    return tag("path", d=f"M-4000 -4000H4000V9000H-4000Z{outline}", fill=paint, fill_opacity=alpha, fill_rule="evenodd",
               transform=f"translate({number(dx)} {number(dy)})")


def solid(outline, colour, *details, depth=6, edge=1.6, paint=None, rim=None, light=(-.7, -.7)):
    """A shaded body: gradient, `details` clipped to it, form shadow `depth` wide, rim light and a coloured outline.

    `light` points at the lamp, `rim` is the colour of the lit side, and `paint` replaces the gradient.
    """
    dx, dy = light
    body = paint or radial(lighter(colour, .28), colour, darker(colour, .3), centre=(.5 + dx * .3, .5 + dy * .35))
    shadow = [crescent(outline, dx * depth * reach, dy * depth * reach, darker(colour, .65), .15)
              for reach in (.5, 1, 1.6)]
    shine = [crescent(outline, -dx * reach, -dy * reach, rim or lighter(colour, .65), alpha)
             for reach, alpha in ((min(2.4, depth * .3), .5), (min(6, depth * .6), .15))]
    return join(fill(outline, body, edge=darker(colour, .8) if edge else None, width=edge),
                clipped(outline, details, shadow, shine))


class Sheet:
    """Collects pictures and prints them with the definitions that they use."""

    def __init__(self, *imports):
        self._imports = " ".join(imports) or None
        self._pictures = []

    def picture(self, name, bounds, *children, **data):
        """Adds a picture. Keyword arguments become its `data-` attributes: `bleed=6`."""
        self._pictures.append(group(children, id=name, data_box=" ".join(map(number, bounds)),
                                    **{f"data_{key}": value for key, value in data.items()}))

    def print(self):
        body = "\n".join(self._pictures)
        used, unread = {}, [body]
        while unread:
            for name in _REFERENCE.findall(unread.pop()):
                if name not in used:
                    used[name] = _definitions[name].replace(">", f' id="{name}">', 1)
                    unread.append(used[name])
        print(tag("svg", tag("defs", "\n".join(used.values())), body, xmlns="http://www.w3.org/2000/svg",
                  data_import=self._imports, stroke_linecap="round", stroke_linejoin="round"))
