"""Clockwork Tower: the road is a brass gangway up the tower's face, round the great dial and past the bells."""

from carpentry import rope
from clockwork import BRASS, COPPER, STEEL, bell, cog, cog_outline, gauge, oil_can, polished, rivet
from critters import flying_bat, mouse, owl
from crossings import archway, rampart
from folk import face, hen, notes
from furnishings import CRIMSON, banner
from heavens import cloud, motes, new_moon, smoke, stars, twinkle
from houses import ROOFS, arch, turret, window
from lamps import bunting, halo, hung, lantern, lit_glass, scrollwork
from land import mottling
from pen import *
from roads import HALF, band, bed, planks, rails, steps
from route import LEFT, RIGHT, WIDTH
from scene import Scene
from surfaces import boards, masonry, patch, timber, upright, varied
from terrain import peak

WALL = "#544ca0"
WEST, EAST = 60, 964
IRONWORK = "#383478"
# x, y, radius, metal, spokes
TRAINS = ((540, 1030, 54, BRASS, 5), (624, 1040, 40, COPPER, 4), (686, 1026, 30, STEEL, 0), (150, 960, 104, COPPER, 6),
          (120, 1104, 54, BRASS, 4), (262, 984, 30, STEEL, 0), (900, 660, 112, BRASS, 6), (842, 812, 58, COPPER, 4),
          (930, 864, 50, STEEL, 4), (820, 520, 50, STEEL, 4), (900, 476, 44, COPPER, 0), (104, 560, 62, BRASS, 5),
          (128, 452, 52, STEEL, 4), (94, 650, 34, COPPER, 0), (600, 250, 56, COPPER, 5), (676, 272, 30, BRASS, 0))


def numeral(hour):
    letters = "XII I II III IV V VI VII VIII IX X XI".split()[hour]
    return tag("text", letters, y=-122, font_family="Vollkorn", font_weight="900", font_size=29, text_anchor="middle",
               fill="#483078")


def dial(rng):

    def hand(length):
        return solid(
            f"M-5 30L-3 {46 - length}C-22 {44 - length} -12 {22 - length} 0 {-length}"
            f"C12 {22 - length} 22 {44 - length} 3 {46 - length}L5 30Z",
            "#f0a828", depth=2, edge=1.8)

    glass = oval(0, 0, 166)
    night = [stars(rng, (-100, -100, 200, 300), 70), new_moon(-30, 42, 24), twinkle(44, 40, 9, "#ffe080")]
    yield [
        glow(8, 16, 250, SHADOW, .9),
        halo(0, 0, 330, "#ffe0a0", .45),
        cog(200, darker(BRASS, .1), 0, 14),
        stroke(oval(0, 0, 172), darker(BRASS, .7), 14),
        stroke(oval(0, 0, 172), polished(BRASS), 11)]
    yield [
        fill(glass, radial("#fffce8", "#ffe8b0", "#f0b870", centre=(.45, .42), radius=.6)),
        clipped(glass, crescent(glass, 5, 8, "#a05838", .3))]
    yield stroke(
        "".join(line(polar(0, 0, 152, angle), polar(0, 0, 160, angle))
                for angle in range(0, 360, 6)) + oval(0, 0, 151) + oval(0, 0, 112), "#a06850", 1.6)
    yield (place(numeral(hour), turn=hour * 30) for hour in range(12))
    yield [
        fill(oval(0, 0, 96), radial("#6878e0", "#303094", centre=(.5, .5), radius=.55), edge=BRASS, width=5),
        clipped(oval(0, 0, 96), night)]
    yield [place(hand(length), turn=turn) for length, turn in ((108, -8), (150, -58))]
    yield [
        rivet(0, 0, 12), (rivet(*polar(0, 0, 172, angle)) for angle in range(0, 360, 15)),
        place(mouse(), -82, -54, .8, 30)]


def cuckoo_house(rng):
    spring = stroke("M-4 -34" + "l-5 -8l-5 8" * 5, STEEL, 2.4)
    return join(glow(6, -30, 90, SHADOW, .7),
                boards(rng, patch([(-44, -80), (-40, 0)], [(44, -80), (40, 0)]), 6, "#c07848"),
                solid("M-44 -78L0 -116L44 -78Z", "#c07848", depth=3),
                (solid(taper([(0, -122), (side * 28, -92), (side * 60, -72)], 14, 14, 10), "#c84858", depth=3)
                 for side in (-1, 1)), place(window(rng, 18, 18, "round"), 0, -84),
                place(fill(arch(34, 46), lit_glass(), edge="#582828", width=3), 0, -12),
                timber(rng, (-52, 0), (52, 0), 10), spring, place(hen("#ffd040"), -62, -18, 1.4), notes(-100, -56))


