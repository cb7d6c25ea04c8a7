"""The framed paintings before which Tilda stands in the dialogs. Each is centred on its origin."""

from random import Random

from carpentry import barrel, crate, nail, rail_fence
from confectionery import candy_cane, lollipop
from critters import cat, cobweb, flying_bat, frog, owl
from heavens import cloud, fog, full_moon, motes, new_moon, smoke, stars
from houses import arch, door, house, skyline
from lamps import bunting, candle, fairy_lights, halo, hung, lantern, paper_lantern, scrollwork
from pen import *
from surfaces import boards, cobbles, masonry, receding, timber, upright
from terrain import hill
from undergrowth import pumpkin, toadstool, verge
from woodland import bare_tree, fir, ivy, leafy_tree

WIDTH = 600


def sky(height, *colours):
    return fill(box(-WIDTH / 2, -height / 2, WIDTH, height), linear(*colours))


def street(rng, top, colour):
    return join(fill(box(-300, top, 600, 120), darker(colour, .45)),
                cobbles(rng, receding(upright(-380, top, 760, 90)), 26, 7, colour))


def lit_lane():
    rng = Random(4)
    string = [(-310, -112), (-250, -96), (-190, -116), (-150, -176)]
    garland = join(bunting(rng, string, 9, 15),
                   [place(paper_lantern(colour), *along(string, share), .62)
                    for share, colour in ((.24, "#ff8c3c"), (.58, "#ff5c8c"))])
    return join(sky(330, "#1c1860", "#4430a0", "#a04cb0", "#ff9880", "#ffd888"), stars(rng, (-300, -165, 600, 170), 60),
                cloud(rng, -200, 30, 240, 46, "#ffc0b0", "#b058b0"), cloud(rng, 210, 10, 220, 50, "#ffc0b0", "#a050b0"),
                skyline(rng, [(-300, 96), (0, 112), (300, 96)], 22, 34, "#8c50a8"),
                fog(rng, (-300, 90, 600, 30), "#ffb8a8"), street(rng, 114, "#9c74a8"),
                hazed(place(house(rng, 130, 2), -290, 132, .6), "#6c3c9c", .25),
                hazed(place(house(rng, 130, 2), 272, 134, .66, flip=True), "#6c3c9c", .2),
                halo(0, 130, 300, alpha=.6, ry=50), garland, place(garland, flip=True),
                motes(rng, (-300, -60, 600, 200), 22, "#ffe090"))


def dark_lane():
    rng = Random(9)
    string = [(-40, -140), (70, -84), (190, -82), (310, -122)]
    spots = [along(string, share) for share in (.2, .44, .68)]
    return join(sky(260, "#12103c", "#242870", "#44489c", "#7c6cb8"), stars(rng, (-300, -130, 600, 140), 50),
                new_moon(-262, -86, 22), cloud(rng, -30, -10, 260, 44, "#8888d8", "#3c4090"),
                skyline(rng, [(-300, 60), (0, 74), (300, 62)], 22, 32, "#34347c"),
                fog(rng, (-300, 56, 600, 30), "#9890e0"), street(rng, 80, "#545498"),
                tinted([place(bare_tree(rng, 260), -300, 104, .7), place(house(rng, 130, 2), 286, 104, .62, flip=True)],
                       "#8890e0"),
                stroke(curve(string), "#18143c", 2), [cold_lantern(x, y) for x, y in spots],
                tinted([place(pumpkin(rng), 214, 118, .5), place(pumpkin(rng, tall=1.2), 252, 126, .36)], "#a098e0"),
                fog(rng, (-300, 100, 600, 30), "#b0a8f0", .25))


def cold_lantern(x, y):
    """A paper lantern that has just been blown out."""
    paper = "M-7 8C-24 12 -25 36 -7 41H7C25 36 24 12 7 8Z"
    ribs = [stroke(f"M{side / 3} 8Q{side} 24 {side / 3} 41", "#2c2460", 1, .6) for side in (-20, -7, 7, 20)]
    caps = [fill(box(-8, top, 16, 5, 2), "#40305c", edge="#18143c", width=1) for top in (5, 39)]
    return place([smoke([(0, 6), (9, -10), (0, -24), (12, -42)], 7, "#d8d0ff", .5), stroke("M0 0V8", "#18143c", 1.5),
                  solid(paper, "#7064b0", ribs, depth=4), caps], x, y)


