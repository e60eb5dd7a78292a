"""Every built sound, as sox decodes it: none is silent or clipped, and none is far louder or softer than its kind."""

import json
import subprocess
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

import numpy

BUILT = Path(__file__).resolve().parents[2] / "build" / "assets"

# In dB below full scale. Effects differ on purpose: a click is softer than a fanfare. The build limits at -2, so a
# peak at -1 or above means that a sound was clipped on its way out.
PEAKS = (-20, -1)
MUSIC_AVERAGES = (-23.5, -19.5)
EFFECT_CLIMAXES = (-33, -9)
SHORTEST_MUSIC_SECONDS = 20

# The sound that plays in one role (a reel's stop, the line win, a symbol's own) is about as loud on every machine.
ROLE_SPREAD = 4
STRETCH_SECONDS = 0.1
RATE = 44100


class Levels(NamedTuple):
    seconds: float
    peak: float
    average: float
    climax: float


def measure(path):
    command = ["sox", path, "-n", "stats", "-w", "0.02"]
    report = subprocess.run(command, capture_output=True, text=True, check=True).stderr

    def overall(row):
        return float(next(line for line in report.splitlines() if line.startswith(row)).removeprefix(row).split()[0])

    return Levels(*map(overall, ("Length s", "Pk lev dB", "RMS lev dB", "RMS Pk dB")))


def loudest_stretch(path):
    """The level of the loudest tenth of a second, in dB, from the samples as sox decodes them to mono."""
    command = ["sox", path, "-t", "f32", "-c", "1", "-r", str(RATE), "-"]
    samples = numpy.frombuffer(subprocess.run(command, capture_output=True, check=True).stdout, "<f4").astype(float)
    size = round(STRETCH_SECONDS * RATE)
    energy = numpy.concatenate([[0], numpy.cumsum(samples**2)])
    peak = (energy[size:] - energy[:-size]).max() if len(samples) > size else energy[-1]
    return 10 * numpy.log10(max(peak / size, 1e-12))


def sounds_by_role():
    """For each role that a machine's bank fills, the built file on each machine that fills it."""
    roles = {}
    for config in sorted(BUILT.glob("*/levels/level*/LevelAssetsConfig.json")):
        folder = config.parent / "sfx"
        for mode in json.loads(config.read_text(encoding="utf-8"))["Sounds"]:
            for name, bank in mode.items():
                for role, sounds in bank.items():
                    if isinstance(sounds, dict):
                        role, sounds = f"{name} music", sounds["tracks"]
                    elif isinstance(sounds, list):
                        sounds = [each["sfx"] for each in sounds]
                    else:
                        sounds = [sounds]
                    roles.setdefault(role, set()).update(folder / f"{sound}.ogg" for sound in sounds)
    return roles


class Sounds(unittest.TestCase):
    maxDiff = None  # a failure names every sound that is out of line

    @classmethod
    def setUpClass(cls):
        paths = sorted(BUILT.rglob("*.ogg"))
        with ThreadPoolExecutor(4) as pool:
            cls.sounds = dict(zip((str(path.relative_to(BUILT)) for path in paths), pool.map(measure, paths)))

    def expect_between(self, low, high, levels):
        self.assertTrue(levels)
        self.assertEqual({name: level for name, level in levels.items() if not low < level < high}, {})

    def test_none_is_silent_or_clipped(self):
        self.expect_between(*PEAKS, {name: each.peak for name, each in self.sounds.items()})

    def test_all_music_is_about_as_loud(self):
        music = {name: each.average for name, each in self.sounds.items() if each.seconds >= SHORTEST_MUSIC_SECONDS}
        self.expect_between(*MUSIC_AVERAGES, music)

    def test_machines_agree_on_the_loudness_of_each_role(self):
        roles = sounds_by_role()
        self.assertIn("reel_stop", roles)
        spreads = {}
        for role, paths in roles.items():
            if role.endswith("music"):
                continue
            with ThreadPoolExecutor(4) as pool:
                levels = dict(zip((str(path.relative_to(BUILT)) for path in paths), pool.map(loudest_stretch, paths)))
            if max(levels.values()) - min(levels.values()) > ROLE_SPREAD:
                spreads[role] = {name: round(level, 1) for name, level in sorted(levels.items(), key=lambda x: x[1])}
        self.assertEqual(spreads, {})

    def test_no_effect_stands_far_from_the_others(self):
        effects = {name: each.climax for name, each in self.sounds.items() if each.seconds < SHORTEST_MUSIC_SECONDS}
        self.expect_between(*EFFECT_CLIMAXES, effects)


if __name__ == "__main__":
    unittest.main()
