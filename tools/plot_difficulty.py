#!/usr/bin/env python3
"""Plots the playtest's CSV as an SVG, for one way of playing or for the whole panel, in the order of MODES:

    tools/plot_difficulty.py bot.csv plain.csv keen.csv casual.csv > docs/difficulty.svg
    pendrake-playtest | tools/plot_difficulty.py > docs/difficulty.svg

Each way of playing has a line of its win rates and a thick line of each district's mean; the three stars are shown as
dots for the first alone, which would otherwise hide the lines.
"""

import csv
import sys
from statistics import mean

WIDTH, HEIGHT = 1000, 400
LEFT, RIGHT, TOP, BOTTOM = 52, 980, 64, 356
LEVELS_PER_DISTRICT = 25
INK, PAPER, BAND, RULE = "#3a2a4d", "#fffaf0", "#f5ecdc", "#ddd0bb"
# For each way of playing: its name, and the colours of its win rate and of its three stars.
MODES = [
    ("the bot", "#7a4fb5", "#b9a3db"),
    ("a plainer player", "#e8761a", "#f3b98a"),
    ("a keen one", "#2a8a5a", "#9fd1b5"),
    ("a casual one", "#c0304a", "#e8a0ad"),
]


class Plot:
    """Level numbers run across, and rates from 0 to 1 run up."""

    def __init__(self, last_level):
        self.last_level = last_level

    def x(self, level):
        return round(LEFT + (RIGHT - LEFT) * (level - 0.5) / self.last_level, 1)

    def y(self, rate):
        return round(BOTTOM - (BOTTOM - TOP) * rate, 1)

    def districts(self):
        for first in range(1, self.last_level + 1, LEVELS_PER_DISTRICT):
            yield range(first, min(first + LEVELS_PER_DISTRICT, self.last_level + 1))

    def axes(self):
        for index, levels in enumerate(self.districts()):
            left, right = self.x(levels[0] - 0.5), self.x(levels[-1] + 0.5)
            if index % 2:
                yield f'<path d="M{left} {TOP}H{right}V{BOTTOM}H{left}z" fill="{BAND}"/>'
            yield text((left + right) / 2, BOTTOM + 22, f"{levels[0]}–{levels[-1]}", "middle")
        for percent in range(0, 101, 25):
            yield f'<path d="M{LEFT} {self.y(percent / 100)}H{RIGHT}" stroke="{RULE}"/>'
            yield text(LEFT - 8, self.y(percent / 100) + 4, f"{percent}%", "end")

    def line(self, rates, colour):
        points = " ".join(f"{self.x(level)},{self.y(rate)}" for level, rate in rates.items())
        yield f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.2" stroke-linejoin="round"/>'

    def dots(self, rates, colour):
        for level, rate in rates.items():
            yield f'<circle cx="{self.x(level)}" cy="{self.y(rate)}" r="1.7" fill="{colour}"/>'

    def district_means(self, rates, colour):
        for levels in self.districts():
            if known := [rates[level] for level in levels if level in rates]:
                path = f"M{self.x(levels[0] - 0.5)} {self.y(mean(known))}H{self.x(levels[-1] + 0.5)}"
                yield f'<path d="{path}" stroke="{colour}" stroke-width="3.5" stroke-opacity="0.8"/>'


def text(x, y, words, anchor="start", size=13):
    return f'<text x="{x:g}" y="{y:g}" text-anchor="{anchor}" font-size="{size}" fill="{INK}">{words}</text>'


def heading(runs, modes):
    yield text(LEFT, 26, f"Bots' rates, not people's: {runs} runs of each level, without boosters", size=17)
    x = LEFT
    keys = [(won, f"won by {name}") for name, won, _ in modes] + [(modes[0][2], f"three stars, {modes[0][0]}")]
    for colour, words in keys:
        yield f'<circle cx="{x + 5}" cy="45" r="5" fill="{colour}"/>'
        yield text(x + 16, 50, words)
        x += 26 + 7 * len(words)
    yield text(RIGHT, 50, "thick: won, by district", "end")


def rates(rows, column):
    return {int(row["level_id"]) + 1: float(row[column]) for row in rows}


def draw(tables):
    modes = MODES[:len(tables)]
    plot = Plot(max(max(rates(rows, "win_rate")) for rows in tables))
    yield f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif">'
    yield f'<rect width="{WIDTH}" height="{HEIGHT}" rx="10" fill="{PAPER}"/>'
    yield from heading(tables[0][0]["runs"], modes)
    yield from plot.axes()
    yield from plot.dots(rates(tables[0], "three_star_rate"), modes[0][2])
    for rows, (_, won, _) in zip(tables, modes):
        yield from plot.line(rates(rows, "win_rate"), won)
    for rows, (_, won, _) in zip(tables, modes):
        yield from plot.district_means(rates(rows, "win_rate"), won)
    yield "</svg>"


def read_table(file, name):
    rows = list(csv.DictReader(file))
    if not rows:
        sys.exit(f"plot_difficulty.py: no playtest results in {name}")
    return rows


def main():
    if len(sys.argv) > 1 + len(MODES):
        sys.exit("usage: plot_difficulty.py [BOT.csv [PLAIN.csv [KEEN.csv [CASUAL.csv]]]]")
    tables = []
    for name in sys.argv[1:]:
        with open(name, encoding="utf-8") as file:
            tables.append(read_table(file, name))
    print("\n".join(draw(tables or [read_table(sys.stdin, "standard input")])))


if __name__ == "__main__":
    main()
