"""Crooked houses and their parts. Buildings and doors stand on their origin; windows are centred on it."""

from lamps import halo, lit_glass, LAMPLIGHT
from pen import *
from surfaces import boards, border, masonry, patch, shingles, timber, upright

WALLS = ("#e8b0a0", "#d8a8c8", "#f0cc9c", "#b8a8dc", "#a8c4bc")
ROOFS = ("#3c7898", "#b04858", "#6c48a8", "#c8683c", "#3c8c80")
BEAM = "#5c3040"


def arch(width, height, point=0):
    """An opening that stands on the origin; `point` from 0 to 1 sharpens its round head."""
    half, spring = width / 2, -height + width * (.5 + point * .35)
    bend, crown = lerp(spring, -height, .55), lerp(-height, spring, point * .3)
    return (f"M{-half:.1f} 0V{spring:.1f}C{-half:.1f} {bend:.1f} {-half * .55:.1f} {crown:.1f} 0 {-height:.1f}"
            f"C{half * .55:.1f} {crown:.1f} {half:.1f} {bend:.1f} {half:.1f} {spring:.1f}V0Z")


def window(rng, width=26, height=36, shape="arch", shutters=None, flowers=False, frame=BEAM, light=LAMPLIGHT):
    """`shape` is "arch", "round" or "square"; `shutters` is their colour."""
    half = width / 2
    pane = {
        "arch": arch(width, height, .3),
        "round": oval(0, -height / 2, half),
        "square": box(-half, -height, width, height, 3)}[shape]
    curtains = [
        fill(f"M0 {-height}Q{side * half * .3} {-height * .45} {side * half} {-height * .25}V{-height}Z",
             luminous(darker(light, .3)), .45) for side in (-1, 1) if shape != "round"]
    parts = [halo(0, -height / 2, width * 1.7, light, .5)]
    if shutters:
        parts += [
            boards(rng, upright(x, -height * .92, half * .9, height * .92), 2, shutters)
            for x in (-half * 1.9 - 3, half + 3)]
    parts += [
        stroke(pane, darker(frame, .6), 7),
        stroke(pane, lighter(frame, .2), 4.6),
        fill(pane, lit_glass(light)),
        clipped(pane, curtains, crescent(pane, 1.5, 2.5, luminous(darker(light, .5)), .5),
                stroke(f"M0 0V{-height}M{-half} {-height * .5}H{half}", frame, 2.2))]
    if shape != "round":
        parts.append(solid(box(-half - 5, 0, width + 10, 9 if flowers else 4.5, 2), lighter(frame, .2), depth=2,
                           edge=1))
    if flowers:
        for tones, size in ((("#2c6c50", "#48905c"), 4), (("#ff7c6c", "#ffc04c", "#f888c4"), 2.3)):
            parts += [
                fill(blob(lerp(-half - 3, half + 3, step / 6), rng.uniform(-5, 1), size, size, rng), rng.choice(tones))
                for step in range(7)]
    return place(parts, 0, height / 2, turn=rng.uniform(-3, 3))


def door(rng, width=38, height=62, colour="#a85430", stone="#a88cac"):
    leaf, half = arch(width, height), width / 2
    surround = [(side * (half + 4), -y) for side in (-1, 1) for y in range(6, int(height - half), 12)]
    stones = [
        place(solid(box(-5, -5.5, 10 + rng.uniform(0, 3), 11, 3), stone, depth=2, edge=.9), x, y, flip=x < 0)
        for x, y in surround]
    stones += [
        place(solid(box(-5, -half * .26, 11, half * .52, 3), stone, depth=2, edge=.9),
              *polar(0, half - height, half + 4, angle), turn=angle) for angle in range(-174, 0, 24)]
    hinges = (stroke(line((-half, -y), (-half * .1, -y)), "#301838", 2.6) for y in (height * .2, height * .5))
    return join(
        stones, fill(leaf, colour, edge=darker(colour, .8), width=1.2),
        clipped(leaf, boards(rng, upright(-half, -height, width, height), 4, colour), hinges,
                crescent(leaf, 3, 4, SHADOW, .4)),
        fill(oval(0, -height * .72, width * .15), lit_glass(), edge=darker(colour, .7), width=1.6),
        solid(oval(half * .6, -height * .38, 2.6), "#ffd04e", depth=1, edge=.8),
        solid(box(-half - 9, -1, width + 18, 7, 3), stone, depth=2, edge=1))


def chimney(rng, height=70, colour="#a86068"):
    lean = rng.uniform(-9, 9)
    stack = patch([(lean - 12, -height), (-9, -height / 2), (-11, 0)], [(lean + 12, -height), (9, -height / 2),
                                                                        (11, 0)])
    return join(solid(box(lean - 6, -height - 18, 12, 16, 2), "#d07848", depth=3, edge=1),
                solid(border(stack), colour, masonry(rng, stack, 2, int(height / 8), colour), depth=6),
                solid(box(lean - 15, -height - 6, 30, 8, 2), lighter(colour, .15), depth=2, edge=1.2))


