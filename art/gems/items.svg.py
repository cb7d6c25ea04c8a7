"""Mark gems and their marks, what has to be brought to the bottom, and the passive gem."""

from brush import (BLUE, BONE, BROWN, CREAM, GOLD, GREEN, Material, ORANGE, PINK, RED, STEEL, VIOLET, WHITE, WOOD,
                   YELLOW, add_pieces, bead, blush, both_sides, contact, cord, dot, eye, flame, form, kit_sheet,
                   sparkle, star_outline, streak, symmetric, trim, turned)
from pen import box, fill, glow, linear, mix, oval, place, polar, radial, rounded, stroke


def cheese():
    def hole(x, y, rx, ry):
        return fill(oval(x, y, rx, ry), linear("#c0700a", "#f8bc20", towards=(.6, 1)), edge="#fff090", width=.8)

    wedge = "M6 46L58 13C76 14 91 26 95 41V79Q95 84 90 85L12 91Q6 91 6 85V74C14 73 14 60 6 60Z"
    top = fill("M0 49L58 8L100 14V42Z", linear("#fffcc0", "#ffe858", towards=(1, .4)))
    return [contact(44),
            form(wedge, YELLOW, top, stroke("M8 48L94 43", WHITE, 2, .85), hole(31, 70, 9, 9), hole(60, 60, 6, 6),
                 hole(77, 76, 8, 7), hole(50, 83, 4, 3.5), hole(62, 28, 9, 4.5), hole(38, 38, 5.5, 2.8),
                 paint=linear("#ffe030", "#ffc818"))]


def mouse():
    fur = Material("#f8f4ff", "#bcb4d8", "#8c84b8", "#5c4c94", "#2c1c54")
    head = symmetric("M50 28C70 28 80 42 82 58C84 76 64 88 50 90")
    ear = [form(oval(77, 28, 20), fur, fill(oval(76, 30, 13), PINK.flat()), small=True, edge=3)]
    cheek = [fill(oval(64, 58, 5.5, 7), fur.outline), blush(72, 71), stroke("M70 76L93 73M68 81L88 87", fur.outline, 2)]
    return [both_sides(ear), form(head, fur, edge=3), both_sides(cheek),
            dot(62, 55, 2.2), dot(34, 55, 2.2), bead(50, 72, 5, PINK, 1.6),
            stroke("M42 80Q47 84 50 78Q53 84 58 80", fur.outline, 2), streak([(46, 34), (34, 38), (27, 47)], 4)]


def moonflower():
    petal = symmetric("M50 52C62 44 75 32 71 17C68 8 57 8 50 3")
    bloom = Material("#f4f8ff", "#a4b8ff", "#7078ec", "#4840c0", "#242070")
    paint = linear("#e8f0ff", "#a4b8ff", "#5c58d8")
    petals = [form(petal, bloom, streak([(50, 14), (50, 28), (50, 44)], 4, WHITE, .8), paint=paint, turn=72 * index,
                   small=True, edge=2) for index in (2, 3, 1, 4, 0)]
    stamens = [bead(*polar(50, 50, 12, 45 * index), 2.8, YELLOW, .9) for index in range(8)]
    return [contact(32), place([petals, stamens, bead(50, 50, 8, YELLOW, 1.4)], 0, 3)]


def moth():
    fore = "M52 46C58 26 76 12 92 14C101 24 96 46 84 54C74 58 60 56 52 52Z"
    hind = "M52 52C66 50 84 54 86 68C86 82 74 90 66 86C56 80 52 66 52 52Z"
    side = [form(hind, ORANGE._replace(body="#ff7a28"), dot(72, 71, 5.5, "#fff4c8"), small=True, edge=3),
            form(fore, ORANGE, dot(79, 33, 10, "#a82408"), dot(79, 33, 6, "#fff4c8"), small=True, edge=3),
            cord("M53 30Q55 14 65 10", CREAM, 2.6)]
    return [both_sides(side), form(symmetric("M50 40C62 42 60 70 50 82"), CREAM, small=True, edge=2.6),
            form(oval(50, 37, 13, 12), CREAM, small=True, edge=2.6), both_sides(dot(55.5, 38, 3, BROWN.outline))]


