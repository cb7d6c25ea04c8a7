#!/usr/bin/env python3
"""Plots the playtest's CSV as an SVG:  pendrake-playtest | tools/plot_difficulty.py > docs/difficulty.svg"""

import csv
import sys
from statistics import mean

WIDTH, HEIGHT = 1000, 400
LEFT, RIGHT, TOP, BOTTOM = 52, 980, 64, 356
LEVELS_PER_DISTRICT = 25
INK, PAPER, BAND, RULE = "#3a2a4d", "#fffaf0", "#f5ecdc", "#ddd0bb"
WON, MEAN, THREE_STARS = "#7a4fb5", "#e8761a", "#2a9d8f"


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
        yield f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.3" stroke-linejoin="round"/>'

    def dots(self, rates, colour):
        for level, rate in rates.items():
            yield f'<circle cx="{self.x(level)}" cy="{self.y(rate)}" r="1.7" fill="{colour}"/>'

    def district_means(self, rates, colour):
        for levels in self.districts():
            if known := [rates[level] for level in levels if level in rates]:
                path = f"M{self.x(levels[0] - 0.5)} {self.y(mean(known))}H{self.x(levels[-1] + 0.5)}"
                yield f'<path d="{path}" stroke="{colour}" stroke-width="3.5"/>'


def text(x, y, words, anchor="start", size=13):
    return f'<text x="{x:g}" y="{y:g}" text-anchor="{anchor}" font-size="{size}" fill="{INK}">{words}</text>'


def heading(runs):
    yield text(LEFT, 26, f"The bot's rates, not people's: {runs} runs of each level, without boosters", size=17)
    for index, (colour, words) in enumerate([(WON, "won"), (THREE_STARS, "three stars"), (MEAN, "won, by district")]):
        x = LEFT + 130 * index
        yield f'<circle cx="{x + 5}" cy="45" r="5" fill="{colour}"/>'
        yield text(x + 16, 50, words)


def draw(rows):
    won, three_stars = ({int(row["level_id"]) + 1: float(row[column]) for row in rows}
                        for column in ("win_rate", "three_star_rate"))
    plot = Plot(max(won))
    yield f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif">'
    yield f'<rect width="{WIDTH}" height="{HEIGHT}" rx="10" fill="{PAPER}"/>'
    yield from heading(rows[0]["runs"])
    yield from plot.axes()
    yield from plot.line(won, WON)
    yield from plot.dots(three_stars, THREE_STARS)
    yield from plot.district_means(won, MEAN)
    yield "</svg>"


def main():
    rows = list(csv.DictReader(sys.stdin))
    if not rows:
        sys.exit("plot_difficulty.py: no playtest results on standard input")
    print("\n".join(draw(rows)))


if __name__ == "__main__":
    main()