def spire(rng, half, height, colour, curl=20):
    """A witch's hat of a roof whose eaves lie on the origin."""

    def side(sign):
        return [(curl + sign, -height), (curl * .25 + sign * half * .2, -height * .66),
                (sign * half * .52, -height * .28), (sign * half, 0)]

    return join(shingles(rng, patch(side(-1), side(1), .08), max(4, int(half / 7)), int(height / 12), colour),
                stroke(line((curl, -height), (curl * 1.25, -height - 14)), darker(colour, .7), 2.4),
                solid(oval(curl * 1.25, -height - 14, 3.4), "#ffd04e", depth=1.5, edge=.9))


def turret(rng, width=70, height=200, wall="#a88cac", roof=ROOFS[2], light=LAMPLIGHT):
    half, lean = width / 2, rng.uniform(-.05, .05) * height
    drum = patch([(lean - half, -height), (-half * .88, -height / 2), (-half, 0)], [(lean + half, -height),
                                                                                    (half * .88, -height / 2),
                                                                                    (half, 0)], .06)
    windows = (place(window(rng, width * .26, width * .44, light=light), *drum(rng.uniform(.42, .58), y / height))
               for y in range(int(width * .7), int(height - width * .4), int(width * 1.05)))
    return join(
        solid(border(drum), wall, masonry(rng, drum, 5, int(height / width * 6), wall),
              glow(lean, -height, width, SHADOW, .7, width * .45), depth=width * .22), windows,
        place(spire(rng, half * 1.4, width * 1.7, roof, lean * 2), lean, -height))


def _framing(rng, face, bays):
    for bay in range(bays):
        for u, inner in ((bay / bays, (bay + .26) / bays), ((bay + 1) / bays, (bay + .74) / bays)):
            yield timber(rng, face(u, .55), face(inner, 1), 3.6, BEAM)
    for post in range(bays + 1):
        yield timber(rng, face(post / bays, 0), face(post / bays, 1), 6, BEAM)
    yield timber(rng, face(-.03, 1), face(1.03, 1), 8, BEAM)


def _storey(rng, corners, side, wall, ground):
    """One floor between its top-left, top-right, bottom-right and bottom-left corners, with its shaded side wall."""
    a, b, c, d = corners
    face, flank = patch([a, d], [b, c]), patch([b, c], [(b[0] + side, b[1] + 3), (c[0] + side, c[1] - 4)])
    bays = max(2, round((b[0] - a[0]) / 62))
    colour = mix(wall, "#8868a0", .55) if ground else wall
    eaves = fill(border(face), linear((0, SHADOW, .55), (.3, SHADOW, 0)))
    yield solid(border(flank), darker(colour, .42), masonry(rng, flank, 3, 7, darker(colour, .36), share=.4), depth=5)
    yield place(window(rng, 11, 26), *flank(.55, .5))
    stones = masonry(rng, face, bays * 3, 7, colour) if ground else masonry(rng, face, bays *
                                                                            4, 9, darker(colour, .1), share=.14)
    yield solid(border(face), colour, stones, eaves, depth=8)
    if not ground:
        yield timber(rng, flank(0, 1), flank(1, 1), 7, darker(BEAM, .3))
        yield _framing(rng, face, bays)
    entrance, shape = rng.randrange(bays) if ground else None, rng.choice(("arch", "square"))
    shutters = rng.choice((None, *ROOFS))
    for bay in range(bays):
        u = lerp(.06, .94, (bay + .5) / bays) if ground else (bay + .5) / bays
        if bay == entrance:
            yield place(door(rng, 32, 58, rng.choice(("#a85430", "#388088", "#a83850"))), *face(u, 1))
        else:
            yield place(window(rng, 22, 32, shape, shutters, rng.random() < .45), *face(u, .5))


