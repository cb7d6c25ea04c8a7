"""Things that give light. Their halos belong to the room that they stand in."""

from brush import (CREAM, GOLD, GREEN, INK, IRON, OAK, PINE, WHITE, ball, body, both, chain, chance, contact, dot,
                   flame, lathe, patch, rod, scallops, spiral, turned)
from pen import along, blob, box, curve, darker, fill, glow, join, lighter, oval, place, radial, stroke

GLOWING = ("#fffce0", "#ffd858", "#f8901c")


def lantern(colour=IRON, light=GLOWING):
    """A storm lantern; the flame is 38 above its foot."""
    globe = lathe([(11, 16), (18, 32), (16, 48), (10, 58)])
    return join(rod("M-13-64C-20-96 20-96 13-64", colour, 1.8), both(rod("M15-10C28-22 26-56 11-63", colour, 3)),
                fill(globe, radial(*light, centre=(.5, .55), radius=.6), edge=darker(light[-1], .4), width=1),
                flame(0, -24, 22), stroke("M-16-24L15-50M16-24L-15-50", darker(colour), 1.1, .7),
                turned([(19, 0), (19, 9), (12, 16)], colour), turned([(14, 57), (12, 64), (6, 68), (7, 74)], colour))


def hanging_lantern(drop, colour=IRON, light=GLOWING):
    """The flame is `drop` below the hook."""
    return chain(0, 0, drop - 52) + place(lantern(colour, light), 0, drop + 38)


def taper_candle(height, colour=CREAM):
    drips = fill(f"M-6 {-height}v8q2 4 4 0v6q2 4 4 0v-9q2 3 4 0v-5Z", lighter(colour, .7))
    return turned([(5, 0), (5, height)], colour, drips, lid=colour, glossy=False) + flame(0, -height - 1, 17)


def candlestick(height=34, colour=GOLD):
    return join(contact(14), turned([(15, 0), (12, 4), (4, 8), (3, 16), (7, 21), (3, 27), (9, 34)], colour, lid=colour),
                place(taper_candle(height), 0, -34))


def candle_cluster():
    return join(contact(22), patch(blob(0, -1, 24, 5, chance(1)), CREAM),
                (place(taper_candle(height), x, y, 1.25) for x, y, height in ((-2, -3, 34), (-14, 0, 20), (12, 1, 13))))


def candelabra(colour=GOLD):
    """The flames are about 115 above its foot."""
    def socket(x, y):
        return place([turned([(3, 0), (9, 6)], colour, lid=colour), place(taper_candle(30), 0, -6)], x, y)

    arm = rod("M0-50C10-34 34-38 33-66", colour, 4) + rod(spiral(14, -58, 8, 1.2, 90), colour, 2) + socket(33, -66)
    stem = [(21, 0), (17, 6), (5, 12), (4, 24), (9, 32), (4, 40), (6, 52), (3, 62), (4, 80)]
    return join(contact(22), both(arm), turned(stem, colour), socket(0, -80))


def desk_lamp(shade=GREEN):
    """The light is 60 above its foot."""
    panes = [stroke(f"M{x * .2} -100Q{x * .9} -90 {x} -56", darker(shade, .6), 1.2) for x in (-26, -9, 9, 26)]
    return join(contact(20), turned([(20, 0), (15, 6), (4, 11), (9, 26), (4, 40), (4, 62)], GOLD),
                dot(0, -58, 11, GLOWING[0]),
                body("M-40-62C-36-108 36-108 40-62" + scallops(40, -40, -62, 5, 3) + "Z", shade,
                     glow(0, -68, 38, "#fffca0", .9, 26), panes),
                ball(0, -99, 4, GOLD))


def fire(width):
    rng = chance(width)
    logs = [place(turned([(9, 0), (9, width * .8)], OAK, lid=PINE, glossy=False), side * width * .42, -6,
                  turn=-side * 76)
            for side in (-1, 1)]
    return join(glow(0, -20, width * 1.1, "#ff8a24", .9),
                (flame(width * share, -8, width * (.95 - abs(share) * 1.3) * rng.uniform(.8, 1.1))
                 for share in (-.36, .38, -.2, .2, 0)), logs, flame(-10, 0, width * .3), flame(12, 2, width * .24))


def fairy_lights(points, count, colours=("#ffd858", "#ff8ca4", "#8cf0d8")):
    bulbs = [place([glow(0, 8, 17, colours[index % len(colours)], .7),
                    patch(oval(0, 8, 4, 6), colours[index % len(colours)]), dot(0, 8, 2.2, WHITE),
                    patch(box(-2, -1, 4, 4), IRON)],
                   *along(points, (index + .5) / count))
             for index in range(count)]
    return join(stroke(curve(points), INK, 1.6), bulbs)
