"""What generators write SVG with. Coordinates are design pixels, y down, around the sprite's centre."""

import math

INK = "#4A2410"


def _text(value):
    if isinstance(value, (tuple, list)):
        return " ".join(map(_text, value))
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    """An element. Underscores in attribute names become hyphens; attributes that are None are left out."""
    listed = "".join(f' {key.replace("_", "-")}="{_text(v)}"' for key, v in attributes.items() if v is not None)
    return f"<{name}{listed}>{''.join(children)}</{name}>"


def sprite(address, width, height, *children, scale=None, border=None, pivot=None):
    """A sprite with the origin at its centre."""
    box = (-width / 2, -height / 2, width, height)
    return tag("svg", *children, id=address, viewBox=box, data_scale=scale, data_border=border, data_pivot=pivot)


def symbol(name, *children):
    return tag("symbol", *children, id=name, overflow="visible")


def group(*children, at=(0, 0), turn=0, scale=1, **attributes):
    transform = f"translate({_text(at)}) rotate({_text(turn)}) scale({_text(scale)})"
    return tag("g", *children, transform=transform, **attributes)


def use(name, x=0, y=0, scale=1, turn=0, **attributes):
    return group(tag("use", href=f"#{name}"), at=(x, y), turn=turn, scale=scale, **attributes)


def url(name):
    return f"url(#{name})"


def _shape(name, fill, stroke, line, attributes):
    return tag(name, fill=fill, stroke=stroke, stroke_width=line, **attributes)


def box(width, height, radius, fill, stroke=None, line=None, x=0, y=0, **attributes):
    """A rounded rectangle centred on (x, y)."""
    frame = {"x": x - width / 2, "y": y - height / 2, "width": width, "height": height, "rx": radius}
    return _shape("rect", fill, stroke, line, frame | attributes)


def disc(radius, fill, stroke=None, line=None, x=0, y=0, **attributes):
    return _shape("circle", fill, stroke, line, {"cx": x, "cy": y, "r": radius} | attributes)


def oval(rx, ry, fill, stroke=None, line=None, x=0, y=0, **attributes):
    return _shape("ellipse", fill, stroke, line, {"cx": x, "cy": y, "rx": rx, "ry": ry} | attributes)


def path(outline, fill, stroke=None, line=None, **attributes):
    return _shape("path", fill, stroke, line, {"d": outline} | attributes)


def through(points, closed=True):
    """The outline that joins the points."""
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + ("Z" if closed else "")


def polar(radius, degrees):
    """The point that lies `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(tips, outer, inner):
    return [polar(inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)]


def fade(name, *stops):
    """A gradient from top to bottom through (offset, colour) stops."""
    return tag("linearGradient", *_stops(stops), id=name, x2=0, y2=1)


def radial(name, *stops, centre=(0.5, 0.5), radius=0.5):
    return tag("radialGradient", *_stops(stops), id=name, cx=centre[0], cy=centre[1], r=radius)


def _stops(stops):
    return (tag("stop", offset=offset, stop_color=colour) for offset, colour in stops)


def lettering(text, size, face, outline, y=0, line=None):
    """Text centred on (0, y): lowered outline, outline, face."""
    line = line or size * 0.23

    def layer(drop, paint, width):
        baseline = y + size * 0.36 + drop
        return tag("text", text, y=baseline, font_size=size, text_anchor="middle", fill=paint, stroke=paint,
                   stroke_width=width)

    return layer(size * 0.075, outline, line) + layer(0, outline, line) + layer(0, face, size * 0.022)


def numeral(name, face, outline):
    """One of the library's digit centre lines, drawn like lettering: 67 px high, with its centre at y = 2."""
    line = f"digit-{name}"
    edge = group(use(line, y=4), use(line), stroke=outline, stroke_width=23)
    return group(edge, use(line, stroke=face, stroke_width=11.5), fill="none")
