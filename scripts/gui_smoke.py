#!/usr/bin/env python3
"""Drives the real ORVA program as a user does, with mouse and key events sent
through the X server (xdotool), and watches it: scripts/gui-smoke.sh starts
the X server, the window manager, the simulated module and this driver.

The program tells where its windows, menus and buttons are through its window
trace (ORVA_UI_TRACE): every wait here is for a record of it. A sync request (an
X client message to one of its windows, which the X server delivers behind the
input sent before) asks the program for a "sync" record listing its open windows
once everything sent before is handled.

A slow machine is no hang: while a wait goes on, the program is asked whether it
still serves its events (a probe, an X client message too, which it answers as
soon as its event loop turns). Only a probe left unanswered for ORVA_SMOKE_HANG seconds
calls the program hung; a program that answers may take as long as the machine
needs, up to ORVA_SMOKE_PATIENCE seconds for one step, which only a step that
never comes reaches. A window the window manager has not framed yet is waited
for while the window manager runs; a window that went before it was framed (a
short-lived one) is no fault.

Exit code 0 when the run went through and the program ended by itself with
code 0; 1 with the list of faults otherwise."""

import argparse
import ctypes
import ctypes.util
import os
import re
import struct
import subprocess
import sys
import time
import zlib

# A probe unanswered this long: the program no longer serves its events.
HANG = float(os.environ.get("ORVA_SMOKE_HANG", "120"))
# A step that does not come this long although the program answers its probes.
PATIENCE = float(os.environ.get("ORVA_SMOKE_PATIENCE", "600"))
PROBE_EVERY = 2.0  # seconds between probes while a wait goes on

EXIT_TEXTS = {"Beenden", "Exit", "Quitter"}
NEW_TEXTS = {"Neu", "New", "Nouveau"}
OPEN_TEXTS = {"Öffnen...", "Open...", "Charger..."}
SAVE_AS_TEXTS = {"Speichern unter...", "Save as...", "Enregistrer sous..."}
LANGUAGE_TEXTS = {"Sprache", "Language", "Langue"}
ONLINE_PREFIXES = ("On Line gehen", "Activate On Line", "Activer On Line")
OFFLINE_PREFIXES = ("Off Line gehen", "Activate Off Line", "Activer Off Line")
CANCEL_TEXTS = {"Abbrechen", "Cancel", "Annuler"}
NO_TEXTS = {"Nein", "No", "Non"}
YES_TEXTS = {"Ja", "Yes", "Oui"}
OK_TEXTS = {"OK", "Ok", "Fertig", "FERTIG", "Close", "Schliessen", "Schließen", "Fermer"}
# Items the walk leaves out: the exit comes last, the steering controller's
# screen has no items, the web page and the update check leave the machine.
SKIP_TEXTS = EXIT_TEXTS | {"Main Screen", "KELVARIN im Web", "Kelvarin on the Web", "KELVARIN en Web",
                           "Nach Updates suchen", "Check for Updates", "Recherche de mise à jour",
                           "Firmware Download"}


def language_of(text):
    """0 German, 1 English, 2 French by the words a language is named or
    shown with (a menu title, an entry of the language box); None unknown."""
    t = clean(text).lower()
    for n, words in enumerate((("deutsch", "german", "allemand", "datei"),
                               ("english", "englisch", "anglais", "file"),
                               ("fran", "französisch", "french", "fichier"))):
        if any(t.startswith(w) for w in words):
            return n
    return None


class Failure(Exception):
    pass


def xwd_to_png(xwd_path, png_path):
    """Writes the X server's screen, kept by Xvfb -fbdir as an XWD file, as a
    PNG picture (24-bit true colour screens)."""
    with open(xwd_path, "rb") as f:
        data = f.read()
    head = struct.unpack(">25I", data[:100])
    size, width, height = head[0], head[4], head[5]
    byte_order, bpp, line = head[7], head[11], head[12]
    masks = head[14:17]
    ncolors = head[19]
    if bpp != 32:
        raise Failure(f"the screen has {bpp} bits a pixel; only 32 are read")
    start = size + 12 * ncolors
    order = "<" if byte_order == 0 else ">"
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    rows = []
    for y in range(height):
        row = bytearray(b"\0")
        px = struct.unpack_from(f"{order}{width}I", data, start + y * line)
        for v in px:
            row += bytes(((v & m) >> s) & 0xFF for m, s in zip(masks, shifts))
        rows.append(bytes(row))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b"")
    with open(png_path, "wb") as f:
        f.write(png)


def clean(text):
    return text.replace("&", "").strip()


class XRequests:
    """A connection of the driver's own to the X server, for its requests to
    the program: X client messages (format 32: 0x4F525641, the kind, the
    token), which the server delivers behind the input other clients (xdotool)
    sent before, to the program that made the window, whichever window has the
    focus. Sent with Xlib through ctypes; an error (the window went) is noted,
    not fatal."""
    PROBE = 1
    SYNC = 2
    _instance = None

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("pad", ctypes.c_long * 24)]   # an XEvent is 24 longs; this is more than enough

    @classmethod
    def get(cls):
        if cls._instance is None:
            cls._instance = cls()
        return cls._instance

    def __init__(self):
        x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        x.XSetErrorHandler.argtypes = [handler_type]
        self.x = x
        self.dpy = x.XOpenDisplay(None)
        if not self.dpy:
            raise Failure("no connection to the X server")
        self.errors = 0

        def on_error(_dpy, _event):
            self.errors += 1
            return 0
        self._handler = handler_type(on_error)   # kept: Xlib calls it later
        x.XSetErrorHandler(self._handler)
        self.atom = x.XInternAtom(self.dpy, b"_ORVA_UI_REQUEST", 0)

    def send(self, xid, kind, token):
        """True when the window took the message (it still existed)."""
        ev = self.ClientMessage()
        ev.type = 33   # ClientMessage
        ev.send_event = 1
        ev.display = self.dpy
        ev.window = int(xid)
        ev.message_type = self.atom
        ev.format = 32
        ev.data[0] = 0x4F525641
        ev.data[1] = kind
        ev.data[2] = token
        self.errors = 0
        # No event mask: the event goes to the client that made the window.
        sent = self.x.XSendEvent(self.dpy, int(xid), 0, 0, ctypes.byref(ev))
        self.x.XSync(self.dpy, 0)
        return sent != 0 and self.errors == 0


