"""The layers of the game include only what docs/architecture.md allows them."""

import pathlib
import re
import unittest

SOURCES = pathlib.Path(__file__).resolve().parents[2] / "src"
DRAWING = ("engine/graph/", "engine/ui/", "engine/render/", "engine/animation/", "core/popups/")


def is_allowed(source, included):
    if source.startswith("core/app/"):
        return True
    if source.startswith("engine/"):
        return included.startswith("engine/")
    if included.startswith("core/app/"):
        return False
    if source.startswith("core/"):
        return included.startswith(("core/", "engine/"))
    if source.startswith("slotengine/"):
        # BundleManager loads a level's layout, and the simulation plays the bonus games by their own rules.
        draws = included.startswith(DRAWING) and "BundleManager" not in source
        is_higher = not included.startswith(("slotengine/", "core/", "engine/"))
        return not draws and not (is_higher and not source.startswith("slotengine/simulation/"))
    return True


class IncludesTest(unittest.TestCase):
    def test_no_layer_includes_one_above_it(self):
        includes = [(str(path.relative_to(SOURCES)), included) for path in sorted(SOURCES.rglob("*.[ch]*"))
                    for included in re.findall(r'^#include "(.+)"', path.read_text(), re.M)]
        self.assertTrue(includes)
        self.assertEqual([pair for pair in includes if not is_allowed(*pair)], [])


if __name__ == "__main__":
    unittest.main()
