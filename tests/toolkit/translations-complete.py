#!/usr/bin/env python3
"""The English translation is complete and holds nothing stale.

lupdate runs over the sources into a copy of the translation, as
`update_translations` would. The test fails on a text the program shows with
no finished English (new, or left unfinished), on English whose text the
program no longer has, and on English that drops or adds a blank ({part})
or a tab (the shortcut column of a menu item).

    translations-complete.py LUPDATE TS_FILE SOURCE_DIR FOLDERS... -- OPTIONS...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

lupdate, ts_file, source_dir = sys.argv[1:4]
rest = sys.argv[4:]
folders = rest[: rest.index("--")]
options = rest[rest.index("--") + 1 :]

with tempfile.TemporaryDirectory() as work:
    copy = f"{work}/translation.ts"
    shutil.copy(ts_file, copy)
    run = subprocess.run([lupdate, *options, *folders, "-ts", copy], cwd=source_dir,
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"lupdate failed:\n{run.stdout}{run.stderr}")
    root = ElementTree.parse(copy).getroot()

faults = []
for context in root.iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        kind = translation.get("type")
        english = translation.text or ""
        where = f"{name}: {source!r}"
        if kind in ("vanished", "obsolete"):
            faults.append(f"English for a text the program no longer has: {where}")
        elif kind == "unfinished" or not english:
            faults.append(f"no finished English: {where}")
        elif set(re.findall(r"\{\w+\}", source)) != set(re.findall(r"\{\w+\}", english)):
            faults.append(f"the English {english!r} does not keep the blanks of {where}")
        elif source.count("\t") != english.count("\t"):
            faults.append(f"the English {english!r} does not keep the tabs of {where}")

if faults:
    print(f"{ts_file}: run `cmake --build BUILD --target update_translations`, then "
          "translate or remove these:")
    print("\n".join(faults))
    sys.exit(1)
print(f"{ts_file}: every text has its English")
