"""Every ball, by BallType number: standing still, and in the frames of a roll towards +x."""

import math
import random

from draw import INK, disc, group, oval, path, radial, sprite, star, tag, through, url, use
from marbles import BY_NAME, COLOURS, RADIUS, embossed, gem

_SIDE = 64
_FRAMES = 24
_REPEATS = 4  # A ball's surface repeats this often around it, so the frames cover 46 px of track.
_REPEAT_LENGTH = 2 * math.pi * RADIUS / _REPEATS
_GRASS, _SAND, _STONE, _VARIABLE, _BOMB, _DIAMOND, _FLYING = 900, 1000, 10000, 800, 10001, 10002, 20000


def _still(address, *children, width=_SIDE, height=_SIDE):
    return sprite(address, width, height, *children, scale=2)


def _copies(frame):
    """Where the surface's copies lie in a frame, as distances from the ball's middle."""
    return [(index + frame / _FRAMES) * _REPEAT_LENGTH for index in (-2, -1, 0, 1)]


def _rolling(number, draw):
    for frame in range(_FRAMES):
        yield sprite(f"Ball_{number}_{frame}", _SIDE, _SIDE, draw(_copies(frame)), scale=1.25)


def _on_ball(x, y):
    """Where a point of the unrolled surface appears; what lies on the far side stays on the rim."""
    longitude = max(-math.pi / 2, min(math.pi / 2, x / RADIUS))
    return RADIUS * math.sin(longitude) * math.cos(y / RADIUS), RADIUS * math.sin(y / RADIUS)


def _wrapped(points, copies, closed=True):
    """The outline of a shape at each of its visible copies."""
    corners = [*points, points[0]] if closed else points
    fine = []
    for (ax, ay), (bx, by) in zip(corners, corners[1:]):
        steps = math.ceil(math.dist((ax, ay), (bx, by)) / 3) or 1
        fine += [(ax + (bx - ax) * step / steps, ay + (by - ay) * step / steps) for step in range(steps)]
    fine.append(corners[-1])
    visible = (shift for shift in copies if any(abs(x + shift) < RADIUS * 1.4 for x, _ in fine))
    return "".join(through((_on_ball(x + shift, y) for x, y in fine), closed) for shift in visible)


def _stuck(piece, x, y, copies):
    """A small piece lying flat on the surface."""
    facing = ((shift, math.cos((x + shift) / RADIUS)) for shift in copies if abs(x + shift) < RADIUS * 1.5)
    return "".join(group(piece, at=_on_ball(x + shift, y), scale=(max(squash, 0.2), 1)) for shift, squash in facing)


def _round(paint, outline, *surface, rim=0.55):
    """A ball lit from straight above, since it is turned along the track; BallShine adds the real light."""
    return (
        disc(RADIUS, url(f"even-{paint}"))
        + tag("g", *surface, clip_path=url("ball-clip"))
        + disc(RADIUS, url(f"rim-{paint}"), opacity=rim)
        + disc(RADIUS, "none", outline, 2.2)
    )


def _paints(name, light, middle, deep):
    yield radial(f"even-{name}", (0, light), (0.55, middle), (1, deep), radius=0.56)
    clear, solid = (tag("stop", offset=at, stop_color=deep, stop_opacity=alpha) for at, alpha in ((0.7, 0), (1, 1)))
    yield tag("radialGradient", clear, solid, id=f"rim-{name}")


def _marble(colour):
    return lambda copies: _round(colour.name, colour.outline, embossed(colour, _wrapped(colour.emblem, copies), 0))


