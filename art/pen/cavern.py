"""Things of the caves: dripstones and the miners' cart."""

from carpentry import cartwheel
from clockwork import rivet
from lamps import halo
from pen import *
from terrain import crystal

CYAN = "#38c8f0"
MAGENTA = "#e848c8"
VIOLET = "#9868f0"


def dripstone(rng, x, y, length, width, colour, rim):
    """Hangs from (x, y), or rises from it when `length` is negative."""
    spine = [(x + rng.uniform(-.06, .06) * width, y + length * step / 5, width * share * rng.uniform(.9, 1.1))
             for step, share in enumerate((1.2, .8, .62, .4, .26, .04))]
    rings = (stroke(f"M{x - width:.0f} {y + length * level:.0f}q{width:.0f} {width * .3:.0f} {width * 2:.0f} 0",
                    darker(colour, .5), 1.6, .35) for level in (.25, .42, .6))
    return solid(ribbon(spine), colour, rings, depth=width * .16, edge=0, rim=rim, light=(1 if x < 620 else -1, 0),
                 paint=linear(colour, lighter(colour, .12)))


def mine_cart(rng):
    tub = "M-66 -84H66L54 -18H-54Z"
    load = (place(crystal(rng, tall, 22, colour), x, -70, turn=x * .7)
            for x, tall, colour in ((-40, 46, CYAN), (42, 48, VIOLET), (-16, 66, MAGENTA), (16, 58, CYAN), (0, 36,
                                                                                                            VIOLET)))
    straps = (fill(polygon([(x - 5, -84), (x + 5, -84), (x * .84 + 5, -18), (x * .84 - 5, -18)]), "#584878",
                   edge="#281840", width=1) for x in (-42, 42))
    return join(halo(0, -100, 90, MAGENTA, .4), load,
                solid(tub, "#b06048", stroke("M-66 -60H66M-66 -39H66", "#582030", 1.4, .7), straps, depth=9),
                solid(box(-72, -90, 144, 12, 4), "#786c9c",
                      depth=3), (rivet(x, y, 2, "#a8a0c8")
                                 for x, y in ((-42, -84), (42, -84), (-40, -60), (40, -60), (-37, -34), (37, -34))),
                (place(cartwheel(18, "#786c9c", 6), x, -17) for x in (-32, 32)))
