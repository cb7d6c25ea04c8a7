"""The parts from which the monsters' clips are built, and each monster whole and reconciled, for the story."""

from bosses import MONSTERS
from ink import at, cast_sheet, flat, glow, material, polar, prop, puffs, solid, sparkles, strokes, tiny
from pen import polygon, radial
from rig import STAGE_MOODS, assembled

HEAD_BOX = (-78, -64, 156, 144)
HEART = material("#ffb8c8", "#ff5480", "#d01c58", "#680c30")
SMOKE = material("#ffffff", "#ece0fa", "#b8a0dc", "#8468b8")


def hearts():
    heart = tiny("M0 9C-16-2-9-14 0-6C9-14 16-2 0 9Z", HEART, strokes("#fff", 2, (-7, -2, -7, -6, -3, -6)))
    return at(70, -182, heart, turn=16) + at(83, -162, heart, turn=28, scale=.6) + sparkles((54, -198, 6))


def smoke():
    return solid(puffs(0, 0, 28, 25, 7), SMOKE, strokes(SMOKE.shadow, 3, (-2, 12, 14, 18, 17, 2), opacity=.6), edge=2.4)


def burst():
    rays = polygon([polar(0, 0, (54 + i * 7 % 12) if i % 2 else 28, i * 18) for i in range(20)])
    return glow(0, 0, 60, 60, "#ffb13d",
                .9) + flat(rays, radial("#ffffff", "#fff6b8", "#ff9a1c", centre=(.5, .5), radius=.5))


def add_monster(sheet, name, monster):
    sheet.picture(f"{name}_left_arm", (-72, -142, 86, 216), monster.left_arm())
    sheet.picture(f"{name}_right_arm", (-14, -18, 80, 72), monster.right_arm())
    for wear, mood in enumerate(STAGE_MOODS):
        stage = wear + 1
        sheet.picture(f"{name}_body{stage}", (-76, -126, 158, 132), monster.body(wear))
        sheet.picture(f"{name}_hat{stage}", (-64, -66, 136, 102), monster.hat(wear))
        sheet.picture(f"{name}_head{stage}", HEAD_BOX, monster.head(wear, mood, False))
        sheet.picture(f"{name}_head{stage}_blink", HEAD_BOX, monster.head(wear, mood, True))
        sheet.picture(f"{name}_head{stage}_ouch", HEAD_BOX, monster.head(wear, "ouch", False))
    sheet.picture(f"{name}_friendly", (-90, -204, 180, 206), assembled(monster, "friendly", monster.stances[-1]),
                  hearts(),
                  bleed=14)


def main():
    sheet = cast_sheet()
    for number, monster in enumerate(MONSTERS, 1):
        add_monster(sheet, f"monster{number}", monster)
    sheet.picture("monster_shadow", (-72, -14, 144, 26), glow(0, -1, 62, 11, "#14062a", .7))
    sheet.picture("monster_smoke", (-40, -38, 80, 76), smoke())
    sheet.picture("monster_burst", (-70, -70, 140, 140), burst())
    sheet.picture("monster_star", (-12, -12, 24, 24), prop("star", 0, 0, 22))
    sheet.print()


main()
