"""The home garden, by day for the lobby and at dawn for the title."""

import random

from draw import INK, box, disc, fade, group, oval, path, sprite, tag, url, use

_HILL = "M-90 922Q-45 887 0 860Q150 770 360 772T720 860Q765 887 810 922V1600H-90Z"

# The chain on the path, from the door down: colour, x, y, scale.
_CHAIN = (
    ("yellow", 356.5, 820.6, 0.46), ("red", 339, 836, 0.5), ("red", 313, 846.5, 0.53), ("blue", 284.5, 856, 0.55),
    ("green", 258, 870.4, 0.59), ("green", 253, 896.3, 0.66), ("purple", 287.3, 910.5, 0.7), ("orange", 328, 916, 0.72),
    ("orange", 370, 919.7, 0.73), ("blue", 412, 923.4, 0.74), ("yellow", 454.7, 928.5, 0.75),
    ("yellow", 497.4, 937, 0.77), ("red", 538.5, 952.3, 0.81), ("purple", 566.8, 981.5, 0.89),
    ("green", 565.7, 1021.2, 1), ("blue", 533.4, 1058.4, 1.1), ("red", 481.7, 1088.7, 1.18),
    ("yellow", 427.4, 1122, 1.27),
)

# What stands in front of the path, from the back: piece, x, y, scale.
_FOREGROUND = (
    ("bush", 4, 930, 0.7), ("bush-deep", -62, 950, 0.9), ("mushroom", 478, 872, 0.7), ("rock", 92, 912, 0.55),
    ("cannon-side", 128, 1062, 0.94), ("sparkle", 290, 990, 1.2), ("sparkle", 316, 1022, 0.7),
    ("sparkle", 226, 500, 1), ("sparkle", 500, 540, 0.8), ("bush", 796, 1120, 1), ("bush-deep", 716, 1180, 1.1),
    ("bush-bloom", -70, 1190, 1), ("bush-deep", 790, 1280, 1.2), ("bush-bloom", 676, 1262, 1.05),
    ("bush-deep", 4, 1284, 1.15), ("bush-deep", -70, 1370, 1.3), ("bush-deep", 700, 1390, 1.5),
    ("bush-bloom", 50, 1386, 1.3), ("bush-deep", 290, 1400, 1.3), ("bush-deep", 440, 1400, 1.3),
    ("bush", 176, 1436, 1.2), ("bush", 552, 1436, 1.2), ("mushroom", 600, 1176, 1.25), ("mushroom", 572, 1192, 0.8),
    ("bush", 800, 1450, 1.3), ("bush", -50, 1500, 1.4), ("bush-deep", 100, 1560, 1.7), ("bush-deep", 620, 1560, 1.7),
    ("bush-deep", 360, 1540, 1.8), ("bush-bloom", 780, 1590, 1.4), ("bush-bloom", -50, 1620, 1.3),
    ("bush", 230, 1630, 1.3), ("bush", 500, 1630, 1.3),
)
_TULIPS = ((650, 1130, 1.1, "#FF5A6A"), (676, 1112, 1, "#FFD23A"), (290, 1092, 0.9, "#FF8FBA"),
           (312, 1080, 0.75, "#FFD23A"))


def _sky(paint, sun):
    clouds = ((222, 392, 0.66), (500, 350, 0.56), (130, 590, 0.95), (600, 560, 0.9), (-50, 440, 0.7), (780, 420, 0.75))
    mountains = ("M-90 680L-50 650 0 740 70 640Q86 622 102 642L160 712 216 664 330 760 470 690 560 612"
                 "Q576 598 592 616L660 700 740 652 810 720V900H-90Z")
    return (
        box(900, 900, 0, url(paint), x=360, y=450)
        + use("rays", 360, 560, 6.4, opacity=0.55)
        + disc(300, url("glow"), x=360, y=560, opacity=sun)
        + "".join(use("cloud", *cloud) for cloud in clouds)
        + path(mountains, url("far-range"))
        + path("M86 632L102 642 160 712 110 760 96 690ZM576 606L592 616 660 700 610 760 586 680Z", "#6FA8E0",
               opacity=0.4)
    )


