// The Game value alone: whole games played on it, copies that go their own
// way, the moves it refuses, and its saved form read back or refused.

#include "GamePlay.h"

#include "game/Game.h"
#include "game/modCommon.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

using namespace TestSupport;

namespace {

// The saved form gives back the very game, and writes the same text again.
bool RoundTrips(const Game &g, QString *why)
{
    const QByteArray text = g.ToJson();
    QString error;
    const std::optional<Game> back = Game::FromJson(text, &error);
    if (!back) {
        *why = QStringLiteral("refused its own saved form: ") + error;
        return false;
    }
    // Comparing the text as well as the value catches a field that comes back changed but takes no
    // part in ==.
    if (!(*back == g) || back->ToJson() != text) {
        *why = QStringLiteral("read back differently: ") + QString::fromUtf8(text);
        return false;
    }
    return true;
}

// The sum of a seat's filled slots, counted here rather than by the game.
int SheetSum(const Game &g, int seat)
{
    int sum = 0;
    // Slot 14, the bonus, counts too. An open slot holds -1, which qMax turns into 0 so that it
    // takes nothing off the sum.
    for (int slot = 1; slot <= 14; ++slot)
        sum += qMax<int>(0, g.Score(seat, slot));
    return sum;
}

// A box filled with 0 counts as filled, since only -1 means open. The bonus slot is left out: it
// stands at 0 from the start of a game and would look like an entry.
int Filled(const Game &g, int seat)
{
    int n = 0;
    for (int k = 1; k <= 13; ++k)
        n += g.Score(seat, k) >= 0 ? 1 : 0;
    return n;
}

// The casts are needed because a braced list does not let an int narrow to qint16.
Scoring::Dice D(int a, int b, int c, int d, int e) { return {qint16(a), qint16(b), qint16(c), qint16(d), qint16(e)}; }

// A game in the form ToJson writes, for breaking one field at a time.
QJsonObject SavedForm()
{
    // The rows of badSavedForms lean on this position: two seats, seat 1 to play, one roll made
    // and thrown, no box filled.
    Game g(UnnamedSeats(2));
    g.Roll(D(2, 2, 3, 4, 5));
    return QJsonDocument::fromJson(g.ToJson()).object();
}

} // namespace

class tst_game : public QObject
{
    Q_OBJECT
private slots:
    void wholeThreeSeatGameCopiedMidTurn();
    void scriptedTurnsScoreAndPass();
    void copiesAreIndependent();
    void refusedMoves_data();
    void refusedMoves();
    void sessionCounting();
    void namesOfSeats();
    void badSavedForms_data();
    void badSavedForms();
};

