#!/usr/bin/env python3
"""Plays a two-player game by keyboard under a real screen reader and checks
what it says.

Starts, each in a private temporary directory and each ended by its PID:
an X server (Xvfb), a D-Bus session bus, the AT-SPI bus, a window manager,
speech-dispatcher with its dummy output, Orca writing its debug log, and the
game with accessibility on and a fresh data file beside a copy of its binary.
Keys go in through xdotool, as a keyboard would send them; what Orca speaks
is read back from the "SPEECH OUTPUT" lines of its log and checked, event by
event, against the table in GameScript.

Exit status: 0 passed, 1 failed, 77 a piece of the set-up is missing (CTest
reports the test as skipped; ./dev.sh a11y installs the pieces).

    orca_game.py BUILD_DIR [--display :N] [--scenario two|computer] [--turns N]
                 [--keep] [--log FILE]

Without --display the X server picks a free display itself (-displayfd),
so that no other X server on the host, whatever it shows on the file system,
ever meets it.
"""

import argparse
import os
import select
import pty
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import tty

# The harness's own modules are read from the source tree, which no run writes to.
sys.dont_write_bytecode = True

SKIP = 77

TOOLS = ["Xvfb", "dbus-daemon", "openbox", "orca", "speech-dispatcher", "xdotool"]
LIBEXEC = ["/usr/libexec/at-spi-bus-launcher", "/usr/libexec/at-spi2-registryd"]
DUMMY_MODULE = ["/usr/lib/speech-dispatcher-modules/sd_dummy",
                "/usr/lib/x86_64-linux-gnu/speech-dispatcher-modules/sd_dummy"]

FACE = r"(?:one|two|three|four|five|six)"
FACES = r"(%s(?:, %s){4})" % (FACE, FACE)
WORDS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6}
CATEGORIES = [None, "Ones", "Twos", "Threes", "Fours", "Fives", "Sixes",
              "Three of a Kind", "Four of a Kind", "Full House", "Small Straight",
              "Large Straight", "Tarno", "Chance"]


class Failure(Exception):
    pass


class Skip(Exception):
    """The run cannot take place here for a reason outside the game."""


def missing_pieces():
    missing = [t for t in TOOLS if shutil.which(t) is None]
    missing += [p for p in LIBEXEC if not os.path.exists(p)]
    if not any(os.path.exists(p) for p in DUMMY_MODULE):
        missing.append("sd_dummy (speech-dispatcher)")
    return missing


