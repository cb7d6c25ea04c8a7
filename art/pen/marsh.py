"""Things of the bog: cypresses, stilt huts, a punt, lilies and bubbles."""

from carpentry import rope
from critters import frog
from houses import chimney, door, window
from lamps import halo, lantern
from pen import *
from surfaces import boards, border, patch, thatch, timber
from woodland import foliage, limbs

GLIMMER = "#d8ff90"
MOSS = ("#0a2838", "#12484c", "#247858", "#5cac5c", "#b8e080")


def cypress(rng, height, girth):
    """A swamp tree that stands on the arches of its roots."""
    lean = rng.choice((-1, 1)) * rng.uniform(.08, .13) * height
    trunk = [(0, -girth * .8, girth * 1.3), (-lean * .3, -height * .3, girth * .85),
             (lean * .5, -height * .62, girth * .7), (lean * .3, -height * .82, girth * .55),
             (lean, -height, girth * .3)]
    roots = [[(side * girth * .15, -girth * 2, girth * .5), (side * girth * .75, -girth * 1.05, girth * .46),
              (side * girth * 1.3, -girth * .5, girth * .32), (side * girth * 1.5, rng.uniform(0, 5), girth * .22)]
             for side in (-1.1, -.45, .3, 1)]
    crowns = [(lean + side * height * rng.uniform(.2, .3), -height * level)
              for side, level in ((-1, rng.uniform(.7, .85)), (1, rng.uniform(.72, .88)), (0, 1))]
    arms = [[(*along(trunk, fork)[:2], girth * .55), (lerp(lean * .3, x, .5), y + height * .17, girth * .36),
             (lerp(lean * .3, x, .92), y + height * .11, girth * .26), (x, y, girth * .14)]
            for fork, (x, y) in zip((.36, .46), crowns)]
    return join(limbs(rng, [trunk] + roots + arms, "#28484c", "#a0e0a0"), ([
        moss(rng, x, y, height * .16, height * .24),
        foliage(rng, x, y, height * .18, height * .05, MOSS, 9 + height * .024)] for x, y in crowns))


def moss(rng, x, y, reach, length):
    for _ in range(int(reach / 2.5)):
        start, drop = x + rng.uniform(-reach, reach), length * rng.uniform(.3, 1)
        strand = [(start + rng.uniform(-3, 3), y + drop * step / 4) for step in range(5)]
        yield fill(taper(strand, length * .04, length * .08, length * .03, length * .04, 0),
                   linear(MOSS[1], rng.choice(MOSS[2:4])), .85)


def hut(rng, radius, wall="#98744c", straw="#b8a048"):
    """A round hut whose floor lies on the origin."""
    drum = patch([(-radius * .92, -radius * 1.3), (-radius, -radius * .6), (-radius * .86, 0)],
                 [(radius * .96, -radius * 1.3), (radius, -radius * .6), (radius * .86, 0)], .04)
    tip = (radius * .4, -radius * 3.1)
    sides = [[(tip[0] + sign * 3, tip[1]), (radius * (.05 + sign * .32), -radius * 2.45),
              (sign * radius * .8, -radius * 1.75), (sign * radius * 1.34, -radius * 1.32)] for sign in (-1, 1)]
    size = radius / 90
    return join(
        place(chimney(rng, 96, "#688c88"), radius * .78, -radius * 1.6, size),
        solid(border(drum), wall, boards(rng, drum, 11, wall),
              glow(0, -radius * 1.2, radius * 1.4, SHADOW, .8, radius * .4), depth=radius * .25),
        place(door(rng, 44, 76, "#b85040", "#6c8c84"), -radius * .36, 2, size),
        place(window(rng, 36, 36, "round"), radius * .42, -radius * .56, size),
        thatch(rng, patch(*sides, .06), 22, 6, straw), place(window(rng, 24, 24, "round"), 0, -radius * 1.85, size),
        place(rope([(-9, 0), (0, 3), (9, 1)], 4), tip[0] - 5 * size, tip[1] + 16 * size, size))


