"""Guide: Tilda at half length, one labelled frame for each pose, blinking now and then."""

import tilda
from pen import tag

BLINK_PERIOD = 420
BLINKS = "100-106,310-315,326-331"


def pose_frame(name, face):
    blink = tag("picture", src=f"cast/tilda_{name}_blink", **{"in": BLINKS})
    return tag("frame", tag("picture", src=f"cast/tilda_{name}"),
               face.blinks and tag("clip", blink, frames=str(BLINK_PERIOD), play="loop"), label=name)


print(tag("clips", tag("clip", (pose_frame(name, pose[0]) for name, pose in tilda.poses().items()), name="Guide")))
