"""Things that appear both on a special gem's badge and in its effect. Each fills a box of 100 by 100."""

from brush import (BLUE, BONE, GOLD, IRON, Material, RED, WHITE, WOOD, YELLOW, bead, blush, both_sides, cord, dot, eye,
                   form, star_outline, streak, symmetric, trim, turned)
from pen import fill, glow, linear, oval, stroke

BAT = Material("#c0a4f4", "#7854c4", "#4c2c94", "#2c1468", "#1c0840")
WING = Material("#ff7080", "#e0305c", "#a01450", "#640834", "#1c0840")


def spark(x, y, size=1):
    return [glow(x, y, 20 * size, "#ffb13d", .95),
            fill(star_outline(x, y, 13 * size, 5 * size, 7, 0), "#ffe860", edge="#f06a0c", width=1.2),
            dot(x, y, 4 * size)]


def rocket(turn=0):
    """It points up before it is turned."""
    fin = "M62 58C76 62 82 76 80 91C74 84 68 81 60 80Z"
    hull = symmetric("M50 1C64 12 71 28 70 46C70 60 66 72 62 82L50 83")
    bands = [fill("M0 0H100V24Q50 36 0 24Z", RED.flat((1, .5)), edge=RED.outline, width=1.2),
             fill("M0 66Q50 76 100 66V90H0Z", RED.flat((1, .5)), edge=RED.outline, width=1.2)]
    return [turned(turn, both_sides(trim(fin, GOLD, 2.4)), trim("M41 80H59L62 90H38Z", IRON, 2)),
            form(hull, BONE._replace(outline=RED.outline), bands, turn=turn, small=True, edge=2.6),
            turned(turn, trim(oval(50, 48, 10), GOLD), bead(50, 48, 6.5, BLUE),
                   streak([(47, 9), (40, 17), (37, 25)], 3))]


def broom(turn=0):
    """Its handle points up before it is turned."""
    straw = symmetric("M50 48L59 48C73 58 77 78 74 98L66 91L61 101L55 93L50 102")
    stalks = stroke("M44 58Q35 72 35 89M50 60V92M56 58Q65 72 65 89", "#b4620e", 2)
    return [turned(turn, cord("M50 50C47 34 54 20 49 2", WOOD, 9, 2.6)),
            form(straw, YELLOW._replace(body="#ffcc48", outline=WOOD.outline), stalks, turn=turn, small=True, edge=2.6),
            turned(turn, trim("M38 45Q50 49 62 45L65 56Q50 61 35 56Z", RED, 2.2))]


def dynamite_stick(x=50, top=20, foot=92, half=13):
    outline = f"M{x - half} {top}Q{x} {top - 9} {x + half} {top}V{foot}Q{x} {foot + 9} {x - half} {foot}Z"
    return [fill(outline, linear(RED.body, RED.light, RED.body, RED.deep, RED.shadow, towards=(1, 0)), edge=RED.outline,
                 width=2.4),
            fill(oval(x, top, half - 1, 4), "#ffc8a0", edge=RED.outline, width=.9),
            streak([(x - half * .45, top + 8), (x - half * .45, top + 22), (x - half * .45, foot - 8)], 3, alpha=.8)]


def bat_wing():
    """The right wing, whose shoulder is the origin."""
    skin = "M0-6C10-24 26-32 38-30C54-28 66-12 69 8C61 1 52 4 49 15C41 7 30 10 27 21C20 12 8 12 0 16Z"
    return [fill(skin, WING.flat((.2, 1)), edge=WING.outline, width=2.4),
            stroke("M37-27Q48-8 49 12M37-27Q32-4 27 17", WING.outline, 1.8, .7),
            cord("M0-5C10-23 26-31 38-29C54-27 65-12 68 6", BAT, 3.6, 1)]


def bat_body():
    body = symmetric("M50 26C54 26 57 26 60 27C63 19 69 13 76 10C80 19 80 30 76 38C82 48 80 60 72 67C71 80 62 88 50 88")
    side = [fill("M65 29C67 24 70 20 74 17C75 22 75 28 73 33Z", "#f088c0"), blush(70, 59, 5)]
    return [form(body, BAT, both_sides(side), fill(oval(50, 80, 12, 10), BAT.light, .6), small=True, bounce="#c0a0ff"),
            eye(39, 47, 8, 9, (1, 1), white="#fff4a0"), eye(61, 47, 8, 9, (-1, 1), white="#fff4a0"),
            both_sides(fill("M53 63L59 61L57 69Z", WHITE)), stroke("M40 60Q50 66 60 60", BAT.outline, 2)]
