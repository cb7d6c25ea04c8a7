"""The town square before anything is built: bare plots round a ring of cobbles, under the hills at dusk."""

from random import Random

from carpentry import rail_fence
from fittings import bush
from heavens import cloud, fog, motes, new_moon, stars, streaks, twinkle
from houses import skyline
from pen import *
from plan import AIR, item_named
from surfaces import varied
from terrain import dabs, hill, peak, rock
from undergrowth import fern, pumpkin, reeds, toadstool, tuft, verge
from woodland import AUTUMN, EVERGREEN, MAPLE, fir, foliage, ivy, leaf, leafy_tree

rng = Random(39)
LEFT, RIGHT, WIDTH = -172, 1196, 1368
CANVAS = box(LEFT, 0, WIDTH, 768)
DUSK, TURF, PAVING = "#c8a8e8", "#407870", "#7c609c"
PLAZA = curve([(512, 378), (760, 392), (930, 436), (1030, 490), (1000, 574), (860, 602), (780, 640), (730, 684),
               (660, 704), (540, 708), (380, 694), (260, 660), (180, 606), (60, 576), (20, 510), (130, 452),
               (250, 396)], True)
STREAM = [(1230, 596, 26), (1130, 594, 30), (1040, 624, 36), (920, 634, 30), (826, 668, 46), (786, 724, 74),
          (776, 810, 110)]


def band(top, bottom):
    return LEFT, top, WIDTH, bottom - top


def sky():
    yield fill(CANVAS,
               linear((0, "#201868"), (.3, "#44309c"), (.58, "#8c44ac"), (.8, "#e8689c"), (1, "#ffb078"),
                      span=(0, 0, 0, 270)))
    yield glow(512, 250, 460, "#ffc888", .6, 130)
    yield streaks(rng, band(20, 240), 50, ("#ffb0d0", "#6038a8"), .1, width=10)
    yield stars(rng, band(0, 200), 200)
    yield new_moon(300, 58, 28)
    for x, y, width, height, body in ((-30, 120, 260, 34, "#8048b0"), (640, 120, 200, 26, "#8c48b0"),
                                      (1110, 150, 260, 36, "#9c50b0"), (220, 186, 240, 24, "#cc60a8")):
        yield cloud(rng, x, y, width, height, "#ffc0d4", body)


def summit():
    """The peak whose flat top waits for the Great Lantern."""
    yield place(peak(rng, 440, 130, "#c47cc4", "#8c54ac", "#f090a4"), 400, 320)
    yield place(peak(rng, 400, 126, "#c47cc4", "#8c54ac", "#f090a4"), 630, 320)
    crag = rounded([(370, 340), (420, 268), (438, 258), (446, 222), (462, 212), (468, 174), (556, 174), (560, 198),
                    (578, 208), (584, 244), (606, 258), (670, 340)], 7)
    crags = [[fill(rounded([(x, y), (x - 12, y + 6), (x - 22, y + 60), (x + 2, y + 44)], 3), "#d090d0", .45),
              fill(rounded([(x, y), (x + 2, y + 44), (x + 18, y + 66), (x + 11, y + 8)], 3), "#54348c", .35)]
             for x, y in ((486, 180), (540, 184), (464, 216), (562, 212), (490, 236), (542, 244), (440, 262),
                          (588, 260))]
    steps = (fill(oval(*along([(512, 184), (522, 204), (502, 230), (524, 262), (504, 300)], step / 20), 7 + step * .4,
                       1.7), "#f0c0dc", .6)
             for step in range(21))
    yield fill(crag, "#9060b4")
    yield clipped(crag, crescent(crag, -26, 0, "#5c3898", .4), crescent(crag, 4, 2, "#f8b8d8", .5), crags, steps,
                  fill(crag, linear((.3, "#e888a8", 0), (.85, "#e888a8", 1))))
    yield fill(oval(512, 175, 44, 6), "#c898d0")


def woods(crest, count, height, haze):
    for index in range(count):
        x, y = along(crest, (index + rng.random()) / count)
        tree = fir(rng, 120) if rng.random() < .6 else leafy_tree(rng, 110)
        yield place(hazed(tinted(tree, DUSK), AIR, haze), x, y + rng.uniform(2, 10),
                    height / 120 * rng.uniform(.7, 1.15))


