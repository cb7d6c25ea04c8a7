"""The town square before anything is built: bare plots round a ring of cobbles, under the hills at dusk."""

from random import Random

from carpentry import rail_fence
from heavens import cloud, fog, motes, new_moon, stars, streaks
from houses import skyline
from pen import *
from plan import AIR, item_named
from surfaces import masonry, patch, varied
from terrain import dabs, hill, peak, rock
from undergrowth import fern, pumpkin, reeds, toadstool, tuft, verge
from woodland import AUTUMN, EVERGREEN, MAPLE, fir, foliage, leaf, leafy_tree

rng = Random(39)
LEFT, RIGHT, WIDTH = -172, 1196, 1368
CANVAS = box(LEFT, 0, WIDTH, 768)
DUSK, TURF, PAVING = "#c8a8e8", "#3c7470", "#8468a4"
PLAZA = curve([(512, 378), (760, 392), (930, 436), (1030, 490), (990, 566), (850, 596), (750, 640), (700, 690), (720, 730),
               (660, 716), (540, 704), (380, 690), (260, 650), (190, 596), (60, 570), (20, 510), (130, 452), (250, 396)], True)
STREAM = [(1230, 584, 30), (1060, 612, 32), (920, 630, 36), (826, 660, 50), (796, 716, 72), (776, 810, 104)]


def band(top, bottom):
    return LEFT, top, WIDTH, bottom - top


def sky():
    yield fill(CANVAS, linear((0, "#201868"), (.3, "#44309c"), (.58, "#8c44ac"), (.8, "#e8689c"), (1, "#ffb078"),
                              span=(0, 0, 0, 270)))
    yield glow(512, 250, 460, "#ffc888", .6, 130)
    yield streaks(rng, band(20, 240), 50, ("#ffb0d0", "#6038a8"), .1, width=10)
    yield stars(rng, band(0, 200), 200)
    yield new_moon(332, 58, 28)
    for x, y, width, height, body in ((-30, 120, 260, 34, "#8048b0"), (640, 120, 200, 26, "#8c48b0"),
                                      (1110, 150, 260, 36, "#9c50b0"), (220, 186, 240, 24, "#cc60a8")):
        yield cloud(rng, x, y, width, height, "#ffc0d4", body)


def summit():
    """The peak whose flat top waits for the Great Lantern."""
    yield place(peak(rng, 420, 110, "#c47cc4", "#8c54ac", "#f090a4"), 400, 290)
    yield place(peak(rng, 380, 104, "#c47cc4", "#8c54ac", "#f090a4"), 630, 290)
    crag = rounded([(390, 310), (440, 240), (458, 218), (468, 186), (476, 172), (548, 172), (558, 196), (574, 214), (590, 250),
                    (650, 310)], 8)
    yield fill(crag, linear("#9c64b8", "#a864b4", "#e488a8"))
    yield clipped(crag, fill("M524 170L516 200L536 226L526 262L556 320H680V170Z", "#5c3898", .35),
                  fill("M482 180L470 224L448 262L476 232ZM504 186L492 232L500 270L502 226Z", "#5c3898", .25),
                  fill(oval(512, 174, 40, 6), "#d8a0d8"), stroke("M500 180q-22 12 8 22t-14 24t16 30", "#f0b8d8", 2, .5))


def woods(crest, count, height, haze):
    for index in range(count):
        x, y = along(crest, (index + rng.random()) / count)
        tree = fir(rng, 120) if rng.random() < .6 else leafy_tree(rng, 110)
        yield place(hazed(tinted(tree, DUSK), AIR, haze), x, y + rng.uniform(2, 10), height / 120 * rng.uniform(.7, 1.15))


