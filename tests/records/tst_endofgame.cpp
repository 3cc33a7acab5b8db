// A three-player game played to its end through the main window, with the
// data file: each finished player's results, the statistics rows, the high
// score entry, then the summary and the question.

#include "RecordsTestSupport.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TestSupport.h"

#include "data/modDatabase.h"
#include "game/modCommon.h"
#include "ui/frmMain.h"

#include <memory>
#include <QAction>
#include <QPushButton>
#include <QTest>

using namespace RecordsTest;
using namespace TestSupport;

class TestEndOfGame : public QObject
{
    Q_OBJECT
private slots:
    void threePlayersToTheEnd();
};

void TestEndOfGame::threePlayersToTheEnd()
{
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    bool added = false;
    Sql(file.Path(), QStringLiteral("INSERT INTO Player (PlayerName, LowScore) VALUES ('Ann', 9999)"), {}, &added);
    QVERIFY(added);
    ScriptedMessages messages;
    ScriptedModals modals;
    ScriptedDice dice;
    RecordedEnd end;
    FixedClock clock(QDateTime(QDate(2025, 7, 1), QTime(20, 15, 0)));

    frmMain w;
    TurnOf(w).SetSeats({QStringLiteral("Ann"), modCommon::PlaceholderName(2), modCommon::PlaceholderName(3)});
    Action(w, "mnuNewGame")->trigger();
    Action(w, "mnuAnimation")->setChecked(false);
    w.show();

    // What each results window showed, and the totals at that moment.
    QStringList scored, comments;
    QList<int> totals;
    modals.OnEvery(QStringLiteral("frmPlayerResults"), [&](QDialog *dlg) {
        scored << Lbl(dlg, QStringLiteral("lblScored"))->Caption();
        comments << Lbl(dlg, QStringLiteral("lblCurrentInfo"))->Caption();
        totals << TurnOf(w).GameState().Total(TurnOf(w).CurrentPlayer());
        QVERIFY(!modDatabase::IsOpen());
        Find<QPushButton>(dlg, QStringLiteral("cmdOK"))->click();
    });
    modals.OnNext(QStringLiteral("frmHighScoreNotify"), [](QDialog *dlg) {
        QTest::keyClick(dlg->focusWidget(), Qt::Key_Return);
    });
    QString topLine;
    modals.OnNext(QStringLiteral("frmHighScores"), [&](QDialog *dlg) {
        topLine = Lbl(dlg, QStringLiteral("lblPlayerName(0)"))->Caption() + QLatin1Char(' ')
                  + Lbl(dlg, QStringLiteral("lblScore(0)"))->Caption();
    });
    QStringList summaryTotals;
    modals.OnNext(QStringLiteral("frmSummary"), [&](QDialog *dlg) {
        for (int i = 0; i < 3; ++i)
            summaryTotals << Lbl(dlg, QStringLiteral("lblTotal(%1)").arg(i))->Caption();
        summaryTotals << Lbl(dlg, QStringLiteral("lblTotalTotal"))->Caption();
    });
    modals.OnNext(QStringLiteral("frmNewGame"), [](QDialog *dlg) {
        Find<QPushButton>(dlg, QStringLiteral("cmdYes"))->click();
    });

    // Ann rolls five sixes every turn; the two unnamed seats a full house of
    // their seat number over fours, which stays below the table.
    for (int round = 1; round <= 13; ++round) {
        PlayTurn(w, dice, messages, {6, 6, 6, 6, 6}, round);
        PlayTurn(w, dice, messages, {2, 2, 2, 4, 4}, round);
        PlayTurn(w, dice, messages, {3, 3, 3, 4, 4}, round);
    }

    QCOMPARE(modals.shown, (QStringList{"frmPlayerResults", "frmHighScoreNotify", "frmHighScores",
                                        "frmPlayerResults", "frmPlayerResults", "frmSummary", "frmNewGame"}));
    QCOMPARE(totals.size(), 3);
    const int ann = totals[0], two = totals[1], three = totals[2];
    QVERIFY(ann > 210);                // above the whole fresh table
    QVERIFY(two <= 120 && three <= 120); // not above its lowest entry
    QCOMPARE(scored, (QStringList{QStringLiteral("Ann Scored: %1").arg(ann),
                                  QStringLiteral("Player 2 Scored: %1").arg(two),
                                  QStringLiteral("Player 3 Scored: %1").arg(three)}));
    QCOMPARE(comments[0], QStringLiteral("Congratulations, an all-time high!"));
    QCOMPARE(comments[1], QStringLiteral("Congratulations, an all-time high!"));
    QCOMPARE(comments[2], three > two ? QStringLiteral("Congratulations, an all-time high!")
                                      : QStringLiteral("An all-time low! Better luck next time!"));

    auto row = [&](const QString &name) {
        return Sql(file.Path(), QStringLiteral("SELECT HighScore, LowScore, AverageScore, GamesPlayed FROM Player WHERE PlayerName = ?"), {name});
    };
    QCOMPARE(row(QStringLiteral("Ann")).value(0), (QVariantList{ann, ann, double(ann), 1}));
    QCOMPARE(row(QStringLiteral("< Player >")).value(0),
             (QVariantList{qMax(two, three), qMin(two, three), (two + three) / 2.0, 2}));

    // Ann's entry replaced Paul's lowest 120, under her name, dated now.
    const auto table = Sql(file.Path(), QStringLiteral("SELECT Player, Score, Date FROM HighScores ORDER BY Score DESC"));
    QCOMPARE(table.size(), 10);
    QCOMPARE(table[0], (QVariantList{QStringLiteral("Ann"), ann, QStringLiteral("2025-07-01T20:15:00")}));
    QCOMPARE(table[9][0].toString(), QStringLiteral("Greta"));
    QCOMPARE(topLine, QStringLiteral("Ann %1").arg(ann));

    QCOMPARE(summaryTotals, (QStringList{QStringLiteral(" %1").arg(ann), QStringLiteral(" %1").arg(two),
                                         QStringLiteral(" %1").arg(three), QStringLiteral(" %1").arg(ann + two + three)}));
    QVERIFY(messages.asked.size() > 0); // the game's own questions; none about the data file
    for (const AskedMessage &m : messages.asked)
        QVERIFY2(!m.title.contains(QLatin1String("Data File")), qPrintable(m.title));

    // Yes: a new game with the same players and session.
    const Game &game = TurnOf(w).GameState();
    QCOMPARE(int(game.CurrentSeat()), 1);
    QCOMPARE(int(game.Score(1, 13)), -1);
    QCOMPARE(game.Session(1).SessionGames, 1);
    QCOMPARE(game.Session(3).SessionGames, 1);
    QCOMPARE(end.count, 0);
}

QTEST_MAIN(TestEndOfGame)
#include "tst_endofgame.moc"
