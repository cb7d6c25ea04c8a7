"""The normal gems. The first six are the kit's."""

from brush import (BLACK, BLUE, BONE, BROWN, CREAM, GOLD, GREEN, Material, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, WOOD,
                   YELLOW, add_piece, add_pieces, bead, blurred, blush, both_sides, contact, cord, dot, eye, flame,
                   form, kit_sheet, sparkle, star_outline, streak, symmetric, trim, turned)
from pen import box, crescent, fill, glow, linear, oval, polar, radial, stroke, taper, use


def moonlit(outline):
    """The pale rim that lifts a black piece off the dark board."""
    return [blurred(2, stroke(outline, "#9c8cf0", 8, .7)),
            stroke(outline, linear("#ece8ff", "#9080e8", towards=(1, 1)), 6)]


def skull():
    head = symmetric("M50 6C76 6 92 21 92 44C92 57 86 66 76 70C76 76 76 82 73 87C69 94 58 94 50 94")
    socket = "M57 48C56 38 64 34 72 36C81 38 83 48 79 55C74 62 58 60 57 48Z"
    petals = [dot(*polar(50, 22, 5.5, 72 * index - 90), 3.6, "#ff78b8") for index in range(5)]
    face = both_sides(fill(socket, linear("#24104c", "#5c34a4"), edge="#c4b8ec", width=2), dot(68, 49, 4, "#8cf4ff"),
                      streak([(78, 66), (72, 67), (68, 71)], 2.4, BONE.shadow))
    return [contact(30),
            form(head, BONE, petals, dot(50, 22, 3, "#ffd84e"), face,
                 fill(symmetric("M50 58C53 60 57 66 55 69C53 71 51 69 50 68"), "#38206c"),
                 stroke("M32 78Q50 86 68 78M40 77V87M50 78V89M60 77V87", "#54409c", 2.4)),
            streak([(37, 12), (23, 19), (16, 33)], 4.5, alpha=1)]


def cupcake():
    case = Material("#ffc0dc", "#e8589c", "#b82c80", "#80145c", PINK.outline)
    lower = ("M12 56C9 46 18 39 28 38H72C83 39 92 46 88 57C86 65 78 66 73 63C69 71 58 71 53 65C47 71 36 70 32 63"
             "C25 68 14 65 12 56Z")
    upper = "M23 38C21 28 32 24 40 21C46 18 49 13 47 5C60 6 68 14 67 23C77 26 81 34 76 41C66 50 32 51 23 38Z"
    pleats = [streak([(50 + 13 * index, 60), (50 + 11.5 * index, 78), (50 + 9.5 * index, 97)], 4, case.shadow, .6)
              for index in range(-2, 3)]
    sprinkles = [stroke(line, colour, 3) for line, colour in (
        ("M24 54l4 3", WHITE), ("M42 58l5-2", "#fff070"), ("M62 57l4 3", WHITE), ("M78 52l2-4", "#8cf4ff"))]
    return [contact(30),
            form("M18 58H82L73 88C70 96 30 96 27 88Z", case, pleats, glow(50, 66, 44, case.shadow, .9, 13), small=True),
            form(lower, PINK, glow(54, 46, 38, PINK.shadow, .6, 10), sprinkles, small=True),
            form(upper, PINK, streak([(67, 23), (56, 31), (38, 32)], 3.4, PINK.shadow, .55),
                 stroke("M58 39l5-1", WHITE, 3), edge=1.8, small=True),
            streak([(47, 22), (35, 27), (28, 35)], 4), streak([(22, 44), (17, 48), (16, 55)], 3)]