class Program:
    """The program under test, its trace and the X display."""

    def __init__(self, args, workdir, orva, orva_args, tag=""):
        self.args = args
        self.trace_path = os.path.join(workdir, f"trace{tag}.txt")
        self.log_path = os.path.join(workdir, f"orva{tag}.log")
        open(self.trace_path, "w").close()
        env = dict(os.environ)
        env["ORVA_UI_TRACE"] = self.trace_path
        self.log = open(self.log_path, "w")
        self.proc = subprocess.Popen([orva] + orva_args, env=env, stdout=self.log, stderr=subprocess.STDOUT,
                                     stdin=subprocess.DEVNULL)
        self.blocks = []
        self.stack = []
        self.partial = ""
        self.pos = 0
        self.faults = []
        self.steps = 0
        self.focus = "0"
        self.x = XRequests.get()
        self.tokens = 0            # probes and syncs asked for, numbered together
        self.probe_out = None      # (token, time sent) of the probe awaiting its answer
        self.probe_answered = 0    # the highest token a probe answer named
        self.last_answer = time.monotonic()
        self.slowest_probe = 0.0
        # Windows the trace has shown, in the order of their last showing, and
        # those it has hidden since.
        self.shown = {}
        self.hidden = set()
        self.menubars = set()
        self.wm_pid = int(os.environ.get("ORVA_SMOKE_WM_PID", "0") or 0)

    # ----------------------------------------------------------------- trace
    # The trace in blocks: a record that opens one (window show|now,
    # menubar-begin, menu, sync) takes the records up to its "end"; blocks
    # nest (a window's menu bar). Other records are blocks of one line.

    def poll(self):
        with open(self.trace_path, encoding="utf-8", errors="replace") as f:
            f.seek(self.pos)
            data = f.read()
            self.pos = f.tell()
        if not data:
            return
        data = self.partial + data
        parts = data.split("\n")
        self.partial = parts.pop()
        for line in parts:
            self.feed(line.split("\t"))

    def feed(self, r):
        if r[0] == "probe":
            if len(r) > 1 and r[1].isdigit():
                self.probe_answered = max(self.probe_answered, int(r[1]))
            return
        if r[0] == "window" and len(r) > 2:
            if r[1] in ("show", "now"):
                self.shown.pop(r[2], None)
                self.shown[r[2]] = True
                self.hidden.discard(r[2])
            elif r[1] == "hide":
                self.shown.pop(r[2], None)
                self.hidden.add(r[2])
        if r[0] == "menubar-begin" and len(r) > 1:
            self.menubars.add(r[1])
        if r[0] == "end":
            if self.stack:
                self.blocks.append(self.stack.pop())
            return
        if self.stack:
            self.stack[-1]["body"].append(r)
        if r[0] in ("menubar-begin", "menu", "sync") or (r[0] == "window" and r[1] in ("show", "now")):
            self.stack.append({"head": r, "body": []})
        elif not self.stack:
            self.blocks.append({"head": r, "body": []})

    def wait(self, what, pred):
        """Waits until pred() holds (looking at the trace again and again) for
        as long as the program serves its events."""
        start = time.monotonic()
        while True:
            self.poll()
            got = pred()
            if got:
                return got
            self.watch(what, start)
            time.sleep(0.05)

    # ------------------------------------------------------------ watchdog

    def windows(self):
        """The program's X windows a request can go to: those with a menu bar
        first (the main window lives longest), then the others shown, the last
        shown first, then those hidden."""
        known = list(self.shown)
        return ([x for x in known if x in self.menubars] + [x for x in reversed(known) if x not in self.menubars]
                + [x for x in self.hidden if x not in known])

    def request(self, kind):
        """Sends a request (PROBE or SYNC) with a new token to a window of the
        program; the token, or None while no window took it (the program has
        none yet, or those known went)."""
        self.tokens += 1
        for xid in self.windows():
            if self.x.send(xid, kind, self.tokens):
                return self.tokens
        return None

    def probe(self):
        token = self.request(XRequests.PROBE)
        if token is not None:
            self.probe_out = (token, time.monotonic())

    def watch(self, what, since):
        """Between two looks of a wait: the program must still run and serve
        its events; what the wait waits for may take as long as the machine
        needs, up to PATIENCE."""
        if self.proc.poll() is not None:
            raise Failure(f"the program ended (code {self.proc.returncode}) while waiting for {what}")
        now = time.monotonic()
        if self.probe_out:
            token, sent = self.probe_out
            if self.probe_answered >= token:
                self.slowest_probe = max(self.slowest_probe, now - sent)
                self.probe_out = None
                self.last_answer = now
            elif now - sent > HANG:
                raise Failure(f"the program does not serve its events: it answered no probe within {HANG:.0f} s "
                              f"while waiting for {what}: it hangs")
        if not self.probe_out and now - self.last_answer >= PROBE_EVERY:
            self.probe()
        if now - since > PATIENCE:
            raise Failure(f"{what} did not come within {PATIENCE:.0f} s, though the program serves its events")

    def find(self, mark, match, last=True):
        """The last (or first) complete block after mark that matches."""
        rng = range(len(self.blocks) - 1, mark - 1, -1) if last else range(mark, len(self.blocks))
        for i in rng:
            b = self.blocks[i]
            if match(b["head"]):
                return b
        return None

    @staticmethod
    def is_window(xid):
        return lambda h: h[0] == "window" and h[1] in ("show", "now") and h[2] == xid

    # ------------------------------------------------------------------- input

    def xdo(self, *a):
        if self.args.verbose:
            print("    xdotool " + " ".join(str(x) for x in a), flush=True)
        subprocess.run(["xdotool"] + [str(x) for x in a], check=True)

    def managed(self, xid):
        """Waits until the window manager has framed and placed the window (it
        sets the frame's extents then); clicks before would miss. False when
        the window went before it was framed (a short-lived window, which a
        busy window manager never got to): there is nothing to click then."""
        def framed():
            if xid in self.hidden:
                return "gone"
            r = subprocess.run(["xprop", "-id", str(xid), "_NET_FRAME_EXTENTS"], capture_output=True, text=True)
            if r.returncode != 0:
                return "gone"
            if "=" in r.stdout:
                return "framed"
            if self.wm_pid and not os.path.exists(f"/proc/{self.wm_pid}"):
                raise Failure(f"the window manager ended before it framed window {xid}")
            return None
        got = self.wait(f"the window manager to frame window {xid}", framed)
        if got == "gone":
            self.note(f"window {xid} went before the window manager framed it")
        return got == "framed"

    def click(self, xid, x, y, button=1, menu=False):
        if not menu and not self.managed(xid):
            return
        if self.args.verbose:
            print(f"    xdotool mousemove --window {xid} {x} {y}", flush=True)
        if subprocess.run(["xdotool", "mousemove", "--window", str(xid), str(x), str(y)]).returncode != 0:
            # A window that went meanwhile (a short-lived one) takes no click.
            if subprocess.run(["xprop", "-id", str(xid), "WM_NAME"], capture_output=True).returncode != 0:
                self.note(f"window {xid} went before the pointer reached it")
                return
            raise Failure(f"xdotool could not move the pointer onto window {xid}")
        if menu:
            self.xdo("click", button)
            return
        # Pointing, pressing and releasing each handled before the next: what
        # one of them sets off (a tip, a callback) must not meet the next one
        # half done.
        self.sync("pointing")
        self.xdo("mousedown", button)
        self.sync("pressing")
        self.xdo("mouseup", button)

    def key(self, *keys):
        self.xdo("key", *keys)

    def type_text(self, text):
        self.xdo("type", "--delay", "20", text)

    def topmost(self, xids):
        """The window shown last among these."""
        last = {}
        for i, b in enumerate(self.blocks):
            h = b["head"]
            if h[0] == "window" and h[1] == "show" and h[2] in xids:
                last[h[2]] = i
        return max(xids, key=lambda x: last.get(x, -1))

    def sync(self, what="sync"):
        """Open windows (xid -> (title, modal)) once all input sent so far is handled."""
        mark = len(self.blocks)
        token = self.wait(f"a window of the program to take the sync request during {what}",
                          lambda: self.request(XRequests.SYNC))
        b = self.wait(f"the sync during {what}",
                      lambda: self.find(mark, lambda h: h[0] == "sync" and len(h) > 2 and h[2] == str(token),
                                        last=False))
        self.last_sync = mark
        self.focus = b["head"][1] if len(b["head"]) > 1 else "0"
        return {r[1]: (r[2], r[3] == "1") for r in b["body"] if r[0] == "open"}

    def window(self, xid, mark=0, with_class=False):
        """The latest record of a window: (title, buttons, fields)."""
        b = self.wait(f"the contents of window {xid}", lambda: self.find(mark, self.is_window(xid)))
        buttons = []
        for r in b["body"]:
            if r[0] != "button":
                continue
            t = (clean(r[2]), r[3] == "1", int(r[4]), int(r[5])) + ((r[6],) if with_class else ())
            if t not in buttons:
                buttons.append(t)
        fields = [(r[2], r[3] == "1", int(r[4]), int(r[5])) for r in b["body"] if r[0] == "field"]
        return b["head"][3], buttons, fields

    def radios(self, xid):
        """The radio buttons of a window: (text, enabled, x, y, checked)."""
        b = self.find(0, self.is_window(xid))
        return [(clean(r[2]), r[3] == "1", int(r[4]), int(r[5]), len(r) > 7 and r[7] == "1")
                for r in (b["body"] if b else []) if r[0] == "button" and r[6] == "QRadioButton"]

    def busy(self, xid):
        """True while the window shows a progress bar: a window at work, which
        ends by itself (its Cancel would stop the work)."""
        b = self.find(0, self.is_window(xid))
        return bool(b) and any(r[0] == "field" and r[2] == "progress" for r in b["body"])

    def texts(self, xid):
        b = self.find(0, self.is_window(xid))
        return [r[2] for r in b["body"] if r[0] == "text"] if b else []

    def menubar(self, main):
        b = self.wait("the menu bar", lambda: self.find(0, lambda h: h[0] == "menubar-begin" and h[1] == main))
        return [(int(r[2]), clean(r[3]), r[4] == "1", int(r[5]), int(r[6])) for r in b["body"] if r[0] == "menubar"]

    def menu_after(self, mark, what):
        b = self.wait(what, lambda: self.find(mark, lambda h: h[0] == "menu", last=False))
        items = [(int(r[2]), clean(r[3]), r[4] == "1", r[5] == "1", int(r[6]), int(r[7]))
                 for r in b["body"] if r[0] == "item"]
        return b["head"][1], items

    def fault(self, text):
        print(f"FAULT: {text}", flush=True)
        self.faults.append(text)

    def note(self, text):
        if self.args.verbose:
            print(f"  {text}", flush=True)

    def title_of(self, xid):
        b = self.find(0, self.is_window(xid))
        return b["head"][3] if b and len(b["head"]) > 3 else xid

    def threads_waiting(self):
        """Each thread of the program with its state (and the kernel function it waits in, where shown)."""
        task = f"/proc/{self.proc.pid}/task"
        seen = []
        try:
            for tid in sorted(os.listdir(task), key=int):
                try:
                    with open(f"{task}/{tid}/comm") as f:
                        name = f.read().strip()
                    with open(f"{task}/{tid}/stat") as f:
                        state = f.read().rsplit(")", 1)[-1].split()[0]
                    with open(f"{task}/{tid}/wchan") as f:
                        chan = f.read().strip()
                except (OSError, IndexError):
                    continue
                seen.append(f"{name} {state}" + (f" {chan}" if chan not in ("", "0") else ""))
        except OSError:
            return "unknown"
        return ", ".join(seen) or "unknown"


