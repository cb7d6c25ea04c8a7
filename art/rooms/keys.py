"""The barn's keys, each upright about its centre and some 100 long."""

from brush import COPPER, GOLD, GREEN, IRON, ORANGE, RED, STEEL, ball, body, both, heart, moon, patch, rod, star
from pen import box, join, line, oval, polar

BITS = {
    "steps": "M2 24H20V31H13V37H22V46H2Z",
    "comb": "M2 22H21V28H11V32H21V38H11V42H21V48H2Z",
    "cross": "M2 25H9V20H16V25H23V34H17V39H23V46H2Z",
    "fangs": "M2 24H22L13 32L23 37L13 41L21 47H2Z",
    "pair": "M2 26H20V33H2ZM2 39H22V47H2Z",
}


def _key(bow_art, metal, bit):
    return join(body(BITS[bit], metal, depth=2), rod("M0-12V47", metal, 7.5), rod("M-6-6H6M-5 1H5", metal, 3.6),
                bow_art)


def ring(metal=GOLD):
    return _key(rod(oval(0, -29, 18, 17), metal, 7), metal, "steps")


def clover(metal=GOLD):
    return _key([rod(oval(x, y, 9.5), metal, 5) for x, y in ((0, -40), (-12, -22), (12, -22))], metal, "comb")


def sweetheart(metal=COPPER):
    return _key(rod(heart(0, -30, 19), metal, 6.5), metal, "pair")


def diamond(metal=STEEL):
    return _key(rod("M0-49L18-30L0-11L-18-30Z", metal, 6.5) + ball(0, -30, 5, RED), metal, "cross")


def crescent_moon(metal=GOLD):
    return _key(body(moon(0, -30, 21), metal, depth=3) + patch(star(9, -35, 7), metal), metal, "fangs")


def starry(metal=GOLD):
    return _key(rod(star(0, -29, 22), metal, 5.5), metal, "pair")


def cog(metal=IRON):
    teeth = [rod(line(polar(0, -29, 14, angle), polar(0, -29, 20, angle)), metal, 6) for angle in range(0, 360, 45)]
    return _key([teeth, rod(oval(0, -29, 12), metal, 7)], metal, "steps")


def scrolled(metal=COPPER):
    return _key(both(rod("M0-12C26-16 26-44 11-44C2-44 2-30 11-31", metal, 5)) + ball(0, -46, 4.5, metal), metal,
                "cross")


def leafy(metal="#94b444"):
    return _key(rod("M0-12C-26-20-18-42 0-51C18-42 26-20 0-12Z", metal, 5.5)
                + rod("M0-14V-38M0-22l8-8M0-22l-8-8", metal, 2.4),
                metal, "comb")


def crowned(metal=GOLD):
    return _key(rod("M-15-14L-21-42L-9-32L0-48L9-32L21-42L15-14Z", metal, 5.5), metal, "steps")


def gourd(metal=ORANGE):
    return _key([rod("M0-44l3-7", GREEN, 4), rod(oval(0, -28, 21, 16), metal, 5), rod(oval(0, -28, 9, 16), metal, 3.4)],
                metal, "fangs")


def square(metal=STEEL):
    return _key(rod(box(-16, -46, 32, 32, 7), metal, 6.5) + rod("M-14-30H14M0-44V-16", metal, 3), metal, "pair")
