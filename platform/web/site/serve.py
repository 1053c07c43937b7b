#!/usr/bin/env python3
"""Serves the built site as a static host should: the .br or .gz copy beside a file to a browser
that accepts it (with Content-Encoding and Vary), .wasm as application/wasm, and every answer to
be checked again (no-cache), so a rebuilt site shows at the next load.

    serve.py SITE_DIR [--host 127.0.0.1] [--port 8000]
"""
import argparse
import functools
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".data": "application/octet-stream", ".js": "text/javascript",
         ".webmanifest": "application/manifest+json", ".html": "text/html; charset=utf-8", ".png": "image/png"}
COPIES = ((".br", "br"), (".gz", "gzip"))  # the smaller first


def accepted_encodings(header):
    """The codings an Accept-Encoding header accepts ("br;q=0" refuses br)."""
    accepted = set()
    for entry in header.split(","):
        coding, _, params = entry.strip().partition(";")
        q = params.strip()
        if q.startswith("q="):
            try:
                if float(q[2:]) <= 0:
                    continue
            except ValueError:
                continue
        accepted.add(coding.strip().lower())
    return accepted


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
        for suffix, encoding in COPIES:
            if encoding in accepted and os.path.isfile(path + suffix) and os.path.isfile(path):
                return self.send_file(path + suffix, self.guess_type(path), encoding)
        if os.path.isfile(path):
            return self.send_file(path, self.guess_type(path), None)
        return super().send_head()  # a folder without index.html, or a 404

    def send_file(self, path, content_type, encoding):
        f = open(path, "rb")
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return f


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        print(f"serve.py: {args.site} holds no built site (run scripts/web)", file=sys.stderr)
        return 2
    handler = functools.partial(SiteHandler, directory=args.site)
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    port = server.server_address[1]  # the one the system chose for --port 0
    shown = "localhost" if args.host in ("127.0.0.1", "localhost") else args.host
    print(f"web: serving {args.site} on http://{shown}:{port}/ (Ctrl-C stops)", flush=True)
    if args.host == "0.0.0.0":
        print(f"web: on a phone on the same network, open http://THIS-COMPUTER'S-ADDRESS:{port}/ "
              "(hostname -I shows the address)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
