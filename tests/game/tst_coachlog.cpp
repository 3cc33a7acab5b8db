// The coach's log read out of a turn's successive positions: which changes are
// decisions, what each one cost against the solver's values, and when a new
// game starts it afresh.

#include "game/CoachLog.h"
#include "game/Solver.h"

#include <QTest>

using Coach::Decision;
using Coach::Phase;
using Coach::Position;

namespace {

// Feeds hand-made positions to a DecisionLog and checks which decisions it records, their cost,
// and when they are dropped. This helper builds each position on an empty sheet, for seat 1 unless
// told otherwise. The tests pass positions to Observe in the order a turn goes through them, with
// Accepted and CategoryChosen called in between, and read the result through Of. The order
// matters, since what gets logged depends on the positions seen before.
Position At(Phase phase, int rollCount, const Scoring::Dice &dice, unsigned keptMask, int seat = 1)
{
    Position p;
    p.seat = qint16(seat);
    // An open category holds -1, so a sheet made here counts as empty until a test fills a slot.
    for (int k = 1; k <= 13; ++k)
        p.row[std::size_t(k)] = -1;
    p.row[14] = 0;
    p.dice = dice;
    // Bit i keeps die i: 0x0A sets bits 1 and 3, which in Fives are the 2 and the 6.
    for (int i = 0; i < 5; ++i)
        p.kept[std::size_t(i)] = (keptMask >> i) & 1u;
    p.rollCount = rollCount;
    p.phase = phase;
    return p;
}

const Scoring::Dice Fives{5, 2, 5, 6, 5};

} // namespace

class tst_coachlog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void whatIsADecision_data();
    void whatIsADecision();
    void costsAreTheSolversDifferences();
    void aNewGameStartsAfresh();
    void anUndoneEntryIsDropped();
};

void tst_coachlog::initTestCase()
{
    // The cost test takes its expected values from this same shared solver, so its table has to be
    // finished first.
    Solve::Solver::instance().waitUntilReady();
}

void tst_coachlog::whatIsADecision_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("logged"); // kinds of the decisions, in order

    // W waiting, R rolling, D choosing dice (with the kept mask after ':'),
    // N in between, A accepted, C category 13 chosen.
    QTest::newRow("first roll is no decision") << "W R D:31" << "";
    // Only the second R logs a K; the first comes before there are dice to keep.
    QTest::newRow("a re-roll is one") << "W R D:31 D:13 R D:31" << "K";
    QTest::newRow("moves before a roll count as the last set-up") << "W R D:31 D:1 D:3 D:13 N R" << "K";
    QTest::newRow("controls hidden between two states say nothing") << "W R D:13 N R N D:31" << "K";
    QTest::newRow("accepting") << "W R D:31 N A" << "A";
    // Rolling again makes the K, whatever the mask: both re-rolls here have all five dice marked
    // as kept.
    QTest::newRow("three rolls and a category") << "W R D:31 R D:31 R G C" << "KKC";
    QTest::newRow("accept then category") << "W R D:31 N A G C" << "AC";
    // No G step comes before the C, so the log has seen no position in which a category could be
    // chosen.
    QTest::newRow("a category with no choice open is not logged") << "W R D:31 C" << "";
}

