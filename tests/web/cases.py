"""The browser cases, against the built site: each takes a Run and raises Failure on a fault."""
import json
import threading
import time

import devtools
import layout
import picture
from harness import Failure, check, native_picture

# The camp in place: the splash is over and the camp's panels have slid in (frame 420 on).
CAMP_FRAME = 480
# The bot's game: long enough for three trips at seed 1 (the desktop's bot starts its third
# trip before frame 6000).
BOT_FRAMES = 6000
BOT_SEED = 1
# Picture limits: distinct colours (4 bits a channel) in the camp, and how far the page's camp
# may stand from the desktop's over a 9 x 16 grid of cell means (0..255 per channel).
COLOUR_FLOOR = 40
LAYOUT_MEAN = 8.0
LAYOUT_WORST = 48.0
LAYOUT_CELLS_OFF = 3


def no_console_problems(game, when):
    problems = game.console_problems()
    check(not problems, "%s: the console has errors:\n  %s" % (when, "\n  ".join(problems[:20])))


def boot_camp(run, device):
    """Boots to the camp with a clean console, and the camp's picture is the desktop's camp."""
    game = run.game(device)
    game.open("fixed=1&seed=1&lang=en&frames=%d" % CAMP_FRAME)
    game.wait_ready()
    no_console_problems(game, "at the first camp frame")
    check(game.page.evaluate("document.getElementById('loading') === null"),
          "the loading bar (#loading) is still there once the game runs")
    rect = game.canvas()
    # Letterboxed and sharp: the canvas fits the viewport on one side, inside it, at the
    # device's pixel ratio.
    check(rect["x"] >= -0.5 and rect["y"] >= -0.5 and rect["x"] + rect["width"] <= rect["innerWidth"] + 0.5 and
          rect["y"] + rect["height"] <= rect["innerHeight"] + 0.5, "the canvas leaves the viewport: %s" % rect)
    check(abs(rect["width"] - rect["innerWidth"]) < 1.5 or abs(rect["height"] - rect["innerHeight"]) < 1.5,
          "the canvas fills neither the viewport's width nor its height: %s" % rect)
    check(abs(rect["pixelWidth"] - rect["width"] * rect["ratio"]) <= 2 and
          abs(rect["pixelHeight"] - rect["height"] * rect["ratio"]) <= 2,
          "the canvas is not drawn at the device's pixel ratio: %s" % rect)
    # The game's picture inside the canvas (the game may keep its proportions with bars).
    time.sleep(0.2)
    rect = game.game_rect()
    width, height = int(round(rect["width"])), int(round(rect["height"]))
    run.note("%s game picture: %dx%d at %.0f,%.0f of a %.0fx%.0f canvas" %
             (device["name"], width, height, rect["x"], rect["y"], rect["innerWidth"], rect["innerHeight"]))
    desktop = {}

    def take_native():
        try:
            desktop["picture"] = native_picture(run.native, width, height, CAMP_FRAME, run.folder)
        except Failure as e:
            desktop["error"] = e

    native = threading.Thread(target=take_native)
    native.start()
    summary = game.summary_line(timeout=240)
    check(summary.get("frames") == CAMP_FRAME, "the summary line is not at frame %d: %s" % (CAMP_FRAME, summary))
    check(summary.get("flow") == "MainMenu" and summary.get("screen") == 0,
          "at frame %d the game is not at the camp: flow %s, screen %s" %
          (CAMP_FRAME, summary.get("flow"), summary.get("screen")))
    check(summary.get("errors") == 0, "the summary counts %s errors" % summary.get("errors"))
    time.sleep(0.3)  # the last frame reaches the screen
    page_picture = game.picture(rect)
    native.join()
    if "error" in desktop:
        raise desktop["error"]
    run.artifact("%s-camp-page" % device["name"], page_picture)
    run.artifact("%s-camp-desktop" % device["name"], desktop["picture"])
    colours = picture.colour_count(page_picture)
    check(colours >= COLOUR_FLOOR, "the page's camp has %d colours (floor %d): blank or flat" % (colours, COLOUR_FLOOR))
    mean, worst, off = picture.compare_layout(page_picture, desktop["picture"])
    run.note("%s camp against the desktop's: mean cell difference %.1f, worst %.1f, %d cells off; %d colours" %
             (device["name"], mean, worst, off, colours))
    check(mean <= LAYOUT_MEAN and worst <= LAYOUT_WORST and off <= LAYOUT_CELLS_OFF,
          "the page's camp at frame %d is not laid out as the desktop's: mean cell difference %.1f (limit %.1f), "
          "worst %.1f (limit %.1f), %d cells off by more than 40 (limit %d)" %
          (CAMP_FRAME, mean, LAYOUT_MEAN, worst, LAYOUT_WORST, off, LAYOUT_CELLS_OFF))
    no_console_problems(game, "at the end")
    run.keep("manifest_page", game)


