"""Contact sheets: sprites side by side with their addresses and sizes, cut from the built pages."""

import io
import re
from fnmatch import fnmatchcase
from functools import cache

from PIL import Image, ImageDraw

from .errors import ContentError

_WIDTH = 1500
_GAP = 10
_CAPTION_HEIGHT = 26
_LETTER_WIDTH = 6
_BACKGROUND = (58, 110, 122)


def draw_contact_sheet(package, patterns, zoom):
    page = cache(lambda name: Image.open(io.BytesIO(package.files[name])).convert("RGBA"))
    cells = []
    x, y, bottom = _GAP, _GAP, 0
    for address in _matching(package, patterns):
        entry = package.assets[address]
        left, top, width, height = entry["rect"]
        size = [max(1, round(side * zoom)) for side in entry["size"]]
        picture = page(entry["file"]).crop((left, top, left + width, top + height)).resize(size, Image.BILINEAR)
        caption = "{}\n{:g}x{:g}".format(address, *entry["size"])
        cell_width = max(picture.width, _LETTER_WIDTH * max(map(len, caption.splitlines())))
        if x > _GAP and x + cell_width > _WIDTH:
            x, y = _GAP, bottom
        cells.append((x, y, picture, caption))
        x += cell_width + _GAP
        bottom = max(bottom, y + _CAPTION_HEIGHT + picture.height + _GAP)
    if not cells:
        raise ContentError(" ".join(patterns), "matches no sprite")

    sheet = Image.new("RGB", (_WIDTH, bottom), _BACKGROUND)
    pen = ImageDraw.Draw(sheet)
    for x, y, picture, caption in cells:
        pen.text((x, y), caption, spacing=0)
        sheet.paste(picture, (x, y + _CAPTION_HEIGHT), picture)
    return sheet


def _matching(package, patterns):
    def matches(address):
        names = (address, f"{package.sources[address].parent.name}/{address}")
        return any(fnmatchcase(name, pattern) for name in names for pattern in patterns)

    def order(address):
        """Sprites of similar height share rows; numbers count up."""
        name = [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", address)]
        return package.assets[address]["size"][1] // 80, name

    sprites = (address for address, entry in package.assets.items() if entry["type"] == "sprite")
    return sorted(filter(matches, sprites), key=order)
