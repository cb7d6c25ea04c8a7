"""Those who come to the fair."""

from critters import crow, shut_eyes
from fittings import *
from surfaces import timber
from undergrowth import tuft

BONE, FUR, STRAW = "#fff4dc", "#342450", "#f0c050"


def _straw(rng, x, y, turn):
    return place(tuft(rng, 22, STRAW, 8), x, y, turn=turn)


def scarecrow(rng):
    shirt = "M-58 -112L-14 -116H14L58 -120L60 -98L24 -94L28 -56H-28L-24 -92L-56 -90Z"
    check = stroke("".join(f"M{x} -130v80" for x in range(-52, 60, 13)) + "M-60 -106H60M-60 -94H60M-60 -82H60", GOLD,
                   2.4, .45)
    yield timber(rng, (0, 2), (2, -110), 9, WOOD), timber(rng, (-74, -100), (76, -110), 6, WOOD)
    yield (_straw(rng, *spot) for spot in ((-54, -101, -95), (56, -109, 85), (-19, -30, 190), (20, -32, 170)))
    yield solid(shirt, "#d04040", check, depth=6)
    yield solid("M-17 -98H17L19 -80L28 -74L33 -30H9L1 -52L-7 -28H-31L-28 -74L-19 -80Z", "#4878c0",
                place(trinket(box(-7, -7, 14, 14, 2), ORANGE, stroke("M-8 0H8M0 -8V8", CREAM, 1)), 17, -50, turn=12),
                stroke(box(-8, -88, 16, 12, 3), CREAM, 1, dash="2 3"), depth=6)
    yield rod("M-13 -96L-15 -114M13 -96L15 -114", "#4878c0", 4), knob(-13, -95, 2.8), knob(13, -95, 2.8)
    head = [(_straw(rng, side * 18, -8, side * 115) for side in (-1, 1)),
            trinket("M-10 18L-20 31L-7 27L0 33L7 27L20 31L10 18Z", "#e8c088"),
            solid(oval(0, 0, 26, 23), "#f4d098", depth=6), eyes(10, 0, 4.6), cheeks(17, 8, 7),
            trinket("M-3 8L0 1L4 8Z", ORANGE), stroke("M-12 11Q0 21 12 11M-8 12l-2 5M0 14v5M8 12l2 5", "#74401c", 1.5),
            solid("M-42 -10C-30 -26 32 -28 42 -14C24 -8 -20 -14 -42 -10Z", "#c88438", depth=3),
            solid("M-20 -18Q-20 -48 2 -46T20 -20Q0 -14 -20 -18Z", "#d89840", stroke("M-22 -23Q0 -18 22 -25", TEAL, 7),
                  depth=5)]
    yield place(head, 0, -140, turn=-8), place(crow(), 52, -119, .8)
    yield place(tuft(rng, 22, "#58a068"), 0, 4)


def black_cat(_rng):

    def fur(outline, *details):
        return solid(outline, FUR, details, depth=5, rim="#c8a0f8", edge=1.8)

    def eye(x):
        return join(fill(oval(x, 0, 7.5, 8), lit_glass("#c8f030"), edge=INK, width=1), fill(oval(x, 0, 3.6, 6.4), INK),
                    fill(oval(x - 2, -3, 2.2), "#ffffff"))

    yield fur(taper([(14, -6), (38, -10), (44, -34), (34, -52), (42, -66)], 11, 10, 10, 6))
    yield fur("M-22 0C-34 -20 -16 -38 -12 -56H12C18 -38 34 -20 22 0Z",
              stroke("M-11 0Q-9 -14 -11 -26M11 0Q9 -14 11 -26M0 0V-20", INK, 1.6),
              fill("M-9 -50Q0 -18 9 -50Z", "#d8c8f0"))
    yield (trinket(oval(x, -2, 7.5, 5), "#e8dcf8") for x in (-8, 8))
    yield rod("M-14 -52Q0 -44 14 -52", RED, 4), knob(0, -43, 4.6)
    yield place([fur("M-26 -6L-27 -38L-9 -22Q0 -24 9 -22L27 -38L26 -6C40 28 -40 28 -26 -6Z"),
                 fill("M-23 -30L-13 -20L-22 -14ZM23 -30L13 -20L22 -14Z", "#f080a8"), eye(-12), eye(12),
                 fill("M-3 7h6l-3 4Z", "#ff90b0"),
                 stroke("M-6 13q3 3 6 -2q3 5 6 2M-20 9l-18 -3M-20 12l-16 4M20 9l18 -3M20 12l16 4", "#e0d0f8", 1.2)], 0,
                -70, turn=-9)
    yield trinket("M-56 -7H-28Q-30 3 -42 3T-56 -7Z", TEAL), trinket(oval(-42, -7, 14, 4), "#fffaf0")


