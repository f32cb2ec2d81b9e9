"""Rasterises sprites and packs them into pages."""

import io

import numpy as np
from PIL import Image

from ..cache import digest
from ..programs import convert

PAGE_SIDE = 2048
OWN_FILE_SIDE = 1024  # A sprite with a longer side than this is a page by itself.
MARGIN = 2  # Texels of repeated edge around each sprite, so that filtering never reaches a neighbour.
_BLEED_STEPS = 3


def build_atlas(name, sprites, cache, workers):
    """Returns the PNG files by name, and a (sprite, manifest entry) pair for each sprite."""
    pictures = list(workers.map(lambda sprite: _rasterise(sprite, cache), sprites))
    pages, entries, packed = {}, [], []
    for sprite, picture in zip(sprites, pictures):
        if max(picture.shape) > OWN_FILE_SIDE:
            file = f"{sprite.address}.png"
            pages[file] = picture
            entries.append((sprite, _entry(sprite, picture, file, 0, 0)))
        else:
            packed.append((sprite, picture))

    layouts = []
    for sprite, picture in sorted(packed, key=lambda pair: (-pair[1].shape[0], -pair[1].shape[1], pair[0].address)):
        padded = np.pad(picture, ((MARGIN, MARGIN), (MARGIN, MARGIN), (0, 0)), mode="edge")
        layout, (x, y) = _place(layouts, padded, f"Atlas{name}_{len(layouts)}.png")
        entries.append((sprite, _entry(sprite, picture, layout.file, x + MARGIN, y + MARGIN)))
    pages |= {layout.file: layout.used_texels() for layout in layouts}

    return dict(zip(pages, workers.map(lambda texels: _encode(texels, cache), pages.values()))), entries


class _Layout:
    """A page that fills from the top; each picture goes where it lies highest on those already there."""

    def __init__(self, file):
        self.file = file
        self._texels = np.zeros((PAGE_SIDE, PAGE_SIDE, 4), np.uint8)
        self._depths = np.zeros(PAGE_SIDE, int)

    def add(self, picture):
        """Where the picture went, or None if there is no room for it."""
        height, width = picture.shape[:2]
        steps = np.flatnonzero(np.diff(self._depths, prepend=-1))
        y, x = min((int(self._depths[x : x + width].max()), int(x)) for x in steps if x + width <= PAGE_SIDE)
        if y + height > PAGE_SIDE:
            return None
        self._texels[y : y + height, x : x + width] = picture
        self._depths[x : x + width] = y + height
        return x, y

    def used_texels(self):
        return self._texels[: self._depths.max(), : np.flatnonzero(self._depths)[-1] + 1]


def _place(layouts, picture, next_file):
    for layout in layouts:
        if position := layout.add(picture):
            return layout, position
    layouts.append(_Layout(next_file))
    return layouts[-1], layouts[-1].add(picture)


def _entry(sprite, picture, file, x, y):
    entry = {"type": "sprite", "file": file, "rect": [x, y, picture.shape[1], picture.shape[0]], "size": sprite.size}
    if sprite.border:
        entry["border"] = sprite.border
    if sprite.pivot:
        entry["pivot"] = sprite.pivot
    return entry


def _rasterise(sprite, cache):
    document = sprite.document.encode()
    png = cache.fetch(digest("raster", document), lambda: convert(["rsvg-convert"], document, sprite.source))
    return _bleed(np.array(Image.open(io.BytesIO(png)).convert("RGBA")))


def _bleed(texels):
    """Gives clear texels the colour of their visible neighbours; filtering would otherwise mix in black."""
    known = texels[..., 3] > 0
    height, width = known.shape
    for _ in range(_BLEED_STEPS):
        if known.all():
            break
        colour_and_count = np.dstack((texels[..., :3] * known[..., None], known)).astype(np.uint16)
        padded = np.pad(colour_and_count, ((1, 1), (1, 1), (0, 0)))
        sums = sum(padded[y : y + height, x : x + width] for y in range(3) for x in range(3))
        reached = ~known & (sums[..., 3] > 0)
        texels[reached, :3] = sums[reached, :3] // sums[reached, 3:]
        known |= reached
    return texels


def _encode(texels, cache):
    def make():
        buffer = io.BytesIO()
        Image.fromarray(texels).save(buffer, "PNG")
        return buffer.getvalue()

    return cache.fetch(digest("png", str(texels.shape), texels.tobytes()), make)
