"""Each folder of the game includes only its own floor and the floors below it, as docs/architecture.md draws them."""

import pathlib
import re
import unittest

SOURCES = pathlib.Path(__file__).resolve().parents[2] / "src"
# From the ground up. Folders on one floor may include each other.
FLOORS = (
    ("engine",),
    ("core",),
    ("slotengine",),
    ("services",),
    ("features", "monetisation", "moduleinapppurchase"),
    ("lobby", "scene"),
    ("app",),
)
FLOOR_OF = {folder: height for height, floor in enumerate(FLOORS) for folder in floor}
# The slot engine plays machines at full speed with nothing on screen; only the loader of a level's layout draws.
DRAWING = ("engine/graph/", "engine/ui/", "engine/render/", "engine/animation/", "core/popups/")
DRAWING_LOADER = "slotengine/level/BundleManager.cpp"


def floor(path):
    return FLOOR_OF.get(path.split("/")[0])


def includes():
    return [(str(path.relative_to(SOURCES)), included) for path in sorted(SOURCES.rglob("*.[ch]*"))
            for included in re.findall(r'^#include "(.+)"', path.read_text(), re.M)]


class IncludesTest(unittest.TestCase):
    def test_every_folder_stands_on_a_floor(self):
        folders = sorted(path.name for path in SOURCES.iterdir() if path.is_dir())
        self.assertEqual([folder for folder in folders if folder not in FLOOR_OF], [])

    def test_no_include_runs_upward(self):
        pairs = includes()
        self.assertTrue(pairs)
        upward = [pair for pair in pairs if floor(pair[1]) is None or floor(pair[1]) > floor(pair[0])]
        self.assertEqual(upward, [])

    def test_the_slot_engine_draws_nothing(self):
        drawing = [pair for pair in includes() if pair[0].startswith("slotengine/") and pair[0] != DRAWING_LOADER
                   and pair[1].startswith(DRAWING)]
        self.assertEqual(drawing, [])


if __name__ == "__main__":
    unittest.main()
