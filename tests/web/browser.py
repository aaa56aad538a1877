"""A headless Chromium of its own, driven through its DevTools protocol, showing the site that
a server of its own serves from a folder. Both stop within a bound when the test ends."""

import base64
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "web"))
import serve  # noqa: E402


def wait_for(check, seconds, what):
    deadline = time.monotonic() + seconds
    while True:
        found = check()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {seconds} s for {what}")
        time.sleep(0.05)


class Site:
    """The folder served on 127.0.0.1 (a secure context, as a service worker needs)."""

    def __init__(self, folder):
        self.server = serve.server(folder, quiet=True)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.url = f"http://127.0.0.1:{self.server.server_port}/"

    def stop(self):
        if self.server.socket.fileno() < 0:
            return
        self.server.shutdown()
        self.server.server_close()
        self.thread.join(10)


class Browser:
    FLAGS = ["--headless=new", "--disable-gpu", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             # WebGL, which Qt draws the windows with, without a GPU.
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--window-size=1280,1000", "--remote-debugging-port=0"]

    def __init__(self):
        # A learner's browser may live elsewhere than Debian's: VIRBO_CHROMIUM, else the PATH's.
        program = os.environ.get("VIRBO_CHROMIUM") or shutil.which("chromium")
        if not program:
            raise AssertionError("no chromium on the PATH; set VIRBO_CHROMIUM to one")
        self.profile = tempfile.mkdtemp(prefix="virbo-chromium-")
        flags = self.FLAGS + [f"--user-data-dir={self.profile}"]
        # Chromium's sandbox refuses root; nobody else needs it off.
        if os.getuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([program, *flags, "about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.next_id = 0
        self.console = []
        # Called with each event the browser sends (the benchmark counts the bytes by them).
        self.on_event = None
        self.socket = None
        try:
            port_file = os.path.join(self.profile, "DevToolsActivePort")
            wait_for(lambda: os.path.exists(port_file) and open(port_file).read().strip(), 30,
                     "Chromium's DevTools port")
            port = open(port_file).read().split()[0]
            targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list",
                                                       timeout=10))
            page = next(t for t in targets if t["type"] == "page")
            self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=30)
            self.call("Runtime.enable")
            self.call("Page.enable")
        except BaseException:
            self.stop()
            raise

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if self.on_event and "method" in message:
                self.on_event(message)
            if message.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", a.get("description", "")))
                                             for a in message["params"]["args"]))
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise AssertionError(f"{method}: {message['error']}")
                return message["result"]

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise AssertionError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def open(self, url):
        self.call("Page.navigate", url=url)

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def key(self, key, code, keycode, text="", modifiers=0):
        """One key as the keyboard gives it: down (with its text, if any) and up."""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": keycode, "modifiers": modifiers}
        if text:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", **down)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                  windowsVirtualKeyCode=keycode, modifiers=modifiers)

    def type(self, text):
        for char in text:
            if char.isascii() and char.isalpha():
                self.key(char, f"Key{char.upper()}", ord(char.upper()), char)
            else:
                self.call("Input.dispatchKeyEvent", type="char", text=char)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)

    def stop(self):
        if self.socket:
            try:
                self.socket.close()
            except OSError:
                pass
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(10)
        shutil.rmtree(self.profile, ignore_errors=True)
