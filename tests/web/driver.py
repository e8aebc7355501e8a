"""What the drivers of both browsers share: waiting for the page, and ending the browser."""

import os
import shutil
import subprocess
import time


class Driver:
    process = None
    profile = None

    def evaluate(self, expression, await_promise=False):
        raise NotImplementedError

    def wait_for(self, expression, timeout=60, what=None):
        """The expression's value once it is true; TimeoutError after `timeout` seconds."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.05)
        raise TimeoutError(f"waited {timeout} s for {what or expression}; "
                           f"console: {getattr(self, 'console', [])}")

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
