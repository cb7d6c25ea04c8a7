"""Cuts one district's picture out of the scenes."""

from pen import *
from route import LEFT, WIDTH
from scene import LAYERS

DUSK = "#281050"


def _filter(district, *steps):
    """It works in the map's coordinates, so that its noise runs on from one picture into the next."""
    return define(
        tag("filter", steps, filterUnits="userSpaceOnUse", x=LEFT, y=district.top, width=WIDTH, height=district.height,
            color_interpolation_filters="sRGB"))


def _grain(district):
    noise = tag("feTurbulence", type="fractalNoise", baseFrequency=".016 .04", numOctaves=3, seed=4)
    grey = tag("feColorMatrix", values="1 0 0 0 0  1 0 0 0 0  1 0 0 0 0  0 0 0 0 .3")
    canvas = box(LEFT, district.top, WIDTH, district.height)
    return blended("soft-light", tag("path", d=canvas, filter=_filter(district, noise, grey)))


def _as_shadows(district, art):
    """The solid parts of the art in one flat shade; halos cast none."""
    silhouette = tag("feColorMatrix", values="0 0 0 0 .14  0 0 0 0 .04  0 0 0 0 .3  0 0 0 12 -11")
    return group(art, filter=_filter(district, silhouette), opacity=.27)


def _layer(district, scenes, name):
    pieces = []
    for scene in reversed(scenes):
        top = scene.district.top
        pieces += [(top + foot, place(art, 0, top))
                   for foot, art in scene.pieces(name, district.top - top, district.top + district.height - top)]
    if name == "props":
        pieces.sort(key=lambda piece: piece[0])
    return [art for _, art in pieces]


def cut(district, scenes):
    """`scenes` are those of the district and its neighbours, from the lowest up."""
    ground, road, steps, shadows, pools, props, lights, air = (_layer(district, scenes, name) for name in LAYERS)
    sides = fill(
        box(LEFT, district.top, WIDTH, district.height),
        linear((0, DUSK, .62), (.1, DUSK, .3), (.27, DUSK, 0), (.73, DUSK, 0), (.9, DUSK, .3), (1, DUSK, .62),
               towards=(1, 0)))
    return place([
        ground, road, steps,
        _grain(district),
        _as_shadows(district, shadows), pools, props,
        blended("overlay", lights, sides), air], 0, -district.top)
