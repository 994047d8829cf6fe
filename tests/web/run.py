#!/usr/bin/python3
"""The browser tests: the built site served from 127.0.0.1 and played in a headless Chromium
on an emulated phone and tablet.

    /usr/bin/python3 tests/web/run.py --site build-web/site --native build/shamble [--only REGEX]
    /usr/bin/python3 tests/web/run.py --self-check

Prints each case's name with PASS or FAIL (the page's console under a failure) and exits 1 when
any failed. One browser per device, reused across its cases (the bot's long game and the save and
offline boot after it play at the phone's size drawn at pixel ratio 1, to keep the run short); each case gets a browser context
of its own (its own storage and service workers) unless it carries on from the one before it
(the save and the offline boot follow the touch trip). Nothing is written outside a temp folder,
and the browser and the server end with the run.

--self-check runs the harness against a small page of its own (a canvas and a stand-in for the
game's hooks) to show the harness itself works: the server, the browser, emulation, touches,
console capture, pictures, the service worker and the manifest.
"""
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources

import argparse
import os
import re
import shutil
import signal
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import devtools  # noqa: E402
import picture  # noqa: E402
from harness import PHONE, PHONE_1X, TABLET, Failure, Game, Server  # noqa: E402

PLAN = [
    (PHONE, ["boot_camp", "manifest", "touch_play"]),
    (PHONE_1X, ["bot_game", "save_survives_reload", "offline_boot"]),
    (TABLET, ["boot_camp", "touch_play"]),
]


class Run:
    def __init__(self, args, server, folder):
        self.args = args
        self.server = server
        self.native = args.native
        self.folder = folder
        self.trip_timeout = args.trip_timeout
        self.bot_timeout = args.bot_timeout
        self.browser = None
        self.games = []
        self.case_games = []
        self.store = {}
        self.notes = []

    def game(self, device):
        game = Game(self.browser, device, self.server.url)
        self.games.append(game)
        self.case_games.append(game)
        return game

    def keep(self, key, value):
        self.store[key] = value

    def kept(self, key):
        return self.store.get(key)

    def artifact(self, name, pic):
        """Keeps a picture under --artifacts, when given."""
        if self.args.artifacts:
            os.makedirs(self.args.artifacts, exist_ok=True)
            with open(os.path.join(self.args.artifacts, name + ".png"), "wb") as f:
                f.write(picture.encode_png(pic))

    def note(self, text):
        self.notes.append(text)
        print("      " + text, flush=True)

    def end_device(self):
        for game in self.games:
            try:
                game.close()
            except Exception:
                pass
        self.games = []
        self.store = {}


def run_cases(args, plan, module, site):
    folder = tempfile.mkdtemp(prefix="shamble-web-test-")
    server = None
    failures = []
    started = time.monotonic()
    try:
        server = Server(site)
        run = Run(args, server, folder)
        pattern = re.compile(args.only) if args.only else None
        for device, names in plan:
            names = [n for n in names if not pattern or pattern.search("%s.%s" % (device["name"], n))]
            if not names:
                continue
            run.browser = devtools.Browser()
            try:
                for name in names:
                    label = "%s.%s" % (device["name"], name)
                    run.case_games = []
                    t0 = time.monotonic()
                    try:
                        getattr(module, name)(run, device)
                        print("PASS %s (%.1f s)" % (label, time.monotonic() - t0), flush=True)
                    except (Failure, devtools.DevToolsError, Exception) as e:
                        failures.append(label)
                        print("FAIL %s (%.1f s): %s" % (label, time.monotonic() - t0, e), flush=True)
                        if not isinstance(e, (Failure, devtools.DevToolsError)):
                            traceback.print_exc(file=sys.stdout)
                        for i, game in enumerate(run.case_games):
                            print("    the page's console (last lines):\n" + game.page.console_text(), flush=True)
                            if args.artifacts:
                                try:
                                    run.artifact("%s-failure-%d" % (label, i), game.picture())
                                except Exception:
                                    pass
                        if run.browser.process.poll() is not None:
                            print("    chromium ended (status %s):\n%s" % (run.browser.process.returncode,
                                                                            run.browser.log_tail()), flush=True)
                            break
            finally:
                run.end_device()
                run.browser.close()
    except (Failure, devtools.DevToolsError) as e:
        failures.append("setup")
        print("FAIL setup: %s" % e, flush=True)
    finally:
        if server:
            server.close()
        shutil.rmtree(folder, ignore_errors=True)
    print("%s: %d failed (%.0f s)" % ("FAILED" if failures else "PASSED", len(failures), time.monotonic() - started),
          flush=True)
    return 1 if failures else 0


def main():
    # Stopped from outside (make's timeout, a kill): the finally blocks still end the browser
    # and the server.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    parser = argparse.ArgumentParser(description="The browser tests of the web build.")
    parser.add_argument("--site", help="the built site (build-web/site)")
    parser.add_argument("--native", help="the desktop build's program (build/shamble), for the camp's picture")
    parser.add_argument("--only", help="run only the cases whose device.case matches this regex")
    parser.add_argument("--trip-timeout", type=float, default=360.0, help="seconds for the touch trip to end")
    parser.add_argument("--bot-timeout", type=float, default=600.0, help="seconds for the bot's game")
    parser.add_argument("--artifacts", help="a folder to write the pictures the cases compared into")
    parser.add_argument("--self-check", action="store_true", help="check the harness on a page of its own")
    args = parser.parse_args()
    try:
        devtools.find_chromium()
        if devtools.websocket is None:
            raise devtools.DevToolsError("the Python module 'websocket' is missing (Debian's python3-websocket; "
                                         "run this with /usr/bin/python3)")
    except devtools.DevToolsError as e:
        print("FAIL setup: %s" % e, flush=True)
        return 1
    if args.self_check:
        import selfcheck
        with tempfile.TemporaryDirectory(prefix="shamble-web-fixture-") as site:
            selfcheck.write_site(site)
            return run_cases(args, selfcheck.PLAN, selfcheck, site)
    if not args.site or not args.native:
        parser.error("--site and --native are needed (or --self-check)")
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        print("FAIL setup: %s has no index.html (build it with `make web`)" % args.site, flush=True)
        return 1
    if not os.access(args.native, os.X_OK):
        print("FAIL setup: %s is not a program (build it with `make build`)" % args.native, flush=True)
        return 1
    args.native = os.path.abspath(args.native)
    import cases
    return run_cases(args, PLAN, cases, os.path.abspath(args.site))


if __name__ == "__main__":
    sys.exit(main())