def bell_loft(rng):
    opening = arch(96, 170)
    for x, scale, colour, turn in ((-116, .66, COPPER, 10), (0, .78, BRASS, -8), (116, .58, STEEL, 6)):
        yield place([
            stroke(opening, darker(WALL, .6), 22),
            stroke(opening, lighter(WALL, .3), 18),
            fill(opening, linear("#281858", luminous("#c06848"), luminous("#ffc060"))),
            timber(rng, (-48, -128), (48, -128), 10),
            rope([(0, -50), (4, 0)], 2.4),
            place(bell(colour), 0, -130, scale, turn)], x)
    yield [
        solid(box(-182, 0, 364, 16, 4), lighter(WALL, .3), depth=4),
        place(owl(), 58, 0, .7),
        bunting(rng, [(-176, 16), (-88, 30), (0, 16), (88, 30), (176, 16)], 20, 15)]


def pendulum():
    return place([
        place(stroke("M0 0V150", SHADOW, 10, .3), 8, 8),
        scrollwork("M0 0V150", 7, BRASS),
        glow(10, 170, 56, SHADOW, .7),
        solid(oval(0, 160, 36), BRASS, depth=6, paint=polished(BRASS)),
        stroke(oval(0, 160, 27), darker(BRASS, .4), 1.6),
        face(0, 157, 10),
        rivet(0, 0, 9)], turn=14)


def pipe(outline, *joints):
    return join(place(stroke(outline, SHADOW, 14, .3), 5, 7), scrollwork(outline, 12, COPPER),
                (solid(box(x - 10, y - 10, 20, 20, 5), BRASS, depth=3, paint=polished(BRASS)) for x, y in joints))


def mechanics(rng):
    """Two mice on a shelf, with the oil."""
    return join(glow(4, 12, 110, SHADOW, .6, 20), timber(rng, (-84, 4), (84, 4), 9, "#c07848"),
                place(oil_can(), 14, 0, .7), place(mouse(), -52, 0, flip=True), place(mouse("#d8c0a8"), 66, 0, .9))


def sky(scene):
    rng = scene.rng
    scene.add(
        "ground",
        fill(box(LEFT, 0, WIDTH, 1500),
             linear("#201c68", "#383094", "#6848b0", "#b068b8", "#b068b8", span=(0, 0, 0, 1500))),
        stars(rng, (LEFT, 60, WIDTH, 1200),
              420), (place(peak(rng, width, tall, "#7860b8", "#483890", "#9860b8", "#d8c8f8"), x, 1300)
                     for x, width, tall in ((-90, 380, 250), (1110, 400, 290))),
        (cloud(rng, x, y, 330, 52, "#f0d0f8", body)
         for x, y, body in ((-70, 400, "#484098"), (1110, 620, "#5044a4"), (-50, 800, "#6850b0"),
                            (1080, 980, "#8858b8"), (-80, 1220, "#a068c0"), (1100, 1250, "#a068c0"))))


