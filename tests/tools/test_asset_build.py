"""The asset build, run on small source trees."""

import itertools
import json
import os
import posixpath
import plistlib
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path
from unittest import mock

import numpy
from PIL import Image

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from assetbuild.builder import Builder
from assetbuild.sound import score

RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


def square(color="#f00", attributes=""):
    return f'<svg width="16" height="16" {attributes}><rect width="16" height="16" fill="{color}"/></svg>'


class BuildTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(folder / "cache")))
        self.assets, self.out = folder / "assets", folder / "out"
        self.resources = self.out / "resources"
        self.write({"kit/motions.lib.yaml": (PROJECT / "assets/kit/motions.lib.yaml").read_text()})

    def write(self, files):
        for name, text in files.items():
            (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
            (self.assets / name).write_text(textwrap.dedent(text))

    def attempt(self, files=None):
        self.write(files or {})
        return Builder(self.assets, self.out, 2).build()

    def build(self, files=None):
        report = self.attempt(files)
        self.assertEqual(report.errors, [])
        return report.built

    def pixel(self, name, x, y):
        with Image.open(self.resources / name) as image:
            return image.convert("RGBA").getpixel((x, y))

    def layout(self, source, files=None):
        self.build({"game/L.layout.yaml": source, **(files or {})})
        return json.loads((self.resources / "L.csb").read_text())


class Incremental(BuildTest):
    def test_only_what_depends_on_a_change_is_rebuilt(self):
        host = '<svg width="16" height="16"><include src="kit/part.svg"/></svg>'
        self.build({"kit/part.svg": square(), "game/host.svg": host, "game/other.svg": square()})
        self.assertEqual(self.build(), [])
        self.assertEqual(self.build({"kit/part.svg": square("#0000ff")}), ["game/host.svg"])
        self.assertEqual(self.pixel("host.png", 8, 8), BLUE)

    def test_lost_outputs_return_and_stale_ones_go(self):
        self.build({"game/kept.svg": square(), "game/old/gone.svg": square()})
        shutil.rmtree(self.assets / "game/old")
        (self.resources / "kept.png").unlink()
        self.build()
        self.assertEqual([path.name for path in self.resources.iterdir()], ["kept.png"])

    def test_a_layout_follows_its_picture_to_another_sheet(self):
        self.assertEqual(self.layout("sprite: a", {"game/One.sheet/a.svg": square()})["sheets"], ["One.plist"])
        (self.assets / "game/One.sheet").rename(self.assets / "game/Two.sheet")
        self.build()
        self.assertEqual(json.loads((self.resources / "L.csb").read_text())["sheets"], ["Two.plist"])

    def test_a_file_that_two_sources_wrote_is_rebuilt_from_the_survivor(self):
        self.build({"game/a.svg": square(), "kit/blue.svg": square("#00f")})
        self.assertIn("also builds", self.attempt({"game/b.pictures.yaml": "a: kit/blue.svg"}).errors[0])
        (self.assets / "game/b.pictures.yaml").unlink()
        self.build()
        self.assertEqual(self.pixel("a.png", 8, 8), RED)

    def test_mistakes_name_their_file_and_fail_until_mended(self):
        cases = [
            ("a.layout.yaml", "sprite: ghost", "ghost.png"),
            ("a.layout.yaml", "{label: hi, font: ghost}", "ghost.fnt"),
            ("a.layout.yaml", "label: '@ghost'", "ghost"),
            ("a.layout.yaml", "layout: Ghost", "Ghost.csb"),
            ("a.layout.yaml", "opactiy: 3", 'did you mean "opacity"'),
            ("a.layout.yaml", "anim: {ghost: popIn}", "ghost"),
            ("a.layout.yaml", "{sections: [idle], anim: {idle: pulse, ambient: pulse}}", "both ambient"),
            ("a.sounds.yaml", "ping: ghost", "ghost"),
            ("a.svg", square("url(#ghost)"), "ghost"),
            ("a.svg", square("$ghost"), "ghost"),
            ("a.json", "{", "JSON"),
            ("a.page.yaml", "{}", "no sheets or fonts"),
            ("a.page.yaml", "sheets: [kit]", "not a sheet"),
            ("a.page.yaml", "fonts: [ghost]", 'unknown font "ghost"'),
            ("LevelAssetsConfig.json", '{"Sounds": [{"Default": {"reel_stop": "ghost"}}]}', "ghost.ogg"),
            ("a.yml", "", "no rule"),
        ]
        for name, text, expected in cases:
            with self.subTest(text):
                self.attempt({f"game/{name}": text})
                errors = self.attempt().errors
                (self.assets / "game" / name).unlink()
                self.assertEqual(len(errors), 1)
                self.assertTrue(errors[0].startswith(f"game/{name}: "), errors[0])
                self.assertIn(expected, errors[0])


class Pictures(BuildTest):
    def test_frames_are_trimmed_and_findable_at_each_resolution(self):
        drawing = """
            <svg width="64" height="64">
              <variant name="red" color="#f00"/><variant name="blue" color="#00f"/>
              <rect x="32" y="16" width="16" height="32" fill="$color"/>
            </svg>"""
        self.build({"game/RES/S.sheet/bar.svg": drawing})
        for folder, side in ("HDR", 64), ("HD", 32), ("SD", 16):
            frames = plistlib.loads((self.resources / folder / "S.plist").read_bytes())["frames"]
            for name, color in ("red.png", RED), ("blue.png", BLUE):
                (x, y, width, _), (left, top) = frames[name]["rect"], frames[name]["offset"]
                self.assertEqual(frames[name]["source"], [side, side])
                self.assertLess(width, side)
                self.assertEqual(self.pixel(f"{folder}/S.png", x + side * 5 // 8 - left, y + side // 2 - top), color)

    def test_two_includes_of_one_drawing_keep_their_own_definitions(self):
        part = """
            <svg width="8" height="8">
              <linearGradient id="paint"><stop stop-color="$color"/></linearGradient>
              <rect width="8" height="8" fill="url(#paint)"/>
            </svg>"""
        host = """
            <svg width="32" height="16">
              <include for="i, c in enumerate(['#f00', '#00f'])" src="_part.svg" x="$(i*16)" width="16" color="$c"/>
            </svg>"""
        self.build({"game/_part.svg": part, "game/host.svg": host})
        self.assertEqual([self.pixel("host.png", x, 14) for x in (14, 30)], [RED, BLUE])

    def test_digits_are_equally_wide(self):
        self.build({"game/f.font.yaml": "{face: heading, size: 40, characters: digits}"})
        glyphs = json.loads((self.resources / "f.fnt").read_text())["glyphs"]
        self.assertEqual(len({glyphs[str(ord(digit))][-1] for digit in "0123456789"}), 1)


class Pages(BuildTest):
    SOURCES = {
        "game/RES/A.sheet/red.svg": square(),
        "game/RES/A.sheet/tall.svg": '<svg width="8" height="400"><rect width="8" height="400" fill="#0f0"/></svg>',
        "game/RES/A.sheet/copies.pictures.yaml": "copy: red.svg",
        "game/Shop/RES/B.sheet/blue.svg": square("#00f"),
        "game/RES/fonts/f.font.yaml": "variants: {small: {size: 20}, large: {size: 30}}",
    }
    PAGE = {"game/RES/UI.page.yaml": "{sheets: [A.sheet, game/Shop/RES/B.sheet], fonts: [small]}"}

    def own_textures(self):
        """Every sheet's and font's rectangles, with the pixels of each and its border, by listing and name."""
        found = {}
        for path in self.resources.rglob("*"):
            if path.suffix == ".plist":
                listing = plistlib.loads(path.read_bytes())
                texture, rects = listing["texture"], {name: frame["rect"] for name, frame in listing["frames"].items()}
            elif path.suffix == ".fnt":
                listing = json.loads(path.read_text())
                texture, rects = listing["page"], {code: glyph[:4] for code, glyph in listing["glyphs"].items()}
            else:
                continue
            pixels = self.texture(path.parent / texture)
            bordered = {name: pixels[y - 1 : y + h + 1, x - 1 : x + w + 1] for name, (x, y, w, h) in rects.items()}
            pictures = {name: (rect, bordered[name]) for name, rect in rects.items()}
            found[str(path.relative_to(self.resources))] = (posixpath.normpath(path.parent / texture), pictures)
        return found

    def texture(self, path):
        if path.suffix != ".page":
            return numpy.array(Image.open(path).convert("RGBA"))
        page = json.loads(path.read_text())
        bands = [numpy.array(Image.open(path.parent / band).convert("RGBA")) for band in page["bands"]]
        heights = [len(band) for band in bands]
        # Every band, the last too, halves evenly for the mipmaps.
        self.assertTrue(all(height % 128 == 0 for height in heights), heights)
        self.assertTrue(all(height == heights[0] for height in heights[:-1]) and heights[-1] <= heights[0], heights)
        pixels = numpy.concatenate(bands)
        self.assertEqual(list(pixels.shape[1::-1]), page["size"])
        return pixels

    def test_members_keep_their_pixels_on_one_page_at_each_resolution(self):
        self.build(self.SOURCES)
        alone = self.own_textures()
        self.build(self.PAGE)
        together = self.own_textures()
        self.assertEqual(self.build(), [])

        self.assertEqual(alone.keys(), together.keys())
        for listing, (texture, pictures) in together.items():
            with self.subTest(listing):
                if "large" in listing:
                    self.assertEqual(texture, alone[listing][0])
                    continue
                resolution = next(part for part in Path(listing).parts if part in ("HDR", "HD", "SD"))
                self.assertEqual(texture, str(self.resources / resolution / "UI.page"))
                self.assertFalse(Path(alone[listing][0]).exists())
                for name, (rect, pixels) in pictures.items():
                    self.assertEqual(rect[2:], alone[listing][1][name][0][2:])
                    numpy.testing.assert_array_equal(pixels, alone[listing][1][name][1])

        for resolution in "HDR", "HD", "SD":
            page = str(self.resources / resolution / "UI.page")
            # With its border, the box that no other picture may enter.
            boxes = {
                (x - 1, y - 1, x + width + 1, y + height + 1)
                for texture, pictures in together.values()
                if texture == page
                for (x, y, width, height), _ in pictures.values()
            }
            width, height = json.loads(Path(page).read_text())["size"]
            for left, top, right, bottom in boxes:
                self.assertTrue(0 <= left < right <= width and 0 <= top < bottom <= height)
            for one, other in itertools.combinations(boxes, 2):
                apart = one[2] <= other[0] or other[2] <= one[0] or one[3] <= other[1] or other[3] <= one[1]
                self.assertTrue(apart, (one, other))

    def test_a_sheet_taken_off_the_page_has_its_own_texture_again(self):
        self.build({**self.SOURCES, **self.PAGE})
        self.build({"game/RES/UI.page.yaml": "fonts: [small]"})
        sheet = plistlib.loads((self.resources / "HD/A.plist").read_bytes())
        x, y, _, _ = sheet["frames"]["red.png"]["rect"]
        self.assertEqual((sheet["texture"], self.pixel("HD/A.png", x, y)), ("A.png", RED))


class Layouts(BuildTest):
    def test_templates_repeat_take_children_and_mark_bounds(self):
        source = """
            templates:
              card: {params: {n: 0}, name: card$n, opacity: 9, children: [{node: inner, slot: true}]}
            children:
              - {for: i in range(3), if: i != 1, use: card, n: $i, opacity: 7,
                 children: [{image: a, name: face, size: 50, at: [$i, 4], bounds: [30, 20]}]}"""
        cards = self.layout(source, {"game/a.svg": square(attributes='slice="4 2"')})["root"]["children"]
        self.assertEqual([(card["name"], card["opacity"]) for card in cards], [("card0", 7), ("card2", 7)])
        face, bounds = cards[1]["children"][0]["children"]
        self.assertEqual(face["slice"], [4, 2, 4, 2])
        self.assertEqual((bounds["name"], bounds["size"], bounds["position"]), ("faceBounds", [30, 20], [2, 4]))

    def test_every_section_poses_every_track(self):
        source = """
            sections: {appear: , idle: 100, disappear: }
            children: [{position: [0, 50], scale: 2, anim: {in: flyIn delay=5, loop: bob delay=20, out: popOut}}]"""
        timeline = self.layout(source)["timeline"]
        poses = {track["property"]: {key[0]: key[1] for key in track["keys"]} for track in timeline["tracks"]}
        for track in timeline["tracks"]:
            frames = [key[0] for key in track["keys"]]
            self.assertEqual(frames, sorted(set(frames)))
            self.assertLessEqual({frame for ends in timeline["sections"].values() for frame in ends}, set(frames))
        appear, idle, disappear = timeline["sections"].values()
        self.assertEqual([poses["y"][frame] for frame in (*appear, *disappear)], [750, 50, 50, 50])
        self.assertEqual([poses["scaleX"][frame] for frame in (*idle, *disappear)], [2, 2, 2, 0.4])
        self.assertEqual(poses["y"][idle[0]], poses["y"][idle[1]])


class Sounds(BuildTest):
    def samples(self, name):
        raw = subprocess.check_output(["sox", self.resources / name, "-t", "f32", "-c", "1", "-"])
        return numpy.frombuffer(raw, numpy.float32)

    def test_notation(self):
        phrase = score.melody("C4:8 (r E4)*2 - | [G4 Bb4]:4.")
        played = [(note.start, note.length, note.pitch) for note in phrase.notes]
        self.assertEqual(played, [(0, 0.5, 60), (1, 0.5, 64), (2, 1, 64), (3, 1.5, 67), (3, 1.5, 70)])
        backing = score.accompaniment("C:2 Am", "1:4 5", 4)
        self.assertEqual([note.pitch for note in backing.notes], [60, 76, 57, 72])

    def test_effects_start_at_once_at_one_level_and_loops_keep_their_length_and_tails(self):
        self.build({"game/a.sounds.yaml": """
            late: [{synth: bell, at: 1, gain: -40}]
            loud: [{synth: bell, gain: 20}]
            tune: {bars: 1, tempo: 240, layers: [{synth: bell, at: 0.9}]}"""})
        late, loud, tune = map(self.samples, ("late.ogg", "loud.ogg", "tune.ogg"))
        self.assertGreater(abs(late[:500]).max(), 0.1)
        self.assertAlmostEqual(abs(late).max(), abs(loud).max(), delta=0.05)
        self.assertLess(abs(loud).max(), 1)
        self.assertEqual(len(tune), 44100)
        self.assertGreater(abs(tune[:500]).max(), 0.02)


if __name__ == "__main__":
    unittest.main()
