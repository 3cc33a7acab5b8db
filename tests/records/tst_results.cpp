// The results window: comment precedence, bold records, session and
// all-time figures, the Player row it keeps, and its layout with and
// without the all-time line.

#include "RecordsTestSupport.h"
#include "tests/support/TestSupport.h"

#include "data/modDatabase.h"
#include "game/modCommon.h"
#include "ui/SeatEnd.h"
#include "ui/frmPlayerResults.h"

#include <memory>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <cmath>

using namespace RecordsTest;

namespace {

// Plays finished games through the results window and checks what it shows and what it leaves in
// the table's session records and the data file. Most cases go through Finish, which sets a seat's
// total, lets SeatEnd::KeepResults fill a window and copies the outcome into a Shown, so the
// checks outlive the window. Tests that look at geometry build the window themselves. init starts
// a new game before each test and each data row, so sessions grow only through the Finish calls or
// the SetSession of that one run. With a data file, a roster row has to be added before the game
// if the all-time line is to appear, and the row is then read back by SQL.
struct Shown
{
    // Captions of lblCurrentInfo, lblScored and the fraCurrentSession frame, in that order.
    QString comment, scored, frame;
    QString high, low, avg;             // session line
    QString allHigh, allLow, allAvg;    // all-time line
    bool highBold, lowBold, allHighBold, allLowBold;
    // Read from lblAll alone. isHidden reports an explicit hide, so it gives the right answer
    // although Finish does not show the window; isVisible would be false in both layouts.
    bool allTimeHidden;
};

// One finished game of the seat: the window filled as the turn flow fills it.
Shown Finish(int seat, int score, QStringList *tooSmall = nullptr)
{
    // The total has to be in the table first, because KeepResults is handed the table and the seat
    // but no score.
    SetTotal(seat, score);
    // Declared before the window so that it is destroyed after it: locals go in reverse order, and
    // the window is built on this owner.
    QWidget owner;
    frmPlayerResults dlg(MakeOwner(owner));
    SeatEnd::KeepResults(dlg, Table(), qint16(seat), &owner);
    auto cap = [&](const char *n) { return Lbl(&dlg, QLatin1String(n))->Caption(); };
    auto bold = [&](const char *n) { return Lbl(&dlg, QLatin1String(n))->font().bold(); };
    // Measured while the window is filled and still alive, so that the longest comments and names
    // are tried against the real label sizes.
    if (tooSmall)
        *tooSmall = LabelsTooSmall(&dlg);
    // Filled by position, so this list must keep the order of the fields in Shown. Two swapped
    // captions would still compile, as they are all strings.
    return {cap("lblCurrentInfo"), cap("lblScored"),
            Find<CaptionFrame>(&dlg, QStringLiteral("fraCurrentSession"))->Caption(),
            cap("lblCurrentHigh"), cap("lblCurrentLow"), cap("lblCurrentAvg"),
            cap("lblAllHigh"), cap("lblAllLow"), cap("lblAllAvg"),
            bold("lblCurrentHigh"), bold("lblCurrentLow"), bold("lblAllHigh"), bold("lblAllLow"),
            Lbl(&dlg, QStringLiteral("lblAll"))->isHidden()};
}

} // namespace

// Qt Test runs each private slot as a test, except init and the slots ending in _data, which
// supply the rows for the test of the same name. A row's columns are fetched by name with QFETCH,
// so the names in both must agree.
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

    // With the data file.
    void commentPrecedence_data();
    void commentPrecedence();
    void firstGameOfNewRosterPlayer();
    void unnamedPlayersShareOneRow();
    void storedAverageKeepsItsHalf_data();
    void storedAverageKeepsItsHalf();
    void sameScoreAgainGivesAnOverallLine();
    void nameWithoutRowHidesAllTime();
    void busyFileIsLeftAlone();
    void oddStoredValues_data();
    void oddStoredValues();
    void statisticsReadAndWrittenInOneTransaction();

};

void TestResults::init()
{
    // Seat 1 has a placeholder name and seat 2 a real one. The window turns the first into "Player
    // 1", while in the data file it belongs to the shared "< Player >" row; "Ann" needs a row of
    // her own.
    NewGame({QStringLiteral("< Player 1 >"), QStringLiteral("Ann")});
}

