#!/usr/bin/env python3
"""One whole one-player game of the real program under Xvfb and openbox, in
one language, by mouse or by keyboard, with a picture after every step and of
every window the game has (results, high scores, summary, players dialog,
about box, coach):

    tools/lang_game_xvfb.py BUILD_DIR OUT_DIR --language de --by keyboard

Look at the pictures for English text and clipped captions. The program runs
from a private copy beside a fresh data file, with its own HOME, XDG folders
and X server, so that no other run (and no player's file) meets it. Every
process started here is ended by its PID.

Keys and clicks go in through xdotool. The menus' access keys and the
message boxes' Yes are read from the translations the program carries (and
Qt's own), so that nothing here is typed twice. Reading back is kept to the
active window's title and, in the game by mouse, the score sheet's open
category boxes in a picture, to know where to click."""

import argparse
import os
import re
import select
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
QT_TRANSLATIONS = "/usr/share/qt6/translations"
LCONVERT = shutil.which("lconvert") or "/usr/lib/qt6/bin/lconvert"
# A player's name in each language's own letters, typed into the high score's name box.
NAMES = {"en": "WOLFGANG MAX", "de": "Jürgen Weiß", "fr": "François Noël", "es": "Begoña Muñoz"}
LOCALES = {"en": "C", "de": "de_DE.UTF-8", "fr": "fr_FR.UTF-8", "es": "es_ES.UTF-8"}


def messages(ts):
    """English source -> translation, of one .ts file (context ignored: the
    texts looked up here read the same in every context)."""
    found = {}
    for message in ET.parse(ts).getroot().iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if source is not None and translation is not None and translation.text:
            found.setdefault(source, translation.text)
    return found


# The keys of the letters an access key may be outside ASCII, by their X names.
KEYSYMS = {"ä": "adiaeresis", "ö": "odiaeresis", "ü": "udiaeresis", "ß": "ssharp", "à": "agrave",
           "â": "acircumflex", "ç": "ccedilla", "é": "eacute", "è": "egrave", "ê": "ecircumflex",
           "î": "icircumflex", "ô": "ocircumflex", "û": "ucircumflex", "á": "aacute", "í": "iacute",
           "ó": "oacute", "ú": "uacute", "ñ": "ntilde", "ë": "ediaeresis", "ï": "idiaeresis", " ": "space"}


def keysym(letter):
    return KEYSYMS.get(letter, letter)


class Texts:
    def __init__(self, language, work):
        self.game = {}
        self.qt = {}
        if language == "en":
            return
        self.game = messages(os.path.join(SOURCE, "translations", "tarno_%s.ts" % language))
        qm = os.path.join(QT_TRANSLATIONS, "qtbase_%s.qm" % language)
        if os.path.exists(qm):
            ts = os.path.join(work, "qtbase.ts")
            subprocess.run([LCONVERT, "-i", qm, "-o", ts], check=True)
            self.qt = messages(ts)

    def shown(self, source, qt=False):
        return (self.qt if qt else self.game).get(source, source)

    def access_key(self, source, qt=False):
        """The letter marked with & in the text as shown."""
        m = re.search(r"&([^&])", self.shown(source, qt))
        if not m:
            raise SystemExit("no access key in %r" % self.shown(source, qt))
        return m.group(1).lower()


