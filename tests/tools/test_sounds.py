"""Every built sound, as sox decodes it: none is silent or clipped, and none is far louder or softer than its kind."""

import subprocess
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

BUILT = Path(__file__).resolve().parents[2] / "build" / "assets"

# In dB below full scale. Effects differ on purpose: a click is softer than a fanfare.
PEAKS = (-20, -0.1)
MUSIC_AVERAGES = (-23.5, -19.5)
EFFECT_CLIMAXES = (-33, -9)
SHORTEST_MUSIC_SECONDS = 20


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


class Sounds(unittest.TestCase):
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

    def test_no_effect_stands_far_from_the_others(self):
        effects = {name: each.climax for name, each in self.sounds.items() if each.seconds < SHORTEST_MUSIC_SECONDS}
        self.expect_between(*EFFECT_CLIMAXES, effects)


if __name__ == "__main__":
    unittest.main()
