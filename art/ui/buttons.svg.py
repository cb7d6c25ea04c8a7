"""The faces of the wide and the round buttons, in each colour and state."""
from collections import namedtuple

from pen import mix

Enamel = namedtuple("Enamel", "light body deep bounce outline")

ENAMELS = {
    "green": Enamel("#c4f650", "#5cc420", "#2f981c", "#84e034", "#124a14"),
    "red": Enamel("#ff9c80", "#ee3444", "#b4143a", "#ff5c58", "#560818"),
    "violet": Enamel("#dc9cff", "#9444e0", "#6226b4", "#b468f8", "#2a0b58"),
    "gold": Enamel("#fff08c", "#ffb422", "#e8780c", "#ffc63c", "#74300a"),
    "teal": Enamel("#8cf4e8", "#1cb0cc", "#0c74b4", "#3cd4dc", "#0f2450"),
}
WIDE_COLOURS = ("green", "red", "violet", "gold")
STATES = ("normal", "hover", "pressed")
SINK = {"normal": 0, "hover": -1, "pressed": 4}


def face_colours(enamel, state):
    """From the top of the face to its foot. A pressed face lies in the shadow of its rim."""
    colours = (enamel.light, enamel.body, enamel.deep, enamel.bounce)
    if state == "hover":
        return [mix(enamel.light, "#ffffff", .3), mix(enamel.bounce, enamel.light, .15), enamel.body, enamel.light]
    if state == "pressed":
        return [mix(enamel.deep, enamel.outline, .3), enamel.deep, mix(enamel.deep, enamel.body, .6), enamel.body]
    return colours


def face_gradient(name, state):
    stops = "".join(f'<stop offset="{offset}" stop-color="{colour}"/>'
                    for offset, colour in zip((0, .48, .8, 1), face_colours(ENAMELS[name], state)))
    return f'<linearGradient id="face-{name}-{state}" x2="0" y2="1">{stops}</linearGradient>'


def lozenge(half_width, half_height):
    """A pill whose long sides swell a little."""
    x, y, reach = half_width - half_height, half_height - 1, half_width + half_height / 3
    return f"M{-x} {-y}Q0 {-y - 3} {x} {-y}C{reach:.1f} {1 - y} {reach:.1f} {y - 1} {x} {y}" \
           f"Q0 {y + 3} {-x} {y}C{-reach:.1f} {y - 1} {-reach:.1f} {1 - y} {-x} {-y}Z"


def wide_gloss():
    return ('<path d="M-103-6C-100-18-92-23-80-23.5Q0-26.5 80-23.5C92-23 100-18 103-6Q96-1 80-2Q0-6-80-2'
            'Q-96-1-103-6Z" fill="url(#gloss)"/>'
            '<path d="M-101-9C-98-19-88-22-72-21.5C-86-19-95-16-101-9Z" fill="#fff"/>'
            '<circle cx="-103" cy="-3.5" r="1.7" fill="#fff"/>'
            '<path d="M-86 20Q0 28 88 19Q0 24-86 20Z" fill="#fff" opacity=".45"/>')


def wide_button(name, state):
    enamel, rim, face = ENAMELS[name], lozenge(118, 34), lozenge(111, 27.5)
    glow = f'<path d="{rim}" fill="none" stroke="#ffe890" stroke-width="9" filter="url(#blur-4)"/>'
    return f'''<g id="button_{name}_{state}" data-box="-120 -36 240 72" data-bleed="14" data-slice="48 0 48 0">
  <path d="{rim}" transform="translate(1 8)" fill="#2a0818" opacity=".5" filter="url(#blur-2)"/>
  {glow if state == "hover" else ""}
  <path d="{rim}" transform="translate(0 4.5)" fill="#8c4410" stroke="#4a1c08" stroke-width="3"/>
  <g transform="translate(0 {SINK[state]})">
    <path d="{rim}" fill="url(#rim)" stroke="#5a2608" stroke-width="2.4"/>
    <path d="M-114-10C-110-24-98-30.5-84-30.5Q0-33.5 70-31" fill="none" stroke="#fffde8" stroke-width="1.5"/>
    <path d="{face}" fill="url(#face-{name}-{state})" stroke="{enamel.outline}" stroke-width="2.4"/>
    <path d="{face}" fill="{enamel.outline}" opacity=".4" filter="url(#shade-small)"/>
    {"" if state == "pressed" else wide_gloss()}
  </g>
</g>'''


def round_gloss():
    return ('<path d="M-27-4C-27-36 27-36 27-6C13-13-11-12-27-4Z" fill="url(#gloss)"/>'
            '<path d="M-24-9C-22-19-14-25-5-25.5C-13-22-20-17-24-9Z" fill="#fff"/>'
            '<path d="M-16 22C-5 30 11 29 21 17C10 25.5-6 26.5-16 22Z" fill="#fff" opacity=".45"/>')


def round_button(name, state):
    enamel = ENAMELS[name]
    glow = '<circle r="39" fill="none" stroke="#ffe890" stroke-width="9" filter="url(#blur-4)"/>'
    return f'''<g id="round_{name}_{state}" data-box="-40 -40 80 80" data-bleed="14">
  <circle cx="1" cy="7" r="39" fill="#2a0818" opacity=".5" filter="url(#blur-2)"/>
  {glow if state == "hover" else ""}
  <circle cy="4" r="38.5" fill="#8c4410" stroke="#4a1c08" stroke-width="3"/>
  <g transform="translate(0 {SINK[state]})">
    <circle r="38.5" fill="url(#gold)" stroke="#5a2608" stroke-width="2.4"/>
    <circle r="33" fill="url(#gold-reverse)"/>
    <path d="M-34-11A35.7 35.7 0 0 1-5-35.4" fill="none" stroke="#fffde8" stroke-width="1.8"/>
    <circle r="30.5" fill="url(#face-{name}-{state})" stroke="{enamel.outline}" stroke-width="2.2"/>
    <circle r="30.5" fill="{enamel.outline}" opacity=".4" filter="url(#shade-small)"/>
    {"" if state == "pressed" else round_gloss()}
  </g>
</g>'''


print('<svg xmlns="http://www.w3.org/2000/svg" data-import="kit/paints.svg"><defs>')
print('<linearGradient id="rim" x2="0" y2="1"><stop stop-color="#fff2a8"/><stop offset=".3" stop-color="#ffd04e"/>'
      '<stop offset=".65" stop-color="#d98a1c"/><stop offset="1" stop-color="#f7bc44"/></linearGradient>')
print(*(face_gradient(name, state) for name in ENAMELS for state in STATES), "</defs>", sep="\n")
print(*(wide_button(name, state) for name in WIDE_COLOURS for state in STATES), sep="\n")
print(*(round_button(name, state) for name in ENAMELS for state in STATES), "</svg>", sep="\n")