void TestResults::firstGameWithoutDataFile()
{
    TestSupport::TempDataFile none; // no file at its path
    TestSupport::ScriptedMessages messages;
    QWidget owner;
    SetTotal(1, 187);
    // Built here and not through Finish, since the checks below need the live controls for their
    // positions and fonts.
    frmPlayerResults dlg(MakeOwner(owner));
    SeatEnd::KeepResults(dlg, Table(), 1, &owner);

    QCOMPARE(Find<CaptionFrame>(&dlg, QStringLiteral("fraCurrentSession"))->Caption(), QStringLiteral("Player 1's Results:"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblScored"))->Caption(), QStringLiteral("Player 1 Scored: 187"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblCurrentInfo"))->Caption(), QStringLiteral("Congratulations, a new session high!"));
    // After a single game the high, the low and the average are all that game's score.
    for (const char *n : {"lblCurrentHigh", "lblCurrentLow", "lblCurrentAvg"})
        QCOMPARE(Lbl(&dlg, QLatin1String(n))->Caption(), QStringLiteral("187"));
    // An unplayed session has a high of 0 and a low of 9999, so a first score of 187 beats both
    // and both figures turn bold. The average is no record and stays plain.
    QVERIFY(Lbl(&dlg, QStringLiteral("lblCurrentHigh"))->font().bold());
    QVERIFY(Lbl(&dlg, QStringLiteral("lblCurrentLow"))->font().bold());
    QVERIFY(!Lbl(&dlg, QStringLiteral("lblCurrentAvg"))->font().bold());

    // The all-time line is gone and the gap closed.
    for (const char *n : {"lblAll", "lblAllHigh", "lblAllLow", "lblAllAvg"})
        QVERIFY(Lbl(&dlg, QLatin1String(n))->isHidden());
    QVERIFY(!Lbl(&dlg, QStringLiteral("lblSession"))->isHidden());
    // Hiding the all-time line takes 240 twips out of the window and the frame, and moves the
    // comment and the button up by the same amount: the window goes from 2640 to 2400. The width
    // does not change.
    QCOMPARE(Twips::Height(&dlg), 2640 - 240);
    QCOMPARE(Twips::Width(&dlg), 3855);
    QCOMPARE(Twips::Height(Find(&dlg, QStringLiteral("fraCurrentSession"))), 1455 - 240);
    QCOMPARE(Twips::Top(Lbl(&dlg, QStringLiteral("lblCurrentInfo"))), 1200 - 240);
    QCOMPARE(Twips::Top(Find(&dlg, QStringLiteral("cmdOK"))), 2160 - 240);
    // Still centred on the owner after shrinking.
    QVERIFY(CentredOn(&dlg, &owner));

    // The game must also be kept in the table, since the next game's comment is judged against
    // this record.
    QCOMPARE(Table().Session(1).SessionGames, 1);
    QCOMPARE(Table().Session(1).SessionAverage, 187.0);
    QCOMPARE(Table().Session(1).SessionHigh, qint16(187));
    QCOMPARE(Table().Session(1).SessionLow, qint16(187));
    QVERIFY(messages.asked.isEmpty()); // a missing file is silent here
    QVERIFY2(LabelsTooSmall(&dlg).isEmpty(), qPrintable(LabelsTooSmall(&dlg).join(QStringLiteral(", "))));
}

void TestResults::sessionCommentsWithoutDataFile_data()
{
    // Scores played before the one under test. They go through the window too, so the record they
    // leave is built by the same code and not set by hand.
    QTest::addColumn<QList<int>>("earlier");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("highBold");
    QTest::addColumn<bool>("lowBold");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");

    // With no earlier game, one score is both a new high and a new low. Both figures are bold, but
    // there is room for one comment and the high wins.
    QTest::newRow("high and low at once: the high speaks")
        << QList<int>{} << 150 << "Congratulations, a new session high!" << true << true << "150" << "150";
    QTest::newRow("higher") << QList<int>{200} << 250 << "Congratulations, a new session high!" << true << false << "250" << "200";
    QTest::newRow("lower") << QList<int>{200} << 150 << "A new session low! Better luck next time!" << false << true << "200" << "150";
    // A record has to be beaten, not equalled. 200 after 200 leaves the high, the low and the mean
    // as they were, so the average line is used.
    QTest::newRow("equal to high and low is no record")
        << QList<int>{200} << 200 << "Your session average didn't change..." << false << false << "200" << "200";
    // 200 and 100 average 150, and 151 is above that. The new mean is 451 / 3 = 150.33, which
    // would still be shown as 150, so the comment cannot be decided from the rounded figures.
    QTest::newRow("above the average") << QList<int>{200, 100} << 151 << "You bettered your session average..." << false << false << "200" << "100";
    QTest::newRow("below the average") << QList<int>{200, 100} << 149 << "Brought your session average down..." << false << false << "200" << "100";
    QTest::newRow("exactly the average") << QList<int>{200, 100} << 150 << "Your session average didn't change..." << false << false << "200" << "100";
    // 100 ties the low and so is no record; it lowers the mean from 150 to 400 / 3 = 133.33, which
    // decides the comment.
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
    // The results are dropped; these calls matter only for the session they build up for seat 2.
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
    QCOMPARE(Table().Session(2).SessionGames, int(earlier.size()) + 1);
    // The other seat's record is untouched.
    QCOMPARE(Table().Session(1).SessionGames, 0);
    // 9999 is the low of a seat that has not played, which lets its first score become the low
    // without a special case.
    QCOMPARE(Table().Session(1).SessionLow, qint16(9999));
    QVERIFY2(tooSmall.isEmpty(), qPrintable(tooSmall.join(QStringLiteral(", "))));
}