// Done on the value alone: a whole three-seat game, round-tripped through its
// saved form after every move, copied in the middle of a turn; both copies
// played on with the same dice end the same, and the game ends as the rules say.
void tst_game::wholeThreeSeatGameCopiedMidTurn()
{
    Game game(UnnamedSeats(3));
    // The fixed seed gives the same game on each run, so a failure can be played again.
    DiceStream dice(20261219);
    QString why;
    QVERIFY2(RoundTrips(game, &why), qPrintable(why));

    std::optional<Game> copy;
    std::optional<DiceStream> copyDice;
    int steps = 0;
    int chosen = 0;
    while (!game.Finished()) {
        // Both are read before the step, because the step that fills a box also passes the turn
        // and starts the roll count afresh.
        const qint16 seat = game.CurrentSeat();
        const bool choosing = game.RollCount() == Game::MaxRolls;
        QVERIFY2(PlayStep(game, dice), qPrintable(QString::fromUtf8(game.ToJson())));
        QVERIFY2(RoundTrips(game, &why), qPrintable(why));
        ++steps;
        if (choosing) {
            // Entries 1 to 3 give (0..2) / 3 + 1 = 1 filled box, entry 4 gives 3 / 3 + 1 = 2, and
            // so on up to 13 at entry 39. The next seat is seat % 3 + 1, so 1, 2, 3 lead to 2, 3,
            // 1; after the last entry there is no next seat to check.
            ++chosen;
            // Seats take their turns in order, each filling one box a turn.
            QCOMPARE(Filled(game, seat), (chosen - 1) / 3 + 1);
            if (!game.Finished())
                QCOMPARE(int(game.CurrentSeat()), seat % 3 + 1);
        }
        // Seat 2, round 7, after its first roll: copy the game and its dice.
        if (!copy && chosen == 19 && game.RollCount() == 1) {
            QCOMPARE(int(game.CurrentSeat()), 2);
            copy = game;
            // The dice stream must be copied at the same moment as the game, or the two would go
            // on with different rolls.
            copyDice = dice;
        }
        // A turn takes at most three rolls and one entry, so 39 turns need no more than 156 steps.
        // The check ends the loop if the game never finishes.
        QVERIFY(steps < 13 * 3 * 4 + 1);
    }
    QCOMPARE(chosen, 39);
    QVERIFY(copy.has_value());
    QVERIFY(!(*copy == game)); // the copy still stands mid-turn

    // The copy is played on only now, after the first game has ended, so anything the two shared
    // would show as a difference below.
    while (!copy->Finished()) {
        QVERIFY(PlayStep(*copy, *copyDice));
        QVERIFY2(RoundTrips(*copy, &why), qPrintable(why));
    }
    QVERIFY(*copy == game);
    QCOMPARE(copy->ToJson(), game.ToJson());
    for (int seat = 1; seat <= 3; ++seat) {
        QVERIFY(game.SheetFull(seat));
        QCOMPARE(int(game.Total(seat)), SheetSum(game, seat));
        QCOMPARE(copy->Total(seat), game.Total(seat));
        // The lower limit holds for any finished sheet: Chance alone gives at least 5, as five
        // dice show at least 1 each.
        QVERIFY(game.Total(seat) >= 5 && game.Total(seat) <= 1575);
    }
    // Over: nothing more is rolled or passed.
    QVERIFY(!game.Roll(D(1, 1, 1, 1, 1)));
    QVERIFY(!game.PassTurn());
}

// Known dice, known scores: the Left bonus at 63, the joker's 100 and the
// turn passing round the table.
void tst_game::scriptedTurnsScoreAndPass()
{
    Game g(UnnamedSeats(2));
    // Seat 1 rolls 6 6 6 6 6 and takes the Tarno.
    QVERIFY(g.Roll(D(6, 6, 6, 6, 6)));
    QCOMPARE(g.RollCount(), 1);
    // Value tells what a category would give for the dice on the table without entering it, so the
    // same 50 must turn up in the sheet after Choose.
    QCOMPARE(int(g.Value(Scoring::Tarno)), 50);
    // Choose both fills the box and hands the turn on, unlike Enter, which leaves the seat in its
    // turn until PassTurn.
    QVERIFY(g.Choose(Scoring::Tarno));
    QCOMPARE(int(g.Score(1, Scoring::Tarno)), 50);
    QCOMPARE(int(g.CurrentSeat()), 2);
    QCOMPARE(g.RollCount(), 0);
    // The kept flags belong to one turn; one left set would hold back a die from the next seat's
    // first roll.
    for (int i = 0; i < 5; ++i)
        QVERIFY(!g.Kept(i));

    // Seat 2: two rolls, keeping the pair of fours, then a full house.
    QVERIFY(g.Roll(D(4, 4, 1, 2, 3)));
    // All five flags are set by hand, so the outcome does not hang on how the first roll left
    // them.
    QVERIFY(g.SetKept(0, true));
    QVERIFY(g.SetKept(1, true));
    QVERIFY(g.SetKept(2, false));
    QVERIFY(g.SetKept(3, false));
    QVERIFY(g.SetKept(4, false));
    // Roll is given five faces but a kept die ignores its own: the two sixes offered to dice 0 and
    // 1 are dropped and the dice read 4 4 2 2 2.
    QVERIFY(g.Roll(D(6, 6, 2, 2, 2)));
    QCOMPARE(g.Dice(), D(4, 4, 2, 2, 2)); // the kept fours stayed
    // Accept after two rolls moves the roll count straight to 3, which is what bars another roll
    // and opens the choice of a category.
    QVERIFY(g.Accept());
    QCOMPARE(g.RollCount(), 3);
    QVERIFY(!g.Roll(D(1, 1, 1, 1, 1)));
    QVERIFY(g.Choose(Scoring::FullHouse));
    QCOMPARE(int(g.Score(2, Scoring::FullHouse)), 25);
    QCOMPARE(int(g.CurrentSeat()), 1);

    // Seat 1 again: another five sixes is a joker in the Sixes with 100 more.
    QVERIFY(g.Roll(D(6, 6, 6, 6, 6)));
    QVERIFY(g.Choose(Scoring::Sixes));
    QCOMPARE(int(g.Score(1, Scoring::Sixes)), 30);
    QCOMPARE(int(g.Score(1, Scoring::BonusSlot)), 100);
    // 50 for the Tarno, 30 for the Sixes and 100 in the bonus slot.
    QCOMPARE(int(g.Total(1)), 180);

    // The Left bonus: seat 2 reaches 63 with its last Left box.
    Game left(UnnamedSeats(1));
    // Three of each face from Ones to Fives make 45, and three sixes add 18 to reach exactly 63,
    // the lowest sum that earns the bonus. The loop does not read the last 0, so the Sixes stay
    // open.
    const int filled[6] = {3, 6, 9, 12, 15, 0};
    for (int k = 1; k <= 5; ++k)
        left.SetScore(1, k, qint16(filled[k - 1]));
    QVERIFY(left.Roll(D(6, 6, 6, 5, 1)));
    // Value adds the bonus to the box's own score, 53 here, while Choose splits them: 18 goes to
    // the Sixes and 35 to the bonus slot.
    QCOMPARE(int(left.Value(Scoring::Sixes)), 18 + 35);
    QVERIFY(left.Choose(Scoring::Sixes));
    QCOMPARE(int(left.Score(1, Scoring::BonusSlot)), 35);
    QCOMPARE(int(left.CurrentSeat()), 1); // one seat: its own turn again
}

