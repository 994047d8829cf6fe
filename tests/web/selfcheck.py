"""The harness checked on a page of its own (written into a temp folder, never the game): a
canvas painted in four known colours, a stand-in for the game's hooks that counts frames,
records touches at the canvas's pixels and keeps a "distance" in localStorage, a service worker
and a manifest. Each case shows one part of the harness sees what it must, including faults."""
import json
import os
import struct
import zlib

import cases
import layout
import picture
from harness import PHONE, TABLET, Failure, check

PLAN = [
    (PHONE, ["picture_and_place", "touches_land_on_the_buttons", "console_faults_are_caught", "summary_line",
             "save_reload_and_offline", "manifest_is_read", "a_bad_manifest_fails"]),
    (TABLET, ["picture_and_place"]),
]

INDEX = r"""<!doctype html>
<html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1, user-scalable=no">
<link rel="manifest" href="MANIFEST">
<style>html, body { margin: 0; height: 100%; overflow: hidden; background: #000; }
canvas { display: block; position: absolute; }</style></head>
<body><div id="loading">loading</div><canvas id="canvas"></canvas>
<script>
const query = new URLSearchParams(location.search);
const canvas = document.getElementById('canvas');
const cx = canvas.getContext('2d');
let frames = 0, screen = 0, saved = 0, touches = [];
let distance = Number(localStorage.getItem('distance') || 0);
function fit() {
  const w = innerWidth, h = innerHeight, r = devicePixelRatio;
  canvas.style.left = '0px'; canvas.style.top = '0px';
  canvas.style.width = w + 'px'; canvas.style.height = h + 'px';
  canvas.width = Math.round(w * r); canvas.height = Math.round(h * r);
}
function summary() {
  return JSON.stringify({frames: frames, flow: 'MainMenu', screen: screen, errors: 0, warnings: 0,
                         profile: {distance: distance}, trips: {started: {'50': 0}}});
}
function paint() {
  const w = canvas.width, h = canvas.height;
  cx.fillStyle = '#d03020'; cx.fillRect(0, 0, w / 2, h / 2);
  cx.fillStyle = '#20a040'; cx.fillRect(w / 2, 0, w / 2, h / 2);
  cx.fillStyle = '#2040c0'; cx.fillRect(0, h / 2, w / 2, h / 2);
  const g = cx.createLinearGradient(w / 2, h / 2, w, h);
  g.addColorStop(0, '#f0e020'); g.addColorStop(1, '#202020');
  cx.fillStyle = g; cx.fillRect(w / 2, h / 2, w / 2, h / 2);
}
function step() {
  frames += 1; paint();
  if (frames === 5) document.getElementById('loading').remove();
  if (query.get('frames') && frames === Number(query.get('frames'))) { console.log(summary()); return; }
  requestAnimationFrame(step);
}
function at(t) {
  const r = canvas.getBoundingClientRect();
  return [t.clientX - r.left, r.height - (t.clientY - r.top)];  // CSS px from the bottom-left
}
canvas.addEventListener('touchstart', e => {
  e.preventDefault(); const p = at(e.changedTouches[0]); touches.push(['start', p[0], p[1], r()]);
  screen = 7; distance += 50; localStorage.setItem('distance', String(distance)); saved += 1;
}, {passive: false});
canvas.addEventListener('touchmove', e => { e.preventDefault(); const p = at(e.changedTouches[0]); touches.push(['move', p[0], p[1], r()]); }, {passive: false});
canvas.addEventListener('touchend', e => { e.preventDefault(); touches.push(['end', 0, 0, r()]); }, {passive: false});
function r() { const b = canvas.getBoundingClientRect(); return [b.width, b.height]; }
window.fixtureTouches = () => JSON.stringify(touches);
window.shamble = {ready: false, frame: () => frames, summary: summary, saved: () => saved};
fit(); addEventListener('resize', fit);
if (query.get('err')) console.error('ERROR: the fixture was asked for an error');
if (query.get('logerr')) console.log('ERROR: a log line with the error prefix');
if (query.get('throw')) setTimeout(() => { throw new Error('the fixture throws'); }, 0);
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
requestAnimationFrame(() => { step(); window.shamble.ready = true; });
</script></body></html>
"""

WORKER = r"""const FILES = ['./', 'index.html', 'manifest.webmanifest', 'icons/icon-192.png', 'icons/icon-512.png'];
self.addEventListener('install', e => { e.waitUntil(caches.open('fixture').then(c => c.addAll(FILES))); self.skipWaiting(); });
self.addEventListener('activate', e => { e.waitUntil(self.clients.claim()); });
self.addEventListener('fetch', e => {
  e.respondWith(fetch(e.request).catch(() => caches.match(e.request, {ignoreSearch: true})));
});
"""


def _png(size, colour):
    row = b"\0" + bytes(colour) * size
    body = zlib.compress(row * size)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", body) + chunk(b"IEND", b""))


def write_site(folder):
    manifest = {"name": "Shamble Road", "short_name": "Shamble", "start_url": "./", "display": "fullscreen",
                "orientation": "portrait", "background_color": "#000000",
                "icons": [{"src": "icons/icon-192.png", "sizes": "192x192", "type": "image/png"},
                          {"src": "icons/icon-512.png", "sizes": "512x512", "type": "image/png"}]}
    bad = dict(manifest, name="Some Other Name", display="browser")
    files = {
        "index.html": INDEX.replace("MANIFEST", "manifest.webmanifest").encode(),
        "bad.html": INDEX.replace("MANIFEST", "bad.webmanifest").encode(),
        "sw.js": WORKER.encode(),
        "manifest.webmanifest": json.dumps(manifest).encode(),
        "bad.webmanifest": json.dumps(bad).encode(),
        "icons/icon-192.png": _png(192, (200, 60, 40)),
        "icons/icon-512.png": _png(512, (200, 60, 40)),
    }
    for name, body in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(body)


