"""A small DevTools-protocol client: starts a headless Chromium and drives its pages.

One `Browser` is one Chromium process in a fresh profile folder (removed on close), reached
over the browser's websocket; each `Page` is a tab attached in flat session mode, with its
console lines and uncaught exceptions kept as they arrive. Chromium comes from $CHROMIUM or
"chromium" on PATH; --no-sandbox is passed only to a root process (the sandbox refuses root).
"""
import atexit
import base64
import json
import os
import queue
import shutil
import signal
import subprocess
import tempfile
import threading
import time

try:
    import websocket  # Debian's python3-websocket
except ImportError:  # pragma: no cover - said once, clearly, by the runner
    websocket = None

FLAGS = [
    "--headless=new",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
    "--disable-extensions",
    "--disable-default-apps",
    "--mute-audio",
    "--remote-debugging-port=0",
]


class DevToolsError(Exception):
    pass


def find_chromium():
    """The browser to run, or a DevToolsError that says how to get one."""
    import shutil as _shutil
    named = os.environ.get("CHROMIUM")
    if named:
        path = named if os.path.isabs(named) else _shutil.which(named)
        if path and os.access(path, os.X_OK):
            return path
        raise DevToolsError("$CHROMIUM is %r, which is not a program" % named)
    path = _shutil.which("chromium")
    if not path:
        raise DevToolsError("chromium is not installed (make setup installs Debian's chromium), "
                            "or point $CHROMIUM at a Chromium program")
    return path


_live = []


def _close_all():
    for browser in list(_live):
        browser.close()


atexit.register(_close_all)


class Browser:
    def __init__(self, chromium=None, timeout=30.0):
        if websocket is None:
            raise DevToolsError("the Python module 'websocket' is missing (Debian's python3-websocket; "
                                "run this with /usr/bin/python3)")
        self.chromium = chromium or find_chromium()
        self.folder = tempfile.mkdtemp(prefix="shamble-chromium-")
        self.log_path = os.path.join(self.folder, "chromium.log")
        self._log = open(self.log_path, "wb")
        flags = list(FLAGS) + ["--user-data-dir=" + os.path.join(self.folder, "profile")]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([self.chromium] + flags + ["about:blank"], stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=subprocess.STDOUT, start_new_session=True)
        _live.append(self)
        self._next_id = 0
        self._lock = threading.Lock()
        self._waiting = {}  # id -> Queue for the answer
        self._listeners = {}  # sessionId -> function(method, params)
        self._closed = False
        try:
            port, path = self._read_port(timeout)
            self._socket = websocket.create_connection("ws://127.0.0.1:%d%s" % (port, path), timeout=timeout,
                                                       suppress_origin=True, enable_multithread=True)
        except Exception:
            self.close()
            raise
        self._socket.settimeout(None)
        self._reader = threading.Thread(target=self._read, name="devtools-reader", daemon=True)
        self._reader.start()

    def _read_port(self, timeout):
        marker = os.path.join(self.folder, "profile", "DevToolsActivePort")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise DevToolsError("chromium exited with status %s before it listened:\n%s" %
                                    (self.process.returncode, self.log_tail()))
            try:
                with open(marker) as f:
                    lines = f.read().split("\n")
                if len(lines) >= 2 and lines[0].strip().isdigit() and lines[1].startswith("/"):
                    return int(lines[0]), lines[1].strip()
            except FileNotFoundError:
                pass
            time.sleep(0.05)
        raise DevToolsError("chromium did not write DevToolsActivePort within %.0f s:\n%s" % (timeout, self.log_tail()))

    def log_tail(self, lines=30):
        try:
            with open(self.log_path, "rb") as f:
                text = f.read().decode("utf-8", "replace")
        except OSError:
            return ""
        return "\n".join(text.splitlines()[-lines:])

    def _read(self):
        while True:
            try:
                raw = self._socket.recv()
            except Exception:
                break
            if not raw:
                break
            message = json.loads(raw)
            if "id" in message:
                with self._lock:
                    answer = self._waiting.pop(message["id"], None)
                if answer:
                    answer.put(message)
            else:
                listener = self._listeners.get(message.get("sessionId"))
                if listener:
                    listener(message["method"], message.get("params", {}))
        # The socket is gone: whoever waits hears it now rather than at their timeout.
        with self._lock:
            waiting, self._waiting = self._waiting, {}
        for answer in waiting.values():
            answer.put({"error": {"message": "the browser's connection closed"}})

    def call(self, method, params=None, session=None, timeout=30.0):
        answer = queue.Queue()
        with self._lock:
            self._next_id += 1
            key = self._next_id
            self._waiting[key] = answer
        message = {"id": key, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        if self._closed:
            raise DevToolsError("%s: the browser is closed" % method)
        self._socket.send(json.dumps(message))
        try:
            reply = answer.get(timeout=timeout)
        except queue.Empty:
            with self._lock:
                self._waiting.pop(key, None)
            raise DevToolsError("%s: no answer within %.0f s" % (method, timeout))
        if "error" in reply:
            raise DevToolsError("%s: %s" % (method, reply["error"].get("message", reply["error"])))
        return reply.get("result", {})

    def new_context(self):
        """A browser context of its own: storage, caches and service workers apart from the others."""
        return self.call("Target.createBrowserContext", {"disposeOnDetach": True})["browserContextId"]

    def dispose_context(self, context):
        try:
            self.call("Target.disposeBrowserContext", {"browserContextId": context}, timeout=10)
        except DevToolsError:
            pass

    def new_page(self, context=None):
        params = {"url": "about:blank"}
        if context:
            params["browserContextId"] = context
        target = self.call("Target.createTarget", params)["targetId"]
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, target, session)
        self._listeners[session] = page._event
        page.start()
        return page

    def close(self):
        if self._closed:
            return
        self._closed = True
        try:
            self._socket.send(json.dumps({"id": 0, "method": "Browser.close", "params": {}}))
        except Exception:
            pass
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            pass
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.process.wait(10)
        else:
            # Its helpers (GPU, renderers) are in its session: none may outlive it.
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        try:
            self._socket.close()
        except Exception:
            pass
        self._log.close()
        shutil.rmtree(self.folder, ignore_errors=True)
        if self in _live:
            _live.remove(self)


