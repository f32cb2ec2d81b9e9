"""Buttons, panels, slots and ribbons."""

from controls import BLUE, GRAY, GREEN, PURPLE, RED, RIBBON_SIZE, TIMBER, YELLOW, button, panel, plaque, ribbon
from draw import INK, box, disc, fade, group, path, sprite, url, use


def _buttons():
    for tone in (GREEN, YELLOW, BLUE, GRAY, RED, PURPLE):
        yield sprite(f"Button{tone.name.title()}", 200, 104, button(tone, 200, 104, 33), border=(44, 36, 44, 46))
    yield sprite("ButtonSquareBlue", 100, 106, button(BLUE, 100, 106, 28), border=(40, 34, 40, 42))
    yield sprite("PillBlue", 160, 72, button(BLUE, 160, 72, 27), border=(36, 28, 36, 34))

    cross = "M-12-18L12 6M12-18L-12 6"
    marks = group(path(cross, "none", "#7A0F20", 15), at=(0, 1.5)) + path(cross, "none", "#fff", 9)
    yield sprite("ButtonClose", 80, 88, button(RED, 80, 88, 35.5), marks, scale=1.5)
    plus = "M-10-4H10M0-14V6"
    marks = path(plus, "none", "#1C6A14", 11) + path(plus, "none", "#fff", 6)
    yield sprite("ButtonPlus", 48, 54, button(GREEN, 48, 54, 13), marks, scale=1.5)

    # The start button sits in a gold mount.
    face = group(button(GREEN, 430, 152, 52), at=(0, -10))
    yield sprite("ButtonStart", 458, 184, button(YELLOW, 458, 184, 62), face, border=(84, 76, 84, 92))


def _slots():
    faces = {GREEN: ("#E9FFB0", "#8DDB48"), BLUE: ("#E4FAFF", "#8FD8F8"), GRAY: ("#D5D9E0", "#A4AEBE"),
             YELLOW: ("#FFFBD6", "#FFD95A")}
    aliases = {GREEN: ["StartGamePropItem_Using"], BLUE: ["StartGamePropItem_UnUse"]}
    for tone, (top, bottom) in faces.items():
        yield fade(f"slot-{tone.name}", (0, top), (1, bottom))
        shape = button(tone._replace(lip=tone.deep), 144, 152, 30, face=url(f"slot-{tone.name}"))
        for address in (f"Slot{tone.name.title()}", *aliases.get(tone, ())):
            yield sprite(address, 144, 152, shape, border=(42, 40, 42, 52))


def _toggles():
    for address, tone, side in (("ToggleOn", GREEN, 1), ("ToggleOff", GRAY, -1)):
        groove = box(122, 54, 27, "#fff", y=3, opacity=0.7) + box(120, 52, 26, tone.lip, tone.outline, 4)
        groove += box(114, 41, 21, tone.middle, y=3.5)
        mark = path("M-40 2l8 8 14-16", "none", "#fff", 6) if side > 0 else disc(9, "none", "#fff", 5, x=30, y=2)
        knob = disc(27, "#D2A263", INK, 3.5, y=3) + disc(26, url("cream"), INK, 3.5, y=-2)
        knob += path("M-16-8A18 18 0 0 1-4-19", "none", "#fff", 4) + path("M-5-10V6M5-10V6", "none", "#E0B573", 3.5)
        yield sprite(address, 128, 68, groove, mark, group(knob, at=(33 * side, 0)), scale=1.5)


def sheet():
    yield from _buttons()
    yield from _slots()
    yield from _toggles()

    panel_border = (72, 76, 72, 88)
    yield sprite("Panel", 600, 680, panel(TIMBER, 600, 680), border=panel_border)
    yield sprite("PanelSmall", 160, 140, plaque(TIMBER, 160, 140), border=(36, 36, 36, 44))
    for address, tone in (("Ribbon", RED), ("RibbonBlue", BLUE), ("RibbonPurple", PURPLE), ("RibbonGreen", GREEN)):
        yield sprite(address, *RIBBON_SIZE, ribbon(tone))
    yield sprite("RibbonCrest", 290, 104, use("crest"))

    # The level-start dialog, by difficulty.
    for difficulty, (frame, banner) in enumerate(((TIMBER, RED), (PURPLE, PURPLE), (RED, RED)), 1):
        yield sprite(f"StartGameBg_{difficulty}", 600, 680, panel(frame, 600, 680), border=panel_border)
        yield sprite(f"StartGameTitle{difficulty}", *RIBBON_SIZE, ribbon(banner))
        yield sprite(f"TargetPlateBg_{difficulty}", 160, 140, plaque(frame, 160, 140), border=(36, 36, 36, 44))
