"""Machines made from the downloaded ones by small changes: numbers, counts, lengths and names in their files, files
added and removed, pictures of other sizes and kinds. Each is refused at its download with one line, or it opens,
spins, wins, shows its pay table and plays what its trigger leads to without an error, at no more than twice the memory
of the machine it came from; or, made for a newer app, it is kept and asks for the update."""

import copy
import io
import json
import pathlib
import random
import re
import tempfile
import threading
import time

from PIL import Image

import downloads
import soak

ROOT = pathlib.Path(__file__).resolve().parents[2]
PLAYTHROUGHS = ROOT / "tests/playthroughs"
MACHINES = [3, 4]
ARCHIVES = ["gfx_HDR.zip", "common.zip", "sfx.zip"]
PLAYER = [f"include {PLAYTHROUGHS}/no_placements.lines", f"include {PLAYTHROUGHS}/rich_player.lines"]
# What a machine that the game takes may cost, against the one it came from; and how much longer it may take.
MEMORY_FACTOR = 2
TIME_FACTOR = 6
EXTRA_SECONDS = 120
# Picked whole numbers and sizes that a file may be given.
NUMBERS = [0, 1, -1, 2, 7, 100, 1e6, 2**31, -2**31, 1e300, 0.5]
SCALES = [0.25, 0.5, 1.5, 2, 3]
SIDE = 8192
# The documents that the rest hang from.
CENTRAL = ["LevelConfig.json", "LevelAssetsConfig.json", "PayTable.json", "GridLayer.csb", "WheelSpin.json"]


def archives(machine):
    folder = ROOT / f"build/assets/downloads/bundles/level{machine}"
    return {name: downloads.entries((folder / name).read_bytes()) for name in ARCHIVES}


def leaves(value, path=()):
    """Every place in a document, as the path of keys and indexes that leads to it, with what stands there."""
    yield path, value
    if isinstance(value, dict):
        for key, member in value.items():
            yield from leaves(member, (*path, key))
    elif isinstance(value, list):
        for index, element in enumerate(value):
            yield from leaves(element, (*path, index))


def put(document, path, value):
    if not path:
        return value
    target = document
    for key in path[:-1]:
        target = target[key]
    target[path[-1]] = value
    return document


def names_in(machine_files):
    """The texts of every document of the machine: the names that its files give one another."""
    found = set()
    for _, data in machine_files:
        try:
            found.update(value for _, value in leaves(json.loads(data)) if isinstance(value, str) and value)
        except (ValueError, UnicodeDecodeError):
            pass
    return sorted(found)


def changed_number(value, chance):
    return chance.choice([value * 10, value / 10, -value, value + 1, value - 1, *NUMBERS])


