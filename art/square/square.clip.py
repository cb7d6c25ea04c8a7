"""The town square's scene: the empty painting, and each item inside the animation by which it arrives."""

from moving import MOTIONS, PARTS
from pen import *
from plan import ITEMS


def picture(name):
    return tag("picture", src=f"square/{name}")


def built(item):
    parts = (tag("use", picture(part.name), x=part.x * item.scale, y=part.y * item.scale, **part.motion)
             for part in PARTS.get(item.name, ()))
    whole = join(picture(item.name), parts)
    return tag("use", whole, **MOTIONS[item.name]) if item.name in MOTIONS else whole


def placed(item):
    return tag("use", built(item), clip=f"Square{item.arrival}", name=f"item_{item.number}", x=item.x, y=item.y,
               w=item.width, h=item.height, light=item.light)


print(tag("clips", tag("clip", picture("empty"), tag("group", map(placed, ITEMS), name="build_map_items"),
                       tag("use", clip="GreenButton", name="button_back", x=98, y=730, w=164, h=56),
                       tag("group", name="moving_holder", mouse="false"), name="GameBuildMap")))