def signpost(rng):
    arrow = "M-44 -13L34 -15L52 0L34 15L-44 13L-38 0Z"

    def board(y, turn, flip, sign):
        grain = [stroke(f"M-40 {row}Q0 {row - 3} 44 {row}", "#7c4020", 1, .4) for row in (-7, 1, 8)]
        return place([solid(arrow, "#d09450", grain, depth=4, edge=2), nail(-24, 0), sign], -18 if flip else 18, y, 1,
                     turn, flip)

    home = fill("M-4 9V0H-8L6 -11L20 0H16V9H9V3H3V9Z", "#6c3018")
    star = fill(rounded([polar(8, 1, 5 + 6 * (k % 2), 36 * k + 90) for k in range(10)], 1), "#6c3018")
    return join(glow(0, 0, 44, "#14062a", .6, 9), timber(rng, (0, 0), (4, -142), 14), board(-116, -6, False, star),
                board(-78, 5, True, home), place(owl(), 6, -140, .62))


def crossroads():
    rng = Random(21)
    road = "M-40 140C20 90 110 76 96 52C90 44 70 42 62 36L76 36C100 42 128 48 132 60C190 54 240 44 310 46V58" \
           "C250 60 190 72 168 88C150 104 160 124 176 140Z"
    return join(sky(260, "#2c2478", "#6c3ca8", "#e8689c", "#ffd888", "#ffd888"), stars(rng, (-300, -130, 600, 90), 30),
                full_moon(rng, 20, -34, 46), cloud(rng, -220, -20, 220, 40, "#ffc8b0", "#b858a8"),
                place(flying_bat(), 4, -52, .4), place(flying_bat(), 44, -30, .28),
                skyline(rng, [(-80, 38), (60, 34), (170, 42)], 10, 22, "#a05ca8"),
                hill([(-310, 22), (-140, 40), (60, 34), (310, 30)], "#8c7858", "#34484c",
                     fill(road, linear("#ffd8a0", "#c08c78"), edge="#6c5048", width=1.2), depth=100, rim="#ffc880"),
                hazed(place(leafy_tree(rng, 220), 282, 62, .66), "#c060a0", .2),
                place(rail_fence(rng, [(-310, 96, 44), (-250, 88, 42), (-196, 82, 38)])),
                place(signpost(rng), 196, 112, .98), place(pumpkin(rng, face=1), 246, 126, .5),
                verge(rng, [(160, 120), (230, 130), (300, 126)], 12, 16, "#4c7c48"),
                motes(rng, (-100, 20, 400, 100), 14, "#ffe090"))


def attic():
    rng = Random(33)
    wall = boards(rng, upright(-300, -165, 600, 270), 13, "#7c4858")
    return join(fill(box(-300, -165, 600, 330), "#341838"), wall,
                fill(box(-300, -165, 600, 270), linear((0, "#240c48", .75), (1, "#240c48", .15))),
                boards(rng, receding(upright(-420, 104, 840, 70), 1.6), 14, "#9c5c40"),
                timber(rng, (-310, 104), (310, 104), 12), timber(rng, (-320, -40), (-150, -180), 26),
                timber(rng, (320, -40), (150, -180), 26), place(cobweb(70), -222, -104, 1, 6),
                fairy_lights([(-190, -140), (-80, -112), (80, -112), (190, -140)], 13, ("#ffb13d", "#ff78a8", "#78e0d0")),
                place(barrel(rng), -268, 128, 1.1), place(crate(rng, 84, 62), 252, 130),
                place(candle(rng, 26), 276, 68), place(cat(), 240, 70, .72), hung(lantern(), 232, -110, 24, .9),
                halo(60, 10, 230, alpha=.5), motes(rng, (-260, -100, 520, 200), 26, "#ffe090"))


