"""Things of brass: cogs and bells."""

from lamps import scrollwork
from pen import *

BRASS = "#d89838"
COPPER = "#c86844"
STEEL = "#8084b8"


def polished(colour, towards=(.8, 1)):
    return linear((0, lighter(colour, .7)), (.28, lighter(colour, .15)), (.55, darker(colour, .28)), (.76, colour),
                  (1, darker(colour, .5)), towards=towards)


def rivet(x, y, radius=3, colour=BRASS):
    return fill(oval(x, y, radius), radial(lighter(colour, .85), colour, darker(colour, .5)), edge=darker(colour, .7),
                width=.6)


def cog_outline(radius, spokes=5, tooth=13, turn=0):
    """A cog about the origin, whose openings wind the other way so that they stay open when it is filled."""
    teeth = max(7, round(radius * 2.9 / tooth))
    pitch, root = 360 / teeth, radius - tooth * .9
    rim = [
        polar(0, 0, reach, turn + pitch * (index + share))
        for index in range(teeth)
        for share, reach in ((-.3, root), (-.17, radius), (.17, radius), (.3, root))]
    openings = []
    for spoke in range(spokes):
        start, span = turn + 360 * spoke / spokes, 360 / spokes
        outer = [polar(0, 0, root * .76, start + lerp(span - 7, 7, step / 5)) for step in range(6)]
        inner = [polar(0, 0, root * .32, start + angle) for angle in (15, span - 15)]
        openings.append(rounded(outer + inner, radius * .08))
    return rounded(rim, tooth * .14) + "".join(openings)


def cog(radius, colour=BRASS, spokes=5, tooth=13, turn=0):
    """Centred on its origin."""
    outline, root = cog_outline(radius, spokes, tooth, turn), radius - tooth * .9
    groove = [
        stroke(oval(0, 0, root * .94), darker(colour, .6), 1.4, .6),
        stroke(oval(1, 1, root * .94), lighter(colour, .7), 1, .5)]
    studs = (rivet(*polar(0, 0, root * .85, turn + 360 * index / spokes), 1.4 + radius * .016, colour)
             for index in range(spokes))
    return join(
        place(fill(outline, darker(colour, .55), edge=darker(colour, .85), width=1.5), tooth * .3, tooth * .36),
        solid(outline, colour, groove, depth=4, paint=polished(colour)), studs,
        solid(oval(0, 0, root * .23), colour, depth=3, paint=polished(colour, (-.6, 1))),
        solid(rounded([polar(0, 0, root * .12, angle) for angle in range(10, 370, 60)], 1), STEEL, depth=2, edge=1))


def bell(colour=BRASS):
    """About 110 wide and high; hangs from its origin."""
    body = ("M0 10C24 10 29 26 31 48C33 72 42 82 54 92Q58 100 52 101Q0 88 -52 101"
            "Q-58 100 -54 92C-42 82 -33 72 -31 48C-29 26 -24 10 0 10Z")
    bands = "M-34 34Q0 26 34 34M-44 76Q0 64 44 76M-50 84Q0 72 50 84"
    chasing = [
        stroke(bands, darker(colour, .55), 1.5, .8),
        place(stroke(bands, lighter(colour, .7), 1, .7), 0, 1.6),
        stroke("M-38 78Q0 67 38 78", darker(colour, .5), 2.4, .7, dash=".1 6"),
        fill("M3 41a10 10 0 1 0 8 14a8.5 8.5 0 0 1 -8 -14Z", darker(colour, .45), .8),
        fill(taper([(-14, 19), (-20, 46), (-31, 82)], 0, 6, 0), "#fffbe0", .75)]
    return join(
        stroke(oval(0, 7, 7), darker(colour, .5), 5),
        fill(oval(0, 100, 53, 11), linear(darker(colour, .85), darker(colour, .45)), edge=darker(colour, .8),
             width=1.5), stroke(oval(0, 100, 52, 10), colour, 2),
        solid("M1 90h6v10a8 8 0 1 1 -6 0Z", darker(colour, .2), depth=3, edge=1),
        solid(body, colour, chasing, depth=7, paint=polished(colour, (1, .1))))


def gauge(x, y, radius):
    ticks = "".join(
        line(polar(x, y, radius * .55, angle), polar(x, y, radius * .7, angle)) for angle in range(150, 391, 30))
    return join(solid(oval(x, y, radius), BRASS, depth=3, paint=polished(BRASS)),
                solid(oval(x, y, radius * .78), "#fff0d0", depth=-3, edge=1), stroke(ticks, "#6a3018", 1.2),
                fill(taper([(x, y), polar(x, y, radius * .66, -48)], 4, 0), "#d02840"), rivet(x, y, 2.4))


def oil_can():
    return join(glow(0, 0, 44, SHADOW, .7, 8), scrollwork("M18 -30C44 -34 40 -6 22 -8", 3, COPPER),
                solid(taper([(-16, -14), (-40, -36), (-62, -62)], 11, 5, 3), BRASS, depth=2),
                solid("M-24 0L-18 -34Q0 -50 18 -34L24 0Q0 6 -24 0Z", COPPER, depth=5, paint=polished(COPPER, (1, .1))),
                rivet(0, -45, 5))