class Page:
    """One tab: its console and exceptions, and the calls a test makes on it."""

    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session
        self.console = []  # (level, text) in order
        self.exceptions = []  # text of each uncaught exception
        self.responses = {}  # requestId -> url, status, type
        self.encoded_bytes = {}  # requestId -> encodedDataLength at loadingFinished
        self.from_service_worker = set()
        self._events = []
        self._cond = threading.Condition()

    def start(self):
        for domain in ("Page", "Runtime", "Network"):
            self.call(domain + ".enable")
        self.call("Page.setLifecycleEventsEnabled", {"enabled": True})

    def call(self, method, params=None, timeout=30.0):
        return self.browser.call(method, params, self.session, timeout)

    def _event(self, method, params):
        if method == "Runtime.consoleAPICalled":
            text = " ".join(_remote_text(a) for a in params.get("args", []))
            self.console.append((params.get("type", "log"), text))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            text = details.get("text", "")
            if "exception" in details:
                text += " " + details["exception"].get("description", "")
            self.exceptions.append(text.strip())
        elif method == "Network.responseReceived":
            response = params.get("response", {})
            self.responses[params["requestId"]] = (response.get("url"), response.get("status"), params.get("type"))
            if response.get("fromServiceWorker"):
                self.from_service_worker.add(params["requestId"])
        elif method == "Network.loadingFinished":
            self.encoded_bytes[params["requestId"]] = params.get("encodedDataLength", 0)
        with self._cond:
            self._events.append((method, params))
            self._cond.notify_all()

    def wait_event(self, method, predicate=lambda p: True, timeout=30.0, since=0):
        """The first event `method` from index `since` on that `predicate` accepts."""
        deadline = time.monotonic() + timeout
        with self._cond:
            index = since
            while True:
                while index < len(self._events):
                    name, params = self._events[index]
                    index += 1
                    if name == method and predicate(params):
                        return params
                left = deadline - time.monotonic()
                if left <= 0:
                    raise DevToolsError("no %s within %.0f s" % (method, timeout))
                self._cond.wait(left)

    def mark(self):
        """An index into the events: wait_event(since=mark) sees only what came after."""
        with self._cond:
            return len(self._events)

    def evaluate(self, expression, timeout=30.0, await_promise=False):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": await_promise}, timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise DevToolsError("%s: %s" % (expression, details.get("exception", {}).get("description",
                                                                                      details.get("text"))))
        return result.get("result", {}).get("value")

    def wait_for(self, expression, timeout, what=None, poll=0.1):
        """Polls `expression` until it is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        last_error = None
        while True:
            try:
                value = self.evaluate(expression)
                if value:
                    return value
            except DevToolsError as e:  # the page may be navigating meanwhile
                last_error = e
            if time.monotonic() > deadline:
                raise DevToolsError("%s: not within %.0f s%s" % (what or expression, timeout,
                                                                  " (%s)" % last_error if last_error else ""))
            time.sleep(poll)

    def navigate(self, url, timeout=60.0):
        since = self.mark()
        reply = self.call("Page.navigate", {"url": url}, timeout)
        if reply.get("errorText"):
            raise DevToolsError("navigating to %s: %s" % (url, reply["errorText"]))
        self.wait_event("Page.loadEventFired", timeout=timeout, since=since)

    def reload(self, timeout=60.0):
        since = self.mark()
        self.call("Page.reload", {"ignoreCache": False}, timeout)
        self.wait_event("Page.loadEventFired", timeout=timeout, since=since)

    def emulate(self, width, height, scale=1.0, mobile=False, touch=False):
        self.call("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                                                         "deviceScaleFactor": scale, "mobile": mobile})
        self.call("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5 if touch else 1})

    def screenshot(self, clip=None, scale=1.0):
        """PNG bytes of the page (or of `clip`: x, y, width, height in CSS pixels) at `scale`."""
        params = {"format": "png", "captureBeyondViewport": False}
        if clip:
            params["clip"] = dict(clip, scale=scale)
        return base64.b64decode(self.call("Page.captureScreenshot", params, timeout=60)["data"])

    def touch(self, kind, points):
        """One touch event: kind is touchStart/touchMove/touchEnd, points [(x, y), ...] in CSS px."""
        self.call("Input.dispatchTouchEvent", {
            "type": kind,
            "touchPoints": [{"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4, "force": 1}
                            for i, (x, y) in enumerate(points)]})

    def console_text(self, last=60):
        lines = ["  [%s] %s" % (level, text) for level, text in self.console[-last:]]
        lines += ["  [exception] %s" % text for text in self.exceptions]
        return "\n".join(lines) if lines else "  (nothing on the console)"

    def close(self):
        try:
            self.browser.call("Target.closeTarget", {"targetId": self.target}, timeout=10)
        except DevToolsError:
            pass
        self.browser._listeners.pop(self.session, None)


def _remote_text(arg):
    if "value" in arg:
        value = arg["value"]
        return value if isinstance(value, str) else json.dumps(value)
    return arg.get("description") or arg.get("unserializableValue") or arg.get("type", "")
