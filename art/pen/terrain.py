"""Ground and stone: hills, peaks, rocks, crystals and gravestones. Single things stand on their origin."""

from heavens import twinkle
from pen import *


def land(crest, floor=800):
    """The outline of all that lies below the curve through the points, down to `floor`."""
    return f"{curve(crest)}V{floor}H{crest[0][0]}Z"


def hill(crest, top, foot, *details, depth=140, rim=None):
    """Ground that fades from `top` at its crest to `foot` at `depth` below it, with `details` clipped to it."""
    outline, summit = land(crest), min(y for _, y in crest)
    sheen = [stroke(curve(crest), rim, width, alpha)
             for width, alpha in ((4, .6), (14, .14), (34, .1))] if rim else None
    return join(fill(outline, linear(top, foot, span=(0, summit, 0, summit + depth))), clipped(outline, details, sheen))


def dabs(rng, area, count, colours, size=14, alpha=.3):
    """Short level strokes that grow towards the foot of the area: turf, earth or snow."""
    x, y, width, height = area
    for _ in range(count):
        near = rng.random()
        reach = size * (.4 + near) * rng.uniform(.5, 1.3)
        yield fill(oval(x + rng.random() * width, y + near * height, reach, reach * .17), rng.choice(colours),
                   alpha * rng.uniform(.4, 1))


def peak(rng, width, height, lit, shade, air, snow=None):
    """A mountain lit from the left whose foot melts into the air."""

    def ridge(foot, jag):
        return [(0, -height)] + [(foot * (step / 7) ** 1.15 + rng.uniform(-jag, jag), -height *
                                  (1 - step / 7) + rng.uniform(-.04, .04) * height) for step in range(1, 8)]

    left, right, spine = ridge(-width / 2, width * .025), ridge(width / 2, width * .025), ridge(width * .1, width * .06)
    outline = rounded(left[::-1] + right[1:], 4)
    snowline = [(width * (step / 16 - .5), -height * (.62 - step % 2 * rng.uniform(.06, .22))) for step in range(17)]
    gullies = [
        fill(
            polygon([(x, y), (x - width * .1, y + height * .3), (x - width * .02, y + height * .16),
                     (x + width * .02, y + height * .24)]), shade, .35) for x, y in left[1:5]]
    return join(
        fill(outline, lit),
        clipped(outline, snow and fill(rounded(snowline + [(width, -height * 2), (-width, -height * 2)], 5), snow),
                gullies, fill(rounded(spine + [(width, 20), (width, -height)], 3), shade, .7),
                fill(outline, linear((.25, air, 0), (.95, air, 1)))))


def rock(rng, width=80, height=50, colour="#7c6c9c", cover=None, rim=None):
    """A faceted boulder. `cover` is the colour of moss or snow on its top."""
    corners = [(x * width / 2 * rng.uniform(.85, 1.1), -y * height * rng.uniform(.85, 1.1))
               for x, y in ((-1, 0), (-.95, .5), (-.5, .95), (.3, 1), (.85, .6), (1, 0), (.1, -.09))]
    knot, knee = (width * rng.uniform(.05, .2), -height * .6), (-width * rng.uniform(.15, .3), -height * .52)
    facets = [
        fill(rounded([*corners[1:4], knot, knee], 3), lighter(colour, .4), .5),
        fill(rounded([knot, *corners[4:]], 3), darker(colour, .6), .35),
        fill(taper([knee, (knee[0] + width * .05, -height * .3), (knee[0], 0)], 0, 2.2, 0), darker(colour, .7), .5)]
    if cover:
        fringe = [(width * (.6 - step * .15), -height * rng.uniform(.58, .8)) for step in range(9)]
        cap = scalloped(fringe, .7, closed=False) + f"V{-height * 1.2}H{width}Z"
        facets += [
            place(fill(cap, SHADOW, .25), 0, 2.5),
            fill(cap, linear(lighter(cover, .4), cover, darker(cover, .15)))]
    return join(glow(width * .06, 0, width * .8, SHADOW, .6, height * .2),
                solid(rounded(corners,
                              min(width, height) * .22), colour, facets, depth=height * .12, rim=rim))


