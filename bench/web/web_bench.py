"""Figures of the browser page in a headless Chromium: the time from load to the first frame,
the compressed size of what the page transfers, and the time the page spends on one move of
the carried peg (beside the desktop build's, when its benchmark program is given).

Usage: web_bench.py <page directory> [--desktop-bench <bench_board>]"""

import argparse
import functools
import gzip
import http.server
import os
import shutil
import statistics
import subprocess
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from cdp import Browser, find_chromium  # noqa: E402

PAGE_FILES = ("index.html", "dnk.js", "dnk.wasm", "dnk.data")
PALETTE_FIRST = (355, 510)  # the first colour of the palette on the 1024 x 768 screen
LOADS, MOVES = 5, 2000


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def sizes(directory):
    raw = gz = br = 0
    brotli = shutil.which("brotli")
    for name in PAGE_FILES:
        with open(os.path.join(directory, name), "rb") as f:
            data = f.read()
        raw += len(data)
        gz += len(gzip.compress(data, 9))
        if brotli:
            br += len(subprocess.run([brotli, "-c", "-q", "11"], input=data, check=True,
                                     capture_output=True).stdout)
    print(f"page size: {raw / 1e6:.2f} MB, gzip -9 {gz / 1e6:.2f} MB"
          + (f", brotli -q 11 {br / 1e6:.2f} MB" if brotli else ""))


def first_frames(browser, url):
    times = []
    for _ in range(LOADS):
        browser.navigate(url)
        times.append(browser.wait_for("window.dnkFirstFrame", 60, "the first frame"))
    print(f"load to first frame: median {statistics.median(times):.0f} ms "
          f"(of {LOADS} loads: {', '.join(f'{t:.0f}' for t in times)})")


def peg_moves(browser):
    browser.wait_for("Module.dnk.idle()", 30)
    browser.click(*PALETTE_FIRST)  # the peg is carried from here on
    browser.wait_for("Module.dnk.idle()", 30)
    browser.call("Performance.enable", session=True)

    def task_seconds():
        metrics = browser.call("Performance.getMetrics", session=True)["metrics"]
        return next(m["value"] for m in metrics if m["name"] == "TaskDuration")

    before = task_seconds()
    wall = browser.evaluate(f"""new Promise(resolve => {{
        const t0 = performance.now();
        for (let i = 0; i < {MOVES}; ++i) {{
          const d = i & 1 ? 3 : 0;
          Module.dnk.push({{ type: 0, x: 520 + d, y: 420 + d }});
        }}
        const poll = () => Module.dnk.idle() ? resolve(performance.now() - t0) : setTimeout(poll, 1);
        setTimeout(poll, 1);
      }})""", await_promise=True)
    cpu = task_seconds() - before
    print(f"carried-peg move in the page: {wall * 1000 / MOVES:.1f} us wall, "
          f"{cpu * 1e6 / MOVES:.1f} us of the page's main thread (of {MOVES} moves)")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("page")
    parser.add_argument("--desktop-bench")
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.page, "index.html")):
        print(f"{args.page}/index.html missing (make web): page benchmarks skipped")
        return 0
    sizes(args.page)
    if not find_chromium():
        print("chromium missing: page timings skipped")
        return 0
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Quiet, directory=args.page))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    browser = Browser()
    try:
        browser.call("Emulation.setDeviceMetricsOverride", session=True, width=1024, height=768,
                     deviceScaleFactor=1, mobile=False)
        first_frames(browser, f"http://127.0.0.1:{server.server_address[1]}/index.html")
        peg_moves(browser)
    finally:
        browser.close()
        server.shutdown()
    if args.desktop_bench:
        subprocess.run([args.desktop_bench, "--benchmark_filter=BM_PegMove/4|BM_PegMoveShown"], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