def hills():
    far = [(LEFT, 232), (-40, 220), (120, 250), (400, 276), (640, 270), (900, 244), (1060, 216), (RIGHT, 236)]
    yield skyline(rng, [(990, 228), (1060, 218), (1130, 226)], 9, 12, "#a860b4")
    yield hill(far, "#b068b8", "#e888a8", depth=90)
    yield hill([(90, 310), (190, 254), (282, 220), (370, 256), (480, 320)], "#7858ac", "#b870b0",
               stroke("M284 224q30 14 0 26t30 30", "#e8b0d0", 3, .4), rim="#f0a8d0", depth=100)
    yield hill([(540, 320), (630, 250), (700, 206), (790, 204), (880, 256), (1040, 310)], "#7454a8", "#b870b0",
               stroke("M752 208q-40 16 6 28t-30 34", "#e8b0d0", 4, .4), rim="#f0a8d0", depth=110)
    yield woods([(836, 236), (900, 268), (1000, 300)], 8, 26, .62)
    yield woods([(160, 274), (220, 244)], 4, 22, .62)
    yield fog(rng, band(270, 330), "#f8a8c0", .35)
    near = [(LEFT, 300), (-50, 292), (74, 280), (210, 314), (420, 326), (700, 320), (940, 318), (1080, 292), (RIGHT, 284)]
    yield woods(near[3:], 30, 40, .45)
    yield hill(near, "#68689c", TURF, dabs(rng, band(290, 768), 900, ("#78b088", "#24445c", "#588c78"), 13), rim="#e8a8c8",
               depth=150)
    yield fill(box(LEFT, 470, WIDTH, 300), linear((0, "#14204c", 0), (1, "#14204c", .55)))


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
    setts = (ring_of_setts(radius, radius + 22, "#b080a4" if radius in (88, 110, 264) else PAVING) for radius in range(0, 620, 22))
    yield stroke(PLAZA, "#584868", 16, .5)
    yield stroke(PLAZA, "#382858", 9)
    yield fill(PLAZA, darker(PAVING, .3))
    yield clipped(PLAZA, setts, (glow(rng.uniform(40, 990), rng.uniform(400, 700), 46, "#3c7068", .4, 13) for _ in range(22)),
                  fill(box(0, 370, 1040, 370), linear((0, "#d088b8", .55), (.35, "#8850a0", .08), (1, "#241048", .35))))
    yield stroke(PLAZA, "#ac8cbc", 5, dash="10 7.5")


def plot(name):
    """Trodden earth, and what is left of a wall."""
    item = item_named(name)
    half = item.width * .44
    earth = blob(0, -6, half * 1.15, 9 + half * .12, rng, .08, 10)
    stubs = [masonry(rng, patch([(x, -6 - rows * 5), (x, -6)], [(x + width, -6 - rows * 5), (x + width, -6)]), int(width / 9), rows, "#a088b4")
             for x, width, rows in ((-half * .8, 20, rng.choice((2, 3))), (-half * .8, half * .9, 1), (half * .75 - 19, 19, 2))]
    return place([fill(earth, linear("#745078", "#906484"), .9), stubs, place(tuft(rng, 11, "#5c9478"), half * .3, -4)], item.x, item.y)


def plots():
    yield map(plot, ("belfry", "clock_tower", "inn", "bookshop", "bakery", "potion_shop", "cottage"))
    yield fill(oval(512, 548, 62, 22), linear("#4c3468", "#6c4c7c"), edge="#b898c4", width=2.4)
    yield verge(rng, [(470, 548), (512, 556), (556, 546)], 5, 11, "#5c9478")
    yield fill(blob(100, 676, 130, 30, rng, .08), linear("#4c3454", "#382448"), .9)
    yield (stroke(f"M{-10 + row * 6} {660 + row * 11}q100 -12 {210 - row * 4} 2", "#74506c", 3, .6) for row in range(4))