class Run:
    def __init__(self, args):
        self.args = args
        self.work = tempfile.mkdtemp(prefix="tarno-lang-")
        self.procs = []
        self.texts = Texts(args.language, self.work)
        self.out = args.out
        os.makedirs(self.out, exist_ok=True)
        self.step = 0
        self.env = dict(os.environ)
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)
        self.env["LANG"] = LOCALES[args.language]

    # ------------------------------------------------------------ processes
    def start(self, name, argv, **kw):
        log = open(os.path.join(self.work, name + ".log"), "w")
        p = subprocess.Popen(argv, env=self.env, stdout=log, stderr=log, stdin=subprocess.DEVNULL, **kw)
        self.procs.append(p)
        return p

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        if not self.args.keep:
            shutil.rmtree(self.work, ignore_errors=True)

    def start_x(self):
        read_end, write_end = os.pipe()
        self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                            "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.time() + 20
        while not number.endswith(b"\n") and time.time() < deadline:
            ready, _, _ = select.select([read_end], [], [], 0.2)
            if ready:
                chunk = os.read(read_end, 64)
                if not chunk:
                    break
                number += chunk
        os.close(read_end)
        if not number.strip().isdigit():
            raise SystemExit("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number.strip().decode()
        self.start("openbox", ["openbox"])
        time.sleep(1)

    def start_game(self):
        home = os.path.join(self.work, "home")
        run = os.path.join(self.work, "run")
        os.makedirs(home)
        os.makedirs(run, mode=0o700)
        game = os.path.join(self.work, "game")
        os.makedirs(game)
        shutil.copy(os.path.join(self.args.build, "tarno"), game)
        shutil.copy(os.path.join(self.args.build, "fresh", "Tarno.dat"), game)
        # The high scores brought down, so that the game played here makes
        # the list and its name box shows.
        with sqlite3.connect(os.path.join(game, "Tarno.dat")) as db:
            db.execute("UPDATE HighScores SET Score = Score / 10")
        helpfile = os.path.join(self.args.build, "Tarno.html")
        if os.path.exists(helpfile):
            shutil.copy(helpfile, game)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=run, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), QT_QPA_PLATFORM="xcb")
        self.game = self.start("tarno", [os.path.join(game, "tarno")], cwd=game)
        self.main = None
        deadline = time.time() + 20
        while time.time() < deadline and not self.main:
            time.sleep(0.3)
            found = self.xdotool("search", "--onlyvisible", "--pid", str(self.game.pid), "--name", "^Tarno$")
            self.main = found.split()[0] if found.strip() else None
        if not self.main:
            raise SystemExit("the game's window did not show")
        time.sleep(1)

    # ------------------------------------------------------------ input, output
    def xdotool(self, *argv):
        return subprocess.run(["xdotool", *argv], env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True).stdout

    def key(self, *keys, wait=0.4):
        self.xdotool("key", "--delay", "120", *keys)
        time.sleep(wait)

    def active(self):
        return self.xdotool("getactivewindow").strip()

    def title(self):
        return self.xdotool("getactivewindow", "getwindowname").strip()

    def geometry(self, window):
        info = subprocess.run(["xwininfo", "-id", window], env=dict(self.env, LANG="C"), stdout=subprocess.PIPE,
                              text=True).stdout
        get = lambda what: int(re.search(what + r":\s+(-?\d+)", info).group(1))
        return get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height")

    def click(self, x, y, wait=0.4):
        self.xdotool("mousemove", str(x), str(y), "click", "1")
        time.sleep(wait)

    def shot(self, name):
        self.step += 1
        path = os.path.join(self.out, "%03d-%s.png" % (self.step, name))
        subprocess.run(["scrot", "-o", path], env=self.env, check=True)
        print("%s  [%s]" % (os.path.basename(path), self.title()), flush=True)
        return path

    def pixels(self, path):
        data = subprocess.run(["convert", path, "ppm:-"], stdout=subprocess.PIPE, check=True).stdout
        magic, w, h, depth, rest = data.split(maxsplit=4)
        return int(w), int(h), rest

    def check_alive(self):
        if self.game.poll() is not None:
            raise SystemExit("the game ended (status %s)" % self.game.returncode)

    # ------------------------------------------------------------ the game's words
    def yes(self):
        return self.texts.access_key("&Yes", qt=True)

    def menu(self, menu, *items):
        self.key("alt+" + keysym(self.texts.access_key(menu)), wait=0.5)
        for item in items:
            self.key(keysym(self.texts.access_key(item)), wait=1.0)

    def asking(self):
        """Whether the game's question (a zero, a roll to accept) is up."""
        return self.title() == self.texts.shown("Tarno - Confirm")

    def on_main(self):
        return self.active() == self.main

    def answer_yes(self):
        """Answers the message box shown with its Yes (by its access key)."""
        if not self.on_main():
            self.key(keysym(self.yes()), wait=0.8)

    # ------------------------------------------------------------ the score sheet
    def open_boxes(self):
        """Where the sheet shows a category to choose: the squares drawn beside
        the captions while a category is chosen, white (it scores) or grey
        (it takes a zero), found in a picture of the main window."""
        x0, y0, w0, h0 = self.geometry(self.main)
        path = os.path.join(self.work, "sheet.png")
        subprocess.run(["scrot", "-o", path], env=self.env, check=True)
        w, h, px = self.pixels(path)

        def rgb(x, y):
            i = (y * w + x) * 3
            return px[i], px[i + 1], px[i + 2]

        def inside(x, y):
            return 0 <= x < w and 0 <= y < h

        boxes = []
        seen = set()
        # A box: a black frame around a light square some 20 x 14 pixels.
        for y in range(y0 + h0 // 3, y0 + h0):
            for x in range(x0, x0 + w0):
                if (x, y) in seen or rgb(x, y) != (0, 0, 0):
                    continue
                # The top-left corner of a frame: black run right and down.
                right = 0
                while inside(x + right, y) and rgb(x + right, y) == (0, 0, 0):
                    right += 1
                down = 0
                while inside(x, y + down) and rgb(x, y + down) == (0, 0, 0):
                    down += 1
                if not (14 <= right <= 40 and 10 <= down <= 24):
                    continue
                fill = rgb(x + right // 2, y + down // 2)
                if min(fill) < 150 or max(fill) - min(fill) > 10:
                    continue
                for dx in range(right):
                    for dy in range(down):
                        seen.add((x + dx, y + dy))
                boxes.append((x + right // 2, y + down // 2, fill == (255, 255, 255)))
        return boxes

    # ------------------------------------------------------------ a turn
    def wait_roll(self):
        time.sleep(self.args.roll_wait)

    def turn_by_keyboard(self, turn):
        self.key("Return")  # the first roll
        self.wait_roll()
        if turn == 1:
            self.shot("t%02d-rolled" % turn)
        self.key("Return")  # Accept: asks whether the roll will do
        if turn == 1:
            self.shot("t%02d-accept-asked" % turn)
        self.answer_yes()
        if turn == 1:
            self.shot("t%02d-choose" % turn)
        # The cursor starts on the first category; the categories are taken
        # top to bottom, left column first: the turn's one is `turn`.
        if turn <= 6:
            steps = ["Down"] * (turn - 1)
        else:
            steps = ["Right"] + ["Down"] * (turn - 7)
        if steps:
            self.key(*steps)
        self.key("Return", wait=0.8)
        # A category that scores nothing asks first.
        if self.asking():
            self.shot("t%02d-zero-asked" % turn)
            self.answer_yes()

    def turn_by_mouse(self, turn):
        x, y, w, h = self.geometry(self.main)
        # The roll button: the window's lower right corner, whatever the
        # language has made of the window's width.
        roll = (x + w - 45, y + h - 20)
        self.click(*roll)
        self.wait_roll()
        if turn == 1:
            self.shot("t%02d-rolled" % turn)
        # Odd turns throw two dice again (a click on each picks it), then
        # every turn accepts the roll, and answers the question Yes.
        if turn % 2:
            for i in (0, 1):
                self.click(x + 37 + 56 * i, y + 54)
            if turn == 1:
                self.shot("t%02d-dice-picked" % turn)
            self.click(*roll)
            self.wait_roll()
        # Accept (asking whether the roll will do, when no die is picked),
        # or the last roll, until the sheet offers its categories.
        boxes = []
        for attempt in range(4):
            self.click(*roll)
            if self.asking():
                if turn <= 2:
                    self.shot("t%02d-accept-asked" % turn)
                self.click_yes()
            else:
                self.wait_roll()
            boxes = self.open_boxes()
            if boxes:
                break
        if not boxes:
            raise SystemExit("turn %d: no category to choose" % turn)
        if turn <= 2:
            self.shot("t%02d-choose" % turn)
        boxes.sort(key=lambda b: (not b[2], b[0], b[1]))
        for bx, by, _ in boxes:
            self.click(bx, by, wait=0.6)
            if self.asking():
                self.shot("t%02d-zero-asked" % turn)
                self.click_yes()
            if not self.open_boxes():
                return
        raise SystemExit("turn %d: no click took a category" % turn)

    def click_yes(self):
        """Clicks Yes in the message box shown: the left of its two buttons at
        its lower right (the box is Qt's own; its buttons keep their places)."""
        if self.on_main():
            return
        box = self.active()
        x, y, w, h = self.geometry(box)
        self.click(x + w - 138, y + h - 22, wait=0.8)
        if self.active() == box:
            # Placed otherwise: said by its access key instead.
            self.key(keysym(self.yes()), wait=0.8)

    # ------------------------------------------------------------ the whole run
    def windows(self, when="mid"):
        """The windows the menus open, each looked at and closed."""
        self.menu("&Options", "Scoring Su&mmary...")
        self.shot(when + "-summary")
        self.key("Escape", wait=0.8)
        self.menu("&Options", "&High Scores...")
        self.shot(when + "-high-scores")
        self.key("Escape", wait=0.8)
        self.menu("&Help", "&About...")
        self.shot(when + "-about")
        self.key("Return", wait=0.8)  # only its OK closes it
        self.menu("&File", "Change &Players...")
        self.shot(when + "-players")
        self.key("Escape", wait=0.8)

    def seats(self):
        """A second seat for the computer, so that the game has a summary
        and a computer's turns to show; the computer plays fast."""
        self.menu("&File", "Change &Players...")
        self.key("Tab", "Down", "Down")  # the second row: none, then the first player, then the computer
        self.shot("players-chosen")
        self.key("Return", wait=1.0)  # Play
        self.menu("&Options", "Computer S&trength", "&Fast")

    def computer_turn(self):
        if self.args.by == "keyboard":
            time.sleep(0.5)
            if self.on_main():  # not into the results, once the game is over
                self.key("ctrl+space", wait=1.0)  # Skip to my turn
        else:
            time.sleep(self.args.computer_wait)

    def play(self):
        self.start_x()
        self.start_game()
        self.shot("start")
        self.seats()
        if self.args.by == "keyboard":
            self.key("ctrl+k")
        for turn in range(1, 14):
            self.check_alive()
            if not self.on_main():
                self.shot("t%02d-unexpected" % turn)
                raise SystemExit("turn %d: a window other than the game's is active: %s" % (turn, self.title()))
            if turn == 7:
                # The coach, beside the game, half-way through, and the
                # windows the menus open.
                self.key("ctrl+h", wait=1.0)
                self.shot("t%02d-coach" % turn)
                self.xdotool("windowactivate", "--sync", self.main)
                time.sleep(0.5)
                self.windows("mid")
            (self.turn_by_keyboard if self.args.by == "keyboard" else self.turn_by_mouse)(turn)
            if turn in (6, 7, 13):
                self.shot("t%02d-after" % turn)
            self.computer_turn()
            if turn == 1:
                self.shot("t%02d-computer" % turn)
        # The end of the game: results, a high score's name, the list, the
        # summary and the question of another game; each looked at, then its
        # default button (Yes to another game), a name of the language's own
        # letters typed into the name box.
        new_game = self.texts.shown(" Tarno - New Game").strip()
        deadline = time.time() + 30
        while self.on_main() and time.time() < deadline:
            time.sleep(0.5)
        for step in range(8):
            time.sleep(1.0)
            self.check_alive()
            deadline = time.time() + 3
            while self.on_main() and time.time() < deadline:
                time.sleep(0.3)
            if self.on_main():
                break
            title = self.title()
            if title == self.texts.shown("Tarno - High Score"):
                self.key("Tab", "ctrl+a")  # OK holds the focus; the name box is next
                # Key by key, by the letters' own keys: xdotool's typing of
                # letters outside ASCII is not reliably seen by the program.
                self.key(*[keysym(c) for c in NAMES[self.args.language]])
            self.shot("end-%d" % step)
            self.key("Return", wait=1.0)
            if title == new_game:
                break
        self.shot("next-game")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build")
    ap.add_argument("out")
    ap.add_argument("--language", choices=sorted(LOCALES), default="de")
    ap.add_argument("--by", choices=["keyboard", "mouse"], default="keyboard")
    ap.add_argument("--roll-wait", type=float, default=1.6, help="seconds a roll's animation is given")
    ap.add_argument("--computer-wait", type=float, default=4.0, help="seconds the computer's turn is given")
    ap.add_argument("--keep", action="store_true", help="keep the work folder (logs, the data file)")
    args = ap.parse_args()
    run = Run(args)
    try:
        run.play()
    finally:
        run.stop()


if __name__ == "__main__":
    main()
