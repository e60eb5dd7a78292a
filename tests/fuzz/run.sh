#!/usr/bin/env bash
# run.sh [SECONDS]: fuzzes each reader of outside data, all at once, starting from the game's own files.
# An input that breaks one is kept in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# seed TARGET FIND-ARGUMENTS...
seed() {
    mkdir -p "$work/$1/corpus"
    find build/assets/ -type f "${@:2}" -exec cp --backup=numbered -t "$work/$1/corpus" {} +
}

seed level -name LevelConfig.json
seed level-assets -name LevelAssetsConfig.json
seed plist -name '*.plist' -size -12k
seed layout -name '*.csb' -size -12k
seed archive -name '*.zip' -size -40k
seed backend -path '*/remote/*'
# Every name that may be a reply's, with every kind of value under the keys that the game's modules use.
mkdir -p "$work/bridge/corpus"
grep -rhoE '"[A-Za-z_]{2,40}"' $(grep -rlE 'reply\(' apps/desktop/standins) | sort -u >"$work/words"
while read -r word; do
    echo "{\"calling_method_name\": $word, \"calling_method_params\": {$word: true, \"a\": [1, 2.5, \"x\"]}}" \
        >"$work/bridge/corpus/${word//\"/}"
done <"$work/words"

declare -A fuzzers
for target in level level-assets plist layout archive backend bridge; do
    FUZZ_TARGET=$target FUZZ_DATA=$work/$target/data build/fuzz/bin/fuzzer "$work/$target/corpus" -dict="$work/words" \
        -max_total_time="$seconds" -timeout=20 -close_fd_mask=2 -detect_leaks=0 -artifact_prefix="build/fuzz/$target-" \
        2>"$work/$target/log" &
    fuzzers[$target]=$!
done

failed=0
for target in "${!fuzzers[@]}"; do
    if wait "${fuzzers[$target]}"; then
        echo "$target: $(grep '^Done' "$work/$target/log")"
    else
        echo "$target: FAILED"
        tail -n 40 "$work/$target/log"
        ((++failed))
    fi
done
echo "fuzz: $((${#fuzzers[@]} - failed)) passed, $failed failed"
((failed == 0))
