#!/usr/bin/env bash
# Plays the real window with a real mouse and keyboard, on the display given: tap, drag, Escape, resize, close and
# start again. What happened is read from the stand-in log and the settings store.
set -euo pipefail
game=$(readlink -f "$(dirname "$0")/../../build/release/bin/zunovexa")
data=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; wait; rm -rf "$data"' EXIT

fail() {
    echo "window: $1" >&2
    cat "$data/stderr" >&2
    echo "window: 0 passed, 1 failed"
    exit 1
}

setting() {
    /usr/bin/python3 - "$data" "$1" <<'PYTHON'
import glob, sqlite3, sys
for path in glob.glob(sys.argv[1] + "/**/settings.db", recursive=True):
    for (value,) in sqlite3.connect(path).execute("SELECT value FROM settings WHERE key = ?", sys.argv[2:]):
        print(value)
PYTHON
}

logged() {
    [[ -f $data/standins.log ]] && (($(grep -cF "$1" "$data/standins.log" || true) >= ${2:-1}))
}

has_spun() {
    (($(setting player_total_spins) + 0 >= $1))
}

# until_true WHAT CONDITION ACTION: does the action, every second or so, until the condition holds.
until_true() {
    for _ in {1..90}; do
        eval "$2" && return
        kill -0 "$pid" 2>/dev/null || fail "the game ended before $1"
        eval "$3"
        sleep 1
    done
    fail "waited in vain for $1"
}

start() {
    SDL_AUDIODRIVER=dummy "$game" --size 640x360 --data "$data" 2>>"$data/stderr" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | tail -n 1) || fail "no window opened"
    xdotool windowfocus --sync "$window"
}

close() {
    kill -TERM "$pid"
    wait "$pid" || fail "the game did not end cleanly"
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# The placements may show a multiplier offer as a machine opens, after a big win or at a level-up; the back key closes
# it. A second after one shows, it is closed; otherwise the spin button at X Y is clicked.
offers_closed=0
spin_at() {
    local shown
    shown=$(grep -cE 'event (FreeSpins|Win|XP)Multiplier_[A-Za-z]+_Shown' "$data/standins.log" 2>/dev/null || true)
    if ((${shown:-0} > offers_closed)); then
        [[ ${offer_seen:-} == "$shown" ]] && { xdotool key Escape; offers_closed=$shown; }
        offer_seen=$shown
    else
        click "$1" "$2"
    fi
}

# The login bonus greets each day's first start. Its collect button is under the first of these clicks.
open_first_machine() {
    until_true "a machine to open" "logged 'Preloading of the game scene finished' $1" "click 320 296; click 245 170"
}

start
until_true "the lobby" "logged 'Creating main menu scene'" true
xdotool mousemove --window "$window" 200 170 mousedown 1 sleep 0.3 mousemove --window "$window" 300 170 sleep 0.3 mouseup 1
open_first_machine 1
until_true "a spin" "has_spun 1" "spin_at 566 330"

# The picture keeps its shape, between bars, and the mouse must follow it.
xdotool windowsize --sync "$window" 640 560
until_true "a spin in the resized window" "has_spun 2" "spin_at 566 430"
until_true "Escape to lead to the lobby" "logged 'Creating main menu scene' 2" "xdotool key Escape"
close

spins=$(setting player_total_spins)
start
open_first_machine 2
until_true "a spin after starting again" "has_spun $((spins + 1))" "spin_at 566 330"
close

! grep -q '^error' "$data/stderr" || fail "errors were logged"
echo "window: 1 passed, 0 failed"