void TestResults::averageRoundsHalfToEven_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    // The two half cases work as a pair: rounding halves up would show 183 here, and cutting off
    // the fraction would show 183 for the next row. Only halves to even gives 182 and 184.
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
    // The record keeps 182.5 although the window shows 182. If the rounded figure were kept, the
    // error would carry into each later mean.
    QCOMPARE(Table().Session(1).SessionAverage, stored);
}

// Checks the window as constructed, without KeepResults, so sizes and captions here are those of
// the design and the all-time line still takes up its room.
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
    // The window is shown first so that the check after the click means something: a window that
    // was not shown would be invisible anyway.
    dlg.show();
    ok->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

namespace {

// The order of the fields is that of the columns in RowOf and of the values in the tables below,
// which fill it by position.
struct PlayerRow { int high; int low; double average; int games; };

// Returns a list of rows, so a missing name gives an empty list. Tests that index [0] rely on the
// row being there, whether added by AddRosterPlayer or part of a fresh file.
QList<QVariantList> RowOf(const QString &path, const QString &name)
{
    return Sql(path, QStringLiteral("SELECT HighScore, LowScore, AverageScore, GamesPlayed FROM Player WHERE PlayerName = ?"),
               {name});
}

void AddRosterPlayer(const QString &path, const QString &name)
{
    // As the players dialog adds one: the name and the low only.
    bool ok = false;
    // The columns left out take their defaults, so the row starts as high 0, low 9999, average 0
    // and no games.
    Sql(path, QStringLiteral("INSERT INTO Player (PlayerName, LowScore) VALUES (?, 9999)"), {name}, &ok);
    QVERIFY(ok);
}

// The row must exist already. An UPDATE that matches no row still succeeds in SQL, so ok would not
// reveal a misspelt name or a skipped AddRosterPlayer.
void SetRow(const QString &path, const QString &name, const PlayerRow &r)
{
    bool ok = false;
    Sql(path, QStringLiteral("UPDATE Player SET HighScore = ?, LowScore = ?, AverageScore = ?, GamesPlayed = ? WHERE PlayerName = ?"),
        {r.high, r.low, r.average, r.games, name}, &ok);
    // A failed QVERIFY returns from this helper only; the test is marked as failed, but the
    // calling function goes on.
    QVERIFY(ok);
}

} // namespace

// QTest::addColumn and QFETCH carry these types in a QVariant, which needs them declared as
// metatypes. The declarations belong at global scope and before the first use.
Q_DECLARE_METATYPE(PlayerRow)
Q_DECLARE_METATYPE(SessionRecord)