void tst_game::copiesAreIndependent()
{
    Game a(UnnamedSeats(2));
    QVERIFY(a.Roll(D(1, 2, 3, 4, 5)));
    // The copy is taken after a roll, so it must carry the dice and the roll count along with the
    // sheets for Choose to work on it.
    Game b = a;
    QVERIFY(b == a);
    QVERIFY(b.Choose(Scoring::LargeStraight));
    QCOMPARE(int(a.Score(1, Scoring::LargeStraight)), -1);
    QCOMPARE(int(b.Score(1, Scoring::LargeStraight)), 35);
    QCOMPARE(int(a.CurrentSeat()), 1);
    QCOMPARE(int(b.CurrentSeat()), 2);
    QVERIFY(!(a == b));
    // This time the original changes and the copy must stay as it was, the other direction from
    // the entry above. The record lists the highest score, the lowest, the average and the number
    // of games.
    a.SetSession(1, SessionRecord{200, 100, 150.0, 2});
    QCOMPARE(b.Session(1), SessionRecord{});
}

void tst_game::refusedMoves_data()
{
    QTest::addColumn<int>("before"); // steps made first: 0 none, 1 one roll, 3 three rolls, 4 one entry
    QTest::addColumn<int>("move");
    // The order matters: refusedMoves switches on these values as plain numbers, from Roll as 0 to
    // RollBadFace as 7. A new move goes at the end, with its own case there.
    enum { Roll, Keep, Accept, EnterOnes, EnterFilled, EnterNothing, Pass, RollBadFace };
    QTest::newRow("keep before the first roll") << 0 << int(Keep);
    QTest::newRow("accept before the first roll") << 0 << int(Accept);
    QTest::newRow("enter before the first roll") << 0 << int(EnterOnes);
    QTest::newRow("pass before an entry") << 1 << int(Pass);
    QTest::newRow("a fourth roll") << 3 << int(Roll);
    QTest::newRow("keep after the third roll") << 3 << int(Keep);
    QTest::newRow("accept after the third roll") << 3 << int(Accept);
    QTest::newRow("category 0 or 14") << 1 << int(EnterNothing);
    QTest::newRow("a filled category") << 1 << int(EnterFilled);
    QTest::newRow("a second entry in one turn") << 4 << int(EnterOnes);
    QTest::newRow("a roll after the entry") << 4 << int(Roll);
    QTest::newRow("a face of 7") << 0 << int(RollBadFace);
}

