"""Tilda Pendrake, in the coordinates of the kit's witch: her face is centred on x = 150 and her waist is at y = 390."""

import math
from typing import NamedTuple

import hands
from ink import (Material, at, cord, dots, flat, glow, heading, inside, limb, material, polar, prop, small, solid,
                 sparkles, strokes, tiny, turned)
from pen import oval, stroke

SKIN = Material("url(#skin)", "#ffdcbc", "#eca07c", "#ffe4d0", "#a04c38")
HAIR = Material("url(#hair)", "#f2701f", "#9c2c12", "#ff9c50", "#6a1c10")
FELT = Material("url(#witch-felt)", "#7236c4", "#2c0e6c", "#b07cf8", "#230a4c")
BRIM = FELT._replace(fill="url(#brim-under)")
BAND = Material("url(#witch-band)", "#fa8c20", "#a83408", "#fff0b0", "#5a1c14")
LINEN = Material("url(#collar)", "#f4ecfc", "#b8a0e0", "#ffffff", "#4a2c7c")
DRESS = material("#5ce0c8", "#1fa0a0", "#146478", "#0a2c48")
LINING = material("#8c2c8c", "#641c78", "#3c1060", "#230a4c")
WOOD = Material("url(#handle-wood)", "#c88444", "#8c4820", "#f0b46c", "#44200c")
LASH = "#3c1420"
NECK = (150, 255)


class Face(NamedTuple):
    eyes: tuple = ("open", "open")
    mouth: str = "smile"
    brows: tuple = ((0, 0), (0, 0))  # for each brow: its lift, and how far its inner end turns up
    look: tuple = (0, 0)
    tilt: int = -7

    @property
    def blinks(self):
        return self.eyes != ("happy", "happy")


OPEN_MOUTHS = {
    "smile": ("#witch-mouth", 228, 238),
    "talk": ("M139 225Q150 227 162 223C162 232 157 237 151 237C144 237 140 232 139 225Z", 229, 238),
    "laugh": ("M131 220Q150 225 170 219C169 235 159 243 150.5 243C141 243 133 235 131 220Z", 227, 241),
    "gasp": (oval(150, 232.5, 8.4, 9.6), 225, 242),
    "grin": ("M135 224Q152 228 168 219C166 230 159 235 151 235C144 235 138 231 135 224Z", 231, 241),
    "fret": ("M140 234C141 227 146 226 150 227C155 225 160 228 161 234Q156 236 150 234.5Q145 236 140 234Z", 229.5, 240),
}
SHUT_MOUTHS = {"hmm": (143, 231, 152, 232, 162, 226), "content": (136, 224, 151, 238, 165, 223)}


def _mouth(kind):
    if kind in SHUT_MOUTHS:
        return strokes("#8a3028", 2.8, SHUT_MOUTHS[kind]) + strokes("#f4a088", 3, (146, 235, 152, 238, 158, 234))
    shape, teeth, tongue = OPEN_MOUTHS[kind]
    return flat(shape, "#8a1c30", outline="#8a3028", width=2.4) + inside(
        shape, flat(oval(152, tongue, 10, 6.5), "#ff7c84"), flat(oval(150, teeth - 9, 25, 9.5), "#fff"))


def _eye(state, side, look):
    """The left eye for side 1, its mirror image for -1; the catchlights stay on the left."""
    if state == "happy":
        arc = "M14 5C10-11-9-12-15-2L-21-5L-18 1L-22 3Q-17 6-13 5C-8-6 8-6 14 5Z"
        return at(0, 0, flat(arc, LASH), flip=side < 0)
    if state == "shut":
        arc = "M14 2C8 13-7 13-13 7L-19 10L-17 4L-22 2Q-18 0-14 0C-7 8 7 9 14 2Z"
        return at(0, 0, flat(arc, LASH), flip=side < 0)
    x, y, size = look[0] * side + 1.5, look[1] - 1, .8 if state == "wide" else 1
    iris = at(x, y, flat(oval(0, 0, 11.6, 14), "url(#iris)", outline="#0c3a30", width=2),
              flat(oval(0, -.5, 6.4, 8), "#14182c"),
              dots("#fff", (-4.4 * side, -4.5, 3.8), (4.6 * side, 6.5, 1.7)), scale=size)
    lashes = ("M15 3C15-10 9-17.5 0-17.5C-7-17.5-11-14-14-10L-20-13L-17-6L-23-6Q-19-1-15 5"
              "C-14-7-8-13.5 1-13.5C8-13.5 13-7 15 3Z")
    return at(0, 0, flat("#eye-white", "#fff"), inside("#eye-white", iris, flat(oval(0, -15, 18, 6), "#3a1c4c", .24)),
              flat(lashes, LASH), stroke("M-11 8Q-2 12 9 10.5", SKIN.outline, 1.1, .7),
              flip=side < 0, scale=1.08 if state == "wide" else 1)