void TestResults::commentPrecedence_data()
{
    QTest::addColumn<PlayerRow>("before");
    QTest::addColumn<SessionRecord>("session");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("bold"); // H, L: session high, low; h, l: all-time high, low
    QTest::addColumn<PlayerRow>("after");

    using S = SessionRecord;
    // The two sessions separate the cases. A fresh one makes any score a session high and low; the
    // played one, between 150 and 250, lets a score inside that range break no session record.
    const S fresh{0, 9999, 0.0, 0};
    const S played{250, 150, 200.0, 2};
    // Bold and comment are decided apart: 250 breaks three records and all three are bold, while
    // the comment names only the strongest. The stored mean becomes (150 * 4 + 250) / 5 = 170.
    QTest::newRow("all-time high over every other")
        << PlayerRow{200, 100, 150.0, 4} << fresh << 250 << "Congratulations, an all-time high!" << "HLh"
        << PlayerRow{250, 100, 170.0, 5};
    // 90 is the first game of the session, so it is a session high as well, yet the all-time low
    // is what gets said. The mean goes to (200 * 4 + 90) / 5 = 178.
    QTest::newRow("all-time low over the session high")
        << PlayerRow{300, 100, 200.0, 4} << fresh << 90 << "An all-time low! Better luck next time!" << "HLl"
        << PlayerRow{300, 90, 178.0, 5};
    // A roster player's first stored game sets both all-time records, while 180 lies within the
    // session's 150 to 250, so only the lower line turns bold.
    QTest::newRow("all-time high over the all-time low")
        << PlayerRow{0, 9999, 0.0, 0} << played << 180 << "Congratulations, an all-time high!" << "hl"
        << PlayerRow{180, 180, 180.0, 1};
    QTest::newRow("session high over the session low")
        << PlayerRow{300, 50, 150.0, 9} << fresh << 200 << "Congratulations, a new session high!" << "HL"
        << PlayerRow{300, 50, 155.0, 10};
    QTest::newRow("session low over the overall average")
        << PlayerRow{300, 50, 150.0, 9} << played << 140 << "A new session low! Better luck next time!" << "L"
        << PlayerRow{300, 50, 149.0, 10};
    // With no record broken, the stored average decides and not the session's: 160 is below the
    // session mean of 200 but above the overall 150, so the comment is the good one. The new mean
    // is 1510 / 10 = 151.
    QTest::newRow("overall average bettered")
        << PlayerRow{300, 50, 150.0, 9} << played << 160 << "You bettered your overall average..." << ""
        << PlayerRow{300, 50, 151.0, 10};
    QTest::newRow("overall average brought down")
        << PlayerRow{300, 50, 170.0, 9} << played << 160 << "Brought your overall average down..." << ""
        << PlayerRow{300, 50, 169.0, 10};
    QTest::newRow("overall average unchanged")
        << PlayerRow{300, 50, 160.0, 9} << played << 160 << "Your overall average didn't change..." << ""
        << PlayerRow{300, 50, 160.0, 10};
    // 250 ties both highs, so nothing is bold and the average speaks: (200.5 * 3 + 250) / 4 =
    // 212.875, stored with its fraction.
    QTest::newRow("equal to every record is none")
        << PlayerRow{250, 150, 200.5, 3} << S{250, 150, 200.0, 2} << 250 << "You bettered your overall average..." << ""
        << PlayerRow{250, 150, 212.875, 4};
    // 150 only ties the all-time low, but it is under the session's 160, so the session low takes
    // over.
    QTest::newRow("equal to the all-time low")
        << PlayerRow{250, 150, 200.0, 3} << S{240, 160, 200.0, 2} << 150 << "A new session low! Better luck next time!" << "L"
        << PlayerRow{250, 150, 187.5, 4};
}

