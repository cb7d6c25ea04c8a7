"""Things of the summit: the aurora, snow, sky lanterns and the Great Lantern."""

from random import Random

from clockwork import polished, rivet
from heavens import twinkle
from lamps import flame, halo, lit_glass, scrollwork
from pen import *

SNOW = "#e4ecff"
LANTERN_GOLD = "#e8b048"


def aurora(rng, hem, colour):
    for step in range(150):
        amount = step / 150
        (x, y), tall = along(hem, amount), rng.uniform(70, 150)
        yield fill(polygon([(x - 11, y), (x + 11, y + rng.uniform(-4, 4)), (x + 26, y - tall), (x + 4, y - tall)]),
                   linear((0, "#a070f0", 0), (.55, colour, .5), (.88, colour), (1, colour, 0)),
                   .22 * min(1, amount * 6, (1 - amount) * 6))


def constellation(points):
    return join(stroke(line(*points), "#c8d8ff", .8, .35), (twinkle(x, y, 4) for x, y in points[1:]))


def sky_lantern():
    paper = "M-9 14C-20 -6 -16 -20 0 -20S20 -6 9 14Q0 18 -9 14Z"
    return join(halo(0, 0, 54), fill(paper, linear(*map(luminous, ("#f07838", "#ffb848", "#fff4b8")))),
                stroke("M-4 15Q-9 -6 0 -20Q9 -6 4 15", luminous("#d86828"), .8, .5),
                fill(oval(0, 14, 8, 2.4), luminous("#fffce0")))


def snowdrift(rng, top, thickness, lobes):
    hem = [(x + rng.uniform(-4, 4), y + thickness * rng.uniform(.5, 1.2))
           for x, y in (along(top, 1 - step / lobes) for step in range(1, lobes))]
    hem = [top[-1], *hem, top[0]]
    outline = curve([(x, y - 3) for x, y in top]) + "L" + scalloped(hem, .8, closed=False)[1:] + "Z"
    return join(place(fill(outline, "#141450", .35), 1, 4),
                fill(outline, linear("#ffffff", SNOW, "#98a8e8"), edge="#6070c0", width=.7))


def great_lantern(lit=True):
    """Cold and frosted until Tilda lights it at the end of the road."""
    glass = "M-66 -196C-84 -140 -62 -84 -44 -48H44C62 -84 84 -140 66 -196Z"
    bars = (
        "M-66 -196C-84 -140 -62 -84 -44 -48M66 -196C84 -140 62 -84 44 -48"
        "M-34 -196C-44 -140 -32 -84 -22 -48M34 -196C44 -140 32 -84 22 -48"
        "M-34 -168Q-20 -172 0 -194Q20 -172 34 -168"
        "M-72 -164Q-56 -174 -52 -192Q-46 -174 -37 -168M72 -164Q56 -174 52 -192Q46 -174 37 -168"
    )
    roof = "M-92 -204Q-88 -192 -74 -192H74Q88 -192 92 -204C50 -208 24 -232 12 -272H-12C-24 -232 -50 -208 -92 -204Z"
    curls = "M40 -44C76 -40 92 -70 78 -80q-12 -2 -8 10M24 -30C60 -30 66 0 50 0M88 -200c18 -2 18 -24 6 -22"
    gold, star = (LANTERN_GOLD, "#ffd860") if lit else (mix(LANTERN_GOLD, "#a8b0f0", .4), "#d8d0c8")
    return join(
        _lit_glass(glass) if lit else _cold_glass(glass), scrollwork(bars, 4.4, gold),
        (place(scrollwork(curls, 5, gold), flip=side) for side in (False, True)),
        solid(roof, "#4058b8", stroke("M-6 -272Q-16 -224 -46 -192M6 -272Q16 -224 46 -192M0 -272V-192", gold, 2.4),
              stroke("M-92 -196H92", gold, 11), depth=8), (rivet(x, -196, 2.6, gold) for x in range(-64, 65, 16)),
        solid("M-52 -54H52Q48 -32 14 -26Q10 -10 34 2H-34Q-10 -10 -14 -26Q-48 -32 -52 -54Z", gold, depth=5,
              paint=polished(gold, (1, .2))), solid(oval(0, -42, 7), "#e84878" if lit else "#9c5c98", depth=2, edge=1),
        solid(oval(0, -274, 17, 8), gold, depth=3),
        solid(rounded([polar(0, -302, 24 if step % 2 else 11, 18 + step * 36 + 36) for step in range(10)], 2), star,
              depth=4, paint=polished(star)), twinkle(-8, -308, 10) if lit else _frost_caps())


def _lit_glass(glass):
    return join(halo(0, -124, 190, alpha=.8), fill(glass, lit_glass()), flame(0, -70, 74),
                halo(0, -104, 56, "#ffffff", .9))


def _cold_glass(glass):
    """Dark panes that give back only the moon, with frost grown up from their sills and a wick gone cold."""
    rng = Random(250)
    ferns = (stroke(taper([(x, -50), (x + rng.uniform(-14, 14), -50 - reach * .5), (x + rng.uniform(-20, 20), -50 - reach)],
                          3.4, 2, 0), "#e8f4ff", .55) for x, reach in ((-40, 58), (-22, 36), (-4, 48), (18, 30), (38, 62)))
    rime = (fill(blob(x, -50, rng.uniform(10, 16), rng.uniform(6, 12), rng, .2), "#d8e8ff", .75)
            for x in range(-44, 45, 11))
    wick = join(solid(box(-9, -78, 18, 28, 3), "#b8b0d8", depth=3, edge=1),
                stroke("M0 -78q-2 -7 3 -11", "#302848", 2.2))
    return join(
        glow(0, -124, 150, "#7088e0", .35),
        fill(glass, linear((0, "#4858a8"), (.55, "#283478"), (1, "#1c2060"))),
        clipped(glass, wick, ferns, rime, crescent(glass, 6, 3, "#c0d4ff", .35),
                fill("M-50 -186Q-60 -140 -46 -100Q-40 -140 -36 -186Z", "#d0e0ff", .3)),
        halo(-38, -150, 24, "#c8d8ff", .3))


def _frost_caps():
    """Snow on the roof and the ring, and icicles under the ring."""
    rng = Random(251)
    icicles = (fill(taper([(x, -190), (x, -190 + rng.uniform(10, 24))], 3.2, 0), "#e8f4ff", .9)
               for x in range(-80, 81, 14))
    return join(snowdrift(rng, [(-88, -207), (-50, -212), (-20, -236), (0, -244)], 9, 3),
                snowdrift(rng, [(0, -244), (20, -236), (50, -212), (88, -207)], 9, 3),
                snowdrift(rng, [(-24, -280), (0, -284), (24, -280)], 5, 2), icicles)
