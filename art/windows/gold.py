"""Coins, alone and in heaps, and the gilding of what holds them."""

from heavens import twinkle
from pen import *

GOLD = linear("#fff6b8", "#ffd04e", "#e8981c", "#a85a12", towards=(.6, 1))
GOLD_EDGE = "#5a2608"
IMPORTS = ("kit/paints.svg", "kit/props.svg", "ui/icons.svg")


def icon(name, x, y, size, turn=0):
    """One of the interface's icons, `size` across."""
    return place(place(use(f"{name}-art"), -50, -50), x, y, size / 100, turn)


def gilded(outline, *details, edge=2):
    return join(fill(outline, GOLD, edge=GOLD_EDGE, width=edge),
                clipped(outline, details, crescent(outline, -2, -2, "#a8500c", .5),
                        crescent(outline, 1.4, 1.4, "#fffbe0", .8)))


def gold_ring(radius, width):
    ring = oval(0, 0, radius)
    return join(stroke(ring, GOLD_EDGE, width + 5), stroke(ring, GOLD, width),
                stroke(oval(0, 0, radius - width * .3), "#a85a12", width * .16, .7),
                fill(taper([polar(0, 0, radius + width * .15, angle) for angle in range(190, 271, 20)], 0, width * .3, 0),
                     "#ffffff", .9))


def lying_coin(x, y, radius=17, turn=0, squash=.46):
    rise = 17 * squash
    rim = f"M-17 0V5.5A17 {rise} 0 0 0 17 5.5V0A17 {rise} 0 0 0 -17 0Z"
    milling = "".join(f"M{number(px)} {number(py + 1)}v3.5"
                      for px, py in (polar(0, 0, 17, a, squash) for a in range(25, 160, 16)))
    return place([fill(rim, linear("#e89820", "#ffd860", "#d88418", "#a05410", towards=(1, 0)), edge="#6c3008",
                       width=1.3),
                  stroke(milling, "#8c440c", .8, .7),
                  fill(oval(0, 0, 17, rise), linear("#fffac8", "#ffd850", "#f4b028", towards=(.6, 1))),
                  fill(oval(0, 0, 12, rise * .68), linear("#e89c1c", "#ffdc60", towards=(.4, 1))),
                  fill(oval(0, .2, 5.5, rise * .34), "#fff2a8", edge="#c87814", width=.6)], x, y, radius / 17, turn)


def stack(rng, x, y, count, radius=19):
    return join(lying_coin(x + rng.uniform(-1.8, 1.8), y - level * radius * .36, radius) for level in range(count))


def mound(rng, x, y, half, height, radius=14):
    """A heap that stands on y."""
    def reach(share):
        return half * (1 - share ** 1.35)

    core = curve([(x - half, y), (x - reach(.5), y - height * .5), (x, y - height), (x + reach(.5), y - height * .5),
                  (x + half, y)])
    yield fill(core + "Z", linear("#e8a428", "#9c4c0c"))
    rows = max(2, round(height / (radius * .62)))
    for row in range(rows + 1):
        share = 1 - row / rows
        count = max(1, round(reach(share) * 2 / (radius * 1.45)))
        spots = [(index + .5) / count * 2 - 1 for index in range(count)]
        rng.shuffle(spots)
        for across in spots:
            yield lying_coin(x + across * reach(share) + rng.uniform(-3, 3), y - height * share + rng.uniform(-3, 3),
                             radius,
                             across * 26 + rng.uniform(-16, 16), rng.uniform(.44, .72))


def jewel(x, y, size, colour, turn=0):
    outline = "M-6 -7H6L11 -1L0 11L-11 -1Z"
    return place([fill(outline, colour, edge=darker(colour, .8), width=1.2),
                  fill("M-6 -7H6L4 -1H-4Z", lighter(colour, .6)),
                  fill("M-6 -7L-4 -1H-11Z", lighter(colour, .85)), fill("M4 -1H11L0 11Z", darker(colour, .35)),
                  fill("M-4 -1H4L0 11Z", lighter(colour, .25))], x, y, size / 22, turn)


def glints(*spots):
    return join(twinkle(x, y, size, "#fffce8") for x, y, size in spots)


def ground(y, half):
    return glow(0, y, half, "#2a0838", .6, half * .15)


def gleam(*points, width=5, alpha=.85):
    return fill(taper(points, 0, width, 0), "#ffffff", alpha)