void TestResults::commentPrecedence()
{
    QFETCH(PlayerRow, before);
    QFETCH(SessionRecord, session);
    QFETCH(int, score);
    QFETCH(QString, comment);
    QFETCH(QString, bold);
    QFETCH(PlayerRow, after);

    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    AddRosterPlayer(file.Path(), QStringLiteral("Ann"));
    SetRow(file.Path(), QStringLiteral("Ann"), before);
    // Put straight into seat 2, Ann's seat, before the game is played; Finish then adds its score
    // to this record.
    Table().SetSession(2, session);

    QStringList tooSmall;
    const Shown shown = Finish(2, score, &tooSmall);
    QCOMPARE(shown.comment, comment);
    // A letter missing from the column is a check as well: that figure must not be bold.
    QCOMPARE(shown.highBold, bold.contains(QLatin1Char('H')));
    QCOMPARE(shown.lowBold, bold.contains(QLatin1Char('L')));
    QCOMPARE(shown.allHighBold, bold.contains(QLatin1Char('h')));
    QCOMPARE(shown.allLowBold, bold.contains(QLatin1Char('l')));
    QVERIFY(!shown.allTimeHidden);

    const auto rows = RowOf(file.Path(), QStringLiteral("Ann"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toInt(), after.high);
    QCOMPARE(rows[0][1].toInt(), after.low);
    QCOMPARE(rows[0][2].toDouble(), after.average);
    QCOMPARE(rows[0][3].toInt(), after.games);
    QCOMPARE(shown.allHigh, QString::number(after.high));
    QCOMPARE(shown.allLow, QString::number(after.low));
    // The window has to show the stored mean rounded to even halves, such as 187.5 as 188, and
    // nearbyint does the same in the default rounding mode.
    QCOMPARE(shown.allAvg, QString::number(qint64(std::nearbyint(after.average))));
    QVERIFY2(tooSmall.isEmpty(), qPrintable(tooSmall.join(QStringLiteral(", "))));
}

void TestResults::firstGameOfNewRosterPlayer()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    AddRosterPlayer(file.Path(), QStringLiteral("Ann"));

    QWidget owner;
    SetTotal(2, 213);
    frmPlayerResults dlg(MakeOwner(owner));
    SeatEnd::KeepResults(dlg, Table(), 2, &owner);

    QCOMPARE(Lbl(&dlg, QStringLiteral("lblCurrentInfo"))->Caption(), QStringLiteral("Congratulations, an all-time high!"));
    // The new row holds a high of 0 and a low of 9999, the same starting values as a fresh
    // session, so 213 sets all four records at once.
    for (const char *n : {"lblCurrentHigh", "lblCurrentLow", "lblAllHigh", "lblAllLow"}) {
        QVERIFY2(Lbl(&dlg, QLatin1String(n))->font().bold(), n);
        QCOMPARE(Lbl(&dlg, QLatin1String(n))->Caption(), QStringLiteral("213"));
    }
    QVERIFY(!Lbl(&dlg, QStringLiteral("lblAllAvg"))->font().bold());
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblAllAvg"))->Caption(), QStringLiteral("213"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblCurrentAvg"))->Caption(), QStringLiteral("213"));

    // The full layout, all-time line shown.
    for (const char *n : {"lblAll", "lblAllHigh", "lblAllLow", "lblAllAvg"})
        QVERIFY(!Lbl(&dlg, QLatin1String(n))->isHidden());
    // With the all-time line present nothing moves: these are the design values without the 240
    // twips that the short layout takes off.
    QCOMPARE(Twips::Height(&dlg), 2640);
    QCOMPARE(Twips::Top(Lbl(&dlg, QStringLiteral("lblCurrentInfo"))), 1200);
    QCOMPARE(Twips::Top(Find(&dlg, QStringLiteral("cmdOK"))), 2160);
    QCOMPARE(Twips::Height(Find(&dlg, QStringLiteral("fraCurrentSession"))), 1455);
    QVERIFY(CentredOn(&dlg, &owner));

    const auto rows = RowOf(file.Path(), QStringLiteral("Ann"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0], (QVariantList{213, 213, 213.0, 1}));
    // The shared row is untouched.
    QCOMPARE(RowOf(file.Path(), QStringLiteral("< Player >"))[0], (QVariantList{0, 9999, 0.0, 0}));
    QVERIFY2(LabelsTooSmall(&dlg).isEmpty(), qPrintable(LabelsTooSmall(&dlg).join(QStringLiteral(", "))));
}

void TestResults::unnamedPlayersShareOneRow()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    // Replaces the players set by init, so that neither seat has a name of its own.
    NewGame({QStringLiteral("< Player 1 >"), QStringLiteral("< Player 2 >")});

    const Shown first = Finish(1, 200);
    QCOMPARE(first.comment, QStringLiteral("Congratulations, an all-time high!"));
    QCOMPARE(RowOf(file.Path(), QStringLiteral("< Player >"))[0], (QVariantList{200, 200, 200.0, 1}));

    // The second seat is judged against the row the first one has just written: 151 is below its
    // 200 and is an all-time low. In its own session it is the first game, so it is the session
    // high too.
    const Shown second = Finish(2, 151);
    QCOMPARE(second.comment, QStringLiteral("An all-time low! Better luck next time!"));
    QCOMPARE(second.frame, QStringLiteral("Player 2's Results:"));
    QCOMPARE(second.allHigh, QStringLiteral("200"));
    QCOMPARE(second.allLow, QStringLiteral("151"));
    QCOMPARE(second.allAvg, QStringLiteral("176")); // 175.5, halves to even
    QVERIFY(second.allLowBold);
    QVERIFY(!second.allHighBold);
    // Each seat keeps its own session.
    QCOMPARE(second.high, QStringLiteral("151"));
    QVERIFY(second.highBold);

    // Read without a WHERE, so a row added under a seat's own placeholder name would show up in
    // the count.
    const auto rows = Sql(file.Path(), QStringLiteral("SELECT HighScore, LowScore, AverageScore, GamesPlayed FROM Player"));
    QCOMPARE(rows.size(), 1); // no row was added for the seats
    QCOMPARE(rows[0], (QVariantList{200, 151, 175.5, 2}));
}

