"""The cabin of the ferryman's houseboat, boarded by thirteen frogs."""

import boat
import clockwork
import crockery
import food
import frogs
import furniture
import interior
import lights
import stores
import study
import undergrowth
from brush import (BLUE, COPPER, CREAM, GOLD, GREEN, IRON, OAK, ORANGE, RED, ROPE, ROSE, TEAL, WHITE, WOOD, arch, ball,
                   body, both, chance, dot, grain, nail, rod, rope, turned, varied)
from pen import along, blob, box, clipped, curve, darker, fill, glow, hazed, join, linear, oval, place, stroke, taper
from room import Room

FLOOR = 548
HULL = "#4c9080"
WINDOW = "M330 376L318 190Q512 128 706 190L694 376Z"
PORTHOLES = ((70, 250), (950, 250))


def bog():
    rng = chance("bog")
    trees = [fill(taper([(x, 330), (x + lean, 250), (x - lean, 150)], 30, 13, 16), colour)
             + fill(blob(x, 168, 74, 36, rng, .3, 12), colour)
             + join(stroke(f"M{x + dx} 180v{rng.uniform(24, 70)}", colour, 3) for dx in range(-60, 61, 11))
             for x, lean, colour in ((440, 8, "#489890"), (620, -10, "#489890"), (340, -10, "#206068"),
                                     (700, 12, "#206068"))]
    hut = place([stroke("M-18 0V36M18 0V36M0 0V36", "#286870", 3), fill("M-24 0V-26H-34L0-56L34-26H24V0Z", "#286870"),
                 fill(arch(0, -6, 13, 18), "#ffe070")],
                566, 286)
    ripples = [stroke(f"M{rng.uniform(320, 680)} {y}h{rng.uniform(16, 60)}", "#d8f8c0", 1.6, .6)
               for y in range(322, 376, 4)]
    flies = [glow(x, y, 9, "#f0ff70", .9) + dot(x, y, 1.6, WHITE)
             for x, y in ((rng.uniform(320, 700), rng.uniform(190, 340)) for _ in range(18))]
    banks = [place(hazed(undergrowth.reeds(rng, 52), "#185860", .6), x, 344) for x in (346, 372, 400, 636, 664, 690)]
    return join(fill(box(310, 140, 400, 180), linear("#287890", "#68c8a8", "#e0f0a0")),
                interior.full_moon(492, 250, 30), trees, fill(box(310, 316, 400, 64), linear("#88d0a8", "#207078")),
                hut, ripples, place(boat.lily_pad(20, True), 430, 346), place(boat.lily_pad(16), 600, 356), banks,
                flies)


def rib(spread, width):
    """A frame of the hull, `spread` from the keel."""
    side = [(spread - 44, FLOOR + (spread - 270) * .24), (spread, 400), (spread + 4, 240),
            (spread - 40, 110 - (spread - 270) * .2), (spread * .5, 62 - (spread - 270) * .3),
            (0, 50 - (spread - 270) * .32)]
    return place(both(body(taper(side, width, width), OAK, stroke(curve(side), darker(OAK), 1, .5), depth=7),
                      [nail(*along(side, step / 12), 3, GOLD) for step in range(1, 12)]),
                 512)


def shell(room):
    rng = chance("strakes")
    strakes = []
    for y in range(560, -40, -36):
        flare = (y - 300) * .5
        tone = varied(HULL if y > 100 else WOOD, rng)
        ends, middle = y + flare, y - flare * .9
        strake = f"M-190 {ends}Q512 {middle} 1214 {ends}v-62Q512 {middle - 40} -190 {ends - 62}Z"
        strakes.append(body(strake, tone, grain(-180, y - 40, 1384, 30, tone), paint=tone))
    deck = "M-180 690Q512 410 1204 690V776H-180Z"
    room.draw(strakes, clipped(deck, interior.floorboards(FLOOR - 10, "#a87848", (512, 300))),
              rod("M-180 690Q512 410 1204 690", OAK, 12), clipped(WINDOW, bog()),
              [clipped(oval(x, y, 44), place(bog(), x - across, y - 304))
               for (x, y), across in zip(PORTHOLES, (380, 650))],
              place(interior.braided_rug(200, 44, TEAL, ROPE, BLUE, ROPE), 520, 690))
    room.plane()
    room.draw(rib(280, 28), rib(560, 38), rod("M446 164L450 376M578 164L574 376", WOOD, 8), rod(WINDOW, WOOD, 16),
              [rod(oval(x, y, 48), GOLD, 13) + stroke(oval(x, y, 48), OAK, 4, dash=".1 25") for x, y in PORTHOLES])
    room.daylight(WINDOW + "".join(oval(x, y, 42) for x, y in PORTHOLES))
    room.halo(500, 280, 280, "#60e8b0", .2)
    room.shaft((500, 270), (560, 720), (300, 460), "#b0ffc8", .13)
    room.shaft((70, 250), (330, 660), (80, 170), "#b0ffc8", .18)