def _skeleton(arms, hat, instrument, lean):
    jaw = stroke("M-8 13Q0 18 8 13M-4 12v6M0 13v6M4 12v6", "#6c4858", 1.2)
    skull = [solid("M-11 11C-28 2 -20 -21 0 -21S28 2 11 11Q10 22 0 22T-11 11Z", BONE, jaw, depth=4), eyes(8, -1, 5.8),
             fill("M-2 9L0 4L2 9Z", INK), hat]
    return place([rod("M-5 -30L-11 -16L-8 -2h-7M5 -30L12 -17L9 -2h7", BONE, 3.8), rod("M0 -62V-30", BONE, 3.6),
                  rod("M-12 -58Q0 -54 12 -58M-12 -51Q0 -46 12 -51M-9 -44Q0 -40 9 -44", BONE, 2.8),
                  trinket("M-10 -35Q0 -31 10 -35Q8 -24 0 -25T-10 -35Z", BONE), place(skull, 0, -84, turn=lean * 2),
                  trinket("M0 -61L-9 -66V-56L9 -66V-56Z", RED), instrument, rod(arms, BONE, 3.2)], turn=lean)


def skeleton_band(_rng):
    top_hat = trinket("M-20 -15Q0 -21 20 -15L12 -21L14 -40H-14L-12 -21Z", "#584090", stroke("M-14 -23H14", RED, 5))
    boater = trinket("M-24 -14L-13 -19V-29H13V-19L24 -14Q0 -11 -24 -14Z", STRAW, stroke("M-13 -20H13", TEAL, 4))
    fez = trinket("M-11 -18L-8 -34H8L11 -18Z", RED) + rod("M0 -34q14 -2 14 12", GOLD, 1.4)
    bass = place([solid("M0 -52C20 -52 18 -38 12 -32C28 -22 22 0 0 0S-28 -22 -12 -32C-18 -38 -20 -52 0 -52Z", "#d8702c",
                        stroke("M-9 -28q-3 6 0 12M9 -28q3 6 0 12", INK, 1.6), depth=5),
                  rod("M0 -20V-82", DARK_WOOD, 4), knob(0, -85, 4, WOOD), stroke("M0 -8V-80", CREAM, 1)], -16, 2,
                 turn=-10)
    drum = join(solid(box(-23, -34, 46, 32, 6), RED, stroke("M-23 -30l9 24l9 -24l9 24l9 -24l9 24", CREAM, 1.8),
                      depth=6),
                rod("M-22 -3Q0 3 22 -3", GOLD, 3), trinket(oval(0, -34, 23, 6), CREAM),
                rod("M-22 -52L-6 -39M27 -70L14 -88", WOOD, 2))
    horn = place([rod("M8 2h18q4 9 -4 9h-10q-6 -2 -4 -9M14 0v-6M20 0v-6", GOLD, 2),
                  trinket("M0 -2H24Q36 -3 42 -13V13Q36 3 24 2H0Z", GOLD), trinket(oval(42, 0, 4, 13), "#d88820")], 2,
                 -70, turn=-16)
    yield place(_skeleton("M-12 -58L-24 -52L-28 -64M12 -58L14 -42L-14 -30", boater, bass, -3), -66, -4)
    yield place(_skeleton("M-12 -58L-4 -48L14 -66M12 -58L26 -52L24 -68", fez, horn, -4), 64, -4)
    yield _skeleton("M-12 -58L-26 -44L-22 -52M12 -58L28 -54L27 -70", top_hat, drum, 2)
    yield quaver(116, -104, .9), quaver(-32, -112, .7, "#a0f0ff")


def _chorister(rng, collar, awake):
    sheet = ("M-26 -46C-28 -86 28 -86 26 -46C26 -28 30 -16 34 -6"
             "Q24 2 18 -6Q10 6 2 -3Q-8 6 -14 -4Q-24 3 -32 -5C-28 -18 -26 -30 -26 -46Z")
    yield halo(0, -40, 56, "#b0d8ff", .4)
    yield solid(sheet, "#b8b0f0", paint=radial("#ffffff", "#f0f0ff", "#b8b0f0"), depth=5, edge=1.3)
    yield eyes(10, -57, 4.4) if awake else shut_eyes(10, -58, 4.4, INK)
    yield cheeks(17, -49)
    yield fill(oval(0, -46, 4.4, rng.uniform(4.5, 6.5)), "#701c48")
    yield fill(oval(0, -43, 2.8, 2), "#ff80a0")
    yield trinket("M0 -27L-17 -33V-16L0 -11L17 -16V-33Z", collar, stroke("M0 -27V-11", GOLD, 1.6))
    yield stroke("M-16 -34L0 -28L16 -34", CREAM, 2.4)
    yield (trinket(oval(x, -23, 5, 4.4), "#f0f0ff") for x in (-18, 18))


def ghost_choir(rng):
    singers = ((-38, -42, 1.05, -6, PLUM, False), (36, -46, 1.1, 6, TEAL, True), (-74, -6, .92, -10, TEAL, True),
               (74, -6, .88, 10, PLUM, False), (0, -2, .95, 0, RED, False))
    yield (place(_chorister(rng, book, awake), x, y, size, turn) for x, y, size, turn, book, awake in singers)
    yield quaver(-88, -96), quaver(90, -100, .9, "#ffb0d8"), quaver(0, -120, .8, "#a0f0ff")
