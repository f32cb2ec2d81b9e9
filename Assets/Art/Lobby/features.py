"""The small pictures of the lobby's pages and pop-ups."""

from controls import BLUE, GRAY, GREEN, TIMBER, YELLOW, button, plaque
from draw import box, disc, fade, group, lettering, path, radial, sprite, url, use


def _icons():
    for number, name in enumerate(("icon-chest-open", "icon-chest", "icon-gift"), 1):
        coins = use("icon-coin", -32, 30, 0.4, -10) + use("icon-coin", 33, 32, 0.36, 14)
        yield sprite(f"PackGift_{number}", 108, 108, use(name, 0, -4, 0.92), coins, use("sparkle", 38, -36, 0.9), scale=1.25)
    links = "M22-28L-26 0 22 28"
    knots = (disc(17, GREEN.face, GREEN.outline, 4.5, x=x, y=y) for x, y in ((24, -29), (-27, 0), (24, 29)))
    yield sprite("IconShare", 108, 108, path(links, "none", GREEN.outline, 16), path(links, "none", GREEN.light, 7), *knots)
    for address, name in (("ChestLarge", "icon-chest"), ("ChestLargeOpen", "icon-chest-open"),
                          ("EnergyLarge", "icon-energy")):
        yield sprite(address, 108, 108, use(name), scale=3.5)


def _plates():
    yield radial("showcase-sky", (0, BLUE.light), (0.6, BLUE.middle), (1, BLUE.deep), radius=0.7)
    yield sprite("ShowcaseWindow", 260, 140, box(256, 136, 24, url("showcase-sky"), TIMBER.lip, 4),
                 box(247, 127, 20, "none", "#fff", 2, opacity=0.45), border=(32, 32, 32, 32))
    yield fade("task-current", (0, "#F6FFD8"), (1, "#CDF28A"))
    for state, tone, paper in (("Select", GREEN, "task-current"), ("UnSelect", TIMBER, "cream")):
        yield sprite(f"CollectTask_bg_{state}", 160, 140, plaque(tone, 160, 140, url(paper)), border=(36, 36, 36, 44))


def _buttons():
    tones = {"Button_Green": GREEN, "Button_Yellow": YELLOW, "Button_Gray": GRAY, "wxshare_green": GREEN, "wxshare_gray": GRAY}
    for address, tone in tones.items():
        yield sprite(address, 160, 72, button(tone, 160, 72, 24), border=(34, 30, 34, 38), scale=1.5)
    captions = (("had_Sign", "已签到", GREEN, 28), ("now_Sign", "签到", YELLOW, 30), ("waitting_Sign", "待签到", GRAY, 28),
                ("waxshare_text_green", "分享到群", GREEN, 40), ("waxshare_text_gray", "明天再来", GRAY, 40))
    for address, words, tone, size in captions:
        yield sprite(address, size * len(words) + 16, size + 20, lettering(words, size, "#fff", tone.outline), scale=1.5)
    yield sprite("LabelRim", 80, 48, box(76, 44, 19, "none", "#fff", 3), border=(23, 23, 23, 23))
    for address, tone, side, word in (("Setting_On", GREEN, 1, "开"), ("Setting_Off", GRAY, -1, "关")):
        yield sprite(address, 148, 72, box(140, 58, 29, tone.deep, tone.outline, 4), box(126, 44, 22, tone.middle, y=2),
                     group(lettering(word, 28, "#fff", tone.outline), at=(-30 * side, -1)),
                     disc(31, url("cream"), TIMBER.outline, 4, x=39 * side),
                     path(f"M{39 * side - 7}-10v20m14-20v20", "none", "#E9B05C", 4), scale=1.25)


def sheet():
    yield from _icons()
    yield from _plates()
    yield from _buttons()
