#!/usr/bin/env bash
# Runs clang-tidy over the sources with the sanitizer build's compile commands.
# usage: tools/tidy.sh [FILE...]   (default: every .cpp in src/ and apps/); JOBS=N limits the parallel jobs.
# Exits non-zero when clang-tidy reports anything.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

database=build/check/compile_commands.json
if [[ ! -f $database ]]; then
    echo "tidy: $database is missing; build the check build first (./run dev)" >&2
    exit 2
fi
tidy=${CLANG_TIDY:-$(command -v clang-tidy || command -v clang-tidy-14 || true)}
if [[ -z $tidy ]]; then
    echo "tidy: clang-tidy is not installed" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The build uses g++'s precompiled header, which clang cannot read. Leave out the entries that build it, and include a
# plain copy of its text instead, where clang will find no compiled form beside it.
python3 - "$database" "$work" <<'PY'
import json, os, shlex, shutil, sys
database, work = sys.argv[1], sys.argv[2]
copies, entries = {}, []
for entry in json.load(open(database)):
    if "cmake_pch" in entry["file"]:
        continue
    words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
    out, i = [], 0
    while i < len(words):
        word = words[i]
        if word == "-include" and i + 1 < len(words) and "cmake_pch" in words[i + 1]:
            header = os.path.join(entry["directory"], words[i + 1])
            if header not in copies:
                copies[header] = os.path.join(work, f"prefix{len(copies)}.h")
                shutil.copyfile(header, copies[header])
            out += ["-include", copies[header]]
            i += 2
            continue
        if word != "-Winvalid-pch":
            out.append(word)
        i += 1
    entries.append({"directory": entry["directory"], "file": entry["file"], "arguments": out})
json.dump(entries, open(os.path.join(work, "compile_commands.json"), "w"), indent=1)
PY

if (($#)); then
    files=()
    for file in "$@"; do files+=("$(readlink -f "$file")"); done
else
    mapfile -t files < <(find "$PWD/src" "$PWD/apps" -name '*.cpp' | sort)
fi

printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "${JOBS:-$(nproc)}" "$tidy" -p "$work" --quiet 2>"$work/stderr" &&
    status=0 || status=$?
# clang-tidy counts its warnings on standard error; the findings themselves go to standard output.
grep -v -e '^[0-9]* warnings\? generated\.$' -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter' \
    -e '^[0-9]* warnings\? treated as errors$' "$work/stderr" >&2 || true
exit "$status"