def _hair_behind():
    return solid("#witch-brim-under", BRIM, edge=5) + solid(
        "#witch-hair-back", HAIR, glow(150, 250, 90, 90, "#6a160e"),
        strokes("#8c2410", 5, (86, 170, 81, 222, 62, 250), (92, 220, 62, 262, 86, 290), (214, 170, 219, 222, 238, 248),
                (208, 220, 236, 262, 214, 290), opacity=.7),
        strokes("#ffcc70", 4, (80, 180, 76, 222, 54, 242), (78, 238, 56, 268, 74, 292), (226, 240, 239, 266, 228, 288),
                opacity=.8), edge=4.4)


def _fringe():
    return small(
        "#witch-fringe", HAIR,
        strokes("#a83412", 3, (160, 128, 142, 154, 108, 166), (124, 132, 88, 152, 94, 204),
                (180, 130, 212, 160, 205, 204), opacity=.7),
        strokes("#ffdc88", 5, (136, 140, 124, 154, 106, 158), (164, 136, 158, 151, 146, 157),
                (180, 142, 186, 157, 198, 163), (98, 156, 87, 170, 90, 190), opacity=.9),
        glow(150, 124, 90, 22, "#8c2410", .7))


def _hat():
    buckle = ("M-10-16h20a6 6 0 0 1 6 6v20a6 6 0 0 1-6 6h-20a6 6 0 0 1-6-6v-20a6 6 0 0 1 6-6Z"
              "M-6-8a2 2 0 0 0-2 2v12a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2v-12a2 2 0 0 0-2-2Z")
    return "".join([
        solid("#witch-brim", FELT, glow(170, 108, 84, 20, "#14062a", .55),
              strokes("#dcb4ff", 4, (14, 150, 34, 114, 86, 102), (214, 94, 262, 98, 286, 120), opacity=.8), edge=5),
        solid("#witch-crown", FELT,
              strokes("#230a4c", 5, (192, 38, 180, 24, 162, 32), (194, 62, 170, 53, 150, 66), opacity=.5),
              strokes("#e4c0ff", 7, (150, 10, 120, 26, 107, 76), opacity=.75),
              prop("star", 150, 46, 15), prop("star", 176, 16, 10), edge=5, shade="shade-large"),
        small("#witch-hatband", BAND, strokes("#fff0b0", 2.4, (92, 91, 144, 101, 198, 78))),
        at(140, 103, flat(buckle, "url(#gold)", outline="#5a2608", width=3),
           stroke("M-12 4V-9Q-12-12-9-12H2", "#fff", 1.6), turn=-7),
        stroke("M251 47V58", "#ffd66a", 1.6), glow(251, 68, 22, 22, "#ffb13d", .6), prop("star", 251, 68, 24)])


def _features(face):
    parts = [strokes("#c86c50", 2.6, (146, 214, 151, 219, 156, 213)), glow(149, 209, 4, 3, "#fff"), _mouth(face.mouth),
             dots("#cf7448", *((150 + side * dx, y, 1.1) for side in (1, -1)
                               for dx, y in ((36, 213), (29, 216), (23, 212))))]
    parts += [at(150 - 27 * side, 194, _eye(state, side, face.look)) for side, state in zip((1, -1), face.eyes)]
    return "".join(parts)


def _brows(face):
    brow = strokes("#8c2c10", 4.4, (-13, 3, -2, -5, 13, 1))
    return "".join(at(150 - 27 * side, 170 - lift, brow, turn=-slant * side, flip=side < 0)
                   for side, (lift, slant) in zip((1, -1), face.brows))


