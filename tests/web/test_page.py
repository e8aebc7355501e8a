"""The browser page in a real headless Chromium, and in Firefox where it is installed: the first
frame, pixel for pixel the desktop build's; a failing storage shown by the game's notice; a short
game with one colour won by clicks on the canvas (the marks and the revealed code read back from
the canvas); the high score and the settings saved, and both found again after a reload, at
twice the scale; the help, the info box and the colour dialog, every font found in the glyph
atlas; a row and a whole game played by keys, with what the live region says after a row and
at the end; the game's menu from the keyboard, and the game ended from it.

Usage: test_page.py <page directory> --desktop-frame <program> --shipped <files...>
Exit code 77 (skipped) without Chromium or emscripten."""

import argparse
import base64
import functools
import http.server
import os
import shutil
import sys
import subprocess
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, find_chromium  # noqa: E402
from marionette import Firefox, find_firefox  # noqa: E402

RED, BLACK, GREY, BLUE, WHITE = "ff0000", "000000", "c0c0c0", "0000ff", "ffffff"

# The defaults on the 1024 x 768 screen: the palette's paint box at 341,496, the board's at
# 469,248, the code's at 469,188, the marks' at 629,248 (screen coordinates).
PALETTE_FIRST, PALETTE_SECOND = (355, 510), (379, 510)
MENU_OPTIONEN, MENU_EINSTELLEN, MENU_SPEICHERN = (424, 161), (428, 180), (428, 206)
FARBEN_MINUS, OPTIONS_OK = (469, 395), (333, 478)
ICH_HABS = (392, 371)
NAME_OK, LIST_WEITER = (511, 466), (512, 546)
HIGHSCORE_CAPTION = (460, 207)
MENU_SPIEL, MENU_HISCORES = (347, 161), (360, 224)
SPIEL_TITLE_OPEN = (320, 165)
MENU_HILFE, MENU_HILFE_HILFE, MENU_HILFE_INFO = (499, 161), (500, 180), (498, 206)
HELP_CAPTION, HELP_CLOSE = (306, 163), (688, 593)
COLOUR_CAPTION, COLOUR_CANCEL = (420, 234), (565, 522)
TEAL = "008080"  # the menu bar's "Spiel" on navy while its menu is open
NOTICE_CAPTION, NOTICE_OK = (400, 296), (490, 459)
NAVY = "000080"
# The list's first line, in large yellow letters: "1." and the name from 374, the score at 656.
FIRST_NAME, AFTER_SHORT_NAME = (374, 290, 430, 310), (440, 290, 600, 310)
YELLOW = "ffff00"


def cell(row, position):
    return 469 + 32 * (position - 1) + 18, 248 + 36 * (row - 1) + 22


def code_peg(position):
    return 469 + 32 * (position - 1) + 18, 210


def mark(position):
    return 637 + 12 * (position - 1), 596


class Failure(Exception):
    pass