def crystal_ball():
    mist = taper([(24, 52), (38, 64), (60, 60), (68, 44), (56, 34), (46, 42), (52, 49)], 0, 8, 6, 1)
    glass = radial("#d8fff4", "#30e0c8", "#0c90a8", centre=(.52, .6), radius=.62)
    foot = symmetric("M50 70L70 70C68 77 72 81 79 85C84 90 78 95 50 95")
    claw = "M60 82C72 80 82 72 83 60C77 62 74 66 72 69C68 73 62 75 56 76Z"
    return [contact(32, 93), form(foot, GOLD, small=True),
            form(oval(50, 42, 37), TEAL, fill(mist, WHITE, .6), paint=glass),
            both_sides(trim(claw, GOLD)), trim(symmetric("M50 68C54 73 60 76 60 81C58 86 53 87 50 87"), GOLD),
            streak([(46, 11), (28, 19), (20, 37)], 6), dot(20, 44, 2), sparkle(66, 26, .8)]


def acorn():
    nut = Material("#ffd898", "#d48c44", "#a45824", "#6c2c14", BROWN.outline)
    cap = Material("#c08850", "#8c542c", "#60321c", "#3c1810", BROWN.outline)
    scales = [stroke(f"M{x + 6.5 * (row % 2)} {20 + 9 * row}q6.5 10 13 0", cap.outline, 1.7, .65)
              for row in range(4) for x in range(2, 96, 13)]
    return [contact(28),
            turned(16, cord("M50 20C49 13 51 8 56 5", cap, 7)),
            form(symmetric("M50 40L81 42C84 66 72 83 57 90C54 92 53 96 50 97"), nut,
                 glow(50, 54, 46, nut.shadow, .9, 13), streak([(62, 56), (62, 72), (54, 88)], 2.5, nut.shadow, .4),
                 streak([(42, 58), (42, 73), (47, 87)], 2, nut.shadow, .3), turn=16),
            form(symmetric("M50 15C72 15 88 27 89 43C89 52 80 52 72 52C64 54 56 54 50 54"), cap, scales, turn=16,
                 bounce="#e0a868"),
            streak([(24, 53), (24, 66), (31, 78)], 5), streak([(50, 19), (36, 18), (23, 26)], 3.6, "#ffe8c0")]


def cat():
    head = symmetric("M50 24C56 24 60 25 64 26C70 16 79 9 87 7C92 17 92 31 88 42C92 49 93 55 93 60L97 66L91 69"
                     "C86 84 70 91 50 91")
    iris = radial("#fcff90", "#d0e830", "#78b81c", centre=(.5, .75))
    side = [fill("M71 29C75 22 79 18 84 16C86 22 86 29 84 35Z", linear("#e888c0", "#8c4488")),
            fill("M58 60C57 48 66 43 73 44C81 46 83 54 81 60C76 68 62 67 58 60Z", iris, edge=BLACK.outline, width=1.4),
            fill(oval(69, 55.5, 4.2, 8.5), BLACK.outline), stroke("M74 73L90 72M73 77L86 81", "#d8d0ff", 1.4, .85)]
    return [contact(), moonlit(head),
            form(head, BLACK, both_sides(side), edge=.9, bounce="#9c8cf0"),
            dot(66.5, 51, 2.6), dot(28.5, 51, 2.6), fill(symmetric("M50 66C57 66 56 69 50 73"), "#ff94c4"),
            stroke("M40 76Q46 81 50 74Q54 81 60 76", "#d8d0ff", 1.8),
            streak([(49, 29), (36, 32), (24, 39)], 3.6, "#d8d0ff", .8)]


def apple():
    body = symmetric("M50 35C60 25 86 26 88 53C89 68 82 78 77 83C84 84 88 87 85 90C80 95 60 95 50 94")
    toffee = ("M5 40Q20 18 50 22Q80 18 95 40V48C88 44 84 52 78 48C70 42 68 56 61 54C55 52 56 44 48 45"
              "C40 46 40 52 33 50C26 48 24 42 5 50Z")
    return [contact(),
            form(body, RED, fill(toffee, "#ff9060", .45), glow(52, 36, 18, RED.shadow, .9, 8),
                 streak([(22, 82), (50, 89), (78, 82)], 3.4, RED.shadow, .7)),
            cord("M51 36L59 5", CREAM, 6.5),
            trim("M54 20C44 8 34 10 32 18C32 27 44 26 54 20C62 30 76 32 78 24C78 14 66 12 54 20Z", GREEN),
            bead(55, 20, 3.6, GREEN), streak([(36, 35), (22, 42), (19, 58)], 6), dot(21, 65, 2)]


