// The Expert that plays to win: alone it is the Expert; at the end of a game
// its choice has the highest chance of first place among the options it
// weighs, by an enumeration of every roll; in the middle of a game it stays
// among the few options of highest expected score.

#include "ExpertEnumeration.h"
#include "GamePlay.h"

#include "game/Game.h"
#include "game/Policy.h"
#include "game/Solver.h"
#include "game/WinPolicy.h"

#include <QTest>

using namespace TestSupport;
using Computer::Decision;
using Scoring::Dice;
using Scoring::SheetRow;

Q_DECLARE_METATYPE(SheetRow)
Q_DECLARE_METATYPE(Dice)

namespace {

Solve::Solver &Shared()
{
    Solve::Solver &solver = Solve::Solver::instance();
    solver.waitUntilReady();
    solver.waitForSecondMoment();
    return solver;
}

bool Same(const Decision &a, const Decision &b)
{
    return a.kind == b.kind && (a.kind == Decision::Kind::Keep ? a.keepMask == b.keepMask : a.category == b.category);
}

QString Describe(const Decision &d)
{
    return d.kind == Decision::Kind::Keep ? QStringLiteral("keep %1").arg(d.keepMask)
                                          : QStringLiteral("category %1").arg(d.category);
}

// Seat 1 finished with `opponent` points (all in one box); seat 2 to play
// from row, its dice after rollsDone rolls.
Game Endgame(int opponent, const SheetRow &row, const Dice &dice, int rollsDone)
{
    Game game(UnnamedSeats(2));
    for (int slot = 1; slot <= 14; ++slot) {
        game.SetScore(1, slot, 0);
        game.SetScore(2, slot, row[std::size_t(slot)]);
    }
    game.SetScore(1, Scoring::Chance, qint16(opponent));
    game.SetCurrentSeat(2);
    for (int r = 0; r < rollsDone; ++r)
        game.Roll(dice);
    return game;
}

double ShareAgainst(const Finals &finals, int opponent)
{
    double share = 0;
    for (const auto &[total, chance] : finals)
        share += total > opponent ? chance : total == opponent ? chance / 2 : 0.0;
    return share;
}

// Carries a decision out on the game as a seat would: the category entered,
// the roll accepted, or the dice kept and the rest thrown again. False when
// the game refuses a step.
bool Play(Game &game, const Decision &d, DiceStream &dice)
{
    if (d.kind == Decision::Kind::Choose)
        return game.Choose(qint16(d.category));
    if (d.accepts())
        return game.Accept();
    for (int i = 0; i < 5; ++i) {
        if (!game.SetKept(i, (d.keepMask >> i) & 1u))
            return false;
    }
    return game.Roll(dice.Next());
}

} // namespace

class tst_winpolicy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Shared(); }
    void aloneItIsTheExpert_data();
    void aloneItIsTheExpert();
    void endgameTakesTheBestChance_data();
    void endgameTakesTheBestChance();
    void midGameStaysAmongTheBestFew();
};

void tst_winpolicy::aloneItIsTheExpert_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("game 1") << 1u;
    QTest::newRow("game 2") << 2u;
    QTest::newRow("game 3") << 3u;
}

void tst_winpolicy::aloneItIsTheExpert()
{
    QFETCH(unsigned, seed);
    const Computer::ExpertWinPolicy toWin(Shared());
    const Computer::ExpertPolicy expert(Shared());
    Game game(UnnamedSeats(1));
    DiceStream dice(seed);
    int decisions = 0;
    while (!game.Finished()) {
        if (game.RollCount() == 0) {
            QVERIFY(game.Roll(dice.Next()));
            continue;
        }
        const Decision d = toWin.decideAtTable(game);
        const Decision e = expert.decide(game.Dice(), game.RollCount(), game.Row(1));
        QVERIFY2(Same(d, e), qPrintable(Describe(d) + QStringLiteral(" against ") + Describe(e)));
        QVERIFY(Same(toWin.decide(game.Dice(), game.RollCount(), game.Row(1)), e));
        ++decisions;
        QVERIFY2(Play(game, d, dice), qPrintable(Describe(d)));
    }
    QVERIFY(decisions >= 26);
}

