"""Reads a score; the format is described in docs/content.md."""

import re
from dataclasses import dataclass, field

from ..errors import ContentError
from .instruments import INSTRUMENTS

_PITCH = re.compile(r"([A-G])([#b]?)(\d)")
_PHRASE = re.compile(r"\$([\w-]+)(?:\*(\d+))?")
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1, "": 0}
_BEATS_PER_BAR = 4


@dataclass(frozen=True)
class Note:
    start: float  # beats
    length: float  # beats
    pitch: float  # hertz
    end_pitch: float


@dataclass
class Voice:
    instrument: str
    gain: float = 1
    pan: float = 0  # -1 is left, 1 is right
    notes: list = field(default_factory=list)
    beats: float = 0
    _step: float = 1  # A note without a length is as long as the one before.

    def add(self, token):
        if token == "|":
            if abs(self.beats / _BEATS_PER_BAR - round(self.beats / _BEATS_PER_BAR)) > 1e-3:
                raise ValueError(f"a bar ends at beat {self.beats:g}")
            return
        chord, _, length = token.partition(":")
        self._step = float(length) if length else self._step
        if self._step <= 0:
            raise ValueError(f"'{token}' has no length")
        for name in chord.split("+") if chord != "-" else ():
            first, _, last = name.partition(">")
            self.notes.append(Note(self.beats, self._step, _hertz(first), _hertz(last or first)))
        self.beats += self._step


@dataclass
class Score:
    tempo: float = 60  # beats a minute; by default a beat is a second
    peak: float = 0.7
    reverb: float = 0
    loop: bool = False
    voices: list = field(default_factory=list)


def read_score(path):
    score, phrases = Score(), {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        words = re.sub(r"(^|\s)#.*", "", line).split()
        try:
            if words:
                _read_line(score, phrases, *words)
        except (ValueError, TypeError, IndexError) as error:
            raise ContentError(f"{path}:{number}", error) from None
    if not any(voice.notes for voice in score.voices):
        raise ContentError(path, "the score has no notes")
    if score.loop and len({round(voice.beats, 3) for voice in score.voices}) > 1:
        raise ContentError(path, f"the voices of a loop differ in length: {[voice.beats for voice in score.voices]}")
    return score


def _read_line(score, phrases, keyword, *words):
    if keyword in ("tempo", "peak", "reverb"):
        setattr(score, keyword, float(words[0]))
    elif keyword == "loop":
        score.loop = True
    elif keyword == "phrase":
        phrases[words[0]] = list(_expand(words[1:], phrases))
    elif keyword == "voice":
        if words[0] not in INSTRUMENTS:
            raise ValueError(f"there is no instrument '{words[0]}'")
        settings = {name: float(value) for name, value in (word.split("=") for word in words[1:])}
        score.voices.append(Voice(words[0], **settings))
    elif not score.voices:
        raise ValueError("notes come before the first voice")
    else:
        for token in _expand((keyword, *words), phrases):
            score.voices[-1].add(token)


def _expand(tokens, phrases):
    for token in tokens:
        if not (match := _PHRASE.fullmatch(token)):
            yield token
        elif match[1] in phrases:
            yield from phrases[match[1]] * int(match[2] or 1)
        else:
            raise ValueError(f"there is no phrase '{match[1]}'")


def _hertz(name):
    match = _PITCH.fullmatch(name)
    if not match:
        raise ValueError(f"'{name}' is not a pitch")
    above_a4 = _SEMITONES[match[1]] + _SEMITONES[match[2]] + 12 * (int(match[3]) - 4) - _SEMITONES["A"]
    return 440 * 2 ** (above_a4 / 12)