def frog():
    body = symmetric("M50 22C53 22 55 22 57 22C59 6 84 5 85 24C85 28 84 31 83 33C92 42 92 55 80 63"
                     "C80 80 70 91 50 91")
    thigh = "M72 64C82 52 98 58 95 74C94 80 90 84 86 86L72 88Z"
    foot = "M60 70C66 70 70 76 70 84C76 84 80 87 79 91C76 94 73 92 71 91C69 95 64 95 62 92C57 94 53 91 56 86Z"
    return [contact(44), both_sides(form(thigh, GREEN, small=True)),
            form(body, GREEN, fill(oval(50, 80, 19, 20), linear("#fcffc0", "#c8e868")), blush(21, 47), blush(79, 47)),
            both_sides(trim(foot, GREEN), dot(54, 37, 1.3, GREEN.outline)),
            eye(29, 24, 9, look=(1, 1)), eye(71, 24, 9, look=(-1, 1)),
            fill("M28 45Q50 53 72 45C68 64 32 64 28 45Z", "#7c1434", edge=GREEN.outline, width=1),
            fill("M41 57Q50 50 59 57Q50 61 41 57Z", "#ff7c98"), streak([(22, 36), (16, 41), (14, 48)], 3)]


def book():
    cover = box(15, 8, 68, 74, 9)
    corner = "M83 8V28Q68 24 65 8ZM83 82V62Q68 66 65 82Z"
    return [contact(),
            turned(-10, trim(box(16, 20, 70, 73, 9), BLUE._replace(light=BLUE.deep, body=BLUE.deep), 2.3),
                   fill("M24 76H82Q79 83 83 88H24Q18 83 24 76Z", CREAM.flat()),
                   stroke("M26 85H78", CREAM.shadow, 1), trim("M34 82H45V99L39.5 94L34 99Z", RED, 1.4)),
            form(cover, BLUE, fill("M10 0H28V90H10Z", BLUE.shadow, .55), stroke("M29 8V82", BLUE.light, 1.4, .7),
                 stroke("M12 22H26M12 68H26", GOLD.body, 4.5), trim(corner, GOLD, 1.2), turn=-10, small=True),
            turned(-10, glow(55, 45, 26, "#d8f8ff", .6), trim(star_outline(55, 46, 21, 10, corner=3), GOLD),
                   dot(52, 41, 2.2), streak([(34, 14), (46, 13), (60, 14)], 3.4))]


def bell():
    body = symmetric("M50 17C67 17 74 29 75 44C76 58 81 65 89 71C94 76 90 81 82 82C70 85 58 85 50 85")
    return [contact(), turned(14, cord(oval(50, 13, 7), GOLD, 4.5), bead(53, 86, 9, ORANGE, 2.2)),
            form(body, YELLOW, stroke("M8 68Q50 78 92 68", YELLOW.shadow, 2.6),
                 stroke("M8 71Q50 81 92 71", WHITE, 1.4, .7),
                 stroke("M20 56Q50 65 80 56", YELLOW.shadow, 1.8, .7),
                 streak([(63, 26), (67, 46), (72, 66)], 5, YELLOW.light, .7), turn=14),
            streak([(52, 22), (39, 30), (32, 49)], 6), dot(29, 55, 2)]


def leaf():
    blade = symmetric("M50 2C54 8 57 14 59 20L68 16C69 25 66 34 64 42C69 38 73 33 76 27L80 34L95 31C94 39 92 45 89 51"
                      "L96 56C90 64 82 69 73 73L77 83C68 84 58 82 50 79")
    autumn = Material("#ffcc48", "#ff8018", "#e84410", "#a81c0c", "#661408")
    veins = [fill(taper(points, 3.6, .4), autumn.shadow, .75) for points in (
        [(50, 80), (50, 50), (50, 14)], [(50, 72), (68, 59), (86, 40)], [(50, 72), (32, 59), (14, 40)])]
    twigs = both_sides(stroke("M50 44L59 30M68 59L84 58M52 74L67 78", autumn.shadow, 1.4, .6))
    return [contact(30), turned(-14, cord("M50 74C50 84 51 90 55 95", BROWN, 5)),
            form(blade, autumn, veins, twigs, turn=-14, small=True),
            turned(-14, streak([(48, 11), (43, 24), (43, 42)], 3.4), streak([(12, 37), (23, 40), (33, 50)], 3))]