# ---------------------------------------------------------------------- steps

class Driver:
    def __init__(self, prog, short):
        self.p = prog
        self.short = short
        self.main = None
        self.close_way = 0   # rotates Escape, Cancel, close box
        self.busy_since = None

    def start(self):
        """Waits for the main window (the first window with a menu bar); what the
        start asks on its way (a window with buttons) is answered by closing it."""
        p = self.p
        handled = set()
        while True:
            def progress():
                for b in p.blocks:
                    if b["head"][0] == "menubar-begin":
                        return ("main", b["head"][1])
                shown = {}
                for i, b in enumerate(p.blocks):
                    h = b["head"]
                    if h[0] == "window" and h[1] == "show" and h[6] == "1":
                        shown[h[2]] = (i, b)
                    elif h[0] == "window" and h[1] == "hide":
                        shown.pop(h[2], None)
                for xid, (i, b) in shown.items():
                    busy = any(r[0] == "field" and r[2] == "progress" for r in b["body"])
                    if (xid, i) not in handled and not busy and any(r[0] == "button" for r in b["body"]):
                        return ("question", xid, i)
                return None
            got = p.wait("the main window", progress)
            if got[0] == "main":
                self.main = got[1]
                break
            handled.add((got[1], got[2]))
            title, _, _ = p.window(got[1], got[2])
            p.note(f"the start shows '{title}': {p.texts(got[1])}")
            self.close(got[1], title, "the start")
        p.note(f"main window {self.main}")
        self.settle("the start")

    def placement(self, shot=None, fb=None):
        """The main window's frame, title bar included, lies wholly on the
        screen once the window manager has framed it; with shot, a picture of
        the screen is written there."""
        p = self.p
        xid = self.main
        if not p.managed(xid):
            raise Failure("the main window went before the window manager framed it")
        root = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True).stdout
        sw = int(re.search(r"Width:\s+(\d+)", root).group(1))
        sh = int(re.search(r"Height:\s+(\d+)", root).group(1))
        seen = {}

        def on_screen():
            info = subprocess.run(["xwininfo", "-id", str(xid)], capture_output=True, text=True).stdout
            ext = subprocess.run(["xprop", "-id", str(xid), "_NET_FRAME_EXTENTS"], capture_output=True,
                                 text=True).stdout
            nums = [int(n) for n in re.findall(r"-?\d+", ext.split("=", 1)[-1])] if "=" in ext else []
            if len(nums) != 4:
                return False
            x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
            y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
            w = int(re.search(r"Width:\s+(\d+)", info).group(1))
            h = int(re.search(r"Height:\s+(\d+)", info).group(1))
            l, r, t, b = nums
            seen["frame"] = (x - l, y - t, x + w + r, y + h + b)
            fx, fy, fr, fb_ = seen["frame"]
            return fx >= 0 and fy >= 0 and fr <= sw and fb_ <= sh
        try:
            p.wait("the main window's frame to lie on the screen", on_screen)
        except Failure:
            raise Failure(f"the main window's frame (left, top, right, bottom) {seen.get('frame')} "
                          f"does not lie on the {sw}x{sh} screen")
        # It stays there once the program has handled what came before.
        p.sync("the main window's place")
        if not on_screen():
            raise Failure(f"the main window's frame (left, top, right, bottom) {seen.get('frame')} "
                          f"left the {sw}x{sh} screen")
        p.note(f"main window frame {seen['frame']} on the {sw}x{sh} screen")
        if shot and fb:
            self.p.sync("the picture")
            xwd_to_png(fb, shot)
            p.note(f"picture: {shot}")

    def follow_main(self, open_, what):
        """The main window is built anew when the data set changes its kind (a
        new X window): the open window with a menu bar is the main window then."""
        p = self.p
        if self.main in open_:
            return
        for xid in open_:
            if p.find(0, lambda h: h[0] == "menubar-begin" and h[1] == xid):
                p.note(f"the main window is now {xid} (after {what})")
                self.main = xid
                return

    def settle(self, what):
        """Closes the windows the step left open above the main window (reports,
        questions), each by its own way out; returns the titles closed."""
        closed = []
        n = 0
        while n < 12:
            open_ = self.p.sync(what)
            self.follow_main(open_, what)
            others = [x for x in open_ if x != self.main]
            if self.main not in open_:
                raise Failure(f"the main window is gone after {what}")
            if not others:
                return closed
            xid = self.p.topmost(others)
            if self.wait_busy(xid, what):
                continue
            n += 1
            title = open_[xid][0]
            closed.append(title)
            self.p.window(xid)
            self.p.note(f"'{title}' open after {what}: {self.p.texts(xid)}")
            self.close(xid, title, what)
        raise Failure(f"windows keep opening after {what}")

    def wait_busy(self, xid, what):
        """A window at work (a progress bar) is left to end by itself: True
        after a short wait while it is (the syncs between ask the program
        whether it still serves its events); PATIENCE catches one that never ends."""
        p = self.p
        p.window(xid)
        if not p.busy(xid):
            self.busy_since = None
            return False
        if self.busy_since is None:
            self.busy_since = time.monotonic()
        elif time.monotonic() - self.busy_since > PATIENCE:
            raise Failure(f"a progress window did not end within {PATIENCE:.0f} s during {what}")
        time.sleep(0.2)
        return True

    def close(self, xid, title, what, way=None):
        """Closes one window by Escape, by its Cancel (or only) button or by its
        close box, in turn; a window that stays is a fault, then the other ways are tried."""
        p = self.p
        if way is None:
            way = self.close_way
            self.close_way = (self.close_way + 1) % 3
        ways = [way, (way + 1) % 3, (way + 2) % 3]
        before = set(p.sync(f"looking at '{title}'"))
        _, buttons, _ = p.window(xid)
        answers = {b[0] for b in buttons if b[1] and b[0] not in {"Help", "Hilfe", "Aide"}}
        question = bool(answers) and answers <= (YES_TEXTS | NO_TEXTS)
        for n, w in enumerate(ways):
            name = ["Escape", "its Cancel button", "its close box"][w]
            if not self.close_by(xid, w):
                continue
            open_ = p.sync(f"closing '{title}' by {name}")
            if xid not in open_:
                p.note(f"'{title}' closed by {name}")
                return
            # A question on closing is an answer too: it is open now above the window.
            new = [x for x in open_ if x != xid and x != self.main and x not in before]
            if new:
                top = p.topmost(new)
                p.note(f"'{title}' asks '{open_[top][0]}' on {name}")
                self.close(top, open_[top][0], what, way=1)
                if xid not in p.sync(f"closing '{title}'"):
                    return
            if w != 1 and question:
                # A Yes/No question has no Cancel: it waits for the answer.
                p.note(f"'{title}' is a Yes/No question: {name} leaves it open")
                continue
            p.fault(f"'{title}' (opened by {what}) did not close by {name}")
        raise Failure(f"'{title}' (opened by {what}) does not close at all")

    def close_by(self, xid, way):
        p = self.p
        if way == 0:
            # The key goes to the window with the focus: on a busy machine the
            # window manager may hand it over only after the window is shown.
            # A window that went by itself meanwhile takes no key (it would
            # reach the window below).
            start = time.monotonic()
            while True:
                if xid not in p.sync("waiting for the focus"):
                    return True
                if p.focus == xid or time.monotonic() - start > PATIENCE:
                    break
                time.sleep(0.1)
            p.key("Escape")
            return True
        if way == 1:
            _, buttons, _ = p.window(xid)
            for texts in (CANCEL_TEXTS, NO_TEXTS, OK_TEXTS):
                for text, enabled, x, y in buttons:
                    if enabled and text in texts:
                        p.click(xid, x, y)
                        return True
            live = [b for b in buttons if b[1] and b[0]]
            if len(live) == 1:
                p.click(xid, live[0][2], live[0][3])
                return True
            return False
        # The close box: the window manager's close request, as its button sends it.
        # The window manager passes it on in its own time: wait until it came.
        mark = len(p.blocks)
        if subprocess.run(["wmctrl", "-i", "-c", xid]).returncode != 0:
            # (A window that went by itself meanwhile is closed.)
            if xid not in p.sync(f"the close box of window {xid}"):
                return True
            raise Failure(f"the window manager took no close request for window {xid}")
        p.wait(f"the close request to reach window {xid}",
               lambda: p.find(mark, lambda h: h[0] == "close" and len(h) > 1 and h[1] == xid))
        return True

    # ----------------------------------------------------------------- menus

    def open_menu(self, index):
        p = self.p
        bar = p.menubar(self.main)
        entry = [b for b in bar if b[0] == index]
        if not entry:
            return None
        _, text, enabled, x, y = entry[0]
        if not enabled:
            return None
        mark = len(p.blocks)
        p.click(self.main, x, y)
        xid, items = p.menu_after(mark, f"menu '{text}'")
        return text, xid, items

    def run_item(self, menu_index, path):
        """Opens the menu, follows the path of item texts (sub-menus), clicks the
        last one. Returns False when it is not there or dimmed."""
        p = self.p
        got = self.open_menu(menu_index)
        if not got:
            return False
        _, xid, items = got
        for depth, text in enumerate(path):
            item = [i for i in items if i[1] == text]
            if not item or not item[0][2]:
                p.key("Escape")
                if depth:
                    p.key("Escape")
                return False
            _, _, _, submenu, x, y = item[0]
            mark = len(p.blocks)
            p.click(xid, x, y, menu=True)
            if submenu:
                xid, items = p.menu_after(mark, f"sub-menu '{text}'")
        return True

    def menu_texts(self):
        return [(i, text) for i, text, _, _, _ in self.p.menubar(self.main)]

    def walk_menus(self):
        """Every item of every menu once: open it, look, close it."""
        p = self.p
        for index, title in self.menu_texts():
            if title in ("Main Screen",):
                continue
            got = self.open_menu(index)
            if not got:
                continue
            _, _, items = got
            p.key("Escape")
            p.sync(f"closing menu '{title}'")
            todo = []
            for _, text, enabled, submenu, _, _ in items:
                # The on-line switch has a step of its own (the walk stays on-line).
                if text in SKIP_TEXTS or not enabled or text.startswith(ONLINE_PREFIXES + OFFLINE_PREFIXES):
                    continue
                if submenu:
                    sub = self.submenu_items(index, text)
                    todo.extend([text, s] for s in sub)
                else:
                    todo.append([text])
            if self.short:
                todo = todo[:1]
            for path in todo:
                what = f"'{title} > {' > '.join(path)}'"
                p.note(what)
                if not self.run_item(index, path):
                    continue   # dimmed now (the step before changed the state)
                p.steps += 1
                closed = self.settle(what)
                if closed:
                    p.note(f"  closed: {closed}")

    def submenu_items(self, index, text):
        p = self.p
        got = self.open_menu(index)
        _, xid, items = got
        item = [i for i in items if i[1] == text]
        mark = len(p.blocks)
        p.click(xid, item[0][4], item[0][5], menu=True)
        _, sub = p.menu_after(mark, f"sub-menu '{text}'")
        p.key("Escape")
        p.key("Escape")
        p.sync(f"closing sub-menu '{text}'")
        return [t for _, t, enabled, _, _, _ in sub if enabled and t not in SKIP_TEXTS]

    def find_item(self, texts=None, prefixes=()):
        """(menu index, path) of the item with one of the texts."""
        for index, _ in self.menu_texts():
            got = self.open_menu(index)
            if not got:
                continue
            _, _, items = got
            self.p.key("Escape")
            for _, text, enabled, submenu, _, _ in items:
                if (texts and text in texts) or (prefixes and text.startswith(prefixes)):
                    self.p.sync("looking for an item")
                    return index, [text]
                if submenu:
                    self.p.sync("looking for an item")
                    for s in self.submenu_items(index, text):
                        if (texts and s in texts) or (prefixes and s.startswith(prefixes)):
                            return index, [text, s]
            self.p.sync("looking for an item")
        return None

    def answer(self, what, choose):
        """Answers the windows a step opens, one after the other, until none is
        left: choose(title, texts, buttons, fields) presses something and returns
        True, or returns False to close the window its way."""
        n = 0
        while n < 8:
            open_ = self.p.sync(what)
            self.follow_main(open_, what)
            others = [x for x in open_ if x != self.main]
            if not others:
                return
            xid = self.p.topmost(others)
            if self.wait_busy(xid, what):
                continue
            n += 1
            title, buttons, fields = self.p.window(xid)
            texts = self.p.texts(xid)
            self.p.note(f"'{title}' during {what}: {texts[:3]}")
            if not choose(xid, title, texts, buttons, fields):
                self.close(xid, title, what, way=1)
        raise Failure(f"windows keep opening during {what}")

    def press(self, xid, buttons, names):
        for b in buttons:
            if b[1] and b[0] in names:
                self.p.click(xid, b[2], b[3])
                return True
        return False

    def toggle_online(self, what):
        found = self.find_item(prefixes=ONLINE_PREFIXES + OFFLINE_PREFIXES)
        if not found:
            return
        index, path = found
        self.p.note(f"switching: {path[-1]}")
        if not self.run_item(index, path):
            return
        # Confirm the switch, read the module's set (going on-line); what
        # follows (a report) is closed.
        self.answer(what, lambda xid, title, texts, buttons, fields:
                    self.press(xid, buttons, YES_TEXTS | {"OK", "Ok", "UPLOAD PARAMETERS", "UPLOAD PARAMETER",
                                                          "TÉLÉCHARGER PARAMÈTRES"}))

    # ---------------------------------------------------------- main panel

    def walk_blocks(self):
        """Every block of the main panel once (its push buttons): click, look,
        close what it opened."""
        p = self.p
        p.sync("looking at the main panel")
        _, buttons, _ = p.window(self.main, with_class=True)
        names = []
        for text, enabled, _, _, cls in buttons:
            if enabled and text and cls == "QPushButton" and text not in names:
                names.append(text)
        if self.short:
            names = names[:2]
        for name in names:
            # Where it is now: the window may have changed since.
            p.sync(f"looking for the block '{name}'")
            _, buttons, _ = p.window(self.main, with_class=True)
            at = [b for b in buttons if b[0] == name and b[1]]
            if not at:
                continue
            what = f"the block '{name}'"
            p.note(what)
            p.click(self.main, at[0][2], at[0][3])
            p.steps += 1
            self.settle(what)

    def one_block(self, n):
        """The n-th block of the main panel (counted round): click, look, close."""
        p = self.p
        p.sync("looking at the main panel")
        _, buttons, _ = p.window(self.main, with_class=True)
        at = [b for b in buttons if b[1] and b[0] and b[4] == "QPushButton"]
        if not at:
            p.fault("no block on the main panel")
            return
        b = at[n % len(at)]
        p.click(self.main, b[2], b[3])
        p.steps += 1
        self.settle(f"the block '{b[0]}'")

    def edit_and_send(self):
        """Opens a block's window, types a new value into its first number field
        and leaves it by OK (on-line the window sends it); questions are answered
        Yes, what else opens is closed."""
        p = self.p
        p.sync("looking at the main panel")
        _, buttons, _ = p.window(self.main, with_class=True)
        for name in ("Ramp generator", "Rampengenerator", "Générateur de rampe"):
            at = [b for b in buttons if b[0] == name and b[1]]
            if at:
                break
        else:
            at = [b for b in buttons if b[1] and b[0] and b[4] == "QPushButton"]
        if not at:
            p.fault("no block to edit")
            return
        p.click(self.main, at[0][2], at[0][3])
        open_ = p.sync("the block's window")
        others = [x for x in open_ if x != self.main]
        if not others:
            p.fault(f"the block '{at[0][0]}' opened no window")
            return
        xid = p.topmost(others)
        title, wbuttons, fields = p.window(xid)
        numbers = [f for f in fields if f[0] == "number" and f[1]]
        if not numbers:
            p.note(f"'{title}' has no number field to edit")
            self.close(xid, title, "editing")
            return
        p.click(xid, numbers[0][2], numbers[0][3])
        p.key("ctrl+a")
        p.type_text("1.5")
        p.key("Tab")
        p.steps += 1
        self.press(xid, wbuttons, {"OK", "Ok"})
        self.answer(f"sending the value edited in '{title}'",
                    lambda x, t, texts, b, f: self.press(x, b, YES_TEXTS | {"OK", "Ok"}))

    def language(self):
        """Language dialog: the next language, OK; the menu bar must change its texts."""
        p = self.p
        before = [t for _, t in self.menu_texts()]
        found = self.find_item(texts=LANGUAGE_TEXTS)
        if not found:
            p.fault("no language item")
            return
        index, path = found
        self.run_item(index, path)
        open_ = p.sync("the language dialog")
        others = [x for x in open_ if x != self.main]
        if not others:
            p.fault("the language item opened no window")
            return
        xid = others[-1]
        title, buttons, fields = p.window(xid)
        rings = [f for f in fields if f[0] == "ring" and f[1]]
        if not rings:
            p.fault(f"'{title}' has no language choice")
            self.close(xid, title, "the language item")
            return
        # The choice: another language than the menus show now. The box is
        # opened by a click, moved by a key and taken by Return.
        now = language_of(before[0]) if before else None
        rx, ry = rings[0][2], rings[0][3]

        def shown():
            b = p.find(0, p.is_window(xid))
            r = [r for r in b["body"] if r[0] == "field" and r[2] == "ring"] if b else []
            return r[0][6] if r and len(r[0]) > 6 else ""

        first = shown()

        def wanted(text):
            lang = language_of(text)
            return text != first if now is None or lang is None else lang != now

        if wanted(first) and language_of(first) is not None:
            p.note(f"the language box shows '{first}' while the menus are in another language")
        for key in ("Down", "Down", "Up", "Up", "Up"):
            if wanted(shown()):
                break
            open_before = set(p.sync("the language choice"))
            p.click(xid, rx, ry)
            popup = [x for x in p.sync("opening the language list") if x not in open_before]
            p.key(key)
            if popup:
                p.key("Return")
            p.sync("choosing a language")
        chosen = shown()
        p.note(f"the language box shows: '{chosen}'")
        ok = [b for b in buttons if b[0] in OK_TEXTS and b[1]]
        if ok:
            p.click(xid, ok[0][2], ok[0][3])
        else:
            p.key("Return")
        self.settle("the language dialog")
        try:
            after = p.wait("the menu bar in the new language",
                           lambda: [t for _, t in self.menu_texts()] != before and [t for _, t in self.menu_texts()])
        except Failure:
            if p.proc.poll() is not None:
                raise
            p.fault(f"the language box showed '{chosen}', OK was taken, and the menus stayed in their language")
            return
        p.note(f"menus now: {after}")
        if language_of(chosen) is not None and language_of(after[0]) != language_of(chosen):
            # (The box is filled anew in the new language as the choice is taken.)
            p.note(f"the language box showed '{chosen}' as the menus changed to '{after[0]}'")

    def save_and_load(self, folder):
        """Saves the data set as a file through the file dialog, then loads it."""
        p = self.p
        path = os.path.join(folder, "smoke.par")
        for texts, what in ((SAVE_AS_TEXTS, "save"), (OPEN_TEXTS, "load")):
            found = self.find_item(texts=texts)
            if not found:
                p.fault(f"no {what} item")
                continue
            index, ipath = found
            if not self.run_item(index, ipath):
                p.note(f"the {what} item is dimmed")
                continue
            typed = []

            def choose(xid, title, texts_, buttons, fields):
                # The file dialog takes the path; a window before it (the data
                # set's information) its OK; a question about keeping changes No.
                if any(t.startswith(("File name", "Dateiname", "Nom de fichier")) for t in texts_):
                    if typed:
                        return False
                    edit = [f for f in fields if f[0] == "text" and f[1]]
                    if edit:
                        p.click(xid, edit[0][2], edit[0][3])
                    p.key("ctrl+a")
                    p.type_text(path)
                    p.key("Return")
                    typed.append(path)
                    return True
                return self.press(xid, buttons, {"OK", "Ok", "Save", "Speichern", "Enregistrer"} | NO_TEXTS)

            self.answer(f"the {what} of {path}", choose)
            if what == "save" and not os.path.exists(path):
                p.fault(f"saving did not write {path}")

    def new_set(self):
        """File > New with another function: not keeping the configuration, the
        same device type, the next function of its first row; OK to what follows."""
        p = self.p
        found = self.find_item(texts=NEW_TEXTS)
        if not found:
            p.fault("no item File > New")
            return
        index, path = found
        if not self.run_item(index, path):
            # On-line a new set is not offered: off-line first.
            p.note("File > New is dimmed: going off-line")
            self.toggle_online("going off-line")
            if not self.run_item(index, path):
                p.fault("File > New is dimmed off-line")
                return
        chosen = []

        def choose(xid, title, texts, buttons, fields):
            said = " ".join(texts).lower()
            if any(w in said for w in ("retain", "beibehalten", "conserver")):
                return self.press(xid, buttons, NO_TEXTS)
            if any(w in said for w in ("save", "speichern", "enregistrer")):
                return self.press(xid, buttons, NO_TEXTS)
            radios = p.radios(xid)
            families = {"ZT4", "RLQ", "HX5", "GN6", "BZF"}
            if radios and not {r[0] for r in radios} <= families and not chosen:
                # The function: the next one in the row of the one chosen now.
                now = [r for r in radios if r[4]]
                row = [r for r in radios if now and r[3] == now[0][3]]
                if now and len(row) > 1:
                    nxt = row[(row.index(now[0]) + 1) % len(row)]
                    if nxt[1]:
                        p.click(xid, nxt[2], nxt[3])
                        chosen.append(nxt[0])
                        p.note(f"new function: {nxt[0]}")
            if self.press(xid, buttons, {"OK", "Ok"} | YES_TEXTS):
                return True
            live = [b for b in buttons if b[1] and b[0] and b[0] not in {"Help", "Hilfe", "Aide"}]
            if live:
                p.click(xid, live[0][2], live[0][3])
                return True
            return False

        self.answer("File > New", choose)
        if not chosen:
            p.note("File > New offered no other function")
        p.steps += 1

    def exit(self):
        """File > Exit: Yes to leaving, No to saving; the program must end by itself with 0."""
        p = self.p
        found = self.find_item(texts=EXIT_TEXTS)
        if not found:
            raise Failure("no exit item")
        index, path = found
        self.run_item(index, path)

        def choose(xid, title, texts, buttons, fields):
            said = " ".join(texts).lower()
            leave = any(w in said for w in ("beenden", "quit", "terminer"))
            return self.press(xid, buttons, YES_TEXTS if leave else NO_TEXTS)

        try:
            self.answer("the exit", choose)
        except Failure:
            if p.proc.poll() is None:
                raise
        # The exit's leak check and the ends of its threads take what the
        # machine needs; only one that never ends reaches the limit. A
        # question of the exit that a busy machine showed only after the
        # look above is answered as it comes.
        start = time.monotonic()
        while p.proc.poll() is None:
            p.poll()
            if [x for x in p.shown if x != self.main]:
                try:
                    self.answer("the exit", choose)
                except Failure:
                    if p.proc.poll() is None:
                        raise
            if time.monotonic() - start > PATIENCE:
                shown = ", ".join(f"'{p.title_of(x)}'" for x in p.shown) or "none"
                threads = p.threads_waiting()
                p.proc.kill()
                raise Failure(f"the program did not end within {PATIENCE:.0f} s after the exit "
                              f"(windows shown: {shown}; its threads wait in: {threads})")
            time.sleep(0.1)
        if p.proc.returncode != 0:
            raise Failure(f"the program ended with code {p.proc.returncode}")


