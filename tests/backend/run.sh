#!/usr/bin/env bash
# Plays tests/playthroughs/backend against a real Parse Server on PostgreSQL, both started here on loopback.
set -euo pipefail
root=$(readlink -f "$(dirname "$0")/../..")
modules=$root/build/backend
postgres_bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
work=$(mktemp -d)

free_port() {
    /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

secret() {
    od -An -N16 -tx1 /dev/urandom | tr -d ' \n'
}

# PostgreSQL refuses to run as root.
as_database_user() {
    if ((EUID == 0)); then runuser -u postgres -- "$@"; else "$@"; fi
}

stop_servers() {
    [[ -z ${server_pid:-} ]] || kill "$server_pid" 2>/dev/null || true
    as_database_user "$postgres_bin/pg_ctl" -D "$work/data" -m immediate stop >/dev/null 2>&1 || true
    wait
    rm -rf "$work"
}

install_server() {
    if ! cmp -s "$root/tests/backend/package-lock.json" "$modules/installed.json"; then
        mkdir -p "$modules"
        cp "$root"/tests/backend/package{,-lock}.json "$modules"
        npm ci --prefix "$modules" --ignore-scripts --no-audit --no-fund --loglevel=error
        # Debian 12's own Node.js is too old for the server.
        (($(node -p 'parseInt(process.versions.node)') >= 20)) ||
            npm install --prefix "$modules" --no-save --no-audit --no-fund --loglevel=error node@20
        cp "$modules/package-lock.json" "$modules/installed.json"
    fi
    PATH=$modules/node_modules/.bin:$PATH
}

start_database() {
    ((EUID != 0)) || chown postgres "$work"
    as_database_user "$postgres_bin/initdb" -D "$work/data" -U zunovexa --auth=trust --encoding=UTF8 --no-sync >/dev/null
    as_database_user "$postgres_bin/pg_ctl" -D "$work/data" -l "$work/database.log" --wait \
        -o "-h 127.0.0.1 -p $database_port -k $work -F" start >/dev/null
}

start_server() {
    cat >"$work/server.json" <<JSON
{
  "appId": "$app_id", "masterKey": "$PARSE_MASTER_KEY", "restAPIKey": "$rest_key",
  "host": "127.0.0.1", "port": $server_port, "serverURL": "$url",
  "databaseURI": "postgres://zunovexa@127.0.0.1:$database_port/postgres",
  "filesAdapter": {"module": "@parse/fs-files-adapter"}, "logsFolder": null
}
JSON
    NODE_PATH=$modules/node_modules parse-server "$work/server.json" >"$work/server.log" 2>&1 &
    server_pid=$!
    for _ in {1..240}; do
        curl --silent --fail --noproxy '*' "$url/health" >/dev/null && return
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.5
    done
    echo "the server did not start:" >&2
    tail -n 30 "$work/server.log" >&2
    exit 1
}

play() {
    local script passed=0 failed=0
    cat >"$work/config.plist" <<PLIST
<plist version="1.0"><dict>
  <key>PARSE_BASE_URL_RELEASE</key><string>$url/</string>
  <key>PARSE_APP_ID_RELEASE</key><string>$app_id</string>
  <key>PARSE_REST_API_KEY_RELEASE</key><string>$rest_key</string>
</dict></plist>
PLIST
    for script in "$root"/tests/playthroughs/backend/*.play; do
        echo "playing ${script#"$root/"}"
        if "$root/build/check/bin/playtest" --config "$work/config.plist" "$script"; then ((++passed)); else ((++failed)); fi
    done
    echo "backend: $passed passed, $failed failed"
    ((failed == 0))
}

trap stop_servers EXIT
cd "$work"
database_port=$(free_port)
server_port=$(free_port)
url=http://127.0.0.1:$server_port/parse
app_id=zunovexa-test
rest_key=$(secret)
PARSE_MASTER_KEY=$(secret)
export PARSE_MASTER_KEY no_proxy=127.0.0.1

install_server
start_database
start_server
# Twice: an operator seeds a server that has been seeded before.
"$root/tools/seed_backend.py" "$url" "$app_id" >/dev/null
"$root/tools/seed_backend.py" "$url" "$app_id"
play
