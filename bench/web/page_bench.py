#!/usr/bin/python3
"""The browser build's figures, beside the desktop build on the same machine (software GL both):

    /usr/bin/python3 bench/web/page_bench.py --site build-web/site --native build/shamble

- page weight: the bytes the first visit transfers (each response's encoded length, with the
  local server's gzip), goal at most 8 MB;
- the first camp frame: from the navigation to shamble.ready, on a fresh profile, goal 3 s;
- frame work p50 / p99 during a trip the bot plays (the same seed and frames in both): in the
  page, each animation frame's callback with the GL work it queued done (a pixel read back), on an
  emulated phone (390x844 at pixel ratio 3, SwiftShader); on the desktop, frame to frame with
  fixed steps and no vsync at the same drawing size (Mesa's llvmpipe under Xvfb). Goal: the
  page within 2x of the desktop.

Prints each figure beside its goal; never fails on a figure (only when it cannot measure).
"""
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources

import argparse
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))

import devtools  # noqa: E402
from harness import PHONE, Failure, Game, Server  # noqa: E402

SEED = 1
FRAMES = 1800  # the boot, the camp, and some 1300 frames of a 50 m trip

# Times each animation frame's callback and the GL work it leaves queued, from outside the page.
FRAME_TIMER = r"""(() => {
  const work = []; let gl = null; let inRun = -1;
  window.__benchFrameWork = work;
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, options) {
    const context = getContext.call(this, kind, options);
    if (context && (kind === 'webgl2' || kind === 'webgl')) gl = context;
    return context;
  };
  const request = window.requestAnimationFrame.bind(window);
  const pixel = new Uint8Array(4);
  window.requestAnimationFrame = function (callback) {
    return request(function (time) {
      const start = performance.now();
      callback(time);
      // Reading a pixel back waits for the frame's drawing to be done, not only queued.
      if (gl && !gl.isContextLost()) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      work.push(performance.now() - start);
    });
  };
})();"""


def percentile(values, fraction):
    ordered = sorted(values)
    if not ordered:
        return float("nan")
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def page_weight_and_first_frame(browser, url):
    game = Game(browser, PHONE, url)
    try:
        start = time.monotonic()
        game.page.call("Page.navigate", {"url": url + "?lang=en"})
        game.page.wait_for("window.shamble !== undefined", 120, "the game's runtime", poll=0.01)
        runtime_up = time.monotonic() - start
        game.page.wait_for("window.shamble && window.shamble.ready === true", 120, "the first camp frame", poll=0.01)
        first_frame = time.monotonic() - start
        ready_frame = game.frame()
        time.sleep(2.0)  # what the page fetches after the camp shows (the worker's install aside)
        rows = {}
        for request, encoded in game.page.encoded_bytes.items():
            url_of = game.page.responses.get(request, (request, None, None))[0] or request
            rows[url_of] = rows.get(url_of, 0) + encoded
        return first_frame, runtime_up, ready_frame, rows
    finally:
        game.close()


def page_frame_work(browser, url):
    game = Game(browser, PHONE, url)
    try:
        game.page.call("Page.addScriptToEvaluateOnNewDocument", {"source": FRAME_TIMER})
        game.open("bot=1&trip=50&fixed=1&seed=%d&frames=%d&lang=en" % (SEED, FRAMES))
        game.wait_ready()
        game.wait_summary(lambda s: s.get("flow") == "Game", "the trip under way", 120)
        run_start = int(game.page.evaluate("window.__benchFrameWork.length"))
        summary = game.summary_line(timeout=600)
        work = game.page.evaluate("window.__benchFrameWork")[run_start:]
        return work, summary, game.game_rect()
    finally:
        game.close()


def native_frame_work(native, width, height, folder):
    save = os.path.join(folder, "native-save")
    os.makedirs(save, exist_ok=True)
    command = ["xvfb-run", "-a", "-s", "-screen 0 %dx%dx24" % (max(1600, width + 64), max(2100, height + 64)), native,
               "--fixed-step", "--no-vsync", "--window", "%dx%d" % (width, height), "--bot", "--trip", "50",
               "--seed", str(SEED), "--frames", str(FRAMES), "--lang", "en", "--save-dir", save]
    result = subprocess.run(command, capture_output=True, text=True, timeout=900, cwd=folder)
    line = [l for l in result.stdout.splitlines() if l.startswith('{"frames":')]
    if result.returncode != 0 or not line:
        raise Failure("the desktop build's trip failed (exit %d): %s" % (result.returncode, result.stderr[-800:]))
    return json.loads(line[-1])


def main():
    # Stopped from outside (make's timeout, a kill): the finally blocks still end the browser
    # and the server.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    parser = argparse.ArgumentParser(description="The browser build's figures beside the desktop's.")
    parser.add_argument("--site", required=True)
    parser.add_argument("--native", required=True)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        print("page_bench: %s has no index.html (make web)" % args.site, file=sys.stderr)
        return 1
    folder = tempfile.mkdtemp(prefix="shamble-web-bench-")
    server = browser = None
    try:
        server = Server(os.path.abspath(args.site))
        browser = devtools.Browser()
        first_frame, runtime_up, ready_frame, rows = page_weight_and_first_frame(browser, server.url)
        total = sum(rows.values())
        print("page weight transferred: %.2f MB (goal <= 8 MB)" % (total / 1e6))
        for url, size in sorted(rows.items(), key=lambda r: -r[1]):
            print("    %9.1f kB  %s" % (size / 1e3, url.replace(server.url, "/")))
        print("first camp frame: %.2f s from the navigation (goal <= 3 s); the runtime was up at %.2f s, "
              "the camp came at frame %d" % (first_frame, runtime_up, ready_frame))

        work, summary, rect = page_frame_work(browser, server.url)
        browser.close()
        browser = None
        # The desktop draws the game's frame at the page's drawing size (the canvas's pixels).
        width = int(round(rect["width"] * rect["ratio"]))
        height = int(round(rect["height"] * rect["ratio"]))
        native = native_frame_work(os.path.abspath(args.native), width, height, folder)
        page_p50, page_p99 = percentile(work, 0.5), percentile(work, 0.99)
        native_p50, native_p99 = native["frame_ms"]["p50"], native["frame_ms"]["p99"]
        print("frame work during the trip (%d page frames; drawing %dx%d):" % (len(work), width, height))
        print("    browser p50 %.2f ms, p99 %.2f ms (SwiftShader, callback + a pixel read back)" % (page_p50, page_p99))
        print("    native  p50 %.2f ms, p99 %.2f ms (llvmpipe, frame to frame, no vsync)" % (native_p50, native_p99))
        print("    browser / native: p50 %.2fx, p99 %.2fx (goal <= 2x)" %
              (page_p50 / native_p50 if native_p50 else float("nan"), page_p99 / native_p99 if native_p99 else float("nan")))
        print("    the page's own frame_ms (frame to frame, held to the display's 60 Hz): p50 %s, p99 %s" %
              (summary.get("frame_ms", {}).get("p50"), summary.get("frame_ms", {}).get("p99")))
        return 0
    except (Failure, devtools.DevToolsError) as e:
        print("page_bench: cannot measure: %s" % e, file=sys.stderr)
        return 1
    finally:
        if browser:
            browser.close()
        if server:
            server.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