def tower(scene):
    rng, width = scene.rng, EAST - WEST
    body = box(WEST, 0, width, 1340)
    faint = (place(fill(cog_outline(radius, 5, 18, x), "#201860", .35), x, y)
             for x, y, radius in ((330, 690, 130), (740, 830, 110), (760, 200, 120), (560, 1220, 110), (200, 330, 90)))
    scene.add(
        "ground", masonry(rng, upright(WEST, 0, width, 1340), 18, 50, WALL, mortar="#383080"),
        clipped(body, mottling(rng, (WEST, 0, width, 1340), ("#8878d8", "#281c68"), .6), faint),
        fill(
            body,
            linear((0, "#b0b0ff", .2), (.12, SHADOW, .1), (.4, SHADOW, .05), (.85, SHADOW, .25), (1, SHADOW, .55),
                   towards=(1, 0))))
    for y in (420, 880):
        scene.add("ground", fill(box(WEST, y + 14, width, 36), linear((0, SHADOW, .5), (1, SHADOW, 0))),
                  (solid(box(x, y + 10, 16, 18, 4), "#6860b0", depth=3, edge=1) for x in range(WEST + 30, EAST, 38)),
                  solid(box(WEST, y, width, 16, 3), "#8078c8", stroke(f"M{WEST} {y + 9}H{EAST}", BRASS, 2.4), depth=3))
    for x, outer in ((WEST, LEFT - 10), (EAST, RIGHT + 10)):
        buttress = f"M{x} 30V290Q{x} 90 {outer} 70V30Z"
        scene.add(
            "ground",
            solid(buttress, "#6860b0", masonry(rng, upright(min(x, outer), 30, 242, 260), 6, 11, "#6058a8"),
                  stroke(buttress, "#8880d0", 16), glow(lerp(x, outer, .5), 40, 200, SHADOW, .7, 80)))
    for x in (WEST, EAST):
        scene.add("ground", (solid(box(x - 22 - row % 2 * 7, row * 34, 44 + row % 2 * 14, 32, 5), varied(
            rng, "#7870c0"), depth=4, edge=1) for row in range(39)))
    for x, y, roof in ((10, 900, ROOFS[4]), (1024, 520, ROOFS[1]), (1024, 1170, ROOFS[0])):
        scene.add(
            "ground",
            solid(
                f"M{x - 40} {y - 4}H{x + 40}Q{x + 30} {y + 40} {min(max(x, WEST - 20), EAST + 20)} {y + 76}"
                f"Q{x - 30} {y + 40} {x - 40} {y - 4}Z",
                "#7068b8"), place(turret(rng, 78, 130, "#8880c8", roof), x, y))
    for x, y in ((860, 1220), (140, 790), (890, 380), (160, 1240)):
        scene.add(
            "ground",
            place([stroke(arch(34, 58, .3), "#8880c8", 20),
                   place(window(rng, 34, 58, frame=IRONWORK), 0, -29)], x, y))
        scene.light(x, y - 26, 100, alpha=.4)


def works(scene):
    rng = scene.rng
    scene.add("ground", pipe("M900 1290V1020Q900 980 860 980H760", (900, 1150), (760, 980)),
              pipe("M100 60V330Q100 370 140 370H300", (100, 240), (220, 370)),
              pipe("M400 1290V1230Q400 1206 424 1206H480", (480, 1206)), gauge(900, 1070, 26), gauge(170, 370, 22), ([
                  place(fill(cog_outline(radius, spokes), SHADOW, .35), x + 9, y + 12),
                  place(cog(radius, metal, spokes, 13, x), x, y)] for x, y, radius, metal, spokes in TRAINS),
              place(dial(rng), 530, 648), place(bell_loft(rng), 330, 292, .96), place(cuckoo_house(rng), 930, 190, .9),
              place(pendulum(), 430, 930, .74), place(mechanics(rng), 650, 1250), hung(lantern(), 520, 60, 30, .7))
    scene.add("air", smoke([(760, 970), (744, 950), (764, 920)], 26, "#ffffff", .6),
              smoke([(490, 1200), (510, 1190), (520, 1170)], 20, "#ffffff", .5))
    for x, y, radius in ((530, 648, 380), (330, 240, 260), (650, 1230, 130)):
        scene.add("lights", glow(x, y, radius, "#ffd890", .55))


def gangway(scene):
    district = scene.district
    scene.add("road", place(fill(band(district, HALF + 4), SHADOW, .4), 8, 22), bed(district, "#784850", 10),
              planks(scene, "#e0a878", 18), rails(district, HALF + 4, BRASS, 6),
              (rivet(*district.beside(distance, side * (HALF + 4)), 5.5) for distance in steps(district, 64)
               for side in (-1, 1)))


def castle_wall(scene):
    """The castle stands on the tower's head and overhangs it on corbels."""
    rng, stone = scene.rng, "#a87090"
    for left, right in ((LEFT - 10, 556), (704, RIGHT + 10)):
        corbels = (solid(f"M{x} 40h26v14q-4 20 -13 28q-9 -8 -13 -28Z", darker(stone, .15), depth=4, edge=1.1)
                   for x in range(left + 6, right - 20, 46))
        scene.sort_in(46, corbels, rampart(rng, left, right, 46, 46, stone))
    scene.put(archway(rng, 130, stone), 630, 88, shadow=False)
    for x in (524, 736):
        scene.sort_in(90, place(banner(CRIMSON), x, 6, .6))


def paint(district):
    scene = Scene(district)
    for part in (sky, tower, works, gangway, castle_wall):
        part(scene)
    scene.add("air", motes(scene.rng, scene.area, 40, "#ffe0a0", 1.2),
              (place(flying_bat(), x, y, size, turn)
               for x, y, size, turn in ((-60, 520, .7, -14), (-110, 560, .45, 10), (1100, 720, .6, 12))))
    return scene
