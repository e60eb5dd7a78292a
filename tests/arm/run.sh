#!/usr/bin/env bash
# run.sh JOBS: runs the cross-built tests under qemu, and checks that both processors pay the same.
set -euo pipefail
cd "$(dirname "$0")/../.."

for level in 0 1 2 3 4; do
    options=(--level "$level" --spins 50000 --seed 1)
    diff <(build/release/bin/slot-sim "${options[@]}") <(qemu-aarch64 -L build/arm-root build/arm/bin/slot-sim "${options[@]}")
    echo "machine $level: the same report on both processors"
done

# The playthroughs are too slow under emulation; the unit tests that start slot-sim start it through the emulator.
ctest --test-dir build/arm -j "$1" --output-on-failure --label-regex unit