def _head(face):
    ears = "".join(tiny(oval(x, 200, 9, 12), SKIN) + prop("star", x, 220, 15) for x in (92, 208))
    skin = solid("#witch-face", SKIN, at(2, 7, flat("#witch-fringe", "#d87c5c", .55)),
                 glow(113, 216, 19, 13, "#ff6f7d", .62), glow(187, 216, 19, 13, "#ff6f7d", .62), edge=3.6)
    return ears + skin + _features(face) + _fringe() + _brows(face) + _hat()


def _cloak():
    return solid("M112 282C80 320 66 380 58 450H242C234 380 220 320 188 282Z", LINING,
                 strokes("#230a4c", 8, (96, 330, 84, 380, 84, 450), (204, 330, 216, 380, 216, 450), opacity=.5),
                 stroke("M112 282C80 320 66 380 58 450M188 282C220 320 234 380 242 450", FELT.body, 13), edge=4.6)


def _skirt():
    return solid("M118 384C100 400 90 424 86 452H214C210 424 200 400 182 384Z", DRESS,
                 strokes("#0a3c54", 5, (128, 394, 116, 416, 114, 450), (150, 396, 150, 420, 151, 450),
                         (172, 394, 184, 416, 187, 450), opacity=.55))


def bodice():
    return "".join([
        solid("M120 280C106 310 112 350 118 388H182C188 350 194 310 180 280Z", DRESS,
              glow(150, 304, 64, 30, "#0a2c48", .8),
              stroke("M136 310Q133 350 137 384M164 310Q167 350 163 384", "#ffcf5a", 2.2)),
        *(at(150, y, '<use href="#stud"/>', scale=.8) for y in (326, 344, 362)),
        small("M115 376Q150 384 185 376L187 391Q150 400 113 391Z", BAND),
        prop("gem-moon", 150, 387, 25)])


def _capelet():
    hem = "C206 330 168 326 150 296C132 326 94 330 84 312"
    return "".join([
        tiny("M137 236H163L165 270L150 290L135 270Z", SKIN, flat(oval(152, 244, 26, 17), "#dc8c6c", .85), edge=3),
        solid(f"M134 266L150 286L166 266C190 274 210 282 216 312{hem}C90 282 110 274 134 266Z", FELT,
              strokes("#d4a4ff", 5, (116, 279, 97, 285, 92, 306), opacity=.75)),
        cord(f"M216 312{hem}", "#ffcf5a", "#5a2608", 2.8),
        flat("M134 263Q138 280 150 286C142 304 124 304 112 283Q120 270 134 263Z"
             "M166 263Q162 280 150 286C158 304 176 304 188 283Q180 270 166 263Z", LINEN.fill, outline=LINEN.outline,
             width=3.6),
        prop("gem-pumpkin", 150, 291, 27)])


class Arm(NamedTuple):
    elbow: tuple
    wrist: tuple
    hand: str
    bend: int = 0  # of the hand from the line of the forearm
    flip: bool = False


def _upper_arm(shoulder, arm):
    return solid(limb((*shoulder, 28), (*arm.elbow, 27)), FELT)


def _forearm(arm):
    """A bell sleeve with its cuff and hand, drawn from the wrist back to the elbow."""
    length = math.dist(arm.elbow, arm.wrist)
    bell = f"M-19 2Q0-4 19 2C14 18 14 {length - 14:.0f} 13.5 {length:.0f}a13.5 13.5 0 0 1-27 0Q-14 18-19 2Z"
    sleeve = small(bell, FELT, strokes("#d4a4ff", 4, (-10, 10, -7, 24, -8, length), opacity=.55),
                   strokes(FELT.outline, 3, (7, 8, 4, 18, 5, 32), opacity=.5), edge=4)
    cuff = small("M-20-4Q0-9 20-4Q24 2 20 7Q0 3-20 7Q-24 2-20-4Z", LINEN)
    hand = at(0, -5, arm.hand, turn=arm.bend, flip=arm.flip)
    return at(*arm.wrist, hand, sleeve, cuff, turn=heading(arm.elbow, arm.wrist))


def wand():
    return tiny(limb((0, 8, 7), (0, -84, 4)), WOOD) + glow(0, -96, 44, 44, "#ffb13d", .8) + prop("star", 0, -96, 42, 10)


