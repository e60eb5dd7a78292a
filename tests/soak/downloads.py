"""Downloads that lie about their sizes, bundles with parts missing, and updates that fail or die halfway. The game
refuses what is wrong without taking memory for it, never counts a machine as installed that is not whole, keeps the
installed version whole, and still plays."""

import io
import json
import os
import pathlib
import random
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import zipfile
import zlib

import soak

BUNDLE = soak.ROOT / "build/assets/downloads/bundles/level3"
MEGABYTE = 1 << 20
# What a refused archive may cost beyond an honest download: far less than any size that the liars claim.
SPARE_MEMORY = 64 * MEGABYTE
MACHINE = [f"include {soak.PLAYTHROUGHS}/no_placements.lines", "setting player_stars_key 6"]
# The refusals are logged, as they should be.
REFUSALS = ["allow error archive", "allow error LevelConfig.json", 'allow error "not whole"']
NOT_INSTALLED = ['expect setting:LEVEL_BUNDLE_VERSION_3 == ""',
                 'expect file:ModuleLevelConfig/Level3/LevelConfig.json == ""']
INSTALLS = ["lobby", "level 3", "spin 1", "expect setting:LEVEL_BUNDLE_VERSION_3 == 1"]
# The popup of a failed download: one that did not come, and one that came and was refused.
NOT_ARRIVED = 'until "=DOWNLOAD FAILED"'
REFUSED = 'until "=DOWNLOAD DAMAGED"'
# Each archive of the next version carries a mark; where it lands, for the resolution class of playtest's window.
MARK = "update-mark.txt"
ARCHIVES = ["gfx_HDR.zip", "common.zip", "sfx.zip"]
MARKED_FOLDERS = ["gfx/HDR", ".", "sfx"]
WHOLE_OLD = ["expect setting:LEVEL_BUNDLE_VERSION_3 == 1", 'expect file:ModuleLevelConfig/Level3/LevelConfig.json != ""']
WHOLE_NEW = ["until setting:LEVEL_BUNDLE_VERSION_3 == 2", "level 3", "spin 1"]
# The backend's changes last until the game restarts.
VERSION_2 = 'always "backend set Levels bundle_version 2 3"'
# One return fetches the new row, and the next applies it.
UPDATE = [VERSION_2, "background", "foreground", "lobby", "background", "foreground"]


def entries(archive):
    with zipfile.ZipFile(io.BytesIO(archive)) as source:
        return [(info.filename, source.read(info)) for info in source.infolist()]


def zipped(files):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name, data in files:
            archive.writestr(name, data)
    return out.getvalue()


def bomb(megabytes):
    """Zeros, honestly declared: a few hundred kilobytes that unpack to that many megabytes."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        with archive.open("zeros.bin", "w") as entry:
            for _ in range(megabytes):
                entry.write(bytes(MEGABYTE))
    return out.getvalue()


def claiming(archive, size):
    """The archive, its first entry's headers claiming that size."""
    data = bytearray(archive)
    for at in (22, data.rfind(b"PK\1\2") + 24):
        struct.pack_into("<I", data, at, size)
    return bytes(data)


def common():
    return (BUNDLE / "common.zip").read_bytes()


def pictures():
    return (BUNDLE / "gfx_HDR.zip").read_bytes()


def first_size(archive):
    return zipfile.ZipFile(io.BytesIO(archive)).infolist()[0].file_size


def negative_weight(definition):
    """The definition, its first tile's weight below 0: a tile that would quietly leave the reels."""
    level = json.loads(definition)
    level["Tiles"][0]["Probability"] = {"Default": -1000}
    return json.dumps(level).encode()


def negative_free_spins(definition):
    """The definition, its first free-spin mode giving -5 spins: a count out of its range and nothing else wrong."""
    level = json.loads(definition)
    free = next(mode for mode in level["GameModes"] if "FreeSpinCount" in mode["Properties"])
    free["Properties"]["FreeSpinCount"] = -5
    return json.dumps(level).encode()