class Page:
    def __init__(self, browser, url):
        self.b = browser
        self.url = url

    def load(self):
        self.b.navigate(self.url)
        self.b.wait_for("window.dnkFirstFrame !== undefined", 60, "the first frame")
        self.settle()

    def settle(self, timeout=30):
        self.b.wait_for("Module.dnk.idle()", timeout, "the game to wait for input")

    def view(self, width, height):
        """The browser window's inner size; the page scales the screen to it."""
        self.b.view(width, height)
        self.b.evaluate("new Promise(r => requestAnimationFrame(() => r()))", await_promise=True)

    def scale(self):
        return self.b.evaluate("(() => { const r = document.getElementById('screen')"
                               ".getBoundingClientRect(); return [r.left, r.top, r.width / 1024]; })()")

    def click(self, at, settle=True):
        left, top, scale = self.scale()
        # The middle of the screen pixel, wherever the page shows it.
        self.b.click(left + (at[0] + 0.5) * scale, top + (at[1] + 0.5) * scale)
        if settle:
            self.settle()

    def type(self, text):
        for ch in text:
            self.b.key(ch, "Key" + ch.upper(), ord(ch.upper()), text=ch)
        self.settle()

    # Keys of the board, one character each: digits and "+" typed, "<" and ">" the arrows, " "
    # Space, "E" Enter.
    BOARD_KEYS = {
        "<": ("ArrowLeft", "ArrowLeft", 37, None), ">": ("ArrowRight", "ArrowRight", 39, None),
        " ": (" ", "Space", 32, " "), "E": ("Enter", "Enter", 13, "\r"),
        "+": ("+", "Equal", 187, "+"),
    }

    def play_keys(self, keys, settle=True):
        for k in keys:
            if k.isdigit():
                self.b.key(k, "Digit" + k, ord(k), text=k)
            else:
                self.b.key(*self.BOARD_KEYS[k][:3], text=self.BOARD_KEYS[k][3])
        if settle:
            self.settle()

    def announced(self):
        """What the live region says now."""
        return self.b.evaluate("document.getElementById('ansage').textContent")

    def expect_said(self, text, what):
        said = self.announced()
        if said != text:
            raise Failure(f"{what}: the live region says {said!r}, expected {text!r}")

    def audio_runs(self):
        """Whether this browser can sound at all (a headless one may have no audio output)."""
        return self.b.evaluate(
            "new Promise(resolve => { const a = new AudioContext();"
            " a.resume().then(() => resolve(a.state === 'running'));"
            " setTimeout(() => resolve(a.state === 'running'), 2000); })", await_promise=True)

    def pixel(self, at):
        rgba = self.b.evaluate(
            f"Array.from(document.getElementById('screen').getContext('2d')"
            f".getImageData({at[0]}, {at[1]}, 1, 1).data)")
        return "".join(f"{v:02x}" for v in rgba[:3])

    def count(self, area, colour):
        """Pixels of the colour in the area (left, top, right, bottom)."""
        l, t, r, b = area
        rgb = [int(colour[i:i + 2], 16) for i in (0, 2, 4)]
        return self.b.evaluate(
            f"(() => {{ const d = document.getElementById('screen').getContext('2d')"
            f".getImageData({l}, {t}, {r - l}, {b - t}).data; let n = 0;"
            f" for (let i = 0; i < d.length; i += 4)"
            f" if (d[i] === {rgb[0]} && d[i + 1] === {rgb[1]} && d[i + 2] === {rgb[2]}) ++n;"
            f" return n; }})()")

    def canvas_rgb(self):
        rgba = base64.b64decode(self.b.evaluate(
            "(() => { const c = document.getElementById('screen');"
            " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            " let s = ''; for (let i = 0; i < d.length; i += 0x8000)"
            " s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));"
            " return btoa(s); })()"))
        return bytes(b for i, b in enumerate(rgba) if i % 4 != 3)

    def expect(self, at, colour, what):
        got = self.pixel(at)
        if got != colour:
            keep = os.environ.get("E2E_KEEP")
            if keep:
                with open(keep, "wb") as f:
                    f.write(self.b.screenshot())
            raise Failure(f"{what}: {got} at {at}, expected {colour}; console: {self.b.console}")


def desktop_frame(program, shipped):
    """The desktop build's first frame, from the same shipped files, as raw RGB."""
    with tempfile.TemporaryDirectory() as game:
        for f in shipped:
            shutil.copy(f, game)
        out = os.path.join(game, "frame.rgb")
        subprocess.run([program, game, out], check=True, timeout=60)
        with open(out, "rb") as f:
            return f.read()