def galley(room):
    room.draw(rod("M172 470V170Q172 130 132 120L90 104V-10", IRON, 30),
              rod("M156 330H188M156 200H188M74 60H106", COPPER, 6))
    room.hide(frogs.climber("#6890a0"), 172, 262, .56, like=IRON)
    room.put(boat.stove(), 160, 622, 1.15)
    room.lamp(160, 548, 330, "#ff8c28", flickers=True)
    room.put(crockery.kettle(), 138, 476, .9)
    room.hide(frogs.peeper("#c88040"), 200, 440, .6)
    room.put(crockery.bowl(COPPER), 198, 476, .8)
    room.put(furniture.shelf(150), 40, 384)
    room.row(384, (crockery.tin(RED), -14), (crockery.bottle(GREEN), 20, .85), (crockery.glass_jar(GREEN), 54))
    room.hide(frogs.toad(), 100, 365, .5, like=WOOD)
    room.put(crockery.pan(22), 20, 420)
    room.put(crockery.ladle(), 66, 420)
    room.put(boat.oar(), -110, 690, 1.5, 6)
    room.put(boat.oar(BLUE), -60, 680, 1.4, -5)
    room.put(boat.anchor(), 30, 690, 1.05, -8)


def overhead(room):
    washing_line = [(250, 130), (330, 132), (430, 92)]
    room.draw(rope(curve(washing_line), 2))
    for share, colour in ((.1, "#78b0c8"), (.34, "#e89868"), (.9, "#a0b878")):
        room.put(boat.fish(colour), *along(washing_line, share), .9)
    room.hide(frogs.dangler("#80b8a0"), 356, 150, .58)
    room.put(lights.hanging_lantern(74, COPPER), 512, 50)
    room.lamp(512, 124, 290, flickers=True)
    room.hide(frogs.leaper(), 742, 112, .56, like=HULL)
    room.draw(boat.net([(590, 56), (740, 66), (900, 40), (1060, 60)], 84))
    for x, y, colour in ((640, 142, TEAL), (800, 186, ORANGE), (884, 172, GREEN), (1010, 134, BLUE)):
        room.put(boat.glass_float(colour), x, y)
    room.put(boat.starfish(), 836, 104, turn=14)
    room.put(boat.starfish(ROSE), 950, 94, .75, -20)
    room.put(food.herbs(), 40, 44)
    room.put(food.garlic_string(), -90, 190)
    room.hide(frogs.spotty("#d8a838"), 966, 186, .5, turn=16, like=GOLD)
    room.draw(interior.paper_lanterns([(-30, 130), (50, 150), (140, 128)], 3, (GOLD, "#f85c6c", ORANGE)))
    room.light(60, 170, 220, strength=.7)
    room.put(clockwork.bell(), 282, 236, .42)
    room.draw(rope("M282 280v34", 3), rope("M800 214Q860 232 906 214", 1.6), place(boat.sock(RED), 824, 220, .8),
              place(boat.sock(BLUE), 868, 223, .8))
    room.put(furniture.dial(22, COPPER), 748, 250)
    room.put(boat.sou_wester(), 752, 320, .85, 14)


