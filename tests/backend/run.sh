#!/usr/bin/env bash
# Plays tests/playthroughs/backend against a real Parse Server on PostgreSQL, both started here on loopback.
set -euo pipefail
root=$(readlink -f "$(dirname "$0")/../..")
modules=$root/build/backend
postgres_bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
work=$(mktemp -d)

# Free loopback ports, one a line, from below the range that the system draws from for every outgoing connection and
# every "any port": one chosen from within it may be taken by then, on a busy machine, before the server listens.
free_ports() {
    /usr/bin/python3 - "$1" <<'PYTHON'
import random, socket, sys
first_drawn = int(open("/proc/sys/net/ipv4/ip_local_port_range").read().split()[0])
candidates = range(max(1024, first_drawn // 2), first_drawn)
free = []
for port in random.sample(candidates, min(200, len(candidates))):
    with socket.socket() as probe:
        try:
            probe.bind(("127.0.0.1", port))
        except OSError:
            continue
    free.append(port)
print(*free[:int(sys.argv[1])], sep="\n")
PYTHON
}

# Whether another program holds the loopback port: it cannot be bound.
is_port_held() {
    /usr/bin/python3 - "$1" <<'PYTHON'
import socket, sys
with socket.socket() as probe:
    try:
        probe.bind(("127.0.0.1", int(sys.argv[1])))
    except OSError:
        sys.exit(0)
sys.exit(1)
PYTHON
}

# Whether the process listens on the loopback port, which may be taken by another that answers alike.
listens() {
    /usr/bin/python3 - "$1" "$2" <<'PYTHON'
import os, sys
pid, port = sys.argv[1], int(sys.argv[2])
try:
    sockets = {os.readlink(f"/proc/{pid}/fd/{fd}") for fd in os.listdir(f"/proc/{pid}/fd")}
except OSError:
    sys.exit(1)
for line in open("/proc/net/tcp").readlines()[1:]:
    local, state, inode = (line.split()[i] for i in (1, 3, 9))
    if local == f"0100007F:{port:04X}" and state == "0A" and f"socket:[{inode}]" in sockets:
        sys.exit(0)
sys.exit(1)
PYTHON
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
        -o "-h 127.0.0.1 -p $database_port -k $work -F" start >/dev/null 2>&1 || {
        echo "the database did not start:" >&2
        tail -n 20 "$work/database.log" >&2
        exit 1
    }
}

# Parse Server that cannot listen says nothing of it: it reports that it cannot reach itself, that it is running, and
# ends with status 0 once its database connections idle out. When its port is held then, another one is tried.
start_server() {
    local attempt ending
    for attempt in 1 2 3; do
        ((attempt == 1)) || server_port=$(free_ports 1)
        url=http://127.0.0.1:$server_port/parse
        launch_server
        wait_for_server && return
        end_server
        [[ $ending == taken && $attempt != 3 ]] || break
        echo "the server's port $server_port was taken before it could listen; trying another" >&2
    done
    echo "the server did not start: $(describe_ending "$ending"); the end of its log:" >&2
    grep -v DeprecationWarning "$work/server.log" | tail -n 30 >&2
    exit 1
}

launch_server() {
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
}

# True once the server answers on its own port; false when it has ended, another answers there, or two minutes pass.
wait_for_server() {
    for _ in {1..240}; do
        if curl --silent --fail --max-time 5 --noproxy '*' "$url/health" >/dev/null; then
            listens "$server_pid" "$server_port"
            return
        fi
        kill -0 "$server_pid" 2>/dev/null || return 1
        sleep 0.5
    done
    return 1
}

# Stops the server if it still runs, and tells how it ended in `ending`: "taken", "timeout", or its exit status, which
# is 0 too for a server that ended by itself on a port that nothing holds.
end_server() {
    if kill -0 "$server_pid" 2>/dev/null; then
        kill "$server_pid"
        wait "$server_pid" || true
        # Alive and answering, yet not on its port; or alive and silent.
        ending=timeout
        ! curl --silent --fail --max-time 5 --noproxy '*' "$url/health" >/dev/null || ending=taken
        return
    fi
    ending=0
    wait "$server_pid" || ending=$?
    ((ending != 0)) || ! is_port_held "$server_port" || ending=taken
}

describe_ending() {
    case $1 in
    taken) echo "another program holds its port $server_port" ;;
    timeout) echo "it did not answer within two minutes" ;;
    *)
        if (($1 > 128)); then
            echo "it was killed by SIG$(kill -l "$(($1 - 128))")"
        else
            echo "it exited with status $1"
        fi
        ;;
    esac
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
{
    read -r database_port
    read -r server_port
} < <(free_ports 2)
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
