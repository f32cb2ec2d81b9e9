"""The battle's grounds. A track can lie anywhere, so whatever stands tall keeps to the edges."""

import math
import random

from draw import box, fade, group, oval, path, radial, sprite, tag, url, use

_WIDTH, _HEIGHT = 900, 1600

# Ground from the middle outwards, the dark and light tufts, the flowers, and the pieces along the edges.
_MEADOWS = (
    (("#B3E555", "#7CC93E", "#3F9C38"), ("#3E9A2E", "#D0F573"), ("#fff", "#FFE45C", "#FFA8CB"),
     ("bush", "bush-deep", "bush-deep", "bush-bloom")),
    (("#BDEB7A", "#86D160", "#48A650"), ("#48A046", "#E2FAA0"), ("#FFA8CB", "#FFD0E2", "#fff"),
     ("foliage-pink", "bush", "foliage-pink", "bush-bloom")),
    (("#7FD88A", "#45B274", "#1F7F60"), ("#1F8058", "#AEF0A8"), ("#BDEBFF", "#E5ADFF", "#fff"),
     ("bush-deep", "bush-deep", "bush-bloom")),
    (("#DDE562", "#A9C843", "#6A9A34"), ("#74982A", "#F6F590"), ("#FFB057", "#FFE45C", "#fff"),
     ("foliage-autumn", "bush", "foliage-autumn", "bush-deep")),
)
# Ground from the top down, and the pieces along the edges.
_DESERTS = (
    (("#FFDC8E", "#F2BE6B", "#E8A452"), ("mesa", "cactus", "rock", "cactus", "urn")),
    (("#FFC98F", "#F0A56A", "#DB8552"), ("mesa", "mesa", "mesa", "cactus", "rock")),
    (("#FFEDB8", "#F7D78E", "#EBBE70"), ("palm", "palm", "bush", "urn", "cactus")),
    (("#F7D2A6", "#E8B486", "#CF9270"), ("column", "mesa", "urn", "column", "palm")),
)


def _cover(fill, **attributes):
    return box(_WIDTH, _HEIGHT, 0, fill, **attributes)


def _anywhere(chance, count):
    return [(chance.uniform(-_WIDTH, _WIDTH) / 2, chance.uniform(-_HEIGHT, _HEIGHT) / 2) for _ in range(count)]


def _border(chance, pieces, spacing, sizes):
    """Pieces along the edges of the narrow screen and beyond them, drawn from the back."""
    places = [(side * x, y) for side in (-1, 1) for x in (392, 462) for y in range(-800, 860, spacing)]
    places += [(x, y) for y in (-790, -700, 790) for x in range(-330, 360, spacing)]
    places = [(x + chance.uniform(-22, 22), y + chance.uniform(-30, 30)) for x, y in places]
    return "".join(use(chance.choice(pieces), x, y, chance.uniform(*sizes))
                   for x, y in sorted(places, key=lambda p: p[1]))


def _verge(chance, pieces, count):
    """Small things just inside the border."""
    return "".join(
        use(chance.choice(pieces), (-1) ** index * chance.uniform(270, 335), -600 + 1300 * index / count,
            chance.uniform(0.6, 0.9))
        for index in range(count)
    )


def _meadow(number, ground, tufts, flowers, pieces):
    chance = random.Random(number)
    yield radial(f"lawn-{number}", *zip((0, 0.5, 1), ground), centre=(0.47, 0.52), radius=0.66)
    mown = "".join(f"M-450 {y}l900-500v70l-900 500Z" for y in range(-800, 1400, 140))
    yield sprite(
        f"Grass_{number}", _WIDTH, _HEIGHT,
        _cover(url(f"lawn-{number}")),
        group(path(mown, "#fff", opacity=0.06), scale=((-1) ** number, 1)),
        _cover("#fff", opacity=0.5, filter=url("lawn-mottle")),
        *(use("tuft", x, y, chance.uniform(0.5, 0.9), color=chance.choice(tufts), opacity=0.6)
          for x, y in _anywhere(chance, 280)),
        *(use("flower", x, y, chance.uniform(0.5, 0.8), x, color=chance.choice(flowers), opacity=0.9)
          for x, y in _anywhere(chance, 60)),
        *(use(chance.choice(("fern", "rock")), x, y, chance.uniform(0.45, 0.7), opacity=0.8)
          for x, y in _anywhere(chance, 16)),
        _verge(chance, ("mushroom", "fern", "rock", "fern"), 13),
        _border(chance, pieces, 112, (0.85, 1.25)),
        _cover(url("green-vignette")),
        path("M-300-800H-170L260 300H20ZM-100-800H-40L450 170V380Z", url("sunbeam"), filter=url("blur-12")),
    )


def _desert(number, ground, pieces):
    chance = random.Random(100 + number)
    yield fade(f"sand-{number}", *zip((0, 0.5, 1), ground))
    dunes = []
    for y in range(-760, 800, 165):
        phase, height = chance.uniform(0, math.tau), chance.uniform(16, 30)
        crest = "M" + " ".join(f"{x},{y + height * math.sin(x / 110 + phase):.1f}" for x in range(-460, 461, 10))
        dunes.append(path(f"{crest}V{y + 130}H-460Z", url("dune")) + path(crest, "none", "#FFF0C2", 4, opacity=0.55))
    yield sprite(
        f"Sand_{number}", _WIDTH, _HEIGHT,
        _cover(url(f"sand-{number}")),
        *dunes,
        _cover("#fff", opacity=0.35, filter=url("sand-mottle")),
        *(use("ripple", x, y, chance.uniform(0.6, 1.1), opacity=0.6) for x, y in _anywhere(chance, 50)),
        *(oval(3, 2, "#A8642E", x=x, y=y, opacity=0.4) for x, y in _anywhere(chance, 120)),
        *(use("tuft", x, y, chance.uniform(0.5, 0.9), color="#A8923A", opacity=0.6) for x, y in _anywhere(chance, 36)),
        *(use("rock", x, y, chance.uniform(0.3, 0.55), opacity=0.75) for x, y in _anywhere(chance, 12)),
        _verge(chance, ("rock", "cactus", "fern", "urn"), 9),
        _border(chance, pieces, 168, (0.9, 1.3)),
        _cover(url("brown-vignette")),
    )


def sheet():
    yield radial("green-vignette", (0.6, "#06301E00"), (1, "#06301E80"), radius=0.74)
    yield radial("brown-vignette", (0.6, "#6B2A0A00"), (1, "#6B2A0A60"), radius=0.74)
    yield fade("sunbeam", (0, "#FFF6A04C"), (1, "#FFF6A000"))
    yield fade("dune", (0, "#C9772E58"), (1, "#C9772E00"))
    for name, frequency, tint in (("lawn", ".011 .016", (0.12, 0.46, 0.16)), ("sand", ".01 .05", (0.72, 0.42, 0.16))):
        noise = tag("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=2, seed=5)
        stain = tag("feColorMatrix", values="0 0 0 0 {} 0 0 0 0 {} 0 0 0 0 {} 2.2 0 0 0 -1".format(*tint))
        yield tag("filter", noise, stain, id=f"{name}-mottle", x=0, y=0, width=1, height=1,
                  color_interpolation_filters="sRGB")
    for number, meadow in enumerate(_MEADOWS, 1):
        yield from _meadow(number, *meadow)
    for number, desert in enumerate(_DESERTS, 1):
        yield from _desert(number, *desert)