def helm(room):
    room.put(furniture.shelf(400), 512, 382)
    room.row(382, (boat.ship_in_a_bottle(), 384), (study.books(70, 44), 566))
    room.hide(frogs.sheltering(), 664, 352, .56, like="#48a888")
    room.put(crockery.flowerpot(place(boat.cattails(3), scale=.55)), 690, 382, .9)
    room.put(boat.lifebuoy(), 276, 446, .9)
    room.hide(frogs.sailor(), 276, 446, .46, like=HULL)
    room.put(boat.chart(), 640, 424, turn=3)
    room.put(furniture.leg(130), 500, 566, 1.1)
    room.put(boat.ships_wheel(), 500, 426, .95)
    room.put(stores.rope_coil(), 362, 404, .9)
    room.put(stores.crate(76, 56), 400, 572)
    room.row(512, (crockery.glass_jar(ORANGE), 424, .85), (boat.conch(), 388, .9))
    room.put(boat.fishing_rod(), 1010, 650, 1.1)


def bunk(room):
    sling = "M786 330C830 450 990 470 1076 320C1000 396 850 390 786 330Z"
    room.put(boat.raincoat(), 752, 384, .95)
    room.put(furniture.picture_frame(64, 52, fill(box(-34, -28, 68, 56), CREAM),
                                     place(boat.fish(ORANGE), 24, 0, .7, 90), colour=WOOD),
             856, 302, .85)
    room.draw(body("M786 330Q930 350 1076 320C990 440 850 430 786 330Z", darker(RED, .4)))
    room.put(furniture.cushion(CREAM), 990, 376, turn=-20)
    room.hide(frogs.dozer("#d86848"), 912, 364, .58, flip=True)
    room.draw(body(sling, CREAM, [stroke(f"M786 330C840 {y} 990 {y + 14} 1076 320", RED, 7) for y in (404, 432)],
                   depth=8),
              ball(786, 330, 7, GOLD), ball(1076, 320, 7, GOLD))
    room.put(furniture.chest("#3c68a8"), 900, 604, 1.15)
    room.put(boat.concertina(), 884, 516)
    room.put(lights.lantern(RED), 952, 522, .85)
    room.lamp(952, 490, 260)
    room.put(boat.heron(), 1080, 690, 1.3)
    room.put(stores.boot("#f8c430"), 752, 596)
    room.hide(frogs.yawner(), 796, 538, .5, turn=8)
    room.put(stores.boot("#f8c430"), 796, 606)


def deck(room):
    room.put(stores.barrel(), 640, 680, 1.05)
    room.put(turned([(74, 0), (74, 9)], WOOD, lid=WOOD, glossy=False), 640, 574)
    room.put(crockery.bottle(OAK), 600, 562)
    room.hide(frogs.prince("#88a838"), 690, 540, .52, like="#588858")
    room.row(574, (crockery.tankard(), 630, .9), (food.loaf(), 672, .7))
    room.put(furniture.stool(), 744, 690, 1.1)
    room.put(boat.washtub(), 380, 690)
    room.put(undergrowth.reeds(chance("tub"), 120), 330, 630)
    room.put(undergrowth.fern(chance("tub"), 76), 368, 624)
    room.put(boat.lily_pad(26), 358, 636)
    room.hide(frogs.flycatcher("#58a040"), 358, 612, .52, like="#388048")
    room.put(place(boat.cattails(3), scale=.8), 318, 640)
    room.put(boat.lily_pad(22, True), 420, 642)
    room.put(boat.crab(), 720, 744, 1.1)
    room.put(boat.lobster_pot(), 520, 634, 1.05)
    room.hide(frogs.singer("#c88838"), 500, 550, .52, like=WOOD)
    room.put(stores.bucket(), 250, 730, 1.1)
    room.put(boat.fish(), 290, 730, 1, -84)
    room.put(stores.crate(110, 80), -90, 790, 1.1)
    room.put(boat.conch(), -84, 696, 1.3)
    room.put(place(stores.rope_coil(), squash=.5), 110, 690, 2.2)
    room.put(stores.basket([place(boat.fish(colour), x, 10, .8, 180 + x)
                            for x, colour in ((-16, "#e89868"), (16, "#78b0c8"), (0, "#a0b878"))],
                           handle=False),
             850, 700)
    room.put(stores.barrel(OAK), 1160, 800, 1.4)
    room.light(560, 540, 420, strength=.9, ry=300)
    room.light(820, 160, 260, strength=.55)


def houseboat():
    room = Room("houseboat", "#a8a8d0", place(frogs.sitter(), scale=.66), (500, FLOOR))
    shell(room)
    room.plane()
    for part in (galley, overhead, helm, bunk):
        part(room)
    room.plane()
    deck(room)
    return room


if __name__ == "__main__":
    houseboat().print()
