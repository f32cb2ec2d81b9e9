"""What the shop sells, the cards it lies on, the piggy bank and the prize draw."""

from controls import BLUE, GREEN, PURPLE, RED, TIMBER, YELLOW, Slab, plaque
from draw import INK, box, disc, fade, group, lettering, oval, path, polar, sprite, star, tag, through, url, use


def _stack(x, y, count):
    """Coins lying on one another, standing on (x, y)."""
    coin = (
        path("M-27 0V8A27 12 0 0 0 27 8V0Z", url("brass"), "#6E3606", 3)
        + oval(27, 12, url("gold"), "#6E3606", 3)
        + oval(17, 6.5, "#FFC629", "#E09012", 2)
    )
    return "".join(group(coin, at=(x + (level * 7 % 5 - 2), y - 10 * level)) for level in range(count))


def _coin(x, y, turn=0, scale=0.56):
    return use("icon-coin", x, y, scale, turn)


def _heap(y, width, rows):
    return "".join(
        _coin((column - (row + 1) / 2) * width / (rows + 1), y - (rows - row) * 15,
              (row * 5 + column * 7) % 9 * 9 - 36, 0.42)
        for row in range(rows) for column in range(row + 2)
    )


def _sack():
    return (
        path("M-34-34C-78 4-70 66-30 68H30C70 66 78 4 34-34Z", url("sphere-sand"), "#6E4214", 4.5)
        + oval(44, 13, "#8F5A1E", "#6E4214", 4, y=-50) + _heap(-34, 76, 2)
        + path("M-46-50Q0-30 46-50Q44-36 32-28H-32Q-44-36-46-50Z", url("sphere-sand"), "#6E4214", 4)
        + box(76, 12, 6, url("fill-red"), "#640A1C", 3, y=-26)
        + path(through((x, y + 22) for x, y in star(5, 24, 12)), "#FFF4AE", "#B87A2E", 4)
    )


def _barrel():
    return (
        oval(56, 16, "#4A2410", INK, 4, y=-24) + _heap(-10, 112, 3)
        + path("M-58-22Q0 0 58-22Q68 20 50 62Q0 78-50 62Q-68 20-58-22Z", url("wood"), INK, 4.5)
        + path("M-30-14Q-36 28-26 68M0-10V70M30-14Q36 28 26 68", "none", "#6B3514", 2.5)
        + path("M-61-6Q0 16 61-6M-56 44Q0 64 56 44", "none", INK, 13)
        + path("M-61-6Q0 16 61-6M-56 44Q0 64 56 44", "none", "#C3D0E0", 7)
    )


def _coin_piles():
    glow = disc(90, url("glow"), opacity=0.8)
    gems = use("gem-red", -58, 58, 0.62, -16) + use("gem-blue", 62, 60, 0.56, 14)
    piles = (
        _stack(-20, 34, 3) + _coin(22, 22, 12, 0.72),
        _stack(-4, 18, 6) + _stack(-42, 42, 3) + _coin(32, 32, 12, 0.66),
        _stack(-26, 14, 6) + _stack(26, 16, 8) + _stack(-60, 44, 3) + _stack(60, 44, 4) + _coin(0, 42, -8, 0.62),
        _sack() + _stack(-64, 58, 2) + _coin(60, 54, 14, 0.5),
        glow + _barrel() + _stack(-68, 58, 3) + _coin(64, 54, 14, 0.5),
        glow + _stack(-70, 40, 5) + _stack(70, 40, 4) + use("icon-chest-open", 0, -4, 1.6) + gems,
    )
    for number, pile in enumerate(piles, 1):
        shadow = oval(50 + 8 * number, 16, url("soft-shadow"), y=min(46 + 7 * number, 72), opacity=0.6)
        glints = use("sparkle", -34 - 6 * number, -10 * number, 1.1) + use("sparkle", 50 + 4 * number, -8 * number, 0.8)
        yield sprite(f"ShopCoinIcon_{number}", 208, 180, shadow, pile, glints, scale=1.5)