def manifest(run, device):
    """The web app manifest parses with no errors and names the game, its icons, portrait and
    fullscreen."""
    game = run.kept("manifest_page")
    if game is None:
        game = run.game(device)
        game.open("lang=en")
        game.wait_ready()
    reply = game.page.call("Page.getAppManifest")
    check(reply.get("url"), "the page links no manifest (<link rel=\"manifest\">)")
    errors = reply.get("errors", [])
    check(not errors, "the manifest %s has errors: %s" % (reply.get("url"), errors))
    try:
        data = json.loads(reply.get("data") or "")
    except ValueError as e:
        raise Failure("the manifest is not JSON: %s" % e)
    check(data.get("name") == "Shamble Road", "the manifest's name is %r, not \"Shamble Road\"" % data.get("name"))
    sizes = set()
    for icon in data.get("icons", []):
        sizes.update(icon.get("sizes", "").split())
    check({"192x192", "512x512"} <= sizes, "the manifest's icons lack 192x192 or 512x512: %s" % sorted(sizes))
    check(str(data.get("orientation", "")).startswith("portrait"),
          "the manifest's orientation is %r, not portrait" % data.get("orientation"))
    check(data.get("display") == "fullscreen", "the manifest's display is %r, not fullscreen" % data.get("display"))
    game.close()


def _prompt_up(game, rect):
    """The end-of-trip prompt's NO button stands where it goes (rust red)."""
    pic = game.picture(rect)
    x0, y0, x1, y1 = layout.button_box("decision.no", layout.DECISION_BUTTON, pic.width, pic.height)
    r, g, b = picture.region_colour(pic, x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.2,
                                    x1 - (x1 - x0) * 0.2, y1 - (y1 - y0) * 0.2)
    return r > 140 and r - g > 60 and r - b > 80


class RunnerDied(Exception):
    pass


def _deaths(game):
    return game.summary().get("screens", {}).get("2", 0)


def _start_trip(game, rect):
    """From the camp: MAP, then the 50 m trip."""
    started = game.summary().get("trips", {}).get("started", {}).get("50", 0)
    game.tap("camp.map", rect)
    game.wait_summary(lambda s: s.get("screen") == 7, "the map after tapping MAP", 30)
    game.wait_frames(100)  # the map's rows slide in
    game.tap("map.short", rect)
    game.wait_summary(lambda s: s.get("flow") == "Game" and
                      s.get("trips", {}).get("started", {}).get("50", 0) == started + 1,
                      "a 50 m trip after tapping it on the map", 60)
    game.wait_frames(90)  # the run under way


def _weapon_panel(run, device, game, rect):
    """The toggle crouches and raises the panel (its guns' cells are green while it takes a
    choice); the machine gun from it lowers it again."""
    def cell_green():
        pic = game.picture(rect)
        r, g, _ = picture.region_colour(pic, *layout.button_box("panel.shotgun", layout.PANEL_CELL, pic.width, pic.height))
        return g - r

    green_before = cell_green()
    game.tap("hud.weapon_toggle", rect)
    game.wait_frames(40)
    green_open = cell_green()
    game.tap("panel.machine_gun", rect)
    game.wait_frames(90)
    green_after = cell_green()
    run.note("%s weapon panel's shotgun cell, green over red: %+.0f before, %+.0f open, %+.0f after the choice" %
             (device["name"], green_before, green_open, green_after))
    check(green_before < 10, "the weapon panel is up before its toggle was tapped (green %+.0f)" % green_before)
    check(green_open > 25, "the weapon toggle did not raise the weapon panel (its shotgun cell's green %+.0f)" % green_open)
    check(green_after < 10, "choosing the machine gun did not lower the weapon panel (green %+.0f)" % green_after)


def _runner_x(game):
    x = game.page.evaluate("window.shamble.runnerX()")
    check(isinstance(x, (int, float)), "shamble.runnerX() is not a number during the trip: %r" % (x,))
    return float(x)


