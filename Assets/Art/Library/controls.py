"""The shapes that buttons, panels and ribbons share. Each fills the size it is given, outline and shadow included."""

from typing import NamedTuple

from draw import INK, box, fade, group, oval, path, symbol, url, use


class Tone(NamedTuple):
    name: str
    light: str
    middle: str
    deep: str
    lip: str
    outline: str

    @property
    def face(self):
        return url(f"face-{self.name}")


GREEN = Tone("green", "#B4F54E", "#5ECB24", "#3DAE1C", "#238016", "#124D12")
YELLOW = Tone("yellow", "#FFF07A", "#FFC425", "#FB9F12", "#C9680A", "#6E3606")
BLUE = Tone("blue", "#86E3FF", "#33A8F7", "#1F86E8", "#145BB8", "#0C3173")
GRAY = Tone("gray", "#E6EAF0", "#B2BAC7", "#98A1B2", "#6B7488", "#3A4152")
RED = Tone("red", "#FF9A88", "#F5453D", "#DE2A30", "#A3142A", "#5C0A18")
PURPLE = Tone("purple", "#E0A6FF", "#A84FF0", "#8A34DB", "#5F1BAD", "#3A1070")
TIMBER = Tone("timber", "#FFD47E", "#F09A2E", "#D9761C", "#9A4A14", INK)

_SHADOW = 4


def sheet():
    for tone in (GREEN, YELLOW, BLUE, GRAY, RED, PURPLE, TIMBER):
        yield fade(f"face-{tone.name}", (0, tone.light), (0.55, tone.middle), (1, tone.deep))
        yield fade(f"frame-{tone.name}", (0, tone.light), (0.2, tone.middle), (1, tone.deep))

    leaves = use("leaf-shade", 96, 26, 2, 66) + use("leaf-light", 76, 20, 2.1, 44)
    yield symbol("crest-leaves", leaves, group(leaves, scale=(-1, 1)))
    balls = use("ball-blue", -62, 4, turn=-14) + use("ball-green", 62, 4, turn=14) + use("ball-red", 0, -10, 1.3)
    yield symbol("crest", use("crest-leaves"), balls)


class Slab:
    """A rounded block seen from slightly above: shadow, outline, darker lip and face."""

    def __init__(self, width, height, radius, line, lip):
        self._outer = (width, height - _SHADOW, radius + line)
        self._line, self._lip = line, lip
        self.width, self.height, self.radius = width - 2 * line, height - _SHADOW - 2 * line - lip, radius
        self.y = -(_SHADOW + lip) / 2
        self.top = self.y - self.height / 2

    def body(self, tone, face):
        return (
            box(*self._outer, "#2A1204", y=_SHADOW / 2, opacity=0.25)
            + box(*self._outer, tone.outline, y=-_SHADOW / 2)
            + box(self.width, self.height + self._lip, self.radius, tone.lip, y=-_SHADOW / 2)
            + self.inset(0, face)
        )

    def inset(self, margin, fill, stroke=None, line=None, drop=0, **attributes):
        """The face's shape, `margin` smaller all round, with its top lowered by `drop`."""
        size = (self.width - 2 * margin, self.height - 2 * margin - drop, max(self.radius - margin * 0.8, 4))
        return box(*size, fill, stroke, line, y=self.y + drop / 2, **attributes)


def button(tone, width, height, radius, face=None):
    slab = Slab(width, height, radius, line=min(4.5, height / 15), lip=round(height * 0.1))
    unit = min(slab.height, slab.width, 90) / 100
    gloss = min(slab.height * 0.42, 44)
    inset = max(radius * 0.3, 4)
    glint = (-slab.width / 2 + radius * 0.68 + 2, slab.top + radius * 0.5 + 1)
    return (
        slab.body(tone, face or tone.face)
        + slab.inset(2, "none", "#fff" if face else tone.light, 2.5, opacity=0.7)
        + box(slab.width - 2 * inset, gloss, radius * 0.7, url("gloss"), y=slab.top + 7 * unit + gloss / 2,
              opacity=0.55)
        + group(oval(11 * unit, 5.5 * unit, "#fff", opacity=0.95), at=glint, turn=-35)
    )


def panel(tone, width, height):
    """A dialog: a thick frame around stitched cream paper."""
    slab = Slab(width, height, 52, line=5, lip=12)
    corner = (slab.width / 2 - 23, slab.y + slab.height / 2 - 23)
    return (
        slab.body(tone, url(f"frame-{tone.name}"))
        + slab.inset(4, "none", "#FFF3D0", 3, opacity=0.65)
        + slab.inset(22, "#E9C48A", tone.lip, 4)
        + slab.inset(24, url("cream"), drop=8)
        + slab.inset(36, "none", "#E9C48A", 2.5, drop=8, stroke_dasharray="10 9")
        + use("rivet", *corner)
        + use("rivet", -corner[0], corner[1])
    )


def plaque(tone, width, height, paper=url("cream")):
    """A thin frame around paper."""
    slab = Slab(width, height, 28, line=4, lip=7)
    return (
        slab.body(tone, url(f"frame-{tone.name}"))
        + slab.inset(2.5, "none", "#FFF3D0", 2, opacity=0.7)
        + slab.inset(10, "#E9C48A", tone.lip, 3)
        + slab.inset(11.5, paper, drop=4.5)
    )


RIBBON_SIZE = (540, 152)


def ribbon(tone):
    """An arched banner. A title sits 18 px above its centre and may be 370 px wide."""
    tail = path("M148-18Q202-16 246-2L222 26 238 66Q188 50 144 52Z", tone.deep, tone.outline, 5)
    tail += path("M144 52L186 42 146 26Z", tone.lip, tone.outline, 4)
    return group(
        tail,
        group(tail, scale=(-1, 1)),
        path("M-188 46Q0 6 188 46V54Q0 22-188 54Z", "#B8641A", opacity=0.3),
        path("M-188-38Q0-76 188-38Q194 2 188 42Q0 4-188 42Q-194 2-188-38Z", tone.face, tone.outline, 5),
        path("M-184-34Q0-72 184-34V-8Q0-46-184-8Z", "#fff", opacity=0.15),
        path("M-184-28Q0-65 184-28M-184 31Q0-6 184 31", "none", "#FFD95A", 3.2),
        at=(0, -2),
        scale=1.08,
    )
