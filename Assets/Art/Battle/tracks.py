"""For each look: the track's strip, the gate at its start and the hole at its end."""

import random
from typing import NamedTuple

from draw import INK, box, disc, fade, group, oval, path, polar, radial, sprite, through, url, use

_STRIP_LENGTH, _STRIP_WIDTH = 252, 120
_KERB_STONE = 42


class Look(NamedTuple):
    name: str
    masonry: str
    outline: str
    joint: str
    kerb: tuple  # light, plain, weathered
    groove: tuple  # edge, side, middle
    shadow: str


_GRASS = Look("Grass", "stone", "#4A3524", "#94795A", ("#FFF8E2", "#EBDBB8", "#D9C59F"),
              ("#5E3A1E", "#A8743F", "#BF8D55"), "#1F5E1E")
_SAND = Look("Sand", "sandstone", "#5E3016", "#A8642E", ("#FFF3D6", "#FBD9A0", "#EEC083"),
             ("#6B3818", "#B06C36", "#C98A50"), "#8A4A1A")


def _strip(look):
    def band(width, fill, y=0):
        return box(_STRIP_LENGTH + 8, width, 0, fill, y=y)

    chance = random.Random(4)
    parts = [band(_STRIP_WIDTH, url(f"verge-{look.name}")), band(105, look.outline), band(100, look.joint)]
    for side in (-1, 1):
        # The two kerbs are half a stone apart; the stones that the tile's ends cut must match.
        shades = [chance.choice(look.kerb[1:]) for _ in range(_STRIP_LENGTH // _KERB_STONE)]
        for index, shade in enumerate([*shades, shades[0]]):
            x = -_STRIP_LENGTH / 2 + (index + (side + 1) / 4) * _KERB_STONE
            parts.append(box(_KERB_STONE - 2.5, 10.5, 2, shade, x=x, y=side * 44.7))
            parts.append(box(_KERB_STONE - 6, 3, 1.5, look.kerb[0], x=x, y=side * 47.5))
    parts += [band(79, look.outline), band(74, url(f"groove-{look.name}"))]
    for _ in range(22):
        size = chance.uniform(1.2, 2.6)
        parts.append(oval(size * 1.3, size, look.groove[0], x=chance.uniform(-120, 120), y=chance.uniform(-27, 27),
                          opacity=0.35))
    chevron = path("M-5-11L6 0-5 11", "none", look.groove[0], 6, opacity=0.3)
    chevron += path("M-5-11L6 0-5 11", "none", "#F5D9A0", 3.5, opacity=0.6)
    return "".join(parts) + group(chevron, at=(-63, 0)) + group(chevron, at=(63, 0))


def _block(look, inner, outer, start, end):
    """A wedge of masonry between two radii and two angles."""
    turns = [start + (end - start) * step / 6 for step in range(7)]
    wedge = through([polar(outer, turn) for turn in turns] + [polar(inner, turn) for turn in reversed(turns)])
    edge = through((polar(outer - 5, turn) for turn in turns[1:-1]), closed=False)
    return path(wedge, url(look.masonry), look.outline, 3) + path(edge, "none", "#fff", 2.2, opacity=0.55)


def _trimming(look, x, y, turn):
    if look is _SAND:
        return group(path("M0-9L6.5 0 0 9-6.5 0Z", url("crystal"), "#124A8F", 2), at=(x, y), turn=turn)
    sprig = use("leaf-shade", turn=turn - 35, scale=0.9) + use("leaf-light", turn=turn + 30, scale=0.85)
    return group(sprig, use("flower", scale=0.8, color="#FF8FBA" if x < 0 else "#fff"), at=(x, y))


def _gate(look):
    """A domed gatehouse from above. It hides a ball at the origin and lets it out upwards."""
    pillar = box(26, 40, 6, url(look.masonry), look.outline, 3, x=52, y=-34) + use("rivet", 52, -40, 0.8)
    lintel = (box(26, 20, 4, url(look.masonry), look.outline, 3, x=x, y=-32) for x in (-27, 27))
    ribs = "".join(through((polar(10, turn), polar(42, turn)), closed=False) for turn in range(30, 390, 60))
    return "".join((
        disc(86, url("soft-shadow"), y=6),
        box(78, 44, 0, url("gate-shade"), y=-58),
        disc(62, look.outline, y=6),
        group(*(_block(look, 40, 64, turn, turn + 40) for turn in range(60, 300, 40)), at=(0, 6)),
        box(96, 30, 0, look.joint, y=-22),
        group(
            disc(42, url(f"dome-{look.name}"), INK, 3),
            path(ribs, "none", "#6E3606", 6), path(ribs, "none", "#FBCB4A", 2.6),
            disc(41, "none", "#6E3606", 7.5), disc(41, "none", url("gold"), 4),
            disc(11, url("brass-dome"), INK, 2.5), disc(4.5, url("sphere-red"), INK, 1.5),
            at=(0, 10),
        ),
        *lintel, pillar, group(pillar, scale=(-1, 1)),
        path("M-17-48H17L12-18H-12Z", url("gold"), INK, 3),
        path("M0-43L7-33 0-23-7-33Z", url("crystal"), "#124A8F", 2),
        _trimming(look, -45, 35, -125), _trimming(look, 45, 35, 125),
    ))


def _hole(look):
    return "".join((
        oval(82, 80, url("soft-shadow"), x=2, y=6),
        disc(68, look.joint, look.outline, 3.5, y=6),
        disc(67, look.outline),
        disc(48, url("pit")),
        *(_block(look, 47, 68, turn + 1, turn + 35) for turn in range(0, 360, 36)),
        _trimming(look, *polar(58, 54), 54), _trimming(look, *polar(58, 234), 234),
    ))


def sheet():
    yield radial("pit", (0.12, "#04102E"), (0.45, "#0F3F8C"), (0.85, "#1FA0D9"), (1, "#16649E"))
    yield radial("pit-core", (0.4, "#020818"), (1, "#02081800"))
    yield fade("gate-shade", (0, "#140A0600"), (0.9, "#140A06E0"))
    yield radial("dome-Grass", (0, "#F0FFFF"), (0.5, "#7DEBFF"), (1, "#1F95DE"))
    yield radial("dome-Sand", (0, "#FFD0A0"), (0.5, "#EE7A42"), (1, "#A8402A"))
    for look in (_GRASS, _SAND):
        edge, side, middle = look.groove
        clear, dark = f"{look.shadow}00", f"{look.shadow}A0"
        yield fade(f"verge-{look.name}", (0, clear), (0.08, dark), (0.92, dark), (1, clear))
        yield fade(f"groove-{look.name}", (0, edge), (0.22, side), (0.5, middle), (0.78, side), (1, edge))
        yield sprite(f"Track{look.name}", _STRIP_LENGTH, _STRIP_WIDTH, _strip(look))
        yield sprite(f"Export_{look.name}", 184, 184, _gate(look), scale=1.25)
        yield sprite(f"HoleRim{look.name}", 176, 176, _hole(look), scale=1.25)

    arm = "M4-3C16-14 34-2 27 20C24 30 14 39 4 42C22 28 26 6 14 0Q9-3 4-3Z"
    arms = (group(path(arm, "#9FF0FF", opacity=0.62 if index % 2 else 0.32), turn=60 * index) for index in range(6))
    yield sprite("HoleSwirl", 96, 96, *arms, disc(20, url("pit-core")), scale=1.25)
