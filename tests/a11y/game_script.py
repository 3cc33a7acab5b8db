"""The scripted game: which keys, and what Orca must say for each."""

import sys
import time


def measure(s, p):
    def show(label, keys, wait=1.5):
        start = len(s.speech.lines)
        if keys:
            s.key(*keys)
        time.sleep(wait)
        s.settle()
        print("== %s" % label)
        for l in s.speech.lines[start:]:
            print("   %s" % l)

    show("start", [], 1)
    show("ctrl+k", ["ctrl+k"])
    show("roll", ["Return"], 2)
    show("right", ["Right"])
    show("down", ["Down"])
    show("right", ["Right"])
    show("left back", ["Left"])
    show("up", ["Up"])
    show("ctrl+p", ["ctrl+p"])
    show("roll", ["Down", "Return"], 2)
    show("roll", ["Down", "Return"], 2)
    show("down", ["Down"])
    show("right", ["Right"])
    show("choose", ["Return"], 2)
    show("roll", ["Return"], 2)
    show("accept", ["Return"], 2)
    show("yes", ["y"], 2)
    return 0


def run(s, p, args):
    if args.measure:
        return measure(s, p)
    print("no game yet", file=sys.stderr)
    return 1