def knoll(crest, track):
    """A far hill with a track that widens as it winds down."""
    (left, foot), (right, _) = crest[0], crest[-1]
    top = track[0][1]
    copses = (hazed(foliage(rng, rng.uniform(left, right), rng.uniform(top + 26, foot - 20), 11, 3,
                            ("#48448c", "#58549c", "#8078b4"), 6), AIR, .25)
              for _ in range(12))
    return hill(crest, "#645ca4", "#b870b0", dabs(rng, (left, top, right - left, 90), 130, ("#a890cc", "#48488c"), 9),
                fill(taper(track, 4, 7, 12), "#e8b0d0", .55), copses, stroke(curve(crest), "#f8b8d8", 3, .6), depth=120)


def hills():
    far = [(LEFT, 232), (-40, 220), (120, 250), (400, 296), (640, 296), (900, 250), (1060, 216), (RIGHT, 236)]
    yield hill(far, "#b068b8", "#e888a8", depth=90)
    yield knoll([(70, 320), (170, 266), (236, 226), (326, 226), (390, 268), (490, 330)],
                [(270, 228), (300, 244), (272, 264), (310, 300)])
    yield knoll([(540, 330), (618, 258), (680, 208), (822, 208), (890, 258), (1040, 320)],
                [(752, 208), (724, 228), (776, 252), (730, 300)])
    yield woods([(850, 232), (900, 268), (1000, 304)], 8, 26, .62)
    yield woods([(150, 280), (206, 246)], 4, 22, .62)
    yield fog(rng, band(270, 330), "#f8a8c0", .35)
    yield skyline(rng, [(190, 322), (512, 330), (1030, 320)], 46, 17,
                  linear("#7c4ca4", "#b470b4", span=(0, 280, 0, 340)))
    near = [(LEFT, 300), (-50, 292), (74, 282), (210, 316), (420, 332), (700, 326), (940, 322), (1080, 292),
            (RIGHT, 284)]
    yield woods(near[3:], 16, 40, .45)
    yield hill(near, "#60709c", TURF, dabs(rng, band(290, 768), 1500, ("#88c090", "#24445c", "#589878"), 12),
               stroke(curve(near), "#e8a8c8", 3, .6), depth=130)
    yield fill(box(LEFT, 470, WIDTH, 300), linear((0, "#14204c", 0), (1, "#14204c", .4)))


def common():
    """The hedges and rough grass behind the plots."""
    for hedge in ([(140, 312), (260, 336), (470, 344)], [(560, 344), (760, 340), (1040, 330)]):
        for step in range(16):
            x, y = along(hedge, (step + rng.random()) / 16)
            colours = AUTUMN[:4] if rng.random() < .2 else EVERGREEN[:4]
            yield hazed(foliage(rng, x, y - 3, rng.uniform(9, 17), rng.uniform(3, 7), colours, 8), "#6860a0", .4)
    yield fog(rng, band(330, 384), "#d8a0d0", .22)
    for _ in range(260):
        y = rng.uniform(350, 775)
        yield place(tuft(rng, y / 56, rng.choice(("#54907c", "#386c6c", "#68a080")), 5), rng.uniform(LEFT, RIGHT), y)


def lanes():
    """The ways out of the square: to the summit, to the mill and over the stream."""
    for lane in ([(512, 390, 56), (522, 356, 24), (510, 332, 12)], [(150, 450, 30), (112, 380, 22), (128, 334, 13),
                                                                    (76, 290, 8)], [(660, 690, 44), (690, 722, 34),
                                                                                    (742, 734, 24)], [(830, 736, 22),
                                                                                                      (880, 752, 28),
                                                                                                      (930, 790, 36)]):
        yield fill(ribbon(lane), "#9070a0", .75)
        for step in range(26):
            x, y, width = along(lane, step / 26)
            yield fill(oval(x + rng.uniform(-.4, .4) * width, y + rng.uniform(-4, 4), y / 150, y / 380),
                       varied(rng, "#b090bc"), .8)


