#!/usr/bin/env python3
"""Every character the game shows is one the site's cut fonts keep.

    shown_characters.py VELMORA_EXE

Plays every whole-game script and the browser's golden script natively, with a dump after each,
and checks each character of every label in those dumps (and in the golden script's own dumps)
against the set platform/web/site/game_characters.py derives for cutting the fonts. A text the
game makes from characters no literal or data file holds would show as empty boxes in the browser.
"""
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "platform/web/site"))
from game_characters import game_characters  # noqa: E402


def shown_texts(velmora, work):
    scripts = sorted((ROOT / "tests/scripts").glob("*.vscript")) + [ROOT / "tests/web/golden.vscript"]
    for n, script in enumerate(scripts):
        run = work / f"run{n}"
        run.mkdir()
        played = run / script.name
        played.write_text(script.read_text(encoding="utf-8") + "\ndump end.json\n", encoding="utf-8")
        subprocess.run([str(pathlib.Path(velmora).resolve()), "--headless", "--seed", "1", "--fresh-prefs", "--prefs", str(run / "prefs.db"),
                        "--script", str(played)], cwd=run, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=False, timeout=120)
        # A script that ends the game (Escape on the title) leaves no dump; the others do.
        for dump in sorted(run.glob("*.json")):
            for name, label in json.loads(dump.read_text(encoding="utf-8"))["labels"].items():
                yield f"{script.name} {dump.name} {name}", label["text"]


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    kept = set(game_characters(ROOT))
    missing = {}
    texts = 0
    with tempfile.TemporaryDirectory() as work:
        for where, text in shown_texts(sys.argv[1], pathlib.Path(work)):
            texts += 1
            for ch in text:
                if ch not in "\n\t" and ch not in kept:
                    missing.setdefault(ch, where)
    for ch, where in sorted(missing.items()):
        print(f"U+{ord(ch):04X} {ch!r} is shown ({where}) but not kept in the cut fonts", file=sys.stderr)
    if texts == 0:
        print("no label was shown", file=sys.stderr)
        return 1
    if missing:
        return 1
    print(f"{texts} shown texts, every character kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
