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
COMPUTER = "Computer 2"  # how the game names its second seat when the computer plays it


def players(args):
    """The seats as PlayersInUse holds them."""
    return ["Ada", "< Computer >"] if args.scenario == "computer" else list(PLAYERS)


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
    def __init__(self, s, p, seats=PLAYERS, coach=False):
        self.s = s
        self.p = p
        self.seats = list(seats)
        self.sheets = {name: {} for name in self.seats}
        self.dice = None
        # With the coach open, each decision's remark follows the news it
        # belongs with: a keep after the next roll's faces, an accept after
        # "Dice accepted", a category after the next turn.
        self.coach = coach
        self.coach_said = []  # (step, the coach's remark)

    def remark(self):
        return r" (Coach: .+\.)" if self.coach else ""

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
        remark = self.remark() if n > 1 else ""
        expect = [r"^notification Roll %d of 3: %s\. All kept\.( Please select a scoring category\.)?%s$"
                  % (n, FACES, remark)]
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
        if remark:
            # The decision just taken: the dice left in the keep row.
            kept = " ".join(str(f) for f in sorted(old[i] for i in range(5) if i not in self.moved))
            self.check_coach(label, said, r"Roll %d of 3: " % n, r"kept %s" % kept)
        return said

    def check_coach(self, label, said, news, chosen):
        """The coach's remark on the decision just taken, in the news line
        that starts with `news`: what was chosen, and either that it was
        best play or what it cost and what was best."""
        lines = [l for l in said if re.search(news, l)]
        if not lines:
            self.p.fail(label, "no news for the coach's remark (%s)" % news, said)
            return
        line = lines[0]
        m = re.search(r" Coach: (.+?) (was best play|cost (\d+\.\d\d) points; best was (.+?))\."
                      r"( You (?:lost [\d.]+ points to best play this game: [\d.]+% of its value"
                      r"|scored [\d.]+ points above best play's value this game: [\d.]+% of it)\.)?$", line)
        if not m:
            self.p.fail(label, "no coach remark in %r" % line, said)
        elif not re.fullmatch(chosen, m.group(1)):
            self.p.fail(label, "the coach says %r was chosen, not %r" % (m.group(1), chosen), said)
        elif m.group(3) is not None and float(m.group(3)) <= 0.05:
            self.p.fail(label, "a cost of %s is not worth telling" % m.group(3), said)
        else:
            self.coach_said.append((label, m.group(0).strip()))
            self.p.checked.append((label, "coach remark", m.group(0).strip()))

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
        self.moved = (2, 3)  # the dice the turn moves down before the second roll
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
        if self.coach and t == 1:
            # On request: the best keep and what the set-up (dice 1, 2, 3, 5
            # kept, once die 4 is down) falls short of it.
            self.step(tag + ": die 4 down again", "Down", [r"^notification Die 4 to be rolled\.$"])
            kept = " ".join(str(f) for f in sorted(self.dice[i] for i in (0, 1, 2, 4)))
            said = self.step(tag + ": Ctrl+B", "ctrl+b", [
                r"^notification %s, roll 2 of 3\. Best: (keep [1-6 ]+|roll all five|keep all and accept), "
                r"expected final score \d+\.\d\d\. Set up now: keep %s, "
                r"(\d+\.\d\d points short of the best|the best)\. Last decision: kept [1-6 ]+ "
                r"(was best play|cost \d+\.\d\d points; best was [^.]+)\.( Chances: ([^.]+%%|computing)\.)?$" % (player, kept)])
            self.coach_said.append((tag + ": Ctrl+B", self.grab(said, r"^notification ").string))
            self.moved = (3,)
            said = self.roll(tag + ": third roll", "Return", 3, 3,
                             then=[r"^[A-Z][A-Za-z ]+: (would score \d+|\d+, filled) push button\.$"])
            self.step(tag + ": Ctrl+B, choosing", "ctrl+b", [
                r"^notification %s, choose a category\. Best: [A-Z][A-Za-z ]+, scoring \d+, "
                r"expected final score \d+\.\d\d\. Last decision: kept [1-6 ]+ "
                r"(was best play|cost \d+\.\d\d points; best was [^.]+)\.( Chances: ([^.]+%%|computing)\.)?$" % player])
        elif t % 4 == 3:
            # Accept the second roll.
            self.step(tag + ": accept", "Return", [r"^alert Tarno - Confirm\.$",
                                                   r"^No dice selected\. Are you satisfied with the roll\?$",
                                                   r"^No push button\.$"])
            said = self.step(tag + ": yes, accepted", "y",
                             [r"^notification Dice accepted: %s\. Please select a scoring category\.%s$"
                              % (FACES, self.remark()),
                              r"^[A-Z][A-Za-z ]+: (would score \d+|\d+, filled) push button\.$"])
            self.dice = faces_of(self.grab(said, r"Dice accepted: %s\." % FACES).group(1))
            if self.coach:
                self.check_coach(tag + ": yes, accepted", said, r"Dice accepted: ", r"accepted")
            self.check_once(tag + ": yes, accepted", said, self.cell_pattern(player, 1))
        else:
            self.step(tag + ": die 4 down again", "Down", [r"^notification Die 4 to be rolled\.$"])
            self.moved = (3,)
            said = self.roll(tag + ": third roll", "Return", 3, 3,
                             then=[r"^[A-Z][A-Za-z ]+: (would score \d+|\d+, filled) push button\.$"])
            self.check_once(tag + ": third roll", said, r"Please select a scoring category\.%s$" % self.remark())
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
            next_turn = r"^notification %s %s's turn\. Please roll\.%s$" % (entered, other, self.remark())
            if other == COMPUTER:
                # The computer plays its turn at once: all of it is heard
                # before the keyboard is the person's again.
                said = self.step(tag + ": entered, the computer plays", keys,
                                 [next_turn, r"^notification %s scored .*%s's turn\. Please roll\." % (COMPUTER, player)],
                                 timeout=40)
                self.computer_turn(tag, said, t)
            else:
                said = self.step(tag + ": entered, next turn", keys, [next_turn])
            if self.coach:
                self.check_coach(tag + ": entered", said, r"^notification %s scored" % player,
                                 r"%s \(%d\)" % (re.escape(CATEGORIES[t]), sc + b))
        else:
            self.step(tag + ": entered, sheet full", keys,
                      [r"^notification %s %s's scoreboard is full\.$" % (entered, player),
                       r"^Tarno - Results"])
            self.end_of_sheet(player, other, total)

    def computer_turn(self, tag, said, t):
        """Checks the computer's turn as Orca said it, news by news: each
        roll's faces, then its decision (which dice it keeps, what it rolls)
        once, before the next roll; the kept faces in the next roll; at the
        end the score it entered, by the rules, and its total."""
        label = "%s turn %d" % (COMPUTER, t)
        start = [i for i, l in enumerate(said) if re.search(r"^notification .*%s's turn\. Please roll\." % COMPUTER, l)]
        news = [l[len("notification "):] for l in said[start[0] + 1:] if l.startswith("notification ")] if start else []
        for l in said[start[0] + 1:] if start else []:
            if re.match(r"^Die \d: ", l):
                self.p.fail(label, "a die read during the computer's turn: %r" % l, said)
        sheet = self.sheets[COMPUTER]
        remark = self.remark()
        dice, n, kept = None, 0, None
        for line in news:
            m = re.match(r"^Roll (\d) of 3: %s\. All kept\.( Please select a scoring category\.)?%s$"
                         % (FACES, remark if kept is not None else ""), line)
            if m:
                if int(m.group(1)) != n + 1 or (n > 0 and kept is None):
                    self.p.fail(label, "roll %s without a decision before it: %r" % (m.group(1), line), said)
                n, new = int(m.group(1)), faces_of(m.group(2))
                if kept is not None and any(new.count(f) < kept.count(f) for f in set(kept)):
                    self.p.fail(label, "kept %s, but rolled %s" % (kept, new), said)
                dice, kept = new, None
                self.p.checked.append((label, "roll %d" % n, line))
                continue
            m = re.match(r"^%s (?:keeps (%s(?:, %s)*) and rolls (one|two|three|four) dic?e|rolls all five dice again"
                         r"|keeps all five dice)\.$" % (re.escape(COMPUTER), FACE, FACE), line)
            if m:
                if dice is None or kept is not None or n == 3:
                    self.p.fail(label, "a decision out of turn: %r" % line, said)
                kept = faces_of(m.group(1)) if m.group(1) else ([] if "all five dice again" in line else list(dice))
                if any(dice.count(f) < kept.count(f) for f in set(kept)):
                    self.p.fail(label, "keeps %s of %s" % (kept, dice), said)
                if m.group(2) and WORDS[m.group(2)] != 5 - len(kept):
                    self.p.fail(label, "keeps %d dice and rolls %s" % (len(kept), m.group(2)), said)
                self.p.checked.append((label, "decision after roll %d" % n, line))
                continue
            m = re.match(r"^Dice accepted: %s\. Please select a scoring category\.%s$" % (FACES, remark), line)
            if m:
                if kept is None or faces_of(m.group(1)) != dice:
                    self.p.fail(label, "accepted without keeping all: %r" % line, said)
                kept = None
                self.p.checked.append((label, "accepted", line))
                continue
            m = re.match(r"^%s scored (\d+) in ([A-Za-z ]+?)(?: and a bonus of (\d+))?, total (\d+)\. (?:\w+'s turn"
                         r"\. Please roll\.%s|%s's scoreboard is full\.)$" % (re.escape(COMPUTER), remark, re.escape(COMPUTER)),
                         line)
            if m:
                k = CATEGORIES.index(m.group(2)) if m.group(2) in CATEGORIES else None
                if dice is None or k is None or k in sheet:
                    self.p.fail(label, "scored in %r: no dice or not open" % m.group(2), said)
                    break
                sc, b = score(dice, sheet, k)
                sheet[k] = sc
                sheet[14] = sheet.get(14, 0) + b
                if (int(m.group(1)), int(m.group(3) or 0), int(m.group(4))) != (sc, b, sum(sheet.values())):
                    self.p.fail(label, "said %s/%s/%s, the dice %s give %d, bonus %d, total %d"
                                % (m.group(1), m.group(3), m.group(4), dice, sc, b, sum(sheet.values())), said)
                self.p.checked.append((label, "entered", line))
                if self.coach and "scoreboard is full" not in line:
                    # (The remark on the game's last entry is never told.)
                    self.check_coach(label, said, r"^notification %s scored" % COMPUTER,
                                     r"%s \(%d\)" % (re.escape(CATEGORIES[k]), sc + b))
                return
            m = re.match(r"^Chances: (.+)\.$", line)
            if m and self.coach:
                # After each turn with the coach open: every seat's chance of
                # winning, in seat order, adding up to 100.
                parts = [item.rsplit(" ", 1) for item in m.group(1).split(", ")]
                names = [name for name, _ in parts]
                shares = [share for _, share in parts]
                if names != self.seats or not all(re.fullmatch(r"\d+%", x) for x in shares) \
                        or sum(int(x[:-1]) for x in shares) != 100:
                    self.p.fail(label, "chances of other seats or not adding up to 100: %r" % line, said)
                self.p.checked.append((label, "chances", line))
                continue
            self.p.fail(label, "news not in the table: %r" % line, said)
        self.p.fail(label, "the computer's entry was not heard", said)

    def end_of_sheet(self, player, other, total):
        s = self.s
        tag = player + " results"
        last = player == self.seats[-1]
        # The results window, then the high score check if the total beats
        # the lowest of the ten (120 in a fresh file).
        expect = []
        if total > 120:
            expect = [r"Tarno - High Score"]
        elif last:
            expect = [r"Tarno - Scoring Summary"]
        elif other == COMPUTER:
            # The computer plays its last turn at once; it has no results window.
            # The coach's remark on the player's last entry comes only now.
            expect = [r"^notification %s's turn\. Please roll\.%s$" % (other, self.remark()),
                      r"^notification %s scored .* %s's scoreboard is full\." % (COMPUTER, COMPUTER),
                      r"Tarno - Scoring Summary"]
        else:
            expect = [r"^notification %s's turn\. Please roll\.$" % other]
        said = self.step(tag + ": OK", "Return", expect, timeout=40)
        if other == COMPUTER and total <= 120:
            self.computer_turn(tag, said, 13)
            last = True
        if total > 120:
            # The name box holds the last name entered; OK keeps it.
            self.step(player + " high score: OK", "Return", [r"Tarno - High Scores"])
            expect = [r"Tarno - Scoring Summary"] if last else \
                [r"^notification %s's turn\. Please roll\.$" % other]
            if other == COMPUTER:
                expect = [r"^notification %s's turn\. Please roll\.%s$" % (other, self.remark()),
                          r"^notification %s scored .* %s's scoreboard is full\." % (COMPUTER, COMPUTER),
                          r"Tarno - Scoring Summary"]
            said = self.step(player + " high scores: OK", "Return", expect, timeout=40)
            if other == COMPUTER:
                self.computer_turn(tag, said, 13)
                last = True
        if last:
            self.step("summary: OK", "Return", [r"Play another game\?"])
            self.step("another game: no", "alt+n", [])