def _land():
    chance = random.Random(3)
    parts = [path("M-90 750Q-45 790 0 770Q90 706 220 760T480 756Q620 700 720 762L810 750V1000H-90Z", url("far-hill"))]
    for x in (-76, -30, 20, 62, 110, 612, 660, 706, 752, 796):
        parts.append(use("foliage", x, 756 + chance.uniform(-8, 8), 0.42, filter=url("haze")))
    parts.append(path(_HILL, url("near-hill")))
    mottle = box(900, 830, 0, "#fff", x=360, y=1185, opacity=0.5, filter=url("hill-mottle"))
    parts.append(tag("g", mottle, clip_path=url("hill")))
    parts.append(path("M-90 990Q200 880 420 950T810 920V970Q560 1030 400 985T-90 1030Z", "#E3F79A", opacity=0.22))
    for index in range(110):
        x, y = chance.uniform(-90, 810), chance.uniform(900, 1400)
        size = 0.4 + (y - 860) / 700
        if index % 5:
            parts.append(use("tuft", x, y, size, color=chance.choice(("#3E9A2E", "#D0F573")), opacity=0.7))
        else:
            parts.append(use("flower", x, y, size * 0.8, color=chance.choice(("#fff", "#FFE45C", "#FFA8CB"))))
    return "".join(parts)


def _tree(x, y, scale, foliage):
    trunk = path("M-18 4Q-7-14-9-70H9Q7-14 20 4Q0 10-18 4Z", url("wood"), INK, 3) + path("M-2-8V-40", "none",
                                                                                         "#6B3514", 2)
    crown = use(foliage, -26, -84, 0.75) + use(foliage, 28, -86, 0.75) + use(foliage, 0, -122, 0.95)
    return group(oval(62, 15, url("soft-shadow"), x=6, y=4), trunk, crown, at=(x, y), scale=scale)


def _fence():
    """The fence on the left; the one on the right is its mirror image."""
    rails = path("M-96 890L128 828M-96 904L128 842", "none", "#8A5526", 5)
    posts = (path(f"M{121 - 24 * i} {850 + 6.7 * i:.0f}v-30l7-9 7 9v30Z", url("cream"), "#8A5526", 2.5)
             for i in range(10))
    return rails + "".join(posts)


def _path():
    floor = use("path-floor", 1, 8, fill=url("path-fill"))
    parts = [
        use("path-kerb", 0, 7, fill="#94795A", stroke="#4A3524", stroke_width=3),
        use("path-kerb", fill="#F3E5C4", stroke="#6B5238", stroke_width=2.5),
        use("path-floor", fill="#7A4C26", stroke="#4A3524", stroke_width=2.5),
        tag("g", floor, clip_path=url("path-clip")),
    ]
    for colour, x, y, scale in _CHAIN:
        parts.append(oval(34 * scale, 14 * scale, url("soft-shadow"), x=x + 3, y=y + 24 * scale))
        parts.append(use(f"ball-{colour}", x, y, scale))
    return "".join(parts)


def _garden():
    return "".join((
        _land(),
        _tree(176, 800, 0.74, "foliage-deep"),
        _tree(544, 800, 0.74, "foliage-deep"),
        use("glasshouse", 360, 788, (1.02, 1.1)),
        use("bush-bloom", 196, 806, 0.62), use("bush", 256, 812, 0.42),
        use("bush-bloom", 526, 808, 0.62), use("bush", 466, 814, 0.42),
        _path(),
        _fence(),
        group(_fence(), at=(716, -4), scale=(-1, 1)),
        _tree(696, 1020, 1.08, "foliage-pink"),
        *(use(*piece) for piece in _FOREGROUND),
        *(use("tulip", x, y, scale, color=colour) for x, y, scale, colour in _TULIPS),
    ))


def sheet():
    yield tag("clipPath", path(_HILL, "#fff"), id="hill")
    paler = tag("feColorMatrix", values=".5 0 0 0 .24  0 .45 0 0 .5  0 0 .4 0 .42  0 0 0 1 0")
    yield tag("filter", paler, id="haze", color_interpolation_filters="sRGB")
    yield fade("dawn", (0, "#3B5FD9"), (0.3, "#5FA8F5"), (0.58, "#FFC9D6"), (0.82, "#FFE9A6"))

    # Drawn in the coordinates of the 720-wide screen.
    yield sprite("LobbyBackground", 900, 1600, group(_sky("sky", 0.5), _garden(), at=(-360, -800)))
    # The title's garden lies lower, to leave the sky to the logo.
    high_sky = box(900, 200, 0, "#3B5FD9", y=-700)
    stars = (use("sparkle", x, y, scale, opacity=0.8) for x, y, scale in
             ((-290, -730, 0.8), (-120, -680, 0.5), (90, -750, 0.6), (270, -690, 1), (400, -740, 0.6),
              (-410, -640, 0.6)))
    yield sprite("TitleBackground", 900, 1600, high_sky, group(_sky("dawn", 0.9), _garden(), at=(-360, -650)), *stars)
