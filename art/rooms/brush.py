"""The strokes that the rooms' props are made of: turned vessels, boards, boxes, rods and faces.

A prop that stands has its origin in the middle of its foot; one that hangs has it at its hook.
"""

import math
from random import Random

from pen import (SHADOW, along, box, clipped, crescent, curve, darker, fill, glow, group, join, lighter, line, linear,
                 number, oval, place, polar, rounded, solid, stroke, tag, taper, use)

WOOD = "#b06c3a"
OAK = "#84482c"
PINE = "#dea05c"
IRON = "#57507a"
STEEL = "#aab4d8"
GOLD = "#f8bc3c"
COPPER = "#e47c44"
CREAM = "#fbeacb"
STRAW = "#f0bc4c"
ROPE = "#d8ac6c"
RED = "#dc3c44"
ROSE = "#f48ca4"
ORANGE = "#ff9224"
GREEN = "#68ac3c"
TEAL = "#34a8a0"
BLUE = "#4c7cd4"
PLUM = "#8c4cb4"
INK = "#2c1236"
WHITE = "#ffffff"
BRIGHTS = (RED, TEAL, GOLD, PLUM, GREEN, BLUE, ORANGE, ROSE)

# How flat a level circle looks from where the player stands.
TILT = .24


def chance(*key):
    """Randomness that depends on nothing but `key`, so that moving one prop leaves the others as they are."""
    return Random(repr(key))


def varied(colour, rng, amount=.16):
    return rng.choice((lighter, darker))(colour, rng.uniform(0, amount))


def body(outline, colour, *details, depth=4, paint=None):
    return join(stroke(outline, darker(darker(colour, .8), .4), 2.8),
                solid(outline, colour, details, depth=depth, edge=0, paint=paint))


def patch(outline, colour):
    """A small outlined shape, too small to need shading."""
    return fill(outline, linear(lighter(colour, .25), colour, darker(colour, .25), towards=(.6, 1)),
                edge=darker(colour, .88), width=.9)


def both(*art):
    """`art` and its mirror image."""
    return join(place(art, flip=True), art)


def symmetric(*points):
    """The smooth outline whose right half runs through `points`, from one end of the axis to the other."""
    return curve([*points, *((-x, y) for x, y in points[-2:0:-1])], closed=True)


def contact(radius, x=0, y=0):
    """The shadow under a thing that stands."""
    return glow(x + radius * .25, y + 1, radius * 1.55, SHADOW, .62, radius * .36 + 2)


def gleam(*points, width=3, alpha=.75):
    return fill(taper(points, 0, width, 0), WHITE, alpha)


def folds(colour, *lines, width=2.4, alpha=.5):
    return join(fill(taper(points, 0, width, 0), darker(colour, .6), alpha) for points in lines)


def dot(x, y, radius, colour, alpha=None):
    return fill(oval(x, y, radius), colour, alpha)


def ball(x, y, radius, colour, *details, ry=None):
    spark = dot(x - radius * .38, y - (ry or radius) * .42, radius * .17, WHITE, .75)
    shape = oval(x, y, radius, ry)
    return join(body(shape, colour, details, depth=radius * .25) if radius > 5 else patch(shape, colour), spark)


def rod(outline, colour, width=4):
    """A round bar, wire or cord along a line."""
    return join(stroke(outline, darker(colour, .92), width + 2.4), stroke(outline, darker(colour, .2), width),
                place(stroke(outline, colour, width * .6), -width * .12, -width * .12),
                place(stroke(outline, lighter(colour, .6), width * .22, .8), -width * .2, -width * .2))


def rope(outline, width=4, colour=ROPE):
    twist = tag("path", d=outline, fill="none", stroke=darker(colour, .55), stroke_width=width, stroke_opacity=.6,
                stroke_dasharray=f"1.2 {number(width * .8)}", stroke_linecap="butt")
    return join(rod(outline, colour, width), twist)


def chain(x, top, bottom, colour=IRON):
    return join(rod(line((x, y + 2), (x, y + 9)), colour, 2) if index % 2 else
                stroke(oval(x, y + 5, 3.4, 6), darker(colour, .7), 3.4) + stroke(oval(x, y + 5, 3.4, 6), colour, 1.6)
                for index, y in enumerate(range(top, bottom, 9)))


def rounding(colour, towards=(1, 0)):
    """The paint of a cylinder."""
    return linear((0, colour), (.22, lighter(colour, .38)), (.5, colour), (.86, darker(colour, .42)),
                  (1, darker(colour, .22)), towards=towards)


def hoop(radius, height):
    """The near half of a level circle round a vessel."""
    return f"M{-radius} {-height}A{radius} {radius * TILT} 0 0 0 {radius} {-height}"


