#!/usr/bin/env python3
"""Serves the site's folder on 127.0.0.1, as a static web server with compression would: a
file's gzip copy beside it (virbo.wasm.gz) goes out in its place, encoded, to a browser that
accepts gzip. ./build.sh web-run and the site's tests use it.
    serve.py FOLDER [PORT]"""

import functools
import http.server
import os
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}
    quiet = False
    encoded = False

    def translate_path(self, path):
        local = super().translate_path(path)
        self.encoded = ("gzip" in self.headers.get("Accept-Encoding", "") and
                        os.path.isfile(local + ".gz"))
        return local + ".gz" if self.encoded else local

    def guess_type(self, path):
        return super().guess_type(path[:-len(".gz")] if self.encoded else path)

    def end_headers(self):
        if self.encoded:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)


class QuietSiteHandler(SiteHandler):
    quiet = True


def server(folder, port=0, quiet=False):
    """A threading server of the folder on 127.0.0.1 (a secure context, as a service worker
    needs); port 0 takes a free one."""
    handler = functools.partial(QuietSiteHandler if quiet else SiteHandler, directory=folder)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    with server(folder, port) as site:
        print(f"Virbo is served at http://127.0.0.1:{site.server_port}/ (Ctrl+C ends it)",
              flush=True)
        try:
            site.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