void tst_game::refusedMoves()
{
    QFETCH(int, before);
    QFETCH(int, move);
    Game g(UnnamedSeats(2));
    // Chance is filled beforehand so that the filled category row has a box to be refused; the
    // other boxes stay open.
    g.SetScore(1, Scoring::Chance, 20);
    // A before of 4 also means three rolls; the entry is added after the loop. Die 0 is released
    // ahead of each later roll and gets the same face again, so the dice read 1 1 2 3 5 however
    // many rolls were made.
    for (int r = 0; r < qMin(before, 3); ++r) {
        if (r > 0)
            QVERIFY(g.SetKept(0, false));
        QVERIFY(g.Roll(D(1, 1, 2, 3, 5)));
    }
    // Enter rather than Choose keeps seat 1 in its turn. With Choose the turn would pass, and the
    // second entry would be refused for want of a roll instead.
    if (before == 4)
        QVERIFY(g.Enter(Scoring::Twos));
    const Game was = g;
    // Starting from true makes a move number without a case fail the test rather than pass as a
    // refusal.
    bool done = true;
    switch (move) {
    case 0: done = g.Roll(D(2, 2, 2, 2, 2)); break;
    case 1: done = g.SetKept(1, false); break;
    case 2: done = g.Accept(); break;
    case 3: done = g.Enter(Scoring::Ones); break;
    case 4: done = g.Enter(Scoring::Chance); break;
    // Both ends of the range are tried in one row: done is false only if 0 and 14 are both
    // refused. 14 is the bonus slot, which is no category.
    case 5: done = g.Enter(0) || g.Enter(14); break;
    case 6: done = g.PassTurn(); break;
    case 7: done = g.Roll(D(1, 2, 3, 4, 7)); break;
    }
    QVERIFY(!done);
    // A refused move must change nothing at all, not merely return false.
    QVERIFY(g == was);
}

void tst_game::sessionCounting()
{
    Game g(UnnamedSeats(1));
    // The low starts at 9999 and the high at 0, so the first score counted becomes both.
    QCOMPARE(g.Session(1), (SessionRecord{0, 9999, 0.0, 0}));
    // Thirteen zeros finish the sheet and leave slot 14 to decide the total, which makes the score
    // counted exactly the number put there.
    for (int k = 1; k <= 13; ++k)
        g.SetScore(1, k, 0);
    g.SetScore(1, 14, 150);
    SessionChange c = g.CountInSession(1);
    QCOMPARE(int(c.score), 150);
    QVERIFY(c.newHigh);
    QVERIFY(c.newLow);
    QCOMPARE(c.averageBefore, 0.0);
    QCOMPARE(c.after, (SessionRecord{150, 150, 150.0, 1}));
    g.NewGame();
    QCOMPARE(g.Session(1), c.after); // a new game keeps the session
    // The bonus slot starts again at 0, not at -1 like an open box.
    QCOMPARE(int(g.Score(1, 14)), 0);
    for (int k = 1; k <= 13; ++k)
        g.SetScore(1, k, 0);
    g.SetScore(1, 14, 100);
    // The second game brings the average to (150 + 100) / 2 = 125; 100 is a new low, and the high
    // stays at 150.
    c = g.CountInSession(1);
    QVERIFY(!c.newHigh);
    QVERIFY(c.newLow);
    QCOMPARE(c.averageBefore, 150.0);
    QCOMPARE(c.after, (SessionRecord{150, 100, 125.0, 2}));
    g.SetSeats(UnnamedSeats(1));
    QCOMPARE(g.Session(1), SessionRecord{}); // new seats, a new session
}