def lathe(profile):
    """The outline of a vessel whose profile runs through (radius, height) points from its foot up."""
    foot, top = profile[0][0], profile[-1][0]
    right = curve([(radius, -height) for radius, height in profile])
    left = curve([(-radius, -height) for radius, height in reversed(profile)])
    return (f"{right}A{top} {top * TILT} 0 0 0 {left[1:]}A{foot} {foot * TILT} 0 0 0 {foot} {-profile[0][1]}Z")


def turned(profile, colour, *details, mouth=None, lid=None, glossy=True):
    """A vessel. It is open if `mouth` is the colour inside, and flat on top if `lid` is that face's colour."""
    radius, height = profile[-1]
    top = oval(0, -height, radius, radius * TILT)
    shine = [(-r * .62, -h) for r, h in (along(profile, share) for share in (.12, .3, .48, .66))]
    widest = max(r for r, _ in profile)
    return join(body(lathe(profile), colour, details, glossy and gleam(*shine, width=min(4, widest * .18), alpha=.6),
                     depth=min(8, widest * .2), paint=rounding(colour)),
                lid and fill(top, linear(lighter(lid, .3), lid), edge=darker(colour, .5), width=.7),
                mouth and fill(top, linear(darker(mouth, .5), mouth)) + rod(top, lighter(colour, .2), 1.8))


def grain(x, y, width, height, colour):
    """Lengthwise lines and the odd knot for a level board."""
    rng, marks = chance(x, y, width, height), []
    for _ in range(int(width * height / 420) + 2):
        start, level, length = x + rng.uniform(-30, width), y + rng.uniform(0, height), rng.uniform(40, 150)
        points = [(start + length * step / 3, level + rng.uniform(-1.4, 1.4)) for step in range(4)]
        marks.append(stroke(curve(points), rng.choice((darker(colour, .55), darker(colour, .4), lighter(colour, .4))),
                            rng.uniform(.6, 1.4), .34))
    if height > 17 and width > 90 and rng.random() < .7:
        kx, ky = x + rng.uniform(.1, .9) * width, y + rng.uniform(.3, .7) * height
        marks += [stroke(oval(kx, ky, 4 * ring, 1.8 * ring), darker(colour, .6), 1.1, .55 / ring) for ring in (1, 2, 3)]
    return marks


def board(x, y, width, height, colour=WOOD):
    """A plank by its top-left corner, with the grain running the long way."""
    if height > width:
        marks = group(grain(y, x, height, width, colour), transform="matrix(0 1 1 0 0 0)")
    else:
        marks = grain(x, y, width, height, colour)
    paint = linear(lighter(colour, .14), colour, darker(colour, .2), towards=(1, 0) if height > width else (0, 1))
    return body(box(x, y, width, height, 3), colour, marks, depth=min(5, width / 4, height / 4), paint=paint)


def nail(x, y, radius=2.2, colour=IRON):
    return dot(x, y, radius, darker(colour, .6)) + dot(x - radius * .2, y - radius * .25, radius * .55, lighter(colour))


def beam(start, end, width, colour=WOOD):
    """A plank from one point to another, nailed at both ends."""
    length = math.dist(start, end)
    turn = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    nails = width > 9 and [nail(x, 0, min(3, width / 7)) for x in (width * .6, length - width * .6)]
    return place([board(0, -width / 2, length, width, colour), nails], *start, turn=turn)


def block(width, height, colour, *front, back=(14, -12)):
    """A box with its top and one side showing; `back` leads from its front face to its far one."""
    half, (dx, dy) = width / 2, back
    near = math.copysign(half, dx)
    edge = darker(colour, .8)
    return join(fill(rounded([(near, 0), (near + dx, dy), (near + dx, dy - height), (near, -height)], 2),
                     darker(colour, .38), edge=edge, width=1.1),
                fill(rounded([(-half, -height), (half, -height), (half + dx, dy - height), (dx - half, dy - height)],
                             2),
                     linear(lighter(colour, .15), lighter(colour, .38)), edge=edge, width=1.1),
                body(box(-half, -height, width, height, 2), colour, front, depth=3))


def recess(outline, colour, *inside):
    """A hollow: `inside` is seen through the outline, under the shadow of its upper edge."""
    return join(fill(outline, colour), clipped(outline, inside, (crescent(outline, reach * .6, reach, SHADOW, .16)
                                                                  for reach in (3, 7, 12, 18))))


