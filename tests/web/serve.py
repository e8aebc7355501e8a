"""The page's files served on the loopback as a static server should serve them: a file's .br or
.gz written beside it is sent in its place where the browser accepts that encoding. The test
can make files go missing and take the whole server down (the network off) and up again."""

import functools
import http.server
import os
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html",
         ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
         ".png": "image/png"}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class PageHandler(http.server.SimpleHTTPRequestHandler):
    missing = frozenset()

    def log_message(self, *args):
        pass

    def send_head(self):
        name = self.path.split("?")[0].lstrip("/") or "index.html"
        if name in self.server.missing:
            self.send_error(404)
            return None
        path = self.translate_path(self.path)
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                f = open(path + suffix, "rb")
                size = os.fstat(f.fileno()).st_size
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(size))
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                return f
        return super().send_head()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1]) or super().guess_type(path)


class PageServer:
    """The page at http://127.0.0.1:<port>/; `stop` and `start` keep the port."""

    def __init__(self, directory):
        self.directory = directory
        self.handler = functools.partial(PageHandler, directory=directory)
        self.port = 0
        self.missing = set()
        self.server = None
        self.start()

    def start(self):
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), self.handler)
        self.server.missing = self.missing
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()

    def url(self, name="index.html"):
        return f"http://127.0.0.1:{self.port}/{name}"
