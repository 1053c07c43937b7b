#!/usr/bin/env python3
# Writes the seed files of corpus/preference_file: small SQLite files (512-byte pages) of the
# store's own shape and of the shapes it must refuse, and a few files that are not databases.
import os
import sqlite3

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "preference_file")
SCHEMA = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, svalue TEXT)"
ROWS = [
    "INSERT INTO prefs VALUES('Tamberlyn_credits', 0, 5000, NULL)",
    "INSERT INTO prefs VALUES('Tamberlyn_betPerLineIndex', 0, 2, NULL)",
    "INSERT INTO prefs VALUES('Music', 0, 1, NULL)",
    "INSERT INTO prefs VALUES('NextBonus', 1, NULL, '639160560090333338')",
]


def make(name, statements, journal=None):
    path = os.path.join(HERE, name)
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute("PRAGMA page_size=512")
    if journal:
        db.execute("PRAGMA journal_mode=" + journal)
    for s in statements:
        db.execute(s)
    db.commit()
    if journal == "WAL":
        db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    db.close()
    return path


good = make("good.db", [SCHEMA] + ROWS)
make("good-wal.db", [SCHEMA] + ROWS, journal="WAL")
make("empty-table.db", [SCHEMA])
make("wrong-shape.db", ["CREATE TABLE prefs(name TEXT, value BLOB)"])
make("bad-integer.db", [SCHEMA, "INSERT INTO prefs VALUES('Music', 0, 4294967296, NULL)"])
make("unknown-kind.db", [SCHEMA, "INSERT INTO prefs VALUES('Music', 7, 1, NULL)"])
make("blob-key.db", [SCHEMA, "INSERT INTO prefs VALUES(x'00ff', 0, 1, NULL)"])
make("other-table.db", [SCHEMA] + ROWS[:1] + ["CREATE TABLE scores(player TEXT, score INTEGER)"])
make("trigger.db", [SCHEMA] + ROWS[:1] +
     ["CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key <> NEW.key; END"])
with open(good, "rb") as f:
    data = f.read()
with open(os.path.join(HERE, "truncated.db"), "wb") as f:
    f.write(data[:700])
with open(os.path.join(HERE, "newer-format.db"), "wb") as f:
    f.write(data[:18] + bytes([6]) + data[19:])  # a file format write version SQLite cannot write
with open(os.path.join(HERE, "not-sqlite.txt"), "w") as f:
    f.write("Music=1\nSound=0\n")
open(os.path.join(HERE, "empty"), "wb").close()
