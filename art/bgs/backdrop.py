"""What the ten level backgrounds have in common: their box, and how light and shade are laid over the finished scene."""

from pen import *

LEFT, RIGHT, WIDTH, HEIGHT = -172, 1196, 1368, 768
CANVAS = box(LEFT, 0, WIDTH, HEIGHT)


def band(top, bottom):
    """The area between two heights, across the whole painting."""
    return LEFT, top, WIDTH, bottom - top


def wash(*stops, bottom=HEIGHT):
    """The whole canvas in a gradient that runs from its top down to `bottom`."""
    return fill(CANVAS, linear(*stops, span=(0, 0, 0, bottom)))


def lighting(*pools):
    """Pools of coloured light or shade, each the arguments of a `glow`, that deepen what lies under them."""
    return blended("overlay", (glow(*pool) for pool in pools))


def vignette(colour="#14062a", alpha=.55):
    return fill(CANVAS, radial((.55, colour, 0), (.8, colour, alpha * .35), (1, colour, alpha), centre=(.54, .44), radius=.76))


def mirrored(art, waterline, water, amount=.5):
    """The reflection of `art` in still water of the given colour."""
    return place(hazed(art, water, amount), 0, waterline * 1.8, squash=-.8)


def publish(name, *planes):
    sheet = Sheet()
    sheet.picture(name, (LEFT, 0, WIDTH, HEIGHT), planes)
    sheet.print()
