#!/usr/bin/env python3
"""Installs the Debian package into a fresh Debian 12 chroot with apt, plays a
whole one-player game in it as a normal user on a virtual display, and checks
that the records are in the player's ~/.local/share/Tarno/Tarno.dat, that
"apt remove" leaves them and that installing again keeps them.

  sudo python3 tests/package/chroot_play.py build-deb/tarno_1.0_amd64.deb [--root DIR]

Needs root, debootstrap, Xvfb, openbox and xdotool on this machine; the
chroot gets nothing but a minimal Debian 12 and what the package pulls in.
The display server and the keys come from outside the chroot, so that the
chroot holds only what a player's machine would. Not a CTest: it downloads
the Debian packages and takes some minutes.
"""

import argparse
import os
import shutil
import sqlite3
import subprocess
import sys
import time

DISPLAY = ":91"
USER = "player"


def sh(*argv, check=True, **kw):
    print("+", " ".join(argv), flush=True)
    return subprocess.run(argv, check=check, **kw)


def in_root(root, *argv, check=True, **kw):
    env = {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin:/usr/games", "DEBIAN_FRONTEND": "noninteractive",
           "LC_ALL": "C.UTF-8"}
    return sh("chroot", root, *argv, check=check, env=env, **kw)


def visible(name):
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                       env=dict(os.environ, DISPLAY=DISPLAY), capture_output=True, text=True)
    return r.returncode == 0 and r.stdout.strip() != ""


def wait_for(name, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        if visible(name):
            return True
        time.sleep(0.1)
    return False


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(keys), env=dict(os.environ, DISPLAY=DISPLAY),
                   check=True)
    time.sleep(0.4)


def play(root):
    """One player fills Ones to Chance in order: roll once, accept, choose."""
    if not wait_for("^Tarno$", 30):
        raise SystemExit("the main window did not show")
    time.sleep(1)
    key("ctrl+k")  # Use Keyboard: arrows mark the categories
    for t in range(1, 14):
        key("Return")  # first roll; all dice rest in the keep row
        time.sleep(0.5)
        key("Return")  # Accept
        if not wait_for("Tarno - Confirm", 10):
            raise SystemExit("turn %d: no 'Are you satisfied with the roll?'" % t)
        key("y")
        if t <= 6:
            moves = ["Down"] * (t - 1)
        elif t < 13:
            moves = ["Right"] + ["Down"] * (t - 7)
        else:
            moves = ["Right", "Up"]
        for m in moves:
            key(m)
        key("Return")
        time.sleep(0.5)
        if visible("Tarno - Confirm"):  # Take a zero?
            key("y")
        print("turn %d entered" % t, flush=True)
    # The end of the game: the results, a high score with its name and the
    # table when the total beats the lowest, then "Play another game?" No.
    for _ in range(30):
        time.sleep(0.5)
        if visible("Tarno - New Game"):
            key("alt+n")
            return
        if visible("^Tarno - High Score$"):
            key("ctrl+a")
            subprocess.run(["xdotool", "type", "--delay", "80", "Ada"], env=dict(os.environ, DISPLAY=DISPLAY))
            key("Return")
        elif visible("^Tarno - (Results|High Scores)$"):
            key("Return")
    raise SystemExit("the game did not end with 'Play another game?'")


def records(path):
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    try:
        players = db.execute("SELECT PlayerName, HighScore, GamesPlayed FROM Player").fetchall()
        scores = db.execute("SELECT Player, Score, Date FROM HighScores ORDER BY Score DESC").fetchall()
        setup = db.execute("SELECT UseKeyboard FROM Setup").fetchall()
    finally:
        db.close()
    return players, scores, setup


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("deb")
    ap.add_argument("--root", default="/var/tmp/tarno-chroot")
    ap.add_argument("--mirror", default="http://deb.debian.org/debian")
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    deb = os.path.abspath(args.deb)

    if not os.path.exists(os.path.join(root, "etc/debian_version")):
        sh("debootstrap", "--variant=minbase", "bookworm", root, args.mirror)
    mounts = []
    for what, where, kind in (("proc", "proc", "proc"), ("sysfs", "sys", "sysfs"), ("/dev/pts", "dev/pts", None),
                              ("/tmp/.X11-unix", "tmp/.X11-unix", None)):
        target = os.path.join(root, where)
        os.makedirs(target, exist_ok=True)
        sh("mount", *(["-t", kind, what] if kind else ["--bind", what]), target)
        mounts.append(target)
    xvfb = openbox = game = None
    try:
        shutil.copy(deb, os.path.join(root, "tmp", os.path.basename(deb)))
        inside = "/tmp/" + os.path.basename(deb)
        in_root(root, "apt-get", "update", "-q")
        in_root(root, "apt-get", "install", "-y", "-q", inside)
        if in_root(root, "id", USER, check=False).returncode != 0:
            in_root(root, "useradd", "--create-home", "--shell", "/bin/sh", USER)
        home = os.path.join(root, "home", USER)
        own = os.path.join(home, ".local/share/Tarno/Tarno.dat")

        os.makedirs("/tmp/.X11-unix", exist_ok=True)
        xvfb = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"])
        time.sleep(1.5)
        openbox = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=DISPLAY))
        time.sleep(1)

        def start_game():
            return subprocess.Popen([shutil.which("chroot"), "--userspec=%s:%s" % (USER, USER), root, "/usr/games/tarno"],
                                    env={"DISPLAY": DISPLAY, "HOME": "/home/" + USER, "USER": USER,
                                         "PATH": "/usr/bin:/bin:/usr/games", "LANG": "C.UTF-8"})

        game = start_game()
        play(root)
        rc = game.wait(timeout=30)
        game = None
        print("the game ended with status", rc)
        if not os.path.exists(own):
            raise SystemExit("no " + own)
        players, scores, setup = records(own)
        print("Player rows:", players)
        print("HighScores:", scores)
        print("Setup UseKeyboard:", setup)
        if not any(games >= 1 for _, _, games in players):
            raise SystemExit("the game was not recorded")
        before = open(own, "rb").read()

        in_root(root, "apt-get", "remove", "-y", "-q", "tarno")
        if os.path.exists(os.path.join(root, "usr/games/tarno")):
            raise SystemExit("apt remove left the program")
        if open(own, "rb").read() != before:
            raise SystemExit("apt remove changed the records")
        print("after apt remove the records are unchanged:", own)
        in_root(root, "apt-get", "install", "-y", "-q", inside)
        if open(own, "rb").read() != before:
            raise SystemExit("installing again changed the records")
        # And the game started again reads them: the option saved is back.
        game = start_game()
        if not wait_for("^Tarno$", 30):
            raise SystemExit("the main window did not show after reinstalling")
        time.sleep(1)
        # The help comes from /usr/share/tarno.
        key("F1")
        if not wait_for("^Tarno Help$", 15):
            raise SystemExit("Help > Contents did not open the help")
        key("Escape")
        time.sleep(0.5)
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tarno$", "windowactivate", "--sync"],
                       env=dict(os.environ, DISPLAY=DISPLAY))
        key("alt+f", "x")  # File > Exit
        game.wait(timeout=30)
        game = None
        players2, scores2, setup2 = records(own)
        if players2 != players or scores2 != scores:
            raise SystemExit("the records changed after reinstalling")
        print("reinstalled: the records are kept")
        print("chroot play passed")
    finally:
        for p in (game, openbox, xvfb):
            if p:
                p.terminate()
                try:
                    p.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    p.kill()
        for target in reversed(mounts):
            sh("umount", target, check=False)


if __name__ == "__main__":
    main()
