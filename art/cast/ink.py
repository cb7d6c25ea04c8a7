"""What characters need beyond the pen: limbs, brush strokes, and solids shaded with the kit's soft filters.

Wherever a shape is asked for, it is path data or the "#id" of one of the kit's shapes.
"""

import math
from typing import NamedTuple

import pen
from pen import Sheet, mix, oval, stroke, tag


def cast_sheet():
    return Sheet("kit/paints.svg", "kit/props.svg")


class Material(NamedTuple):
    fill: str
    body: str
    shadow: str
    bounce: str
    outline: str


def material(light, body, dark, outline):
    return Material(pen.radial(light, body, dark), body, mix(dark, outline, .25), mix(light, body, .35), outline)


def _winding(points):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1]))


def blob(*points):
    """A smooth closed curve through points; one given a third item is a corner.

    It always runs clockwise, so that several of them joined make one silhouette.
    """
    points = list(points if _winding(list(points)) > 0 else reversed(points))

    def handle(index, sign):
        before, here, after = (points[(index + step) % len(points)] for step in (-1, 0, 1))
        pull = 0 if len(here) > 2 else sign / 6
        return f"{here[0] + (after[0] - before[0]) * pull:.1f} {here[1] + (after[1] - before[1]) * pull:.1f}"

    ends = points[1:] + points[:1]
    curves = (f"C{handle(i, 1)} {handle(i + 1, -1)} {end[0]:.1f} {end[1]:.1f}" for i, end in enumerate(ends))
    return f"M{points[0][0]:.1f} {points[0][1]:.1f}{''.join(curves)}Z"


def polar(x, y, distance, degrees):
    """The point at a distance from another, at an angle clockwise from straight up."""
    return x + distance * math.sin(math.radians(degrees)), y - distance * math.cos(math.radians(degrees))


def heading(start, end):
    return math.degrees(math.atan2(end[0] - start[0], start[1] - end[1]))


def limb(*joints):
    """A tube with round ends through joints (x, y, width)."""
    left, right, angles = [], [], []
    for i, (x, y, width) in enumerate(joints):
        angles.append(heading(joints[max(i - 1, 0)], joints[min(i + 1, len(joints) - 1)]))
        left.append(polar(x, y, width / 2, angles[-1] - 90))
        right.append(polar(x, y, width / 2, angles[-1] + 90))

    def side(points):
        if len(points) == 2:
            return "L{:.1f} {:.1f}".format(*points[1])
        controls = (tuple(2 * m - (a + b) / 2 for a, m, b in zip(*points[i:i + 3])) + points[i + 2]
                    for i in range(0, len(points) - 2, 2))
        return "".join("Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*control) for control in controls)

    def cap(joint, to):
        return f"A{joint[2] / 2} {joint[2] / 2} 0 0 1 {to[0]:.1f} {to[1]:.1f}"

    assert len(joints) == 2 or len(joints) % 2, "a bent limb takes an odd number of joints"
    start = "M{:.1f} {:.1f}".format(*left[0])
    return f"{start}{side(left)}{cap(joints[-1], right[-1])}{side(right[::-1])}{cap(joints[0], left[0])}Z"


def puffs(x, y, rx, ry, count, bulge=.62):
    """A cloud's scalloped outline around an ellipse."""
    angles = [math.tau * (i + .22 * math.sin(i * 2.4)) / count for i in range(count)]
    points = [(x + rx * math.sin(angle), y - ry * math.cos(angle)) for angle in angles]
    arcs = ("A{0:.1f} {0:.1f} 0 0 1 {1:.1f} {2:.1f}".format(math.dist(a, b) * bulge, *b)
            for a, b in zip(points, points[1:] + points[:1]))
    return "M{:.1f} {:.1f}{}Z".format(*points[0], "".join(arcs))


def tuft(x, y, length, first, last, count, width):
    """Pointed, slightly curved blades that fan out from a point between two angles: straw, fur or grass."""
    blades = []
    for i in range(count):
        angle = first + (last - first) * i / max(count - 1, 1)
        reach = length * (.86 + .16 * math.sin(i * 2.3 + x))
        middle = polar(x, y, reach * .5, angle + 7 * math.sin(i * 1.7 + y))
        blades.append(blob((x, y, 0), polar(*middle, width / 2, angle - 90), (*polar(x, y, reach, angle), 0),
                           polar(*middle, width / 2, angle + 90)))
    return "".join(blades)


def _element(shape, **attributes):
    return tag("use", href=shape, **attributes) if shape.startswith("#") else tag("path", d=shape, **attributes)


def flat(shape, fill, opacity=None, outline=None, width=2):
    edge = dict(stroke=outline, stroke_width=width, paint_order="stroke") if outline else {}
    return _element(shape, fill=fill, fill_opacity=opacity, **edge)


def cord(d, colour, outline, width):
    return stroke(d, outline, width + 2.6) + stroke(d, colour, width)


def strokes(colour, width, *curves, opacity=1):
    """Brush strokes that taper at both ends, each given as start, control and end (six numbers)."""
    paths = []
    for x0, y0, cx, cy, x1, y1 in curves:
        angle = heading((x0, y0), (x1, y1))
        sides = polar(cx, cy, width, angle - 90) + polar(cx, cy, width, angle + 90)
        paths.append("M{0} {1}Q{4:.1f} {5:.1f} {2} {3}Q{6:.1f} {7:.1f} {0} {1}Z".format(x0, y0, x1, y1, *sides))
    return flat("".join(paths), colour, opacity)


def dots(colour, *spots, opacity=1):
    return flat("".join(oval(x, y, r, r) for x, y, r in spots), colour, opacity)


def glow(x, y, rx, ry, colour, opacity=1):
    return pen.glow(x, y, rx * 1.15, colour, opacity, ry * 1.15)


def inside(shape, *content):
    return pen.group(content, clip_path=pen.define(tag("clipPath", _element(shape))))


def solid(shape, stuff, *details, edge=4, shade="shade"):
    """A silhouette with its outline, details, form shadow and bounce light."""
    layers = flat(shape, stuff.fill, outline=stuff.outline, width=edge) + (inside(shape, *details) if details else "")
    if shade:
        layers += _element(shape, fill=stuff.shadow, filter=f"url(#{shade})", opacity=.7)
    if shade and shade != "shade-small":
        layers += _element(shape, fill=stuff.bounce, filter="url(#bounce)", opacity=.75)
    return layers


def small(d, stuff, *details, edge=3.4):
    return solid(d, stuff, *details, edge=edge, shade="shade-small")


def tiny(d, stuff, *details, edge=2.8):
    return solid(d, stuff, *details, edge=edge, shade=None)


def at(x, y, *content, **how):
    return pen.place(content, x, y, **how)


def turned(degrees, pivot, *content):
    return pen.group(content, transform=f"rotate({degrees} {pivot[0]} {pivot[1]})")


def pair(*content):
    """The content and its mirror image about x = 0."""
    return pen.join(content) + at(0, 0, *content, flip=True)


def prop(name, x, y, size, turn=0):
    """One of the kit's props that stand in a box of 100, by its centre."""
    return at(x, y, f'<use href="#{name}" x="-50" y="-50"/>', turn=turn, scale=size / 100)


def sparkles(*spots):
    return "".join(at(x, y, '<use href="#sparkle"/>', scale=size / 10) for x, y, size in spots)
