"""What grows near the ground: grass, ferns, reeds, pumpkins and toadstools. Each stands on its origin."""

import math

from pen import *
from woodland import LEAF

CARVINGS = (
    "M-30 -44L-19 -59L-9 -42ZM9 -42L20 -59L30 -44ZM-4 -33L0 -40L5 -33Z"
    "M-34 -31Q-24 -25 -15 -24L-13 -18L-5 -17L-4 -23Q18 -22 34 -32Q29 -15 16 -11L14 -16L7 -15L6 -9Q-26 -6 -34 -31Z",
    "M-31 -42Q-21 -62 -9 -42Q-20 -49 -31 -42ZM9 -42Q21 -62 31 -42Q20 -49 9 -42Z"
    "M-27 -31Q-14 -27 -5 -27V-21H5V-27Q16 -27 27 -31Q21 -10 0 -10T-27 -31Z",
    oval(-18, -47, 8, 10) + oval(19, -46, 6.5, 8) + oval(1, -21, 8, 9),
)


def tuft(rng, height=26, colour="#5c9c48", blades=7):
    for index in rng.sample(range(blades), blades):
        spread, tall = index / (blades - 1) - .5 + rng.uniform(-.1, .1), height * rng.uniform(.55, 1)
        x, tip = spread * height * .45, spread * height * 1.3
        yield fill(
            f"M{x - height * .06:.1f} 0Q{x:.1f} {-tall * .7:.1f} {tip:.1f} {-tall:.1f}"
            f"Q{x + height * .08:.1f} {-tall * .6:.1f} {x + height * .07:.1f} 0Z",
            linear(lighter(colour, .15 * (index % 3)), colour, darker(colour, .3)))


def verge(rng, points, count, height, colour, scatter=6):
    """Tufts along the curve through the points."""
    for index in range(count):
        x, y = along(points, (index + rng.random()) / count)
        yield place(tuft(rng, height * rng.uniform(.5, 1.1), colour), x, y + rng.uniform(0, scatter))


def fern(rng, height=90, colour="#3c8c60", fronds=6):
    for index in rng.sample(range(fronds), fronds):
        spread, tall = 2 * index / (fronds - 1) - 1, height * rng.uniform(.8, 1.1)
        spine = [(0, 0), (spread * tall * .25, -tall * .5), (spread * tall * .62, -tall * (.85 - .25 * abs(spread))),
                 (spread * tall, -tall * (1 - .6 * abs(spread)))]
        tone = mix(darker(colour, .3), lighter(colour, .25), rng.random())
        yield stroke(curve(spine), darker(tone, .3), 1.5)
        for step in range(3, 18):
            (x, y), ahead = along(spine, step / 18), along(spine, step / 18 + .03)
            heading = math.degrees(math.atan2(ahead[1] - y, ahead[0] - x))
            for side, shade in ((-1, tone), (1, darker(tone, .18))):
                yield place(fill(LEAF, shade), x, y, tall * .24 * (1.1 - step / 18), heading + side * 62, squash=.65)


def reeds(rng, height=130, colour="#4c8c48", heads=3):
    for _ in range(heads):
        x, lean, tall = rng.uniform(-12, 12), rng.uniform(-.25, .25) * height, height * rng.uniform(.8, 1.15)
        stalk = [(x, 0), (x + lean * .3, -tall * .55), (x + lean, -tall)]
        yield stroke(curve(stalk), darker(colour, .2), height * .018)
        yield stroke(line(along(stalk, .7), along(stalk, .88)), "#34141c", height * .085)
        yield stroke(line(along(stalk, .7), along(stalk, .88)), linear("#b8743c", "#6c3424"), height * .065)
    for _ in range(9):
        x, lean, tall = rng.uniform(-14, 14), rng.uniform(-.5, .5) * height, height * rng.uniform(.45, .9)
        tone = mix(darker(colour, .3), lighter(colour, .2), rng.randrange(4) / 3)
        yield fill(taper([(x, 0), (x + lean * .3, -tall * .65), (x + lean, -tall)], height * .04, height * .05, 0),
                   linear(lighter(tone, .2), tone, darker(tone, .5)))