def gate_wing():
    """The left one, hinged at x = -112."""
    def top(x):
        return -46 - 50 * (1 - (x / 112) ** 2)

    bars = range(-100, 0, 19)
    tips = (fill(f"M{x} {top(x) - 26}q8 12 0 17q-8 -5 0 -17Z", "#ffd04e", edge="#5a2608", width=1.2) for x in bars)
    return join([scrollwork(f"M{x} 112V{top(x) - 10}", 4) for x in bars], tips,
                scrollwork(curve([(x, top(x) + 6) for x in (-112, -84, -56, -28, 0)]), 5),
                scrollwork("M-112 44H0M-112 100H0", 5),
                [scrollwork(f"M{x} 96c-20 -6 -20 -34 0 -44c20 10 20 38 0 44", 2.4) for x in (-81, -43)])


def gate_pillar(rng):
    shaft = upright(-26, -150, 52, 150)
    return join(fill(box(-27, -150, 54, 150), "#3c2c64"), masonry(rng, shaft, 2, 6, "#a08cc0"),
                solid(box(-34, -164, 68, 16, 4), "#b8a4d4", depth=4),
                place(pumpkin(rng, face=rng.randrange(2)), 0, -163, .56),
                ivy(rng, [(-22, 0), (-8, -40), (-24, -84), (-10, -120)], 14, size=10))


def gate():
    rng = Random(5)
    wall = join(fill(box(-310, 40, 160, 80), "#342858"), masonry(rng, upright(-310, 40, 160, 78), 5, 3, "#8470ac"))
    return join(sky(280, "#1c1860", "#4430a0", "#b054b0", "#ffb888"), stars(rng, (-300, -140, 600, 150), 50),
                skyline(rng, [(-130, 84), (0, 76), (130, 84)], 9, 34, "#9c58a8"), halo(0, 60, 170, alpha=.7),
                [hazed(place(fir(rng, height), x, 90), "#5434a0", .4)
                 for x, height in ((-280, 190), (-212, 140), (222, 160), (286, 200))],
                street(rng, 96, "#9c74a8"), halo(0, 108, 150, alpha=.6, ry=26), wall, place(wall, flip=True),
                gate_wing(), place(gate_wing(), flip=True), place(gate_pillar(rng), -138, 120, 1),
                place(gate_pillar(rng), 138, 120, 1, flip=True), place(toadstool(rng), 190, 130, .3),
                verge(rng, [(-300, 124), (-170, 124)], 9, 16, "#3c7058"),
                verge(rng, [(170, 126), (300, 124)], 9, 16, "#3c7058"))


def jar(rng, x, y):
    """One of the bottles on a shelf, standing on (x, y)."""
    half, height = rng.uniform(10, 16), rng.uniform(26, 42)
    shape = rng.choice((f"M-4 {-height}V{-height * .66}"
                        f"C{-half * 1.5} {-height * .5} {-half * 1.3} 0 {-half * .5} 0H{half * .5}"
                        f"C{half * 1.3} 0 {half * 1.5} {-height * .5} 4 {-height * .66}V{-height}Z",
                        rounded([(-4, -height), (-4, -height * .6), (-half, 0), (half, 0), (4, -height * .6),
                                 (4, -height)], 4),
                        box(-half * .8, -height, half * 1.6, height, 7)))
    brew = rng.choice(("#62dc24", "#ff68b0", "#48b4ff", "#ffc83c", "#b85cfa"))
    return place([halo(0, -12, 28, brew, .3), solid(box(-4.5, -height - 6, 9, 8, 2), "#c88848", depth=2, edge=1),
                  solid(shape, "#a898d8", fill(box(-30, -height * .55, 60, 40), linear(lighter(brew), darker(brew))),
                        depth=4, edge=1.2)],
                 x, y)


def shelf(rng, left, right, y):
    return join([jar(rng, x + rng.uniform(-3, 3), y - 4) for x in range(left + 20, right - 10, 34)],
                glow((left + right) / 2, y + 12, (right - left) * .6, "#14062a", .5, 12),
                timber(rng, (left, y), (right, y), 9))


