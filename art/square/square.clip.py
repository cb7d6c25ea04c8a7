"""The town square's scene: the empty painting, and each item inside the animation by which it arrives."""

from pen import *
from plan import ITEMS


def picture(name, **attributes):
    return tag("picture", src=f"square/{name}", **attributes)


def placed(item):
    return tag("use", picture(item.name), clip=f"Square{item.arrival}", name=f"item_{item.number}", x=item.x, y=item.y,
               w=item.width, h=item.height, light=item.light)


print(tag("clips", tag("clip", picture("empty"), tag("group", map(placed, ITEMS), name="build_map_items"),
                       tag("use", clip="GreenButton", name="button_back", x=98, y=730, w=164, h=56),
                       tag("group", name="moving_holder", mouse="false"), name="GameBuildMap")))
