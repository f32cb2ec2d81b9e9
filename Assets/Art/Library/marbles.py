"""The seven ball colours: their paints (#sphere-red, #fill-red), balls (#ball-red) and gems (#gem-red)."""

from typing import NamedTuple

from draw import disc, fade, group, path, polar, radial, star, symbol, through, url, use

RADIUS = 29.4


def _curve(start, *controls):
    """Points along a run of cubic curves."""
    points = [start]
    for index in range(0, len(controls), 3):
        hull = (points[-1], *controls[index : index + 3])
        for step in range(1, 13):
            t = step / 12
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
            points.append(tuple(sum(w * p[axis] for w, p in zip(weights, hull)) for axis in (0, 1)))
    return points


def _arc(x, y, radius, start, end):
    steps = (polar(radius, start + (end - start) * step / 20) for step in range(21))
    return [(x + dx, y + dy) for dx, dy in steps]


class Colour(NamedTuple):
    name: str
    number: int  # the game's BallType
    light: str
    middle: str
    deep: str
    outline: str
    emblem: list  # Points rather than a path, so that it can be wrapped around a rolling ball.


_HEART = _curve((0, 14), (-22, 0), (-15, -14), (-7, -13), (-3.7, -13), (-1.3, -11), (0, -7),
                (1.3, -11), (3.7, -13), (7, -13), (15, -14), (22, 0), (0, 14))
_CLOVER = [point for turn in range(0, 360, 90) for point in _arc(*polar(9.3, turn), 6.6, turn - 130, turn + 130)]
_DROP = _curve((-12, 4), (-12, -3), (-5, -8), (0, -16), (5, -8), (12, -3), (12, 4)) + _arc(0, 3.5, 12, 95, 265)
_MOON = _arc(0, 0.5, 14.5, 364, 108) + _arc(8.4, -5.1, 11.5, 151, 320)
_SQUARE = [polar(14.8, turn) for turn in range(45, 360, 90)]

COLOURS = (
    Colour("orange", 100, "#FFC877", "#FF8419", "#D24A05", "#7A2A04", [(0, -14), (14, 10), (-14, 10)]),
    Colour("red", 200, "#FF9C92", "#F5303D", "#B00F2C", "#640A1C", _HEART),
    Colour("green", 300, "#BDF77A", "#48C52B", "#1A8527", "#0E4D1A", _CLOVER),
    Colour("blue", 400, "#9BE2FF", "#2196F7", "#1154C9", "#0C2C73", _DROP),
    Colour("purple", 500, "#E5ADFF", "#A845F0", "#6A1FBF", "#3A1070", _MOON),
    Colour("yellow", 600, "#FFFBB5", "#FFDC21", "#E8A005", "#7D4E04", star(5, 15.5, 7.5)),
    Colour("gray", 700, "#F3F6FA", "#A4AEBE", "#667187", "#333B4D", _SQUARE),
)
BY_NAME = {colour.name: colour for colour in COLOURS}


def embossed(colour, outline, shadow_drop=2):
    face = url(f"emboss-{colour.name}")
    shadow = group(path(outline, colour.outline, colour.outline, 5.6), at=(0, shadow_drop), opacity=0.45)
    return shadow + path(outline, colour.deep, colour.deep, 5.6) + path(outline, face, face, 1.9)


def gem(left, right, outline):
    """A cut stone whose halves may differ in colour."""
    shape = "M-17-23H17L30-6 0 28-30-6Z"
    return "".join((
        path(shape, left.middle),
        path("M0-23H17L30-6 0 28Z", right.middle),
        path("M-17-23L-12-6H-30ZM0-23V-6H-12Z", left.light),
        path("M0-23V-6H12Z", right.light),
        path("M17-23L12-6H30Z", right.light, opacity=0.6),
        path("M-30-6H-12L0 28Z", left.deep),
        path("M30-6H12L0 28Z", right.deep),
        path("M-12-6H-4L0 28Z", "#fff", opacity=0.3),
        path("M-29-6H29M-17-22L-12-6 0 26 12-6 17-22M-12-6L0-22 12-6", "none", "#fff", 1.1, opacity=0.65),
        path(shape, "none", outline, 2.6),
        use("sparkle", -15, -17, 0.85),
    ))


def sheet():
    for colour in COLOURS:
        name = colour.name
        stops = ((0, colour.light), (0.45, colour.middle), (1, colour.deep))
        yield radial(f"sphere-{name}", *stops, centre=(0.38, 0.3), radius=0.75)
        yield fade(f"fill-{name}", *stops)
        yield fade(f"emboss-{name}", (0, "#fff"), (1, colour.light))
        emblem = embossed(colour, through((x * 0.94, y * 0.94 + 1) for x, y in colour.emblem))
        body = disc(RADIUS, url(f"sphere-{name}"), colour.outline, 2.2)
        yield symbol(f"ball-{name}", body, emblem, use("ball-shine"))
        yield symbol(f"gem-{name}", gem(colour, colour, colour.outline))
