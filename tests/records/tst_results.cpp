// The results window: comment precedence, bold records, session and
// all-time figures, the Player row it keeps, and its layout with and
// without the all-time line.

#include "RecordsTestSupport.h"
#include "tests/support/TestSupport.h"

#include "data/modDatabase.h"
#include "game/modCommon.h"
#include "game/modGlobalVars.h"
#include "records/frmPlayerResults.h"

#include <QPushButton>
#include <QTest>

using namespace RecordsTest;
using modGlobalVars::SessionStats;

namespace {

struct Shown
{
    QString comment, scored, frame;
    QString high, low, avg;             // session line
    QString allHigh, allLow, allAvg;    // all-time line
    bool highBold, lowBold, allHighBold, allLowBold;
    bool allTimeHidden;
};

// One finished game of the seat: the window filled as the turn flow fills it.
Shown Finish(int seat, int score, QStringList *tooSmall = nullptr)
{
    SetTotal(seat, score);
    modGlobalVars::CurrentPlayer = qint16(seat);
    QWidget owner;
    frmPlayerResults dlg(MakeOwner(owner));
    dlg.ShowValues();
    auto cap = [&](const char *n) { return Lbl(&dlg, QLatin1String(n))->Caption(); };
    auto bold = [&](const char *n) { return Lbl(&dlg, QLatin1String(n))->font().bold(); };
    if (tooSmall)
        *tooSmall = LabelsTooSmall(&dlg);
    return {cap("lblCurrentInfo"), cap("lblScored"),
            Find<VbFrame>(&dlg, QStringLiteral("fraCurrentSession"))->Caption(),
            cap("lblCurrentHigh"), cap("lblCurrentLow"), cap("lblCurrentAvg"),
            cap("lblAllHigh"), cap("lblAllLow"), cap("lblAllAvg"),
            bold("lblCurrentHigh"), bold("lblCurrentLow"), bold("lblAllHigh"), bold("lblAllLow"),
            Lbl(&dlg, QStringLiteral("lblAll"))->isHidden()};
}

} // namespace

class TestResults : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstGameWithoutDataFile();
    void sessionCommentsWithoutDataFile_data();
    void sessionCommentsWithoutDataFile();
    void averageRoundsHalfToEven_data();
    void averageRoundsHalfToEven();
    void windowAndControls();
};

void TestResults::init()
{
    NewGame({QStringLiteral("< Player 1 >"), QStringLiteral("Ann")});
    modCommon::InitSessionStats();
}

void TestResults::firstGameWithoutDataFile()
{
    TestSupport::TempDataFile none; // no file at its path
    TestSupport::ScriptedMessages messages;
    QWidget owner;
    SetTotal(1, 187);
    modGlobalVars::CurrentPlayer = 1;
    frmPlayerResults dlg(MakeOwner(owner));
    dlg.ShowValues();

    QCOMPARE(Find<VbFrame>(&dlg, QStringLiteral("fraCurrentSession"))->Caption(), QStringLiteral("Player 1's Results:"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblScored"))->Caption(), QStringLiteral("Player 1 Scored: 187"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblCurrentInfo"))->Caption(), QStringLiteral("Congratulations, a new session high!"));
    for (const char *n : {"lblCurrentHigh", "lblCurrentLow", "lblCurrentAvg"})
        QCOMPARE(Lbl(&dlg, QLatin1String(n))->Caption(), QStringLiteral("187"));
    QVERIFY(Lbl(&dlg, QStringLiteral("lblCurrentHigh"))->font().bold());
    QVERIFY(Lbl(&dlg, QStringLiteral("lblCurrentLow"))->font().bold());
    QVERIFY(!Lbl(&dlg, QStringLiteral("lblCurrentAvg"))->font().bold());

    // The all-time line is gone and the gap closed.
    for (const char *n : {"lblAll", "lblAllHigh", "lblAllLow", "lblAllAvg"})
        QVERIFY(Lbl(&dlg, QLatin1String(n))->isHidden());
    QVERIFY(!Lbl(&dlg, QStringLiteral("lblSession"))->isHidden());
    QCOMPARE(Twips::Height(&dlg), 2640 - 240);
    QCOMPARE(Twips::Width(&dlg), 3855);
    QCOMPARE(Twips::Height(Find(&dlg, QStringLiteral("fraCurrentSession"))), 1455 - 240);
    QCOMPARE(Twips::Top(Lbl(&dlg, QStringLiteral("lblCurrentInfo"))), 1200 - 240);
    QCOMPARE(Twips::Top(Find(&dlg, QStringLiteral("cmdOK"))), 2160 - 240);
    // Still centred on the owner after shrinking.
    QVERIFY(CentredOn(&dlg, &owner));

    QCOMPARE(SessionStats(1).SessionGames, 1);
    QCOMPARE(SessionStats(1).SessionAverage, 187.0);
    QCOMPARE(SessionStats(1).SessionHigh, qint16(187));
    QCOMPARE(SessionStats(1).SessionLow, qint16(187));
    QVERIFY(messages.asked.isEmpty()); // a missing file is silent here
    QVERIFY2(LabelsTooSmall(&dlg).isEmpty(), qPrintable(LabelsTooSmall(&dlg).join(QStringLiteral(", "))));
}

