"""Who says each phrase of embedded_content/tutorial.xml, and how, by the tutorial's id.

A cue is one of Tilda's poses, puff_<mood>, or foe<n> and friend<n> for a monster before and after it is won over.
"""

MAP = {
    1: "wave worried puff_scared cast", 6: "proud puff_happy", 13: "think puff_scared", 18: "friend1 happy friend1",
    24: "point puff_surprised", 31: "surprised puff_scared", 36: "friend2 wink", 41: "happy puff_surprised",
    46: "think puff_happy", 51: "talk puff_happy", 55: "puff_scared wink", 59: "surprised point",
    63: "friend3 talk friend3", 71: "proud puff_cheer", 76: "worried puff_surprised", 80: "talk puff_happy",
    84: "surprised think", 91: "puff_scared wink", 96: "point puff_happy", 102: "talk puff_scared",
    109: "friend4 happy friend4", 115: "surprised worried cast", 120: "puff_happy proud", 126: "happy puff_cheer",
    131: "think puff_surprised", 137: "talk worried", 142: "puff_scared wink", 148: "worried puff_scared",
    153: "surprised puff_scared", 157: "proud point", 161: "puff_surprised wink", 166: "happy puff_cheer",
    171: "think puff_happy", 176: "talk puff_happy", 181: "worried puff_cheer", 186: "talk puff_happy",
    191: "surprised puff_cheer", 196: "happy puff_happy", 201: "think puff_scared", 206: "talk puff_happy",
    211: "worried puff_surprised", 216: "foe5 surprised", 221: "point puff_scared", 226: "happy puff_surprised",
    231: "worried surprised puff_cheer", 236: "puff_happy wink", 241: "friend1 friend2", 246: "point proud",
    251: "talk friend5 friend5 puff_cheer happy",
}

BUILD_MAP = {
    4: "happy talk", 8: "cast wink", 12: "point talk", 16: "happy proud", 20: "cast puff_happy", 24: "point talk",
    28: "happy wink", 32: "cast talk", 36: "point think", 40: "happy talk", 44: "cast wink", 48: "point think",
    52: "happy talk", 56: "cast puff_surprised", 60: "point point", 64: "happy talk", 68: "cast puff_cheer",
    72: "point wink", 76: "happy talk", 80: "cast think", 84: "point talk", 88: "happy wink", 92: "cast talk",
    96: "point think", 100: "happy wink", 104: "cast talk", 108: "point surprised", 112: "happy talk",
    116: "cast puff_happy", 120: "point wink", 124: "happy talk", 128: "cast proud", 132: "point surprised",
    136: "happy talk", 140: "cast puff_scared", 144: "point wink", 148: "happy think", 152: "cast happy",
    156: "point cast",
}

GAME_PLAY = {
    10: "talk point", 17: "foe1 point cast", 20: "happy point", 29: "talk point", 35: "foe2 cast",
    60: "puff_surprised point", 62: "foe3 cast", 99: "think point", 108: "foe4 cast", 112: "talk puff_scared",
    154: "talk point", 213: "think point", 250: "foe5 cast",
}

# For every tutorial that is not listed, as the lessons on the board are not.
USUAL = "point talk wink happy"