def grapes():
    berries = ((50, 83), (37, 66), (63, 66), (23, 46), (77, 47), (37, 30), (64, 30), (50, 48))
    outline = [fill(oval(x, y, 13.5), VIOLET.outline, edge=VIOLET.outline, width=2.3) for x, y in berries]
    fruit = [[form(oval(x, y, 13.5), VIOLET, edge=1.1, small=True),
              streak([(x - 1, y - 9), (x - 6, y - 7), (x - 9, y - 1)], 3.2)] for x, y in berries]
    return [contact(24, 94), cord("M50 24C50 14 47 9 42 5", BROWN, 5.5), outline, fruit,
            trim("M51 18C54 5 72 1 86 9C82 11 82 14 82 18C78 17 75 20 73 24C66 20 58 25 51 18Z", GREEN, 2),
            stroke("M55 17Q66 10 77 11", GREEN.shadow, 1.2)]


def candle():
    wax = Material(WHITE, "#fff8ec", "#e4d4e4", "#a888b8", "#54346c")
    melt = ("M27 38C27 30 73 30 73 38C77 44 76 52 74 57C71 61 67 58 67 52C66 47 61 48 61 54C62 70 50 70 51 55"
            "C51 48 44 48 43 53C42 59 35 58 35 52C35 48 32 49 32 56C32 68 23 66 24 56C24 48 24 42 27 38Z")
    return [contact(40, 93),
            form("M29 40H71L73 79C82 79 90 83 88 88C84 96 16 96 12 88C10 83 18 79 27 79Z", wax,
                 glow(50, 55, 34, wax.shadow, .6, 16), streak([(27, 80), (50, 87), (73, 80)], 3, wax.shadow, .6),
                 small=True),
            form(melt, wax, fill(oval(50, 38, 17, 4), "#ffe090"), edge=1.7, small=True),
            stroke("M50 38V30", wax.outline, 2.6), flame(50, 32, 1.05), streak([(35, 64), (34, 71), (34, 79)], 3.4)]


def heart():
    biscuit = symmetric("M50 23C58 5 95 5 95 39C95 62 70 80 50 93")
    icing = symmetric("M50 31C59 11 88 13 88 39C88 57 68 73 50 85")
    piping = symmetric("M50 42C60 22 80 22 80 39C80 52 64 66 50 75")
    return [contact(28),
            form(biscuit, WOOD._replace(light="#ffe0b0", body="#f4b080", outline=PINK.outline), small=True),
            form(icing, PINK, stroke(piping, WHITE, 3.6, .9, dash="0.1 7"), edge=1.1),
            streak([(37, 21), (23, 22), (16, 36)], 4.5)]


def teapot():
    spout = "M28 76C12 74 10 60 9 50C8 45 5 43 2 41C7 35 17 37 19 46C20 52 23 54 28 53Z"
    spots = [dot(x, y, radius, "#f0fff8", .92) for x, y, radius in ((36, 66, 5), (54, 72, 5.5), (72, 64, 4.5),
                                                                    (55, 53, 4))]
    return [contact(), cord("M78 46C98 36 102 70 76 76", TEAL, 6.5, 2.2), form(spout, TEAL, small=True),
            trim(box(34, 83, 38, 10, 5), GOLD, 2),
            form("M36 34H70C81 41 86 51 86 61C86 78 72 88 53 88C34 88 20 78 20 61C20 51 25 41 36 34Z", TEAL, spots),
            bead(53, 14, 6.5, GOLD, 2), form("M34 34C36 15 70 15 72 34Z", TEAL, small=True),
            trim("M32 31Q53 35 74 31Q78 35 74 38Q53 43 32 38Q28 35 32 31Z", GOLD),
            streak([(38, 44), (29, 50), (26, 61)], 4.5), streak([(50, 23), (44, 25), (41, 29)], 2.6)]