def ring_of_setts(inner, outer, colour):

    def spot(radius, angle):
        x, y = polar(0, 0, radius, angle)
        return 512 + x * (1 + y / 3000), 548 + y * .37 * (1 + y / 3000)

    count = int(outer / 4.2)
    start, step = rng.uniform(0, 360), 360 / count
    for index in range(count):
        first, last = start + (index + rng.uniform(.03, .1)) * step, start + (index + rng.uniform(.9, .97)) * step
        corners = [spot(inner + 2, first), spot(outer - 1, first), spot(outer - 1, last), spot(inner + 2, last)]
        if 360 < corners[0][1] < 740:
            tone = varied(rng, colour)
            yield fill(rounded(corners, 6), linear((0, lighter(tone, .26)), (.3, tone), (1, darker(tone, .16))))


def plaza():
    setts = (ring_of_setts(radius, radius + 22, "#b080a4" if radius in (88, 110, 264) else PAVING)
             for radius in range(0, 620, 22))
    yield stroke(PLAZA, "#584868", 16, .5)
    yield stroke(PLAZA, "#382858", 9)
    yield fill(PLAZA, darker(PAVING, .3))
    yield clipped(PLAZA, setts,
                  (glow(rng.uniform(40, 990), rng.uniform(400, 700), 46, "#3c7068", .4, 13) for _ in range(22)),
                  fill(box(0, 370, 1040, 370), linear((0, "#d088b8", .55), (.35, "#8850a0", .08), (1, "#241048", .35))))
    yield stroke(PLAZA, "#ac8cbc", 5, dash="10 7.5")


def plot(name):
    """Trodden earth, and what is left of a wall."""
    item = item_named(name)
    half = item.width * .36
    yield glow(item.x, item.y - 8, half * 1.9, "#6c4468", 1, 22)
    for column in range(int(half * 2 / 11)):
        x, corner = item.x - half + column * 11, column in (0, 1, int(half * 2 / 11) - 1)
        for row in range(rng.randint(2, 4) if corner else rng.randint(0, 2)):
            yield solid(box(x + row % 2 * 3, item.y - 13 - row * 6.5, 10.5, 6.5, 2), varied(rng, "#a88cbc"), depth=1.6,
                        edge=.7)
    yield verge(rng, [(item.x - half, item.y - 6), (item.x + half, item.y - 6)], 4, 11, "#5c9478", 1)


def plots():
    yield map(plot, ("belfry", "clock_tower", "inn", "bookshop", "bakery", "potion_shop", "cottage"))
    puddle = curve([(472, 546), (490, 535), (516, 538), (544, 537), (548, 548), (526, 556), (502, 551), (482, 554)],
                   closed=True)
    yield fill(oval(512, 546, 64, 22), linear("#4c3468", "#6c4c7c"))
    yield stroke(oval(512, 546, 64, 22), "#b898c4", 4, dash="9 7")
    yield fill(puddle, linear("#c080b8", "#5850a8"), edge="#402c60", width=1), twinkle(524, 546, 4)
    yield verge(rng, [(462, 550), (512, 562), (562, 548)], 5, 11, "#5c9478", 2)
    for row in range(4):
        furrow = [(-24 + row * 4, 652 + row * 14), (100, 644 + row * 14), (206 + row * 10, 656 + row * 14)]
        yield fill(taper(furrow, 4, 15, 15, 4), linear("#84587c", "#54385c", "#382448"))
        yield ivy(rng, [(x, y - 3) for x, y in furrow], 7, "#488c68", 9)