def awning(width, stripes):
    step = width / stripes
    for index in range(stripes):
        x = index * step - width / 2
        yield solid(f"M{x} -20h{step}V14a{step / 2} 15 0 0 1 {-step} 0Z", ("#e03450", "#ffe8c0")[index % 2], depth=4,
                    edge=1.2)


def shop():
    """Its counter, on the right, has its top at y = 92."""
    rng = Random(14)
    wall = join(fill(box(-300, -140, 600, 280), "#30184c"), masonry(rng, upright(-310, -140, 620, 280), 11, 9, "#5c3884"),
                shelf(rng, -300, -60, -48), shelf(rng, -300, -60, 26), shelf(rng, 216, 320, -48),
                shelf(rng, 216, 320, 26))
    return join(hazed(wall, "#40206c", .25), halo(100, 20, 200, alpha=.75), hung(lantern(), -16, -130, 34, .8),
                boards(rng, upright(-40, 104, 350, 44), 9, "#84482c"),
                solid("M-38 78H310V100H-54Z", "#d09050", depth=3), solid(box(-56, 98, 370, 12, 4), "#a86034", depth=3),
                place(cat(), 262, 92, .8), glow(0, -104, 400, "#14062a", .5, 22), place(awning(600, 14), 0, -140))


def herbs(rng, x, y, colour):
    """A bunch hung up to dry."""
    drop = rng.uniform(10, 24)
    leaves = [place(solid(f"M0 0C-9 12 -8 {length - 8} 0 {length}C8 {length - 8} 9 12 0 0Z", colour, depth=3, edge=1),
                    0, drop, 1, turn) for turn, length in ((-26, 32), (26, 30), (-9, 42), (10, 38))]
    return place([stroke(f"M0 0V{drop}", "#d0a468", 2), leaves, fill(box(-5, drop, 10, 5, 2), "#e03450")], x, y)


def brewing_room():
    """Granny's workbench, as high as the shop's counter."""
    rng = Random(17)
    pane = arch(104, 132)
    view = clipped(pane, fill(pane, linear("#141858", "#3444a8", "#70a8d8")), stars(rng, (-52, -132, 104, 110), 18),
                   new_moon(20, -92, 15), place(fir(rng, 80), -28, 8), place(fir(rng, 56), 30, 8))
    frame = pane + "M0 0V-132M-52 -62H52"
    wall = join(fill(box(-300, -140, 600, 280), "#102c3c"), boards(rng, upright(-310, -140, 620, 280), 15, "#2c7078"),
                shelf(rng, 206, 320, -30))
    bunches = zip((30, 74, 132, 176, 250), ("#78b840", "#b078e0", "#e8a838", "#58a868", "#e87890"))
    return join(hazed(wall, "#183858", .3), place([view, stroke(frame, "#34121a", 9), stroke(frame, "#a86034", 5)], -50, 36),
                timber(rng, (-112, 40), (12, 40), 9), halo(104, 24, 190, "#c8ffb0", .55),
                [herbs(rng, x, -122, colour) for x, colour in bunches], timber(rng, (-310, -128), (310, -128), 22),
                place(cobweb(60), -296, -116), [timber(rng, (x, 104), (x, 150), 18) for x in (-16, 270)],
                solid("M-38 78H310V100H-54Z", "#b87848", depth=3), solid(box(-56, 98, 370, 14, 4), "#84482c", depth=3),
                place(candle(rng, 30), -14, 92), place(frog(), 236, 92, .8), place(candle(rng, 44, 12), 282, 90),
                motes(rng, (-20, -70, 300, 140), 16, "#d8ffb0"))


