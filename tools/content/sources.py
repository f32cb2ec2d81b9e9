"""Walks Assets/ and turns each kind of source into files and assets of the package.

The modules that draw and synthesise are imported only on a cache miss: loading them takes longer than a whole build
in which nothing has changed.
"""

import io
import json
import os
import re
import zipfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .cache import digest
from .errors import ContentError
from .package import Package

_LIBRARY = "Library"
_ATLAS_INDEX = "index.json"
# The game's JSON reader allows // comments.
_STRING_OR_COMMENT = re.compile(r'("(?:\\.|[^"\\])*")|//.*')


def gather(assets, cache):
    """The package that the sources under `assets` make."""
    package = Package()
    _add_data(package, assets)
    workers = ThreadPoolExecutor(os.cpu_count())
    try:
        _add_art(package, assets / "Art", cache, workers)
        _add_sounds(package, assets / "Sounds", cache, workers)
    finally:
        # An interrupted build does not wait for what is queued.
        workers.shutdown(cancel_futures=True)
    return package


def _files(folder, *suffixes):
    return sorted(path for path in folder.rglob("*") if path.suffix in suffixes and not path.name.startswith("."))


def _code(subpackage):
    """The hash of the code that converts one kind of source, so that changing it converts them anew."""
    return digest(*_files(Path(__file__).parent / subpackage, ".py"))


def _add_data(package, assets):
    for path in _files(assets, ".json", ".txt", ".bytes"):
        data = path.read_bytes()
        if path.suffix == ".json":
            try:
                json.loads(_STRING_OR_COMMENT.sub(r"\1", data.decode("utf-8-sig")))
            except ValueError as error:
                raise ContentError(path, f"bad JSON: {error}") from None
        if path.suffix == ".bytes":
            kind = "bytes"
        else:
            kind = "template" if path.is_relative_to(assets / "Templates") else "text"
        package.add_asset(path.stem, {"type": kind, "file": path.name}, path)
        package.add_file(path.name, data, path)


def _add_art(package, art, cache, workers):
    library = _files(art / _LIBRARY, ".svg", ".py")
    shared = digest(_code("art"), *library)
    for folder in sorted(art.glob("*")):
        if not folder.is_dir() or folder.name == _LIBRARY:
            continue
        sheets = _files(folder, ".svg", ".py")
        key = digest(shared, *(str(path.relative_to(art)) for path in sheets), *sheets)
        archive = cache.fetch(key, lambda: _make_atlas(folder, sheets, cache, workers))
        with zipfile.ZipFile(io.BytesIO(archive)) as atlas:
            for address, entry, sheet in json.loads(atlas.read(_ATLAS_INDEX)):
                package.add_asset(address, entry, folder / sheet)
            for name in atlas.namelist():
                if name != _ATLAS_INDEX:
                    package.add_file(name, atlas.read(name), folder)


def _make_atlas(folder, sheets, cache, workers):
    """An atlas as one cache entry: a zip archive of its pages and an index."""
    from .art.atlas import build_atlas
    from .art.sheets import Library, read_sprites

    library = Library(folder.parent / _LIBRARY)
    sprites = [sprite for sheet in sheets for sprite in read_sprites(sheet, library)]
    pages, entries = build_atlas(folder.name, sprites, cache, workers)
    index = [(sprite.address, entry, str(sprite.source.relative_to(folder))) for sprite, entry in entries]

    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        archive.writestr(_ATLAS_INDEX, json.dumps(index))
        for name, data in pages.items():
            archive.writestr(name, data)
    return buffer.getvalue()


def _add_sounds(package, folder, cache, workers):
    code = _code("sound")
    scores = _files(folder, ".score")
    sounds = workers.map(lambda path: cache.fetch(digest(code, path), lambda: _make_sound(path)), scores)
    for path, data in zip(scores, sounds):
        package.add_asset(path.stem, {"type": "sound", "file": f"{path.stem}.ogg"}, path)
        package.add_file(f"{path.stem}.ogg", data, path)


def _make_sound(path):
    from .sound.mixer import encode, render
    from .sound.score import read_score

    return encode(render(read_score(path)), path)
