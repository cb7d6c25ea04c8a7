"""Where each item of the town square stands, how large it is and how it arrives."""

from typing import NamedTuple

WARM, GREEN, ROSE, BLUE, DARK = "#ff9430", "#58c828", "#e850a0", "#4888e8", "#000000"
AIR = "#b468b4"


class Item(NamedTuple):
    """`x` and `y` are its foot; `scale` takes its drawing to the stage, where it is `width` by `height`."""
    number: int
    name: str
    x: int
    y: int
    width: int
    height: int
    scale: float
    arrival: str
    light: str = DARK
    haze: float = 0


# From back to front.
ITEMS = (
    Item(38, "fireworks", 925, 160, 180, 150, 1, "Launch"),
    Item(39, "great_lantern", 512, 176, 120, 164, .66, "Kindle"),
    Item(37, "castle", 752, 208, 170, 170, .42, "Rise", haze=.24),
    Item(34, "observatory", 282, 226, 96, 104, .5, "Rise", haze=.18),
    Item(36, "balloon", 172, 142, 92, 128, .56, "Float", haze=.05),
    Item(18, "windmill", 74, 286, 110, 150, .5, "Rise", haze=.12),
    Item(35, "ferris_wheel", 926, 366, 180, 190, .6, "Rise", ROSE, .08),
    Item(7, "maple", 186, 384, 140, 168, .6, "Grow", haze=.04),
    Item(31, "belfry", 634, 382, 80, 214, .54, "Rise", BLUE, .05),
    Item(10, "clock_tower", 384, 388, 84, 244, .56, "Rise", WARM, .03),
    Item(21, "inn", 506, 386, 170, 158, .54, "Rise", WARM, .03),
    Item(28, "bookshop", 712, 400, 100, 156, .56, "Rise", WARM),
    Item(6, "bakery", 272, 412, 132, 146, .58, "Rise", WARM),
    Item(13, "potion_shop", 812, 424, 104, 176, .58, "Rise", GREEN),
    Item(11, "bunting", 520, 446, 220, 96, .6, "Unfurl"),
    Item(4, "cottage", 92, 474, 160, 184, .62, "Rise", WARM),
    Item(17, "sweet_stall", 682, 492, 104, 100, .56, "Drop", ROSE),
    Item(23, "broom_rack", 200, 496, 76, 72, .54, "Fly"),
    Item(30, "carousel", 932, 498, 160, 166, .6, "Twirl", WARM),
    Item(24, "bandstand", 330, 536, 150, 160, .62, "Rise", WARM),
    Item(25, "skeleton_band", 330, 520, 110, 62, .5, "Conjure"),
    Item(27, "fortune_tent", 796, 566, 122, 128, .58, "Unfurl", ROSE),
    Item(3, "fountain", 512, 560, 160, 130, .64, "Grow", BLUE),
    Item(12, "cauldron", 104, 566, 84, 86, .56, "Drop", GREEN),
    Item(29, "ghost_choir", 934, 592, 124, 80, .56, "Fly", BLUE),
    Item(16, "post_box", 208, 592, 50, 88, .54, "Drop"),
    Item(33, "puppet_theatre", 668, 614, 88, 116, .58, "Drop", WARM),
    Item(2, "pumpkin_cart", 304, 648, 130, 86, .6, "Roll", WARM),
    Item(1, "lamp_post", 414, 660, 70, 156, .62, "Kindle", WARM),
    Item(5, "bench", 506, 666, 96, 56, .58, "Drop"),
    Item(9, "black_cat", 594, 678, 52, 60, .56, "Conjure"),
    Item(32, "giant_pumpkin", 76, 686, 132, 112, .6, "Grow", WARM),
    Item(8, "scarecrow", 190, 700, 88, 106, .54, "Grow"),
    Item(15, "signpost", 684, 706, 64, 90, .56, "Drop"),
    Item(19, "bridge", 796, 730, 176, 80, .62, "Unfurl", WARM),
    Item(20, "frog_pond", 950, 730, 132, 76, .6, "Unfurl"),
    Item(22, "apple_tub", 476, 748, 84, 60, .58, "Roll"),
    Item(26, "toadstool_ring", 608, 750, 124, 58, .6, "Grow", BLUE),
    Item(14, "wishing_well", 352, 756, 88, 108, .56, "Conjure", BLUE),
)


def item_named(name):
    return next(item for item in ITEMS if item.name == name)
