"""The scripted game: the keys a blind player presses, and what Orca must say
for each, as a table of patterns.

Two players, Ada and Ben, each fill their thirteen categories in order (Ones
first, Chance last). Every turn rolls, moves two dice down with the cursor,
rolls again, and then either rolls a third time or accepts; the options are
switched with their shortcuts on the way. The script keeps its own score
sheet from the faces Orca speaks and checks every value Orca reads against
it: the score a category would give, the score entered, the bonus, the total.
"""

import re
import time

from orca_game import CATEGORIES, FACE, FACES, WORDS, Failure

PLAYERS = ["Ada", "Ben"]


# ------------------------------------------------------------ the rules, again

def score(dice, sheet, k):
    """(score, bonus) of category k for these dice and this sheet; sheet is a
    dict slot -> score, slot 14 the bonus points."""
    counts = [dice.count(f) for f in range(7)]
    has = lambda n: n in counts[1:]
    total = sum(dice)
    s = b = 0
    if 1 <= k <= 6:
        s = counts[k] * k
    elif k == 7 and (has(3) or has(4) or has(5)):
        s = total
    elif k == 8 and (has(4) or has(5)):
        s = total
    elif k == 9 and has(3) and has(2):
        s = 25
    elif k == 10 and any(all(counts[f] for f in run) for run in ((1, 2, 3, 4), (2, 3, 4, 5), (3, 4, 5, 6))):
        s = 30
    elif k == 11 and (sorted(dice) in ([1, 2, 3, 4, 5], [2, 3, 4, 5, 6])):
        s = 35
    elif k == 12 and has(5):
        s = 50
    elif k == 13:
        s = total
    if k in (1, 2, 3, 4, 5, 6, 7, 8, 13) and sheet.get(12, -1) >= 1 and has(5) and s >= 1:
        b = 100
    if 1 <= k <= 6:
        upper = sum(v for slot, v in sheet.items() if 1 <= slot <= 6)
        if sheet.get(14, 0) % 100 == 0 and s + upper >= 63:
            b += 35
    return s, b


def faces_of(text):
    return [WORDS[w] for w in text.split(", ")]


# ------------------------------------------------------------ playing

