"""The story overlay: one clip for each type of tutorial, whose frame number is the tutorial's id."""

import cues
from pen import tag

LAST_ID = 999
MONSTERS = {"1": "rattlestraw", "2": "sootkin", "3": "mumbles", "4": "barkbeard", "5": "snuffwick"}
# A narrower panel leaves the monster in view, and no shade falls on the cells that a lesson shows.
BESIDE_THE_BOARD = {"w": "612", "shade": "0"}
# The intro is told at the foot of the map, where the panel would hide the first lanterns.
INTRO = {"middle": "340", "w": "660"}
# How Tilda listens to the others.
REACTIONS = {"puff_scared": "think", "puff_surprised": "surprised", "puff_happy": "proud", "puff_cheer": "happy",
             "foe": "surprised", "friend": "proud"}


def speaker(cue):
    return "puff" if cue.startswith("puff") else MONSTERS.get(cue[-1], "tilda")


def guest(cue, on_board):
    if cue.startswith("puff"):
        return tag("use", clip="StoryPuff", src=f"cast/{cue}")
    # On the board the monster is there already.
    if speaker(cue) == "tilda" or on_board:
        return ""
    figure = (tag("picture", src=f"cast/monster{cue[-1]}_friendly") if cue.startswith("friend") else
              tag("use", clip=f"Monster{cue[-1]}Stage1", start="60", play="once"))
    return tag("use", figure, clip="StoryMonster")


def pose(cue, on_board):
    return tag("frame", guest(cue, on_board),
               tag("use", clip="Guide", start=REACTIONS.get(cue.rstrip("12345"), cue)),
               tag("clip", tag("frame", label=speaker(cue)), name="speaker"))


def scene(line, ids, on_board):
    poses = [pose(cue, on_board) for cue in line.split()]
    layout = BESIDE_THE_BOARD if on_board else INTRO if line == cues.MAP[1] else {}
    return tag("use", poses, clip="StoryScene", name="tutorial_scene", frames=str(len(poses)), **layout, **{"in": ids})


def gaps(ids):
    edges = [0, *sorted(ids), LAST_ID + 1]
    return ",".join(f"{low + 1}-{high - 1}" for low, high in zip(edges, edges[1:]) if high - low > 1)


def tutorials(name, lines, on_board=False):
    return tag("clip", [scene(line, str(number), on_board) for number, line in lines.items()],
               scene(cues.USUAL, gaps(lines), on_board), name=name, frames=str(LAST_ID))


print(tag("clips", tutorials("TutorialMap", cues.MAP), tutorials("TutorialBuildMap", cues.BUILD_MAP),
          tutorials("TutorialGamePlay", cues.GAME_PLAY, on_board=True)))
