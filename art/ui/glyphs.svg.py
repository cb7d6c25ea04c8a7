"""The cream signs on round buttons, at the size of an 80-point button."""
from collections import namedtuple

Glyph = namedtuple("Glyph", "solid line width", defaults=("", "", 0))

GLYPHS = {
    "gear": Glyph(solid="M-4.4 -14.3L-3.6 -20.7L3.6 -20.7L4.4 -14.3L7.0 -13.2L12.0 -17.2L17.2 -12.0L13.2 -7.0L14."
                        "3 -4.4L20.7 -3.6L20.7 3.6L14.3 4.4L13.2 7.0L17.2 12.0L12.0 17.2L7.0 13.2L4.4 14.3L3.6 20"
                        ".7L-3.6 20.7L-4.4 14.3L-7.0 13.2L-12.0 17.2L-17.2 12.0L-13.2 7.0L-14.3 4.4L-20.7 3.6L-20"
                        ".7 -3.6L-14.3 -4.4L-13.2 -7.0L-17.2 -12.0L-12.0 -17.2L-7.0 -13.2ZM0-7A7 7 0 1 0 0 7A7 7 "
                        "0 1 0 0-7Z"),
    "menu": Glyph(line="M-15-12H15M-15 0H15M-15 12H15", width=6.5),
    "sound": Glyph(solid="M-20-7H-12L0-17V17L-12 7H-20Z", line="M7-7Q12 0 7 7M13.5-14Q23 0 13.5 14", width=3.8),
    "music": Glyph(solid="M-9-14L15-19V9A7.5 6 -15 1 1 11.5 4.5V-10L-5.5-6.5V13A7.5 6 -15 1 1-9 8.5Z"),
    "full_screen": Glyph(line="M-16-6V-16H-6M6-16H16V-6M16 6V16H6M-6 16H-16V6M-14-14L-6-6M14-14L6-6M14 14L6 6M-14 14L-6 6", width=4.6),
    "globe": Glyph(line="M0-19A19 19 0 1 0 0 19A19 19 0 1 0 0-19C-12-10-12 10 0 19C12 10 12-10 0-19M-17-6.5H17M-17 6.5H17", width=3),
    "info": Glyph(solid="M0-21A4.5 4.5 0 1 0 0-12A4.5 4.5 0 1 0 0-21ZM-7-5H4V14H8V18H-8V14H-4V-1H-7Z"),
    "help": Glyph(solid="M0 13A3.6 3.6 0 1 0 0 20.2A3.6 3.6 0 1 0 0 13Z",
                  line="M-10-9C-10-21 11-21 11-9C11-2 0-2 0 5", width=7),
    "map": Glyph(solid="M-20-12L-10-16V12L-20 16ZM-5-16L5-12V16L-5 12ZM10-12L20-16V12L10 16Z"),
    "close": Glyph(line="M-12-12L12 12M12-12L-12 12", width=9),
    "plus": Glyph(line="M-14 0H14M0-14V14", width=9.5),
    "minus": Glyph(line="M-14 0H14", width=9.5),
    "tick": Glyph(line="M-14 1L-4 11L14-11", width=9),
    "play": Glyph(solid="M-9-16Q6-10 18 0Q6 10-9 16Q-11 0-9-16Z"),
    "replay": Glyph(solid="M19-17L18-2L4-6Z", line="M11-9A14.5 14.5 0 1 0 13 8", width=6.5),
    "home": Glyph(solid="M0-19L20-1H14V16H5V4H-5V16H-14V-1H-20Z"),
    "left": Glyph(solid="M-19 0Q-11-10-1-16V-6.5H16Q18 0 16 6.5H-1V16Q-11 10-19 0Z"),
    "right": Glyph(solid="M19 0Q11-10 1-16V-6.5H-16Q-18 0-16 6.5H1V16Q11 10 19 0Z"),
    "up": Glyph(solid="M0-19Q-10-11-16-1H-6.5V16Q0 18 6.5 16V-1H16Q10-11 0-19Z"),
    "down": Glyph(solid="M0 19Q-10 11-16 1H-6.5V-16Q0-18 6.5-16V1H16Q10 11 0 19Z"),
    # The book that the player's progress is written in, with its label and the edge of its pages.
    "record": Glyph(solid="M-16-15A4 4 0 0 1-12-19H16V19H-12A4 4 0 0 1-16 15ZM-10-16H-7.5V16H-10Z"
                          "M-4 12.5H13V15H-4ZM2.0 -17.0L3.6 -12.8L8.2 -12.5L4.7 -9.6L5.8 -5.2L2.0 -7.7L-1.8 -5.2L-0.7 -9.6L-4.2 -12.5L0.4 -12.8Z"),
    "cloud": Glyph(solid="M-12 14A8 8 0 0 1-13-2A9 9 0 0 1 2-9A10 10 0 0 1 19 2A6 6 0 0 1 15 14Z"),
}
INK = "#3a1040"


def layer(glyph, paint, spread):
    solid = f'<path d="{glyph.solid}" fill="{paint}" fill-rule="evenodd" stroke-width="{2 + spread}"/>'
    line = f'<path d="{glyph.line}" fill="none" stroke-width="{glyph.width + spread}"/>'
    return f'<g stroke="{paint}">{solid if glyph.solid else ""}{line if glyph.line else ""}</g>'


def picture(name, glyph, paint="url(#cream)"):
    return (f'<g id="glyph_{name}" data-box="-24 -24 48 48" data-bleed="6">'
            f'<g transform="translate(0 2)" opacity=".5">{layer(glyph, INK, 4.4)}</g>'
            f'{layer(glyph, INK, 4)}{layer(glyph, paint, 0)}</g>')


print('<svg xmlns="http://www.w3.org/2000/svg"><defs>'
      '<linearGradient id="cream" x2="0" y1="-14" y2="20" gradientUnits="userSpaceOnUse">'
      '<stop stop-color="#fff"/><stop offset=".5" stop-color="#fff8e4"/><stop offset="1" stop-color="#ffdc9c"/>'
      '</linearGradient></defs>')
print(*(picture(name, glyph) for name, glyph in GLYPHS.items()), sep="\n")
print(picture("off", Glyph(line="M-20 20L20-20", width=6), paint="#ff4a50"), "</svg>")