def ended(s, p, options):
    """After "Play another game?" No: the game ends with status 0 and has
    saved the options."""
    deadline = time.time() + 15
    while s.game.poll() is None and time.time() < deadline:
        time.sleep(0.1)
    if s.game.poll() != 0:
        p.errors.append("the game did not end with status 0 after No (%s)" % s.game.poll())
    else:
        import sqlite3
        db = sqlite3.connect(s.data_file)
        setup = db.execute("SELECT * FROM Setup").fetchall()
        seats = db.execute("SELECT * FROM PlayersInUse ORDER BY 1").fetchall()
        db.close()
        if setup != [options]:
            p.errors.append("options saved as %s, not %s" % (setup, options))
        if seats != list(enumerate(players(s.args), 1)):
            p.errors.append("PlayersInUse saved as %s" % seats)


def run(s, p, args):
    if args.language:
        return run_language(s, p, args)
    if args.scenario == "computer":
        return run_computer(s, p, args)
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
            if t == 2 and seat == 1:
                # Zooming in and back says the zoom and nothing else: the
                # focus and the turn stay as they were.
                p.step("Ctrl+Plus", "ctrl+plus", [r"^notification Zoom 125%\.$"])
                p.step("Ctrl+0", "ctrl+0", [r"^notification Zoom 100%\.$"])
            g.turn(player, other, t)
            if p.errors and args.stop_on_failure:
                return 1
    if args.turns == 13:
        ended(s, p, (1, 1, 1, 1))
    print("%d lines checked" % len(p.checked))
    for e in p.errors:
        print("FAILED " + e)
    return 1 if p.errors else 0