def arch(x, y, width, height, point=0):
    """An opening by the middle of its sill; `point` raises the round top into a gothic one."""
    half, spring = width / 2, y - height + width / 2 + point
    pull = half * .56 - point * .3
    return (f"M{x - half} {y}V{spring}C{x - half} {spring - half * .56 - point * .5} {x - pull} {y - height + point * .4} "
            f"{x} {y - height}C{x + pull} {y - height + point * .4} {x + half} {spring - half * .56 - point * .5} "
            f"{x + half} {spring}V{y}Z")


def star(x, y, radius, points=5, waist=.48):
    return rounded([polar(x, y, radius * (waist if step % 2 else 1), step * 180 / points - 90)
                    for step in range(2 * points)], radius * .14)


def heart(x, y, size):
    return (f"M{x} {y + size}c{-size * 1.9} {-size * 1.2} {-size * .7} {-size * 2.5} 0 {-size * 1.4}"
            f"c{size * .7} {-size * 1.1} {size * 1.9} {size * .2} 0 {size * 1.4}Z")


def moon(x, y, radius):
    return (f"M{x + radius * .3} {y - radius * .95}a{radius} {radius} 0 1 0 {radius * .62} {radius * 1.35}"
            f"a{radius * .78} {radius * .78} 0 0 1 {-radius * .62} {-radius * 1.35}Z")


def spiral(x, y, radius, turns=2, start=0):
    steps = int(turns * 8)
    return curve([polar(x, y, radius * (1 - .9 * step / steps), start + step * 45) for step in range(steps + 1)])


def scallops(left, right, y, count, drop):
    """Path data that goes on from (left, y) to (right, y) in `count` hanging curves."""
    step = (right - left) / count
    return f"q{step / 2} {drop * 2} {step} 0" * count


def leaf(x, y, length, turn, colour=GREEN):
    shape = f"M0 0Q{length * .35} {-length * .45} {length} 0Q{length * .4} {length * .42} 0 0Z"
    return place([patch(shape, colour), stroke(f"M1 0H{length * .75}", darker(colour, .5), .7)], x, y, turn=turn)


def bow(x, y, colour, scale=1):
    wing = patch("M0 0L9 13L3 12L1 16Z", colour) + patch("M0 0C6-12 17-9 15 0C14 7 5 4 0 0Z", colour)
    return place([both(wing), patch(oval(0, 0, 3.2), colour)], x, y, scale)


def eye(x, y, radius, iris=None, look=(0, 0)):
    """A bead, or with an `iris` a wide eye whose pupil may look aside."""
    px, py = x + look[0] * radius * .3, y + look[1] * radius * .3
    pupil = radius * .62 if iris else radius
    return join(iris and fill(oval(x, y, radius), linear(darker(iris, .12), lighter(iris, .3)), edge=INK, width=.9),
                fill(oval(px, py, pupil * .86, pupil * 1.08), INK),
                dot(px - pupil * .3, py - pupil * .42, pupil * .38, WHITE),
                dot(px + pupil * .32, py + pupil * .45, pupil * .17, WHITE))


def shut_eye(x, y, radius, colour=INK, happy=False):
    return stroke(f"M{x - radius} {y}q{radius} {radius * (-1.3 if happy else 1.1)} {2 * radius} 0", colour,
                  radius * .38)


def smile(x, y, radius, colour=INK):
    return stroke(f"M{x - radius} {y}q{radius} {radius * .9} {2 * radius} 0", colour, 1.6)


def blush(x, y, radius):
    return glow(x, y, radius * 1.5, "#ff5c7c", .75, radius)


def face(x, y, size, asleep=False):
    """Two bead eyes, cheeks and a smile."""
    look = shut_eye(9, 0, 3.6) if asleep else eye(9, 0, 3.2)
    return place([both(blush(14, 6, 4), look), smile(0, 6, 4)], x, y, size / 20)


def scribble(x, y, width, rows, colour="#8a5a48", gap=4):
    """Lines of handwriting too small to read."""
    return join(stroke(f"M{x} {y + row * gap}h{width * (1 - .3 * (row % 3 == 2))}", colour, gap * .27, .75,
                       dash=f"{4 + row % 3} 2 {7 - row % 4} 2") for row in range(rows))


def flame(x, y, size=14):
    shape = "M0 0C-7-1-6-9-2-13Q1-16 0-20C6-14 9-2 0 0Z"
    return place([fill(shape, linear("#ff8a24", "#ffd84c"), edge="#e8541c", width=.5),
                  place(fill(shape, "#fffce0"), 0, -1, .55)], x, y, size / 20)


def kit(name, size):
    """A piece of the shared kit, drawn in a box of 100, standing `size` high."""
    return place(use(name), -size / 2, -size * .92, size / 100)