def owl():
    body = symmetric("M50 16C60 16 66 17 70 17C76 14 80 10 85 5C89 13 87 23 84 29C90 42 90 56 87 67C83 84 68 91 50 91")
    feathers = stroke("M38 66q4 5 8 0m8 0q4 5 8 0M46 75q4 5 8 0", BROWN.body, 2)
    wing = "M84 48C96 56 94 76 81 85C72 76 70 58 84 48Z"
    return [contact(32, 93),
            form(body, BROWN, fill(oval(50, 77, 22, 20), CREAM.flat()), feathers,
                 fill(oval(33, 40, 18) + oval(67, 40, 18), "#f8d8a0")),
            both_sides(form(wing, BROWN, stroke("M80 64q3 5 8 1M80 73q3 4 6 0", BROWN.shadow, 1.6), small=True,
                            edge=1.8),
                       trim("M56 91C55 85 69 85 68 91C67 96 57 96 56 91Z", ORANGE, 1.4)),
            eye(34, 40, 12, look=(1, 0), ink=BROWN.outline), eye(66, 40, 12, look=(-1, 0), ink=BROWN.outline),
            trim(symmetric("M50 46C57 46 57 52 50 61"), ORANGE, 1.4), streak([(17, 13), (21, 19), (31, 21)], 2.6)]


def cauldron():
    foam = Material(WHITE, "#e4fcb8", "#a8e078", "#58a458", "#183828")
    pot = symmetric("M50 36L80 38C89 46 92 55 91 63C90 73 84 80 77 84L79 93C76 96 70 95 68 94L64 89C60 90 54 90 50 90")
    lip = "M12 30C20 20 80 20 88 30C94 34 92 42 85 43C66 49 34 49 15 43C8 42 6 34 12 30Z"
    brew = ("M18 31C16 22 26 19 31 22C33 12 47 11 51 19C57 13 70 16 71 23C80 20 86 27 82 32C76 37 70 37 66 38"
            "C66 52 55 54 55 40C40 40 22 38 18 31Z")
    return [contact(), moonlit(pot + lip),
            form(pot, BLACK, glow(50, 48, 46, BLACK.outline, .9, 10), edge=.9, bounce="#9c8cf0"),
            form(lip, BLACK._replace(light="#a8a4d8", body="#5c5890"), edge=1.6, small=True),
            form(brew, foam, edge=1.4, small=True),
            bead(66, 8, 4.5, foam), streak([(24, 51), (18, 60), (22, 73)], 5, "#e4e0ff", .85), dot(39, 20, 2.2)]


def candy_corn():
    kernel = symmetric("M50 4C60 4 65 12 70 23C77 38 85 56 87 71C89 88 70 93 50 93")
    bands = [fill("M0 0H100V54Q50 68 0 54Z", linear("#ffb030", "#ff8c14", towards=(1, .3))),
             fill("M0 0H100V24Q50 38 0 24Z", "#fffcf0"), crescent(kernel, -13, -3, "#d85808", .22),
             glow(42, 52, 17, WHITE, .45, 34)]
    return [contact(), form(kernel, YELLOW, bands, turn=-12, paint=linear("#fff060", "#ffd818", towards=(1, 0))),
            turned(-12, streak([(37, 22), (28, 44), (22, 66)], 5.5), dot(22, 75, 2))]


sheet = kit_sheet()
for name in ("pumpkin", "potion", "hat", "toadstool", "moon", "sweet"):
    add_piece(sheet, name, use(f"gem-{name}"))
add_pieces(sheet, skull, cupcake, crystal_ball, acorn, cat, apple, frog, book, bell, leaf, grapes, candle, heart,
           teapot, owl, cauldron, candy_corn)
sheet.print()