def falling(*art):
    """A piece with the badge that asks for it to be brought down."""
    arrow = rounded([(79, 72), (89, 72), (89, 82), (97, 82), (84, 98), (71, 82), (79, 82)], 2)
    return [art, stroke(arrow, GREEN.outline, 8.5), fill(arrow, GREEN.flat((0, 1)), edge=WHITE, width=2.3)]


def key():
    bow = symmetric("M50-6C60-6 65 1 64 8C76 6 82 20 75 29C70 36 62 36 57 40L57 92Q57 100 50 100")
    bit = "M46 68H27V77H34V83H27V93H46Z"
    return falling(contact(30), form(bit, GOLD, turn=38, small=True), form(bow, GOLD, turn=38, small=True),
                   turned(38, trim(box(38, 42, 24, 8, 4), GOLD), bead(50, 19, 11, RED, 2),
                          streak([(47, 54), (47, 72), (47, 92)], 2.6)),
                   streak([(52, 10), (44, 13), (41, 21)], 3), sparkle(82, 14, .9))


def invitation():
    folds = [stroke("M6 80L40 48M94 80L60 48", CREAM.shadow, 1.8),
             fill("M4 22L50 62L96 22Z", CREAM.shadow, .45),
             fill("M4 16H96L55 54Q50 58 45 54Z", CREAM.flat(), edge=CREAM.shadow, width=1.2)]
    seal = star_outline(50, 53, 16, 13, 9, 3)
    return falling(contact(40, 88), form(box(7, 19, 86, 62, 8), CREAM, folds, turn=-10, small=True),
                   trim("M46 58L36 84L45 81L49 88L54 60Z", VIOLET), form(seal, RED, small=True, edge=1.6),
                   fill(star_outline(50, 53.5, 9, 4, corner=1), "#ffd8a0"))


def pie():
    crust = [form(oval(*polar(50, 52, 40, angle, .56), 8, 6.5),
                  WOOD._replace(light="#fff4c8", body="#fcd080", deep="#e8a450", shadow="#c06820"),
                  small=True, edge=1.6)
             for angle in sorted(range(0, 360, 24), key=lambda angle: polar(0, 0, 1, angle)[1])]
    cream = "M35 48C31 41 38 36 42 35C42 29 50 28 50 19C58 22 62 28 60 35C68 37 70 44 65 49C58 54 42 54 35 48Z"
    ribs = stroke("M22 66L27 86M38 70L40 90M56 70L55 90M74 68L70 88", STEEL.shadow, 2, .7)
    return falling(contact(), form("M9 56H91L83 80C74 94 26 94 17 80Z", STEEL, ribs, small=True),
                   fill(oval(50, 52, 39, 21), ORANGE.round(), edge=WOOD.outline), crust,
                   glow(54, 52, 24, ORANGE.shadow, .8, 9),
                   form(cream, BONE._replace(outline=CREAM.outline), stroke("M42 37Q50 42 59 36", BONE.shadow, 1.6),
                        small=True, edge=1.6), streak([(31, 43), (23, 48), (21, 55)], 3))


def present():
    loop = form("M51 29C56 10 76 0 81 13C84 25 68 31 51 29Z", ORANGE,
                streak([(54, 28), (64, 20), (73, 18)], 5, ORANGE.shadow, .8), small=True, edge=2)
    band = fill(box(41, 0, 18, 100), ORANGE.flat((1, 0)), edge=ORANGE.outline, width=1.2)
    spots = [dot(x, y, 3.6, "#f8e0ff") for x, y in ((25, 60), (32, 78), (70, 60), (18, 85), (76, 80))]
    return falling(contact(),
                   form(rounded([(13, 42), (87, 42), (83, 92), (17, 92)], 8), VIOLET, spots, band,
                        fill(box(0, 40, 100, 13), VIOLET.outline, .4)),
                   form(box(7, 28, 86, 19, 6), VIOLET, band, small=True), both_sides(loop),
                   bead(50, 26, 7, ORANGE, 1.8),
                   streak([(13, 33), (23, 32), (35, 33)], 3))