def figure(face, left, right, extras="", legs=None):
    """Tilda with the two arms on the viewer's left and right; `legs` replaces her cloak and skirt."""
    return "".join([
        turned(face.tilt, NECK, _hair_behind()), legs or _cloak() + _skirt(), bodice(),
        _upper_arm((106, 304), left), _upper_arm((194, 304), right), _capelet(),
        turned(face.tilt, NECK, _head(face)), _forearm(left), _forearm(right), extras])


def bust(face=Face()):
    return "".join([turned(face.tilt, NECK, _hair_behind()), _cloak(), bodice(), _capelet(),
                    turned(face.tilt, NECK, _head(face))])


def _twinkles(centre, *spots):
    return sparkles(*((*polar(*centre, distance, angle), size) for distance, angle, size in spots))


def _sweat(x, y):
    water = material("#ffffff", "#b4ecff", "#58b4f4", "#2c64b4")
    return at(x, y, tiny("M0-12C3-5 8-1 8 4A8 8 0 0 1-8 4C-8-1-3-5 0-12Z", water), dots("#fff", (-3, 3, 2)), turn=-12)


def poses():
    """Each pose's face, arms and extras, by name."""
    on_hip = Arm((66, 346), (96, 377), hands.fist(SKIN), -18)
    on_other_hip = Arm((234, 346), (204, 377), hands.fist(SKIN), 18, True)
    raised = ((4, 4), (4, 4))
    return {
        "wave": (Face(), on_hip, Arm((238, 328), (260, 280), hands.spread(SKIN), -6),
                 strokes("#fff", 3, (296, 220, 308, 232, 309, 250), (307, 212, 319, 224, 321, 240), opacity=.85)),
        "talk": (Face(mouth="talk", brows=((1, 3), (4, 2)), look=(1, 0), tilt=4),
                 Arm((82, 362), (118, 356), hands.relaxed(SKIN), -32),
                 Arm((216, 358), (256, 340), hands.relaxed(SKIN), 8), ""),
        "point": (Face(mouth="grin", brows=((2, -2), (3, 0)), look=(4, 0), tilt=-3), on_hip,
                  Arm((232, 318), (274, 298), hands.pointing(SKIN), 4), ""),
        "happy": (Face(("happy", "happy"), "laugh", raised, tilt=5),
                  Arm((64, 318), (40, 272), hands.fist(SKIN), 8, True),
                  Arm((236, 318), (260, 272), hands.fist(SKIN), -8),
                  sparkles((8, 218, 10), (22, 300, 6), (294, 214, 8), (284, 300, 10), (48, 56, 9))),
        "think": (Face(mouth="hmm", brows=((-1, -5), (6, 5)), look=(3.5, -3), tilt=7),
                  Arm((98, 366), (150, 368), hands.relaxed(SKIN), 0),
                  Arm((204, 352), (188, 298), hands.pointing(SKIN), 2), ""),
        "surprised": (Face(("wide", "wide"), "gasp", ((8, 8), (8, 8)), tilt=0),
                      Arm((76, 346), (68, 296), hands.spread(SKIN), -10, True),
                      Arm((224, 346), (232, 296), hands.spread(SKIN), 10),
                      strokes("#ffe070", 6, (74, 72, 62, 58, 50, 44), (58, 92, 42, 84, 24, 78),
                              (94, 54, 89, 38, 86, 20))),
        "worried": (Face(mouth="fret", brows=((2, 19), (2, 19)), look=(-1, 1), tilt=-10),
                    Arm((90, 360), (122, 332), hands.relaxed(SKIN), -8),
                    Arm((210, 360), (176, 334), hands.relaxed(SKIN), 4, True), _sweat(200, 164)),
        "wink": (Face(("open", "happy"), "grin", ((4, 2), (-2, -4)), tilt=8), on_hip,
                 Arm((224, 354), (248, 312), hands.thumb_up(SKIN), -18), sparkles((238, 204, 10), (276, 250, 8))),
        "cast": (Face(mouth="laugh", brows=((1, -8), (1, -8)), look=(3, -2), tilt=-9),
                 Arm((74, 344), (44, 322), hands.spread(SKIN), 4, True),
                 Arm((238, 314), (266, 268), hands.gripping(SKIN, wand()), -14),
                 _twinkles((298, 166), (38, 20, 9), (36, 100, 6), (48, 150, 9), (62, -6, 5))),
        "proud": (Face(("happy", "happy"), "content", raised, tilt=-5), on_hip, on_other_hip, ""),
    }