def run_once(args, prog, short):
    d = Driver(prog, short)
    try:
        d.start()
        d.walk_blocks()
        d.walk_menus()
        d.edit_and_send()
        d.save_and_load(args.workdir)
        d.toggle_online("going off-line")
        d.toggle_online("going on-line again")
        d.language()
        d.exit()
    except Failure as e:
        prog.fault(str(e))


def placement_once(args, prog, n):
    """A start without a module (off-line): the main window on the screen,
    title bar first; then File > Exit. The picture is of the first start."""
    d = Driver(prog, True)
    try:
        d.start()
        d.placement(args.screenshot if n == 0 else None, args.framebuffer)
        d.exit()
    except Failure as e:
        prog.fault(str(e))


def exits_once(args, prog, n):
    """One of the starts in a row: a little work, then File > Exit. Every
    third start makes a new set with another function, the others open a
    block's window (or edit and send a value) and close it."""
    d = Driver(prog, True)
    d.close_way = n % 3
    try:
        d.start()
        if n % 3 == 0:
            d.new_set()
        elif n % 3 == 1:
            d.one_block(n // 3)
        else:
            d.edit_and_send()
        d.exit()
    except Failure as e:
        prog.fault(str(e))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--orva", required=True)
    ap.add_argument("--workdir", required=True)
    ap.add_argument("--short", action="store_true")
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--exits", type=int, default=0, help="that many starts, each ended by File > Exit")
    ap.add_argument("--placement", action="store_true",
                    help="only the start, the main window's place on the screen, and the exit")
    ap.add_argument("--screenshot", help="with --placement: a picture of the screen goes there")
    ap.add_argument("--framebuffer", help="the X server's screen as Xvfb -fbdir keeps it")
    ap.add_argument("--file", help="with --placement: a parameter file the starts after the first load")
    ap.add_argument("--file-starts", type=int, default=0,
                    help="with --placement and --file: that many starts with the file after the first")
    ap.add_argument("orva_args", nargs="*")
    args = ap.parse_args()
    faults = 0
    slowest = 0.0
    steps = 0
    starts = args.exits or (1 + args.file_starts if args.placement and args.file else 1)
    for n in range(starts):
        tag = f"-{n + 1}" if starts > 1 else ""
        orva_args = args.orva_args + ([args.file] if args.placement and args.file and n > 0 else [])
        prog = Program(args, args.workdir, args.orva, orva_args, tag)
        if args.exits:
            exits_once(args, prog, n)
        elif args.placement:
            placement_once(args, prog, n)
        else:
            run_once(args, prog, args.short)
        if prog.proc.poll() is None:
            prog.proc.kill()
            prog.proc.wait()
        if args.placement and starts > 1:
            print(f"start {n + 1}{' with ' + os.path.basename(args.file) if n else ''}: "
                  f"{'; '.join(prog.faults) if prog.faults else 'main window on the screen'}", flush=True)
        if args.exits:
            print(f"start {n + 1}: exit code {prog.proc.returncode}"
                  f"{'' if not prog.faults else '; ' + '; '.join(prog.faults)}", flush=True)
        faults += len(prog.faults)
        steps += prog.steps
        slowest = max(slowest, prog.slowest_probe)
    # (How long the program took to answer a probe at most: how far a busy
    # machine came to the hang limit.)
    print(f"{steps} steps; {faults} faults; slowest answer to a probe {slowest:.1f} s", flush=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