def _pack_cards():
    width, height = 660, 280
    for number, tone in enumerate((BLUE, PURPLE, RED), 1):
        slab = Slab(width, height, 34, line=4, lip=8)
        yield tag("clipPath", slab.inset(11, "#fff"), id=f"card-{number}")
        light = use("rays", -210, -24, 3.2, opacity=0.6) + disc(150, url("glow"), x=-210, y=-24, opacity=0.5)
        foot = box(width, 90, 0, tone.outline, y=92, opacity=0.3)
        yield sprite(
            f"GiftPack_bg_{number}", width, height,
            slab.body(YELLOW, url("gold")), slab.inset(10, tone.face, tone.outline, 3),
            tag("g", light, foot, clip_path=url(f"card-{number}")), slab.inset(14, "none", "#fff", 2, opacity=0.4),
            border=(48, 48, 48, 56),
        )
    yield fade("sunny", (0, "#FFFBEE"), (1, "#FFDF8E"))
    yield sprite("ShopCard", 200, 260, plaque(TIMBER, 200, 260, url("sunny")), border=(36, 36, 36, 44))

    for value, tone in (("300%", GREEN), ("500%", RED), ("1000%", PURPLE)):
        seal = through(star(14, 60, 51))
        words = lettering(value, 29 if len(value) > 4 else 34, url("text-gold"), tone.outline, y=-11)
        words += lettering("超值", 24, "#fff", tone.outline, y=21)
        yield sprite(value, 132, 132, group(path(seal, tone.lip, tone.outline, 4), at=(0, 3)),
                     path(seal, tone.face, tone.outline, 4), disc(45, "none", "#fff", 2, opacity=0.5),
                     group(words, turn=-12), scale=1.25)


def _awning():
    stripes = (
        path(f"M{x}-60h75V14a37.5 34 0 0 1-75 0Z", url("cream" if index % 2 else "face-red"), "#5C0A18", 4)
        for index, x in enumerate(range(-450, 450, 75))
    )
    shadows = (oval(37.5, 34, "#2A1204", x=x + 37.5, y=23, opacity=0.25) for x in range(-450, 450, 75))
    return sprite("ShopAwning", 900, 120, *shadows, *stripes, box(900, 14, 0, "#5C0A18", y=4, opacity=0.12))


def _piggy():
    edge = "#85204A"
    legs = (box(50, 62, 20, fill, edge, 7, x=x, y=y) for x, y, fill in
            ((-28, 106, "#D04A7A"), (104, 100, "#D04A7A"), (-58, 116, "#F06E9A"), (70, 116, "#F06E9A")))
    eyes = (oval(11, 14, INK, x=x, y=-10) + disc(4.5, "#fff", x=x - 3, y=-15) for x in (-100, -34))
    return sprite(
        "PiggyBank", 380, 340,
        oval(170, 24, url("soft-shadow"), x=10, y=144),
        path("M146 14C186 14 182-30 162-22C148-14 170 4 182-12", "none", edge, 13),
        path("M146 14C186 14 182-30 162-22C148-14 170 4 182-12", "none", "#FF93B3", 6),
        *legs,
        path("M-112-44Q-136-88-118-108Q-84-100-68-72Z", "#F06E9A", edge, 7),
        oval(142, 110, url("pink"), edge, 7, x=8, y=18),
        path("M-46-70Q-44-116-16-126Q12-102 4-62", "#FF93B3", edge, 7),
        path("M-32-74Q-30-100-18-108Q-6-94-9-70Z", "#F5507F"),
        path("M34-74Q66-74 92-58", "none", edge, 14), use("icon-coin", 68, -112, 0.95, 14),
        *eyes,
        oval(42, 32, "#FF93B3", edge, 6, x=-88, y=38), path("M-102 32v12M-76 32v12", "none", edge, 10),
        path("M-108 20Q-96 12-82 13", "none", "#fff", 5, opacity=0.7), path("M-62 84Q-36 88-24 66", "none", edge, 6),
        oval(22, 14, "#F5507F", x=-2, y=32, opacity=0.55),
        group(path(through(star(5, 30, 15)), url("gold"), "#B9620A", 5), at=(80, 48), turn=12),
        group(oval(24, 10, "#fff", opacity=0.65), at=(112, -22), turn=52),
        use("sparkle", 126, -140, 1.6), use("sparkle", -156, -40, 1.2),
        scale=1.25,
    )


