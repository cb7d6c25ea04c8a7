"""The road's surfaces. Each paints the whole of a district's stretch onto its scene."""

from carpentry import nail
from land import blades
from pen import *
from surfaces import masonry, timber, varied

HALF = 39


def steps(district, every, start=0, end=None):
    end = district.length if end is None else end
    count = max(1, round((end - start) / every))
    return [lerp(start, end, index / count) for index in range(count + 1)]


def side(district, offset, start=0, end=None):
    return [district.beside(distance, offset) for distance in steps(district, 10, start, end)]


def band(district, half, start=0, end=None):
    return polygon(side(district, -half, start, end) + side(district, half, start, end)[::-1])


def surface(district, half, start=0, end=None):
    """The road as a patch, for stones to be laid on."""
    end = district.length if end is None else end
    return lambda u, v: district.beside(lerp(end, start, v), lerp(-half, half, u))


def bed(district, colour, thickness=5, start=0):
    """The strip that a surface lies on, with its shadow and its near edge."""
    outline = band(district, HALF, start)
    yield (place(fill(band(district, HALF + spread, start), SHADOW, .08), 2, thickness) for spread in (4, 10, 18))
    yield place(fill(outline, darker(colour, .45), edge=darker(colour, .75), width=1.2), 0, thickness)
    yield fill(outline, colour, edge=darker(colour, .55), width=1)


def kerbs(rng, district, colour, every=24):
    for offset in (-HALF, HALF):
        marks = steps(district, every)
        for start, end in zip(marks, marks[1:]):
            stone, tone = line(district.beside(start + 4, offset), district.beside(end - 4,
                                                                                   offset)), varied(rng, colour)
            yield [
                place(stroke(stone, darker(colour, .6), 10.5), 0, 1.5),
                stroke(stone, tone, 8),
                place(stroke(stone, lighter(tone, .5), 2, .7), -.5, -2)]


def track(scene, colour, grass=None, start=0):
    """Trodden earth with ruts, pebbles and perhaps a ragged verge."""
    rng, district = scene.rng, scene.district
    edges = [[district.beside(distance, sign * (HALF + rng.uniform(-4, 5))) for distance in steps(district, 26, start)]
             for sign in (-1, 1)]
    outline = curve(edges[0] + edges[1][::-1] + ([district.at(start - 30)] if start else []), closed=True)
    ruts = (fill(taper(side(district, offset + rng.uniform(-3, 3), distance, distance + 130)[::3], 0, 5, 0),
                 darker(colour, .3), .3) for distance in steps(district, 120, start) for offset in (-17, 17))

    def anywhere():
        return district.beside(rng.uniform(start, district.length), rng.uniform(-HALF, HALF))

    dust = (fill("".join(oval(*anywhere(), size, size * .5) for size in (3, 6, 11) * 60), tone, .22)
            for tone in (lighter(colour, .6), darker(colour, .25)))
    pebbles = [blob(*anywhere(), size, size * .65, rng, corners=5) for size in (2.5, 3.5, 5.5) * 45]
    scene.add(
        "road", (stroke(outline, darker(colour, .45), width, .14) for width in (10, 22)),
        fill(outline, colour, edge=darker(colour, .5), width=1),
        clipped(outline, stroke(line(*side(district, 0, start)), lighter(colour, .45), 34, .35), ruts, dust,
                stroke(outline, darker(colour, .3), 12, .25), crescent(outline, 2, 5, darker(colour, .6), .4)),
        place(fill("".join(pebbles), darker(colour, .5), .6), .6, 1.4), fill("".join(pebbles), lighter(colour, .4)),
        grass and (blades(rng, [(x + rng.uniform(-16, 4), y + 3)
                                for x, y in rng.sample(edges[0] + edges[1], 130)], tone, 1, 11)
                   for tone in (darker(grass, .25), grass, lighter(grass, .2))))


def paved(scene, colour, kerb, columns=4, course=17, roundness=1.2):
    rng, district = scene.rng, scene.district
    stones = masonry(rng, surface(district, HALF - 3), columns, int(district.length / course), colour, roundness,
                     share=.99)
    scene.add("road", bed(district, darker(colour, .22)), stones, kerb and kerbs(rng, district, kerb))


def planks(scene, colour, every=15):
    rng, district = scene.rng, scene.district
    marks = steps(district, every)
    for start, end in zip(marks, marks[1:]):
        left, right, tone = -HALF - rng.uniform(0, 6), HALF + rng.uniform(0, 6), varied(rng, colour, .2)
        corners = [
            district.beside(*spot)
            for spot in ((start + .8, left), (start + .8, right), (end - .8, right), (end - .8, left))]
        grain = rng.uniform(start + 3, end - 3)
        yield [
            place(fill(polygon(corners), darker(colour, .55)), 0, 5),
            fill(rounded(corners, 2), linear(lighter(tone, .2), tone, darker(tone, .12)), edge=darker(colour, .65),
                 width=.6),
            stroke(line(district.beside(grain, rng.uniform(-34, 0)), district.beside(grain, rng.uniform(8, 34))),
                   darker(tone, .4), .8, .5),
            (nail(*district.beside((start + end) / 2, offset), 1.3) for offset in (-31, 31))]


def boardwalk(scene, colour, glimmer):
    rng, district = scene.rng, scene.district
    posts = [
        max((district.beside(distance, offset) for offset in (-HALF, HALF)), key=lambda point: point[1])
        for distance in steps(district, 62, 90, district.length - 90)]
    scene.add("road", place(fill(band(district, HALF + 5), "#04182c", .4), 5, 26), ([
        stroke(oval(x, y + 28, 14, 4), glimmer, 1.2, .5),
        timber(rng, (x, y), (x + rng.uniform(-3, 3), y + 28), 9, darker(colour, .4))] for x, y in posts),
              fill(band(district, HALF - 4), darker(colour, .7)), planks(scene, colour))


def trim(district, offset, colour, width, dash=None):
    """A line that runs along both sides of the road."""
    return (stroke(line(*side(district, sign * offset)), colour, width, dash=dash) for sign in (-1, 1))


def rails(district, offset, colour, width=4):
    return [
        place(trim(district, offset, darker(colour, .7), width + 2.4), 0, 1.4),
        trim(district, offset, colour, width),
        place(trim(district, offset, lighter(colour, .7), width * .3), -.5, -1)]


def stairs(scene, foot, head, colour):
    """Steps that carry the road up between two heights."""
    district = scene.district
    marks = steps(district, 19, district.reach(foot), district.reach(head))
    scene.add("steps", fill(band(district, 44, marks[0], marks[-1]), darker(colour, .5)))
    for start, end in zip(marks, marks[1:]):
        tread = rounded(
            [district.beside(*spot) for spot in ((start + 6, -45), (start + 6, 45), (end - 2, 45), (end - 2, -45))], 4)
        scene.add("steps", place(fill(tread, darker(colour, .4), edge=darker(colour, .65), width=1), 0, 7),
                  fill(tread, lighter(varied(scene.rng, colour, .08), .15), edge=darker(colour, .3), width=.6))