def compare_frames(page_rgb, desktop_rgb, width=1024):
    if len(page_rgb) != len(desktop_rgb):
        raise Failure(f"the canvas holds {len(page_rgb)} bytes, the desktop {len(desktop_rgb)}")
    wrong = [i // 3 for i in range(0, len(page_rgb), 3) if page_rgb[i:i + 3] != desktop_rgb[i:i + 3]]
    if wrong:
        xs = [i % width for i in wrong]
        ys = [i // width for i in wrong]
        raise Failure(f"{len(wrong)} pixels of the first frame differ from the desktop's, "
                      f"within {min(xs)},{min(ys)} to {max(xs)},{max(ys)}")


def first_row_by_keys(page):
    """A row of the six-colour game typed in and committed: the live region says what its marks
    show. Should the row happen to match the code, the page is loaded afresh (nothing has been
    saved yet) and a new game tried."""
    for _ in range(3):
        page.play_keys("1234")
        page.play_keys("E", settle=False)
        page.settle(60)
        marks = [page.pixel(mark(p)) for p in range(1, 5)]
        black, white = marks.count(BLACK), marks.count(WHITE)
        if black == 4:
            page.expect_said("Reihe 1: 4 schwarz. Gewonnen mit 756 Punkten.", "a first row won")
            page.load()
            continue
        words = ([f"{black} schwarz"] if black else []) + ([f"{white} weiß"] if white else [])
        page.expect_said(f"Reihe 1: {', '.join(words) or 'keine Marke'}.", "the first row")
        return
    raise Failure("three games in a row were won by the same first row")


def play(page, desktop_rgb):
    page.load()
    compare_frames(page.canvas_rgb(), desktop_rgb)
    first_row_by_keys(page)

    # The browser's storage refuses: the game's notice of a failed save.
    page.b.evaluate("window.workingSyncfs = FS.syncfs;"
                    " FS.syncfs = (populate, done) => done(new Error('quota'))")
    page.click(MENU_OPTIONEN)
    page.click(MENU_SPEICHERN)
    page.expect(NOTICE_CAPTION, NAVY, "the notice of the failed save")
    page.click(NOTICE_OK)
    page.b.evaluate("FS.syncfs = window.workingSyncfs")
    page.expect(NOTICE_CAPTION, GREY, "the notice closed")
    page.expect(PALETTE_SECOND, BLUE, "six colours at the start")
    page.expect(code_peg(1), GREY, "the code is covered")

    # Options: one colour only.
    page.click(MENU_OPTIONEN)
    page.click(MENU_EINSTELLEN)
    for _ in range(5):
        page.click(FARBEN_MINUS)
        time.sleep(0.6)  # presses apart, not a double click
    page.click(OPTIONS_OK)
    page.expect(PALETTE_SECOND, GREY, "one colour after the options")
    if not page.announced().startswith("Spiel abgebrochen. Der Code war: "):
        raise Failure(f"the game ended by the options is said as {page.announced()!r}")

    # The one colour in every position of the first row, carried from the palette.
    for p in range(1, 5):
        page.click(PALETTE_FIRST)
        page.click(cell(10, p))
        page.expect(cell(10, p), RED, f"the peg placed at position {p}")
    page.click(ICH_HABS, settle=False)
    # The fanfare plays while the revealed code shows; then the name is asked for.
    page.settle(60)
    for p in range(1, 5):
        page.expect(code_peg(p), RED, f"revealed code, position {p}")
        page.expect(mark(p), BLACK, f"mark {p} of the winning row")
    page.expect_said("Reihe 1: 4 schwarz. Gewonnen mit 21 Punkten.", "the won game")
    if page.audio_runs() and not page.b.evaluate("Module.dnk.soundsPlayed"):
        raise Failure("no sound heard: the first click did not unlock the page's audio")
    page.type("Web")
    page.click(NAME_OK)
    page.click(LIST_WEITER)
    page.click(MENU_OPTIONEN)
    page.click(MENU_SPEICHERN)

    # A reload starts the game again from the browser's storage.
    page.load()
    page.expect(PALETTE_FIRST, RED, "the one colour after the reload")
    page.expect(PALETTE_SECOND, GREY, "the saved settings after the reload")
    # A window twice the screen's size shows it twice as large, and clicks still hit.
    page.view(2100, 1600)
    if page.scale() != [26, 32, 2]:
        raise Failure(f"the page shows the screen at {page.scale()} in a 2100 x 1600 window")
    page.click(MENU_SPIEL)
    page.click(MENU_HISCORES)
    if not page.count(FIRST_NAME, YELLOW) or page.count(AFTER_SHORT_NAME, YELLOW):
        raise Failure("the high score list after the reload does not begin with the short name")
    page.click(LIST_WEITER)

    # The help, the info box and the colour dialog show (and draw with the atlas's fonts).
    page.click(MENU_HILFE)
    page.click(MENU_HILFE_HILFE)
    page.expect(HELP_CAPTION, NAVY, "the help window")
    page.click(HELP_CLOSE)
    page.expect(HELP_CAPTION, TEAL, "the help window closed")
    page.click(MENU_HILFE)
    page.click(MENU_HILFE_INFO)
    page.b.key("Enter", "Enter", 13, text="\r")
    page.settle()
    page.click(PALETTE_FIRST)
    page.click(PALETTE_FIRST)
    page.expect(COLOUR_CAPTION, NAVY, "the colour dialog")
    page.click(COLOUR_CANCEL)
    page.expect(COLOUR_CAPTION, GREY, "the colour dialog closed")

    # A whole game by keys: "Neues Spiel" by Alt+N, the row typed in and rearranged on the
    # board's cursor, committed with Enter, the name entered and the list closed.
    page.expect_said("", "the reloaded page before a row")
    page.b.key("n", "KeyN", ord("N"), alt=True)
    page.settle()
    page.play_keys("11< > >+<<1")
    for p in range(1, 5):
        page.expect(cell(10, p), RED, f"the peg typed at position {p}")
    page.play_keys("E", settle=False)
    page.settle(60)
    page.expect(mark(1), BLACK, "the row committed by Enter")
    page.expect_said("Reihe 1: 4 schwarz. Gewonnen mit 21 Punkten.", "the game won by keys")
    page.type("Tasten")
    page.play_keys("E")
    page.expect(HIGHSCORE_CAPTION, NAVY, "the high-score list")
    page.play_keys("E")
    page.expect(HIGHSCORE_CAPTION, GREY, "the high-score list closed")

    # The keyboard: Alt+S opens the game's menu, B ends the game, and the page says so.
    page.b.key("s", "KeyS", ord("S"), alt=True)
    page.settle()
    page.expect(SPIEL_TITLE_OPEN, NAVY, "the game's menu opened by Alt+S")
    page.b.key("b", "KeyB", ord("B"), text="b")
    page.b.wait_for("document.getElementById('status').style.display === 'block'", 30,
                    "the page's line that the game has ended")
    # Every font the game drew with was in the glyph atlas (Chromium's console tells).
    missing = [line for line in page.b.console if "glyph atlas" in line]
    if missing:
        raise Failure(f"fonts drawn with a stand-in: {missing}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("page")
    parser.add_argument("--desktop-frame", required=True)
    parser.add_argument("--shipped", nargs="+", required=True)
    args = parser.parse_args()
    if not find_chromium():
        print("chromium missing, skipped")
        return 77
    directory = args.page
    if not os.path.exists(os.path.join(directory, "index.html")) and not shutil.which("emcc"):
        print("emscripten missing, the page is not built, skipped")
        return 77
    if not os.path.exists(os.path.join(directory, "index.html")):
        print(f"{directory}/index.html missing: build the page first (make web)")
        return 1
    handler = functools.partial(Quiet, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    desktop = desktop_frame(args.desktop_frame, args.shipped)
    browsers = [("Chromium", Browser)]
    if find_firefox():
        browsers.append(("Firefox", Firefox))
    else:
        print("firefox missing, played in Chromium only")
    try:
        for name, start in browsers:
            browser = start()
            try:
                page = Page(browser, url)
                page.view(1024, 768)
                play(page, desktop)
            except (Failure, TimeoutError) as e:
                print(f"{name}: {e}")
                return 1
            finally:
                browser.close()
            print(f"played in {name}")
    finally:
        server.shutdown()
    return 0


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


if __name__ == "__main__":
    sys.exit(main())