def teddy():
    fur = Material("#ffe0a8", "#e8a458", "#b87034", "#84401c", "#4c2010")
    side = [form(oval(73, 15, 11), fur, dot(73, 16, 6, "#ffc0a8"), small=True),
            form("M64 52C78 50 90 58 88 66C85 74 72 70 62 66Z", fur, small=True)]
    foot = form(oval(71, 83, 12, 11), fur, dot(72, 84, 6, "#ffe8c8"), small=True)
    return falling(contact(), both_sides(side), form(oval(50, 71, 23, 21), fur, dot(50, 75, 13, "#ffe8c8"), small=True),
                   both_sides(foot),
                   form(symmetric("M50 9C68 9 78 20 79 35C80 50 66 56 50 56"), fur,
                        fill(oval(50, 43, 13, 10), "#fff0d8"),
                        blush(29, 42, 6), blush(71, 42, 6), small=True),
                   both_sides(dot(62, 31, 4, fur.outline), trim("M50 60L65 53Q68 60 65 67Z", RED, 1.4)),
                   dot(61, 29.5, 1.4), dot(37, 29.5, 1.4), fill(oval(50, 39, 5, 3.6), fur.outline),
                   bead(50, 60, 3.6, RED),
                   stroke("M44 46Q48 49 50 44Q52 49 56 46", fur.outline, 1.6),
                   streak([(45, 14), (34, 17), (27, 25)], 3))


def lantern():
    glass = symmetric("M50 32L70 32C82 46 80 68 68 80L50 80")
    bars = both_sides(cord("M68 32C80 46 78 68 66 80", RED, 4, 1.4))
    return falling(contact(30, 93), glow(50, 56, 54, "#ffb13d", .6), cord(oval(50, 11, 8), GOLD, 3.6),
                   fill(glass, "url(#window-light)", edge=RED.outline), flame(50, 74, 1.2), bars,
                   form(symmetric("M50 15C62 15 64 24 78 30C81 33 79 37 75 37L50 38"), RED, small=True),
                   form(symmetric("M50 78L70 78C72 83 77 85 77 89C77 94 64 94 50 94"), RED, small=True),
                   streak([(46, 20), (38, 25), (30, 31)], 3), streak([(35, 42), (31, 52), (32, 64)], 3))


def fireball(fire, blaze, core, gleam, *face):
    heat = radial(WHITE, fire.light, fire.body, fire.deep, centre=(.5, .68), radius=.68)
    return falling(glow(49, 56, 60, fire.body, .8),
                   form(blaze, fire, fill(core, mix(fire.light, WHITE, .45), .7), face, paint=heat, small=True),
                   streak(gleam, 3))


def fireball_orange():
    """A bonfire with a scowl."""
    blaze = ("M48 94C24 94 9 79 10 59C10 48 15 42 14 31C21 34 25 38 27 43C26 26 38 20 37 3C50 8 59 18 60 30"
             "C64 26 67 21 67 14C77 22 80 33 78 43C82 41 85 38 87 34C91 44 89 52 88 61C86 81 70 94 48 94Z")
    core = ("M48 88C32 88 22 78 23 64C24 58 26 56 26 52C30 55 33 56 36 56C34 44 44 38 45 26C53 33 56 42 55 50"
            "C60 49 65 45 67 40C72 48 75 56 74 65C73 79 63 88 48 88Z")
    return fireball(ORANGE, blaze, core, [(41, 12), (39, 26), (33, 38)],
                    fill("M31 60L43 65C44 76 30 76 31 60ZM65 60L53 65C52 76 66 76 65 60Z", ORANGE.outline),
                    dot(36, 67, 1.7), dot(58.5, 67.5, 1.7), stroke("M42 80Q49 84 56 78", ORANGE.outline, 2.4))


def fireball_red():
    """An ember with an imp's horns and grin."""
    blaze = symmetric("M50 16C58 22 62 30 62 38C72 32 78 20 76 4C92 16 95 36 88 52C93 78 74 94 50 94")
    core = symmetric("M50 34C55 39 57 44 57 50C66 48 72 44 76 38C78 46 77 52 76 57C80 76 67 88 50 88")
    return fireball(RED, blaze, core, [(19, 15), (14, 28), (16, 42)],
                    both_sides(fill("M70 54L55 61C55 71 71 69 70 54Z", RED.outline)), dot(36, 62, 1.7), dot(62, 62, 1.7),
                    fill("M33 73Q50 79 67 73C62 88 38 88 33 73Z", RED.outline),
                    both_sides(fill("M54 76L57 81L60 75Z", WHITE)))