def crystal(rng, height, width, colour):
    half, tip = width / 2, (rng.uniform(-.15, .15) * width, -height)
    shoulders = [(x * half, -height + width * drop * rng.uniform(.85, 1.15))
                 for x, drop in ((-1, .7), (-.42, .88), (.45, .86), (1, .66))]
    feet = [(x * half * .68, 0) for x in (-1, -.42, .45, 1)]
    outline = polygon([feet[0], shoulders[0], tip, shoulders[3], feet[3]])
    yield fill(outline, colour, edge=darker(colour, .65), width=1.4)
    pale = mix(colour, "#ffffff", .5)
    faces = ((pale, darker(colour, .2), mix(pale, "#ffffff",
                                            .6)), (colour, pale, pale), (darker(colour,
                                                                                .45), colour, darker(colour, .1)))
    for index, (top, foot, cap) in enumerate(faces):
        yield fill(polygon([feet[index], *shoulders[index:index + 2], feet[index + 1]]),
                   linear(top, darker(mix(top, foot), .18), foot))
        yield fill(polygon([*shoulders[index:index + 2], tip]), linear(mix(cap, "#ffffff", .4), cap))
    glints = [
        fill(
            polygon([(-half, y), (half, y - width * .7), (half, y - width * rng.uniform(.8, 1.2)),
                     (-half, y - width * .2)]), "#ffffff", .13)
        for y in (-height * rng.uniform(.1, .3), -height * rng.uniform(.4, .6))]
    yield clipped(outline, glints)
    yield stroke(line(feet[1], shoulders[1], tip, shoulders[2]) + line(*shoulders), "#ffffff", .6 + width * .012, .6)


def crystal_cluster(rng, height=120, colour="#48d0ff", count=6):
    """Crystals that fan out from the origin and shine."""
    spikes = []
    for index in range(count):
        spread = (-1) ** index * (index + 1) // 2 / count * 2
        tall = height * (1 - .6 * abs(spread)) * rng.uniform(.8, 1)
        spikes.append(
            place(crystal(rng, tall, tall * .17 + height * .08, colour), spread * height * .2,
                  abs(spread) * 5, turn=spread * 48 + rng.uniform(-6, 6)))
    return join(glow(0, -height * .4, height * 1.15, luminous(colour), .5), spikes,
                twinkle(-height * .06, -height * .72, 3 + height * .04))


def gravestone(rng, width=70, height=90, colour="#8c94c4", shape="round"):
    """`shape` is "round", "pointed" or "shouldered"."""
    half = width / 2
    crown = {
        "round": [(-1, .62), (-.68, .92), (0, 1.02), (.68, .92), (1, .62)],
        "pointed": [(-1, .58), (-.6, .86), (0, 1.08), (0, 1.08), (.6, .86), (1, .58)],
        "shouldered": [(-1, .74), (-1, .74), (-.66, .76), (-.66, .76), (-.48, .95), (0, 1.03), (.48, .95), (.66, .76),
                       (.66, .76), (1, .74), (1, .74)]}[shape]
    outline = curve([(x * half, -y * height) for x, y in [(-.88, 0)] * 2 + crown + [(.88, 0)] * 2], closed=True)
    pits = [
        fill(blob(rng.uniform(-half, half), -rng.random() * height, size, size * .7, rng), darker(colour, .5), .2)
        for size in (2, 3, 2, 5, 3, 4, 2)]
    y = -height * rng.uniform(.3, .7)
    crack = stroke(line((half, y), (half * .74, y + 3), (half * .66, y + 11), (half * .5, y + 13)), darker(colour, .7),
                   1.2, .7)
    moss = [
        fill(scalloped(polar(x, 0, size, angle)
                       for angle in range(0, 360, 40)), linear("#6cb8a0", "#2c6070"))
        for x, size in ((-half * .7, height * rng.uniform(.1, .22)), (half * rng.uniform(0, .8), height * .08))]
    return join(glow(8, 0, width, SHADOW, .7, 12), place(solid(outline, darker(colour, .4), depth=3), width * .12, -1),
                solid(outline, colour, pits, crack, moss, depth=width * .1))
