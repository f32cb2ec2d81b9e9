"""The instruments that scores can name. Each plays one note: a sum of partials, or a band of noise."""

from dataclasses import dataclass

import numpy as np

RATE = 44100
_HIGHEST_PARTIAL = 12000  # hertz; anything above is only shrill


@dataclass(frozen=True)
class Instrument:
    partials: tuple = ((1, 1, 0),)  # (multiple of the pitch, level, decay rate in 1/s)
    attack: float = 0.003  # seconds
    release: float = 0.05  # seconds of fading after the note's end
    dies: bool = False  # whether the note dies away over its own length
    vibrato: tuple = (0, 0)  # (hertz, depth as a share of the pitch)
    noise: float = 0  # the width of a band of noise in place of a tone, as a share of the pitch

    def play(self, pitch, end_pitch, seconds, chance):
        time = np.arange(round((seconds + self.release) * RATE)) / RATE
        progress = np.minimum(time / seconds, 1)
        hertz = pitch * (end_pitch / pitch) ** progress
        hertz *= 1 + self.vibrato[1] * np.minimum(time / 0.25, 1) * np.sin(2 * np.pi * self.vibrato[0] * time)
        cycles = np.cumsum(hertz) / RATE

        wave = np.zeros_like(time)
        for multiple, level, decay in self.partials:
            if multiple * max(pitch, end_pitch) < _HIGHEST_PARTIAL:
                wave += level * np.exp(-decay * time) * np.sin(2 * np.pi * multiple * cycles)
        if self.noise:
            wave *= _wander(cycles * self.noise, chance)

        fading = np.clip((seconds + self.release - time) / self.release, 0, 1) ** 2
        envelope = np.minimum(time / self.attack, 1) * fading
        return wave * envelope * (np.exp(-4 * time / seconds) if self.dies else 1)


def _wander(position, chance):
    """A smooth random curve that takes a new value at each whole `position`."""
    values = chance.uniform(-1.5, 1.5, int(position[-1]) + 2)
    index = position.astype(int)
    blend = (1 - np.cos(np.pi * (position - index))) / 2
    return values[index] * (1 - blend) + values[index + 1] * blend


INSTRUMENTS = {
    "marimba": Instrument(((1, 1, 5), (2, 0.12, 9), (4, 0.28, 22), (9.2, 0.05, 60)), release=0.35),
    "bell": Instrument(((1, 1, 3.5), (2, 0.3, 5), (3, 0.1, 8), (4.2, 0.1, 14), (5.4, 0.05, 22)), 0.002, 0.6),
    "glass": Instrument(((1, 1, 14), (2.32, 0.5, 20), (3.76, 0.3, 30), (5.4, 0.15, 40)), 0.001, 0.25),
    "pluck": Instrument(tuple((n, 1 / n**1.5, 3 + 2.5 * n) for n in range(1, 9)), 0.004, 0.18),
    "flute": Instrument(((1, 1, 0.3), (2, 0.22, 0.6), (3, 0.08, 0.8), (4, 0.02, 1)), 0.045, 0.12, vibrato=(5.2, 0.005)),
    "horn": Instrument(tuple((n, 1 / n**1.3, 0.5 + 0.35 * n) for n in range(1, 9)), 0.02, 0.1, vibrato=(5.5, 0.004)),
    "pad": Instrument(((0.998, 0.4, 0), (1.002, 0.6, 0), (2.003, 0.2, 0), (2.996, 0.07, 0)), 0.35, 0.6),
    "bass": Instrument(((1, 1, 2), (2, 0.5, 3.5), (3, 0.2, 6), (4, 0.08, 9)), 0.008, 0.08),
    "bubble": Instrument(((1, 1, 0), (2, 0.12, 20)), 0.002, 0.02, dies=True),
    "drum": Instrument(((1, 1, 0), (1.6, 0.25, 25), (2.3, 0.12, 40)), 0.002, 0.03, dies=True),
    "wood": Instrument(((1, 1, 55), (2.57, 0.45, 90), (4.1, 0.15, 140)), 0.0006, 0.06),
    "beam": Instrument(tuple((n * 1.004**n, 1 / n, 1.5) for n in range(1, 7)), 0.01, 0.15, vibrato=(28, 0.05)),
    "shaker": Instrument(attack=0.008, release=0.02, noise=0.8, partials=((1, 1, 45),)),
    "crash": Instrument(attack=0.002, dies=True, noise=2),
    "wind": Instrument(attack=0.15, release=0.15, noise=0.7),
}
