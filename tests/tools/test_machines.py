"""Every machine's built art, sound and texts against what its definition can put on the reels."""

import json
import plistlib
import unittest
from pathlib import Path

BUILT = Path(__file__).resolve().parents[2] / "build" / "assets"


def read(path):
    return json.loads(path.read_text(encoding="utf-8"))


def nodes_under(node):
    yield node
    for child in node.get("children", []):
        yield from nodes_under(child)


def texts_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, (dict, list)):
        for each in value.values() if isinstance(value, dict) else value:
            yield from texts_in(each)


class Machine:
    def __init__(self, folder):
        self.folder = folder
        self.gfx = folder / "gfx" / "HDR"
        self.definition = read(folder / "LevelConfig.json")
        self.assets = read(folder / "LevelAssetsConfig.json")
        self.layout = read(self.gfx / "GridLayer.csb")
        self.rows = self.definition["RowCountsPerReel"]["Default"]
        self.views = {view["ItemKey"]: view["Properties"] for view in self.assets["TileViews"]}
        self.frames = {}
        for sheet in self.layout["sheets"]:
            self.frames.update(plistlib.loads((self.gfx / sheet).read_bytes())["frames"])

    def sections(self, skeleton):
        return read(self.gfx / f"{skeleton}.json")["timeline"]["sections"]

    def looks(self, tile):
        """(view, frame, skeleton sections) for each way in which the tile can show."""
        key = tile["ItemKey"]
        yield "Default", f"{key}_item.png", ["loop"]
        for flags in tile.get("ExtraFlags", {}).values():
            for height in flags.get("Stacked", {}).get("Height", []):
                yield "Default", f"{key}_item_{height}.png", [f"loop_{height}" if height > 1 else "loop"]
            for times in (each["Value"] for each in flags.get("Multiplier", {}).get("ValueProbabilities", [])):
                if times > 1:
                    yield "Multiplier", f"{key}_item_x{times}.png", [f"start_x{times}", f"loop_x{times}"]
            if "Expanding" in flags:
                yield "Expanding", f"{key}_item.png", ["start", "loop"]


def has_shared_picture(tile):
    return any(flags.get("Ruby") or flags.get("TapTile") for flags in tile.get("ExtraFlags", {}).values())


class Machines(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.machines = [Machine(path.parent) for path in BUILT.glob("*/levels/level*/LevelConfig.json")]
        assert cls.machines, f"no machines in {BUILT}: build the assets first"

    def test_every_tile_has_its_pictures_and_animations(self):
        for machine, tile in ((machine, tile) for machine in self.machines for tile in machine.definition["Tiles"]):
            with self.subTest(machine=machine.folder.name, tile=tile["Name"]):
                views = machine.views[tile["ItemKey"]]
                for view, frame, sections in [] if has_shared_picture(tile) else machine.looks(tile):
                    self.assertIn(frame, machine.frames)
                    self.assertLessEqual(set(sections), set(machine.sections(views[view]["SpineAnimationFileName"])))

    def test_every_reel_has_its_place_and_its_tension(self):
        for machine in self.machines:
            with self.subTest(machine=machine.folder.name):
                names = [node.get("name", "") for node in nodes_under(machine.layout["root"])]
                self.assertEqual(sum(name.startswith("reelRect") for name in names), len(machine.rows))
                if skeleton := machine.assets.get("TensionSequence"):
                    self.assertLessEqual({f"loop_{rows}" for rows in machine.rows}, set(machine.sections(skeleton)))

    def test_looks_and_sounds_belong_to_real_modes_and_exist(self):
        for machine in self.machines:
            with self.subTest(machine=machine.folder.name):
                modes = {mode["Name"] for mode in machine.definition["GameModes"]}
                for view in machine.assets.get("GameModeViewData", []):
                    self.assertIn(view["Name"], modes)
                    self.assertIn(view["ReelBG"], machine.frames)
                for option in (each for pick in machine.assets.get("GameModeOptions", []) for each in pick["Options"]):
                    self.assertIn(option["GameModeName"], modes)
                    self.assertTrue((machine.gfx / option["ImageName"]).exists(), option["ImageName"])
                sounds = {path.stem for path in machine.folder.glob("sfx/*.ogg")}
                for mode, bank in (entry for banks in machine.assets["Sounds"] for entry in banks.items()):
                    self.assertIn(mode, modes)
                    self.assertLessEqual(set(texts_in({**bank, "reel_spin": bank["reel_spin"]["tracks"]})), sounds)

    def test_the_pay_table_describes_real_tiles(self):
        for machine in self.machines:
            with self.subTest(machine=machine.folder.name):
                names = {tile["Name"] for tile in machine.definition["Tiles"]}
                self.assertLessEqual(set(read(machine.folder / "PayTable.json")["Tiles"]), names)


if __name__ == "__main__":
    unittest.main()
