"""Figures of the browser page in a headless Chromium: the time from load to the first frame,
on the loopback beside the floor (a blank page that shows one frame of a canvas of the screen's
size, from a server of the same kind, the two loaded in turn), and on a simulated slow link
(1.6 Mbit/s, 150 ms), at the first visit and again from the page's offline cache; the size of
what the page transfers, plain and compressed; and the time the page spends on one move of the
carried peg (beside the desktop build's, when its benchmark program is given).

Usage: web_bench.py <page directory> [--desktop-bench <bench_board>]"""

import argparse
import gzip
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from cdp import Browser, find_chromium  # noqa: E402
from serve import PageServer  # noqa: E402

PALETTE_FIRST = (355, 510)  # the first colour of the palette on the 1024 x 768 screen
LOADS, SLOW_LOADS, MOVES = 9, 3, 2000
# The slow link: 1.6 Mbit/s down, 750 kbit/s up, 150 ms of latency.
SLOW = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8,
        "uploadThroughput": 0.75e6 / 8}


# The floor: a page that shows one frame of a canvas of the screen's size, as the game's first
# frame does (its pixels made in the page, put into the canvas, the canvas shown).
FLOOR = """<!doctype html>
<html><head><meta charset="utf-8"><title>floor</title>
<style>html, body { margin: 0; background: #000; }</style></head>
<body><canvas id="screen" width="1024" height="768"></canvas>
<script>
const context = document.getElementById("screen").getContext("2d");
const frame = new ImageData(1024, 768);
for (let i = 0; i < frame.data.length; i += 4) frame.data.set([0, 128, 128, 255], i);
context.putImageData(frame, 0, 0);
window.dnkFirstFrame = performance.now();
</script></body></html>
"""


def compressed(data, suffix):
    if suffix == ".gz":
        return gzip.compress(data, 9)
    return subprocess.run(["brotli", "-c", "-q", "11"], input=data, check=True,
                          capture_output=True).stdout


def sizes(directory):
    """The page's files, plain and as sent compressed (the .br and .gz beside them, or made
    here for a page built without them)."""
    totals = {"": 0, ".gz": 0, ".br": 0}
    names = [n for n in os.listdir(directory) if not n.endswith((".br", ".gz"))]
    for name in names:
        with open(os.path.join(directory, name), "rb") as f:
            data = f.read()
        totals[""] += len(data)
        for suffix in (".gz", ".br"):
            beside = os.path.join(directory, name + suffix)
            if os.path.exists(beside):
                totals[suffix] += os.path.getsize(beside)
            elif suffix == ".gz" or shutil.which("brotli"):
                totals[suffix] += len(compressed(data, suffix))
    print(f"page size ({len(names)} files): {totals[''] / 1e6:.2f} MB, "
          f"gzip {totals['.gz'] / 1e6:.2f} MB, brotli {totals['.br'] / 1e6:.2f} MB")


def first_frame(browser, url, timeout=60):
    browser.navigate(url)
    browser.wait_for("window.dnkFirstFrame !== undefined", timeout, "the first frame")
    return browser.evaluate("window.dnkFirstFrame")


def complete_picture(browser, url, timeout=60):
    """The first frame, and the last one shown before the game first waits for input (the
    floor's only frame is both)."""
    first = first_frame(browser, url, timeout)
    browser.wait_for("!window.Module || Module.dnk.idle()", timeout, "the game to wait for input")
    return first, browser.evaluate("window.dnkLastFrame || window.dnkFirstFrame")


def report(what, times):
    print(f"{what}: median {statistics.median(times):.0f} ms "
          f"(of {len(times)} loads: {', '.join(f'{t:.0f}' for t in times)})")


def beside_the_floor(browser, server):
    """The page's first frame and the floor's, loaded in turn from servers of the same kind,
    each load fetching every file from its server."""
    browser.call("Network.enable", session=True)
    browser.call("Network.setCacheDisabled", session=True, cacheDisabled=True)
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "index.html"), "w") as f:
            f.write(FLOOR)
        floor_server = PageServer(directory)
        try:
            # A first load of each, so that neither pays for a cold start of the browser.
            complete_picture(browser, floor_server.url())
            complete_picture(browser, server.url())
            page, floor = [], []
            for _ in range(LOADS):
                floor.append(complete_picture(browser, floor_server.url()))
                page.append(complete_picture(browser, server.url()))
        finally:
            floor_server.stop()
            browser.call("Network.setCacheDisabled", session=True, cacheDisabled=False)
    floor_ms = statistics.median(t for t, _ in floor)
    report("blank canvas page, the floor: load to its frame", [t for t, _ in floor])
    for what, i in (("load to first frame", 0), ("load to complete picture", 1)):
        times = [p[i] for p in page]
        report(what, times)
        print(f"  beside the floor: {statistics.median(times) / floor_ms:.2f}x")


def first_frames(browser, server, offline_cache):
    beside_the_floor(browser, server)
    origin = server.url("")[:-1]
    browser.call("Network.enable", session=True)
    browser.call("Network.emulateNetworkConditions", session=True, **SLOW)
    first, again = [], []
    for _ in range(SLOW_LOADS):
        browser.call("Storage.clearDataForOrigin", session=True, origin=origin,
                     storageTypes="all")
        browser.call("Network.setCacheDisabled", session=True, cacheDisabled=True)
        first.append(first_frame(browser, server.url(), 180))
        # The next visit, with the page's own cache where it keeps one.
        browser.call("Network.setCacheDisabled", session=True, cacheDisabled=False)
        if offline_cache:
            browser.evaluate("navigator.serviceWorker.ready.then(r => r.active.state)",
                             await_promise=True)
            browser.wait_for("navigator.serviceWorker.controller !== null", 60)
        again.append(first_frame(browser, server.url(), 180))
    report("load to first frame on 1.6 Mbit/s, 150 ms, first visit", first)
    report("load to first frame on 1.6 Mbit/s, 150 ms, next visit", again)
    browser.call("Network.emulateNetworkConditions", session=True, offline=False, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
    browser.navigate(server.url())


def memory_after_start(browser, server):
    """The page's memory once the game first waits for input: the program's (the WebAssembly
    memory, which never shrinks) and the page's JavaScript heap."""
    complete_picture(browser, server.url())
    browser.call("Performance.enable", session=True)
    browser.call("HeapProfiler.collectGarbage", session=True)
    metrics = browser.call("Performance.getMetrics", session=True)["metrics"]
    js = next(m["value"] for m in metrics if m["name"] == "JSHeapUsedSize")
    wasm = browser.evaluate("Module.HEAPU8.buffer.byteLength")
    print(f"memory after start: program {wasm / 2**20:.1f} MB, JavaScript heap {js / 2**20:.1f} MB")


def peg_moves(browser):
    browser.wait_for("window.dnkFirstFrame !== undefined && Module.dnk.idle()", 60)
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
    server = PageServer(args.page)
    browser = Browser()
    try:
        browser.call("Emulation.setDeviceMetricsOverride", session=True, width=1024, height=768,
                     deviceScaleFactor=1, mobile=False)
        first_frames(browser, server, os.path.exists(os.path.join(args.page, "sw.js")))
        memory_after_start(browser, server)
        peg_moves(browser)
    finally:
        browser.close()
        server.stop()
    if args.desktop_bench:
        subprocess.run([args.desktop_bench, "--benchmark_filter=BM_PegMove/4|BM_PegMoveShown"], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
