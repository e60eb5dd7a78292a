"""The text notation for melodies, chord patterns and drums. Times are in beats (quarter notes)."""

import re
from typing import NamedTuple

from ..errors import AssetError, pick

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7), "dim": (0, 3, 6), "aug": (0, 4, 8), "sus2": (0, 2, 7),
    "sus4": (0, 5, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10), "7sus4": (0, 5, 7, 10), "add9": (0, 4, 7, 14),
    "9": (0, 4, 7, 10, 14), "m9": (0, 3, 7, 10, 14), "maj9": (0, 4, 7, 11, 14),
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "lowTom": 41, "hat": 42, "pedalHat": 44, "midTom": 45,
    "openHat": 46, "highTom": 48, "crash": 49, "ride": 51, "rideBell": 53, "tambourine": 54, "splash": 55,
    "cowbell": 56, "highBongo": 60, "lowBongo": 61, "muteConga": 62, "highConga": 63, "lowConga": 64, "timbale": 65,
    "cabasa": 69, "maracas": 70, "claves": 75, "woodblock": 76, "triangle": 81, "shaker": 82, "sleighBells": 83,
    "bellTree": 84,
}
NORMAL, STRONG, SOFT = 90, 118, 60
STRESSES = {"": NORMAL, "!": STRONG, "?": SOFT}
STROKES = {"x": NORMAL, "X": STRONG, "o": SOFT}
BEATS_PER_BAR = 4
TOKEN = re.compile(r"(?P<what>\[[^\]]*\]|[^\s:!?]+)(?::(?P<value>\d+)(?P<shape>[.t]?))?(?P<stress>[!?]?)")


class Note(NamedTuple):
    start: float
    length: float
    pitch: int
    velocity: int


class Phrase(NamedTuple):
    notes: list
    length: float


def pitch_of(name):
    """A note name such as "F#4" as a MIDI number; numbers pass through."""
    if not isinstance(name, str):
        return name
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise AssetError(f'"{name}" is not a note')
    return STEPS[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def _events(text, value):
    """(start, length, what, velocity) for each token that sounds, and the length of the whole."""
    text = str(text)
    while (unrolled := re.sub(r"\(([^()]*)\)\*(\d+)", lambda m: f" {m[1]} " * int(m[2]), text)) != text:
        text = unrolled
    events, now, beats, is_resting = [], 0, BEATS_PER_BAR / value, True
    for token in TOKEN.finditer(text.replace("|", " ")):
        if token["value"]:
            beats = BEATS_PER_BAR / int(token["value"]) * {"": 1, ".": 1.5, "t": 2 / 3}[token["shape"]]
        if token["what"] == "-":
            if not is_resting:
                events[-1][1] += beats
        elif not (is_resting := token["what"] in ("r", ".")):
            events.append([now, beats, token["what"].strip("[]"), STRESSES[token["stress"]]])
        now += beats
    return events, now


def melody(text):
    events, length = _events(text, 4)
    notes = [Note(start, beats, pitch_of(name), velocity)
             for start, beats, names, velocity in events for name in names.split()]
    return Phrase(notes, length)


def _chord(symbol, octave):
    match = re.fullmatch(r"([A-G][#b]?)(.*)", symbol)
    if not match:
        raise AssetError(f'"{symbol}" is not a chord')
    # Roots above F sit below the octave's C, which keeps a progression in one register.
    root = pitch_of(f"{match[1]}{octave}")
    root -= 12 if root % 12 > STEPS["F"] else 0
    return [root + step for step in pick("kind of chord", match[2], CHORDS)]


def accompaniment(chords, pattern, octave):
    """Plays the pattern round and round over the chords: x is the whole chord, 1 its root, 2 the next note up..."""
    changes, length = _events(chords, 1)
    if pattern is None:
        strokes = [[start, beats, "x", velocity] for start, beats, _, velocity in changes]
    else:
        figure, period = _events(pattern, 8)
        turns = range(int(length / period) + 1)
        strokes = [[turn * period + start, *rest] for turn in turns for start, *rest in figure]

    notes = []
    for start, beats, degrees, velocity in strokes:
        for symbol in (each[2] for each in changes if each[0] <= start + 1e-6 < each[0] + each[1]):
            tones = _chord(symbol, octave)
            for degree in range(1, len(tones) + 1) if degrees == "x" else map(int, degrees.split()):
                octaves, index = divmod(degree - 1, len(tones))
                notes.append(Note(start, beats, tones[index] + 12 * octaves, velocity))
    return Phrase(notes, length)


def drums(lines, step):
    """One character a step; lines shorter than the longest repeat."""
    lines = {name: re.sub(r"[\s|]", "", line) for name, line in lines.items()}
    steps, beats = max(map(len, lines.values())), BEATS_PER_BAR / step
    notes = [
        Note(index * beats, beats, pick("drum", name, DRUMS), pick("stroke", line[index % len(line)], STROKES))
        for name, line in lines.items()
        for index in range(steps)
        if line[index % len(line)] != "."
    ]
    return Phrase(notes, steps * beats)