def _gable(rng, left, right, side, wall, roof):
    width = right[0] - left[0]
    middle = lerp(left, right, .5)
    apex = (middle[0] + rng.uniform(-.14, .14) * width, middle[1] - width * rng.uniform(.75, 1))

    def verge(eave, sign):
        return [
            apex, (lerp(apex[0], eave[0], .3), lerp(apex[1], eave[1], .42)),
            (lerp(apex[0], eave[0], .78), lerp(apex[1], eave[1], .85)), (eave[0] + sign * 16, eave[1] + 8)]

    near, far = verge(left, -1), verge(right, 1)
    back = [(x + side + 6, y + 12 * (1 - step / 2)) for step, (x, y) in enumerate(far)]
    face = polygon([along(near, step / 8)
                    for step in range(8)] + [left, right] + [along(far, step / 8) for step in range(7, 0, -1)])
    yield place(chimney(rng, width * .55), *lerp(far[2], back[2], .5))
    yield shingles(rng, patch(far, back), max(2, int(side / 11)), int(width / 11), roof)
    collar = (along(near, .42), along(far, .42))
    trusses = [
        timber(rng, *ends, 4.4, BEAM)
        for ends in ((apex, lerp(*collar, .5)), collar, (lerp(left, right, .3), lerp(*collar, .12)),
                     (lerp(left, right, .7), lerp(*collar, .88)), (lerp(left, right, .3), along(near, .66)),
                     (lerp(left, right, .7), along(far, .66)))]
    yield solid(face, wall, trusses, stroke(curve(near) + curve(far), SHADOW, 30, .3))
    yield timber(rng, left, right, 7, BEAM)
    yield place(window(rng, 24, 30, rng.choice(("round", "arch"))), *lerp(middle, apex, .23))
    curl = rng.choice((-1, 1))
    yield solid(
        taper([(apex[0], apex[1] + 8), (apex[0], apex[1] - 14), (apex[0] + curl * 11, apex[1] - 25),
               (apex[0] + curl * 17, apex[1] - 16)], 10, 5, 1), roof, depth=2, edge=1.2)
    for edge in (far, near):
        yield solid(taper(edge, 10, 13, 12, 8), lighter(roof, .12), depth=4)


def _mansard(rng, left, right, side, wall, roof):
    right = (right[0] + side, right[1])
    width, lean = right[0] - left[0], rng.uniform(-12, 12)
    height = width * rng.uniform(.5, .62)

    def verge(eave, sign):
        return [(eave[0] - sign * width * .24 + lean, eave[1] - height + sign * lean * .6),
                (eave[0] - sign * width * .12, eave[1] - height * .42), (eave[0] + sign * 14, eave[1] + 3)]

    slope = patch(verge(left, -1), verge(right, 1), .035)
    yield place(chimney(rng, 62), *slope(rng.choice((.2, .8)), .3))
    yield shingles(rng, slope, int(width / 15), int(height / 11), roof)
    yield solid(taper([slope(-.06, -.06), slope(.5, 0), slope(1.06, -.06)], 6, 9, 6), darker(roof, .2), depth=3)
    dormer = join(glow(6, 6, 36, SHADOW, .6), solid("M-18 22V-10L0 -28L18 -10V22Z", wall, depth=4), window(rng, 18, 26),
                  solid(ribbon([(-26, -6, 5), (-11, -19, 8), (0, -34, 8), (11, -19, 8), (26, -6, 5)]), roof, depth=3))
    yield place(dormer, *slope(rng.uniform(.38, .55), .6))


def house(rng, width=130, storeys=2, wall=None, roof=None, lean=None, gabled=True):
    """A timbered house, each storey about 80 high and wider than the one below. `lean` is the shift of each storey."""
    wall, roof = wall or rng.choice(WALLS), roof or rng.choice(ROOFS)
    lean = rng.uniform(-7, 7) if lean is None else lean
    side, left, right = width * .3, (-width / 2, 0), (width / 2, 0)
    parts = [glow(side / 2, 0, width, SHADOW, .7, 14)]
    for storey in range(storeys):
        shift, rise = lean * (storey + 1) * .7, rng.uniform(74, 84)
        top_left = (left[0] - 3 + shift, left[1] - rise - lean * .4)
        top_right = (right[0] + 3 + shift, right[1] - rise + lean * .4)
        parts.append(join(_storey(rng, (top_left, top_right, right, left), side, wall, storey == 0)))
        jetty = 7 if storey + 1 < storeys else 0
        left, right = (top_left[0] - jetty, top_left[1]), (top_right[0] + jetty, top_right[1])
    return join(parts, (_gable if gabled else _mansard)(rng, left, right, side, wall, roof))


def skyline(rng, points, count, size, paint):
    """Far-off roofs and spires in one paint along the curve through the points, with a few windows lit."""
    lights = []
    for index in range(count):
        x, y = along(points, (index + rng.random() * .7) / count)
        half, tall = rng.choice(((.5, .7), (.42, 1), (.6, .6), (.24, 1.5)))
        half, tall, lean = half * size, tall * size * rng.uniform(.8, 1.2), rng.uniform(-.15, .15) * size
        eave, peak = half + size * .12, tall + size * rng.uniform(.7, 1.1)
        yield fill(
            f"M{x - half:.1f} {y + size:.1f}V{y - tall:.1f}H{x - eave:.1f}Q{x - half * .3:.1f} {y - tall * 1.25:.1f} "
            f"{x + lean:.1f} {y - peak:.1f}Q{x + half * .3:.1f} {y - tall * 1.25:.1f} {x + eave:.1f} {y - tall:.1f}"
            f"H{x + half:.1f}V{y + size:.1f}Z" + box(x + half * .4, y - tall - size * .5, size * .14, size * .5), paint)
        lights += [
            place(fill(arch(size * .13, size * .24), luminous("#ffd488"), rng.uniform(.4, .9)),
                  x + rng.uniform(-.5, .5) * half, y - tall * level) for level in (.2, .65) if rng.random() < .7]
    yield lights
