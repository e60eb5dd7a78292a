#!/usr/bin/env bash
# A playthrough that cannot fail proves nothing: each way of going wrong must give its status and say why.
playtest=$1
failures=0

# check STATUS MESSAGE SCRIPT [OPTION...]
check() {
    local output status
    output=$(printf '%b\n' "$3" | "$playtest" "${@:4}" - 2>&1)
    status=$?
    if [[ $status != "$1" || $output != *"$2"* ]]; then
        printf 'wanted status %s and "%s" of "%s", got %s:\n%s\n' "$1" "$2" "$3" "$status" "$output"
        failures=$((failures + 1))
    fi
}

check 0 '"errors":0' 'setting n 1,500\nremember a setting:n\nexpect setting:n == $a+1000-1000\nstate'
check 1 '-:2: expect nodes < 0' 'launch\nexpect nodes < 0'
check 1 'in vain for "nothing"' 'kill\nuntil nothing 0.1'
check 1 'an error was logged' 'file a x\nfile a/b y'
check 0 '' 'expect error a/\nfile a x\nfile a/b y\nrestart'
check 1 'no error with "never"' 'expect error never\nrestart'
check 2 'no command "dance"' 'dance'
check 2 'wait SECONDS' 'wait'
check 2 'has no "end"' 'repeat 2'
check 1 '"nothing" within 2 turns is "0"' 'repeat 2 until nothing\nwait 0.1\nend'
# Once the node has come, the turns left are skipped, in later lives too.
check 0 '' 'repeat 3 until "nothing|MainMenuScene"\nrestart\nuntil MainMenuScene 60\nexpect setting:k != 1\nsetting k 1\nend'
check 2 '--size' 'launch' --size 12
# A way that is not found tells what stood in it, and since when.
check 1 'found no way to levelButtonScroller/level3 in 300 s: it showed the lobby, under NormalPopup that reads "The machine did not arrive. Check your connection.", for the last' \
    'setting player_stars_key 6\nbackend missing downloads\nlevel 3'

exit "$failures"