def _prize_draw():
    """The slots stand in a ring on a board with lamps; the wheel is for its middle."""
    side, reach = 680, 311
    slab = Slab(side, side + 14, 56, line=5, lip=10)
    steps = [-260 + 65 * index for index in range(9)]
    places = [place for step in steps for place in ((step, -reach - 3), (reach + 3, step), (-step, reach + 3),
                                                    (-reach - 3, -step))]
    lamps = (disc(20, url("glow"), x=x, y=y + slab.y)
             + disc(8.5, "#FFFDE0" if index // 4 % 2 else "#FFD23A", "#8A4312", 2.5, x=x, y=y + slab.y)
             for index, (x, y) in enumerate(places))
    yield sprite("PrizeBoard", side, side + 14, slab.body(RED, url("frame-red")), slab.inset(4, "none", "#FFD95A", 3),
                 slab.inset(40, "#3A1070", "#FFD23A", 6), slab.inset(45, url("face-purple"), drop=6, opacity=0.55),
                 *lamps)

    colours = ("red", "yellow", "blue", "orange", "purple", "green", "blue", "yellow")
    wedges = (path(through([(0, 0), *(polar(124, 45 * index - 22.5 + step * 7.5) for step in range(7))]),
                   url(f"sphere-{name}"), "#FFFBEE", 3) for index, name in enumerate(colours))
    stars = (use("sparkle", *polar(84, turn), 1.4, turn) for turn in range(0, 360, 45))
    studs = (use("rivet", *polar(133, turn + 22.5), 0.9) for turn in range(0, 360, 45))
    yield sprite("PrizeWheel", 300, 300, disc(145, url("gold"), INK, 5), *wedges, disc(123, "none", "#6E3606", 4),
                 *stars, *studs, disc(34, url("brass-dome"), INK, 4), use("ball-red", scale=0.72))
    yield sprite("PrizePointer", 56, 72, path("M0 32L-20-4C-32-40 32-40 20-4Z", url("face-red"), "#5C0A18", 4.5),
                 use("rivet", 0, -12, 1.2), scale=1.25)


def _page_background(address, tone):
    """A quiet wallpaper for the lobby's pages."""
    motif = (use("sparkle", 150 * column + 75 * (row % 2), 130 * row, 2.2 if (row + column) % 2 else 1.2)
             for row in range(-6, 7) for column in range(-3, 4))
    return sprite(address, 900, 1600, box(900, 1600, 0, url(f"wall-{tone.name}")),
                  use("rays", 0, -300, 9, opacity=0.25),
                  group(*motif, opacity=0.1), scale=0.75)


def sheet():
    yield from _coin_piles()
    yield from _pack_cards()
    yield _awning()
    yield _piggy()
    yield from _prize_draw()
    gift = use("icon-chest", 74, 34, 1.5, 8) + use("icon-gift", -34, -4, 2.3, -6) + _stack(-124, 86, 3) + _coin(34, 88,
                                                                                                                10)
    yield sprite("GiftPile", 340, 260, disc(130, url("glow")), gift, use("sparkle", 96, -70, 1.8), scale=1.25)
    for tone in (BLUE, PURPLE, TIMBER):
        yield fade(f"wall-{tone.name}", (0, tone.middle), (0.45, tone.deep), (1, tone.lip))
    for address, tone in (("PageBackgroundBlue", BLUE), ("PageBackgroundPurple", PURPLE),
                          ("PageBackgroundOrange", TIMBER)):
        yield _page_background(address, tone)
