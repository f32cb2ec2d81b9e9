"""The combo label's words and figures, in the colours of its three tiers."""

from draw import fade, group, lettering, numeral, sprite, tag, url

# Name, praise, the counts written with one sprite, face from the top down, outline.
_TIERS = (
    ("Yellow", "不错!", range(2, 5), ("#FFFFFF", "#FFEE7A", "#FFB01F"), "#8A1E0A"),
    ("Blue", "太棒了!", range(5, 9), ("#FFFFFF", "#A6F0FF", "#33A8F7"), "#0C3173"),
    ("Purple", "无与伦比!", range(9, 10), ("#FFFFFF", "#F5C2FF", "#C45CFF"), "#3A1070"),
)


def _figure(address, digit, tier, outline):
    return sprite(address, 64, 88, group(numeral(digit, url(f"figure-{tier}"), outline), at=(0, -2), scale=1.2),
                  scale=1.25)


def sheet():
    for tier, praise, counts, shades, outline in _TIERS:
        stops = list(zip((0.1, 0.45, 1), shades))
        yield fade(f"word-{tier}", *stops)
        yield tag("linearGradient", href=f"#word-{tier}", id=f"figure-{tier}", gradientUnits="userSpaceOnUse", y1=-26,
                  y2=26)
        face = url(f"word-{tier}")
        yield sprite(f"Des_{tier}", 56 * len(praise), 80, lettering(praise, 54, face, outline, y=-3), scale=1.25)
        word = group(lettering("连击", 54, face, outline, y=-3), at=(-20, 0))
        times = group(numeral("times", url(f"figure-{tier}"), outline), at=(60, 2), scale=0.85)
        yield sprite(f"Char_{tier}", 164, 80, word, times, scale=1.25)
        for count in counts:
            yield _figure(f"{count}_{tier}", count, tier, outline)

    # Counts of two figures are always of the last tier.
    tier, *_, outline = _TIERS[-1]
    for digit in range(10):
        yield _figure(f"Num_{digit}", digit, tier, outline)
