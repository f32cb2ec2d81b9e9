"""The sets of inline glyphs. 0 to 9 are the digits; what follows them depends on the set."""

from draw import INK, group, lettering, numeral, sprite, url

_HEIGHT = 68
_WIDTHS = {"1": 42, "colon": 24, "slash": 36, "times": 42, "plus": 46, "minus": 40}
_SIGNS = ("slash", "时", "colon", "times", "plus", "minus")
_SETS = {
    "DigitGold": ("digit-gold", _SIGNS),
    "DigitWhite": ("digit-white", _SIGNS),
    "DigitPrice": ("digit-white", ("元",)),
    "DigitTime": ("digit-white", ("天", "时", "colon")),
}


def _glyph(address, name, paint):
    if not name.isascii():
        return sprite(address, 60, _HEIGHT, lettering(name, 48, url(paint), INK), scale=1.25)
    shape = group(numeral(name, url(paint), INK), at=(2.5 if name == "1" else 0, -2), scale=0.97)
    return sprite(address, _WIDTHS.get(name, 50), _HEIGHT, shape, scale=1.25)


def sheet():
    for prefix, (paint, signs) in _SETS.items():
        for index, name in enumerate((*"0123456789", *signs)):
            yield _glyph(f"{prefix}_{index}", name, paint)