def _grass(blossom):
    def draw(copies):
        leaves = []
        for row, y in enumerate((-34, 34, -23, 23, -12, 12, 0)):
            for column in range(3):
                leaf = use("leaf-light" if (row + column) % 3 else "leaf-shade", 8, 0, 0.8, -90 + y * 0.5)
                leaves.append(_stuck(leaf, (column + row // 2 % 2 / 2) * _REPEAT_LENGTH / 3, y, copies))
        flowers = _stuck(use("flower", scale=0.8, color=blossom), 8, -9, copies)
        flowers += _stuck(use("flower", scale=0.55, color=blossom), -22, 14, copies)
        tufts = path(through(star(15, 30.6, 27.5)), "#2F9A2C", "#0E4D1A", 2.2)
        return tufts + tag("g", *leaves, flowers, clip_path=url("ball-clip")) + disc(RADIUS, url("rim-green"),
                                                                                     opacity=0.6)

    return draw


def _sand(copies):
    def bands(lift):
        waves = ([(x, y + lift + 3.2 * math.sin((x + y) / _REPEAT_LENGTH * 2 * math.pi))
                  for x in (step * _REPEAT_LENGTH / 24 for step in range(25))] for y in (-24, -9, 6, 21))
        return "".join(_wrapped(wave, copies, closed=False) for wave in waves)

    chance = random.Random(1)
    grains = (_stuck(disc(0.9, "#8F5A1E", opacity=0.6), chance.uniform(0, _REPEAT_LENGTH), chance.uniform(-34, 34),
                     copies)
              for _ in range(36))
    return _round("sand", "#6E4214", path(bands(0), "none", "#C48838", 3.2), path(bands(-2.6), "none", "#FFF3CF", 1.8),
                  *grains)


def _stone(copies):
    cracks = ([(14, -32), (12, -12), (3, -5), (7, 4), (0, 12), (2, 24)], [(3, -5), (-8, -2), (-14, 6)],
              [(7, 4), (19, 7), (27, 18)])
    lines = "".join(_wrapped(crack, copies, closed=False) for crack in cracks)
    return _round(
        "stone", "#2F2925",
        path(_wrapped([(-9, -30), (9, -28), (12, -12), (-2, -3), (-19, -8), (-20, -20)], copies), "#fff", opacity=0.25),
        path(_wrapped([(28, 2), (24, 22), (6, 32), (-12, 27), (-5, 13), (14, 9)], copies), "#2F2925", opacity=0.22),
        group(path(lines, "none", "#E8E2D6", 1.6), at=(1.2, 1.2), opacity=0.7),
        path(lines, "none", "#2F2925", 2.2),
        _stuck(oval(3, 2, "#4A433E"), -18, 16, copies),
        _stuck(disc(2, "#4A433E"), 23, -7, copies),
    )


def _rainbow():
    petal = "M0 0C12-6 16-20 8-34L40-36 33.4-10.1C25.3 3.9 11.2 7.4 0 0Z"
    order = ("red", "orange", "yellow", "green", "blue", "purple")
    petals = (group(path(petal, BY_NAME[name].middle, "#fff", 1), turn=60 * i) for i, name in enumerate(order))
    return (
        disc(RADIUS, BY_NAME["red"].middle) + tag("g", *petals, clip_path=url("ball-clip"))
        + disc(RADIUS, url("orb-shade"), "#3A1050", 2.2) + use("sparkle") + use("ball-shine")
    )


def _vary(colour, sign):
    """The badge that covers a ball while it carries an effect."""
    return (
        disc(RADIUS, url("gold"), INK, 2.2) + disc(23.5, url(f"sphere-{colour.name}"), colour.outline, 2)
        + group(path(sign, colour.outline, colour.outline, 6), path(sign, "#fff", "#fff", 1.6), scale=0.92)
        + use("ball-shine", opacity=0.55)
    )


def _overlays():
    yield _still("BallShine", disc(RADIUS - 1, url("side-light")), use("ball-shine"))
    yield _still("BallShade", disc(RADIUS, url("orb-shade")))
    yield sprite("BallShadow", 88, 88, use("ball-shadow"))
    yield sprite("BallGlow", 112, 112, disc(56, url("halo")))
    yield sprite("BallWing", 44, 48, use("wing", -40, 7), scale=2, pivot=(0.1, 0.3))
    dashes = {"stroke_dasharray": "38 23.26"}
    ring = disc(39, "none", "#0C2C73", 9, opacity=0.7, **dashes) + disc(39, "none", "#fff", 5, **dashes)
    arcs = (disc(30, "none", colour.middle, 5, stroke_dasharray="32 157", transform=f"rotate({60 * index})")
            for index, colour in enumerate(COLOURS[:6]))
    yield sprite("BallRainbow", 72, 72, disc(30, "none", "#fff", 8), *arcs, scale=1.25)
    yield sprite("BallSelect", 92, 92, ring, scale=1.25)

    lock = disc(7.5, url("gold"), INK, 2) + path("M0-2V3", "none", INK, 3)
    yield _still("Obstacle_1", use("chain", turn=-32))
    yield _still("Obstacle_2", use("chain", turn=-40), use("chain", turn=40), lock)
    signs = (
        ("green", "M-12-14L0-7 12-14V-6L0 1-12-6ZM-12 1L0 8 12 1V9L0 16-12 9Z"),
        ("blue", "M-11-12h7v24h-7ZM4-12h7v24h-7Z"),
        ("purple", "M-15-5L-4-15V-9H3C19-9 19 14 3 14H-7V7H3C9 7 9-1 3-1H-4V5Z"),
        ("red", "M-13 3a11 11 0 0 1 22 0a11 11 0 0 1-22 0ZM2-8L7-12 12-7 8-2ZM11-11L14-15"),
    )
    for number, (colour, sign) in enumerate(signs, 1):
        yield _still(f"Vary_{number}", _vary(BY_NAME[colour], sign))


def sheet():
    yield radial("halo", (0.45, "#fff"), (0.62, "#ffffff80"), (1, "#ffffff00"))
    yield radial("side-light", (0, "#ffffff20"), (0.4, "#ffffff00"), (0.6, "#30103000"), (1, "#30103030"),
                 centre=(0.36, 0.28), radius=0.76)
    yield from _paints("sand", "#FFEBB4", "#EDBF6A", "#B87A2E")
    yield from _paints("stone", "#C2BAAE", "#8F877E", "#57504A")
    yield from _overlays()

    wings = use("wing", -5, 2) + use("wing", 5, 2, (-1, 1))
    for colour in COLOURS:
        ball = use(f"ball-{colour.name}")
        yield from _paints(colour.name, colour.light, colour.middle, colour.deep)
        yield _still(f"Ball_{colour.number}", ball)
        yield _still(f"Ball_{_STONE + colour.number}", use(f"gem-{colour.name}"))
        yield _still(f"Ball_{_FLYING + colour.number}", wings, ball, width=112)
        yield from _rolling(colour.number, _marble(colour))

    yield _still(f"Ball_{_VARIABLE}", _rainbow())
    yield _still(f"Ball_{_DIAMOND}", gem(BY_NAME["red"], BY_NAME["blue"], "#3A1050"))
    yield _still(f"Ball_{_BOMB}", use("ball-bomb"), width=88, height=88)
    yield _still(f"Ball_{_GRASS}", _grass("#fff")(_copies(0)), use("ball-shine", opacity=0.4))
    yield _still(f"Ball_{_SAND}", use("ball-sand"))
    yield _still(f"Ball_{_STONE}", use("ball-stone"))
    for look, blossom in enumerate(("#fff", "#FF8FBA", "#FFE45C")):
        yield from _rolling(_GRASS + look, _grass(blossom))
    yield from _rolling(_SAND, _sand)
    yield from _rolling(_STONE, _stone)