def picture_and_place(run, device):
    game = run.game(device)
    game.open("")
    game.wait_ready()
    game.page.wait_for("document.getElementById('loading') === null", 10, "the fixture's loading bar to go")
    rect = game.canvas()
    check(abs(rect["width"] - device["width"]) < 1 and abs(rect["height"] - device["height"]) < 1,
          "the emulated viewport is not %dx%d: %s" % (device["width"], device["height"], rect))
    check(rect["ratio"] == device["scale"], "the emulated pixel ratio is %s, not %s" % (rect["ratio"], device["scale"]))
    check(game.page.evaluate("navigator.maxTouchPoints") >= 1, "touch emulation is off")
    pic = game.picture(rect)
    check((pic.width, pic.height) == (device["width"], device["height"]),
          "the canvas's picture is %dx%d, not its CSS size" % (pic.width, pic.height))
    quarters = {(0.25, 0.25): (208, 48, 32), (0.75, 0.25): (32, 160, 64), (0.25, 0.75): (32, 64, 192)}
    for (fx, fy), expected in quarters.items():
        got = pic.pixel(int(pic.width * fx), int(pic.height * fy))
        check(all(abs(a - b) <= 6 for a, b in zip(got, expected)),
              "the picture at %.2f, %.2f is %s, not %s: the capture is not the canvas" % (fx, fy, got, expected))
    colours = picture.colour_count(pic)
    check(colours >= 10, "the gradient gives only %d colours" % colours)
    # The layout comparison: the same picture is close, a flipped one is far.
    same = picture.compare_layout(pic, pic)
    flipped = picture.Picture(pic.width, pic.height, bytes(reversed(pic.rgb)))
    far = picture.compare_layout(pic, flipped)
    check(same[0] == 0 and far[0] > cases.LAYOUT_MEAN and far[2] > cases.LAYOUT_CELLS_OFF,
          "the layout comparison does not tell a flipped picture apart: %s vs %s" % (same, far))
    check(not game.console_problems(), "the clean fixture reported problems: %s" % game.console_problems())


def touches_land_on_the_buttons(run, device):
    game = run.game(device)
    game.open("")
    game.wait_ready()
    rect = game.canvas()
    game.tap("camp.map", rect)
    game.wait_summary(lambda s: s["screen"] == 7, "the fixture's screen after a tap", 10)
    start, end = json.loads(game.page.evaluate("fixtureTouches()"))[:2]
    want = layout.point("camp.map", rect["width"], rect["height"])
    check(start[0] == "start" and abs(start[1] - want[0]) < 1.5 and abs(start[2] - want[1]) < 1.5,
          "the tap at camp.map %s landed at %s" % (want, start))
    check(end[0] == "end", "the tap did not end: %s" % end)
    game.drag((100, 400), (200, 400), steps=4, hold_frames=2)
    moves = [t for t in json.loads(game.page.evaluate("fixtureTouches()")) if t[0] == "move"]
    check(len(moves) == 4 and abs(moves[-1][1] - 200) < 1.5, "the drag's moves: %s" % moves)


def console_faults_are_caught(run, device):
    game = run.game(device)
    game.open("err=1&throw=1&logerr=1")
    game.wait_ready()
    game.wait_frames(10)
    problems = game.console_problems()
    for needle in ["console.error: ERROR: the fixture", "log: ERROR: a log line", "exception:"]:
        check(any(p.startswith(needle) for p in problems), "the harness missed %r in %s" % (needle, problems))
    try:
        cases.no_console_problems(game, "fixture")
    except Failure:
        pass
    else:
        raise Failure("no_console_problems passed a console with errors")


def summary_line(run, device):
    game = run.game(device)
    game.open("frames=30")
    game.wait_ready()
    summary = game.summary_line(timeout=20)
    check(summary["frames"] == 30, "the summary line is %s" % summary)


def save_reload_and_offline(run, device):
    game = run.game(device)
    game.open("")
    game.wait_ready()
    before = game.saved()
    game.tap("camp.map")
    game.page.wait_for("window.shamble.saved() > %d" % before, 10, "the fixture's save")
    distance = game.summary()["profile"]["distance"]
    check(distance == 50, "the fixture's distance is %s" % distance)
    game.page.reload()
    game.wait_ready()
    check(game.summary()["profile"]["distance"] == 50, "the reload lost the fixture's distance")
    run.keep("loaded_twice", (game, 50))
    cases.offline_boot(run, device)
    # And offline it was: with the server gone, a file the worker never kept does not load.
    run.server.stop()
    try:
        status = game.page.evaluate("fetch('sw.js?' + Math.random(), {cache: 'no-store'}).then(r => r.status)"
                                    ".catch(() => 'failed')", await_promise=True)
    finally:
        run.server.restart()
    check(status == "failed", "with the server stopped a fetch still got through (%s)" % status)
    check(game.page.evaluate("fetch('sw.js?' + Math.random()).then(r => r.status)", await_promise=True) == 200,
          "the server did not come back on its port")


def manifest_is_read(run, device):
    cases.manifest(run, device)


def a_bad_manifest_fails(run, device):
    game = run.game(device)
    game.page.navigate(game.base_url + "bad.html")
    game.wait_ready()
    run.keep("manifest_page", game)
    try:
        cases.manifest(run, device)
    except Failure as e:
        check("name" in str(e), "the wrong failure: %s" % e)
    else:
        raise Failure("the manifest case passed a manifest with the wrong name and display")
    finally:
        run.keep("manifest_page", None)
