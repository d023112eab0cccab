#!/usr/bin/env python3
"""The layering check on fixture trees: it passes on a tree whose includes point down, and
fails, naming the file and the line, on an include that points up (from every folder below
the subsystems, added to a copy of the real src/; in either form, and by a path relative to
the including file), on a cycle below the subsystems and on a folder no layer names.

tests/layers/check_layers_test.py SOURCE_DIR   (the project's root)
"""

import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(ROOT, "scripts", "check-layers")
failures = []


def run(src):
    p = subprocess.run([sys.executable, CHECK, src], capture_output=True, text=True)
    return p.returncode, p.stdout


def expect(name, cond, detail=""):
    if not cond:
        failures.append(f"{name}: {detail}")


def tree(base, files):
    src = os.path.join(base, "src")
    for rel, text in files.items():
        path = os.path.join(src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return src


CLEAN = {
    "engine/Object.h": "#pragma once\n#include <string>\n",
    "widgets/UILabel.h": '#pragma once\n#include "engine/Object.h"\n',
    "foundation/GLOBAL.h": '#pragma once\n#include "engine/Object.h"\n',
    "net/tcp/Socket.h": '#pragma once\n#include "foundation/GLOBAL.h"\n#include "net/cmd/Record.h"\n',
    "net/cmd/Record.h": '#pragma once\n#include "foundation/GLOBAL.h"\n',
    "tables/Table.h": '#pragma once\n#include "net/cmd/Record.h"\n',
    "popups/Box.h": '#pragma once\n#include "tables/Table.h"\n#include "widgets/UILabel.h"\n',
    "room/Room.h": '#pragma once\n#include "popups/Box.h"\n#include "shop/Shop.h"\n',
    "shop/Shop.h": '#pragma once\n#include "room/Room.h"\n',  # subsystems may include each other
    "game/Entry.cpp": '#include "room/Room.h"\n#include "net/tcp/Socket.h"\n',
    # A system header whose path starts like a folder of src/ is not one of ours; includes of
    # the own folder and down by a relative path or in angle brackets are counted as any other.
    "engine/Device.cpp": '#include <net/if.h>\n#include "Object.h"\n',
    "room/Room.cpp": '#include "../popups/Box.h"\n#include <widgets/UILabel.h>\n#include "Room.h"\n',
    "app/main.cpp": '#include "game/Entry.h"\n',
}

with tempfile.TemporaryDirectory() as tmp:
    # A clean tree passes.
    code, out = run(tree(os.path.join(tmp, "clean"), CLEAN))
    expect("clean tree", code == 0, out)

    # An upward include fails with its file and line.
    files = dict(CLEAN)
    files["net/tcp/Socket.h"] = '#pragma once\n#include "foundation/GLOBAL.h"\n#include "room/Room.h"\n'
    code, out = run(tree(os.path.join(tmp, "upward"), files))
    expect("upward include", code == 1 and "net/tcp/Socket.h:3:" in out and "room/Room.h" in out, out)

    # A cycle between two folders of one layer below the subsystems fails, naming both edges.
    files = dict(CLEAN)
    files["tables/Table.h"] = '#pragma once\n#include "net/cmd/Record.h"\n#include "popups/Box.h"\n'
    code, out = run(tree(os.path.join(tmp, "cycle"), files))
    expect("cycle", code == 1 and "include cycle" in out and "tables/Table.h:3" in out
           and "popups/Box.h:2" in out, out)

    # A folder that no layer names fails.
    files = dict(CLEAN)
    files["newthing/Thing.h"] = "#pragma once\n"
    code, out = run(tree(os.path.join(tmp, "unplaced"), files))
    expect("unplaced folder", code == 1 and "newthing/" in out, out)

    # The real tree passes, and an upward include added to a file of any folder below the
    # subsystems makes it fail at that file and line.
    real = os.path.join(tmp, "real", "src")
    shutil.copytree(os.path.join(ROOT, "src"), real)
    code, out = run(real)
    expect("real tree", code == 0, out)
    below = ["engine", "widgets", "foundation", "net", "tables", "resources", "windows", "popups", "update",
             "platform", "devtools"]
    for folder in below:
        candidates = []
        for r, _d, fs in os.walk(os.path.join(real, folder)):
            candidates += [os.path.join(r, f) for f in fs if f.endswith(".h")]
        if not candidates:
            continue
        target = sorted(candidates)[0]
        with open(target, encoding="utf-8") as f:
            original = f.read()
        lines = original.count("\n") + (0 if original.endswith("\n") else 1)
        for upper in ("room/RoomPlayPhase.h", "game/SceneMain.h"):
            with open(target, "w", encoding="utf-8") as f:
                f.write(original + ("" if original.endswith("\n") else "\n") + f'#include "{upper}"\n')
            code, out = run(real)
            rel = os.path.relpath(target, real).replace(os.sep, "/")
            expect(f"upward include in {folder}", code == 1 and f"{rel}:{lines + 1}:" in out, out)
        with open(target, "w", encoding="utf-8") as f:
            f.write(original)

    # The side doors: an upward include in angle brackets (src/ is an include folder), and by a
    # path relative to the including file, from a folder and from a folder below it.
    doors = [
        ("net/tcp/RoomSocketManager.cpp", "#include <room/fish/ZR_Fish.h>"),
        ("net/tcp/HallSocketManager.cpp", '#include "../../room/fish/ZR_Fish.h"'),
        ("foundation/GLOBAL.cpp", '#include "../game/SceneMain.h"'),
    ]
    for rel, line in doors:
        target = os.path.join(real, rel)
        with open(target, encoding="utf-8") as f:
            original = f.read()
        lines = original.count("\n") + (0 if original.endswith("\n") else 1)
        with open(target, "w", encoding="utf-8") as f:
            f.write(original + ("" if original.endswith("\n") else "\n") + line + "\n")
        code, out = run(real)
        expect(f"side door {line} in {rel}", code == 1 and f"{rel}:{lines + 1}:" in out, out)
        with open(target, "w", encoding="utf-8") as f:
            f.write(original)

for f in failures:
    print("FAIL", f)
print("check-layers fixture tests:", "failed" if failures else "passed")
sys.exit(1 if failures else 0)
