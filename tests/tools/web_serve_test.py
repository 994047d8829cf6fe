#!/usr/bin/env python3
"""tools/web_serve: only the site's files, with their types, gzip when asked, no-cache where a
new build must show at once.

    web_serve_test.py PATH/TO/tools/web_serve

The server runs in this process on a free port over a site made in a temp folder (with a
secret beside it that no request may reach); one case starts the program itself to read its
first line.
"""
import sys

sys.dont_write_bytecode = True  # nothing written beside the sources

import gzip
import http.client
import importlib.machinery
import importlib.util
import os
import shutil
import subprocess
import tempfile
import threading
import unittest

SERVE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "tools", "web_serve")


def load_serve():
    loader = importlib.machinery.SourceFileLoader("web_serve", SERVE)
    spec = importlib.util.spec_from_loader("web_serve", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


web_serve = load_serve()

FILES = {
    "index.html": b"<!doctype html><title>camp</title>" + b" " * 2000,
    "shamble.js": b"var Module = {};\n" * 200,
    "shamble.wasm": b"\0asm\1\0\0\0" + bytes(4000),
    "shamble.data": bytes(range(256)) * 20,
    "manifest.webmanifest": b'{"name": "Shamble Road"}',
    "sw.js": b"self.addEventListener('fetch', () => {});\n" * 10,
    "icons/icon-192.png": b"\x89PNG\r\n\x1a\n" + bytes(100),
    "notes.unknownext": b"plain bytes",
}


class WebServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.top = tempfile.mkdtemp(prefix="web-serve-test-")
        cls.site = os.path.join(cls.top, "site")
        for name, body in FILES.items():
            path = os.path.join(cls.site, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(body)
        with open(os.path.join(cls.top, "secret.txt"), "wb") as f:
            f.write(b"outside the site")
        os.symlink(os.path.join(cls.top, "secret.txt"), os.path.join(cls.site, "out.txt"))
        os.symlink(os.path.join(cls.top), os.path.join(cls.site, "up"))
        os.symlink("shamble.js", os.path.join(cls.site, "alias.js"))  # inside: served
        cls.server = web_serve.SiteServer(cls.site, "127.0.0.1", 0, quiet=True)
        cls.thread = threading.Thread(target=cls.server.serve_forever, daemon=True)
        cls.thread.start()
        cls.port = cls.server.server_address[1]

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        shutil.rmtree(cls.top)

    def fetch(self, path, gzip_ok=False, method="GET"):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        try:
            # skip_accept_encoding: http.client would otherwise send "identity" itself.
            connection.putrequest(method, path, skip_accept_encoding=True)
            if gzip_ok:
                connection.putheader("Accept-Encoding", "gzip, deflate, br")
            connection.endheaders()
            response = connection.getresponse()
            return response.status, dict((k.lower(), v) for k, v in response.getheaders()), response.read()
        finally:
            connection.close()

    def test_paths_that_leave_the_site_are_not_found(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/%2E%2E/secret.txt", "/icons/../../secret.txt",
                     "/icons/%2e%2e%2f%2e%2e%2fsecret.txt", "/..%2fsecret.txt", "//etc/passwd", "/%2fetc%2fpasswd",
                     "http://127.0.0.1/../secret.txt", "/out.txt", "/up/secret.txt", "/%00index.html",
                     "/%ff%fe", "/missing.js", "/icons", "/icons/", "/up"]:
            with self.subTest(path=path):
                status, _, body = self.fetch(path)
                self.assertEqual(status, 404, path)
                self.assertNotIn(b"outside the site", body)
                self.assertNotIn(b"root:", body)

    def test_each_file_has_its_type(self):
        expected = {
            "/": "text/html; charset=utf-8",
            "/index.html": "text/html; charset=utf-8",
            "/shamble.js": "text/javascript; charset=utf-8",
            "/alias.js": "text/javascript; charset=utf-8",
            "/shamble.wasm": "application/wasm",
            "/shamble.data": "application/octet-stream",
            "/manifest.webmanifest": "application/manifest+json",
            "/sw.js": "text/javascript; charset=utf-8",
            "/icons/icon-192.png": "image/png",
            "/notes.unknownext": "application/octet-stream",
        }
        for path, kind in expected.items():
            with self.subTest(path=path):
                status, headers, body = self.fetch(path)
                self.assertEqual(status, 200)
                self.assertEqual(headers["content-type"], kind)
                name = "shamble.js" if path == "/alias.js" else path.strip("/") or "index.html"
                self.assertEqual(body, FILES[name])
                self.assertNotIn("content-encoding", headers)

    def test_gzip_when_accepted_gives_back_the_same_bytes(self):
        for name in ["index.html", "shamble.js", "shamble.wasm", "shamble.data", "sw.js"]:
            with self.subTest(name=name):
                for _ in range(2):  # the second answer comes from the kept copy
                    status, headers, body = self.fetch("/" + name, gzip_ok=True)
                    self.assertEqual(status, 200)
                    self.assertEqual(headers.get("content-encoding"), "gzip")
                    self.assertEqual(int(headers["content-length"]), len(body))
                    self.assertEqual(gzip.decompress(body), FILES[name])
                    self.assertLess(len(body), len(FILES[name]))
        # A PNG is compressed already: sent as it is.
        _, headers, body = self.fetch("/icons/icon-192.png", gzip_ok=True)
        self.assertNotIn("content-encoding", headers)
        self.assertEqual(body, FILES["icons/icon-192.png"])

    def test_a_changed_file_is_compressed_anew(self):
        path = os.path.join(self.site, "changing.js")
        with open(path, "wb") as f:
            f.write(b"first;" * 100)
        self.assertEqual(gzip.decompress(self.fetch("/changing.js", gzip_ok=True)[2]), b"first;" * 100)
        with open(path, "wb") as f:
            f.write(b"second build;" * 100)
        self.assertEqual(gzip.decompress(self.fetch("/changing.js", gzip_ok=True)[2]), b"second build;" * 100)
        os.remove(path)

    def test_accept_encoding_is_read_with_its_weights(self):
        cases = {"gzip": True, "br, gzip;q=0.5": True, "*": True, "gzip;q=0": False, "identity": False,
                 "": False, None: False, "br": False, "GZIP": True, "gzip;q=x": False}
        for header, expected in cases.items():
            with self.subTest(header=header):
                self.assertEqual(web_serve.accepts_gzip(header), expected)

    def test_the_page_and_its_worker_are_never_cached_stale(self):
        for path, no_cache in [("/", True), ("/index.html", True), ("/sw.js", True), ("/shamble.wasm", False)]:
            with self.subTest(path=path):
                _, headers, _ = self.fetch(path, gzip_ok=True)
                self.assertEqual(headers.get("cache-control") == "no-cache", no_cache, headers)

    def test_head_has_the_headers_and_no_body(self):
        status, headers, body = self.fetch("/shamble.wasm", method="HEAD")
        self.assertEqual(status, 200)
        self.assertEqual(headers["content-type"], "application/wasm")
        self.assertEqual(int(headers["content-length"]), len(FILES["shamble.wasm"]))
        self.assertEqual(body, b"")

    def test_the_program_says_its_port_first(self):
        process = subprocess.Popen([sys.executable, SERVE, "--root", self.site, "--port", "0", "--quiet"],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            line = process.stdout.readline()
            self.assertRegex(line, r"^serving http://127\.0\.0\.1:[0-9]+/\n$")
            port = int(line.rsplit(":", 1)[1].rstrip("/\n"))
            connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
            connection.request("GET", "/manifest.webmanifest")
            response = connection.getresponse()
            self.assertEqual((response.status, response.read()), (200, FILES["manifest.webmanifest"]))
            connection.close()
        finally:
            process.terminate()
            process.communicate(timeout=10)
        self.assertEqual(process.returncode, 0)

    def test_a_root_that_is_not_a_folder_is_refused(self):
        result = subprocess.run([sys.executable, SERVE, "--root", os.path.join(self.site, "nothing"), "--port", "0"],
                                capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 2)
        self.assertIn("not a folder", result.stderr)
        self.assertEqual(result.stdout, "")


if __name__ == "__main__":
    unittest.main(verbosity=1)