void TestResults::sessionCommentsWithoutDataFile_data()
{
    QTest::addColumn<QList<int>>("earlier");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("highBold");
    QTest::addColumn<bool>("lowBold");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");

    QTest::newRow("high and low at once: the high speaks")
        << QList<int>{} << 150 << "Congratulations, a new session high!" << true << true << "150" << "150";
    QTest::newRow("higher") << QList<int>{200} << 250 << "Congratulations, a new session high!" << true << false << "250" << "200";
    QTest::newRow("lower") << QList<int>{200} << 150 << "A new session low! Better luck next time!" << false << true << "200" << "150";
    QTest::newRow("equal to high and low is no record")
        << QList<int>{200} << 200 << "Your session average didn't change..." << false << false << "200" << "200";
    QTest::newRow("above the average") << QList<int>{200, 100} << 151 << "You bettered your session average..." << false << false << "200" << "100";
    QTest::newRow("below the average") << QList<int>{200, 100} << 149 << "Brought your session average down..." << false << false << "200" << "100";
    QTest::newRow("exactly the average") << QList<int>{200, 100} << 150 << "Your session average didn't change..." << false << false << "200" << "100";
    QTest::newRow("equal to the low") << QList<int>{200, 100} << 100 << "Brought your session average down..." << false << false << "200" << "100";
}

void TestResults::sessionCommentsWithoutDataFile()
{
    QFETCH(QList<int>, earlier);
    QFETCH(int, score);
    QFETCH(QString, comment);
    QFETCH(bool, highBold);
    QFETCH(bool, lowBold);
    QFETCH(QString, high);
    QFETCH(QString, low);

    TestSupport::TempDataFile none;
    for (int s : earlier)
        Finish(2, s);
    QStringList tooSmall;
    const Shown shown = Finish(2, score, &tooSmall);
    QCOMPARE(shown.comment, comment);
    QCOMPARE(shown.highBold, highBold);
    QCOMPARE(shown.lowBold, lowBold);
    QCOMPARE(shown.high, high);
    QCOMPARE(shown.low, low);
    QVERIFY(shown.allTimeHidden);
    QCOMPARE(shown.scored, QStringLiteral("Ann Scored: %1").arg(score));
    QCOMPARE(shown.frame, QStringLiteral("Ann's Results:"));
    QCOMPARE(SessionStats(2).SessionGames, int(earlier.size()) + 1);
    // The other seat's record is untouched.
    QCOMPARE(SessionStats(1).SessionGames, 0);
    QCOMPARE(SessionStats(1).SessionLow, qint16(9999));
    QVERIFY2(tooSmall.isEmpty(), qPrintable(tooSmall.join(QStringLiteral(", "))));
}

void TestResults::averageRoundsHalfToEven_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("182.5 shows 182") << 180 << 185 << 182.5 << "182";
    QTest::newRow("183.5 shows 184") << 181 << 186 << 183.5 << "184";
    QTest::newRow("below half") << 180 << 184 << 182.0 << "182";
}

void TestResults::averageRoundsHalfToEven()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    TestSupport::TempDataFile none;
    Finish(1, first);
    QCOMPARE(Finish(1, second).avg, shown);
    QCOMPARE(SessionStats(1).SessionAverage, stored);
}

void TestResults::windowAndControls()
{
    TestSupport::TempDataFile none;
    QWidget owner;
    frmPlayerResults dlg(MakeOwner(owner));
    QCOMPARE(QString::fromLatin1(dlg.metaObject()->className()), QStringLiteral("frmPlayerResults"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Tarno - Results"));
    QCOMPARE(Twips::Height(&dlg), 2640); // as designed until filled
    QVERIFY(CentredOn(&dlg, &owner));
    QVERIFY(Lbl(&dlg, QStringLiteral("lblScored"))->font().bold());
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblScored"))->font().pointSizeF(), 9.75);
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblCurrentAvgLbl"))->Caption(), QStringLiteral("Average"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblAll"))->Caption(), QStringLiteral("All-time:"));
    QCOMPARE(Twips::Left(Lbl(&dlg, QStringLiteral("lblCurrentLow"))), 1920);
    QCOMPARE(Twips::Top(Lbl(&dlg, QStringLiteral("lblAllLow"))), 840);

    auto *ok = Find<QPushButton>(&dlg, QStringLiteral("cmdOK"));
    QVERIFY(ok->isDefault());
    dlg.show();
    ok->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
