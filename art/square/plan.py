"""Where each item of the town square stands, how large it is and how it arrives."""

from typing import NamedTuple

WARM, GREEN, ROSE, BLUE, DARK = "#ffa400", "#58c810", "#d85860", "#2878a8", "#000000"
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
    shade: float = 1
    lean: float = 0


# From back to front.
ITEMS = (
    Item(38, "fireworks", 925, 160, 180, 150, 1, "Launch"),
    Item(39, "great_lantern", 512, 176, 120, 164, .65, "Kindle"),
    Item(37, "castle", 752, 212, 160, 170, .42, "Rise", haze=.2, shade=.3),
    Item(34, "observatory", 270, 230, 96, 104, .5, "Rise", haze=.15, shade=.4),
    Item(36, "balloon", 172, 142, 92, 128, .56, "Float", haze=.05),
    Item(18, "windmill", 74, 290, 110, 150, .5, "Rise", haze=.1, shade=.5),
    Item(35, "ferris_wheel", 926, 366, 180, 190, .6, "Rise", ROSE, .05, shade=.5),
    Item(7, "maple", 184, 386, 140, 168, .62, "Grow", haze=.04, shade=.6),
    Item(31, "belfry", 634, 382, 80, 214, .54, "Rise", BLUE, .04, lean=1.5),
    Item(10, "clock_tower", 384, 388, 84, 244, .56, "Rise", WARM, .03, lean=-2),
    Item(21, "inn", 506, 386, 170, 158, .54, "Rise", WARM, .03),
    Item(28, "bookshop", 712, 398, 100, 156, .56, "Rise", WARM, lean=2),
    Item(6, "bakery", 824, 428, 132, 146, .58, "Rise", WARM, lean=-1.5),
    Item(13, "potion_shop", 286, 404, 104, 176, .58, "Rise", GREEN, lean=-1.5),
    Item(11, "bunting", 512, 456, 200, 90, .54, "Unfurl", shade=0),
    Item(4, "cottage", 92, 474, 160, 184, .62, "Rise", WARM),
    Item(17, "sweet_stall", 684, 502, 104, 100, .56, "Drop", ROSE),
    Item(23, "broom_rack", 200, 496, 76, 72, .54, "Fly"),
    Item(30, "carousel", 932, 498, 160, 166, .6, "Twirl", WARM),
    Item(24, "bandstand", 334, 546, 150, 160, .62, "Rise", WARM),
    Item(25, "skeleton_band", 334, 531, 110, 62, .5, "Conjure", shade=.5),
    Item(27, "fortune_tent", 796, 566, 122, 128, .58, "Unfurl", ROSE),
    Item(3, "fountain", 512, 560, 160, 130, .64, "Grow", BLUE),
    Item(12, "cauldron", 104, 566, 84, 86, .56, "Drop", GREEN),
    Item(29, "ghost_choir", 934, 588, 124, 80, .56, "Fly", BLUE, shade=.5),
    Item(16, "post_box", 218, 602, 50, 88, .54, "Drop"),
    Item(33, "puppet_theatre", 654, 624, 88, 112, .56, "Drop", WARM),
    Item(2, "pumpkin_cart", 310, 652, 130, 86, .6, "Roll", WARM),
    Item(1, "lamp_post", 424, 672, 70, 156, .62, "Kindle", WARM),
    Item(5, "bench", 512, 670, 96, 56, .58, "Drop"),
    Item(9, "black_cat", 598, 684, 46, 54, .48, "Conjure"),
    Item(32, "giant_pumpkin", 76, 686, 132, 112, .6, "Grow", WARM),
    Item(8, "scarecrow", 186, 696, 88, 106, .54, "Grow", shade=.5),
    Item(15, "signpost", 748, 650, 60, 86, .52, "Drop"),
    Item(19, "bridge", 786, 742, 170, 80, .6, "Unfurl", shade=0),
    Item(20, "frog_pond", 948, 734, 132, 76, .62, "Unfurl", shade=.4),
    Item(22, "apple_tub", 476, 748, 84, 60, .58, "Roll"),
    Item(26, "toadstool_ring", 612, 754, 124, 58, .6, "Grow", BLUE, shade=0),
    Item(14, "wishing_well", 350, 760, 84, 102, .52, "Conjure", BLUE),
)


def item_named(name):
    return next(item for item in ITEMS if item.name == name)