void tst_coachlog::whatIsADecision()
{
    QFETCH(QString, steps);
    QFETCH(QString, logged);
    Coach::DecisionLog log;
    // An R step passes the count of rolls before it and then raises it: in "W R D:31 R" the steps
    // R, D and R carry 0, 1 and 1.
    int rolls = 0;
    // Holds the mask of the last D step, so that a following R or N shows the same dice kept.
    unsigned kept = 0x1F;
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        const QChar c = step.at(0);
        if (c == QLatin1Char('W'))
            log.Observe(At(Phase::Waiting, 0, Fives, 0));
        else if (c == QLatin1Char('R'))
            log.Observe(At(Phase::Rolling, rolls++, Fives, kept));
        else if (c == QLatin1Char('D')) {
            // The mask is decimal: "D:13" is binary 01101, which keeps dice 0, 2 and 3, here 5 5
            // 6.
            kept = step.mid(2).toUInt();
            log.Observe(At(Phase::ChoosingDice, rolls, Fives, kept));
        } else if (c == QLatin1Char('N'))
            log.Observe(At(Phase::None, rolls, Fives, kept));
        else if (c == QLatin1Char('A'))
            log.Accepted();
        else if (c == QLatin1Char('G'))
            log.Observe(At(Phase::ChoosingCategory, 3, Fives, 0x1F));
        else if (c == QLatin1Char('C'))
            log.CategoryChosen(13);
    }
    QString kinds;
    for (const Decision &d : log.Of(1))
        kinds += d.kind == Decision::Keep ? QLatin1Char('K') : d.kind == Decision::Accept ? QLatin1Char('A') : QLatin1Char('C');
    QCOMPARE(kinds, logged);
}

void tst_coachlog::costsAreTheSolversDifferences()
{
    const Solve::Solver &solver = Solve::Solver::instance();
    Coach::DecisionLog log;
    log.Observe(At(Phase::Waiting, 0, Fives, 0));
    log.Observe(At(Phase::Rolling, 0, Fives, 0));
    log.Observe(At(Phase::ChoosingDice, 1, Fives, 0x1F));
    // Keeps the 2 and the 6 only.
    log.Observe(At(Phase::ChoosingDice, 1, Fives, 0x0A));
    log.Observe(At(Phase::Rolling, 1, Fives, 0x0A));
    // Dice 1 and 3 are still the 2 and the 6, as the mask 0x0A kept them; the single 1 makes Ones
    // score 1 below.
    const Scoring::Dice second{5, 2, 1, 6, 4};
    log.Observe(At(Phase::ChoosingDice, 2, second, 0x1F));
    log.Accepted();
    log.Observe(At(Phase::ChoosingCategory, 2, second, 0x1F));
    log.CategoryChosen(1);
    log.ValueAll(solver);

    const QList<Decision> &d = log.Of(1);
    QCOMPARE(d.size(), 3);
    // Nothing is entered before the category is chosen, so this one empty sheet serves all three
    // questions to the solver.
    const Scoring::SheetRow row = At(Phase::None, 0, Fives, 0).row;

    const Solve::Advice first = solver.advise(Fives, 1, row);
    double twoSix = -1;
    for (const auto &o : first.keeps) {
        // Equal faces give several masks for one keep, as 0x01 and 0x04 both keep a single 5, so
        // the counts are compared instead of the mask. The full mask is left out because it stands
        // for accepting.
        if (o.mask != 0x1F && o.kept == Coach::CountsOf(Fives, 0x0A))
            twoSix = o.expectedFinal;
    }
    QVERIFY(d[0].valued);
    QCOMPARE(d[0].best, first.keeps.front().expectedFinal);
    QCOMPARE(d[0].chosen, twoSix);
    QCOMPARE(d[0].chosenText, QStringLiteral("kept 2 6"));
    QCOMPARE(d[0].bestText, QStringLiteral("keep 5 5 5"));
    // Throwing away three fives has to cost clearly more than nothing, which also catches a
    // difference taken the wrong way round.
    QVERIFY(d[0].Cost() > 5);

    const Solve::Advice accept = solver.advise(second, 2, row);
    double accepted = -1;
    for (const auto &o : accept.keeps) {
        if (o.mask == 0x1F)
            accepted = o.expectedFinal;
    }
    QCOMPARE(d[1].kind, Decision::Accept);
    QCOMPARE(d[1].chosen, accepted);
    // Accepting is measured against the best of all keeps, re-rolls included.
    QCOMPARE(d[1].best, accept.keeps.front().expectedFinal);

    // Asking with 3 rolls done gets the category values, although this turn was accepted after
    // two.
    const Solve::Advice cats = solver.advise(second, 3, row);
    QCOMPARE(d[2].best, cats.categories.front().expectedFinal);
    for (const auto &o : cats.categories) {
        if (o.category == 1)
            QCOMPARE(d[2].chosen, o.expectedFinal);
    }
    QCOMPARE(d[2].chosenText, QStringLiteral("Ones (1)"));
    // QCOMPARE allows doubles a tiny relative difference, so the order of adding does not matter.
    QCOMPARE(log.TotalCost(1), d[0].Cost() + d[1].Cost() + d[2].Cost());
    QCOMPARE(log.StartValue(1), solver.startValue());
}