class Game:
    def __init__(self, s, p):
        self.s = s
        self.p = p
        self.sheets = {name: {} for name in PLAYERS}
        self.dice = None

    def step(self, label, keys, expect, **kw):
        said = self.p.step(label, keys, expect, **kw)
        return said

    def grab(self, said, pattern):
        for line in said:
            m = re.search(pattern, line)
            if m:
                return m
        raise Failure("no line matches %s in %s" % (pattern, said))

    def roll(self, label, keys, n, cursor_die, then=()):
        """A roll: Orca tells the five faces; after the first roll the focus
        comes from the board onto the cursor's die, which Orca reads. (After
        a re-roll the focus is back on the same die, which Orca does not
        repeat.) `then`: what else must follow."""
        expect = [r"^notification Roll %d of 3: %s\. All kept\.( Please select a scoring category\.)?$" % (n, FACES)]
        if n == 1:
            expect.append(r"^Die %d: %s, kept push button\.$" % (cursor_die + 1, FACE))
        said = self.step(label, keys, list(expect) + list(then))
        old = self.dice
        self.dice = faces_of(self.grab(said, r"Roll %d of 3: %s\." % (n, FACES)).group(1))
        if old and n > 1:
            # The kept dice (all but the cursor's two) keep their faces.
            for i in (0, 1, 4):
                if self.dice[i] != old[i]:
                    self.p.fail(label, "die %d changed from %d to %d although kept" % (i + 1, old[i], self.dice[i]),
                                said)
        if n == 1:
            self.check_once(label, said, r"^Die %d: %s, kept push button\.$" % (cursor_die + 1, self.word(cursor_die)))
        return said

    def word(self, i):
        return [k for k, v in WORDS.items() if v == self.dice[i]][0]

    def check_once(self, label, said, pattern):
        hits = [l for l in said if re.search(pattern, l)]
        if len(hits) != 1:
            self.p.fail(label, "said %d times: %s" % (len(hits), pattern), said)
        else:
            self.p.checked.append((label, pattern, hits[0]))

    def cell_pattern(self, player, k):
        sheet = self.sheets[player]
        if k in sheet:
            state = r"%d, filled" % sheet[k]
        else:
            sc, b = score(self.dice, sheet, k)
            state = r"would score %d" % (sc + b)
        return r"^%s: %s push button\.$" % (re.escape(CATEGORIES[k]), state)

    def turn(self, player, other, t):
        """Turn t (1..13) of player: fills category t."""
        tag = "%s turn %d" % (player, t)
        self.dice = None
        self.roll(tag + ": first roll", "Return", 1, 2)
        self.step(tag + ": die 3 down", "Down", [r"^notification Die 3 to be rolled\.$"])
        self.step(tag + ": cursor right", "Right", [r"^Die 4: %s, kept push button\.$" % self.word(3)])
        self.step(tag + ": die 4 down", "Down", [r"^notification Die 4 to be rolled\.$"])
        if t == 1 and player == PLAYERS[0]:
            # The cursor reads a die's row afresh: left to die 3 (down), right back.
            self.step(tag + ": cursor left", "Left", [r"^Die 3: %s, to be rolled push button\.$" % self.word(2)])
            self.step(tag + ": cursor right again", "Right", [r"^Die 4: %s, to be rolled push button\.$"
                                                              % self.word(3)])
        self.roll(tag + ": second roll", "Return", 2, 3)
        if t % 4 == 3:
            # Accept the second roll.
            self.step(tag + ": accept", "Return", [r"^alert Tarno - Confirm\.$",
                                                   r"^No dice selected\. Are you satisfied with the roll\?$",
                                                   r"^No push button\.$"])
            said = self.step(tag + ": yes, accepted", "y",
                             [r"^notification Dice accepted: %s\. Please select a scoring category\.$" % FACES,
                              r"^[A-Z][A-Za-z ]+: (would score \d+|\d+, filled) push button\.$"])
            self.dice = faces_of(self.grab(said, r"Dice accepted: %s\." % FACES).group(1))
            self.check_once(tag + ": yes, accepted", said, self.cell_pattern(player, 1))
        else:
            self.step(tag + ": die 4 down again", "Down", [r"^notification Die 4 to be rolled\.$"])
            said = self.roll(tag + ": third roll", "Return", 3, 3,
                             then=[r"^[A-Z][A-Za-z ]+: (would score \d+|\d+, filled) push button\.$"])
            self.check_once(tag + ": third roll", said, r"Please select a scoring category\.$")
            self.check_once(tag + ": third roll", said, self.cell_pattern(player, 1))

        # To category t: down the left column, or across and down the right.
        moves = []
        if t <= 6:
            moves = [("Down", k) for k in range(2, t + 1)]
        elif t < 13:
            moves = [("Right", 7)] + [("Down", k) for k in range(8, t + 1)]
        else:
            moves = [("Right", 7), ("Up", 13)]
        for key, k in moves:
            self.step("%s: cursor to %s" % (tag, CATEGORIES[k]), key, [self.cell_pattern(player, k)])

        sheet = self.sheets[player]
        sc, b = score(self.dice, sheet, t)
        zero_asked = sc + b == 0 and any(sum(score(self.dice, sheet, k)) > 0 for k in range(1, 14)
                                         if k not in sheet)
        if zero_asked:
            self.step(tag + ": choose a zero", "Return", [r"^alert Tarno - Confirm\.$", r"^Take a zero\?$"])
            keys = "y"
        else:
            keys = "Return"
        sheet[t] = sc
        sheet[14] = sheet.get(14, 0) + b
        total = sum(sheet.values())
        entered = r"%s scored %d in %s%s, total %d\." % (player, sc, re.escape(CATEGORIES[t]),
                                                         " and a bonus of %d" % b if b else "", total)
        if t < 13:
            self.step(tag + ": entered, next turn", keys,
                      [r"^notification %s %s's turn\. Please roll\.$" % (entered, other)])
        else:
            self.step(tag + ": entered, sheet full", keys,
                      [r"^notification %s %s's scoreboard is full\.$" % (entered, player),
                       r"^Tarno - Results"])
            self.end_of_sheet(player, other, total)

    def end_of_sheet(self, player, other, total):
        s = self.s
        tag = player + " results"
        last = player == PLAYERS[-1]
        # The results window, then the high score check if the total beats
        # the lowest of the ten (120 in a fresh file).
        expect = []
        if total > 120:
            expect = [r"Tarno - High Score"]
        elif last:
            expect = [r"Tarno - Scoring Summary"]
        else:
            expect = [r"^notification %s's turn\. Please roll\.$" % other]
        self.step(tag + ": OK", "Return", expect)
        if total > 120:
            # The name box holds the last name entered; OK keeps it.
            self.step(player + " high score: OK", "Return", [r"Tarno - High Scores"])
            expect = [r"Tarno - Scoring Summary"] if last else \
                [r"^notification %s's turn\. Please roll\.$" % other]
            self.step(player + " high scores: OK", "Return", expect)
        if last:
            self.step("summary: OK", "Return", [r"Play another game\?"])
            self.step("another game: no", "alt+n", [])


def run(s, p, args):
    g = Game(s, p)
    p.step("start", [], [r"^notification New game\. %s's turn\. Please roll\.$" % PLAYERS[0]], since=0)
    p.step("Ctrl+K", "ctrl+k", [r"^notification Use Keyboard on\.$"])
    for t in range(1, args.turns + 1):
        for seat, player in enumerate(PLAYERS):
            other = PLAYERS[(seat + 1) % len(PLAYERS)]
            if t == 2 and seat == 0:
                p.step("Ctrl+P", "ctrl+p", [r"^notification Show Scoring Preview on\.$"])
            if t == 3 and seat == 0:
                p.step("Ctrl+A", "ctrl+a", [r"^notification Animate Rolling on\.$"])
            g.turn(player, other, t)
            if p.errors and args.stop_on_failure:
                return 1
    if args.turns == 13:
        # "Play another game?" No ends the run, which saves the options.
        deadline = time.time() + 15
        while s.game.poll() is None and time.time() < deadline:
            time.sleep(0.1)
        if s.game.poll() != 0:
            p.errors.append("the game did not end with status 0 after No (%s)" % s.game.poll())
        else:
            import sqlite3
            db = sqlite3.connect(s.data_file)
            setup = db.execute("SELECT * FROM Setup").fetchall()
            db.close()
            if setup != [(1, 1, 1, 1)]:
                p.errors.append("options saved as %s, not the four switched on" % setup)
    print("%d lines checked" % len(p.checked))
    for e in p.errors:
        print("FAILED " + e)
    return 1 if p.errors else 0