def market():
    """A stall at dusk, as high as the shop's counter."""
    rng = Random(27)
    cloth = [solid(f"M{x} 98h40v26a20 12 0 0 1 -40 0Z", ("#2ca8a0", "#ffe8c0")[index % 2], depth=3, edge=1.2)
             for index, x in enumerate(range(-44, 300, 40))]
    return join(sky(280, "#342484", "#8c44b0", "#ff8c8c", "#ffd888", "#ffd888"), stars(rng, (-300, -140, 600, 90), 26),
                cloud(rng, -60, -30, 240, 42, "#ffd0b0", "#c060a8"),
                skyline(rng, [(-300, 66), (0, 78), (300, 66)], 20, 38, "#a058a8"), street(rng, 80, "#a87ca8"),
                hazed(place(house(rng, 130, 2), -286, 104, .62), "#8c48a0", .3), halo(104, 30, 170, alpha=.5),
                [timber(rng, (x, 100), (x, -150), 11) for x in (-26, 286)],
                bunting(rng, [(-26, -124), (70, -98), (190, -98), (286, -124)], 11, 20),
                fill(box(-38, 100, 350, 50), "#48243c"), solid("M-30 78H310V100H-46Z", "#d09050", depth=3), cloth,
                place(lollipop(rng, 160), 226, 84, .62), place(candy_cane(), 262, 84, .56),
                place(pumpkin(rng), 246, 96, .46))


def doorstep():
    """Where the owl post leaves its parcels: the top step is as high as the shop's counter."""
    rng = Random(12)
    wall = join(fill(box(-40, -140, 340, 230), "#4c2444"), masonry(rng, upright(-40, -140, 350, 230), 8, 10, "#b0687c"),
                timber(rng, (-40, -150), (-40, 90), 16))
    steps = [solid(box(104 - half, top, 2 * half, 34, 7), "#b098c8", depth=5) for half, top in ((168, 108), (136, 78))]
    return join(sky(280, "#1c1860", "#4430a0", "#b054b0", "#ffb888"), stars(rng, (-300, -140, 270, 150), 30),
                full_moon(rng, -84, -84, 28), skyline(rng, [(-300, 80), (-160, 90), (-30, 84)], 9, 34, "#8c50a8"),
                street(rng, 88, "#846098"), wall, place(door(rng, 56, 76, "#2c8c94"), 104, 82, 2.4),
                ivy(rng, [(-34, 84), (-20, 10), (-34, -60), (4, -130)], 22, size=11), hung(lantern(), 250, -140, 30, 1),
                halo(104, 30, 150, alpha=.45), steps, place(pumpkin(rng, face=1), 262, 122, .62),
                place(owl(), 264, 76, .72), motes(rng, (-60, -100, 340, 200), 14, "#ffe090"))


def turret_room():
    """240 wide."""
    rng = Random(8)
    pane = arch(150, 220)
    view = clipped(pane, fill(pane, linear("#1c1860", "#5434a0", "#e8689c")), stars(rng, (-75, -220, 150, 170), 26),
                   full_moon(rng, 26, -160, 28), skyline(rng, [(-80, -10), (0, -16), (80, -8)], 6, 30, "#5c3088"))
    return join(fill(box(-120, -180, 240, 360), "#30184c"), masonry(rng, upright(-130, -180, 260, 360), 5, 12, "#6c4890"),
                place([view, stroke(pane, "#34121a", 13), stroke(pane, "#a86034", 9)], 0, 74),
                ivy(rng, [(-112, 60), (-98, -20), (-104, -100), (-60, -164)], 22, size=11), halo(0, 110, 170, alpha=.45))


def add(name, painting, height, width=WIDTH):
    bounds = (-width / 2, -height / 2, width, height)
    outline = box(*bounds, 20)
    sheet.picture(name, bounds, clipped(outline, painting, stroke(outline, "#14062a", 22, .14),
                                        stroke(outline, "#14062a", 14, .2)),
                  stroke(outline, "#5a2608", 9), stroke(outline, linear("#fff6b8", "#ffd04e", "#c87818"), 5), bleed=6)


sheet = Sheet()
add("lit_lane", lit_lane(), 330)
add("dark_lane", dark_lane(), 260)
add("crossroads", crossroads(), 260)
add("attic", attic(), 330)
add("gate", gate(), 280)
add("shop", shop(), 280)
add("brewing_room", brewing_room(), 280)
add("market", market(), 280)
add("doorstep", doorstep(), 280)
add("turret_room", turret_room(), 360, 240)
sheet.print()
