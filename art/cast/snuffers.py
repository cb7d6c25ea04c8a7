"""The little lantern-snuffers of the map, one for each district. Each is drawn 100 tall, standing on the origin."""

from faces import cheeks
from ink import at, blob, dots, flat, glow, inside, limb, material, pair, puffs, small, solid, strokes, tiny
from pen import join, oval, stroke

GOLD = material("#fff6b8", "#ffd04e", "#d08420", "#5a2608")
SNOW = material("#ffffff", "#f0ecff", "#b8b4ec", "#3c3484")
LEAF = material("#d4f860", "#6cd030", "#2c9430", "#0a4428")
PINK = material("#ffe0ec", "#ffa4c4", "#e06c9c", "#7c2450")
INK = "#24103c"


def _body(shape, stuff, *details):
    return solid(shape, stuff, *details, edge=6.4)


def _part(shape, stuff, *details):
    return small(shape, stuff, *details, edge=5.6)


def _eyes(y, spacing=15, size=13, lid=None, slant=12):
    """Big, plain eyes that still read on the map; a lid makes them sly."""
    def eye(side):
        ball = oval(0, 0, size * .88, size)
        pupil = dots(INK, (side * 2, 2, size * .6)) + dots("#fff", (side * 2 - size * .22, -size * .08, size * .22))
        cover = lid and at(0, -size * .5, flat("M-24-20H24V0H-24Z", lid, outline=INK, width=5), turn=slant * side)
        return at(-side * spacing, y, flat(ball, "#fff", outline=INK, width=4.4), inside(ball, pupil, cover))

    return eye(1) + eye(-1)


def _grin(y, width=12):
    return (flat(f"M2 {y + 4}l4 8l4-10Z", "#fff", outline=INK, width=2)
            + strokes(INK, 5, (-width, y, 0, y + 10, width + 2, y - 3)))


def _blowing(x, y):
    """Pursed lips, about to blow out a flame."""
    return flat(oval(x, y, 4.4, 5.4), "#5c1030", outline="#ff8ca0", width=4)


def _feet(stuff, x=17):
    return pair(_part(oval(x, -6, 13, 7), stuff))


def turnip():
    skin = material("#ffffff", "#fff0d8", "#e0b8a4", "#5c2450")
    root = blob((0, -76), (32, -66), (40, -40), (24, -14), (0, -6), (-24, -14), (-40, -40), (-32, -66))
    leaf = _part("M0 0C-16-8-16-28 0-36C16-28 16-8 0 0Z", LEAF, stroke("M0 0V-26", LEAF.shadow, 2.6))
    return join((at(0, -66, leaf, turn=turn) for turn in (-52, 56, 4)), _feet(skin),
                _body(root, skin, glow(0, -78, 70, 50, "#c828a8"), cheeks(28, -28)), _eyes(-45, lid="#d868c0"),
                _grin(-26))


def alley_cat():
    fur = material("#ffd880", "#ff9838", "#d85818", "#601808")
    skull = "M-34-70L-36-100L-12-84Q0-87 12-84L36-100L34-70C48-50 38-28 0-28C-38-28-48-50-34-70Z"
    mask = flat("M-44-72Q0-80 44-72V-50Q20-42 0-52Q-20-42-44-50Z", "#40246c")
    return join(_part(limb((18, -12, 11), (44, -20, 11), (48, -48, 12)), fur),
                _body(blob((0, -44), (24, -28), (24, -3), (-24, -3), (-24, -28)), fur, dots("#fff4dc", (0, -16, 13))),
                _feet(SNOW, 13), _body(skull, fur, mask, flat(oval(0, -36, 19, 13), "#fff4dc"),
                                       pair(flat("M20-82L31-91L30-76Z", "#ff8ca0"))),
                _eyes(-62, 17, 11), flat("M-5-47H5L0-41Z", "#e03c74"), stroke("M-10-39q5 6 10-1q5 7 10 1", INK, 3))


