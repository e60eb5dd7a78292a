"""Renders a recipe's layers, mixes them and masters the result."""

import inspect

import numpy

from .. import commands
from ..errors import AssetError, check_keys, pick, within
from . import midi, score, signals
from .signals import RATE, decibels
from .synths import SYNTHS

INHERITED = {"tempo": 120, "swing": 0, "transpose": 0}
LAYER_KEYS = (*INHERITED, "at", "bar", "gain", "pan", "repeat", "every", "low", "high", "reverb", "room", "reverse",
              "fadeIn", "fadeOut", "cut")
MASTER_KEYS = ("bars", "loop", "level", "music")
PHRASE_KEYS = ("notes", "chords", "pattern", "octave", "legato")

LAYER_LOUDNESS = 0.1
EFFECT_LEVEL, MUSIC_LEVEL, CEILING, SILENCE = -15, -20, -2, -54  # dB from full scale
OGG_QUALITY = "3"


def produce(recipe):
    """The Ogg file."""
    is_music = recipe.get("music", "bars" in recipe)
    signal = signals.filtered(_render(recipe, INHERITED), low=28)
    period = recipe["bars"] * _bar_seconds({**INHERITED, **recipe}) if "bars" in recipe else recipe.get("loop")
    signal = _wrapped(signal, period) if period else _trimmed(signal)
    level = decibels((MUSIC_LEVEL if is_music else EFFECT_LEVEL) + recipe.get("level", 0))
    signal = signal * level / signals.loudness(signal, 2 if is_music else 0.2)
    samples = (signals.limited(signal, decibels(CEILING)) * 32767).astype("<i2")
    return commands.run(["oggenc", "-Qr", "-R", str(RATE), "-q", OGG_QUALITY, "--serial", "1", "-"], samples.tobytes())


def _bar_seconds(settings):
    return score.BEATS_PER_BAR * 60 / settings["tempo"]


def _wrapped(signal, period):
    """What rings on past the end is heard over the beginning, so the loop has no seam."""
    size = round(period * RATE)
    return numpy.pad(signal, ((0, -len(signal) % size), (0, 0))).reshape(-1, size, 2).sum(axis=0)


def _trimmed(signal):
    level = numpy.abs(signal).max(axis=1)
    audible = numpy.flatnonzero(level > level.max() * decibels(SILENCE))
    return signals.faded(signal[audible[0] : audible[-1] + 1], 0.0005, 0.01)


def _render(layer, inherited):
    """One layer at the common loudness, so that a gain means the same for every instrument."""
    settings = {key: layer.get(key, inherited[key]) for key in ("tempo", "swing")}
    settings["transpose"] = inherited["transpose"] + layer.get("transpose", 0)
    signal = _source(layer, settings)
    if not signal.any():
        raise AssetError("it is silent (are the notes in the instrument's range?)")
    if "every" in layer:
        signal = signals.mix([(turn * layer["every"], signal) for turn in range(layer["repeat"])])
    if "low" in layer or "high" in layer:
        signal = signals.filtered(signal, layer.get("low"), layer.get("high"))
    if "reverb" in layer:
        signal = signals.reverberated(signal, layer["reverb"], layer.get("room", 1.6))
    if layer.get("reverse"):
        signal = _trimmed(signal)[::-1]
    if "cut" in layer or "fadeOut" in layer:
        signal = signal[: round(layer["cut"] * RATE)] if "cut" in layer else _trimmed(signal)
        signal = signals.faded(signal, fall=layer.get("fadeOut", 0.05))
    if "fadeIn" in layer:
        signal = signals.faded(signal, layer["fadeIn"])
    gain = decibels(layer.get("gain", 0)) * LAYER_LOUDNESS / signals.loudness(signal)
    return signal * signals.panned([gain], layer.get("pan", 0))


def _source(layer, settings):
    common = (*LAYER_KEYS, *MASTER_KEYS)
    if "layers" in layer:
        check_keys(layer, (*common, "layers"))
        placed = []
        for number, each in enumerate(layer["layers"], 1):
            with within(f"layer {number}"):
                start = each.get("at", 0) + (each.get("bar", 1) - 1) * _bar_seconds(settings)
                placed.append((start, _render(each, settings)))
        return signals.mix(placed)
    if "synth" in layer:
        voice = pick("synth", layer["synth"], SYNTHS)
        options = list(inspect.signature(voice).parameters)[1:]
        check_keys(layer, (*common, *PHRASE_KEYS, *options, "synth", "seed"))
        return _synthesise(voice, {key: layer[key] for key in options if key in layer}, layer, settings)
    if "drums" in layer:
        check_keys(layer, (*common, "drums", "kit", "step"))
        phrase = score.drums(layer["drums"], layer.get("step", 16))
        return midi.play(_performed(phrase, layer, {**settings, "transpose": 0}), layer.get("kit", "standard"))
    check_keys(layer, (*common, *PHRASE_KEYS, "play"))
    return midi.play(_performed(_phrase(layer), layer, settings), layer.get("play", "piano"))


def _phrase(layer):
    if "chords" in layer:
        return score.accompaniment(layer["chords"], layer.get("pattern"), layer.get("octave", 4))
    if "notes" in layer:
        return score.melody(layer["notes"])
    raise AssetError("a layer needs notes, chords, drums, a synth, a sound or layers")


def _performed(phrase, layer, settings):
    """The phrase's notes in seconds: repeated, swung, transposed, and a little uneven, as a player's would be."""
    chance = numpy.random.default_rng(len(phrase.notes))

    def time_of(beat):
        swung = beat // 1 + numpy.interp(beat % 1, [0, 0.5, 1], [0, 0.5 + settings["swing"] / 6, 1])
        return swung * 60 / settings["tempo"]

    notes = []
    for turn in range(1 if "every" in layer else layer.get("repeat", 1)):
        for note in phrase.notes:
            start, end = (time_of(turn * phrase.length + beat) for beat in (note.start, note.start + note.length))
            length, velocity = (end - start) * layer.get("legato", 0.92), note.velocity + int(chance.integers(-5, 6))
            notes.append(score.Note(start, length, note.pitch + settings["transpose"], velocity))
    return notes


def _synthesise(voice, options, layer, settings):
    chance = numpy.random.default_rng(layer.get("seed", 1))

    def sounded(**pitches):
        signal = voice(chance, **{**options, **pitches})
        return signal if signal.ndim == 2 else signals.panned(signal)

    if "notes" in layer or "chords" in layer:
        notes = _performed(_phrase(layer), layer, settings)
        return signals.mix([(note.start, sounded(note=note.pitch) * note.velocity / score.NORMAL) for note in notes])
    pitches = {key: score.pitch_of(options[key]) + settings["transpose"] for key in ("note", "to") if key in options}
    return sounded(**pitches)