void TestResults::storedAverageKeepsItsHalf_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("182.5 shows 182") << 180 << 185 << 182.5 << "182";
    QTest::newRow("183.5 shows 184") << 181 << 186 << 183.5 << "184";
}

void TestResults::storedAverageKeepsItsHalf()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    AddRosterPlayer(file.Path(), QStringLiteral("Ann"));
    Finish(2, first);
    const Shown s = Finish(2, second);
    // Both lines are checked, since the session average and the stored one are kept in different
    // places and must round alike.
    QCOMPARE(s.allAvg, shown);
    QCOMPARE(s.avg, shown);
    QCOMPARE(RowOf(file.Path(), QStringLiteral("Ann"))[0][2].toDouble(), stored);
}

void TestResults::sameScoreAgainGivesAnOverallLine()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    AddRosterPlayer(file.Path(), QStringLiteral("Ann"));
    Finish(2, 190);
    // A tie with all four records and with the mean. No figure turns bold, but the game still
    // counts: the row goes to two games with the mean at 190.
    const Shown again = Finish(2, 190);
    QCOMPARE(again.comment, QStringLiteral("Your overall average didn't change..."));
    QVERIFY(!again.highBold && !again.lowBold && !again.allHighBold && !again.allLowBold);
    QCOMPARE(RowOf(file.Path(), QStringLiteral("Ann"))[0], (QVariantList{190, 190, 190.0, 2}));
}

void TestResults::nameWithoutRowHidesAllTime()
{
    // Chosen choice: a name with no row is shown exactly as a missing file.
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    TestSupport::ScriptedMessages messages;
    const Shown shown = Finish(2, 175); // "Ann" has no row
    QVERIFY(shown.allTimeHidden);
    QCOMPARE(shown.comment, QStringLiteral("Congratulations, a new session high!"));
    QVERIFY(messages.asked.isEmpty());
    // The game must not create the missing row, nor fall back on the shared one, which is for
    // players without a name.
    QVERIFY(RowOf(file.Path(), QStringLiteral("Ann")).isEmpty());
    QCOMPARE(RowOf(file.Path(), QStringLiteral("< Player >"))[0], (QVariantList{0, 9999, 0.0, 0}));

    // A further game in a window of its own, because Finish gives back only captions and flags and
    // the reduced height has to be measured.
    SetTotal(2, 175);
    QWidget owner;
    frmPlayerResults dlg(MakeOwner(owner));
    SeatEnd::KeepResults(dlg, Table(), 2, &owner);
    QCOMPARE(Twips::Height(&dlg), 2640 - 240);
}

void TestResults::busyFileIsLeftAlone()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    AddRosterPlayer(file.Path(), QStringLiteral("Ann"));
    // Another program holds the write lock for longer than the engine waits.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(file.Path());
    QVERIFY(other.open());
    QSqlQuery lock(other);
    // BEGIN IMMEDIATE takes the write lock at once, before any write. Reading stays possible, but
    // nobody else can begin a write.
    QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

    TestSupport::ScriptedMessages messages;
    // Keeps the test short. The lock is released further down on this same thread, so it cannot
    // come free during Finish and the wait is bound to run out.
    modDatabase::SetBusyWaitMs(300);
    const Shown shown = Finish(2, 175);
    modDatabase::SetBusyWaitMs(0);
    QVERIFY(shown.allTimeHidden);
    // The window falls back to the session alone, as it does without a file; the message is what
    // sets this case apart.
    QCOMPARE(shown.comment, QStringLiteral("Congratulations, a new session high!"));
    // The player is told what was lost.
    QCOMPARE(messages.asked.size(), 1);
    QCOMPARE(messages.asked[0].title, QStringLiteral("Tarno - Data File Error"));
    QCOMPARE(messages.asked[0].text,
             QStringLiteral("The data file could not be written.\r\nThe results of this game were not saved."));
    QCOMPARE(messages.asked[0].icon, QMessageBox::Critical);

    QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    lock.finish();
    other.close();
    // The handle has to let go of the connection before removeDatabase, or Qt warns that it is
    // still in use.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // Read once the lock is gone: the row is as it was added, so the game was not written late
    // either.
    QCOMPARE(RowOf(file.Path(), QStringLiteral("Ann"))[0], (QVariantList{0, 9999, 0.0, 0}));
}

