"""Plays a score into stereo samples, and encodes them."""

import numpy as np

from ..programs import convert
from .instruments import INSTRUMENTS, RATE

_REVERB_SECONDS = 1.4
_SILENCE = 0.002  # An effect ends when it has fallen below this share of its peak.
_END_FADE = 256  # samples


def render(score):
    """Samples as an array of (left, right), with the loudest at the score's peak."""
    chance = np.random.RandomState(1)  # The legacy generator is the one whose sequence is promised to stay.
    beat = 60 / score.tempo
    length = round(max(voice.beats for voice in score.voices) * beat * RATE)
    tail = round((_REVERB_SECONDS + max(instrument.release for instrument in INSTRUMENTS.values())) * RATE) + 2
    mix = np.zeros((length + tail, 2))
    for voice in score.voices:
        angle = (voice.pan + 1) * np.pi / 4
        levels = voice.gain * np.array([np.cos(angle), np.sin(angle)])
        for note in voice.notes:
            wave = INSTRUMENTS[voice.instrument].play(note.pitch, note.end_pitch, note.length * beat, chance)
            start = round(note.start * beat * RATE)
            mix[start : start + len(wave)] += np.outer(wave, levels)
    if score.reverb:
        mix += score.reverb * _reverberation(mix, chance)

    mix = _looped(mix, length) if score.loop else _trimmed(mix)
    return mix * (score.peak / np.abs(mix).max())


def encode(samples, source):
    """An Ogg Vorbis file; the fixed serial number makes it the same each time."""
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=5", "--serial=1", "-"]
    return convert(command, np.round(samples * 32767).astype("<i2").tobytes(), source)


def _reverberation(mix, chance):
    """The mix convolved with a room: dying noise, dull and different for each ear."""
    time = np.arange(round(_REVERB_SECONDS * RATE)) / RATE
    room = chance.standard_normal((len(time), 2)) * (np.exp(-5 * time) * (time > 0.018))[:, None]
    size = 1 << len(mix).bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE)[:, None]
    colour = hertz / (hertz + 250) / (1 + (hertz / 4000) ** 2)
    response = np.fft.rfft(room / np.linalg.norm(room, axis=0), size, axis=0) * colour
    return np.fft.irfft(np.fft.rfft(mix, size, axis=0) * response, size, axis=0)[: len(mix)]


def _looped(mix, length):
    """What rings on past the end is laid over the start, so the seam cannot be heard."""
    padded = np.pad(mix, ((0, -len(mix) % length), (0, 0)))
    return padded.reshape(-1, length, 2).sum(axis=0)


def _trimmed(mix):
    loudness = np.abs(mix).max(axis=1)
    mix = mix[: np.flatnonzero(loudness > _SILENCE * loudness.max())[-1] + _END_FADE]
    mix[-_END_FADE:] *= np.linspace(1, 0, _END_FADE)[:, None]
    return mix