void tst_coachlog::aNewGameStartsAfresh()
{
    Coach::DecisionLog log;
    Position choosing = At(Phase::ChoosingCategory, 3, Fives, 0x1F);
    log.Observe(choosing);
    log.CategoryChosen(5);
    QCOMPARE(log.Of(1).size(), 1);
    // The next seat's first turn of the same game leaves seat 1's log alone.
    log.Observe(At(Phase::Waiting, 0, Fives, 0, 2));
    QCOMPARE(log.Of(1).size(), 1);
    // Seat 1's sheet with Fives filled keeps it too.
    Position next = At(Phase::Waiting, 0, Fives, 0);
    // The three fives score 15, so the sheet agrees with the logged category 5 and the log is
    // kept.
    next.row[5] = 15;
    log.Observe(next);
    QCOMPARE(log.Of(1).size(), 1);
    // An empty sheet under a logged category: a new game.
    log.Observe(At(Phase::Waiting, 0, Fives, 0));
    QVERIFY(log.Empty());

    // A game begun again during its first turn, after a keep.
    log.Observe(At(Phase::ChoosingDice, 1, Fives, 0x15));
    log.Observe(At(Phase::Rolling, 1, Fives, 0x15));
    QCOMPARE(log.Of(1).size(), 1);
    // No category has been logged here, so the empty sheet alone proves nothing; the sign of a new
    // game is seat 1 waiting with no rolls after a logged keep.
    log.Observe(At(Phase::Waiting, 0, Fives, 0));
    QVERIFY(log.Empty());
}

void tst_coachlog::anUndoneEntryIsDropped()
{
    Coach::DecisionLog log;
    log.Observe(At(Phase::ChoosingDice, 1, Fives, 0x1F));
    log.Observe(At(Phase::Rolling, 1, Fives, 0x15));
    log.Observe(At(Phase::ChoosingCategory, 2, Fives, 0x1F));
    QVERIFY(log.CategoryChosen(13));
    QCOMPARE(log.Of(1).size(), 2);
    // The turn has already passed to seat 2 when the undo comes, so seat 1's entries must outlast
    // that.
    log.Observe(At(Phase::Waiting, 0, Fives, 0, 2));
    // Only the seat's last entry, and only that category.
    QVERIFY(!log.CategoryUndone(2, 13));
    QVERIFY(!log.CategoryUndone(1, 5));
    QVERIFY(log.CategoryUndone(1, 13));
    QCOMPARE(log.Of(1).size(), 1);
    QCOMPARE(log.Of(1).at(0).kind, Decision::Keep);
    // The last entry is now the keep, which undoing a category must not remove.
    QVERIFY(!log.CategoryUndone(1, 13));
    // The choice made again is logged from the same position.
    QVERIFY(log.CategoryChosen(5));
    QCOMPARE(log.Of(1).size(), 2);
    QCOMPARE(log.Of(1).at(1).category, qint16(5));
    // The 2 comes from the choosing position seen before the undo; seat 2's waiting position, seen
    // later, would give 0.
    QCOMPARE(log.Of(1).at(1).before.rollCount, 2);
}

QTEST_GUILESS_MAIN(tst_coachlog)
#include "tst_coachlog.moc"