def _lane_drags(run, device, game, rect):
    """The finger's way left moves the runner left, and its way right moves it right: the
    runner's place across the road, as the page reports it, before and after each drag."""
    w, h = rect["width"], rect["height"]
    start = (rect["x"] + w / 2, rect["y"] + h * 0.4)
    before = _runner_x(game)
    game.drag(start, (start[0] - w * 0.25, start[1]), steps=3, hold_frames=55)
    after_left = _runner_x(game)
    game.wait_frames(40)  # the runner settles
    settled = _runner_x(game)
    game.drag(start, (start[0] + w * 0.25, start[1]), steps=3, hold_frames=55)
    after_right = _runner_x(game)
    run.note("%s lane drags moved the runner from %+.2f to %+.2f, then from %+.2f to %+.2f" %
             (device["name"], before, after_left, settled, after_right))
    check(after_left < before - 1.0, "a drag to the left did not move the runner left (%+.2f to %+.2f)" %
          (before, after_left))
    check(after_right > settled + 1.0, "a drag to the right did not move the runner right (%+.2f to %+.2f)" %
          (settled, after_right))


def _pause_and_resume(run, device, game, rect):
    """The picture stands still under the pause screen and moves again after CONTINUE."""
    pauses = game.summary().get("screens", {}).get("4", 0)
    game.tap("hud.pause", rect)
    game.wait_summary(lambda s: s.get("screen") == 4 and s.get("screens", {}).get("4", 0) == pauses + 1,
                      "the pause screen after tapping pause", 30)
    game.wait_frames(60)
    still_a = game.picture(rect)
    game.wait_frames(30)
    still_b = game.picture(rect)
    paused_change = picture.compare_layout(still_a, still_b)[0]
    game.tap("pause.continue", rect)
    game.wait_frames(40)
    moving_a = game.picture(rect)
    game.wait_frames(30)
    moving_b = game.picture(rect)
    running_change = picture.compare_layout(moving_a, moving_b)[0]
    for name, pic in [("paused", still_b), ("resumed", moving_b)]:
        run.artifact("%s-touch-%s" % (device["name"], name), pic)
    run.note("%s pause: picture change %.2f paused, %.2f after continue" % (device["name"], paused_change, running_change))
    check(paused_change < 1.0, "the trip went on under the pause screen (picture change %.2f)" % paused_change)
    check(running_change > paused_change + 1.0,
          "the trip did not go on after CONTINUE (picture change %.2f, paused %.2f)" % (running_change, paused_change))


def _finish_trip(run, game, rect):
    """To the trip's end: the prompt (keep going? NO goes home) or a death's game-over screen,
    then the camp."""
    deadline = time.monotonic() + run.trip_timeout
    while True:
        s = game.summary()
        if s.get("flow") == "MainMenu" and s.get("screen") == 0:
            return
        if s.get("screen") == 2 and s.get("flow") != "Game":
            game.wait_frames(60)
            game.tap("game_over.menu", rect)
            game.wait_frames(60)
        elif s.get("flow") == "Game" and _prompt_up(game, rect):
            game.wait_frames(20)
            game.tap("decision.no", rect)
            game.wait_frames(60)
        if time.monotonic() > deadline:
            raise Failure("the trip did not end and come back to the camp within %.0f s (at frame %d; summary %s)" %
                          (run.trip_timeout, game.frame(), json.dumps(s)[:500]))
        time.sleep(0.25)


def touch_play(run, device):
    """Plays by touch: MAP, the 50 m trip, the weapon panel, lane drags, pause and resume, to the
    trip's end and back to the camp. A runner that dies before the last of these goes out on a
    new trip for the rest (three trips at most): a death is the game's, not the controls'."""
    game = run.game(device)
    game.open("fixed=1&seed=1&lang=en")
    game.wait_ready()
    game.wait_summary(lambda s: s.get("flow") == "MainMenu" and s.get("screen") == 0, "the camp", 60)
    game.page.wait_for("window.shamble.frame() >= %d" % CAMP_FRAME, 120, "the camp in place (frame %d)" % CAMP_FRAME)
    rect = game.game_rect()
    steps = [_weapon_panel, _lane_drags, _pause_and_resume]
    for trip in range(1, 4):
        _start_trip(game, rect)
        while steps:
            deaths = _deaths(game)
            try:
                steps[0](run, device, game, rect)
            except Failure:
                game.wait_frames(180)  # a death reaches the game-over screen after the fall
                if _deaths(game) == deaths:
                    raise
                run.note("%s the runner died during %s on trip %d" % (device["name"], steps[0].__name__, trip))
                break
            if _deaths(game) != deaths or game.summary().get("flow") != "Game":
                run.note("%s the runner died during %s on trip %d" % (device["name"], steps[0].__name__, trip))
                break
            steps.pop(0)
        _finish_trip(run, game, rect)
        if not steps:
            break
    if steps:
        raise Failure("the runner died on three trips before %s could be tried" % steps[0].__name__)
    s = game.summary()
    arrived = s.get("profile", {}).get("distance", 0) > 0
    run.note("%s touch play back at the camp at frame %d after %d trip(s), %s" %
             (device["name"], s["frames"], trip, "with the trip's metres" if arrived else "the last ended in a death"))
    check(s.get("flow") == "MainMenu" and s.get("screen") == 0, "not back at the camp: %s" % json.dumps(s)[:400])
    check(s.get("errors") == 0, "the summary counts %s errors after the trip" % s.get("errors"))
    no_console_problems(game, "after the trip")


