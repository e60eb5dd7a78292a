#!/usr/bin/python3
"""Treats the game badly, under ASan and UBSan: random play, sudden death, damaged files, senseless backend rows,
downloads that lie or fail, machines changed here and there, purchases told of twice, and the game ended at every frame
of its busiest moments.

Every case is made from its number, so one that fails can be run again alone: --only monkey-7.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import bundles
import downloads
import pictures
import purchases
import sweep

ROOT = pathlib.Path(__file__).resolve().parents[2]
PLAYTEST = ROOT / "build/check/bin/playtest"
PLAYTHROUGHS = ROOT / "tests/playthroughs"
RICH_PLAYER = (PLAYTHROUGHS / "rich_player.lines").read_text().splitlines()
BUY_COINS = f"include {PLAYTHROUGHS}/buy_coins.lines"
STILL_PLAYS = ["lobby", "level 0", "spin 1"]
ANY_ERROR = 'allow error ""'
SECONDS_FOR_A_SCRIPT = 1500


class Failure(Exception):
    pass


def play(lines, *options):
    """Runs a script to its end, and gives the states that it printed."""
    command = [PLAYTEST, *map(str, options), "-"]
    try:
        run = subprocess.run(command, input="\n".join(lines), capture_output=True, text=True, errors="replace",
                             timeout=SECONDS_FOR_A_SCRIPT)
    except subprocess.TimeoutExpired as error:
        raise Failure("the game froze") from error
    if run.returncode != 0:
        raise Failure("\n".join(run.stderr.splitlines()[-60:]))
    return states(run.stdout)


def states(output):
    return [json.loads(line) for line in output.splitlines() if line.startswith("{") and line.endswith("}")]


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


# The machines of the shipped catalogue: every row but its "Coming Soon" card.
MACHINES = sorted(row["level"] for row in json.loads((ROOT / "assets/remote/Levels.json").read_text())["results"]
                  if row["LevelName"] != "Coming Soon")
# Where random play starts: the lobby, or inside one of the machines.
STARTS = ["lobby", *(f"level {machine}" for machine in MACHINES)]


def monkey(number, minutes):
    """Random input, while the network and the phone's modules come and go. A run that finds no way back to the lobby,
    or into a machine, fails."""
    chance = random.Random(number)
    troubles = ["offline", "online", "backend ok", "backend ok", "restart", "kill"]
    troubles += [f"backend {fault}" for fault in ("fail", "missing", "empty", "rubbish", "list", "error", "cut", "stall")]
    troubles += (PLAYTHROUGHS / "phone_troubles.lines").read_text().splitlines()
    # A download that arrives as rubbish is rightly an error.
    lines = ["allow error archive", "allow error ModuleLevelConfig"]
    start = STARTS[number % len(STARTS)]
    # Only a rich player has every machine open, and millions to play on with.
    rich = (number // len(STARTS)) % 2 or start not in STARTS[:3]
    levels = MACHINES if rich else MACHINES[:2]
    lines += [*(RICH_PLAYER if rich else []), start]
    for _ in range(minutes * 2):
        lines += [chance.choice(troubles)]
        if chance.random() < 0.25:
            lines += ["online", "backend ok", "restart", f"level {chance.choice(levels[:3])}"]
        lines += ["mash 30"]
    lines += ["online", "backend ok", "monkey 1"]
    play(lines, "--seed", number, "--size", chance.choice(["1600x900", "1024x768", "2560x1080", "640x360"]))


def sudden_death(number):
    """SIGKILL at a random moment of spins, a purchase and a download. The record must be whole, and no older than the
    last spin that had ended."""
    chance = random.Random(number)
    errands = [["level 0", "spin fast 2", "state"], ["level 3", "spin fast 1", "state"],
               [BUY_COINS, "state"]]
    chance.shuffle(errands)
    with tempfile.TemporaryDirectory() as data:
        lines = [*RICH_PLAYER, "launch", "state", *sum(errands, []) * 20]
        with subprocess.Popen([PLAYTEST, "--data", data, "--seed", str(number), "-"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, start_new_session=True) as game:
            game.stdin.write("\n".join(lines))
            game.stdin.close()
            seen = "".join(game.stdout.readline() for _ in range(chance.randint(1, 3)))
            time.sleep(chance.uniform(0, 1))
            if game.poll() is not None:
                raise Failure("it ended by itself:\n" + game.stderr.read()[-3000:])
            os.killpg(game.pid, signal.SIGKILL)
            before = states(seen + game.stdout.read())[-1]

        # The game that wrote the record had been running for a little while.
        after = play(["clock +3600", "lobby", "state", "level 3", "spin fast 1"], "--data", data)[0]
        # Between two states lie at most two bets, which are nothing to a rich player.
        if after["spins"] < before["spins"] or after["stars"] < before["stars"] or after["credits"] < before["credits"] * 0.99:
            raise Failure(f"the record went back from {before} to {after}")


def make_used_data_folder(folder):
    play([*RICH_PLAYER, "level 4", "spin 2", BUY_COINS, "background",
          "foreground"], "--data", folder)
    return sorted(path.relative_to(folder) for path in folder.rglob("*") if path.is_file())


def damaged_file(used, name, damage):
    """The game starts and plays, whatever has become of one of its files."""
    with tempfile.TemporaryDirectory() as scratch:
        data = pathlib.Path(scratch) / "data"
        shutil.copytree(used, data)
        whole = (data / name).read_bytes()
        noise = random.Random(str(name)).randbytes(max(len(whole), 64))
        (data / name).write_bytes({"cut": whole[:len(whole) // 2], "empty": b"", "noise": noise}[damage])
        # A damaged machine may refuse to open, but may not take the game down with it.
        visit = ["lobby", "scroll to level 4", "tap level4", "wait 2", "mash 5"] if "Level4" in str(name) else []
        play([ANY_ERROR, "clock +3600", *visit, *STILL_PLAYS], "--data", data)


def mutated(value, chance):
    """The value, with some of its parts missing or turned into nonsense."""
    if chance.random() < 0.08:
        return chance.choice([None, "", "x", -1, 0, 2**31, -2**63, 1e300, 0.5, True, [], {}, "../x", "%s%n"])
    if isinstance(value, dict):
        return {key: mutated(member, chance) for key, member in value.items() if chance.random() > 0.03}
    if isinstance(value, list):
        return [mutated(element, chance) for element in value if chance.random() > 0.05]
    return value


def senseless_rows(number):
    """Every class but the catalogue of machines, which decides whether there is anything to play, holds nonsense."""
    chance = random.Random(number)
    rows = []
    for path in sorted((ROOT / "build/assets/remote").glob("*.json")):
        results = json.loads(path.read_text())["results"]
        spoiled = [row for row in (mutated(row, chance) for row in results) if isinstance(row, dict)]
        if path.stem == "Levels":
            spoiled = results[:1] + [row for row in spoiled[1:] if row.get("level") not in (0, None, "", "x", 0.5, [], {})]
        if path.stem not in ("UpdateVersion", "Leaderboard"):
            rows.append(f"backend rows {path.stem} {quoted(json.dumps(spoiled))}")
    # Some classes take effect at once, and some at the next start.
    play([ANY_ERROR, *RICH_PLAYER, *rows, "mash 30", "restart", *rows, "mash 60", "restart", *rows, "level 0", "mash 60"],
         "--seed", number)


def useless_rows(kind):
    """A catalogue of machines whose rows are all fit for this version but name no machine: the shipped one stands in."""
    shipped = json.loads((ROOT / "build/assets/remote/Levels.json").read_text())["results"]
    rows = {
        "no-level": [{"MinRequiredEngineVersion": "1.0"}],
        "nulls": [{**{column: None for column in shipped[0]}, "MinRequiredEngineVersion": "1.0"}],
        "negative": [{"level": -5, "MinRequiredEngineVersion": "1.0"}],
        "largest": [{"level": 2**31 - 1, "MinRequiredEngineVersion": "1.0"}],
    }[kind]
    six = ["lobby", f"expect count:LB_Main_Body == {len(MACHINES) + 1}", f"expect count:level{len(MACHINES)} == 1"]
    # One return to the lobby fetches the rows, and the next applies them.
    play([f"include {PLAYTHROUGHS}/no_placements.lines", 'expect error "Levels: 1 row is left out: row 0 "', 'expect error "no row of Levels"',
          f"always {quoted('backend rows Levels ' + quoted(json.dumps(rows)))}", "lobby", "background", "foreground",
          *six, "restart", *six, *STILL_PLAYS, "level 1", "spin 1"])


def endless_replies(target, tail):
    """Every reply whose address holds the target never ends: the game cuts each at its bound, plays on, and holds
    little more memory than with honest replies."""
    lines = [f"include {PLAYTHROUGHS}/no_placements.lines", "setting player_stars_key 6", "lobby", "restart", "lobby",
             *STILL_PLAYS, "lobby"]
    # Freed memory would otherwise wait in the sanitizer's quarantine, and the peak would tell how much churned.
    env = {**os.environ, "ASAN_OPTIONS": "intercept_tls_get_addr=0:quarantine_size_mb=0"}
    with tempfile.TemporaryDirectory() as scratch:
        honest = downloads.play_measured([*lines, "level 3", "spin 1"], "--data", pathlib.Path(scratch) / "honest",
                                         env=env)
        peak = downloads.play_measured([f'always "backend endless {target}"', *lines, *tail], "--data",
                                       pathlib.Path(scratch) / "endless", env=env)
    if peak > honest + downloads.SPARE_MEMORY:
        raise Failure(f"endless replies took {(peak - honest) // downloads.MEGABYTE} MiB more than honest ones")


ENDLESS = {
    "classes": ("/parse/classes/", ["level 3", "spin 1"]),
    # Past its bound a reply is refused.
    "downloads": ("/downloads/", ["scroll to level 3", "tap level3/Download_Button", 'until "=DOWNLOAD DAMAGED"']),
}


def cases(short, used):
    # Every start alone and with a rich player, for ten, twenty and thirty minutes.
    for number in range(len(STARTS) if short else 300):
        yield f"monkey-{number}", monkey, number, 4 if short else 10 + (number // 12) % 3 * 10
    for number in range(8 if short else 200):
        yield f"kill-{number}", sudden_death, number
    for number in range(4 if short else 40):
        yield f"rows-{number}", senseless_rows, number
    for kind in ["no-level", "nulls", "negative", "largest"]:
        yield f"rows-useless-{kind}", useless_rows, kind
    for kind, (target, tail) in ENDLESS.items():
        yield f"endless-{kind}", endless_replies, target, tail
    yield from downloads.cases(short)
    yield from pictures.cases(short)
    yield from bundles.cases(short)
    damaged = [(name, damage) for name in make_used_data_folder(used) for damage in ("cut", "empty", "noise")]
    for name, damage in random.Random(1).sample(damaged, 12) if short else damaged:
        yield f"file-{damage}-{name}", damaged_file, used, name, damage
    yield from purchases.cases(short)
    yield from sweep.cases(short, play)


def main():
    parser = argparse.ArgumentParser(prog="./run test soak", description=__doc__)
    parser.add_argument("--short", action="store_true", help="a few cases of each kind, and no fuzzing")
    parser.add_argument("--only", metavar="NAME", default="",
                        help="the case of that name, or else those whose names start so; and no fuzzing")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="cases run at once (JOBS, or one a core)")
    options = parser.parse_args()

    failed = 0
    with tempfile.TemporaryDirectory() as used, concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        every = list(cases(options.short, pathlib.Path(used)))
        chosen = [case for case in every if case[0] == options.only] or [
            case for case in every if case[0].startswith(options.only)]
        runs = {pool.submit(*case): name for name, *case in chosen}
        for run in concurrent.futures.as_completed(runs):
            if error := run.exception():
                failed += 1
                print(f"FAILED {runs[run]}\n{error}\n", flush=True)
    print(f"soak: {len(runs) - failed} passed, {failed} failed")
    sys.exit(1 if failed or not runs else 0)


if __name__ == "__main__":
    main()
