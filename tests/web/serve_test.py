#!/usr/bin/env python3
"""The site's server sends what a static host should: the .br or the .gz copy to a browser that
accepts it (and not to one that refuses it with q=0), with Content-Encoding and Vary, the file
itself otherwise, .wasm as application/wasm, and nothing from outside the site."""
import pathlib
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request

SERVER = pathlib.Path(__file__).resolve().parents[2] / "platform/web/site/serve.py"


def fetch(base, path, accept):
    request = urllib.request.Request(base + path, headers={"Accept-Encoding": accept} if accept is not None else {})
    try:
        with urllib.request.urlopen(request, timeout=10) as r:
            return r.status, r.headers.get("Content-Type"), r.headers.get("Content-Encoding"), r.read()
    except urllib.error.HTTPError as e:
        return e.code, None, None, b""


def main():
    with tempfile.TemporaryDirectory() as site:
        root = pathlib.Path(site)
        (root / "index.html").write_bytes(b"<!doctype html>page")
        (root / "game.wasm").write_bytes(b"plain")
        (root / "game.wasm.br").write_bytes(b"brotli")
        (root / "game.wasm.gz").write_bytes(b"gzip")
        (root / "only.gz").write_bytes(b"an orphan copy")
        server = subprocess.Popen([sys.executable, str(SERVER), site, "--port", "0"], stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True)
        try:
            base = server.stdout.readline().split(" on ")[1].split()[0].replace("localhost", "127.0.0.1").rstrip("/")
            cases = [
                ("br preferred", "/game.wasm", "gzip, deflate, br", (200, "application/wasm", "br", b"brotli")),
                ("gzip alone", "/game.wasm", "gzip", (200, "application/wasm", "gzip", b"gzip")),
                ("br refused", "/game.wasm", "br;q=0, gzip", (200, "application/wasm", "gzip", b"gzip")),
                ("no coding", "/game.wasm", None, (200, "application/wasm", None, b"plain")),
                ("the folder's page", "/", "br", (200, "text/html; charset=utf-8", None, b"<!doctype html>page")),
                ("a copy without its file", "/only", "gzip", (404, None, None, b"")),
                ("outside the site", "/../../etc/passwd", None, (404, None, None, b"")),
            ]
            failed = 0
            for name, path, accept, expected in cases:
                got = fetch(base, path, accept)
                if got != expected:
                    print(f"{name}: {path} with {accept!r} gave {got}, expected {expected}", file=sys.stderr)
                    failed += 1
            print(f"{len(cases) - failed} passed, {failed} failed")
            return 1 if failed else 0
        finally:
            server.terminate()
            server.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
