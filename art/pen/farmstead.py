"""Things of the farm: the windmill, haystacks, a cart and what grows in the fields. Each stands on its origin."""

from carpentry import cartwheel
from houses import door, spire, window
from pen import *
from surfaces import boards, border, crosswise, masonry, patch, thatch, timber
from undergrowth import pumpkin
from woodland import ivy, leaf

STRAW = "#e8a840"


def haystack(rng, height):
    half = height * .52
    sides = [[(sign * 2, -height), (sign * half * .6, -height * .74), (sign * half * .92, -height * .34),
              (sign * half, -4)] for sign in (-1, 1)]
    return join(glow(-half * .4, 2, half * 1.9, SHADOW, .5, half * .3),
                timber(rng, (0, -height * .8), (3, -height * 1.2), height * .04),
                thatch(rng, patch(*sides, .06), 14, 4, STRAW))


def sail(rng):
    cloth = patch([(5, -176), (5, -44)], [(50, -170), (38, -46)])
    laths = [line(cloth(0, step / 7), cloth(1.06, step / 7))
             for step in range(8)] + [line(cloth(u, 0), cloth(u, 1)) for u in (.5, 1)]
    mend = place(fill(box(-9, -11, 18, 22), rng.choice(("#e06858", "#68a098", "#f0b848")), .9),
                 *cloth(.55, rng.uniform(.2, .7)), turn=9)
    return join(solid(border(cloth), "#ffe0b0", mend, depth=8, edge=1), stroke("".join(laths), "#6c3428", 2),
                timber(rng, (0, 0), (0, -186), 8))


def windmill(rng):
    tower = patch([(-44, -230), (-54, -110), (-78, 0)], [(50, -230), (58, -110), (78, 0)], .06)
    plinth = patch([(-62, -72), (-80, 0)], [(65, -72), (80, 0)], .06)
    yield glow(30, 6, 150, SHADOW, .6, 24)
    yield solid(border(tower), "#f8d0a8", masonry(rng, tower, 7, 20, "#e0a890", share=.22),
                glow(0, -230, 90, SHADOW, .6, 50), depth=26)
    yield solid(border(plinth), "#b8848c", masonry(rng, plinth, 7, 5, "#b8848c"), depth=22)
    yield place(door(rng, 36, 58, stone="#d8a8a0"), -14, 8)
    yield place(window(rng, 20, 30, shutters="#3c8c80", flowers=True), 8, -122)
    yield place(spire(rng, 68, 104, "#b84040", 14), 3, -226)
    yield (place(sail(rng), -8, -232, turn=angle) for angle in (28, 118, 208, 298))
    yield solid(oval(-8, -232, 13), "#a0603c", solid(oval(-8, -232, 5), "#ffd04e", depth=2), depth=4)


def vine(rng, x, y, reach, size):
    return join(
        ivy(rng, [(x - reach, y - 2), (x - reach * .4, y + size * .2), (x + reach * .3, y - 1),
                  (x + reach, y + size * .1)], 7, "#5c8c30", size),
        place(stroke("M0 0C8 -4 16 -14 10 -20c-6 -4 -11 4 -5 7", "#7c9c34", 1.5), x + reach * .8, y, size / 20))


def cart(rng):
    side = patch([(-92, -96), (-80, -40)], [(92, -96), (82, -40)])
    load = ((-52, -84, .66, "#f8a030"), (54, -84, .62, "#e8d8a8"), (0, -116, .7, "#f06c20"), (4, -78, .6, "#f8841c"))
    return join(glow(0, 0, 150, SHADOW, .7, 20), timber(rng, (-70, -48), (-168, -6), 9),
                (place(pumpkin(rng, colour), x, y, size, x * .2) for x, y, size, colour in load),
                boards(rng, crosswise(side), 3,
                       "#4c8c88"), (timber(rng, side(u, -.1), side(u, 1.05), 9, "#a0603c") for u in (.04, .5, .96)),
                place(cartwheel(42), 22, -40))


def sunflower(rng, height):
    lean = rng.uniform(0, 26)
    stalk = [(0, 0), (-4, -height * .5), (lean, -height)]
    petals = (leaf(*polar(0, 0, 11, angle + shift), 21, angle + shift, colour)
              for shift, colour in ((13, "#f08c18"), (0, "#ffc830"))
              for angle in range(0, 360, 26))
    seeds = (fill(oval(*polar(0, 0, index ** .5 * 2.1, index * 137.5), .9), "#e0983c") for index in range(36))
    return join(solid(taper(stalk, 7, 4), "#688830", depth=2, edge=1),
                (leaf(*along(stalk, step / 6), 38, -90 + (-1) ** step * rng.uniform(70, 110), "#608c34")
                 for step in range(1, 5)),
                place([petals, solid(oval(0, 0, 14), "#6c3020", seeds, depth=4)], lean, -height, turn=14, squash=1.06))