def deck(rng, left, right, drop):
    """A platform on stilts, with its boards at the height of the origin."""
    posts = [lerp(left + 10, right - 10, step / 3) for step in range(4)]
    for first, second in zip(posts, posts[1:]):
        yield timber(rng, (first, drop * .75), (second, 16), 7, "#40383c")
    for x in posts:
        foot = x + rng.uniform(-12, 12)
        yield ripples(foot, drop, 26)
        yield timber(rng, (x, 0), (foot, drop), 15, "#6c5040")
        yield rope([(x - 8, 30), (x, 33), (x + 8, 29)])
        yield rope([(x - 8, 35), (x, 38), (x + 8, 34)])
    yield boards(rng, patch([(left + 14, -8), (left - 4, 12)], [(right - 14, -8), (right + 4, 12)]),
                 int((right - left) / 20), "#b08c58")
    yield timber(rng, (left - 6, 16), (right + 6, 16), 11, "#7c583c")


def ripples(x, y, radius):
    return (stroke(oval(x, y, radius * share, radius * share * .2), GLIMMER, 1.2, alpha)
            for share, alpha in ((.6, .5), (1, .28), (1.5, .12)))


def punt(rng):
    hull = "M-128 -62Q-110 -30 -60 -28H70Q104 -30 122 -50Q116 -6 80 4H-70Q-118 -6 -128 -62Z"
    strakes = (stroke(f"M-128 {y - 34}Q-108 {y} -60 {y + 2}H70Q104 {y} 122 {y - 22}", "#481c28", 1.4, .7)
               for y in (-19, -8))
    return join(
        glow(0, 10, 150, "#062030", .8, 24), ripples(0, 4, 112),
        fill("M-116 -46Q0 -56 114 -44L80 -20H-70Z", "#48242c", edge="#a87848"),
        timber(rng, (20, -24), (96, -124), 6, "#c09458"), place(frog(), -14, -30, 1.15),
        place([
            solid(oval(0, 0, 25, 5.5), "#e0b858", depth=2, edge=1),
            solid("M-12 -1Q-11 -16 0 -16T12 -1Z", "#e0b858", stroke("M-12 -3H12", "#c03040", 4), depth=3, edge=1)], -12,
              -77, .9, -10), solid(hull, "#b05840", strakes, depth=8),
        stroke("M-128 -62Q-110 -30 -60 -28H70Q104 -30 122 -50", "#e0b070", 4),
        solid(taper([(-112, -40), (-112, -110), (-96, -140), (-72, -132)], 6, 3), "#6c5040", depth=2),
        place(lantern(), -74, -133, .75))


def lily_pad(rng, size):
    notch = rng.uniform(20, 160)
    pad = curve(
        [(0, 0), (0, 0)] +
        [polar(0, 0, size * rng.uniform(.95, 1.04), notch + angle, .34)
         for angle in (14, *range(14, 347, 33), 344)], closed=True)
    veins = (stroke(line((0, 0), polar(0, 0, size * .85, notch + angle, .34)), "#1c6040", .9, .5)
             for angle in range(45, 330, 45))
    return join(place(fill(pad, "#062030", .45), 2, 4),
                solid(pad, rng.choice(("#58a848", "#3c9458", "#78b448")), veins, depth=3, edge=1))


def water_lily():
    petal = "M0 0C-10 -8 -8 -22 0 -32C8 -22 10 -8 0 0Z"
    return join(halo(0, -12, 52, "#ffa8d8", .45),
                (place(fill(petal, linear("#fff4f8", "#ffa0cc", "#d84c98"), edge="#902868", width=.6), 0, 0, size, turn)
                 for turn, size in ((-18, 1), (18, 1), (-48, 1), (48, 1), (-78, .95), (78, .95), (0, .7))),
                halo(0, -18, 12, "#fff0a0", .9))


def bubble(x, y, radius, afloat=False):
    dome = f"M{x - radius} {y}a{radius} {radius * 1.05} 0 1 1 {2 * radius} 0q{-radius} {radius * .4} {-2 * radius} 0Z"
    skin = dome if afloat else oval(x, y, radius)
    film = radial((0, GLIMMER, .05), (.7, "#90f0a0", .25), (1, GLIMMER, .8), centre=(.45, .5), radius=.6)
    return join(
        afloat and [ripples(x, y, radius * 1.9),
                    halo(x, y, radius * 3, "#a0ff70", .4, radius * 1.6)], fill(skin, film),
        stroke(skin, GLIMMER, .9, .7),
        fill(taper([polar(x, y, radius * .72, angle) for angle in (195, 225, 255)], 0, radius * .2, 0), "#ffffff", .9))
