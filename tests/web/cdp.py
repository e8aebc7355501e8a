"""A headless Chromium driven through the DevTools protocol, with the standard library only:
a small WebSocket client, the browser started on a fresh profile, a page to drive and more
tabs beside it."""

import base64
import copy
import itertools
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import tempfile
import time
import urllib.parse

from driver import Driver, PageGone


class WebSocket:
    def __init__(self, url):
        u = urllib.parse.urlparse(url)
        self.sock = socket.create_connection((u.hostname, u.port), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {u.path} HTTP/1.1\r\nHost: {u.hostname}:{u.port}\r\n"
                           "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                           f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n").encode())
        head = b""
        while b"\r\n\r\n" not in head:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise ConnectionError("the browser closed the connection")
            head += chunk
        status, _, self.buffer = head.partition(b"\r\n\r\n")
        if b" 101 " not in status.split(b"\r\n")[0]:
            raise ConnectionError(status.decode(errors="replace"))

    def _read(self, n):
        while len(self.buffer) < n:
            chunk = self.sock.recv(1 << 16)
            if not chunk:
                raise ConnectionError("the browser closed the connection")
            self.buffer += chunk
        out, self.buffer = self.buffer[:n], self.buffer[n:]
        return out

    def send(self, text):
        data = text.encode()
        head = bytes([0x81])
        if len(data) < 126:
            head += bytes([0x80 | len(data)])
        elif len(data) < 1 << 16:
            head += bytes([0x80 | 126]) + struct.pack(">H", len(data))
        else:
            head += bytes([0x80 | 127]) + struct.pack(">Q", len(data))
        mask = os.urandom(4)
        self.sock.sendall(head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))

    def receive(self):
        message = b""
        while True:
            b0, b1 = self._read(2)
            n = b1 & 0x7F
            if n == 126:
                n = struct.unpack(">H", self._read(2))[0]
            elif n == 127:
                n = struct.unpack(">Q", self._read(8))[0]
            payload = self._read(n)
            opcode = b0 & 0x0F
            if opcode == 8:
                raise ConnectionError("the browser closed the connection")
            if opcode in (0, 1, 2):
                message += payload
                if b0 & 0x80:
                    return message.decode()


# What Chromium answers to an evaluation whose document went away while it ran.
GONE = re.compile(r"context was destroyed|Cannot find context|target navigated or closed",
                  re.IGNORECASE)