def fireball_blue():
    """A drowsy flame whose tip droops like a nightcap."""
    blaze = ("M48 94C24 94 10 80 11 61C12 32 32 5 60 5C78 5 91 17 91 34C85 26 74 23 68 27C66 37 86 44 86 63"
             "C86 81 70 94 48 94Z")
    core = "M48 88C32 88 22 78 23 63C24 46 36 28 54 21C48 40 74 46 74 65C73 79 63 88 48 88Z"
    return fireball(BLUE, blaze, core, [(52, 12), (33, 23), (22, 42)], blush(28, 72, 6), blush(68, 72, 6),
                    stroke("M29 61Q36 68 43 61M53 61Q60 68 67 61", BLUE.outline, 3.2),
                    fill(oval(48, 78, 4.5, 5.5), BLUE.outline))


def fireball_green():
    """A marsh light, lobed like an oak leaf, that looks about in alarm."""
    blaze = symmetric("M50 2C60 10 63 20 60 30C66 28 72 23 75 16C82 27 80 38 74 46C81 46 88 43 93 38C95 50 92 58 87 64"
                      "C85 83 70 94 50 94")
    core = symmetric("M50 22C55 30 56 38 54 46C60 45 64 42 68 37C69 45 68 51 65 56C70 57 74 56 78 55C78 76 67 88 50 88")
    return fireball(GREEN, blaze, core, [(48, 10), (44, 19), (44, 30)], eye(39, 64, 8, 9, (1, 1), GREEN.outline),
                    eye(60, 63, 9, 10.5, (1, 1), GREEN.outline), stroke("M41 81q4-4 8 0t8 0", GREEN.outline, 2.4))


def fireball_violet():
    """A tall candle flame with a high collar and the Count's fangs."""
    blaze = symmetric("M50 1C54 16 70 24 72 44C80 40 87 33 92 24C97 40 93 52 86 60C88 82 72 94 50 94")
    core = symmetric("M50 24C54 36 66 42 66 54C72 58 75 62 75 67C74 80 64 88 50 88")
    return fireball(VIOLET, blaze, core, [(47, 16), (38, 28), (33, 42)],
                    both_sides(fill("M55 61H69C69 72 55 72 55 61Z", VIOLET.outline),
                               stroke("M55 56L66 51", VIOLET.outline, 2.4),
                               fill("M53 78L56.5 86L60 76Z", WHITE, edge=VIOLET.outline, width=1.4)),
                    dot(36, 64.5, 1.6), dot(60, 64.5, 1.6), stroke("M37 75Q50 81 63 75", VIOLET.outline, 2.4))


def dust_bunny():
    fluff = Material("#e0dce8", "#a09cb4", "#78748f", "#504868", "#2c2444")
    tufts = [polar(50, 60, 41 + 2 * (index % 3), 180 + 360 * index / 15, .78) for index in range(16)]
    body = "M{:.1f} {:.1f}".format(*tufts[0]) + "".join(f"A11 11 0 0 1 {x:.1f} {y:.1f}" for x, y in tufts[1:]) + "Z"
    return [contact(42, 93),
            form("M30 36C20 24 22 4 32 3C44 3 47 22 45 34Z", fluff, streak([(32, 9), (34, 20), (38, 33)], 8, "#e8b0c8"),
                 small=True),
            form("M54 34C54 18 62 8 72 9C82 10 90 18 90 27C84 29 77 26 73 22L70 38Z", fluff, small=True),
            form(body, fluff, blush(26, 69), blush(74, 69),
                 stroke("M27 58Q34 66 41 58M59 58Q66 66 73 58", fluff.outline, 3),
                 stroke("M43 73Q48 77 50 71Q52 77 57 73", fluff.outline, 2),
                 stroke("M20 48q3-6 9-6M42 38q5-3 10 0", WHITE, 2.2, .7)),
            fill(oval(50, 68, 4, 3), "#e878a8")]


sheet = kit_sheet()
add_pieces(sheet, cheese, mouse, moonflower, moth, key, invitation, pie, present, teddy, lantern, dust_bunny)
add_pieces(sheet, fireball_orange, fireball_red, fireball_blue, fireball_green, fireball_violet)
sheet.print()
