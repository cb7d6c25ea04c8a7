"""Hands. Each has its wrist at the origin and points up, about 50 long, with the thumb on the left."""

from ink import blob, limb, small, strokes, tiny
from pen import stroke

PALM = blob((-9, 6), (-11, -6), (-15, -20), (-8, -28), (6, -27), (15, -19), (12, -6), (9, 6))
CURLED = [((-10, -29, 9), (-8, -19, 8.4)), ((-2, -31, 9), (-1, -18, 8.4)),
          ((6, -29, 8.6), (6, -17, 8)), ((13, -25, 7.6), (12, -16, 7))]


def _digits(skin, digits):
    return "".join(tiny(limb(*joints), skin, edge=2.4) for joints in digits)


def _folded_thumb(skin):
    thumb = limb((-11, -8, 11), (-12, -16, 10), (-2, -18, 8.4))
    return tiny(thumb, skin, edge=2.4) + tiny(limb((-6, -3, 10), (-9, -8, 11)), skin._replace(fill=skin.body), edge=0)


def spread(skin):
    fingers = (limb((-9, -21, 10), (-13, -34, 9.4), (-16, -45, 8)) + limb((-2, -23, 10), (-2, -38, 9.4), (-2, -50, 8))
               + limb((5, -22, 9.6), (9, -35, 9), (12, -46, 7.6)) + limb((10, -17, 9), (17, -26, 8), (23, -34, 7))
               + limb((-5, -6, 14), (-17, -13, 11), (-26, -21, 8.4)))
    creases = strokes(skin.outline, 1.1, (-9, -19, -1, -15, -2, -5), (-3, -21, 4, -22, 10, -17), opacity=.45)
    return small(PALM + fingers, skin, creases, edge=3.2)


def relaxed(skin):
    fingers = (limb((-9, -21, 10), (-11, -34, 9.4), (-9, -45, 8)) + limb((-2, -23, 10), (-3, -37, 9.4), (-1, -49, 8))
               + limb((5, -22, 9.6), (5, -35, 9), (7, -46, 7.6)) + limb((10, -17, 9), (13, -28, 8), (15, -38, 7))
               + limb((-5, -6, 14), (-16, -15, 11), (-22, -26, 8.4)))
    gaps = stroke("M-5 -45Q-8 -37 -6 -29M3 -46Q1 -37 2 -29M10.5 -38Q9 -32 8.5 -26", skin.outline, 1.2)
    return small(PALM + fingers, skin, gaps, edge=3.2)


def fist(skin):
    return small(PALM, skin, edge=3.2) + _digits(skin, CURLED[::-1]) + _folded_thumb(skin)


def pointing(skin):
    index = limb((-9, -20, 11), (-10, -38, 9.4), (-11, -53, 8))
    return small(PALM + index, skin, edge=3.2) + _digits(skin, CURLED[:0:-1]) + _folded_thumb(skin)


def _stacked_fingers(skin):
    return _digits(skin, [((-4, -5, 7.4), (8, -5, 8)), ((-6, -12, 8.2), (11, -12, 9)),
                          ((-7, -20, 8.4), (12, -20, 9)), ((-5, -28, 8.4), (11, -28, 9))])


def gripping(skin, held=""):
    """A fist around something that runs up the y axis."""
    thumb = limb((-11, -14, 10), (-11, -27, 10), (-2, -33, 8.4))
    return small(PALM, skin, edge=3.2) + held + _stacked_fingers(skin) + tiny(thumb, skin, edge=2.4)


def thumb_up(skin):
    thumb = limb((-7, -18, 15), (-7, -35, 12), (-11, -48, 9.6))
    return small(PALM + thumb, skin, edge=3.2) + _stacked_fingers(skin)
