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


def _filter(*steps):
    return define(
        tag("filter", steps, filterUnits="userSpaceOnUse", x=LEFT - 8, y=-8, width=WIDTH + 16, height=HEIGHT + 16,
            color_interpolation_filters="sRGB"))


def distant(*planes):
    """The sky and the far planes, a little out of focus so that they stay calm behind the board."""
    # The blur fades at the canvas's edge, so the colours there are made opaque again.
    opaque = tag("feComponentTransfer", tag("feFuncA", type="linear", slope=0, intercept=1))
    return group(planes, filter=_filter(tag("feGaussianBlur", stdDeviation=.9), opaque))


def brushwork():
    """Faint mottling over everything, as paint has and flat fills do not."""
    noise = tag("feTurbulence", type="fractalNoise", baseFrequency=".022 .05", numOctaves=3, seed=7)
    grey = tag("feColorMatrix", values="1 0 0 0 0  1 0 0 0 0  1 0 0 0 0  0 0 0 0 .2")
    return blended("soft-light", tag("path", d=CANVAS, filter=_filter(noise, grey)))


def lighting(*pools):
    """Pools of coloured light or shade, each the arguments of a `glow`, that deepen what lies under them."""
    return blended("overlay", (glow(*pool) for pool in pools))


def vignette(colour="#14062a", alpha=.55):
    return fill(CANVAS,
                radial((.55, colour, 0), (.8, colour, alpha * .35), (1, colour, alpha), centre=(.54, .44), radius=.76))


def mirrored(art, waterline, water, amount=.5):
    """The reflection of `art` in still water of the given colour."""
    return place(hazed(art, water, amount), 0, waterline * 1.8, squash=-.8)


def publish(name, painting):
    sheet = Sheet()
    sheet.picture(name, (LEFT, 0, WIDTH, HEIGHT), painting, brushwork())
    sheet.print()