void TestResults::oddStoredValues_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored"); // an SQL literal
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QVariantList>("after"); // HighScore, LowScore, AverageScore, GamesPlayed
    QTest::addColumn<QStringList>("shown");  // all-time high, low, average

    // Ann's row is (200, 150, 175.0, 2) but for the one column; she scores 180.
    const QString better = QStringLiteral("You bettered your overall average...");
    const QString high = QStringLiteral("Congratulations, an all-time high!");
    const QString low = QStringLiteral("An all-time low! Better luck next time!");
    // A damaged count or mean: the mean starts again with this game.
    const QVariantList restarted{200, 150, 180.0, 1};
    const QStringList restartedShown{"200", "150", "180"};
    QTest::newRow("games at the 64-bit maximum") << "GamesPlayed" << "9223372036854775807" << better << restarted << restartedShown;
    QTest::newRow("games -1") << "GamesPlayed" << "-1" << better << restarted << restartedShown;
    QTest::newRow("games with a fraction") << "GamesPlayed" << "2.5" << better << restarted << restartedShown;
    QTest::newRow("games as text") << "GamesPlayed" << "'many'" << better << restarted << restartedShown;
    QTest::newRow("games 1e300") << "GamesPlayed" << "1e300" << better << restarted << restartedShown;
    // A count of 1000000000 is still accepted but does not grow. The new score is weighed in all
    // the same, which moves the mean by about 0.000000005, and the window shows 175.
    QTest::newRow("games at the bound stay there")
        << "GamesPlayed" << "1000000000" << better
        << QVariantList{200, 150, (175.0 * 1e9 + 180) / (1e9 + 1), 1000000000} << QStringList{"200", "150", "175"};
    QTest::newRow("average 1e308") << "AverageScore" << "1e308" << better << restarted << restartedShown;
    QTest::newRow("average -5") << "AverageScore" << "-5" << better << restarted << restartedShown;
    QTest::newRow("average as text") << "AverageScore" << "'x'" << better << restarted << restartedShown;
    // This row and the next sit on both sides of the limit. 1270.5 is more than the top score, so
    // the mean starts again; 1270 is possible and is kept, giving (1270 * 2 + 180) / 3 = 906.67,
    // shown as 907.
    QTest::newRow("average above every score") << "AverageScore" << "1270.5" << better << restarted << restartedShown;
    QTest::newRow("average at the top score")
        << "AverageScore" << "1270" << "Brought your overall average down..."
        << QVariantList{200, 150, (1270.0 * 2 + 180) / 3, 3} << QStringList{"200", "150", "907"};
    // A high outside the range counts as no high, so 180 takes its place and is announced as a
    // record. The count and the mean are sound and carry on: (175 * 2 + 180) / 3 = 176.67, shown
    // as 177.
    QTest::newRow("high 99999") << "HighScore" << "99999" << high << QVariantList{180, 150, 530.0 / 3, 3}
                                << QStringList{"180", "150", "177"};
    QTest::newRow("high -1") << "HighScore" << "-1" << high << QVariantList{180, 150, 530.0 / 3, 3}
                             << QStringList{"180", "150", "177"};
    QTest::newRow("high as text") << "HighScore" << "'top'" << high << QVariantList{180, 150, 530.0 / 3, 3}
                                  << QStringList{"180", "150", "177"};
    // The largest high that is believed. 180 does not beat it, so the comment comes from the
    // average.
    QTest::newRow("high at the top score") << "HighScore" << "1270" << QStringLiteral("You bettered your overall average...")
                                           << QVariantList{1270, 150, 530.0 / 3, 3} << QStringList{"1270", "150", "177"};
    QTest::newRow("low -99999") << "LowScore" << "-99999" << low << QVariantList{200, 180, 530.0 / 3, 3}
                                << QStringList{"200", "180", "177"};
    QTest::newRow("low as text") << "LowScore" << "'low'" << low << QVariantList{200, 180, 530.0 / 3, 3}
                                 << QStringList{"200", "180", "177"};
    QTest::newRow("low 5000") << "LowScore" << "5000" << low << QVariantList{200, 180, 530.0 / 3, 3}
                              << QStringList{"200", "180", "177"};
    // 9999 stands for no low yet, even though the row claims two games, so 180 becomes the low
    // just as it does for an impossible value.
    QTest::newRow("low 9999, no game yet") << "LowScore" << "9999" << low << QVariantList{200, 180, 530.0 / 3, 3}
                                           << QStringList{"200", "180", "177"};
    // Zero is a score the game can produce, so it is kept as the low, unlike a negative value.
    QTest::newRow("low 0") << "LowScore" << "0" << better << QVariantList{200, 0, 530.0 / 3, 3}
                           << QStringList{"200", "0", "177"};
}

