"""Walls, floors, rugs and the sky beyond the windows, in stage coordinates."""

import heavens
import houses
import lamps
from brush import BRIGHTS, CREAM, GOLD, ORANGE, ROPE, WHITE, board, body, chance, dot, nail, rod, star, varied
from pen import (SHADOW, along, box, clipped, curve, darker, fill, glow, join, lerp, lighter, line, linear, mix, oval,
                 place, polar, polygon, rounded, stroke, taper, use)

LEFT, RIGHT, BOTTOM = -180, 1204, 776


def planking(left, top, right, bottom, colour, width=46):
    """Upright boards."""
    rng, boards, x = chance(left, top, colour), [], left
    while x < right:
        step = width * rng.uniform(.8, 1.25)
        boards += [board(x, top, step - 1, bottom - top, varied(colour, rng)),
                   [nail(x + step * share, y + rng.uniform(-3, 3), 1.6) for share in (.3, .7)
                    for y in range(int(top) + 60, int(bottom), 190)]]
        x += step
    return clipped(box(left, top, right - left, bottom - top), boards)


def masonry(left, top, right, bottom, colour, size=(64, 34), tints=()):
    """Courses of worn stones or bricks, some of them leaning towards one of `tints`."""
    rng, stones = chance(left, top, colour), []
    for y in range(int(top), int(bottom), size[1]):
        x = left - rng.uniform(0, size[0])
        while x < right:
            step = size[0] * rng.uniform(.7, 1.3)
            tone = varied(mix(colour, rng.choice((colour, *tints)), .25), rng)
            shape = rounded([(x + dx + rng.uniform(-1.3, 1.3), y + dy + rng.uniform(-1.3, 1.3)) for dx, dy in
                             ((2, 2), (step - 1, 2), (step - 1, size[1] - 1), (2, size[1] - 1))], size[1] / 4)
            stones += [fill(shape,
                            linear((0, lighter(tone, .32)), (.14, tone), (.8, darker(tone, .1)),
                                   (1, darker(tone, .35)))),
                       [fill(oval(x + step * rng.uniform(.2, .8), y + size[1] * rng.uniform(.3, .75), rng.uniform(1, 5),
                                  1.2),
                             darker(tone, .5), .3)
                        for _ in range(2)]]
            x += step
    wall = box(left, top, right - left, bottom - top)
    return fill(wall, darker(colour, .48)) + clipped(wall, stones)


def voussoirs(points, width, colour, count):
    """Wedge stones along the curve of an arch."""
    rng = chance(points)
    return join(body(taper([along(points, (index + share) / count) for share in (.03, .5, .97)],
                           *[width * rng.uniform(.94, 1.1)] * 2), varied(colour, rng)) for index in range(count))


def _ground(x, y, top, vanishing):
    """Where the floor's line that starts at (x, top) has got to at the height y."""
    return vanishing[0] + (x - vanishing[0]) * (y - vanishing[1]) / (top - vanishing[1]), y


def _wall_shadow(top):
    return fill(box(LEFT, top, RIGHT - LEFT, 70), linear((0, SHADOW, .55), (1, SHADOW, 0)))


def floorboards(top, colour, vanishing=(512, 230), width=44):
    rng, boards = chance(top, colour), []
    for x in range(LEFT - 20, RIGHT, width):
        joints = [top, rng.uniform(top + 20, top + 110), rng.uniform(top + 130, BOTTOM), BOTTOM + 10]
        for far, near in zip(joints, joints[1:]):
            tone = varied(colour, rng)
            corners = [_ground(x + dx, y, top, vanishing)
                       for dx, y in ((0, far), (width, far), (width, near), (0, near))]
            boards += [fill(polygon(corners), tone, edge=darker(colour, .65), width=1.3),
                       stroke(line(corners[3], corners[0], corners[1]), lighter(tone, .4), 1.2, .5),
                       [nail(*_ground(x + dx, far + 6, top, vanishing), 1.5) for dx in (9, width - 9)]]
            for _ in range(7):
                across, start = x + rng.uniform(4, width - 4), rng.uniform(far, near)
                streak = [_ground(across + rng.uniform(-1, 1), lerp(start, rng.choice((far, near)), share), top,
                                  vanishing)
                          for share in (0, .8)]
                boards.append(stroke(line(*streak), darker(tone, .5), rng.uniform(.6, 1.4), .3))
    return join(boards, _wall_shadow(top))