def find_chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser(Driver):
    """One headless Chromium on a fresh profile with one page, asking for the languages given
    (German unless told)."""

    def __init__(self, width=1100, height=840, languages="de-DE,de"):
        self.profile = tempfile.mkdtemp(prefix="dnk-chromium-")
        args = [find_chromium(), "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                f"--lang={languages.split(',')[0]}", f"--accept-lang={languages}",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                f"--user-data-dir={self.profile}", f"--window-size={width},{height}",
                "--remote-debugging-port=0", "about:blank"]
        if os.getuid() == 0:
            args.insert(1, "--no-sandbox")  # the sandbox refuses to run as root
        self.process = subprocess.Popen(args, env=self.environment(),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        text=True)
        url = None
        deadline = time.monotonic() + 60
        while url is None and time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line and self.process.poll() is not None:
                break
            m = re.search(r"DevTools listening on (ws://\S+)", line)
            if m:
                url = m.group(1)
        if url is None:
            self.close()
            raise RuntimeError("chromium did not start")
        self.ws = WebSocket(url)
        self.ids = itertools.count(1)  # one count for the tabs of the connection
        self.consoles = {}  # each tab's console, by its session
        self._attach()

    def _attach(self):
        """Drives a new tab in a window of its own, shown as the first one is."""
        self.target = self.call("Target.createTarget", url="about:blank",
                                newWindow=True)["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=self.target,
                                 flatten=True)["sessionId"]
        for domain in ("Page", "Runtime"):
            self.call(domain + ".enable", session=True)

    def new_tab(self):
        """Another tab of this browser, sharing the first one's storage and locks; closing it
        leaves the browser running."""
        tab = copy.copy(self)
        tab.process = tab.profile = None
        tab._attach()
        return tab

    @property
    def console(self):
        return self.consoles.setdefault(self.session, [])

    def call(self, method, session=False, **params):
        n = next(self.ids)
        message = {"id": n, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        self.ws.send(json.dumps(message))
        while True:
            reply = json.loads(self.ws.receive())
            if reply.get("id") == n:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            self._event(reply)

    def _event(self, event):
        method = event.get("method")
        console = self.consoles.setdefault(event.get("sessionId"), [])
        if method == "Runtime.consoleAPICalled":
            console.append(" ".join(str(a.get("value", a.get("description", "")))
                                    for a in event["params"]["args"]))
        elif method == "Runtime.exceptionThrown":
            console.append(event["params"]["exceptionDetails"].get("text", "exception"))

    def close(self):
        if self.process is None:
            self.call("Target.closeTarget", targetId=self.target)
        else:
            super().close()

    def evaluate(self, expression, await_promise=False):
        try:
            result = self.call("Runtime.evaluate", session=True, expression=expression,
                               returnByValue=True, awaitPromise=await_promise)
        except RuntimeError as e:
            if GONE.search(str(e)):
                raise PageGone(str(e)) from e
            raise
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def go(self, url):
        reply = self.call("Page.navigate", session=True, url=url)
        if reply.get("errorText"):
            raise RuntimeError(f"{url}: {reply['errorText']}")

    def view(self, width, height, ratio=1, touch=False):
        """The page's viewport in CSS pixels at a device pixel ratio; with `touch`, a phone's
        (a mobile viewport and a touch screen)."""
        self.call("Emulation.setDeviceMetricsOverride", session=True, width=width, height=height,
                  deviceScaleFactor=ratio, mobile=touch)
        self.call("Emulation.setTouchEmulationEnabled", session=True, enabled=touch,
                  maxTouchPoints=1)

    def tap(self, x, y):
        self.call("Input.dispatchTouchEvent", session=True, type="touchStart",
                  touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", session=True, type="touchEnd", touchPoints=[])

    def insert_text(self, text):
        """Text as an on-screen keyboard enters it: no key events, into the focused element."""
        self.call("Input.insertText", session=True, text=text)

    def slow_link(self, on):
        """With `on`, a link of 1.6 Mbit/s and 150 ms that bypasses every cache of the page."""
        self.call("Network.enable", session=True)
        self.call("Network.emulateNetworkConditions", session=True, offline=False,
                  latency=150 if on else 0, downloadThroughput=2e5 if on else -1,
                  uploadThroughput=1e5 if on else -1)
        self.call("Network.setCacheDisabled", session=True, cacheDisabled=on)
        self.call("Network.setBypassServiceWorker", session=True, bypass=on)

    def installability_errors(self):
        """What keeps the page from being installed as an app, by Chromium's rules."""
        return self.call("Page.getInstallabilityErrors", session=True)["installabilityErrors"]

    def before_each_load(self, source):
        """Runs the script before the page's own at every load; returns what `forget` takes."""
        return self.call("Page.addScriptToEvaluateOnNewDocument", session=True,
                         source=source)["identifier"]

    def forget(self, script):
        self.call("Page.removeScriptToEvaluateOnNewDocument", session=True, identifier=script)

    def screenshot(self):
        return base64.b64decode(self.call("Page.captureScreenshot", session=True,
                                          format="png")["data"])

    def mouse(self, kind, x, y, button="left", clicks=1):
        self.call("Input.dispatchMouseEvent", session=True, type=kind, x=x, y=y,
                  button=button if kind != "mouseMoved" else "none", clickCount=clicks,
                  buttons=1 if kind == "mousePressed" else 0)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y)

    def key(self, key, code, vk, text=None, alt=False):
        """A key pressed and released, typing `text`; with `alt`, while Alt is held."""
        alt_key = {"key": "Alt", "code": "AltLeft", "windowsVirtualKeyCode": 18, "modifiers": 1}
        params = {"key": key, "code": code, "windowsVirtualKeyCode": vk, "modifiers": int(alt)}
        if alt:
            self.call("Input.dispatchKeyEvent", session=True, type="rawKeyDown", **alt_key)
        self.call("Input.dispatchKeyEvent", session=True, type="keyDown",
                  text="" if alt else text or "", **params)
        self.call("Input.dispatchKeyEvent", session=True, type="keyUp", **params)
        if alt:
            self.call("Input.dispatchKeyEvent", session=True, type="keyUp", **alt_key)
