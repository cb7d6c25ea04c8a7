"""The editor's marks on the grid: lock areas, their locks, and the two steps of a tutorial."""

from pen import tag

AREA_COLORS = ["#ff6a5a", "#5cd85c", "#58b4ff", "#ffd840", "#f08cff"]
STEP_COLORS = ["#40f0e0", "#ff9a3c"]


def badge(text, color, x, y):
    return (tag("ellipse", x=x, y=y, w=33, h=33, fill="#14062a") + tag("ellipse", x=x, y=y, w=29, h=29, fill=color) +
            tag("text", text, font="title", size=24, color="#14062a", x=x - 16, y=y - 15, w=32, h=30))


def frame(color, half):
    sides = [(-half, -half, 2 * half, 4), (-half, half - 4, 2 * half, 4), (-half, -half, 4, 2 * half),
             (half - 4, -half, 4, 2 * half)]
    return [tag("rect", x=x, y=y, w=w, h=h, fill=color) for x, y, w, h in sides]


def area(number, color):
    yield tag("clip", tag("rect", x=-34, y=-34, w=68, h=68, fill=color + "38"), badge(str(number), color, -18, -18),
              name=f"DevMask{number}")
    yield tag("clip", tag("use", clip="Lock"), badge(str(number), color, 18, -18), name=f"DevLock{number}")


def step(number, color):
    outline = frame(color, 39 - 5 * number)
    x = 36 * number - 54
    yield tag("clip", outline, name=f"DevTutorialClear{number}")
    yield tag("clip", outline, badge("A", color, x, 18), name=f"DevTutorialStart{number}")
    yield tag("clip", outline, badge("B", color, x, 18), name=f"DevTutorialEnd{number}")


EMPTY = tag("clip", tag("rect", x=-34, y=-34, w=68, h=68, fill="#14062ac0"),
            tag("picture", src="ui/glyph_close", alpha=".55"), name="DevCellEmpty")

print(tag("clips", EMPTY, [list(area(i + 1, color)) for i, color in enumerate(AREA_COLORS)],
          [list(step(i + 1, color)) for i, color in enumerate(STEP_COLORS)]))
