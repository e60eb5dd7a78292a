"""Ends the game at every frame of the moments when it builds and tears down the most: its start, a machine opening, a
machine closing and the download of a machine that a level-up has just opened. It quits or restarts at every frame, and
is killed at every tenth. Nothing may trip the sanitizers, and the player may lose no coin, gem, star or spin."""

import json
import pathlib
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
PLAYTHROUGHS = ROOT / "tests/playthroughs"
RICH_PLAYER = f"include {PLAYTHROUGHS}/rich_player.lines"
NO_PLACEMENTS = f"include {PLAYTHROUGHS}/no_placements.lines"
# The wallet and the record, which no ending may take back.
KEPT = ("credits", "gems", "stars", "spins")

# Each stretch: the lines that lead up to it, which end with the player's record, and how many frames it lasts.
STRETCHES = {
    "start": ([RICH_PLAYER, "level 0", "spin 1", "state", "restart"], 180),
    "open": ([RICH_PLAYER, "lobby", "state", "tap level0"], 120),
    "leave": ([RICH_PLAYER, "level 0", "spin 1", "state", "back"], 120),
    "download": ([NO_PLACEMENTS, "setting player_stars_key 2", "setting player_xp_key 20200", "level 1",
                  "tap btnSpin", "until pnlTapMessageContainer 60", "tap blanket", "until btnPlay", "state",
                  "tap btnPlay"], 120),
}
AFTERWARDS = ["lobby", "state", "level 0", "spin 1"]


class Lost(Exception):
    pass


def end_at(play, lead_up, frame, ending):
    with tempfile.TemporaryDirectory() as data:
        lines = [*lead_up, f"frames {frame}"]
        if ending == "quit":
            before = play(lines, "--data", data)[-1]
            after = play(AFTERWARDS, "--data", data)[0]
        else:
            seen = play([*lines, ending, *AFTERWARDS], "--data", data)
            before, after = seen[-2], seen[-1]
    if lost := [key for key in KEPT if after[key] < before[key]]:
        raise Lost(f"a {ending} at frame {frame} lost {', '.join(lost)}: {json.dumps(before)} became {json.dumps(after)}")


def cases(short, play):
    # A sample that still meets every ending in every stretch.
    stride = 25 if short else 1
    for name, (lead_up, frames) in STRETCHES.items():
        for frame in range(0, frames, stride):
            yield f"sweep-{name}-{frame}", end_at, play, lead_up, frame, "restart" if frame % 2 else "quit"
            if frame % 10 == 0:
                yield f"sweep-{name}-{frame}-kill", end_at, play, lead_up, frame, "kill"
