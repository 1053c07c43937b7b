#!/usr/bin/env python3
"""The characters the game's texts can show, for cutting its fonts down to them.

    game_characters.py ROOT --write FILE        the set as U+XXXX lines (pyftsubset --unicodes-file)
    game_characters.py ROOT --check FONT...     exit 1, naming them, when a font lacks any of them
    game_characters.py ROOT --list              the non-ASCII ones, each with where it comes from

The set is every printable ASCII character (amounts, times and anything put together at run
time), every character of the string literals in the code under ROOT's code folders, and every
string of the settings and machine files, with the other case of each letter (the game upper-cases
names it reads from the machine file).
"""
import argparse
import json
import pathlib
import re
import sys

CODE_FOLDERS = ("app", "game", "engine", "platform")
DATA_FILES = ("assets/settings.json", "assets/machines/*.json")
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
           "\\": "\\", "'": "'", '"': '"', "?": "?"}


def literal_bytes(body, where):
    """The bytes of a C++ string literal's body, escapes resolved (the source is UTF-8)."""
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        e = body[i + 1]
        if e in "uU":
            digits = 4 if e == "u" else 8
            out += chr(int(body[i + 2:i + 2 + digits], 16)).encode("utf-8")
            i += 2 + digits
        elif e == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(int(m.group(0), 16) & 0xFF)
            i += 2 + len(m.group(0))
        elif e in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(int(m.group(0), 8) & 0xFF)
            i += 1 + len(m.group(0))
        elif e in ESCAPES:
            out += ESCAPES[e].encode("utf-8")
            i += 2
        else:
            raise ValueError(f"{where}: unknown escape \\{e}")
    return bytes(out)


def string_literals(text):
    """Yields (line, body) for each ordinary or raw string literal outside comments."""
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
        elif c == "'" and not (i > 0 and (text[i - 1].isalnum())):  # a character literal, not 1'000
            m = re.compile(r"'(?:[^'\\\n]|\\.)*'").match(text, i)
            i = m.end() if m else i + 1
        elif c == "R" and text.startswith('R"', i) and not (i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.compile(r'R"([^(\s]*)\(').match(text, i)
            close = text.find(")" + m.group(1) + '"', m.end())
            yield line, text[m.end():close].replace("\\", "\\\\")
            line += text.count("\n", i, close)
            i = close + len(m.group(1)) + 2
        elif c == '"':
            m = re.compile(r'"((?:[^"\\\n]|\\.)*)"').match(text, i)
            if not m:
                raise ValueError(f"line {line}: an unterminated string")
            yield line, m.group(1)
            i = m.end()
        else:
            i += 1


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)
    elif isinstance(value, dict):
        for v in value.values():
            yield from json_strings(v)


def with_other_case(ch):
    forms = {ch}
    for other in (ch.upper(), ch.lower()):
        if len(other) == 1:
            forms.add(other)
    return forms


def game_characters(root):
    """{character: where it first comes from}, printable ASCII included."""
    found = {chr(c): "printable ASCII" for c in range(0x20, 0x7F)}

    def add(text, where, both_cases):
        for ch in text:
            if ord(ch) < 0x20 or ord(ch) == 0x7F:
                continue
            for form in with_other_case(ch) if both_cases else (ch,):
                found.setdefault(form, where)

    for folder in CODE_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            rel = path.relative_to(root)
            for line, body in string_literals(path.read_text(encoding="utf-8")):
                where = f"{rel}:{line}"
                add(literal_bytes(body, where).decode("utf-8", errors="strict"), where, False)
    for pattern in DATA_FILES:
        for path in sorted(root.glob(pattern)):
            rel = path.relative_to(root)
            for text in json_strings(json.loads(path.read_text(encoding="utf-8"))):
                add(text, str(rel), True)
    return found


def font_characters(font_path):
    from fontTools.ttLib import TTFont  # only --check needs fontTools
    return {chr(c) for c in TTFont(font_path).getBestCmap()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", type=pathlib.Path)
    what = parser.add_mutually_exclusive_group(required=True)
    what.add_argument("--write", type=pathlib.Path, metavar="FILE")
    what.add_argument("--check", nargs="+", metavar="FONT")
    what.add_argument("--list", action="store_true")
    args = parser.parse_args()
    found = game_characters(args.root)
    if args.write:
        args.write.write_text("".join(f"U+{ord(c):04X}\n" for c in sorted(found)), encoding="utf-8")
    elif args.list:
        for c in sorted(found):
            if ord(c) > 0x7E:
                print(f"U+{ord(c):04X} {c} {found[c]}")
    else:
        missing = [(font, c) for font in args.check for c in sorted(set(found) - font_characters(font))]
        for font, c in missing:
            print(f"{font} has no glyph for U+{ord(c):04X} {c!r} ({found[c]})", file=sys.stderr)
        return 1 if missing else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
