#!/usr/bin/env python3
"""Serves the browser build (build-web/) over HTTP: to a phone on the same network, and to the
browser test on this machine.

    scripts/web_serve.py [--port N] [--bind ADDRESS] [FOLDER]

Port 0 picks a free port. The first line printed is "serving http://HOST:PORT/". Files are sent
gzip-compressed to browsers that accept it (the game's code and data shrink by half), with the
types browsers insist on (application/wasm streams the game's code) and "no-cache", so that a new
build is seen at the next reload while an unchanged file costs only a check (304).
Only the page's files are served (the top level's .html, .js, .wasm, .data and
.webmanifest files, and icons/*.png); nothing is listed.
"""
import argparse
import email.utils
import gzip
import http.server
import os
import socketserver
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}
# Already compressed: sent as they are.
STORED = {".png"}


class Site:
    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.lock = threading.Lock()
        self.packed = {}  # path -> (mtime, size, gzip bytes)

    def resolve(self, url_path):
        path = url_path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        # The page's own files and nothing else of the build folder (its libraries' sources,
        # CMake's files): the top level by type, and the icons.
        parts = path.lstrip("/").split("/")
        ext = os.path.splitext(path)[1]
        if not ((len(parts) == 1 and ext in TYPES and ext != ".png") or
                (len(parts) == 2 and parts[0] == "icons" and ext == ".png")):
            return None
        full = os.path.realpath(os.path.join(self.root, path.lstrip("/")))
        if not full.startswith(self.root + os.sep) or not os.path.isfile(full):
            return None
        return full

    def gzipped(self, full, stat):
        with self.lock:
            hit = self.packed.get(full)
            if hit and hit[0] == stat.st_mtime_ns and hit[1] == stat.st_size:
                return hit[2]
        with open(full, "rb") as f:
            body = gzip.compress(f.read(), compresslevel=9, mtime=0)
        with self.lock:
            self.packed[full] = (stat.st_mtime_ns, stat.st_size, body)
        return body


class Handler(http.server.BaseHTTPRequestHandler):
    site = None
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        if os.environ.get("MARCHLANDS_SERVE_QUIET") != "1":
            sys.stderr.write("%s %s\n" % (self.address_string(), fmt % args))

    def do_HEAD(self):
        self.respond(head=True)

    def do_GET(self):
        self.respond(head=False)

    def respond(self, head):
        full = self.site.resolve(self.path)
        if full is None:
            self.send_error(404, "Not found")
            return
        stat = os.stat(full)
        ext = os.path.splitext(full)[1]
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(email.utils.parsedate_to_datetime(since).timestamp()) >= int(stat.st_mtime):
                    self.send_response(304)
                    self.send_header("Last-Modified", modified)
                    self.send_header("Cache-Control", "no-cache")
                    self.send_header("Content-Length", "0")
                    self.end_headers()
                    return
            except (TypeError, ValueError):
                pass
        packed = ext not in STORED and "gzip" in self.headers.get("Accept-Encoding", "")
        if packed:
            body = self.site.gzipped(full, stat)
        else:
            with open(full, "rb") as f:
                body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", modified)
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        if packed:
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        if not head:
            self.wfile.write(body)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser(description="Serves the browser build.")
    parser.add_argument("folder", nargs="?", default="build-web")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="0.0.0.0")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit("web_serve.py: %s has no index.html (build it with scripts/web.sh)" % args.folder)
    Handler.site = Site(args.folder)
    server = Server((args.bind, args.port), Handler)
    host = "localhost" if args.bind in ("0.0.0.0", "127.0.0.1") else args.bind
    print("serving http://%s:%d/" % (host, server.server_address[1]), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
