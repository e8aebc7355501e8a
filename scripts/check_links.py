#!/usr/bin/env python3
"""Every target links each room it includes: a source or a header of the target's own folders
that includes a header of another room with compiled sources needs a library of that room among
the target's dependencies. Otherwise the build works only by the luck of what others link.

usage: check_links.py <source dir> <build dir>
Reads the build's CMake file-API reply (the top-level CMakeLists.txt asks for it); prints each
missing link as "file:line: #include "x" — target t links no library of room r" and fails."""

import glob
import json
import os
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
TOP_ROOMS = ("platform/", "game/", "installer/", "progman/", "tools/")


def room_of(path):
    """The room of a source path: its folder; a backend's folder is the backends' room."""
    folder = os.path.dirname(path)
    if not folder.startswith(TOP_ROOMS) and folder not in ("game", "installer", "progman"):
        return None
    if folder.startswith("platform/backend/"):
        folder = "platform/backend"
    return folder


def read_targets(source, build):
    reply = os.path.join(build, ".cmake", "api", "v1", "reply")
    indexes = sorted(glob.glob(os.path.join(reply, "index-*.json")))
    if not indexes:
        # The first configuration of a build asks for the reply, which the next one writes.
        subprocess.run(["cmake", "-S", source, "-B", build], check=True,
                       stdout=subprocess.DEVNULL)
        indexes = sorted(glob.glob(os.path.join(reply, "index-*.json")))
    if not indexes:
        sys.exit(f"{build}: no CMake file-API reply")
    index = json.load(open(indexes[-1]))
    model = next(o for o in index["objects"] if o["kind"] == "codemodel")
    codemodel = json.load(open(os.path.join(reply, model["jsonFile"])))
    targets = {}
    for entry in codemodel["configurations"][0]["targets"]:
        t = json.load(open(os.path.join(reply, entry["jsonFile"])))
        sources = [s["path"] for s in t.get("sources", []) if not s.get("isGenerated")]
        targets[t["id"]] = {
            "name": t["name"],
            "sources": [p for p in sources if not os.path.isabs(p)],
            "deps": {d["id"] for d in t.get("dependencies", [])},
        }
    return targets


def includes_of(source, path):
    try:
        with open(os.path.join(source, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if m:
                    yield number, m.group(1)
    except FileNotFoundError:
        return


def main():
    source, build = sys.argv[1], sys.argv[2]
    targets = read_targets(source, build)
    # Rooms whose sources some target compiles; a room of headers only needs no link.
    compiled = {}
    for tid, t in targets.items():
        for p in t["sources"]:
            if p.endswith(".cpp") and room_of(p):
                compiled.setdefault(room_of(p), set()).add(tid)

    failed = False
    for tid, t in sorted(targets.items(), key=lambda kv: kv[1]["name"]):
        own = [p for p in t["sources"] if p.endswith(".cpp")]
        if not own:
            continue
        folders = {os.path.dirname(p) for p in own}
        rooms = {room_of(p) for p in own} - {None}
        # The target's sources and the headers of its own folders that they reach.
        files, todo = set(), list(own)
        while todo:
            path = todo.pop()
            if path in files:
                continue
            files.add(path)
            for _, inc in includes_of(source, path):
                if os.path.dirname(inc) in folders:
                    todo.append(inc)
        linked = t["deps"] | {tid}
        reported = set()
        for path in sorted(files):
            for number, inc in includes_of(source, path):
                r = room_of(inc)
                if not r or r in rooms or r not in compiled or r in reported:
                    continue
                if compiled[r] & linked:
                    continue
                print(f'{path}:{number}: #include "{inc}" — target {t["name"]} links no library of {r}')
                reported.add(r)
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