def wisp():
    flame = material("#f0ffff", "#84e4ff", "#3c8cf0", "#143090")
    shape = ("M0-4C-30-4-42-26-38-48C-36-60-30-66-32-78C-24-76-20-72-17-68C-16-86-4-98 14-102C8-90 12-80 20-72"
             "C24-76 28-78 32-82C32-68 40-60 40-42C40-20 26-4 0-4Z")
    return join(glow(0, -46, 54, 54, "#84e4ff", .6),
                _body(shape, flame, glow(0, -34, 34, 32, "#ffffff"), cheeks(25, -26)),
                _eyes(-43, lid="#84d4ff", slant=-4), _blowing(0, -20))


def toad():
    skin = material("#e6ff70", "#7cd038", "#2c9444", "#0a4428")
    shape = blob((0, -66), (36, -56), (44, -26), (26, -4), (-26, -4), (-44, -26), (-36, -56))
    shape += oval(-20, -68, 18, 19) + oval(20, -68, 18, 19)
    return join(pair(_part(oval(38, -18, 13, 16), skin)),
                _body(shape, skin, flat(oval(0, -12, 28, 20), "#fff8b8"), cheeks(32, -44),
                      dots("#3ca040", (0, -58, 3))),
                _feet(skin, 26), _eyes(-69, 20, 13, "#9cdc48", 6), strokes(INK, 5, (-26, -44, 0, -28, 26, -46)),
                _part(limb((8, -35, 10), (12, -25, 12)), PINK))


def acorn():
    nut = material("#ffe0a0", "#f0a450", "#b86428", "#4a1c10")
    cup = material("#c8784c", "#8c4830", "#5c2828", "#2c0c18")
    scales = stroke("M-40-72q8 9 16 0q8 9 16 0q8 9 16 0q8 9 16 0q8 9 16 0M-24-84q8 8 16 0q8 8 16 0q8 8 16 0", "#e8a870",
                    2.6)
    return join(_feet(cup), _body("M-34-64H34C40-34 24-10 0-6C-24-10-40-34-34-64Z", nut, cheeks(25, -28)),
                _eyes(-43, 14, 12), _grin(-25, 10), _part(limb((0, -84, 9), (7, -99, 7)), cup),
                _body("M-42-58C-46-80-24-90 0-90C24-90 46-80 42-58Q20-64 0-56Q-20-64-42-58Z", cup, scales))


def jelly():
    gel = material("#ffd0e4", "#ff64a4", "#d02478", "#680c40")
    mould = "M-24-72C-36-66-34-40-44-16C-50-2-34 0-24-3C-14 3-6 1 0-1C6 1 14 3 24-3C34 0 50-2 44-16C34-40 36-66 24-72Z"
    cherry = material("#ff8470", "#f0242e", "#b00a2c", "#560818")
    return join(_body(mould, gel, glow(4, -12, 36, 20, "#ffd0a0", .8),
                      strokes("#fff", 5, (-28, -54, -30, -36, -37, -18))),
                _part(puffs(0, -73, 25, 8, 7), SNOW), stroke("M2-94q2-8 10-10", "#3c6c1c", 3),
                _part(oval(0, -88, 9, 9), cherry, dots("#fff", (-3, -91, 2.4))), _eyes(-41, 14, 12, "#ff84b8"),
                _grin(-22))


def geode():
    rock = material("#c8c4f0", "#8480c0", "#504890", "#1c1448")

    def shard(x, y, turn, size, stuff):
        return at(x, y, tiny("M-9 6L-11-24L0-38L11-24L9 6Z", stuff, flat("M0-38L11-24L9 6H1Z", stuff.shadow, .45),
                             stroke("M-5-22V-4", "#fff", 2.6), edge=5.6), turn=turn, scale=size)

    cyan = material("#f0ffff", "#64e4ff", "#28a0f0", "#0a2468")
    magenta = material("#ffe0ff", "#fa70ec", "#b830cc", "#4c0c68")
    boulder = blob((-18, -66, 0), (16, -68, 0), (38, -50), (42, -22, 0), (26, -6), (-26, -6), (-42, -22, 0), (-38, -50))
    return join(shard(-22, -58, -34, .85, magenta), shard(24, -58, 36, .8, magenta), shard(0, -62, 2, 1.05, cyan),
                _feet(rock, 20), _body(boulder, rock, cheeks(29, -24)), _eyes(-41, lid="#9c98d4"), _grin(-21))


