// Two runs of the game over one data file, their starts and ends
// overlapping: each shut-down writes only the options and players its own
// run changed, over what the file holds by then.

#include "TestSupport.h"
#include "tests/records/RecordsTestSupport.h"

#include "data/modDatabase.h"

#include <QTest>

using namespace TestSupport;
using RecordsTest::Sql;
using modDatabase::Options;

namespace {

// Plays two overlapping runs against one fresh data file and checks what the file holds
// afterwards. Each data row gives the starting Setup row, how each run ends, and the expected
// tables. The test fills the tables with plain SQL, calls Begin on both runs before End on either,
// and then reads the tables back with SQL. That order makes the overlap: the second run saves from
// a snapshot taken before the first run's save.
struct Run
{
    // The reading is kept apart from start and startPlayers, because the fallbacks in Begin can
    // make those differ from what the file held; SaveSetup gets both.
    modDatabase::StoredSetup stored;
    Options start;
    QStringList startPlayers;
    // What start-up does with what it read.
    void Begin()
    {
        stored = modDatabase::ReadSetup();
        start = stored.options.value_or(Options{});
        // With remembering off, the placeholder hides the stored names, but stored.players still
        // holds them, so a save can tell that the file differs from the list shown.
        startPlayers = stored.players.isEmpty() || !start.RememberPlayers ? QStringList{QStringLiteral("< Player 1 >")}
                                                                          : stored.players;
    }
    modDatabase::SaveResult End(const Options &now, const QStringList &players) const
    {
        return modDatabase::SaveSetup(now, players, stored, start, startPlayers);
    }
};

// The arguments follow the column order of Setup, so With(true, false, false, true) matches the
// row 1, 0, 0, 1.
Options With(bool remember, bool keyboard, bool preview, bool animate)
{
    Options o;
    o.RememberPlayers = remember;
    o.UseKeyboard = keyboard;
    o.ShowScoringPreview = preview;
    o.AnimateRolling = animate;
    return o;
}

} // namespace

// QTest carries the Options columns in a QVariant, which needs this declaration, and it has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Options)

class tst_tworuns : public QObject
{
    Q_OBJECT
private slots:
    void overlappingRuns_data();
    void overlappingRuns();
};

void tst_tworuns::overlappingRuns_data()
{
    QTest::addColumn<QString>("setup");    // the Setup row at the start ("" for none)
    QTest::addColumn<Options>("firstEnds");  // the first run's marks at its end
    QTest::addColumn<QStringList>("firstPlayers");
    QTest::addColumn<Options>("secondEnds"); // the second's, which ends last
    QTest::addColumn<QStringList>("secondPlayers");
    QTest::addColumn<QList<QVariantList>>("setupAfter");
    QTest::addColumn<QStringList>("playersAfter");

    const QStringList annBob{QStringLiteral("Ann"), QStringLiteral("Bob")};
    const QStringList cy{QStringLiteral("Cy")};
    // From 1, 0, 0, 1 the first run's keyboard mark gives 1, 1, 0, 1, and the second's animate
    // mark gives 1, 1, 0, 0. The second ends with the Ann and Bob it began with, so Cy stays.
    QTest::newRow("each changes its own option; the first its players")
        << "1, 0, 0, 1" << With(true, true, false, true) << cy << With(true, false, false, false) << annBob
        << QList<QVariantList>{{1, 1, 0, 0}} << cy;
    QTest::newRow("neither changes anything")
        << "1, 0, 0, 1" << With(true, false, false, true) << annBob << With(true, false, false, true) << annBob
        << QList<QVariantList>{{1, 0, 0, 1}} << annBob;
    QTest::newRow("both change one option: the last to end wins")
        << "1, 0, 0, 1" << With(true, true, false, true) << annBob << With(true, false, true, true) << cy
        << QList<QVariantList>{{1, 1, 1, 1}} << cy;
    // The second run ends just as it began, which counts as no change, so the 0 written by the
    // first stands.
    QTest::newRow("the second turns a mark back that the first set")
        << "1, 0, 0, 1" << With(false, false, false, true) << annBob << With(true, false, false, true) << annBob
        << QList<QVariantList>{{0, 0, 0, 1}} << annBob;
    // One run alone, as the shut-down always did.
    QTest::newRow("an empty Setup table gets its row")
        << "" << With(false, false, false, true) << QStringList{QStringLiteral("< Player 1 >")}
        << With(false, false, false, true) << QStringList{QStringLiteral("< Player 1 >")}
        << QList<QVariantList>{{0, 0, 0, 1}} << QStringList{QStringLiteral("< Player 1 >")};
    // The runs begin and end with the placeholder, yet Ann and Bob must go: comparing with
    // startPlayers alone would leave them in the file.
    QTest::newRow("remember unticked: the one placeholder replaces the stored players")
        << "0, 0, 0, 1" << With(false, false, false, true) << QStringList{QStringLiteral("< Player 1 >")}
        << With(false, false, false, true) << QStringList{QStringLiteral("< Player 1 >")}
        << QList<QVariantList>{{0, 0, 0, 1}} << QStringList{QStringLiteral("< Player 1 >")};
}

void tst_tworuns::overlappingRuns()
{
    QFETCH(QString, setup);
    QFETCH(Options, firstEnds);
    QFETCH(QStringList, firstPlayers);
    QFETCH(Options, secondEnds);
    QFETCH(QStringList, secondPlayers);
    QFETCH(QList<QVariantList>, setupAfter);
    QFETCH(QStringList, playersAfter);
    TempDataFile data;
    QVERIFY(data.CreateFresh());
    bool ok = false;
    if (!setup.isEmpty()) {
        Sql(data.Path(), QStringLiteral("INSERT INTO Setup VALUES (%1)").arg(setup), {}, &ok);
        QVERIFY(ok);
    }
    Sql(data.Path(), QStringLiteral("INSERT INTO PlayersInUse VALUES (1, 'Ann'), (2, 'Bob')"), {}, &ok);
    QVERIFY(ok);

    Run first, second;
    first.Begin();
    second.Begin();
    // Saved is expected even from a run that changed nothing.
    QCOMPARE(first.End(firstEnds, firstPlayers), modDatabase::SaveResult::Saved);
    QCOMPARE(second.End(secondEnds, secondPlayers), modDatabase::SaveResult::Saved);

    // The whole table is compared, so a second Setup row would fail too.
    QCOMPARE(Sql(data.Path(), QStringLiteral("SELECT * FROM Setup")), setupAfter);
    QStringList players;
    for (const QVariantList &row : Sql(data.Path(), QStringLiteral("SELECT PlayerName FROM PlayersInUse ORDER BY PlayerNumber")))
        players.append(row.value(0).toString());
    QCOMPARE(players, playersAfter);
}

QTEST_MAIN(tst_tworuns)
#include "tst_tworuns.moc"