def stream():
    water = ribbon(STREAM)
    ripples = []
    for _ in range(70):
        x, y, width = along(STREAM, rng.random())
        ripples.append(fill(oval(x + rng.uniform(-.5, .5) * width, y + rng.uniform(-12, 12), rng.uniform(4, 14), .9),
                            rng.choice(("#ffd0e8", "#a8e0ff")), rng.uniform(.25, .7)))
    yield stroke(water, "#1c3050", 18, .3), stroke(water, "#584868", 7)
    yield fill(water, linear("#b078cc", "#5c70cc", "#2c449c"))
    yield clipped(water, crescent(water, 3, 7, "#241c60", .55), ripples, stroke(water, "#c8e0ff", 2.4, .4))
    for amount, side in ((.1, 1), (.22, -1), (.33, 1), (.42, -1), (.5, 1), (.58, -1), (.9, 1), (.92, -1)):
        x, y, width = along(STREAM, amount)
        across = (side * width * .56, 0) if amount > .7 else (side * 6, side * width * .56 + 3)
        yield place(rock(rng, 44, 24, "#7c6ca4", "#4c8c70"), x + across[0], y + across[1], rng.uniform(.4, .6))
    yield verge(rng, [(x + 8, y + width * .5) for x, y, width in STREAM[:5]], 34, 13, "#488470", 3)
    yield (place(tinted(reeds(rng), DUSK), x, y, .3) for x, y in ((1010, 654), (866, 684), (1120, 618)))
    yield (place(rock(rng, 40, 14, "#9080b4"), x, y, .5) for x, y in ((764, 718), (787, 712), (810, 716)))


def wings():
    """What frames the picture on a wide screen."""
    yield woods([(LEFT, 330), (-90, 320), (-20, 330)], 6, 84, .28)
    yield woods([(1050, 340), (1120, 330), (RIGHT, 340)], 6, 90, .28)
    yield tinted([rail_fence(rng, [(-180, 604, 44), (-124, 610, 44), (-68, 620, 46), (-14, 634, 46)]),
                  rail_fence(rng, [(1050, 540, 36), (1100, 534, 36), (1150, 536, 36), (1200, 542, 36)]),
                  place(fir(rng, 230), 1160, 470), place(leafy_tree(rng, 190), 1096, 486),
                  place(leafy_tree(rng, 280), -122, 540),
                  (place(pumpkin(rng), x, y, size)
                   for x, y, size in ((-110, 668, .46), (-66, 684, .32), (1090, 560, .26))),
                  (place(toadstool(rng), x, y, size) for x, y, size in ((1074, 716, .3), (1096, 722, .2)))], DUSK)
    yield (place(fern(rng, 54, "#2c6c68"), x, y) for x, y in ((-40, 770), (1060, 776)))
    yield foliage(rng, -136, 752, 84, 46, EVERGREEN[:4], 20)
    yield foliage(rng, 1166, 746, 70, 54, EVERGREEN[:4], 20)


def meadow():
    edges = ([(10, 580), (170, 610), (250, 664), (380, 704), (640, 726)], [(800, 636), (870, 608), (1010, 584)],
             [(180, 764), (450, 768), (720, 768)], [(860, 760), (900, 690), (1040, 670)],
             [(-60, 480), (0, 420), (170, 400)])
    for edge in edges:
        yield verge(rng, edge, 14, 14, "#488470", 10)
        for _ in range(12):
            x, y = along(edge, rng.random())
            yield fill(scalloped(polar(x, y + 2, 1.5, angle) for angle in range(0, 360, 72)),
                       rng.choice(("#e8c8f8", "#f8c870")), .85)
    yield (tinted(bush(rng, x, y, size, flowers), DUSK)
           for x, y, size, flowers in ((-14, 560, 20, "#ff8cb0"), (1040, 470, 20, "#ffd060"), (268, 700, 13, "#ffd060"),
                                       (1040, 690, 18, "#ff8cb0"), (416, 770, 16, "#ff8cb0"), (8, 410, 16, "#ffd060"),
                                       (690, 776, 18, "#c8a0ff")))
    for _ in range(60):
        yield place(leaf(0, 0, rng.uniform(6, 10), rng.uniform(0, 360), darker(rng.choice(AUTUMN[1:4]), .15), MAPLE),
                    rng.uniform(LEFT, RIGHT), rng.uniform(430, 768), squash=.6)


sheet = Sheet()
sheet.picture("empty", (LEFT, 0, WIDTH, 768), sky(), summit(), hills(), common(), lanes(), plaza(), plots(), stream(),
              meadow(), wings(), motes(rng, band(400, 750), 26, "#ffd870", 1.3),
              fill(CANVAS, radial((.55, "#14062a", 0), (1, "#14062a", .55), centre=(.5, .45), radius=.74)))
sheet.print()
