"""MapManager: the painting, the 250 markers and the layers of the avatar and the arrow."""

from pen import tag
from route import BOSSES, DISTRICTS, ROOMS

# A marker's origin is on its lantern's cap, for the guide arrow to point at; this is how far above the road that is.
RISE = 36
# Neighbouring critters differ in what they carry and how they stand.
TOOLS = ("snuffer", "pail", "fan")
LEANS = (0, -10, 4, -5)
ACROSS = {level: x for district in DISTRICTS for level, (x, _) in district.markers.items()}


def look_of(level, district):
    if level in BOSSES:
        return dict(clip=f"level_item_bonus{BOSSES[level]}")
    if level in ROOMS:
        return dict(clip=f"level_item_hidden{ROOMS[level][0]}", room=ROOMS[level][1])
    return dict(clip="LevelItem", critter=district.index + 1, tool=TOOLS[level % len(TOOLS)],
                lean=LEANS[level % len(LEANS)])


def side_of(level):
    """Where the avatar stands: away from the next marker, so that it hides neither its number nor its lock."""
    return 1 if ACROSS.get(level + 1, ACROSS[level]) < ACROSS[level] else -1


# The light comes up over this many frames, when the last level is passed.
LIGHTING = 120


def summit(district):
    """The last district, with its Great Lantern dark, coming alight, or lit."""
    dark, lit, last = f"map/{district.name}", f"map/{district.name}_lit", LIGHTING + 2
    dawn = (tag("key", at=2, alpha=0), tag("key", at=last - 1, alpha=1, ease="sine_in_out"))
    return tag("clip", tag("label", name="dark", at=1), tag("label", name="lighting", at=2),
               tag("label", name="lit", at=last), tag("stop", at=last),
               tag("picture", src=dark, **{"in": f"1-{last - 1}"}), tag("picture", dawn, src=lit, **{"in": "2-"}),
               name="great_lantern", y=district.top, frames=last)


painting = [tag("picture", src=f"map/{district.name}", y=district.top) for district in DISTRICTS[:-1]]
painting.append(summit(DISTRICTS[-1]))
markers = [
    tag("use", name=f"level_item_{level}", x=round(x), y=round(district.top + y - RISE), side=side_of(level),
               **look_of(level, district))
    for district in DISTRICTS for level, (x, y) in district.markers.items()]
# The lower of two markers is the nearer, so it is laid on later.
print(
    tag(
        "clips",
        tag("clip", painting, reversed(markers), tag("group", name="avatars_holder"),
            tag("group", name="arrow_holder", mouse="false"), name="MapManager")))