def mutate_document(data, chance, names):
    """One change to a JSON document: a number, a count, a length or a name. Nothing when it is no JSON document."""
    try:
        document = json.loads(data)
    except (ValueError, UnicodeDecodeError):
        return None
    places = list(leaves(document))
    kind = chance.choice(["number", "count", "length", "name"])
    if kind == "number":
        places = [place for place in places if isinstance(place[1], (int, float)) and not isinstance(place[1], bool)]
    elif kind == "count":
        places = [place for place in places if isinstance(place[1], list) and place[1]]
    else:
        places = [place for place in places if isinstance(place[1], str)]
    if not places:
        return None
    path, value = chance.choice(places)
    if kind == "number":
        value = changed_number(value, chance)
    elif kind == "count":
        value = list(value)
        index = chance.randrange(len(value))
        how = chance.choice(["drop", "double", "many"])
        if how == "drop":
            del value[index]
        else:
            value[index:index] = [copy.deepcopy(value[index])] * (1 if how == "double" else chance.randint(2, 60))
    elif kind == "length":
        value = chance.choice(["", value[:len(value) // 2], value * 2, value * 200])
    else:
        value = chance.choice([chance.choice(names), value + "x", value.upper()]) if names else value + "x"
    where = ".".join(map(str, path)) or "the whole"
    return json.dumps(put(document, path, value)).encode(), f"{kind} at {where}: {json.dumps(value)[:60]}"


def mutate_sheet(data, chance):
    """One of a sheet's numbers changed: a frame's place, size or source."""
    text = data.decode()
    numbers = list(re.finditer(r"<(integer|real)>([^<]*)</\1>", text))
    if not numbers:
        return None
    found = chance.choice(numbers)
    number = changed_number(float(found.group(2)), chance)
    written = f"<real>{number!r}</real>" if isinstance(number, float) and number != int(number) else \
        f"<integer>{int(number)}</integer>" if abs(number) < 2**63 else f"<real>{number!r}</real>"
    return (text[:found.start()] + written + text[found.end():]).encode(), f"{found.group(2)} became {number!r}"


def repicture(data, chance):
    """The picture at another size or stored in another way, honestly encoded."""
    try:
        picture = Image.open(io.BytesIO(data))
        picture.load()
    except Exception:
        return None
    kind = chance.choice(["size", "jpeg", "cmyk", "progressive", "grey", "palette", "deep", "opaque"])
    if kind == "size":
        scale = chance.choice(SCALES)
        width = max(1, min(SIDE, round(picture.width * scale)))
        height = max(1, min(SIDE, round(picture.height * scale)))
        picture = picture.resize((width, height))
    kind += f" {picture.width}x{picture.height}"
    out = io.BytesIO()
    if kind.startswith(("jpeg", "progressive")):
        picture.convert("RGB").save(out, "JPEG", quality=80, progressive=kind.startswith("progressive"))
    elif kind.startswith("cmyk"):
        picture.convert("CMYK").save(out, "JPEG", quality=80)
    elif kind.startswith("grey"):
        picture.convert("LA").save(out, "PNG")
    elif kind.startswith("palette"):
        picture.convert("P").save(out, "PNG")
    elif kind.startswith("deep"):
        picture.convert("L").convert("I;16").save(out, "PNG")
    elif kind.startswith("opaque"):
        picture.convert("RGB").save(out, "PNG")
    else:
        picture.save(out, "PNG")
    return out.getvalue(), kind


def mutate(machine, number):
    """The machine's archives after a few changes, and what the changes were."""
    chance = random.Random(number)
    files = archives(machine)
    names = names_in([entry for entries in files.values() for entry in entries])
    told = []
    wanted = chance.choice([1, 1, 2, 3])
    endings = {"document": (".json", ".csb", ".atlas"), "sheet": (".plist",), "picture": (".png",), "added": ("",),
               "removed": ("",)}
    while len(told) < wanted:
        kind = chance.choice(["document", "document", "document", "sheet", "picture", "picture", "added", "removed"])
        # The definitions as often as all the rest.
        central = kind == "document" and chance.random() < 0.5
        candidates = [(archive, index) for archive in ARCHIVES for index, (name, _) in enumerate(files[archive])
                      if name.endswith(endings[kind]) and (not central or name in CENTRAL)]
        archive, index = chance.choice(candidates)
        entries = files[archive]
        name, data = entries[index]
        if kind == "added":
            added = chance.choice([name, f"{name}.x", "x" + name, f"extra{number}.json"])
            entries.append((added, chance.choice([data, b"", b"{}", data[:len(data) // 2]])))
            told.append(f"{archive}: added {added}")
        elif kind == "removed":
            del entries[index]
            told.append(f"{archive}: removed {name}")
        else:
            changed = {"document": lambda: mutate_document(data, chance, names),
                       "sheet": lambda: mutate_sheet(data, chance), "picture": lambda: repicture(data, chance)}[kind]()
            if changed is not None and changed[0] != data:
                entries[index] = (name, changed[0])
                told.append(f"{archive}: {name}, {changed[1]}")
    return files, told


def winning_tile(files, machine):
    """The id of the symbol that pays most for a whole line, in the definition that the machine will have."""
    definition = dict(files["common.zip"]).get("LevelConfig.json", b"")
    try:
        tiles = json.loads(definition)["Tiles"]
        reels = len(json.loads(definition)["RowCountsPerReel"]["Default"])
        paying = [(row["Reward"], tile["ItemKey"]) for tile in tiles for row in tile.get("PayTable") or []
                  if row.get("Count") == reels and isinstance(row.get("Reward"), (int, float)) and row["Reward"] > 0]
        return max(paying)[1] if paying else None
    except (ValueError, KeyError, TypeError, IndexError):
        return None


def trigger_reels(files):
    """The reels of a paid spin that lands the first scatter trigger of the machine's definition: its tile as often as
    it asks, on the first reels, and the definition's first other tile on the rest. None when there is no such trigger."""
    try:
        level = json.loads(dict(files["common.zip"]).get("LevelConfig.json", b""))
        trigger = level["Triggers"][0]
        ids = {tile["Name"]: tile["ItemKey"] for tile in level["Tiles"]}
        scatter, count = ids[trigger["Tile"]], trigger["Rule"][0]["Count"]
        reels = len(level["RowCountsPerReel"]["Default"])
        other = next(id_ for id_ in ids.values() if id_ != scatter)
        if trigger["Algorithm"] != "Scatter" or not 0 < count <= reels:
            return None
        return " ".join(["reels", *[str(scatter)] * count, *[str(other)] * (reels - count)])
    except (ValueError, KeyError, TypeError, IndexError, StopIteration):
        return None


def download(machine, serving):
    return [*PLAYER, soak.ANY_ERROR, *serving, "lobby", f"scroll to level {machine}",
            f"tap level{machine}/Download_Button", "wait 2", f"until gone level{machine}/Progress_Bar 600", "state",
            f"print setting:LEVEL_BUNDLE_VERSION_{machine}"]


def plays(machine, tile, trigger=None):
    """Opens the machine, wins on a line, shows its pay table and plays what its trigger leads to, back to its paid
    spins: with no error, whatever the lines do."""
    winning = [] if tile is None else [" ".join(["reels", *[str(tile)] * 5]), "remember before credits", "spin 1",
                                       "expect credits > $before"]
    triggered = [] if trigger is None else [trigger, "spin 1", "expect mode == Default"]
    return [*PLAYER, "lobby", f"level {machine}", "spin 1", *winning, "until enabled btnInfo", "tap btnInfo",
            "until tiles_list", "wait 1", "back", *triggered, "lobby"]


def min_version(files):
    try:
        return json.loads(dict(files["common.zip"]).get("LevelConfig.json", b""))["MinEngineVersion"]
    except (ValueError, KeyError, TypeError):
        return None


def asks_for_update(machine):
    return [*PLAYER, "lobby", f"scroll to level {machine}", f"tap level{machine}", 'until "=UPDATE NEEDED"',
            "expect scene == lobby"]


HONEST = {}
HONEST_LOCK = threading.Lock()


def honest(machine):
    """The peak memory and the time of the shipped machine's download and play."""
    with HONEST_LOCK:
        if machine not in HONEST:
            with tempfile.TemporaryDirectory() as scratch:
                data = soak.pathlib.Path(scratch) / "data"
                started = time.monotonic()
                downloads.play_measured(download(machine, []), "--data", data)
                shipped = archives(machine)
                peak = downloads.play_measured(plays(machine, winning_tile(shipped, machine), trigger_reels(shipped)),
                                               "--data", data)
                HONEST[machine] = (peak, time.monotonic() - started)
        return HONEST[machine]


def run(lines, data, seconds):
    command = [downloads.sys.executable, "-c", downloads.MEASURED, soak.PLAYTEST, "--data", str(data), "-"]
    try:
        done = downloads.subprocess.run(command, input="\n".join(lines), capture_output=True, text=True,
                                        errors="replace", timeout=seconds)
    except downloads.subprocess.TimeoutExpired as error:
        raise soak.Failure(f"it took more than {seconds:.0f} s") from error
    return done


def mutant(number):
    """One machine made from a shipped one: refused with one line, or whole in play."""
    machine = MACHINES[number % len(MACHINES)]
    files, told = mutate(machine, number)
    peak, seconds = honest(machine)
    limit = TIME_FACTOR * seconds + EXTRA_SECONDS
    what = "; ".join(told) or "nothing changed"
    with tempfile.TemporaryDirectory() as scratch:
        folder = soak.pathlib.Path(scratch)
        data = folder / "data"
        serving = []
        for archive, entries in files.items():
            path = folder / archive
            path.write_bytes(downloads.zipped(entries))
            serving.append(f'always "backend download file bundles/level{machine}/{archive} {path}"')
        arrived = run(download(machine, serving), data, limit)
        if arrived.returncode != 0:
            raise soak.Failure(f"{what}: the download failed:\n" + "\n".join(arrived.stderr.splitlines()[-40:]))
        lines = arrived.stdout.splitlines()
        errors = soak.states(arrived.stdout)[-1]["errors"]
        installed = lines[-2] != ""
        if not installed:
            if errors != 1:
                raise soak.Failure(f"{what}: refused with {errors} error lines:\n" + arrived.stderr[-3000:])
            return f"{what}: refused"
        if errors:
            raise soak.Failure(f"{what}: installed after {errors} error lines:\n" + arrived.stderr[-3000:])
        if min_version(files) != min_version(archives(machine)):
            # A machine for a newer app is kept as it comes, and a tap on it asks for the update.
            if run(asks_for_update(machine), data, limit).returncode == 0:
                return f"{what}: asks for the update"
        played = run(plays(machine, winning_tile(files, machine), trigger_reels(files)), data, limit)
        if played.returncode != 0:
            raise soak.Failure(f"{what}: installed, and then:\n" + "\n".join(played.stderr.splitlines()[-40:]))
        if int(played.stdout.split()[-1]) > MEMORY_FACTOR * peak:
            raise soak.Failure(f"{what}: played at {int(played.stdout.split()[-1]) >> 20} MiB, against "
                               f"{peak >> 20} MiB for the shipped machine")
        return f"{what}: played"


def cases(short):
    for number in range(4 if short else 200):
        yield f"bundle-mutant-{number}", mutant, number