void tst_winpolicy::endgameTakesTheBestChance_data()
{
    QTest::addColumn<int>("opponent");
    QTest::addColumn<SheetRow>("row");
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<int>("rollsDone");
    QTest::addColumn<bool>("differs"); // from the Expert's choice
    QTest::newRow("Chance alone, 6 short of a tie: keeps more") << 299 << SheetWithOpen({13}) << Dice{5, 6, 3, 3, 2} << 2 << true;
    QTest::newRow("far behind: Chance kept for the last turn") << 312 << SheetWithOpen({10, 13}) << Dice{4, 1, 3, 4, 6} << 3 << true;
    QTest::newRow("Ones and Chance: all five again") << 274 << SheetWithOpen({1, 13}) << Dice{4, 5, 6, 4, 2} << 1 << true;
    QTest::newRow("Threes and Four of a Kind") << 296 << SheetWithOpen({3, 8}) << Dice{2, 6, 4, 6, 1} << 3 << true;
    QTest::newRow("five of a kind alone") << 270 << SheetWithOpen({12}) << Dice{3, 3, 5, 3, 1} << 1 << false;
    QTest::newRow("Large Straight and Chance, a little behind") << 255 << SheetWithOpen({11, 13}) << Dice{6, 6, 2, 3, 4} << 1 << true;
}

void tst_winpolicy::endgameTakesTheBestChance()
{
    QFETCH(int, opponent);
    QFETCH(SheetRow, row);
    QFETCH(Dice, dice);
    QFETCH(int, rollsDone);
    QFETCH(bool, differs);
    Solve::Solver &solver = Shared();
    const Game game = Endgame(opponent, row, dice, rollsDone);
    const Decision d = Computer::ExpertWinPolicy(solver).decideAtTable(game);
    const Decision e = Computer::ExpertPolicy(solver).decide(dice, rollsDone, row);
    ExpertEnumerator every(solver);
    const double chance = ShareAgainst(every.After(row, dice, rollsDone, d), opponent);
    // Every option it weighs (the best few by expected score) has no better chance.
    const Solve::Advice advice = solver.advise(dice, rollsDone, row);
    const int options = int(rollsDone >= 3 ? advice.categories.size() : advice.keeps.size());
    for (int i = 0; i < std::min(options, Computer::ExpertWinPolicy::Candidates); ++i) {
        const Decision o = rollsDone >= 3 ? Decision::Choose(advice.categories[std::size_t(i)].category)
                                          : Decision::Keep(advice.keeps[std::size_t(i)].mask);
        const double other = ShareAgainst(every.After(row, dice, rollsDone, o), opponent);
        QVERIFY2(other <= chance + 1e-12,
                 qPrintable(QStringLiteral("%1 has %2, its choice %3 %4").arg(Describe(o)).arg(other).arg(Describe(d)).arg(chance)));
    }
    QCOMPARE(!Same(d, e), differs);
    if (differs) {
        const double expert = ShareAgainst(every.After(row, dice, rollsDone, e), opponent);
        qInfo("to win %.4f, the Expert %.4f", chance, expert);
        QVERIFY(chance > expert + 1e-6);
    }
}

void tst_winpolicy::midGameStaysAmongTheBestFew()
{
    // Two and three seats of seeded games, every decision of the first
    // eight turns (more boxes open than it works out exactly): each choice
    // is one of the best few by expected score, and with the seats level
    // early on it is mostly the Expert's own.
    Solve::Solver &solver = Shared();
    const Computer::ExpertWinPolicy toWin(solver);
    for (int seats : {2, 3}) {
        Game game(UnnamedSeats(seats));
        DiceStream dice(unsigned(40 + seats));
        int decisions = 0, asTheExpert = 0;
        const auto open = [&game](int seat) {
            int n = 0;
            for (int k = 1; k <= 13; ++k)
                n += game.Score(seat, k) < 0 ? 1 : 0;
            return n;
        };
        while (open(game.CurrentSeat()) > Computer::ExpertWinPolicy::ExactOpenBoxes) {
            if (game.RollCount() == 0) {
                QVERIFY(game.Roll(dice.Next()));
                continue;
            }
            const int seat = game.CurrentSeat();
            const Decision d = toWin.decideAtTable(game);
            const Solve::Advice advice = solver.advise(game.Dice(), game.RollCount(), game.Row(seat));
            int rank = -1;
            if (d.kind == Decision::Kind::Choose) {
                for (std::size_t i = 0; i < advice.categories.size(); ++i)
                    rank = advice.categories[i].category == d.category ? int(i) : rank;
            } else {
                for (std::size_t i = 0; i < advice.keeps.size(); ++i)
                    rank = advice.keeps[i].mask == d.keepMask ? int(i) : rank;
            }
            QVERIFY2(rank >= 0 && rank < Computer::ExpertWinPolicy::Candidates, qPrintable(Describe(d)));
            ++decisions;
            asTheExpert += rank == 0 ? 1 : 0;
            QVERIFY2(Play(game, d, dice), qPrintable(Describe(d)));
        }
        qInfo("%d seats: %d of %d decisions the Expert's", seats, asTheExpert, decisions);
        QVERIFY(asTheExpert * 10 >= decisions * 8);
    }
}

QTEST_GUILESS_MAIN(tst_winpolicy)
#include "tst_winpolicy.moc"
