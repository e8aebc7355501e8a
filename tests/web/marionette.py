"""A headless Firefox driven through its Marionette protocol, with the standard library only,
offering what cdp.Browser offers the page's test."""

import base64
import copy
import itertools
import json
import math
import os
import re
import shutil
import socket
import subprocess
import tempfile
import time

from driver import Driver, PageGone

# A quiet profile: no first-run pages, no updates, no reports; Marionette on a free port.
PREFS = {
    "marionette.port": 0,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "app.update.disabledForTesting": True,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "browser.safebrowsing.update.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "extensions.update.enabled": False,
    "browser.region.network.url": "",
}


# WebDriver's codes of the keys that type no character.
SPECIAL_KEYS = {"Enter": "\ue007", "Escape": "\ue00c", "Tab": "\ue004", "ArrowLeft": "\ue012",
                "ArrowRight": "\ue014", "PageDown": "\ue00f", "F1": "\ue031", "F3": "\ue033",
                "F4": "\ue034"}


# What Marionette answers to a script whose document went away while it ran.
GONE = re.compile(r"unloaded|navigated|no such (frame|window)|discarded|actor.*destroyed",
                  re.IGNORECASE)


def find_firefox():
    for name in ("firefox-esr", "firefox"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Firefox(Driver):
    """One headless Firefox on a fresh profile, asking for the languages given (German unless
    told)."""

    def __init__(self, languages="de-DE,de"):
        self.profile = tempfile.mkdtemp(prefix="dnk-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for k, v in dict(PREFS, **{"intl.accept_languages": languages}).items():
                f.write(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n")
        self.process = subprocess.Popen(
            [find_firefox(), "--headless", "--marionette", "--no-remote", "--profile", self.profile],
            env=self.environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.console = []
        port_file = os.path.join(self.profile, "MarionetteActivePort")
        deadline = time.monotonic() + 60
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.close()
                raise RuntimeError("firefox did not start")
            time.sleep(0.1)
        self.sock = socket.create_connection(("127.0.0.1", int(open(port_file).read())), timeout=60)
        self.stream = self.sock.makefile("rb")
        self.ids = itertools.count(1)  # one count for the windows of the session
        self._read()  # the greeting
        self.handle = None
        self.call("WebDriver:NewSession", capabilities={})
        self.handle = self.call("WebDriver:GetWindowHandle")["value"]
        self.current = [self.handle]  # the window that commands go to, shared by all

    def new_tab(self):
        """The page in another window of this browser, sharing the first one's storage and
        locks (a window rather than a tab, so that neither is in the background); closing it
        leaves the browser running."""
        tab = copy.copy(self)
        tab.process = tab.profile = None
        tab.handle = self.call("WebDriver:NewWindow", type="window")["handle"]
        return tab

    def _read(self):
        length = b""
        while not length.endswith(b":"):
            byte = self.stream.read(1)
            if not byte:
                raise ConnectionError("firefox closed the connection")
            length += byte
        return json.loads(self.stream.read(int(length[:-1])))

    def call(self, command, **params):
        if self.handle is not None and self.current[0] != self.handle:
            self.current[0] = self.handle
            self.call("WebDriver:SwitchToWindow", handle=self.handle)
        n = next(self.ids)
        data = json.dumps([0, n, command, params]).encode()
        self.sock.sendall(str(len(data)).encode() + b":" + data)
        while True:
            reply = self._read()
            if reply[0] == 1 and reply[1] == n:
                if reply[2]:
                    raise RuntimeError(f"{command}: {reply[2]}")
                return reply[3]

    def evaluate(self, expression, await_promise=False):
        # Evaluated in the page's global scope as the DevTools do; WebDriver awaits a promise.
        try:
            return self.call("WebDriver:ExecuteScript", script="return (0, eval)(arguments[0]);",
                             args=[expression])["value"]
        except RuntimeError as e:
            if GONE.search(str(e)):
                raise PageGone(str(e)) from e
            raise

    def go(self, url):
        self.call("WebDriver:Navigate", url=url)

    def view(self, width, height, ratio=1, touch=False):
        """Sizes the window so that its inner part is width x height. Firefox emulates neither
        another pixel ratio nor a phone: with `touch` only the taps are a finger's."""
        if ratio != 1:
            raise ValueError("Firefox keeps its device pixel ratio")
        self.call("WebDriver:SetWindowRect", width=width, height=height)
        inner = self.evaluate("[innerWidth, innerHeight]")
        self.call("WebDriver:SetWindowRect", width=2 * width - inner[0],
                  height=2 * height - inner[1])

    def screenshot(self):
        return base64.b64decode(self.call("WebDriver:TakeScreenshot", full=False)["value"])

    # WebDriver takes whole CSS pixels: the one that holds the point, as the browser would.
    def click(self, x, y):
        self.call("WebDriver:PerformActions", actions=[{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": math.floor(x), "y": math.floor(y),
                         "origin": "viewport"},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}])

    def tap(self, x, y):
        self.call("WebDriver:PerformActions", actions=[{
            "type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"},
            "actions": [{"type": "pointerMove", "x": math.floor(x), "y": math.floor(y),
                         "origin": "viewport"},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}])
        self.call("WebDriver:ReleaseActions")

    def key(self, key, code, vk, text=None, alt=False):
        """A key pressed and released, typing `text`; with `alt`, while Alt is held."""
        value = SPECIAL_KEYS.get(key) or text or key
        actions = [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
        if alt:
            actions = ([{"type": "keyDown", "value": "\ue00a"}] + actions +
                       [{"type": "keyUp", "value": "\ue00a"}])
        self.call("WebDriver:PerformActions", actions=[
            {"type": "key", "id": "keyboard", "actions": actions}])

    def close(self):
        if self.process is None:
            self.call("WebDriver:CloseWindow")
        else:
            super().close()

    def ask_to_quit(self):
        try:
            self.call("Marionette:Quit")
        except (OSError, RuntimeError, AttributeError):
            self.process.terminate()