def stream():
    water = ribbon(STREAM)
    ripples = []
    for _ in range(70):
        x, y, width = along(STREAM, rng.random())
        ripples.append(fill(oval(x + rng.uniform(-.5, .5) * width, y + rng.uniform(-12, 12), rng.uniform(4, 14), .9),
                            rng.choice(("#ffd0e8", "#a8e0ff")), rng.uniform(.25, .7)))
    yield stroke(water, "#283050", 9)
    yield fill(water, linear("#b078cc", "#5c70cc", "#2c449c"))
    yield clipped(water, crescent(water, 3, 7, "#241c60", .55), ripples, stroke(water, "#c8e0ff", 2.4, .4))
    for amount, side in ((.1, 1), (.22, -1), (.33, 1), (.42, -1), (.5, 1), (.58, -1), (.9, 1), (.92, -1)):
        x, y, width = along(STREAM, amount)
        across = (side * width * .56, 0) if amount > .7 else (side * 6, side * width * .56 + 3)
        yield place(rock(rng, 44, 24, "#7c6ca4", "#4c8c70"), x + across[0], y + across[1], rng.uniform(.4, .6))
    yield (place(tinted(reeds(rng), DUSK), x, y, .3) for x, y in ((1010, 644), (872, 676), (1120, 626)))
    yield (place(rock(rng, 40, 14, "#9080b4"), x, y, .5) for x, y in ((776, 712), (798, 708), (819, 712)))


def wings():
    """What frames the picture on a wide screen."""
    yield woods([(LEFT, 330), (-90, 320), (-20, 330)], 6, 84, .28)
    yield woods([(1050, 340), (1120, 330), (RIGHT, 340)], 6, 90, .28)
    yield tinted([rail_fence(rng, [(-180, 604, 44), (-124, 610, 44), (-68, 620, 46), (-14, 634, 46)]),
                  rail_fence(rng, [(1050, 540, 36), (1100, 534, 36), (1150, 536, 36), (1200, 542, 36)]),
                  place(fir(rng, 230), 1160, 470), place(leafy_tree(rng, 190), 1096, 486), place(leafy_tree(rng, 280), -122, 540),
                  (place(pumpkin(rng), x, y, size) for x, y, size in ((-110, 668, .46), (-66, 684, .32), (1090, 560, .26))),
                  (place(toadstool(rng), x, y, size) for x, y, size in ((1074, 716, .3), (1096, 722, .2)))], DUSK)
    yield (place(fern(rng, 54, "#2c6c68"), x, y) for x, y in ((-40, 770), (1060, 776)))
    yield foliage(rng, -136, 752, 84, 46, EVERGREEN[:4], 20)
    yield foliage(rng, 1166, 746, 70, 54, EVERGREEN[:4], 20)


def meadow():
    edges = ([(10, 580), (170, 610), (250, 664), (380, 704), (640, 726)], [(760, 640), (850, 604), (1010, 580)],
             [(180, 764), (450, 768), (720, 768)], [(860, 760), (900, 690), (1040, 670)], [(-60, 480), (0, 420), (170, 400)])
    for edge in edges:
        yield verge(rng, edge, 14, 14, "#488470", 10)
        for _ in range(12):
            x, y = along(edge, rng.random())
            yield fill(scalloped(polar(x, y + 2, 1.5, angle) for angle in range(0, 360, 72)), rng.choice(("#e8c8f8", "#f8c870")), .85)
    for _ in range(60):
        yield place(leaf(0, 0, rng.uniform(6, 10), rng.uniform(0, 360), darker(rng.choice(AUTUMN[1:4]), .15), MAPLE),
                    rng.uniform(LEFT, RIGHT), rng.uniform(430, 768), squash=.6)


sheet = Sheet()
sheet.picture("empty", (LEFT, 0, WIDTH, 768), sky(), summit(), hills(), plaza(), plots(), stream(), meadow(), wings(),
              motes(rng, band(400, 750), 26, "#ffd870", 1.3),
              fill(CANVAS, radial((.55, "#14062a", 0), (1, "#14062a", .55), centre=(.5, .45), radius=.74)))
sheet.print()
