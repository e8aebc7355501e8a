"""What the drivers of both browsers share: waiting for the page across navigations, and ending
the browser."""

import os
import shutil
import subprocess
import time


class PageGone(Exception):
    """The document that an evaluation ran in went away under it (a navigation or a reload)."""


# An expression evaluated together with the state of the document it runs in, so that an error
# thrown while that document is still loading tells itself from one in a loaded page.
GUARDED = ("(() => {{ const state = document.readyState; try {{ return {{ state,"
           " value: ({expression}) }}; }} catch (e) {{ return {{ state, error: String(e) +"
           " (e && e.stack ? ' at ' + e.stack : '') }}; }} }})()")

# A mark on the document shown now: a new document has none (a window may outlive its first
# document; a document never does).
MARK = "document.dnkDriverOld"


class Driver:
    process = None
    profile = None

    def evaluate(self, expression, await_promise=False):
        """The expression's value in the page; RuntimeError for an error it throws, PageGone
        when the document went away while it ran."""
        raise NotImplementedError

    def go(self, url):
        raise NotImplementedError

    def wait_for(self, expression, timeout=60, what=None):
        """The expression's value once it is true; TimeoutError after `timeout` seconds. A
        document still loading, or replaced while the expression ran, counts as "not yet"; an
        error thrown in a loaded document fails at once with its message."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                answer = self.evaluate(GUARDED.format(expression=expression))
            except PageGone:
                answer = None
            if answer and "error" in answer:
                if answer["state"] != "loading":
                    raise RuntimeError(f"{expression}: {answer['error']}; "
                                       f"console: {getattr(self, 'console', [])}")
            elif answer and answer["value"]:
                return answer["value"]
            time.sleep(0.05)
        raise TimeoutError(f"waited {timeout} s for {what or expression}; "
                           f"console: {getattr(self, 'console', [])}")

    def new_document(self, action, what, timeout=60):
        """Runs `action` (which loads a document) and returns once a new document has replaced
        the one shown before and is parsed, so that nothing after it reads the old one."""
        self.evaluate(f"{MARK} = true")
        action()
        self.wait_for(f"{MARK} === undefined && document.readyState !== 'loading'", timeout,
                      what)

    def navigate(self, url):
        self.new_document(lambda: self.go(url), f"the new document of {url}")

    def reload_by(self, expression):
        """Evaluates an expression that reloads the page (a button of its own, say)."""
        self.new_document(lambda: self.evaluate(expression), f"the page reloaded by {expression}")

    def environment(self):
        """The browser's environment: its home and XDG directories inside its profile, so that
        it keeps nothing in those of the person running the test."""
        home = os.path.join(self.profile, "home")
        env = dict(os.environ, HOME=home)
        for name, sub in (("XDG_CONFIG_HOME", ".config"), ("XDG_CACHE_HOME", ".cache"),
                          ("XDG_DATA_HOME", ".local/share")):
            env[name] = os.path.join(home, sub)
            os.makedirs(env[name], exist_ok=True)
        return env

    def ask_to_quit(self):
        self.process.terminate()

    def close(self):
        if self.process is not None and self.process.poll() is None:
            self.ask_to_quit()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.profile:
            shutil.rmtree(self.profile, ignore_errors=True)