def save_survives_reload(run, device):
    """A trip's metres in the profile are still there when the page reloads (after the bot's
    game when it ran before, else after a 50 m trip the bot plays)."""
    kept = run.kept("bot_done")
    if kept:
        game, profile = kept
        check(game.saved() > 0, "the bot's game flushed no save (shamble.saved() is %d)" % game.saved())
    else:
        game = run.game(device)
        game.open("bot=1&trip=50&fixed=1&seed=1&lang=en")
        game.wait_ready()
        saved_before = game.saved()
        profile = game.wait_summary(lambda s: s.get("profile", {}).get("distance", 0) > 0,
                                    "the 50 m trip's metres in the profile", run.trip_timeout)["profile"]
        game.page.wait_for("window.shamble.saved() > %d" % saved_before, 30,
                           "shamble.saved() to grow past %d after the trip" % saved_before)
    check(profile.get("distance", 0) > 0, "no trip's metres in the profile to keep: %s" % profile)
    game.page.reload()
    game.wait_ready()
    s = game.wait_summary(lambda s: "profile" in s, "the profile after the reload", 30)
    check(s["profile"].get("distance") == profile["distance"] and s["profile"].get("kills") == profile.get("kills"),
          "after a reload the profile's distance and kills are %s and %s, not the %s and %s saved before it" %
          (s["profile"].get("distance"), s["profile"].get("kills"), profile["distance"], profile.get("kills")))
    no_console_problems(game, "after the reload")
    run.keep("loaded_twice", (game, profile["distance"]))


def offline_boot(run, device):
    """With the network gone after the first load, the page still boots from its service worker."""
    kept = run.kept("loaded_twice")
    if kept:
        game, distance = kept
    else:
        game, distance = run.game(device), None
        game.open("lang=en")
        game.wait_ready()
        game.wait_frames(30)
    game.page.wait_for("navigator.serviceWorker && navigator.serviceWorker.controller !== null", 30,
                       "a service worker controlling the page")
    # Offline for the page, and the server gone: the worker's own fetches fail too (the page's
    # network condition does not reach the worker).
    set_offline(game, True)
    run.server.stop()
    try:
        game.page.console.clear()
        game.page.exceptions.clear()
        try:
            game.page.reload(timeout=45)
            game.wait_ready(timeout=60)
        except devtools.DevToolsError as e:
            raise Failure("offline, the page did not boot again from its service worker (%s)" % e)
        game.wait_frames(30)
        s = game.summary()
        if distance is not None:
            check(s.get("profile", {}).get("distance") == distance,
                  "offline the profile's distance is %s, not %s" % (s.get("profile", {}).get("distance"), distance))
        no_console_problems(game, "booting offline")
    finally:
        try:
            set_offline(game, False)
        except devtools.DevToolsError:
            pass  # the tab may be gone with its failed load; the server comes back all the same
        run.server.restart()


def set_offline(game, offline):
    game.page.call("Network.emulateNetworkConditions", {"offline": offline, "latency": 0, "downloadThroughput": -1,
                                                        "uploadThroughput": -1})


def bot_game(run, device):
    """?bot=1 plays a whole game of three trips or more, and its summary line has no errors."""
    game = run.game(device)
    game.open("bot=1&fixed=1&seed=%d&frames=%d&lang=en" % (BOT_SEED, BOT_FRAMES))
    game.wait_ready()
    summary = game.summary_line(timeout=run.bot_timeout)
    trips = summary.get("trips", {}).get("started", {})
    started = sum(trips.values()) if isinstance(trips, dict) else 0
    run.note("bot game: %d frames, trips %s, finished %s, errors %s, warnings %s" %
             (summary.get("frames", 0), trips, summary.get("trips", {}).get("finished"), summary.get("errors"),
              summary.get("warnings")))
    check(summary.get("frames") == BOT_FRAMES, "the bot's summary is at frame %s, not %d" %
          (summary.get("frames"), BOT_FRAMES))
    check(summary.get("errors") == 0, "the bot's game counts %s errors" % summary.get("errors"))
    check(started >= 3, "the bot started %d trips in %d frames (3 or more wanted): %s" % (started, BOT_FRAMES, trips))
    no_console_problems(game, "after the bot's game")
    run.keep("bot_done", (game, summary["profile"]))