def other_orcas(own=()):
    """PIDs of this user's Orca processes that this run did not start."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           stdout=subprocess.PIPE, text=True).stdout.split()
    return [p for p in found if int(p) not in own]


# ------------------------------------------------------------ processes

def children_of(pid):
    """PIDs of the living descendants of pid, deepest first."""
    parents = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                stat = f.read()
        except OSError:
            continue
        # The command may hold spaces and parentheses: split after the last ')'.
        fields = stat[stat.rfind(")") + 2:].split()
        if fields[0] != "Z":
            parents.setdefault(int(fields[1]), []).append(int(entry))
    found = []

    def walk(p):
        for c in parents.get(p, []):
            walk(c)
            found.append(c)
    walk(pid)
    return found


class Processes:
    """Every process the script starts, ended by its PID in reverse order."""

    def __init__(self, tmp):
        self.tmp = tmp
        self.started = []  # (name, Popen)

    def start(self, name, argv, env, **kw):
        out = open(os.path.join(self.tmp, name + ".out"), "w")
        p = subprocess.Popen(argv, env=env, stdout=kw.pop("stdout", out), stderr=out,
                             stdin=subprocess.DEVNULL, **kw)
        self.started.append((name, p))
        return p

    def stop_all(self):
        for name, p in reversed(self.started):
            # What it started itself (the AT-SPI bus daemon and registry,
            # speech-dispatcher's output module, D-Bus activated services)
            # goes with it, also by PID.
            victims = children_of(p.pid) + [p.pid] if p.poll() is None else children_of(p.pid)
            for pid in victims:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            deadline = time.time() + 3
            while p.poll() is None and time.time() < deadline:
                time.sleep(0.05)
            for pid in victims:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            try:
                p.wait(timeout=3)
            except subprocess.TimeoutExpired:
                print("could not end %s (pid %d)" % (name, p.pid), file=sys.stderr)
        self.started.clear()


# ------------------------------------------------------------ speech log

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\{.*\}| voice=\S+.*)?\s*$", re.S)


class SpeechLog:
    """Orca's debug log, as Orca writes it, and what it said.

    Orca writes the log through a buffered file; written to a file it would
    reach us in blocks, seconds late. Its log goes to a pseudo-terminal
    instead, which Python writes line by line, and is copied from there to
    the log file here."""

    def __init__(self, path):
        self.path = path
        self.lines = []  # what Orca said, in order
        self._lock = threading.Lock()
        self._pending = None
        self._master, self._slave = pty.openpty()
        tty.setraw(self._slave)
        self.device = os.ttyname(self._slave)
        self._thread = threading.Thread(target=self._copy, daemon=True)
        self._thread.start()

    def _copy(self):
        partial = b""
        with open(self.path, "wb") as out:
            while True:
                try:
                    data = os.read(self._master, 65536)
                except OSError:
                    break
                if not data:
                    break
                out.write(data)
                out.flush()
                data = partial + data
                parts = data.split(b"\n")
                partial = parts.pop()
                for raw in parts:
                    self._line(raw.decode("utf-8", "replace"))

    def _line(self, line):
        # An utterance with line breaks goes on over lines indented by the
        # width of the time stamp.
        if self._pending is not None:
            if line.startswith(" " * 18):
                self._pending += "\n" + line.strip()
            else:
                self._pending = None
        elif "SPEECH OUTPUT: '" in line:
            self._pending = line
        if self._pending is None:
            return
        m = SPEECH.search(self._pending)
        if m:
            self._pending = None
            with self._lock:
                self.lines.append(" ".join(m.group(1).split()))

    def poll(self):
        pass  # the copying thread keeps self.lines up to date

    def close(self):
        for fd in (self._slave, self._master):
            try:
                os.close(fd)
            except OSError:
                pass


# ------------------------------------------------------------ the session

class Session:
    def __init__(self, args):
        self.args = args
        self.tmp = tempfile.mkdtemp(prefix="tarno-orca-")
        self.procs = Processes(self.tmp)
        self.env = None
        self.game = None
        self.speech = SpeechLog(os.path.join(self.tmp, "orca-debug.log"))
        self.transcript = []  # (event, [lines])

    # ---- set-up
    def setup(self):
        t = self.tmp
        for d in ("home", "run", "config", "data", "cache", "game", "orca-prefs", "speechd"):
            os.makedirs(os.path.join(t, d), mode=0o700, exist_ok=True)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.path.join(t, "home"),
            "XDG_RUNTIME_DIR": os.path.join(t, "run"),
            "XDG_CONFIG_HOME": os.path.join(t, "config"),
            "XDG_DATA_HOME": os.path.join(t, "data"),
            "XDG_CACHE_HOME": os.path.join(t, "cache"),
            "DISPLAY": self.args.display or "",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "NO_AT_BRIDGE": "0",
        }
        # libao's null device: speech-dispatcher wants a sound output and
        # there is none here; the dummy module then "speaks" into it.
        with open(os.path.join(env["HOME"], ".libao"), "w") as f:
            f.write("default_driver=null\n")
        with open(os.path.join(t, "speechd", "speechd.conf"), "w") as f:
            f.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                    'AudioOutputMethod "libao"\nLogLevel 3\n')
        self.env = env

        # X server
        self.start_x_server(env)

        # Session bus
        bus_path = os.path.join(t, "run", "bus")
        self.procs.start("session-bus", ["dbus-daemon", "--session", "--nofork",
                                         "--address=unix:path=" + bus_path], env)
        self.wait_until(lambda: os.path.exists(bus_path), 10, "the session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus_path

        # AT-SPI bus (the launcher starts the bus; the registry comes up on it)
        self.procs.start("atspi-bus", [LIBEXEC[0], "--launch-immediately"], env)
        self.wait_until(lambda: self.a11y_bus_up(), 10, "the AT-SPI bus did not start")
        self.set_a11y_enabled()

        self.procs.start("openbox", ["openbox", "--sm-disable"], env)
        time.sleep(0.5)

        self.procs.start("speech-dispatcher",
                         ["speech-dispatcher", "-s", "-t", "0", "-C", os.path.join(t, "speechd"),
                          "-L", t, "-P", os.path.join(t, "speechd.pid")], env)
        sd_sock = os.path.join(t, "run", "speech-dispatcher", "speechd.sock")
        self.wait_until(lambda: os.path.exists(sd_sock), 10, "speech-dispatcher did not start")

        orca = self.procs.start("orca", ["orca", "-u", os.path.join(t, "orca-prefs"),
                                         "--debug-file=" + self.speech.device], env)
        try:
            self.wait_for_speech(r"^Screen reader on\.$", 30, "Orca did not start", speaker=orca)
        except Failure:
            # Orca gives way to another Orca of the same user; one that came up
            # between the check before the run and this start is no fault of
            # the game.
            others = other_orcas(own=[orca.pid] + children_of(orca.pid))
            if others:
                raise Skip("another Orca of this user started meanwhile (pid %s), and ours "
                           "gave way to it" % ", ".join(others))
            # One that came and went again: ours said so as it ended.
            try:
                with open(os.path.join(t, "orca.out"), errors="replace") as f:
                    said = f.read()
            except OSError:
                said = ""
            if orca.poll() is not None and "Another screen reader process is already running" in said:
                raise Skip("another Orca of this user ran meanwhile, and ours gave way to it "
                           "(Orca: \"Another screen reader process is already running\")")
            raise

        self.start_game()

    def start_x_server(self, env):
        if self.args.display:
            sock = "/tmp/.X11-unix/X" + self.args.display.lstrip(":")
            if os.path.exists(sock):
                raise Failure("display %s is in use (%s exists)" % (self.args.display, sock))
            self.procs.start("xvfb", ["Xvfb", self.args.display, "-screen", "0", "1024x768x24",
                                      "-nolisten", "tcp"], env)
            self.wait_until(lambda: os.path.exists(sock), 10, "Xvfb did not start")
            return
        # The server takes the first display it can listen on, its abstract
        # socket included, and writes the number to the pipe once it is ready.
        read_end, write_end = os.pipe()
        try:
            self.procs.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                      "1024x768x24", "-nolisten", "tcp"], env, pass_fds=(write_end,))
        finally:
            os.close(write_end)
        number = b""
        deadline = time.time() + 20
        try:
            while not number.endswith(b"\n") and time.time() < deadline:
                ready, _, _ = select.select([read_end], [], [], 0.2)
                if ready:
                    chunk = os.read(read_end, 64)
                    if not chunk:
                        break  # the server ended; wait_until below says so
                    number += chunk
                else:
                    self.check_alive()
        finally:
            os.close(read_end)
        self.check_alive()
        if not number.strip().isdigit():
            raise Failure("Xvfb did not start (no display number from -displayfd)")
        self.args.display = ":" + number.strip().decode()
        env["DISPLAY"] = self.args.display

    def a11y_bus_up(self):
        # Ask the session bus whether the launcher has taken its name before
        # calling it: a call to a name nobody owns yet makes D-Bus start a
        # second launcher, and then the one started here quits.
        owner = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                "string:org.a11y.Bus"], env=self.env, capture_output=True, text=True)
        if owner.returncode != 0 or "boolean true" not in owner.stdout:
            return False
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                           capture_output=True, text=True)
        return r.returncode == 0

    def set_a11y_enabled(self):
        # What a desktop's accessibility switch does; Orca sets the screen
        # reader flag itself.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                       env=self.env, capture_output=True)

    def start_game(self):
        build = self.args.build
        gdir = os.path.join(self.tmp, "game")
        shutil.copy2(os.path.join(build, "tarno"), gdir)
        help_file = os.path.join(build, "Tarno.html")
        if os.path.exists(help_file):
            shutil.copy2(help_file, gdir)
        data = os.path.join(gdir, "Tarno.dat")
        shutil.copy2(os.path.join(build, "fresh", "Tarno.dat"), data)
        # Two remembered players; the options as a first run leaves them, so
        # that the script switches them on with their shortcuts.
        db = sqlite3.connect(data)
        with db:
            # RememberPlayers, UseKeyboard, ShowScoringPreview, AnimateRolling
            db.execute("INSERT INTO Setup VALUES (1, 0, 0, ?)", (1 if self.args.animate else 0,))
            for seat, name in enumerate(self.players(), 1):
                db.execute("INSERT INTO PlayersInUse VALUES (?, ?)", (seat, name))
                if not name.startswith("<"):  # a computer seat has no roster row
                    db.execute("INSERT INTO Player (PlayerName) VALUES (?)", (name,))
        db.close()
        self.data_file = data
        env = dict(self.env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QPA_PLATFORM="xcb")
        # The game in another language (the checks then read its texts from
        # the translation the game carries).
        if self.args.language:
            env["LANGUAGE"] = self.args.language
            env["LANG"] = env["LC_ALL"] = ""
        # A sanitizer build reports as the test run asks it to.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        self.game = self.procs.start("tarno", [os.path.join(gdir, "tarno")], env, cwd=gdir)
        self.wait_until(lambda: self.active_title() == "Tarno", 20, "the game window did not come up")

    def players(self):
        import game_script
        return game_script.players(self.args)

    # ---- helpers
    def check_alive(self):
        for name, p in self.procs.started:
            if p.poll() is not None and name not in ("tarno",):
                raise Failure("%s ended early (status %s); see %s/%s.out"
                              % (name, p.returncode, self.tmp, name))

    def wait_until(self, cond, timeout, what):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if cond():
                return
            self.check_alive()
            time.sleep(0.1)
        raise Failure(what)

    def active_title(self):
        r = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], env=self.env,
                           capture_output=True, text=True)
        return r.stdout.strip() if r.returncode == 0 else None

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "60"] + list(keys), env=self.env, check=True)

    def wait_for_speech(self, pattern, timeout, what, start=0, speaker=None):
        """The index of the first line from `start` on that matches; with a
        speaker process given, its end ends the wait too."""
        rx = re.compile(pattern)
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.speech.poll()
            for i in range(start, len(self.speech.lines)):
                if rx.search(self.speech.lines[i]):
                    return i
            if speaker is not None and speaker.poll() is not None:
                raise Failure("%s (it ended, status %s)" % (what, speaker.returncode))
            time.sleep(0.05)
        raise Failure(what)

    def settle(self, quiet=0.5, limit=10):
        """Waits until Orca has said nothing for `quiet` seconds."""
        deadline = time.time() + limit
        self.speech.poll()
        count = len(self.speech.lines)
        last = time.time()
        while time.time() < deadline:
            time.sleep(0.05)
            self.speech.poll()
            if len(self.speech.lines) != count:
                count = len(self.speech.lines)
                last = time.time()
            elif time.time() - last >= quiet:
                return

    def stop(self):
        self.procs.stop_all()
        self.speech.close()


# ------------------------------------------------------------ checking

# What must never be spoken: the board's decorative labels (the keep and
# roll marks, the categories' name labels, the totals' captions) and the
# prompts read again beside the news.
NOISE = [r"\bmark \d", r" label\b", r"^[A-Z][a-z]+'s turn\. Please roll\.$",
         r"^Please select a scoring category\.$"]


class Player:
    def __init__(self, s):
        self.s = s
        self.checked = []  # (step label, pattern, spoken line)
        self.errors = []

    def step(self, label, keys, expect, timeout=15, since=None):
        """Presses keys, waits until every expected line has been said, then
        until Orca falls quiet, and checks that each was said exactly once
        in order and nothing forbidden was said."""
        s = self.s
        s.settle(0.3)
        start = len(s.speech.lines) if since is None else since
        if isinstance(keys, str):
            keys = [keys]
        if keys:
            s.key(*keys)
        rxs = [re.compile(e) for e in expect]
        deadline = time.time() + timeout
        while True:
            s.speech.poll()
            said = s.speech.lines[start:]
            if all(any(r.search(l) for l in said) for r in rxs):
                break
            if time.time() > deadline:
                self.fail(label, "not said: %s" % [r.pattern for r in rxs
                                                   if not any(r.search(l) for l in said)], said)
                return said
            time.sleep(0.05)
        s.settle()
        said = s.speech.lines[start:]
        s.transcript.append((label, list(said)))
        pos = 0
        for r in rxs:
            hits = [i for i, l in enumerate(said) if r.search(l)]
            if len(hits) != 1:
                self.fail(label, "said %d times: %s" % (len(hits), r.pattern), said)
                continue
            if hits[0] < pos:
                self.fail(label, "out of order: %s" % r.pattern, said)
            pos = hits[0]
            self.checked.append((label, r.pattern, said[hits[0]]))
        for f in NOISE:
            for l in said:
                if re.search(f, l):
                    self.fail(label, "said what it must not: %r" % l, said)
        return said

    def fail(self, label, why, said):
        self.errors.append("%s: %s\n    Orca said: %s" % (label, why, said))
        print("FAIL %s: %s\n    Orca said: %s" % (label, why, said), file=sys.stderr)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--display", help="the X display to use (default: one the X server finds free)")
    ap.add_argument("--scenario", choices=["two", "computer"], default="two",
                    help="two: Ada and Ben; computer: Ada against a computer seat, with the coach open")
    ap.add_argument("--animate", action="store_true",
                    help="start with Animate Rolling on (the computer then plays at its slower pace)")
    ap.add_argument("--no-coach", action="store_true", help="computer scenario: leave the coach closed")
    ap.add_argument("--language", help="the game's language (de, fr, es): two players' turns, checked against "
                                       "the game's translation (--scenario does not apply)")
    ap.add_argument("--keep", action="store_true", help="keep the temporary directory")
    ap.add_argument("--log", help="copy Orca's speech, event by event, to this file")
    ap.add_argument("--turns", type=int, default=13, help="turns each player plays (13: a whole game)")
    ap.add_argument("--stop-on-failure", action="store_true", help="stop at the first turn that fails")
    args = ap.parse_args()

    missing = missing_pieces()
    if missing:
        print("SKIP: missing %s (run ./dev.sh a11y to install them)" % ", ".join(missing))
        return SKIP
    if not os.path.exists(os.path.join(args.build, "tarno")):
        print("SKIP: no game binary in %s" % args.build)
        return SKIP

    # Orca will not start beside another Orca of the same user, and replacing
    # that one would take a person's own screen reader away.
    # One that is just ending (an earlier run's) is given half a minute.
    others = other_orcas()
    deadline = time.monotonic() + 30
    while others and time.monotonic() < deadline:
        time.sleep(0.5)
        others = other_orcas()
    if others:
        print("SKIP: another Orca of this user is running (pid %s)" % ", ".join(others))
        return SKIP

    s = Session(args)
    status = 1
    try:
        s.setup()
        import game_script
        status = game_script.run(s, Player(s), args)
    except Skip as e:
        print("SKIP: %s" % e)
        status = SKIP
    except Failure as e:
        print("FAIL: %s" % e, file=sys.stderr)
        status = 1
    finally:
        s.stop()
        # Whatever the game wrote on its way: a sanitizer's report fails the run.
        try:
            with open(os.path.join(s.tmp, "tarno.out"), errors="replace") as f:
                report = [l for l in f if "ERROR: AddressSanitizer" in l or "runtime error:" in l]
        except FileNotFoundError:
            report = []
        if report:
            print("FAIL: the game reported: %s" % "".join(report[:5]), file=sys.stderr)
            status = 1
        if args.log:
            with open(args.log, "w") as f:
                for label, lines in s.transcript:
                    f.write("== %s\n" % label)
                    for l in lines:
                        f.write("   %s\n" % l)
        if args.keep or status not in (0, SKIP):
            print("files kept in %s" % s.tmp)
        else:
            shutil.rmtree(s.tmp, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
