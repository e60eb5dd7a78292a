"""Plays notes on the General MIDI sound font."""

import struct
import tempfile
from pathlib import Path

import numpy

from .. import commands
from ..errors import AssetError, pick
from .signals import RATE

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
INSTRUMENTS = {
    "piano": 0, "honkyTonk": 3, "electricPiano": 4, "harpsichord": 6, "clavinet": 7, "celesta": 8, "glockenspiel": 9,
    "musicBox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "tubularBells": 14, "dulcimer": 15, "organ": 16,
    "rockOrgan": 18, "accordion": 21, "nylonGuitar": 24, "steelGuitar": 25, "jazzGuitar": 26, "cleanGuitar": 27,
    "mutedGuitar": 28, "rockGuitar": 29, "uprightBass": 32, "bass": 33, "fretlessBass": 35, "slapBass": 36,
    "synthBass": 38, "violin": 40, "cello": 42, "tremoloStrings": 44, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 48, "slowStrings": 49, "choir": 52, "voices": 53, "orchestraHit": 55, "trumpet": 56, "trombone": 57,
    "tuba": 58, "mutedTrumpet": 59, "horns": 60, "brass": 61, "synthBrass": 62, "altoSax": 65, "tenorSax": 66,
    "oboe": 68, "bassoon": 70, "clarinet": 71, "piccolo": 72, "flute": 73, "panFlute": 75, "whistle": 78,
    "ocarina": 79, "squareLead": 80, "sawLead": 81, "fantasia": 88, "warmPad": 89, "polysynth": 90, "haloPad": 94,
    "sweepPad": 95, "crystal": 98, "sitar": 104, "banjo": 105, "koto": 107, "kalimba": 108, "shanai": 111,
    "tinkleBell": 112, "steelDrums": 114, "taiko": 116, "reverseCymbal": 119, "seashore": 122, "applause": 126,
}
DRUM_KITS = {"standard": 0, "room": 8, "power": 16, "electronic": 24, "jazz": 32, "brushes": 40, "orchestra": 48}
DRUM_CHANNEL = 9
TICKS_PER_SECOND = 1920  # 960 to the beat, at the default 120 beats a minute.
RELEASE_SECONDS = 3
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
END_OF_TRACK = b"\x00\xff\x2f\x00"


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _file(notes, channel, program):
    events = [(note.start, NOTE_ON, note.pitch, note.velocity) for note in notes]
    events += [(note.start + note.length, NOTE_OFF, note.pitch, 0) for note in notes]
    events.append((max(events)[0] + RELEASE_SECONDS, CONTROL, 1, 0))
    track, now = bytes([0, PROGRAM | channel, program]), 0
    for tick, kind, first, second in sorted((round(time * TICKS_PER_SECOND), *rest) for time, *rest in events):
        track += _variable_length(tick - now) + bytes([kind | channel, first, second])
        now = tick
    track += END_OF_TRACK
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2, b"MTrk", len(track)) + track


def play(notes, instrument):
    """Notes are timed in seconds here. The instrument is a name, a drum kit's name or a program number."""
    if not SOUND_FONT.exists():
        raise AssetError(f"{SOUND_FONT} is not installed")
    channel = DRUM_CHANNEL if instrument in DRUM_KITS else 0
    program = instrument if isinstance(instrument, int) else pick("instrument", instrument, INSTRUMENTS | DRUM_KITS)
    with tempfile.TemporaryDirectory() as folder:
        score, samples = Path(folder, "score.mid"), Path(folder, "samples.raw")
        score.write_bytes(_file(notes, channel, program))
        commands.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
                      "-T", "raw", "-O", "float", "-F", samples, SOUND_FONT, score])
        return numpy.fromfile(samples, numpy.float32).reshape(-1, 2).astype(float)
