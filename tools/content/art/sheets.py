"""Reads sprites from sheets and generators, and gives each an SVG document of its own."""

import re
import runpy
import sys
import traceback
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from ..errors import ContentError

_REFERENCE = re.compile(r'href="#([^"]+)"|url\(#([^)]+)\)')
_HOUSE_STYLE = 'font-family="Noto Sans CJK SC" font-weight="bold" stroke-linejoin="round" stroke-linecap="round"'


@dataclass(frozen=True)
class Sprite:
    address: str
    source: Path
    document: str  # Stands alone, and holds only what the sprite uses: nothing else can spoil its cache entry.
    size: list  # design pixels
    border: list | None
    pivot: list | None


class Library:
    """The definitions that every sprite can refer to, by id."""

    def __init__(self, folder):
        self.folder = folder
        self.definitions = {}
        for path in sorted([*folder.glob("*.svg"), *folder.glob("*.py")]):
            for name, markup in _definitions(_load(path, folder), path).items():
                if name in self.definitions:
                    raise ContentError(path, f"#{name} is defined twice in the library")
                self.definitions[name] = markup


def read_sprites(path, library):
    """The sprites of a sheet: its <svg> children or, if it has a viewBox itself, the file as one sprite."""
    root = _load(path, library.folder)
    if "viewBox" in root.attrib:
        return [_sprite(path.stem, root, root.attrib, library.definitions, path)]
    definitions = library.definitions | _definitions(root, path)
    return [
        _sprite(child.get("id"), child, root.attrib | child.attrib, definitions, path) for child in root.findall("svg")
    ]


def _load(path, library_folder):
    markup = _generate(path, library_folder) if path.suffix == ".py" else path.read_bytes()
    try:
        root = ElementTree.fromstring(markup)
    except ElementTree.ParseError as error:
        raise ContentError(path, f"bad SVG: {error}") from None
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {name.rpartition("}")[2]: value for name, value in element.attrib.items()}
    return root


def _generate(path, library_folder):
    """Runs a generator, whose `sheet()` yields the children of a sheet. It can import the library's modules."""
    sys.path.insert(0, str(library_folder))
    try:
        sheet = runpy.run_path(str(path)).get("sheet", tuple)
        return f"<svg>{''.join(sheet())}</svg>"
    except Exception:
        raise ContentError(path, f"the generator failed:\n{traceback.format_exc()}") from None
    finally:
        sys.path.remove(str(library_folder))


def _markup(element):
    return ElementTree.tostring(element, encoding="unicode").strip()


def _definitions(root, path):
    found = {}
    for element in [*root, *root.findall("defs/*")]:
        name = element.get("id")
        if name and element.tag != "svg":
            if name in found:
                raise ContentError(path, f"#{name} is defined twice")
            found[name] = _markup(element)
    return found


def _sprite(address, element, attributes, definitions, path):
    if not address:
        raise ContentError(path, "a sprite has no id")

    def numbers(name, count, default=None):
        text = attributes.get(name, default)
        if text is None:
            return None
        try:
            values = [float(word) for word in text.replace(",", " ").split()]
        except ValueError:
            values = []
        if len(values) != count:
            raise ContentError(path, f"{address}: {name} needs {count} number(s)")
        return [int(value) if value.is_integer() else value for value in values]

    box = numbers("viewBox", 4, "")
    [scale] = numbers("data-scale", 1, "1")
    border = numbers("data-border", 4)
    size = box[2:]
    if border and (border[0] + border[2] > size[0] or border[1] + border[3] > size[1]):
        raise ContentError(path, f"{address}: the border is larger than the sprite")

    body = "".join(map(_markup, element))
    own = {child.get("id") for child in element.iter()}
    used = {}
    pending = [body]
    while pending:
        for name in map("".join, _REFERENCE.findall(pending.pop())):
            if name in used or name in own:
                continue
            if name not in definitions:
                raise ContentError(path, f"{address}: #{name} is not defined")
            used[name] = definitions[name]
            pending.append(used[name])

    width, height = (round(side * scale) for side in size)
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{" ".join(map(str, box))}" preserveAspectRatio="none" {_HOUSE_STYLE}>'
        f'<defs>{"".join(used.values())}</defs>{body}</svg>'
    )
    return Sprite(address, path, document, size, border, numbers("data-pivot", 2))
