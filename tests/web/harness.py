"""What the browser cases share: the local server, a tab on an emulated device, the game's
hooks on the page (window.shamble), touches at the game's buttons and the canvas's picture."""
import json
import os
import re
import select
import signal
import subprocess
import sys
import time

import devtools
import layout
import picture

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
WEB_SERVE = os.path.join(SOURCE, "tools", "web_serve")

PHONE = {"name": "phone", "width": 390, "height": 844, "scale": 3, "mobile": True, "touch": True}
# The phone's size drawn at one pixel per CSS pixel: the bot's long game (six thousand frames)
# and what follows it, where the picture's sharpness is not what is tested.
PHONE_1X = dict(PHONE, name="phone-1x", scale=1)
TABLET = {"name": "tablet", "width": 768, "height": 1024, "scale": 2, "mobile": True, "touch": True}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Server:
    """tools/web_serve on a free port, ended with the run."""

    def __init__(self, root, timeout=15.0):
        self.root = root
        self.timeout = timeout
        self._start(0)

    def _start(self, port):
        timeout = self.timeout
        self.process = subprocess.Popen([sys.executable, WEB_SERVE, "--root", self.root, "--port", str(port),
                                         "--quiet"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                        start_new_session=True)
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        line = self.process.stdout.readline() if ready else ""
        match = re.match(r"serving (http://127\.0\.0\.1:\d+/)$", line.strip())
        if not match:
            self.close()
            raise Failure("tools/web_serve did not say where it serves within %.0f s (first line %r): %s" %
                          (timeout, line, self.process.stderr.read() if self.process.stderr else ""))
        self.url = match.group(1)
        self.port = int(self.url.rsplit(":", 1)[1].strip("/"))

    def restart(self):
        """The server back on its port (the page's origin, so its storage, is the same)."""
        self.close()
        self._start(self.port)

    def stop(self):
        """Ends the server, as a network that goes away."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait(10)

    def close(self):
        self.stop()
        for stream in (self.process.stdout, self.process.stderr):
            if stream:
                stream.close()


class Game:
    """One tab of the game on an emulated device, in a browser context of its own."""

    def __init__(self, browser, device, base_url):
        self.browser = browser
        self.device = device
        self.base_url = base_url
        self.context = browser.new_context()
        self.page = browser.new_page(self.context)
        self.page.emulate(device["width"], device["height"], device["scale"], device["mobile"], device["touch"])
        # Each tab keeps its focus though others open beside it (the game pauses on losing it).
        self.page.call("Emulation.setFocusEmulationEnabled", {"enabled": True})
        self.closed = False

    def close(self):
        if self.closed:
            return
        self.closed = True
        self.page.close()
        self.browser.dispose_context(self.context)

    def open(self, query, timeout=90.0):
        self.page.navigate(self.base_url + ("?" + query if query else ""), timeout=timeout)

    def wait_ready(self, timeout=120.0):
        self.page.wait_for("window.shamble && window.shamble.ready === true", timeout,
                           "the page's shamble.ready (the first camp frame)")

    def frame(self):
        return int(self.page.evaluate("window.shamble.frame()"))

    def summary(self):
        text = self.page.evaluate("window.shamble.summary()")
        try:
            return json.loads(text)
        except (TypeError, ValueError):
            raise Failure("shamble.summary() is not JSON: %r" % (text,))

    def saved(self):
        return int(self.page.evaluate("window.shamble.saved()"))

    def wait_frames(self, count, timeout=None):
        """Until the game has stepped `count` more frames."""
        start = self.frame()
        timeout = timeout or max(30.0, count / 4.0)
        self.page.wait_for("window.shamble.frame() >= %d" % (start + count), timeout,
                           "%d frames after frame %d" % (count, start), poll=0.03)

    def wait_summary(self, test, what, timeout):
        deadline = time.monotonic() + timeout
        while True:
            s = self.summary()
            if test(s):
                return s
            if time.monotonic() > deadline:
                raise Failure("%s: not within %.0f s; the summary says %s" % (what, timeout, json.dumps(s)[:600]))
            time.sleep(0.1)

    def canvas(self):
        """The canvas's place (CSS pixels), its backing size and the device's pixel ratio."""
        rect = self.page.evaluate("""(() => { const c = document.getElementById('canvas');
            if (!c) return null; const r = c.getBoundingClientRect();
            return {x: r.left, y: r.top, width: r.width, height: r.height, pixelWidth: c.width,
                    pixelHeight: c.height, ratio: window.devicePixelRatio, innerWidth: innerWidth,
                    innerHeight: innerHeight}; })()""")
        check(rect, "the page has no element with id 'canvas'")
        return rect

    def game_rect(self):
        """Where the game's picture is on the page (CSS pixels): the canvas less any black bars
        the game draws at its sides to keep its proportions. Read from a picture of the canvas,
        so only where the game shows something there (the camp) and not a black screen."""
        rect = self.canvas()
        pic = self.picture(rect)
        box = picture.letterbox(pic)
        check(box is not None, "the canvas is all black")
        x, y, w, h = box
        scale_x, scale_y = rect["width"] / pic.width, rect["height"] / pic.height
        return dict(rect, x=rect["x"] + x * scale_x, y=rect["y"] + y * scale_y, width=w * scale_x, height=h * scale_y)

    def picture(self, rect=None):
        """The canvas's picture at CSS size (one pixel a CSS pixel)."""
        rect = rect or self.canvas()
        png = self.page.screenshot({"x": rect["x"], "y": rect["y"], "width": rect["width"],
                                    "height": rect["height"]}, scale=1.0 / rect["ratio"])
        return picture.decode_png(png)

    def at(self, name, rect=None):
        """The CSS point of button `name` on the canvas."""
        rect = rect or self.canvas()
        gx, gy = layout.point(name, rect["width"], rect["height"])
        return rect["x"] + gx, rect["y"] + rect["height"] - gy

    def tap(self, name, rect=None, hold_frames=3):
        x, y = self.at(name, rect)
        self.page.touch("touchStart", [(x, y)])
        self.wait_frames(hold_frames)
        self.page.touch("touchEnd", [])

    def drag(self, start, end, steps, hold_frames):
        """A finger down at `start`, along to `end` over `steps` frames, held there, then up."""
        self.page.touch("touchStart", [start])
        for i in range(1, steps + 1):
            self.wait_frames(1)
            t = i / steps
            self.page.touch("touchMove", [(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)])
        self.wait_frames(hold_frames)
        self.page.touch("touchEnd", [])

    def console_problems(self):
        """console.error lines, "ERROR:" lines and uncaught exceptions, so far."""
        problems = ["console.error: " + text for level, text in self.page.console if level == "error"]
        problems += ["log: " + text for level, text in self.page.console
                     if level != "error" and "ERROR:" in text]
        problems += ["exception: " + text for text in self.page.exceptions]
        return problems

    def summary_line(self, timeout):
        """The JSON line the page prints when its frames are done."""
        deadline = time.monotonic() + timeout
        while True:
            for level, text in self.page.console:
                if text.startswith('{"frames":'):
                    try:
                        return json.loads(text)
                    except ValueError:
                        raise Failure("the summary line is not JSON: %s" % text[:300])
            if time.monotonic() > deadline:
                raise Failure("no summary line ({\"frames\": ...) on the console within %.0f s (at frame %s)" %
                              (timeout, self._frame_or_unknown()))
            time.sleep(0.2)

    def _frame_or_unknown(self):
        try:
            return self.frame()
        except Exception:
            return "unknown"


def native_picture(native, width, height, frame, folder, seed=1, timeout=120):
    """The desktop build's picture of frame `frame` in a width x height window (software GL)."""
    out = os.path.join(folder, "native-%dx%d-%d.png" % (width, height, frame))
    save = os.path.join(folder, "native-save-%dx%d" % (width, height))
    os.makedirs(save, exist_ok=True)
    command = ["xvfb-run", "-a", "-s", "-screen 0 1600x2100x24", native, "--fixed-step", "--window",
               "%dx%d" % (width, height), "--frames", str(frame), "--screenshot", "%d:%s" % (frame, out),
               "--seed", str(seed), "--lang", "en", "--save-dir", save]
    try:
        result = subprocess.run(command, capture_output=True, text=True, timeout=timeout, cwd=folder)
    except FileNotFoundError as e:
        raise Failure("cannot run the desktop build for its picture: %s" % e)
    except subprocess.TimeoutExpired:
        raise Failure("the desktop build took over %d s for %d frames" % (timeout, frame))
    if result.returncode != 0 or not os.path.exists(out):
        raise Failure("the desktop build's picture failed (exit %d):\n%s" % (result.returncode, result.stderr[-1500:]))
    with open(out, "rb") as f:
        return picture.decode_png(f.read())