void tst_game::namesOfSeats()
{
    // Seats 3 and 4 have the same entry, so only the seat number in the display name tells them
    // apart.
    const Game g({QStringLiteral("Ann"), modCommon::PlaceholderName(2), modCommon::ComputerName(),
                  modCommon::ComputerName()});
    QCOMPARE(g.DisplayName(1), QStringLiteral("Ann"));
    QCOMPARE(g.DisplayName(2), QStringLiteral("Player 2"));
    QCOMPARE(g.DisplayName(3), QStringLiteral("Computer 3"));
    QCOMPARE(g.DisplayName(4), QStringLiteral("Computer 4"));
    // Seat 5 is past the end of this table of four, and the answer there is false.
    QVERIFY(!g.IsComputer(1) && !g.IsComputer(2) && g.IsComputer(3) && !g.IsComputer(5));
    QCOMPARE(g.Entries().size(), 4);
}

void tst_game::badSavedForms_data()
{
    using Change = std::function<void(QJsonObject &)>;
    QTest::addColumn<QByteArray>("text");
    // Each row starts from a fresh saved form, so one row's change does not carry over into the
    // next.
    auto row = [](const char *name, const Change &change) {
        QJsonObject o = SavedForm();
        change(o);
        QTest::newRow(name) << QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    // Qt's JSON getters return copies, so the changed seat has to be put back in the array and the
    // array back in the object; without that the change would be lost.
    auto seat = [](QJsonObject &o, const std::function<void(QJsonObject &)> &change) {
        QJsonArray seats = o[QStringLiteral("seats")].toArray();
        QJsonObject s = seats[0].toObject();
        change(s);
        seats[0] = s;
        o[QStringLiteral("seats")] = seats;
    };
    // Slots count from 1 and the sheet array from 0, hence k - 1. The sheet changed is that of
    // seat 1, the seat to play.
    auto slot = [seat](QJsonObject &o, int k, const QJsonValue &v) {
        seat(o, [&](QJsonObject &s) {
            QJsonArray sheet = s[QStringLiteral("sheet")].toArray();
            sheet[k - 1] = v;
            s[QStringLiteral("sheet")] = sheet;
        });
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("{\"version\": 1,");
    QTest::newRow("an array") << QByteArray("[1, 2]");
    // The length is given because the first byte is zero; without it the text would end there and
    // the row would repeat the empty one.
    QTest::newRow("binary") << QByteArray("\x00\xff\x13", 3);
    row("no version", [](QJsonObject &o) { o.remove(QStringLiteral("version")); });
    row("a later version", [](QJsonObject &o) { o[QStringLiteral("version")] = 2; });
    row("version as text", [](QJsonObject &o) { o[QStringLiteral("version")] = QStringLiteral("1"); });
    row("no seats", [](QJsonObject &o) { o.remove(QStringLiteral("seats")); });
    // The seats added are copies of a sound one, so only their number is wrong.
    row("nine seats", [](QJsonObject &o) {
        QJsonArray seats = o[QStringLiteral("seats")].toArray();
        while (seats.size() < 9)
            seats.append(seats[0]);
        o[QStringLiteral("seats")] = seats;
    });
    row("an empty entry", [seat](QJsonObject &o) { seat(o, [](QJsonObject &s) { s[QStringLiteral("entry")] = QString(); }); });
    row("an entry as a number", [seat](QJsonObject &o) { seat(o, [](QJsonObject &s) { s[QStringLiteral("entry")] = 5; }); });
    row("a short sheet", [seat](QJsonObject &o) {
        seat(o, [](QJsonObject &s) {
            QJsonArray sheet = s[QStringLiteral("sheet")].toArray();
            sheet.removeLast();
            s[QStringLiteral("sheet")] = sheet;
        });
    });
    row("Ones holding 7", [slot](QJsonObject &o) { slot(o, 1, 7); });
    // 10 is within reach of five fours but is no multiple of 4, so a check of the upper limit
    // alone would let it through.
    row("Fours holding 10", [slot](QJsonObject &o) { slot(o, 4, 10); });
    row("Full House holding 24", [slot](QJsonObject &o) { slot(o, 9, 24); });
    // A Tarno box holds 50 or 0; the 100 of a joker goes to the bonus slot.
    row("Tarno holding 100", [slot](QJsonObject &o) { slot(o, 12, 100); });
    row("Chance holding 4", [slot](QJsonObject &o) { slot(o, 13, 4); });
    row("a score below -1", [slot](QJsonObject &o) { slot(o, 2, -2); });
    row("a score of 2.5", [slot](QJsonObject &o) { slot(o, 13, 2.5); });
    row("a negative bonus", [slot](QJsonObject &o) { slot(o, 14, -35); });
    // A joker needs the Tarno box filled with 50 first, which leaves twelve boxes for jokers: 12 *
    // 100 + 35 = 1235 is the most the slot can hold.
    row("a bonus past every joker", [slot](QJsonObject &o) { slot(o, 14, 5000); });
    row("no session", [seat](QJsonObject &o) { seat(o, [](QJsonObject &s) { s.remove(QStringLiteral("session")); }); });
    row("a negative session average", [seat](QJsonObject &o) {
        seat(o, [](QJsonObject &s) {
            QJsonObject session = s[QStringLiteral("session")].toObject();
            session[QStringLiteral("average")] = -1;
            s[QStringLiteral("session")] = session;
        });
    });
    row("seat 0 to play", [](QJsonObject &o) { o[QStringLiteral("current")] = 0; });
    row("seat 3 of two to play", [](QJsonObject &o) { o[QStringLiteral("current")] = 3; });
    row("four rolls", [](QJsonObject &o) { o[QStringLiteral("rolls")] = 4; });
    row("a die showing 7", [](QJsonObject &o) {
        QJsonArray d = o[QStringLiteral("dice")].toArray();
        d[2] = 7;
        o[QStringLiteral("dice")] = d;
    });
    row("a rolled die showing 0", [](QJsonObject &o) {
        QJsonArray d = o[QStringLiteral("dice")].toArray();
        d[0] = 0;
        o[QStringLiteral("dice")] = d;
    });
    row("four dice", [](QJsonObject &o) {
        QJsonArray d = o[QStringLiteral("dice")].toArray();
        d.removeLast();
        o[QStringLiteral("dice")] = d;
    });
    row("a die kept before the first roll", [](QJsonObject &o) { o[QStringLiteral("rolls")] = 0; });
    row("kept as a number", [](QJsonObject &o) {
        QJsonArray k = o[QStringLiteral("kept")].toArray();
        k[0] = 1;
        o[QStringLiteral("kept")] = k;
    });
    row("entered before a roll", [](QJsonObject &o) {
        o[QStringLiteral("rolls")] = 0;
        o[QStringLiteral("kept")] = QJsonArray{false, false, false, false, false};
        o[QStringLiteral("entered")] = true;
    });
    // Seat 1 is still the one to play but has no open box left, so its turn could never end.
    row("a full sheet still to play", [slot](QJsonObject &o) {
        for (int k = 1; k <= 13; ++k)
            slot(o, k, 0);
    });
    row("more rolls thrown than made", [](QJsonObject &o) { o[QStringLiteral("thrown")] = 2; });
    row("no roll thrown after a roll", [](QJsonObject &o) { o[QStringLiteral("thrown")] = 0; });
    row("rolls thrown as text", [](QJsonObject &o) { o[QStringLiteral("thrown")] = QStringLiteral("1"); });
    // Only Accept makes the roll count run ahead of the rolls thrown, and it goes straight to 3; a
    // count of 2 with one roll thrown cannot come about in play.
    row("a roll accepted with rolls left", [](QJsonObject &o) {
        o[QStringLiteral("rolls")] = 2;
        o[QStringLiteral("thrown")] = 1;
    });
}

void tst_game::badSavedForms()
{
    QFETCH(QByteArray, text);
    QString error;
    const std::optional<Game> g = Game::FromJson(text, &error);
    QVERIFY2(!g.has_value(), text.constData());
    // The caller shows this text to explain a refusal, so an empty one counts as a failure too.
    QVERIFY(!error.isEmpty());
    // The untouched form is a game, so each row fails on its own change.
    QVERIFY(Game::FromJson(QJsonDocument(SavedForm()).toJson()).has_value());
}

// No window is needed, so the main it makes creates no GUI application. The .moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_game)
#include "tst_game.moc"
