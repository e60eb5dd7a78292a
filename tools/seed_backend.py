#!/usr/bin/python3
"""Loads the game's remote classes, and the downloads that they name, into a Parse Server.

Each configuration class is replaced and made read-only for players. The leaderboard keeps the rows that it has.
The master key is read from PARSE_MASTER_KEY, so that it shows in no list of processes.
"""

import argparse
import json
import mimetypes
import os
import pathlib
import sys
import urllib.error
import urllib.request

EMBEDDED_DOWNLOADS = "http://backend.zunovexa.test/downloads/"
LEADERBOARD = "Leaderboard"
# PostgreSQL refuses a query on a column that no row has brought yet, and every player's first request is one.
LEADERBOARD_COLUMNS = {
    "player_id": "String", "fb_id": "String", "coins": "Number", "stars": "Number", "gems": "Number",
    "sessions_total": "Number", "spins_total": "Number", "purchases": "Array", "platforms": "Array", "game_date_last": "Date",
}
SERVER_COLUMNS = {"objectId", "createdAt", "updatedAt"}
READING = ["find", "get", "count"]
WRITING = ["create", "update", "delete", "addField"]


class SeedError(Exception):
    pass


class Server:
    def __init__(self, url, app_id, master_key):
        self.url = url.rstrip("/") + "/"
        self.headers = {"X-Parse-Application-Id": app_id, "X-Parse-Master-Key": master_key}

    def send(self, method, path, body=None, content_type="application/json"):
        data = body if body is None or isinstance(body, bytes) else json.dumps(body).encode()
        request = urllib.request.Request(self.url + path, data, {**self.headers, "Content-Type": content_type}, method=method)
        try:
            with urllib.request.urlopen(request, timeout=120) as reply:
                return json.load(reply)
        except urllib.error.HTTPError as error:
            raise SeedError(f"{method} {path}: {error.code} {error.read().decode(errors='replace')}") from error
        except (OSError, ValueError) as error:
            raise SeedError(f"{method} {path}: {error}") from error


class Uploads:
    """Puts each download on the server once, and points rows at it there."""

    def __init__(self, server, folder):
        self.server = server
        self.folder = folder
        self.uploaded = {}

    def upload(self, address):
        name = address.removeprefix(EMBEDDED_DOWNLOADS)
        if name not in self.uploaded:
            path = self.folder / name
            if not path.is_file():
                raise SeedError(f"{path} does not exist")
            data = path.read_bytes()
            if path.suffix == ".json" and EMBEDDED_DOWNLOADS.encode() in data:
                data = json.dumps(self.rewrite(json.loads(data))).encode()
            kind = mimetypes.guess_type(name)[0] if path.suffix != ".json" else None
            self.uploaded[name] = self.server.send("POST", "files/" + name.replace("/", "_"), data, kind or "application/octet-stream")
        return self.uploaded[name]

    def rewrite(self, value):
        if isinstance(value, dict):
            return {key: self.rewrite(member) for key, member in value.items()}
        if isinstance(value, list):
            return [self.rewrite(element) for element in value]
        if isinstance(value, str) and value.startswith(EMBEDDED_DOWNLOADS):
            # The server renames what it stores, so it cannot stand in for a folder.
            return "" if value.endswith("/") else self.upload(value)["url"]
        return value


def seed_class(server, uploads, name, rows, exists):
    is_leaderboard = name == LEADERBOARD
    if exists and is_leaderboard:
        return f"{name}: kept"
    # Uploading first leaves the class empty for as short a time as possible.
    rows = [uploads.rewrite({key: row[key] for key in row if key not in SERVER_COLUMNS}) for row in rows]
    if exists:
        server.send("DELETE", f"purge/{name}")
        server.send("DELETE", f"schemas/{name}")
    permissions = {action: {"*": True} if action in READING or is_leaderboard else {} for action in READING + WRITING}
    fields = {column: {"type": kind} for column, kind in LEADERBOARD_COLUMNS.items() if is_leaderboard}
    server.send("POST", f"schemas/{name}", {"classLevelPermissions": permissions, "fields": fields})
    for row in rows:
        server.send("POST", f"classes/{name}", row)
    return f"{name}: {len(rows)} rows"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("url", help="the server's REST address, such as https://example.org/parse/")
    parser.add_argument("app_id")
    parser.add_argument("--assets", type=pathlib.Path, default=pathlib.Path(__file__).parent.parent / "build/assets",
                        help="the built assets (default: those of ./run build)")
    options = parser.parse_args()
    if not (master_key := os.environ.get("PARSE_MASTER_KEY")):
        parser.exit(2, "seed_backend: PARSE_MASTER_KEY is not set\n")
    classes = {path.stem: json.loads(path.read_text())["results"] for path in sorted(options.assets.glob("remote/*.json"))}
    if not classes:
        parser.exit(2, f"seed_backend: {options.assets} holds no classes; run ./run build first\n")

    server = Server(options.url, options.app_id, master_key)
    uploads = Uploads(server, options.assets / "downloads")
    try:
        existing = {schema["className"] for schema in server.send("GET", "schemas")["results"]}
        # The leaderboard's file holds made-up rivals for the embedded backend; a real board has real players only.
        for name, rows in {**classes, LEADERBOARD: []}.items():
            print(seed_class(server, uploads, name, rows, name in existing))
    except SeedError as error:
        sys.exit(f"seed_backend: {error}")
    print(f"{len(uploads.uploaded)} files uploaded")


if __name__ == "__main__":
    main()