def tiles(top, colours, vanishing=(512, 200), width=62, wobble=0):
    """A floor of flagstones that take `colours` in turn."""
    rng, flags, far, course = chance(top, colours), [], top, 0
    while far < BOTTOM:
        near = far + (far - vanishing[1]) ** 2 / (top - vanishing[1]) ** 2 * width * .3
        for index, x in enumerate(range(LEFT - width, RIGHT, width)):
            x += course % 2 * width / 2 if wobble else 0
            tone = varied(colours[(index + course) % len(colours)], rng, .1)
            corners = [_ground(x + dx + rng.uniform(-wobble, wobble), y, top, vanishing)
                       for dx, y in ((1, far + .8), (width - 1, far + .8), (width - 1, near - .8), (1, near - .8))]
            flags.append(fill(rounded(corners, 3 + wobble * 3),
                              linear((0, lighter(tone, .3)), (.14, tone), (1, darker(tone, .12)))))
        far, course = near, course + 1
    return join(fill(box(LEFT, top, RIGHT - LEFT, BOTTOM - top), darker(colours[0], .55)), flags, _wall_shadow(top))


def wallpaper(left, top, right, bottom, colour, motif, step=56):
    stripes = [fill(box(x - step / 4, top, step / 2, bottom - top), lighter(colour, .3), .3)
               for x in range(left, right, step)]
    motifs = [place(motif, x, y + column % 2 * step / 2) for column, x in enumerate(range(left, right, step))
              for y in range(top, bottom - step // 2, step)]
    return join(fill(box(left, top, right - left, bottom - top), colour), stripes, motifs)


def braided_rug(rx, ry, *colours):
    rings = [(rx * (1 - ring / 10), ry * (1 - ring / 10), mix(colours[ring % len(colours)], colours[0], .5))
             for ring in range(10)]
    return join(glow(4, 5, rx * 1.15, SHADOW, .8, ry * 1.25),
                (fill(oval(0, 0, a, b), colour, edge=darker(colour, .5), width=.8)
                 + stroke(oval(0, 0, a - rx / 20, b - ry / 20), lighter(colour, .5), 2, .45, dash="3 6")
                 for a, b, colour in rings))


def night_sky(left, top, width, height, *colours):
    rng = chance(left, top)
    stars = [fill(star(left + rng.uniform(0, width), top + rng.uniform(0, height * .7), rng.uniform(1.5, 4), 4, .3),
                  "#fff6dc", rng.uniform(.5, 1)) for _ in range(int(width * height / 1500))]
    return join(fill(box(left, top, width, height), linear(*colours)), stars)


def full_moon(x, y, radius):
    return heavens.full_moon(chance(x, y), x, y, radius)


def rooftops(left, right, y, colour):
    """The town's crooked skyline."""
    return join(houses.skyline(chance(left, y), [(left, y), ((left + right) / 2, y + 6), (right, y)], 10, 30, colour))


def cobweb(radius):
    """A web across the corner at the origin, spreading right and down."""
    angles = (0, 22, 46, 68, 90)
    spokes = [line((0, 0), polar(0, 0, radius * 1.08, angle)) for angle in angles]
    threads = [curve([polar(0, 0, radius * ring * sag, angle) for sag, angle in ((1, a), (.9, (a + b) / 2), (1, b))])
               for ring in (.25, .45, .65, .83, 1) for a, b in zip(angles, angles[1:])]
    return stroke("".join(spokes + threads), "#f4ecff", 1, .6)


def spider(drop):
    return stroke(f"M0 0V{drop}", "#f4ecff", 1, .6) + place(use("spider"), 0, drop, .8)


def scattered(left, top, width, height, count, draw):
    """`count` of whatever `draw(rng)` returns, lying about on a floor."""
    rng = chance(left, top, count)
    return join(place(place(draw(rng), turn=rng.uniform(0, 360)), left + rng.uniform(0, width),
                      top + rng.uniform(0, height), rng.uniform(.8, 1.2), squash=.55) for _ in range(count))


def bunting(points, count, colours=BRIGHTS):
    flags = [place(body("M-12 0H12Q8 16 0 29Q-8 16-12 0Z", colours[index % len(colours)], dot(0, 10, 3, CREAM, .8),
                        depth=3),
                   *along(points, (index + .5) / count), turn=(index * 7) % 13 - 6)
             for index in range(count)]
    return join(flags, rod(curve(points), ROPE, 1.4))


def paper_lanterns(points, count, colours=(ORANGE, GOLD, "#f85c6c")):
    return join(rod(curve(points), ROPE, 1.4),
                (place(lamps.paper_lantern(colours[index % len(colours)]), *along(points, (index + .5) / count), .85)
                 for index in range(count)))


def steam(x, y):
    return join(fill(taper([(x + dx, y), (x + dx - 6, y - 14), (x + dx + 5, y - 30), (x + dx - 2, y - 46)], 0, 7, 5, 0),
                     WHITE, .28)
                for dx in (-5, 6))