def wind_up_mouse():
    tin = material("#ffffff", "#c4cdf0", "#7c80c0", "#242060")
    key = _part(limb((20, -26, 6), (42, -30, 6)) + oval(46, -40, 8, 9) + oval(48, -22, 8, 9), GOLD)
    skull = blob((0, -80), (28, -68), (32, -46), (0, -26), (-32, -46), (-28, -68))
    return join(key, dots(GOLD.outline, (46, -41, 3), (48, -21, 3)),
                _body(blob((0, -44), (25, -28), (22, -8), (-22, -8), (-25, -28)), GOLD),
                pair(_part(oval(18, -9, 9, 9), tin), dots(tin.outline, (18, -9, 2.6)),
                     _part(oval(29, -81, 18, 18), tin, dots("#ff9cb8", (29, -81, 11)))),
                _body(skull, tin), _eyes(-57, 13, 11, "#c4cdf0"),
                flat("M-5-34h10v10h-10Z", "#fff", outline=INK, width=3),
                _part(oval(0, -38, 6, 4.6), PINK))


def bat():
    fur = material("#d898f0", "#9450cc", "#5c2898", "#24094e")
    skin = material("#ff7c88", "#d82c5c", "#8c1448", "#3c0828")
    wing = _part("M22-52C32-72 46-76 56-68C60-54 58-38 54-26C48-34 42-32 40-22C34-30 28-28 22-20Z", skin,
                 stroke("M46-70L40-22", skin.outline, 2, .6))
    shape = "M-27-66L-28-100L-9-78Q0-80 9-78L28-100L27-66C40-44 32-8 0-8C-32-8-40-44-27-66Z"
    return join(pair(wing), _feet(GOLD, 13), _body(shape, fur, pair(flat("M16-76L24-88L23-71Z", "#ff9cc0"))),
                _eyes(-53, 14, 12, "#b070dc"), _grin(-34, 10),
                _part("M0-17L13-24V-10ZM0-17L-13-10V-24Z", GOLD))


def squall():
    bolt = "M-2-34H16L8-20H18L-6 2L-1-13H-11Z"
    return join(_part(bolt, GOLD),
                _body(puffs(0, -60, 40, 27, 8), SNOW, glow(0, -28, 54, 24, "#7c84e0", .8), cheeks(27, -48)),
                _eyes(-65, 15, 12, "#d4d4f8", 16), _blowing(0, -43))


def snuffer():
    wood = material("#ecb474", "#b46c34", "#84441e", "#38140e")
    return join(_part(limb((40, -4, 7), (46, -104, 7)), wood), _part(limb((46, -104, 6), (20, -122, 6)), GOLD),
                _part("M14-130C24-124 30-112 30-98Q12-92-6-102C-2-114 4-126 14-130Z", GOLD))


def pail():
    tin = material("#ffffff", "#b4c4f0", "#6c78c0", "#242060")
    water = material("#f0ffff", "#64d4ff", "#2890f0", "#0a2468")
    return join(stroke("M26-32C26-62 66-62 66-32", tin.outline, 5),
                _part("M24-32H68L62 2Q46 8 30 2Z", tin, stroke("M26-12Q46-4 66-12", tin.shadow, 4)),
                _part(oval(46, -32, 22, 8), water))


def fan():
    silk = material("#ffb0a0", "#f04858", "#b01840", "#560818")
    ribs = stroke("M0 0L-12-50M0 0L12-50", "#ffe0a0", 3.4)
    return at(36, -26, _part("M0 4L-32-38Q-24-52-12-50Q0-58 12-50Q24-52 32-38Z", silk, ribs), _part(oval(0, 2, 7, 7), GOLD),
              turn=32)


# What they put the lanterns out with, drawn to stand at any critter's side.
TOOLS = [snuffer, pail, fan]
CRITTERS = [turnip, alley_cat, wisp, toad, acorn, jelly, geode, wind_up_mouse, bat, squall]