LIES = {
    "claims-500MiB": lambda: claiming(common(), 500 * MEGABYTE),
    "claims-less": lambda: claiming(common(), 1),
    "claims-more": lambda: claiming(common(), first_size(common()) + 1),
    "bomb": lambda: bomb(500),
    "bomb-claiming-little": lambda: claiming(bomb(100), 1000),
}
PARTS_MISSING = {
    "no-definition": lambda: zipped([entry for entry in entries(common()) if entry[0] != "LevelConfig.json"]),
    "cut-definition": lambda: zipped([(name, data[:len(data) // 2] if name == "LevelConfig.json" else data)
                                      for name, data in entries(common())]),
    "no-entries": lambda: zipped([]),
    "negative-weight": lambda: zipped([(name, negative_weight(data) if name == "LevelConfig.json" else data)
                                       for name, data in entries(common())]),
    "negative-free-spins": lambda: zipped([(name, negative_free_spins(data) if name == "LevelConfig.json" else data)
                                           for name, data in entries(common())]),
}
def sheet_claiming(sheet, size):
    """The sheet, every frame's untrimmed size claimed to be size x size, its rect left as it was."""
    text = sheet.decode()
    for at in reversed([at for at in range(len(text)) if text.startswith("<key>source</key>", at)]):
        start = text.index("<array>", at) + len("<array>")
        text = text[:start] + f"<real>{size}</real><real>{size}</real>" + text[text.index("</array>", start):]
    return text.encode()


# Sheets whose frames claim senseless sizes: no version of the machine may be recorded.
SENSELESS_SHEETS = {f"sheet-claiming-{size}": size for size in ["100000", "1e9", "1e300"]}


# In place of the pictures for playtest's window.
PICTURES_MISSING = {
    "no-pictures": lambda: zipped([]),
    "no-sheet-picture": lambda: zipped([entry for entry in entries(pictures()) if entry[0] != "CoralDeep.png"]),
    "cut-sheet-picture": lambda: zipped([(name, data[:24] if name == "CoralDeep.png" else data)
                                         for name, data in entries(pictures())]),
    **{kind: (lambda size=size: zipped([(name, sheet_claiming(data, size) if name == "CoralDeep.plist" else data)
                                        for name, data in entries(pictures())]))
       for kind, size in SENSELESS_SHEETS.items()},
}

# Star Forge, whose wheel three bonus symbols start: its bonus game's file and its sounds, damaged in its archives.
FORGE = soak.ROOT / "build/assets/downloads/bundles/level4"
FORGE_PLAYER = [f"include {soak.PLAYTHROUGHS}/no_placements.lines", f"include {soak.PLAYTHROUGHS}/rich_player.lines"]
FORGE_NOT_INSTALLED = ['expect setting:LEVEL_BUNDLE_VERSION_4 == ""',
                       'expect file:ModuleLevelConfig/Level4/WheelSpin.json == ""']
THREE_BONUS_SYMBOLS = "reels 12 12 12 2 3"


def forge(archive):
    return (FORGE / archive).read_bytes()


def replaced(archive, name, change):
    """The archive with that entry changed, or left out when the change gives None."""
    changed = [(entry, change(data) if entry == name else data) for entry, data in entries(archive)]
    return zipped([(entry, data) for entry, data in changed if data is not None])


def negative_wheel(wheel):
    values = json.loads(wheel)
    values["BetMultipliers"][0] = -values["BetMultipliers"][0]
    return json.dumps(values).encode()


def claiming_hours(ogg):
    """The sound, its last page claiming ten hours: what the framing alone tells."""
    data = bytearray(ogg)
    struct.pack_into("<Q", data, data.rfind(b"OggS") + 6, 10 * 3600 * 48000)
    return bytes(data)


FORGE_REFUSED = {
    "no-wheel": ("common.zip", lambda: replaced(forge("common.zip"), "WheelSpin.json", lambda data: None)),
    "cut-wheel": ("common.zip", lambda: replaced(forge("common.zip"), "WheelSpin.json", lambda data: data[:len(data) // 2])),
    "deep-wheel": ("common.zip", lambda: replaced(forge("common.zip"), "WheelSpin.json",
                                                  lambda data: b"[" * 100_000 + b"]" * 100_000)),
    "negative-wheel": ("common.zip", lambda: replaced(forge("common.zip"), "WheelSpin.json", negative_wheel)),
    "short-wheel": ("common.zip", lambda: replaced(
        forge("common.zip"), "WheelSpin.json",
        lambda data: json.dumps({"BetMultipliers": json.loads(data)["BetMultipliers"][:15]}).encode())),
    "no-sound": ("sfx.zip", lambda: replaced(forge("sfx.zip"), "forge-win.ogg", lambda data: None)),
    "cut-sound": ("sfx.zip", lambda: replaced(forge("sfx.zip"), "forge-win.ogg", lambda data: data[:len(data) // 2])),
    "endless-sound": ("sfx.zip", lambda: replaced(forge("sfx.zip"), "forge-win.ogg", claiming_hours)),
}


def forge_refused(kind):
    """Star Forge with its wheel's file or a sound missing or senseless is never installed, and the honest one then
    pays its wheel: three bonus symbols leave the player with more than before the bet."""
    archive, make = FORGE_REFUSED[kind]
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        data = folder / "data"
        path = folder / archive
        path.write_bytes(make())
        play_measured([*FORGE_PLAYER, *REFUSALS, "allow error WheelSpin.json", "allow error forge-win.ogg",
                       f'always "backend download file bundles/level4/{archive} {path}"', "lobby",
                       "scroll to level 4", "tap level4/Download_Button", REFUSED,
                       *FORGE_NOT_INSTALLED, "restart", "lobby", *FORGE_NOT_INSTALLED, *soak.STILL_PLAYS],
                      "--data", data)
        play_measured([*FORGE_PLAYER, "lobby", "level 4", "expect setting:LEVEL_BUNDLE_VERSION_4 == 1",
                       THREE_BONUS_SYMBOLS, "remember before credits", "spin 1", "expect credits > $before"],
                      "--data", data)


def for_a_newer_app():
    """A machine for a newer app, in a form that this one cannot read: its download is kept, and a tap on it says that
    the app needs an update, also after a restart."""
    level = {"MinEngineVersion": "99.0", "GameModes": "of another form"}
    archive = zipped([(name, json.dumps(level).encode() if name == "LevelConfig.json" else data)
                      for name, data in entries(common()) if name != "LevelAssetsConfig.json"])
    asks = ["lobby", "scroll to level 3", "tap level3", 'until "=UPDATE NEEDED"', "expect scene == lobby"]
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        lines = [*MACHINE, serve(folder, "common.zip", archive), "lobby", "scroll to level 3",
                 "tap level3/Download_Button", "until setting:LEVEL_BUNDLE_VERSION_3 == 1", "until gone level3/Progress_Bar",
                 *asks, "restart", *asks, *soak.STILL_PLAYS]
        play_measured(lines, "--data", folder / "data")


SHIPPED_CARD_GAME = "levels/level0/ZuruRavo.json"
SHIPPED_DAMAGE = {
    "no-card-game": None,
    "cut-card-game": lambda data: data[:len(data) // 2],
    "negative-card-game": lambda data: data.replace(b"[-1, -1, -1, -1, 8,", b"[-1, -1, -1, -1, -8,", 1),
}


def game_with(folder, name, change):
    """A copy of the game whose resources have that file changed, or left out when the change gives None: the program
    and the folders on the way to the file are new, and all else in them is a link to what was built."""
    built = soak.PLAYTEST.parent.parent
    (folder / "bin").mkdir()
    shutil.copy2(soak.PLAYTEST, folder / "bin")
    (folder / "lib").symlink_to(built / "lib")
    path = pathlib.PurePath("assets", name)
    source, target = built / path.parts[0], folder / path.parts[0]
    target.mkdir()
    for part in path.parts[1:]:
        for entry in source.iterdir():
            if entry.name not in (part, "lock"):
                (target / entry.name).symlink_to(entry)
        source, target = source / part, target / part
        if part != path.name:
            target.mkdir()
    changed = change(source.read_bytes()) if change else None
    if changed is not None:
        target.write_bytes(changed)
    return folder / "bin/playtest"


def shipped_bonus_damaged(kind):
    """A shipped machine whose bonus game's file is missing or damaged says that it cannot open, and the lobby stays
    and plays."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        program = game_with(folder, "resources/" + SHIPPED_CARD_GAME, SHIPPED_DAMAGE[kind])
        lines = [*MACHINE, "allow error ZuruRavo.json", "lobby", "scroll to level 0", "tap level0",
                 'until "=CANNOT OPEN"', "expect scene == lobby", "back", "level 1", "spin 1"]
        run = subprocess.run([program, "-"], input="\n".join(lines), capture_output=True, text=True, errors="replace",
                             timeout=soak.SECONDS_FOR_A_SCRIPT)
        if run.returncode != 0:
            raise soak.Failure("\n".join(run.stderr.splitlines()[-60:]))


def shipped_past_budget():
    """A shipped machine, which no download checks, whose layout has grown on the disk past what a machine may make:
    opening it stops at the budget, it says that it cannot open, and the lobby stays and plays."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        program = game_with(folder, "resources/levels/level0/gfx/HDR/GridLayer.csb",
                            lambda layout: with_children(layout, [{}] * 3900))
        lines = [*MACHINE, 'allow error "so what is past it is not made"', "lobby", "scroll to level 0", "tap level0",
                 'until "=CANNOT OPEN"', "expect scene == lobby", "expect errors == 1", "back", "level 1", "spin 1"]
        run = subprocess.run([program, "-"], input="\n".join(lines), capture_output=True, text=True, errors="replace",
                             timeout=soak.SECONDS_FOR_A_SCRIPT)
        if run.returncode != 0:
            raise soak.Failure("\n".join(run.stderr.splitlines()[-60:]))


def children(count):
    """A layout of a root and that many empty children."""
    return b'{"root":{"children":[' + b",".join([b"{}"] * count) + b"]}}"


def unused_zeros(layout, count):
    """The layout, its root holding an unused list of that many zeros."""
    document = json.loads(layout)
    root = json.dumps(document["root"])
    document["root"] = "ROOT"
    zeros = '{"unused": [' + ",".join(["0"] * count) + "], "
    return json.dumps(document).replace('"ROOT"', zeros + root[1:], 1).encode()


# Files of the pictures' archive that read, but hold far more than the game reads from one.
OVER_BOUNDS = {
    "400000-children": ("coral_win1.json", lambda layout: children(400_000)),
    "4000000-children": ("coral_win1.json", lambda layout: children(4_000_000)),
    "20000000-unused-values": ("GridLayer.csb", lambda layout: unused_zeros(layout, 20_000_000)),
}
# What refusing one may cost beyond an honest download.
SPARE_FOR_A_DOCUMENT = 40 * MEGABYTE
# Files of an installed machine that go missing or are damaged on the disk.
LOST_FILES = ["gfx/HDR/CoralDeep.png", "gfx/HDR/GridLayer.csb", "gfx/HDR/coral_win4.atlas", "LevelAssetsConfig.json",
              "sfx/coral-win.ogg"]
# The machine's main sheet and its picture, for playtest's window.
SHEET = "gfx/HDR/CoralDeep.plist"
SHEET_PICTURE = "gfx/HDR/CoralDeep.png"

# Runs a program and then prints its peak memory, which only its parent can learn.
MEASURED = """import os, sys
pid = os.fork()
if pid == 0:
    os.execv(sys.argv[1], sys.argv[1:])
_, status, usage = os.wait4(pid, 0)
print("peak", usage.ru_maxrss * 1024, flush=True)
sys.exit(os.waitstatus_to_exitcode(status))
"""


def play_measured(lines, *options, env=None):
    """Plays a script to its end, and gives its peak memory in bytes."""
    command = [sys.executable, "-c", MEASURED, soak.PLAYTEST, *map(str, options), "-"]
    try:
        run = subprocess.run(command, input="\n".join(lines), capture_output=True, text=True, errors="replace",
                             timeout=soak.SECONDS_FOR_A_SCRIPT, env=env)
    except subprocess.TimeoutExpired as error:
        raise soak.Failure("the game froze") from error
    if run.returncode != 0:
        raise soak.Failure("\n".join(run.stderr.splitlines()[-60:]))
    return int(run.stdout.split()[-1])


def serve(folder, name, archive):
    """The line that serves the archive in place of one of the machine's, in every process of the script."""
    path = folder / name
    path.write_bytes(archive)
    return f'always "backend download file bundles/level3/{name} {path}"'


def refused_download(folder, serving, popup=REFUSED, refused=()):
    """A first download that must fail and leave nothing, then an honest one that installs the machine. The lines
    `refused` follow the refusal's popup."""
    data = folder / "data"
    lines = [*MACHINE, *REFUSALS, *serving, "lobby", "scroll to level 3", "tap level3/Download_Button",
             popup, *refused, *NOT_INSTALLED, "restart", "lobby", *NOT_INSTALLED, *soak.STILL_PLAYS]
    peak = play_measured(lines, "--data", data)
    play_measured([*MACHINE, *INSTALLS], "--data", data)
    return peak


def lying_archive(kind):
    """Refused, and at no more cost in memory than an honest download."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        peak = refused_download(folder, [serve(folder, "common.zip", LIES[kind]())])
        honest = play_measured([*MACHINE, *INSTALLS], "--data", folder / "honest")
        if peak > honest + SPARE_MEMORY:
            raise soak.Failure(f"refusing the archive took {(peak - honest) // MEGABYTE} MiB more than installing one")


def part_missing(kind):
    """A bundle without its definition, with one that is cut or senseless, or without one of its archives, is never
    installed."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        if kind in PARTS_MISSING:
            refused_download(folder, [serve(folder, "common.zip", PARTS_MISSING[kind]())])
        elif kind in PICTURES_MISSING:
            refused_download(folder, [serve(folder, "gfx_HDR.zip", PICTURES_MISSING[kind]())])
        else:
            fault, archive = kind.split("-", 1)
            refused_download(folder, [f"backend {fault} level3/{archive}"], NOT_ARRIVED)


def over_bounds(kind):
    """A machine with a file past its bounds is refused at the download, at no more cost in memory than an honest one."""
    name, change = OVER_BOUNDS[kind]
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        archive = zipped([(entry, change(data) if entry == name else data) for entry, data in entries(pictures())])
        peak = refused_download(folder, [serve(folder, "gfx_HDR.zip", archive), f"allow error {name}"])
        honest = play_measured([*MACHINE, *INSTALLS], "--data", folder / "honest")
        if peak > honest + SPARE_FOR_A_DOCUMENT:
            raise soak.Failure(f"refusing {name} took {(peak - honest) // MEGABYTE} MiB more than installing the machine")


def one_colour_png(width, height):
    """A picture of one colour: a few kilobytes that decode to four bytes a pixel."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    packer = zlib.compressobj(9)
    row = b"\0" + bytes([30, 120, 200, 255]) * width
    pixels = b"".join(packer.compress(row) for _ in range(height)) + packer.flush()
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", pixels) + chunk(b"IEND", b""))


def with_children(layout, children):
    """The layout, its root holding these children too."""
    document = json.loads(layout)
    document["root"].setdefault("children", []).extend(children)
    return json.dumps(document).encode()


def plist(values):
    """A property list of a dictionary of strings and numbers."""
    items = "".join(f"<key>{key}</key>" + (f"<string>{value}</string>" if isinstance(value, str) else
                                           f"<real>{value}</real>") for key, value in values.items())
    return f'<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>{items}</dict></plist>'.encode()


def archive_with(archive, changes, added):
    """The archive with entries changed, by name, and others added."""
    return zipped([(name, changes[name](data) if name in changes else data) for name, data in entries(archive)] +
                  list(added.items()))


def many_pictures(count, side):
    """The machine shows that many pictures of one colour at once, each as large as a machine's picture may be."""
    picture = one_colour_png(side, side)
    names = [f"plain{index}.png" for index in range(count)]
    sprites = [{"type": "sprite", "image": name, "position": [index, 0]} for index, name in enumerate(names)]
    return {"gfx_HDR.zip": archive_with(pictures(), {"GridLayer.csb": lambda layout: with_children(layout, sprites)},
                                        dict.fromkeys(names, picture))}


def many_emitters(count):
    """The machine's layout holds that many emitters, each at the particle cap."""
    sparks = plist({"image": "spark.png", "particleLifespan": 1, "maxParticles": 5000})
    emitters = [{"type": "particles", "file": "Sparks.plist"}] * count
    return {"gfx_HDR.zip": archive_with(pictures(), {"GridLayer.csb": lambda layout: with_children(layout, emitters)},
                                        {"Sparks.plist": sparks, "spark.png": one_colour_png(8, 8)})}


def many_skeletons(count, nodes):
    """That many tile views, each with a skeleton of its own of that many nodes."""
    names = [f"huge{index}" for index in range(count)]
    figure = json.dumps({"root": {"children": [{}] * (nodes - 1)}}).encode()
    def looks(data):
        document = json.loads(data)
        document["TileViews"] += [{"ItemKey": 1000 + index, "Properties": {"Default": {"SpineAnimationFileName": name}}}
                                  for index, name in enumerate(names)]
        return json.dumps(document).encode()
    skeletons = {}
    for name in names:
        skeletons[f"{name}.atlas"] = b'{"sheets": []}'
        skeletons[f"{name}.json"] = figure
    return {"common.zip": archive_with(common(), {"LevelAssetsConfig.json": looks}, {}),
            "gfx_HDR.zip": archive_with(pictures(), {}, skeletons)}


def pay_table(change):
    """The pay table's texts, changed."""
    def changed(data):
        texts = json.loads(data)
        change(texts)
        return json.dumps(texts).encode()
    return {"common.zip": archive_with(common(), {"PayTable.json": changed}, {})}


# Each file within its own bounds, and the machine as a whole far past what one may make: by the archives that change.
OVER_BUDGET = {
    "20-pictures-of-4096": lambda: many_pictures(20, 4096),
    "4000-emitters": lambda: many_emitters(4000),
    "200-skeletons-of-4990-nodes": lambda: many_skeletons(200, 4990),
    "40000-examples": lambda: pay_table(lambda texts: texts["Rules"]["Wining_Combination"].update(
        Default=[[1, 1, 1, 1, 1]] * 40_000)),
    "24000-bullets": lambda: pay_table(lambda texts: texts["HowToPlay"].update(BulletsText=["Spin."] * 24_000)),
    "rules-of-4MB": lambda: pay_table(lambda texts: texts["Rules"].update(Description="Spin. " * 660_000)),
}


def long_sound(seconds):
    """A quiet tone of that length, as an Ogg file."""
    with tempfile.TemporaryDirectory() as scratch:
        wave, ogg = pathlib.Path(scratch, "tone.wav"), pathlib.Path(scratch, "tone.ogg")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", "-e", "signed-integer", wave,
                        "synth", str(seconds), "sine", "440", "vol", "0.05"], check=True)
        subprocess.run(["oggenc", "--quiet", "-q", "0", "-o", ogg, wave], check=True)
        return ogg.read_bytes()


def at_the_edge():
    """The largest shipped downloaded machine with as much more as the budget of a machine leaves room for: four
    pictures on screen that decode to 72 MB, three emitters of 250 particles, 2,400 nodes, a looping timeline of 6,000
    keys and a sound of 110 s in place of its win sound."""
    sprites = [{"type": "sprite", "image": f"edge{index}.png", "position": [index * 40, 0], "scale": [0.02, 0.02]}
               for index in range(4)]
    emitters = [{"type": "particles", "file": "EdgeSparks.plist"}] * 3
    timeline = {"duration": 6000, "tracks": [{"node": 1, "property": "x",
                                              "keys": [[key, key % 100] for key in range(6000)]}]}
    added = [*sprites, *emitters, *[{}] * 2400, {"type": "layout", "file": "Edge.csb"}]
    picture = one_colour_png(4096, 1152)
    return {"gfx_HDR.zip": archive_with(
                pictures(), {"GridLayer.csb": lambda layout: with_children(layout, added)},
                {**{f"edge{index}.png": picture for index in range(4)},
                 "EdgeSparks.plist": plist({"image": "spark.png", "particleLifespan": 1, "maxParticles": 250}),
                 "spark.png": one_colour_png(8, 8),
                 "Edge.csb": json.dumps({"root": {"children": [{"id": 1}]}, "ambient": timeline}).encode()}),
            "sfx.zip": archive_with((BUNDLE / "sfx.zip").read_bytes(), {"coral-win.ogg": lambda data: long_sound(110)},
                                    {})}


# Three scatters: a paid spin that leads to the pick of a free-spin mode and to its spins, each with the machine on
# screen.
PICKED_FREE_SPINS = ["reels 11 11 11 8 8", "remember paid spins", "spin 1", "expect spins > $paid+2",
                     "expect mode == Default"]


def within_budget():
    """The machine at the edge of every total of its budget is installed, and opens, spins, wins, shows its pay
    table and plays its free spins with no error."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        serving = [serve(folder, name, archive) for name, archive in at_the_edge().items()]
        play_measured([*MACHINE, *serving, *INSTALLS, "spin 10", "tap btnInfo",
                       "until PayTableBasic/tiles_list", "tap right_scroll_button", "until win_lines_list", "back",
                       "until gone PayTableBasic", "spin 5", *PICKED_FREE_SPINS], "--data", folder / "data")


def over_budget(kind):
    """A machine that makes more than one may, in all its files together, is refused at the download in one line."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        serving = [serve(folder, name, archive) for name, archive in OVER_BUDGET[kind]().items()]
        refused_download(folder, [*serving, "allow error PayTable.json"], refused=["expect errors == 1"])


def lost_file(name):
    """A file of the installed machine is lost or cut short: tapping the machine says so and fetches it again, and the
    machine then plays."""
    with tempfile.TemporaryDirectory() as scratch:
        data = soak.pathlib.Path(scratch) / "data"
        play_measured([*MACHINE, *INSTALLS], "--data", data)
        path = data / "files/ModuleLevelConfig/Level3" / name
        whole = path.read_bytes()
        for damage in (b"", whole[:len(whole) // 3]):
            if damage:
                path.write_bytes(damage)
            else:
                path.unlink()
            play_measured([*MACHINE, f"allow error {path.name}", "lobby", "scroll to level 3", "tap level3",
                           'until "=FILES DAMAGED"', "back", "until gone level3/Progress_Bar", "level 3",
                           "spin 1"], "--data", data)
            if path.read_bytes() != whole:
                raise soak.Failure(f"{name} was not fetched again")


def png_chunks(data):
    at = 8
    while at < len(data):
        length = struct.unpack_from(">I", data, at)[0]
        yield at, data[at + 4:at + 8], length
        at += 12 + length


def garbled(png):
    """The PNG with a stretch of its pixel data in the middle overwritten, every chunk's check mended: the header
    measures as it should, and the pixels do not decode."""
    data = bytearray(png)
    pixels = [chunk for chunk in png_chunks(png) if chunk[1] == b"IDAT"]
    at, _, length = pixels[len(pixels) // 2]
    data[at + 8 + length // 2:at + 8 + length // 2 + 64] = bytes(64)
    struct.pack_into(">I", data, at + 8 + length, zlib.crc32(data[at + 4:at + 8 + length]))
    return bytes(data)


def point_sheet(files, texture):
    sheet = files / SHEET
    sheet.write_text(sheet.read_text().replace("<string>CoralDeep.png</string>", f"<string>{texture}</string>"))


def spoil(files, kind, elsewhere):
    """Damage that leaves each file reading on its own but the machine unable to open, or that cannot be copied."""
    if kind == "garbled-picture":
        (files / SHEET_PICTURE).write_bytes(garbled((files / SHEET_PICTURE).read_bytes()))
    elif kind == "sheet-on-a-smaller-picture":
        point_sheet(files, "coral_bulbs0.png")
    elif kind == "sheet-on-a-page-outside":
        import pictures
        pictures.write_page(elsewhere, "Outside", files / SHEET_PICTURE)
        point_sheet(files, "../" * 12 + str(elsewhere / "Outside.page").lstrip("/"))
    elif kind == "sheet-taller-than-the-reels":
        # Within what a picture may measure, and far taller than the reels: a spin would take hours to land.
        (files / SHEET).write_bytes(sheet_claiming((files / SHEET).read_bytes(), 8192))
    elif kind == "pipe-for-a-picture":
        (files / SHEET_PICTURE).unlink()
        os.mkfifo(files / SHEET_PICTURE)


def fails_to_open(kind):
    """An installed machine that cannot be opened leads back to the lobby, says so and is fetched again, and then
    plays. The pictures decode ahead, as in the game's window."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        data = folder / "data"
        play_measured([*MACHINE, *INSTALLS], "--data", data)
        files = data / "files/ModuleLevelConfig/Level3"
        whole = {name: (files / name).read_bytes() for name in (SHEET, SHEET_PICTURE)}
        spoil(files, kind, folder)
        play_measured([*MACHINE, soak.ANY_ERROR, "profile", "lobby", "scroll to level 3", "tap level3",
                       'until "=FILES DAMAGED"', "expect scene == lobby", "back", "until gone level3/Progress_Bar",
                       "level 3", "spin 1"], "--data", data)
        for name, bytes_ in whole.items():
            if not (files / name).is_file() or (files / name).read_bytes() != bytes_:
                raise soak.Failure(f"{name} was not fetched again")


UNOPENABLE = ["garbled-picture", "sheet-on-a-smaller-picture", "sheet-on-a-page-outside", "pipe-for-a-picture",
              "sheet-taller-than-the-reels"]


def waiting_for_ever(looks):
    """The looks, the reels waiting a billion seconds before they stop and as long to land."""
    data = json.loads(looks)
    data["SpinSettingsPerType"] = {"RegularSpinSettings": {"DelayBeforeFirstReelStopping": 1e9,
                                                           "ReelsSettings": {"timeToStop": 1e9}}}
    return json.dumps(data).encode()


def cmyk(png):
    """The picture as a JPEG in four colour components, which the game's decoder does not take."""
    from PIL import Image
    out = io.BytesIO()
    Image.open(io.BytesIO(png)).convert("CMYK").save(out, "JPEG", quality=80)
    return out.getvalue()


def looks_named(looks):
    """The looks, a reel's backdrop animation given a name of none that the game knows."""
    data = json.loads(looks)
    data["GameModeViewData"][0]["ReelBGAnim"] = "Sca"
    return json.dumps(data).encode()


def unreadable_track(layout):
    """The layout, a track of its timeline animating a property that there is no such thing as."""
    data = json.loads(layout)
    data["timeline"]["tracks"][0]["property"] = "opacityopacity"
    return json.dumps(data).encode()


def unknown_symbol(definition):
    """The definition, a symbol given an id that no picture is drawn for."""
    level = json.loads(definition)
    level["Tiles"][6]["ItemKey"] = 70
    return json.dumps(level).encode()


def pick_without_a_card(looks):
    """The looks, the pick of a free-spin mode left without the card of its last mode."""
    data = json.loads(looks)
    data["GameModeOptions"][0]["Options"].pop()
    return json.dumps(data).encode()


def unknown_border(looks):
    """The looks, a symbol's win border of a kind that the game has none of."""
    data = json.loads(looks)
    data["TileViews"][0]["Properties"]["Default"]["WinBorderAnimation"] = "MagicalL"
    return json.dumps(data).encode()


def unheard_sounds(looks):
    """The looks, a symbol's win and a trigger of the free spins each given a sound that the machine does not have."""
    data = json.loads(looks)
    data["TileViews"][0]["Properties"]["Default"]["SpineAnimationSound"] = "coral-missing"
    data["Sounds"][0]["Default"]["triggers"][0]["sfx"] = "coral-missing"
    return json.dumps(data).encode()


def shared_id(definition):
    """The definition, its best paying symbol given the id of its wild: it would look like the wild and pay as itself."""
    level = json.loads(definition)
    level["Tiles"][0]["ItemKey"] = 10
    return json.dumps(level).encode()


def never_living(emitter):
    """The particle file, its particles living no time at all: the emitter would be refused at every opening."""
    return re.sub(rb"(<key>particleLifespan</key>\s*)<integer>\d+</integer>", rb"\1<integer>-2147483648</integer>",
                  emitter)


# Machines whose files each read, but which opening them would refuse or mend with an error at every tap: refused at
# the download. Each is an archive of the machine changed, and the error that the refusal logs.
WOULD_NOT_OPEN = {
    "sheet-claiming-8192": ("gfx_HDR.zip", lambda: replaced(pictures(), "CoralDeep.plist",
                                                            lambda data: sheet_claiming(data, 8192)), "not whole"),
    "cmyk-background": ("gfx_HDR.zip", lambda: replaced(pictures(), "coral_background.png", cmyk), "not whole"),
    "unknown-look-name": ("common.zip", lambda: replaced(common(), "LevelAssetsConfig.json", looks_named),
                          "LevelAssetsConfig.json"),
    "unreadable-track": ("gfx_HDR.zip", lambda: replaced(pictures(), "coral_win1.json", unreadable_track),
                         "not whole"),
    "symbol-without-its-picture": ("common.zip", lambda: replaced(common(), "LevelConfig.json", unknown_symbol),
                                   "70_item.png"),
    "pick-without-its-card": ("common.zip", lambda: replaced(common(), "LevelAssetsConfig.json", pick_without_a_card),
                              'has no \\"TideSpins\\" for tile 11'),
    "unknown-win-border": ("common.zip", lambda: replaced(common(), "LevelAssetsConfig.json", unknown_border),
                           "MagicalL"),
    "sounds-it-lacks": ("common.zip", lambda: replaced(common(), "LevelAssetsConfig.json", unheard_sounds),
                        "coral-missing.ogg"),
    "symbols-of-one-id": ("common.zip", lambda: replaced(common(), "LevelConfig.json", shared_id), "is given twice"),
    "particles-that-never-live": ("gfx_HDR.zip", lambda: replaced(pictures(), "CoralBubbles.plist", never_living),
                                  "particleLifespan"),
    "skeleton-without-its-sheet": ("gfx_HDR.zip", lambda: replaced(pictures(), "coral_win1.atlas",
                                                                   lambda data: b'{"sheets": []}'), "not whole"),
}


def would_not_open(kind):
    """Refused at the download with its one line, and the honest machine then installs."""
    archive, make, error = WOULD_NOT_OPEN[kind]
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        refused_download(folder, [serve(folder, archive, make()), f'expect error "{error}"'])


def slow_reels():
    """A machine whose looks would have the reels wait for ever is refused at its download, which tells the senseless
    numbers, since opening it would tell them at every tap; the honest one then installs."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        archive = zipped([(name, waiting_for_ever(data) if name == "LevelAssetsConfig.json" else data)
                          for name, data in entries(common())])
        refused_download(folder, [serve(folder, "common.zip", archive), 'expect error "seconds"'])


def marked(archive):
    """The archive with one more entry, the mark of the next version; nothing else is compressed again."""
    out = io.BytesIO(archive)
    with zipfile.ZipFile(out, "a") as appended:
        appended.writestr(MARK, "new")
    return out.getvalue()


def new_version(folder):
    """Serves the next version: the same machine, with a mark in each of its archives."""
    return [serve(folder, name, marked((BUNDLE / name).read_bytes())) for name in ARCHIVES]


def marks(data):
    files = data / "files/ModuleLevelConfig/Level3"
    return {folder for folder in MARKED_FOLDERS if (files / folder / MARK).exists()}


def failed_update(archive):
    """An update of which one archive fails: the installed machine stays as it was, and the next try completes it."""
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        data = folder / "data"
        play_measured([*MACHINE, *INSTALLS], "--data", data)
        serving = new_version(folder)
        play_measured([*MACHINE, *serving, f"always \"backend missing level3/{archive}\"", *UPDATE, "wait 2", *WHOLE_OLD,
                       "restart", "lobby", *WHOLE_OLD], "--data", data)
        if marks(data):
            raise soak.Failure(f"the failed update left the marks of {marks(data)} in the installed machine")
        play_measured([*MACHINE, VERSION_2, *serving, "lobby", *WHOLE_NEW], "--data", data)
        if marks(data) != set(MARKED_FOLDERS):
            raise soak.Failure(f"the update brought only the marks of {marks(data)}")


def update_killed_halfway(archive):
    """Two archives of an update have been unpacked and the third is on its way when the game is killed: the installed
    machine is the old one, whole, and the next start brings the new one."""
    no_marks = [f'expect file:ModuleLevelConfig/Level3/{folder}/{MARK} == ""' for folder in MARKED_FOLDERS]
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        data = folder / "data"
        play_measured([*MACHINE, *INSTALLS], "--data", data)
        play_measured([*MACHINE, *new_version(folder), f"backend stall level3/{archive}", *UPDATE, "wait 2", "kill",
                       *no_marks, *WHOLE_OLD, "lobby", *WHOLE_NEW], "--data", data)
        if marks(data) != set(MARKED_FOLDERS):
            raise soak.Failure(f"the update brought only the marks of {marks(data)}")


def killed_update(number):
    """SIGKILL at a random moment of an update. The installed machine is then the old one or the new one, whole, and
    the update comes to an end."""
    chance = random.Random(number)
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        data = folder / "data"
        play_measured([*MACHINE, *INSTALLS], "--data", data)
        serving = new_version(folder)
        lines = [*MACHINE, *serving, *UPDATE, "until setting:LEVEL_BUNDLE_VERSION_3 == 2", "wait 5"]
        with subprocess.Popen([soak.PLAYTEST, "--data", data, "--seed", str(number), "-"], stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                              start_new_session=True) as game:
            game.stdin.write("\n".join(lines))
            game.stdin.close()
            time.sleep(chance.uniform(0.5, 6))
            if game.poll() is None:
                os.killpg(game.pid, signal.SIGKILL)
            elif game.returncode != 0:
                raise soak.Failure("it failed before it was killed:\n" + game.stderr.read()[-3000:])
        if marks(data) not in (set(), set(MARKED_FOLDERS)):
            raise soak.Failure(f"the killed update left a machine with the new files of {marks(data)} alone")
        play_measured([*MACHINE, VERSION_2, *serving, "lobby", *WHOLE_NEW], "--data", data)


# The downloads that are unpacked over a folder of earlier files: where the folder lies under the data folder, the name
# of its archive, a file of it to remove and the lines that make the game fetch it again at its next start, and a line
# that waits for a whole download.
OVER_FOLDERS = {
    "parts": ("files/ModuleLevelConfig/LevelParts_3", "bundles/level3/button_HDR.zip", "Level_Button_Parts_Info.json",
              ["erase setting Level_Button_Parts_Graphics_3"], 'until setting:Level_Button_Parts_Graphics_3 != ""'),
    "promotion": ("files/IAPPromo/IAPPromo1", "promotions/Welcome-HDR.zip", None,
                  ["setting IAPPromoUpdateTimeStringwelcome old"], "until setting:IAPPromoUpdateTimeStringwelcome contains :"),
    "moregames": ("files/ModuleInstallationDetection", "moregames/Resources-HDR.zip", None, [],
                  "until file:ModuleInstallationDetection/jewels_icon.png != \"\""),
}
# Archives that are refused once part of them could have been moved in: two of the real files changed and then a file
# that meets a folder of its name; and a folder and then a file of the same name, before the real files.
REFUSED_OVER = {
    "meets-a-folder": lambda real: zipped([(name, data + b"changed") for name, data in entries(real)[:2]] +
                                          [("in-the-way", b"x")]),
    "folder-and-file": lambda real: zipped([("x/", b""), ("x", b"x"), *entries(real)]),
}


def contents(folder):
    """Every file and folder in the folder and beside it, with the bytes of each file."""
    found = {}
    for path in folder.parent.rglob("*"):
        name = str(path.relative_to(folder.parent))
        if name.startswith(folder.name):
            found[name] = path.read_bytes() if path.is_file() else "folder"
    return found


def refused_over_folder(case):
    """A refused download leaves the folder that it was for byte for byte as it was, and the next honest one lands."""
    target, refusal = case.split(":")
    where, name, removed, again, arrived = OVER_FOLDERS[target]
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        data = folder / "data"
        live = data / where
        play_measured([*MACHINE, "lobby", arrived], "--data", data)
        whole = contents(live)
        if removed:
            (live / removed).unlink()
        (live / "in-the-way").mkdir()
        (live / "in-the-way/earlier.txt").write_text("earlier")
        before = contents(live)

        archive = folder / "refused.zip"
        archive.write_bytes(REFUSED_OVER[refusal]((soak.ROOT / "build/assets/downloads" / name).read_bytes()))
        refusals = ["allow error archive", f"allow error {live.name}"]
        play_measured([*MACHINE, *refusals, f'always "backend download file {name} {archive}"', *again, "lobby",
                       "wait 20", *soak.STILL_PLAYS], "--data", data)
        if contents(live) != before:
            changed = sorted({path for path, _ in set(before.items()) ^ set(contents(live).items())})
            raise soak.Failure(f"the refused archive changed {changed}")

        (live / "in-the-way/earlier.txt").unlink()
        (live / "in-the-way").rmdir()
        play_measured([*MACHINE, *again, "lobby", arrived], "--data", data)
        if contents(live) != whole:
            raise soak.Failure("the honest download after the refused one did not restore the folder")


def not_plain_files(live, outside):
    """What no download writes: a pipe, a socket, and links to a file and to a folder outside."""
    os.mkfifo(live / "pipe")
    with socket.socket(socket.AF_UNIX) as listener:
        listener.bind(str(live / "socket"))
    os.symlink(outside / "kept.txt", live / "link-to-a-file")
    os.symlink(outside, live / "link-to-a-folder")


def not_plain_over_folder(target):
    """A pipe, a socket or a link in a live folder of downloads stops no later download there: they are left out, the
    next honest archive lands whole, and what the links led to is untouched."""
    where, _, removed, again, arrived = OVER_FOLDERS[target]
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        data = folder / "data"
        live = data / where
        play_measured([*MACHINE, "lobby", arrived], "--data", data)
        whole = contents(live)
        outside = folder / "outside"
        outside.mkdir()
        (outside / "kept.txt").write_text("outside")
        if removed:
            (live / removed).unlink()
        not_plain_files(live, outside)
        play_measured([*MACHINE, 'expect error "not a plain file"', *again, "lobby", arrived, "wait 10"],
                      "--data", data)
        if contents(live) != whole:
            changed = sorted({path for path, _ in set(whole.items()) ^ set(contents(live).items())})
            raise soak.Failure(f"the download after the pipe, the socket and the links left {changed} changed")
        if sorted(os.listdir(outside)) != ["kept.txt"] or (outside / "kept.txt").read_text() != "outside":
            raise soak.Failure("the download changed what a link led to")


# Each kind of downloaded art: its folder under the data folder, its archive for a resolution class, and the setting
# that records the class that it was fetched for.
ART = [("files/IAPPromo/IAPPromo1", "promotions/Welcome-{}.zip", "IAPPromoResolutionwelcome"),
       ("files/IAPPromo/IAPPromo2", "promotions/Haul-{}.zip", "IAPPromoResolutionhaul"),
       ("files/ModuleInstallationDetection", "moregames/Resources-{}.zip", "MoreGamesResolution"),
       ("files/ModuleLevelConfig/LevelParts_3", "bundles/level3/button_{}.zip", "Level_Button_Resolution_3")]
# Back from a machine, the first promotion; leaving the game, the second, from the next start on.
PLACEMENTS = [{"Placement": "onReturnToMainMenu", "Probability": 100, "IAPPromo1": "all"},
              {"Placement": "onExit", "Probability": 100, "IAPPromo2": "all"}]
OFFERS = ["always " + soak.quoted("backend rows Placements " + soak.quoted(json.dumps(PLACEMENTS)))]
SHOW_OFFERS = ["level 0", "tap btnBack", 'until "=GOLDEN VAULT"', "wait 1", "back", 'until gone "=GOLDEN VAULT"', "lobby",
               "back", 'until "=TREASURE HAUL"', "wait 1"]


def other_resolution(sizes):
    """One data folder at one window size and then at another: every kind of downloaded art is fetched again for the
    new size, and the offers show their own pictures, with none missing."""
    with tempfile.TemporaryDirectory() as scratch:
        data = soak.pathlib.Path(scratch) / "data"
        for index, (size, resolution) in enumerate(sizes):
            arrived = [f"until setting:{key} == {resolution}" for _, _, key in ART]
            play_measured([*OFFERS, "lobby", *arrived, *(SHOW_OFFERS if index else [])], "--size", size, "--data", data)
            for where, name, _ in ART:
                archive = soak.ROOT / "build/assets/downloads" / name.format(resolution)
                for entry, bytes_ in entries(archive.read_bytes()):
                    path = data / where / entry
                    if not path.is_file() or path.read_bytes() != bytes_:
                        raise soak.Failure(f"at {size}, {where}/{entry} is not that of {archive.name}")


def cases(short):
    lies = ["claims-500MiB", "bomb"] if short else list(LIES)
    for kind in lies:
        yield f"download-lie-{kind}", lying_archive, kind
    missing = [*PARTS_MISSING, *PICTURES_MISSING, "missing-sfx.zip", "missing-gfx_", "cut-common.zip",
               "empty-sfx.zip"]
    for kind in ["no-definition", "no-sheet-picture", "sheet-claiming-1e9", "missing-sfx.zip",
                 "negative-free-spins"] if short else missing:
        yield f"download-part-{kind}", part_missing, kind
    for kind in ["no-wheel", "deep-wheel", "endless-sound"] if short else FORGE_REFUSED:
        yield f"download-forge-{kind}", forge_refused, kind
    yield "download-for-a-newer-app", for_a_newer_app
    for kind in ["negative-card-game"] if short else SHIPPED_DAMAGE:
        yield f"download-shipped-{kind}", shipped_bonus_damaged, kind
    for kind in ["400000-children"] if short else OVER_BOUNDS:
        yield f"download-over-bounds-{kind}", over_bounds, kind
    for kind in ["4000-emitters", "40000-examples"] if short else OVER_BUDGET:
        yield f"download-over-budget-{kind}", over_budget, kind
    yield "download-within-budget", within_budget
    yield "download-shipped-past-budget", shipped_past_budget
    for name in LOST_FILES[:1] if short else LOST_FILES:
        yield f"download-lost-{name}", lost_file, name
    for kind in ["garbled-picture", "sheet-taller-than-the-reels"] if short else UNOPENABLE:
        yield f"download-fails-to-open-{kind}", fails_to_open, kind
    yield "download-reels-waiting-for-ever", slow_reels
    for kind in ["sheet-claiming-8192", "cmyk-background"] if short else WOULD_NOT_OPEN:
        yield f"download-would-not-open-{kind}", would_not_open, kind
    for archive in ["common.zip"] if short else ["gfx_", "common.zip", "sfx.zip"]:
        yield f"download-update-fails-{archive}", failed_update, archive
    for archive in ["sfx.zip"] if short else ["gfx_", "common.zip", "sfx.zip"]:
        yield f"download-update-killed-waiting-for-{archive}", update_killed_halfway, archive
    for number in range(1 if short else 10):
        yield f"download-update-killed-{number}", killed_update, number
    for target in OVER_FOLDERS:
        for refusal in ["meets-a-folder"] if short or target == "moregames" else REFUSED_OVER:
            yield f"download-refused-over-{target}-{refusal}", refused_over_folder, f"{target}:{refusal}"
    for target in ["promotion"] if short else OVER_FOLDERS:
        yield f"download-not-plain-over-{target}", not_plain_over_folder, target
    yield "download-other-resolution", other_resolution, [("1600x900", "HDR"), ("640x360", "SD")]