def pumpkin(rng, colour="#f8841c", face=None, tall=1):
    """About 100 wide and 72 high. `face` picks one of the CARVINGS, lit from inside."""

    def lobe(offset, half):
        x, top = offset * 36 + rng.uniform(-1.5, 1.5), -70 + abs(offset) * 3 + rng.uniform(-1.5, 1.5)
        outline = curve([(x * .3, top + 5), (x * .75 + half * .5, top + 2), (x + half, -38),
                         (x * .8 + half * .55, -4 - abs(offset) * 4), (x * .5, 1 - abs(offset) * 4),
                         (x * .8 - half * .55, -4 - abs(offset) * 4), (x - half, -38), (x * .75 - half * .5, top + 2)],
                        True)
        tone = darker(colour, max(0, offset) * .14 + (0 if face is None else .16))
        return outline, radial((0, lighter(tone, .5 if face is None else .2)), (.42, tone), (.8, darker(tone, .25)),
                               (1, darker(tone, .42)))

    lobes = [lobe(offset, half) for offset, half in ((-.95, 17), (.95, 17), (-.55, 19), (.55, 19), (0, 18))]
    body = join(fill("".join(outline for outline, _ in lobes), colour, edge=darker(colour, .75), width=2),
                fill(oval(0, -63, 27, 10), darker(colour, .3), edge=darker(colour, .75), width=1.6),
                (fill(outline, paint, edge=darker(colour, .45), width=.7) for outline, paint in lobes),
                fill(taper([(-36, -42), (-33, -54), (-24, -62)], 0, 4, 0), "#fff8e0", .65),
                fill(taper([(-11, -46), (-9, -55), (-5, -61)], 0, 2.6, 0), "#fff8e0", .45))
    if face is not None:
        flame = radial(*map(luminous, ("#ffffe8", "#ffe468", "#ffa020")), centre=(.5, .6), radius=.6)
        body += join(glow(0, -34, 52, luminous("#ffa030"), .35, 42),
                     fill(CARVINGS[face], luminous("#e06810"), edge=darker(colour, .85), width=1.7),
                     clipped(CARVINGS[face], place(fill(CARVINGS[face], flame), 1, 2)))
    bend = rng.choice((-1, 1)) * rng.uniform(5, 14)
    stem = solid(taper([(0, 3), (bend * .15, -10), (bend, -20)], 16, 8, 8), "#6c8c30", depth=3, edge=1.5)
    return join(glow(5, -1, 70, SHADOW, .7, 14), place(body, squash=tall), place(stem, 0, -66 * tall))


def toadstool(rng, colour="#e03840", shining=False, dome=1):
    """About 100 high and as wide. A `dome` above 1 makes a bell of the cap, below 1 a plate."""
    lean, rise, half = rng.uniform(-16, 16), 42 * dome, 50 / dome ** .5
    stalk_colour = mix("#ffe8cc", colour, .35 if shining else .05)
    stalk = solid(ribbon([(0, 2, 26), (-lean * .2, -12, 24), (lean * .2, -40, 15), (lean, -66, 16)]), stalk_colour,
                  glow(lean, -60, 24, "#ffffff" if shining else darker(colour, .5), .6), depth=5, edge=1.4)
    outline = curve([(-half, 0), (-half * .72, -rise * .58), (-half * .1, -rise), (half * .62, -rise * .68), (half, 0),
                     (half * .6, -1), (0, -4), (-half * .6, -1)], closed=True)
    spots = [
        fill(blob(half * x + rng.uniform(-3, 3), -rise * y, size, size * .7, rng), lighter(colour, .92), .9)
        for x, y, size in ((-.62, .36, 6), (-.2, .72, 8), (.1, .34, 7), (.5, .62, 5), (.7, .25, 4.5), (-.3, .27, 3))]
    gills = join(
        fill(oval(0, 1, half * .94, 10),
             lighter(colour, .75) if shining else darker(stalk_colour, .3), edge=darker(colour, .7), width=1.3),
        (stroke(line((0, -2), polar(0, 1, half * .9, angle, 10 / half)), darker(colour, .3), .8, .6)
         for angle in range(0, 181, 12)))
    whole = join(place(gills, lean, -64, turn=lean * .7), stalk,
                 place(solid(outline, colour, spots, depth=6), lean, -64, turn=lean * .7))
    if shining:
        return recoloured(join(glow(lean, -62, 125, colour, .5), glow(0, 0, 70, colour, .5, 16), whole), luminous)
    return join(glow(3, 1, 40, SHADOW, .6, 9), whole)
