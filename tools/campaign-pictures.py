#!/usr/bin/python3
"""Plays the campaign with the bot and draws docs/pictures/difficulty.png and docs/pictures/maps.jpg."""

import argparse
import csv
import json
import subprocess
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parent.parent
PROGRAMS = ROOT / "build/release/bin"
PICTURES = ROOT / "docs/pictures"

# Name and colour, by difficulty.
DIFFICULTIES = {1: ("Normal", "#4caf50"), 2: ("Difficult", "#f5a623"), 3: ("SuperDifficult", "#d0342c")}
LEFT, COLUMN, PANEL_HEIGHT = 60, 18, 220


def run(*command, **options):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True, **options).stdout


def autoplay(player, runs):
    table = run(PROGRAMS / "orvane-autoplay", "--player", player, "--runs", str(runs))
    return [{name: float(value) for name, value in row.items()} for row in csv.DictReader(table.splitlines())]


def label(x, y, text, size=12, anchor="middle"):
    return f'<text x="{x}" y="{y}" font-size="{size}" text-anchor="{anchor}">{text}</text>'


def panel(top, title, ticks, rows, value_of, dots=()):
    """A bar for each level, in its difficulty's colour, and a dot for each of `dots`."""
    def y_of(value):
        return top + PANEL_HEIGHT * (1 - value / ticks[-1])

    yield label(LEFT, top - 14, title, 15, "start")
    for tick in ticks:
        yield f'<path d="M{LEFT} {y_of(tick)}h{COLUMN * len(rows)}" stroke="#ddd"/>'
        yield label(LEFT - 8, y_of(tick) + 4, tick, anchor="end")
    for index, row in enumerate(rows):
        x, colour = LEFT + COLUMN * (index + 0.5), DIFFICULTIES[row["difficulty"]][1]
        yield f'<path d="M{x} {y_of(0)}V{y_of(value_of(row))}" stroke="{colour}" stroke-width="{COLUMN - 4}"/>'
        if index % 5 == 4:
            yield label(x, y_of(0) + 16, index + 1)
    for index, row in enumerate(dots):
        yield f'<circle cx="{LEFT + COLUMN * (index + 0.5)}" cy="{y_of(value_of(row))}" r="3"/>'


def draw_difficulty(runs):
    bot, random = autoplay("bot", runs), autoplay("random", runs)
    width = LEFT + COLUMN * len(bot) + 20
    parts = [
        *panel(44, f"Wins in % of {runs} runs (bars: the bot, dots: a random shooter)", range(0, 101, 25), bot,
               lambda row: 100 * row["wins"] / row["runs"], random),
        *panel(334, "Median length in seconds", range(0, 151, 30), bot, lambda row: row["median_seconds"]),
    ]
    for difficulty, (name, colour) in DIFFICULTIES.items():
        x = width - 430 + 100 * difficulty
        parts += [f'<rect x="{x}" y="19" width="12" height="12" fill="{colour}"/>', label(x + 17, 30, name, 13, "start")]
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="590" font-family="Noto Sans CJK SC">'
           f'{"".join(parts)}</svg>')
    run("rsvg-convert", "--background-color", "white", "--output", PICTURES / "difficulty.png", input=svg)


def draw_maps():
    def table(name):
        return json.loads((ROOT / f"Assets/Tables/{name}.json").read_text())

    # Each map is shown in a level without a tutorial, or else after the bot has followed it.
    taught = {row["level_id"] for name in ("playerguidedata_tbplayerguide", "aimguidedata_tbaimguide") for row in table(name)}
    levels = {}
    for level in sorted(table("orvanelevel_tblevelsdata"), key=lambda level: level["id"] in taught):
        levels.setdefault(level["map_name"], level["id"])

    columns, width, height = 7, 198, 440
    sheet = Image.new("RGB", (columns * width, -(-len(levels) // columns) * height), "white")
    with tempfile.TemporaryDirectory() as folder:
        for index, (number, level) in enumerate(sorted(levels.items())):
            wait = "play 13" if level in taught else "run 9"
            run(PROGRAMS / "orvane-drive", "-", cwd=folder, input=f"level {level}\n{wait}\nshot map.png\n")
            tile = Image.open(Path(folder) / "map.png").resize((width - 2, height - 2), Image.LANCZOS)
            ImageDraw.Draw(tile).rectangle((0, 0, 46, 14), "black")
            ImageDraw.Draw(tile).text((4, 2), f"map {number}")
            sheet.paste(tile, (index % columns * width + 1, index // columns * height + 1))
    sheet.save(PICTURES / "maps.jpg", quality=75)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", type=int, default=40)
    PICTURES.mkdir(exist_ok=True)
    draw_difficulty(parser.parse_args().runs)
    draw_maps()
