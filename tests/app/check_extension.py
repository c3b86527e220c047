#!/usr/bin/env python3
"""The browser extension in a real headless Chromium: the extension is loaded unpacked, its background
script sends a loopback page's link as the toolbar button does, Chromium starts the program as the
native-messaging host, and the host hands the link to the running program. Skipped (exit 77) where
Chromium is not installed or cannot start.

    check_extension.py <program> <extension folder> <scratch folder>
"""
import http.server
import json
import os
import shutil
import socket
import stat
import subprocess
import sys
import threading
import time

SKIP = 77
ORIGIN = "chrome-extension://ghdeflnjlnbkpcjpomllglocomkbocdj/"


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


class BrowserGone(Exception):
    pass


class Cdp:
    """The DevTools protocol over --remote-debugging-pipe: NUL-ended JSON on fds 3 (to Chromium) and 4."""

    def __init__(self, to_browser, from_browser):
        self.w, self.r = to_browser, from_browser
        self.next_id = 0
        self.buf = b""

    def call(self, method, params=None, session=None, timeout=20):
        self.next_id += 1
        msg = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            msg["sessionId"] = session
        os.write(self.w, json.dumps(msg).encode() + b"\0")
        end = time.time() + timeout
        while time.time() < end:
            while b"\0" not in self.buf:
                chunk = os.read(self.r, 65536)
                if not chunk:
                    raise BrowserGone()
                self.buf += chunk
            raw, self.buf = self.buf.split(b"\0", 1)
            reply = json.loads(raw)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    fail(method + ": " + json.dumps(reply["error"]))
                return reply["result"]
        fail(method + " got no answer")


def main():
    program, extension, work = sys.argv[1:4]
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if not browser:
        skip("Chromium is not installed (Debian's chromium package)")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    run = os.path.join(work, "run")
    os.makedirs(run, mode=0o700)
    profile = os.path.join(work, "profile")
    hosts = os.path.join(profile, "NativeMessagingHosts")
    os.makedirs(hosts)
    # A user's own host manifest: Chromium reads it from its user data folder.
    with open(os.path.join(hosts, "vornapps.vevaroziduraro.json"), "w") as f:
        json.dump({"name": "vornapps.vevaroziduraro", "description": "test", "path": program, "type": "stdio",
                   "allowed_origins": [ORIGIN]}, f)

    env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_DATA_HOME=os.path.join(work, "data"), XDG_CACHE_HOME=os.path.join(work, "cache"),
               XDG_RUNTIME_DIR=run, QT_QPA_PLATFORM="offscreen",
               VORN_ENGINE_RELEASE_URL="https://127.0.0.1:9/yt-dlp", VORN_DENO_RELEASE_URL="https://127.0.0.1:9/deno")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)

    # The page the link is sent from, on the loopback interface.
    class Page(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            body = b"<!doctype html><title>A video</title><a href='/watch?v=x'>x</a>"
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Page)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    page = "http://127.0.0.1:%d/watch?v=x" % server.server_address[1]

    err_path = os.path.join(work, "first.err")
    first = subprocess.Popen([program], env=env, stderr=open(err_path, "wb"), stdout=subprocess.DEVNULL)
    browser_proc = None
    ok = False
    try:
        sock = os.path.join(run, "vorn-downloader", "links")
        end = time.time() + 30
        while not (os.path.exists(sock) and stat.S_ISSOCK(os.lstat(sock).st_mode)):
            if time.time() > end or first.poll() is not None:
                fail("the program did not start listening: " + open(err_path).read())
            time.sleep(0.1)

        to_r, to_w = os.pipe()
        from_r, from_w = os.pipe()
        # Chromium reads DevTools commands from fd 3 and writes on fd 4.
        def fds():
            os.dup2(to_r, 3)
            os.dup2(from_w, 4)
        args = [browser, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--user-data-dir=" + profile, "--load-extension=" + extension,
                "--disable-extensions-except=" + extension,
                "--disable-features=DisableLoadExtensionCommandLineSwitch",
                "--remote-debugging-pipe", page]
        browser_proc = subprocess.Popen(args, env=env, preexec_fn=fds,
                                        stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "chromium.err"), "wb"),
                                        close_fds=False)
        os.close(to_r)
        os.close(from_w)
        cdp = Cdp(to_w, from_r)
        worker = None
        end = time.time() + 30
        try:
            while worker is None and time.time() < end:
                for t in cdp.call("Target.getTargets")["targetInfos"]:
                    if t["type"] == "service_worker" and t["url"].startswith(ORIGIN):
                        worker = t
                if worker is None:
                    time.sleep(0.3)
        except BrowserGone:
            skip("Chromium could not start (see %s/chromium.err)" % work)
        if worker is None:
            skip("Chromium did not load the extension (see %s/chromium.err)" % work)
        session = cdp.call("Target.attachToTarget", {"targetId": worker["targetId"], "flatten": True})["sessionId"]
        # The worker may be attached before its script has run.
        end = time.time() + 20
        while cdp.call("Runtime.evaluate", {"expression": "typeof send", "returnByValue": True},
                       session=session)["result"].get("value") != "function":
            if time.time() > end:
                fail("the extension's background script did not run")
            time.sleep(0.2)
        # What the toolbar button does for the tab showing the page.
        result = cdp.call("Runtime.evaluate", {"expression": "send(%s).then(() => 'sent')" % json.dumps(page),
                                               "awaitPromise": True, "returnByValue": True}, session=session)
        if result.get("exceptionDetails"):
            fail("the extension's send failed: " + json.dumps(result["exceptionDetails"]))
        end = time.time() + 20
        while time.time() < end:
            if b"Another start handed over 1 item(s)." in open(err_path, "rb").read():
                print("extension ok: Chromium sent %s to the running program" % page)
                ok = True
                return 0
            time.sleep(0.2)
        fail("the program did not get the link: " + open(err_path).read())
    finally:
        if browser_proc:
            browser_proc.kill()
            browser_proc.wait()
        first.kill()
        first.wait()
        server.shutdown()
        if ok:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