// Whatever the file holds, the window shows figures the game can produce and
// the row is left sound (the sanitizer build also fails on any overflow).
void TestResults::oddStoredValues()
{
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, comment);
    QFETCH(QVariantList, after);
    QFETCH(QStringList, shown);
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    AddRosterPlayer(file.Path(), QStringLiteral("Ann"));
    // A sound row first, so that the one column overwritten next is the only odd thing in it.
    SetRow(file.Path(), QStringLiteral("Ann"), {200, 150, 175.0, 2});
    bool ok = false;
    // Column names cannot be bound as parameters, and a bound QString would arrive as text.
    // Building the statement lets each row choose the SQL type it stores.
    Sql(file.Path(), QStringLiteral("UPDATE Player SET %1 = %2 WHERE PlayerName = 'Ann'").arg(column, stored), {}, &ok);
    QVERIFY(ok);
    // No session record, so that the all-time part speaks.
    Table().SetSession(2, SessionRecord{300, 100, 200, 1});

    TestSupport::ScriptedMessages messages;
    const Shown s = Finish(2, 180);
    QVERIFY(!s.allTimeHidden);
    QCOMPARE(s.comment, comment);
    // The extra parentheses keep the commas in the braces from being taken as separators of macro
    // arguments.
    QCOMPARE((QStringList{s.allHigh, s.allLow, s.allAvg}), shown);
    const QList<QVariantList> row = RowOf(file.Path(), QStringLiteral("Ann"));
    QCOMPARE(row.size(), 1);
    QCOMPARE(row[0].size(), 4);
    // Compared as numbers, which would let a number stored as text pass; the typeof query below
    // closes that gap.
    QCOMPARE(row[0][0].toLongLong(), after[0].toLongLong());
    QCOMPARE(row[0][1].toLongLong(), after[1].toLongLong());
    QCOMPARE(row[0][2].toDouble(), after[2].toDouble());
    QCOMPARE(row[0][3].toLongLong(), after[3].toLongLong());
    // Stored as numbers, not as text or infinity.
    const auto types = Sql(file.Path(), QStringLiteral("SELECT typeof(HighScore), typeof(LowScore), typeof(AverageScore), "
                                                       "typeof(GamesPlayed) FROM Player WHERE PlayerName = 'Ann'"));
    QCOMPARE(types, (QList<QVariantList>{{QStringLiteral("integer"), QStringLiteral("integer"), QStringLiteral("real"),
                                          QStringLiteral("integer")}}));
    QVERIFY(messages.asked.isEmpty());
}

// The read of the row and its update are one transaction: another copy of
// the game recording a game for the same player meanwhile is not undone.
void TestResults::statisticsReadAndWrittenInOneTransaction()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    AddRosterPlayer(file.Path(), QStringLiteral("Ann"));
    SetRow(file.Path(), QStringLiteral("Ann"), {200, 150, 175.0, 2});
    // The other copy has read the row and holds its write of a game of 100.
    QProcess other;
    other.start(QStringLiteral(TARNO_SECONDCOPY), {QStringLiteral("record"), QStringLiteral("800"), file.Path(),
                                                   QStringLiteral("Ann"), QStringLiteral("100")});
    QVERIFY(other.waitForStarted(10000));
    // Waits for the helper's line before playing, so that it surely holds its write first. Without
    // this the two games could run in either order and the test would prove nothing.
    while (!other.canReadLine())
        QVERIFY(other.waitForReadyRead(10000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("held"));

    TestSupport::ScriptedMessages messages;
    // Has to wait for the other write and only then read the row. A read made too early would see
    // two games averaging 175 and store 530 / 3 over three games, losing the game of 100.
    const Shown s = Finish(2, 180);
    QVERIFY(other.waitForFinished(10000));
    QCOMPARE(other.exitCode(), 0);
    QVERIFY(messages.asked.isEmpty());
    // Both games count: (175 * 2 + 100) / 3 = 150, then (150 * 3 + 180) / 4.
    QCOMPARE(RowOf(file.Path(), QStringLiteral("Ann")), (QList<QVariantList>{{200, 100, 157.5, 4}}));
    // This low was set by the other copy, so the window too must be filled from the row as read
    // after the wait.
    QCOMPARE(s.allLow, QStringLiteral("100"));
    QCOMPARE(s.allAvg, QStringLiteral("158"));
    // 180 lies between 100 and 200 and breaks no all-time record; Ann's session is new, so the
    // session high speaks.
    QCOMPARE(s.comment, QStringLiteral("Congratulations, a new session high!"));
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
