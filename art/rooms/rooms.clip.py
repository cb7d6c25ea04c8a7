"""The clips of the hidden-object rooms: each painting with its objects where its script hid them."""

import runpy
from pathlib import Path

from pen import tag

ROOMS = ("barn", "kitchen", "grotto", "post_office", "library", "houseboat", "attic", "banquet")


def hidden_object(room, index, hidden):
    frames = (tag("frame", tag("picture", src=f"rooms/{room.name}-{index}-{look}")) for look in ("hidden", "found"))
    return tag("clip", frames, name=f"item_{index}", x=hidden.x, y=hidden.y)


def flicker(x, y, colour):
    halo = tag("picture", src="rooms/halo", tint=colour, blend="add")
    return tag("use", halo, clip="Flicker", x=x, y=y, low=.3, mouse="false")


def room_clip(clip_name, script):
    room = runpy.run_path(str(Path(__file__).with_name(f"{script}.svg.py")))[script]()
    return tag("clip", tag("picture", src=f"rooms/{room.name}"), (flicker(*flame) for flame in room.flames),
               (hidden_object(room, index, hidden) for index, hidden in enumerate(room.hidden, 1)),
               tag("use", clip="HiddenCollector", name="items_container", x=512, y=730, icon=f"rooms/{room.name}-icon"),
               name=clip_name)


print(tag("clips", (room_clip(f"Hidden{index}", script) for index, script in enumerate(ROOMS, 1))))