def run_computer(s, p, args):
    """Ada against a computer seat, with the coach open. Ada plays her turns
    as in the two-player game; the computer's turns follow hers without a
    key, each checked as Orca says it. With --animate the computer plays at
    its animated pace, otherwise at its quick one."""
    g = Game(s, p, seats=["Ada", COMPUTER])
    p.step("start", [], [r"^notification New game\. Ada's turn\. Please roll\.$"], since=0)
    p.step("Ctrl+K", "ctrl+k", [r"^notification Use Keyboard on\.$"])
    if not args.no_coach:
        p.step("Ctrl+H", "ctrl+h", [r"^notification Coach on\.$"])
        g.coach = True
    for t in range(1, args.turns + 1):
        g.turn("Ada", COMPUTER, t)
        if p.errors and args.stop_on_failure:
            return 1
    if args.turns == 13:
        ended(s, p, (1, 1, 0, 1 if args.animate else 0))
    print("%d lines checked" % len(p.checked))
    for label, said in g.coach_said:
        print("coach  %-28s %s" % (label, said))
    for e in p.errors:
        print("FAILED " + e)
    return 1 if p.errors else 0


def run_language(s, p, args):
    """Ada and Ben in the game's other language: each turn rolls, moves a
    die down, rolls again, accepts through the question and enters the
    turn's category, a zero through its question. What Orca must say is the
    game's own texts in that language, read from its translation; Orca's
    own words (a control's role) are left to Orca."""
    from speech_texts import Texts
    tx = Texts(args.language)
    words, face, faces = tx.faces()
    news = lambda pattern: r"^notification %s$" % pattern
    turn_of = lambda name: tx.rx("TurnModel", "%1's turn. Please roll.", re.escape(name))
    choose = tx.rx("TurnModel", "Please select a scoring category.")
    yes = tx.qt_access_key("&Yes")
    question = lambda source: [r"^\S+ %s\.?$" % tx.rx("frmMain", "Tarno - Confirm"),
                               r"^%s$" % tx.rx("frmMain", source)]
    sheets = {name: {} for name in PLAYERS}

    p.step("start", [], [news("%s %s" % (tx.rx("Accessibility", "New game."), turn_of(PLAYERS[0])))], since=0)
    p.step("Ctrl+K", "ctrl+k", [news(tx.rx("Accessibility", "%1 on.",
                                           re.escape(tx.plain("frmMain", "Use &Keyboard"))))])
    for t in range(1, args.turns + 1):
        for seat, player in enumerate(PLAYERS):
            other = PLAYERS[(seat + 1) % len(PLAYERS)]
            tag = "%s turn %d" % (player, t)
            rolled = lambda n: news(tx.rx("Accessibility", "Roll %1 of 3: %2. All kept.", str(n), faces))
            p.step(tag + ": first roll", "Return",
                   [rolled(1), r"^%s\b" % tx.rx("Accessibility", "Die %1: %2", "3",
                                                tx.rx("Accessibility", "%1, kept", face))])
            p.step(tag + ": die 3 down", "Down", [news(tx.rx("Accessibility", "Die %1 to be rolled.", "3"))])
            p.step(tag + ": second roll", "Return", [rolled(2)])
            p.step(tag + ": accept", "Return", question("No dice selected.\nAre you satisfied with the roll?"))
            sheet = sheets[player]

            def cell(k):
                state = (tx.rx("Accessibility", "%1, filled", str(sheet[k])) if k in sheet else
                         tx.rx("Accessibility", "would score %1", r"\d+"))
                return r"^%s\b" % tx.rx("Accessibility", "%1: %2", re.escape(tx.category(k)), state)

            said = p.step(tag + ": yes, accepted", yes,
                          [news("%s %s" % (tx.rx("Accessibility", "Dice accepted: %1.", faces), choose)),
                           cell(1)])
            accepted = [l for l in said if re.search(r"^notification ", l)]
            m = re.search(tx.rx("Accessibility", "Dice accepted: %1.", faces), accepted[0]) if accepted else None
            if not m:
                p.fail(tag, "no faces accepted", said)
                return 1
            dice = [words[w] for w in m.group(1).split(", ")]
            # To category t, down the left column.
            for k in range(2, t + 1):
                p.step("%s: cursor to %s" % (tag, tx.category(k)), "Down", [cell(k)])
            sc, b = score(dice, sheet, t)
            keys = "Return"
            if sc + b == 0 and any(sum(score(dice, sheet, k)) > 0 for k in range(1, 14) if k not in sheet):
                p.step(tag + ": choose a zero", "Return", question("Take a zero?"))
                keys = yes
            sheet[t] = sc
            sheet[14] = sheet.get(14, 0) + b
            entered = (tx.rx("Accessibility", "%1 scored %2 in %3 and a bonus of %4, total %5.", re.escape(player),
                             str(sc), re.escape(tx.category(t)), str(b), str(sum(sheet.values()))) if b else
                       tx.rx("Accessibility", "%1 scored %2 in %3, total %4.", re.escape(player), str(sc),
                             re.escape(tx.category(t)), str(sum(sheet.values()))))
            p.step(tag + ": entered, next turn", keys, [news("%s %s" % (entered, turn_of(other)))])
            if p.errors and args.stop_on_failure:
                return 1
    print("%d lines checked" % len(p.checked))
    for label, pattern, line in p.checked:
        print("said   %-32s %s" % (label, line))
    for e in p.errors:
        print("FAILED " + e)
    return 1 if p.errors else 0
