"""The town square's scene: the empty painting, and each item inside the animation by which it arrives."""

from parts import MOTIONS, PARTS
from pen import *
from plan import ITEMS

# These are mostly gaps, which must take clicks too.
OPENWORK = ("broom_rack", "ferris_wheel", "fireworks", "lamp_post", "toadstool_ring")
# Further parameters of an item's arrival.
TUNING = {"ghost_choir": {"from": -300}, "great_lantern": {"flame": .45, "reach": 150}}


def picture(name):
    return tag("picture", src=f"square/{name}")


def wrapped(part, item):
    return tag("use", picture(part.name), x=part.x * item.scale, y=part.y * item.scale, **part.setting)


def built(item):
    parts = PARTS.get(item.name, ())
    target = tag("ellipse", y=-item.height / 2, w=item.width, h=item.height, fill="#00000000")
    whole = join(item.name in OPENWORK and target, (wrapped(part, item) for part in parts if part.behind),
                 picture(item.name), (wrapped(part, item) for part in parts if not part.behind))
    return tag("use", whole, **MOTIONS[item.name]) if item.name in MOTIONS else whole


def placed(item):
    return tag("use", built(item), clip=f"Square{item.arrival}", name=f"item_{item.number}", x=item.x, y=item.y,
               w=item.width, h=item.height, light=item.light, shade=item.shade, **TUNING.get(item.name, {}))


print(tag("clips",
          tag("clip", picture("empty"), tag("group", map(placed, ITEMS), name="build_map_items"),
              tag("use", clip="GreenButton", name="button_back", x=98, y=730, w=164, h=56),
              tag("group", name="moving_holder", mouse="false"), name="GameBuildMap")))
