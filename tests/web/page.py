"""The page as the test plays it, in either browser: loading and waiting for the game, the
viewport, clicks and taps at screen pixels wherever the page shows them, typing, and the
screen's pixels read back from the page."""

import base64
import os
import subprocess


class Failure(Exception):
    pass


SCREEN = "Module.dnk.frame"  # the canvas that holds the screen's pixels, one for one


class Page:
    def __init__(self, browser, url):
        self.b = browser
        self.url = url
        self.touch = False

    def load(self):
        self.b.navigate(self.url)
        self.b.wait_for("window.dnkFirstFrame !== undefined", 60, "the first frame")
        self.settle()

    def settle(self, timeout=30):
        self.b.wait_for("Module.dnk.idle()", timeout, "the game to wait for input")

    def view(self, width, height, ratio=1, touch=False):
        """The viewport in CSS pixels at a device pixel ratio, a phone's (touch) or not; the
        page scales the screen to it."""
        self.touch = touch
        self.b.view(width, height, ratio, touch)
        self.b.evaluate("new Promise(r => requestAnimationFrame(() => r()))", await_promise=True)

    def screen_size(self):
        """The virtual screen's size; the picture may hold room beside it (a phone's)."""
        return self.b.evaluate("Module.dnk.screenSize()")

    def picture_width(self):
        return self.b.evaluate(f"{SCREEN}.width")

    def shown(self):
        """The screen's place in CSS pixels and the CSS pixels of one screen pixel."""
        p = self.placement()
        return [p["x"] / p["ratio"], p["y"] / p["ratio"], p["scale"] / p["ratio"]]

    def placement(self):
        """The screen's corner on the canvas in device pixels, the device pixels of one of its
        pixels, the device pixel ratio, and the part of the picture shown ("part")."""
        return self.b.evaluate("Module.dnk.placement()")

    def scale(self):
        """The device pixels of one screen pixel."""
        return self.placement()["scale"]

    def click(self, at, settle=True):
        left, top, size = self.shown()
        # The middle of the screen pixel, wherever the page shows it.
        x, y = left + (at[0] + 0.5) * size, top + (at[1] + 0.5) * size
        if self.touch:
            self.b.tap(x, y)
        else:
            self.b.click(x, y)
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

    def said(self):
        """The lines of the live region's log, the last said last."""
        return self.b.evaluate(
            "Array.from(document.getElementById('ansage').children, e => e.textContent)")

    def announced(self):
        """What the live region said last."""
        lines = self.said()
        return lines[-1] if lines else ""

    def expect_said(self, text, what):
        """The text among the lines the live region said lately."""
        lines = self.said()
        if text not in lines:
            raise Failure(f"{what}: the live region said {lines!r}, not {text!r}")

    def audio_runs(self):
        """Whether this browser can sound at all (a headless one may have no audio output)."""
        return self.b.evaluate(
            "new Promise(resolve => { const a = new AudioContext();"
            " a.resume().then(() => resolve(a.state === 'running'));"
            " setTimeout(() => resolve(a.state === 'running'), 2000); })", await_promise=True)

    def pixel(self, at):
        rgba = self.b.evaluate(
            f"Array.from({SCREEN}.getContext('2d').getImageData({at[0]}, {at[1]}, 1, 1).data)")
        return "".join(f"{v:02x}" for v in rgba[:3])

    def count(self, area, colour):
        """Pixels of the colour in the area (left, top, right, bottom)."""
        l, t, r, b = area
        rgb = [int(colour[i:i + 2], 16) for i in (0, 2, 4)]
        return self.b.evaluate(
            f"(() => {{ const d = {SCREEN}.getContext('2d')"
            f".getImageData({l}, {t}, {r - l}, {b - t}).data; let n = 0;"
            f" for (let i = 0; i < d.length; i += 4)"
            f" if (d[i] === {rgb[0]} && d[i + 1] === {rgb[1]} && d[i + 2] === {rgb[2]}) ++n;"
            f" return n; }})()")

    def canvas_rgb(self):
        rgba = base64.b64decode(self.b.evaluate(
            f"(() => {{ const c = {SCREEN};"
            " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            " let s = ''; for (let i = 0; i < d.length; i += 0x8000)"
            " s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));"
            " return btoa(s); })()"))
        return bytes(b for i, b in enumerate(rgba) if i % 4 != 3)

    def area_rgb(self, area):
        """The screen's pixels in the area (left, top, right, bottom), as RGB bytes."""
        l, t, r, b = area
        rgba = self.b.evaluate(
            f"Array.from({SCREEN}.getContext('2d').getImageData({l}, {t}, {r - l}, {b - t}).data)")
        return bytes(v for i, v in enumerate(rgba) if i % 4 != 3)

    def screenshot_rgb(self):
        """What the browser shows, in device pixels: (width, height, RGB bytes)."""
        png = self.b.screenshot()
        width = int.from_bytes(png[16:20], "big")
        height = int.from_bytes(png[20:24], "big")
        rgb = subprocess.run(["convert", "png:-", "-depth", "8", "rgb:-"], input=png,
                             capture_output=True, check=True).stdout
        return width, height, rgb

    def expect(self, at, colour, what):
        got = self.pixel(at)
        if got != colour:
            self.keep_screenshot()
            raise Failure(f"{what}: {got} at {at}, expected {colour}; console: {self.b.console}")

    def keep_screenshot(self):
        keep = os.environ.get("E2E_KEEP")
        if keep:
            with open(keep, "wb") as f:
                f.write(self.b.screenshot())
