"""Prints "X Y" of the first rehearsed button that the X display shows; prints nothing if it shows none.

usage: find_button.py FOLDER LEFT SHRINK
Line N of FOLDER/places is a button's place on FOLDER/N.png. The display shows the game's picture SHRINK times
smaller, LEFT pixels from its left edge.
"""

import sys
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

HALF_WIDTH, HALF_HEIGHT = 120, 60
# Coarse, because buttons breathe. A dimmed or covered one is still far beyond the tolerance.
CELLS = (8, 4)
TOLERANCE = 14


def patch(image, x, y, shrink=1, left=0):
    box = [edge // shrink for edge in (x - HALF_WIDTH, y - HALF_HEIGHT, x + HALF_WIDTH, y + HALF_HEIGHT)]
    return image.crop((left + box[0], box[1], left + box[2], box[3])).convert("RGB").resize(CELLS, Image.BOX)


def main(folder, left, shrink):
    display = ImageGrab.grab()
    for number, line in enumerate((folder / "places").read_text().splitlines()):
        x, y = map(int, line.split())
        rehearsed = patch(Image.open(folder / f"{number}.png"), x, y)
        difference = ImageChops.difference(rehearsed, patch(display, x, y, shrink, left))
        if max(ImageStat.Stat(difference).mean) < TOLERANCE:
            return print(x, y)


if __name__ == "__main__":
    main(Path(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]))
