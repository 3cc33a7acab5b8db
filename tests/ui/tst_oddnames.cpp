// Names in the data file that no player could type: a placeholder, "< None >",
// the shared row's name, a blank. However they got there, every window that
// shows names goes on, treating such a name as the seat's placeholder or
// leaving it out.

#include "MainParts.h"
#include "DialogParts.h"
#include "TestSupport.h"
#include "tests/records/RecordsTestSupport.h"

#include "ui/frmPlayers.h"
#include "ui/RosterModel.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "game/Language.h"
#include "ui/SeatEnd.h"
#include "ui/frmHighScores.h"
#include "ui/frmPlayerResults.h"
#include "ui/frmSummary.h"
#include "ui/Controls.h"
#include "ui/frmMain.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace TestSupport;
using RecordsTest::Sql;

namespace {

QStringList Items(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

QStringList Names(const frmMain &w)
{
    QStringList names;
    return TurnOf(w).GameState().Entries();
}

} // namespace

class tst_oddnames : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void initTestCase() { frmMain::ApplyApplicationFont(); }
    void init();
    void cleanup() { DropDoubles(); }
    void oddNameInTheFile_data();
    void oddNameInTheFile();
    void placeholdersShowInTheLanguageShown_data();
    void placeholdersShowInTheLanguageShown();
};

void tst_oddnames::init()
{
    MakeDoubles();
    QVERIFY(data->CreateFresh());
}

void tst_oddnames::oddNameInTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("< None >") << "< None >";
    QTest::newRow("another seat's placeholder") << "< Player 3 >";
    QTest::newRow("its own seat's placeholder") << "< Player 1 >";
    QTest::newRow("the shared row's name") << "< Player >";
    QTest::newRow("a lone <") << "<";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
}

void tst_oddnames::oddNameInTheFile()
{
    QFETCH(QString, name);
    const QString path = data->Path();
    bool ok = false;
    // In the seats of the last run (seat 1), in the roster and in the high
    // scores; the roster row only where the file takes it (names are unique).
    Sql(path, QStringLiteral("INSERT INTO Setup VALUES (1, 0, 0, 1)"), {}, &ok);
    QVERIFY(ok);
    Sql(path, QStringLiteral("INSERT INTO PlayersInUse VALUES (1, ?), (2, 'Ann')"), {name}, &ok);
    QVERIFY(ok);
    Sql(path, QStringLiteral("INSERT OR IGNORE INTO Player (PlayerName, LowScore) VALUES (?, 9999), ('Ann', 9999)"),
        {name}, &ok);
    QVERIFY(ok);
    Sql(path, QStringLiteral("UPDATE HighScores SET Player = ? WHERE Score = 210"), {name}, &ok);
    QVERIFY(ok);

    // The main window: the seat plays under its placeholder.
    auto w = std::make_unique<frmMain>();
    w->show();
    QCOMPARE(Names(*w), (QStringList{modCommon::PlaceholderName(1), QStringLiteral("Ann")}));
    QCOMPARE(Label(*w, "lblPleaseRoll")->Caption(), QStringLiteral("Player 1's turn. Please roll."));

    // The players dialog neither lists the name nor lets a row choose it.
    bool dialogChecked = false;
    modals->OnNext(QStringLiteral("frmPlayers"), [&](QDialog *dialog) {
        auto *d = static_cast<frmPlayers *>(dialog);
        QCOMPARE(TestSupport::Roster(*d)->List().Names(), QStringList{QStringLiteral("Ann")});
        QCOMPARE(Items(TestSupport::AddRemoveBox(*d)), QStringList{QStringLiteral("Ann")});
        QCOMPARE(TestSupport::SeatRow(*d, 0)->currentText(), modCommon::PlaceholderName(1));
        QCOMPARE(TestSupport::SeatRow(*d, 1)->currentText(), QStringLiteral("Ann"));
        for (int i = 0; i < frmPlayers::Rows; ++i) {
            for (const QString &item : Items(TestSupport::SeatRow(*d, i))) {
                const bool allowed = item == modCommon::PlaceholderName(i + 1) || item == QLatin1String("< None >")
                                     || item == modCommon::ComputerName() || item == QLatin1String("Ann");
                QVERIFY2(allowed, qPrintable(QStringLiteral("row %1 offers \"%2\"").arg(i + 1).arg(item)));
            }
            QCOMPARE(Items(TestSupport::SeatRow(*d, i)).count(QStringLiteral("< None >")), i == 2 || i == 1 ? 1 : 0);
        }
        TestSupport::Button(*d, "cmdPlay")->click();
        dialogChecked = true;
    });
    Action(*w, "mnuNewPlayers")->trigger();
    QVERIFY(dialogChecked);
    QCOMPARE(Names(*w), (QStringList{modCommon::PlaceholderName(1), QStringLiteral("Ann")}));

    // The results and the high score of the placeholder seat.
    RecordsTest::SetTotal(TurnOf(*w).EditGame(), 1, 400);
    RecordsTest::SetTotal(TurnOf(*w).EditGame(), 2, 100);
    {
        frmPlayerResults results(w.get());
        SeatEnd::KeepResults(results, TurnOf(*w).EditGame(), 1, w.get());
        QCOMPARE(RecordsTest::Lbl(&results, QStringLiteral("lblScored"))->Caption(), QStringLiteral("Player 1 Scored: 400"));
        QVERIFY(!RecordsTest::Lbl(&results, QStringLiteral("lblAll"))->isHidden());
    }
    QString listed;
    modals->OnNext(QStringLiteral("frmHighScores"), [&](QDialog *dialog) {
        QStringList names;
        for (int i = 0; i < frmHighScores::Lines; ++i)
            names.append(RecordsTest::Lbl(dialog, QStringLiteral("lblPlayerName(%1)").arg(i))->Caption());
        listed = names.join(QLatin1Char('|'));
    });
    SeatEnd::CheckHighScore(TurnOf(*w).GameState(), 1, w.get());
    // The odd name stays a plain text in the list, below the new entry.
    QVERIFY2(listed.startsWith(QStringLiteral("Player 1|") + name + QLatin1Char('|')), qPrintable(listed));

    {
        frmSummary summary(w.get(), TurnOf(*w).GameState());
        QCOMPARE(RecordsTest::Lbl(&summary, QStringLiteral("lblName(0)"))->Caption(), QStringLiteral("Player 1"));
        QCOMPARE(RecordsTest::Lbl(&summary, QStringLiteral("lblName(1)"))->Caption(), QStringLiteral("Ann"));
    }

    // The exit writes the seats as played.
    Action(*w, "mnuExit")->trigger();
    QCOMPARE(end->count, 1);
    QCOMPARE(Sql(path, QStringLiteral("SELECT PlayerName FROM PlayersInUse ORDER BY PlayerNumber")),
             (QList<QVariantList>{{modCommon::PlaceholderName(1)}, {QStringLiteral("Ann")}}));
    QCOMPARE(messages->asked.size(), 0);
}

QTEST_MAIN(tst_oddnames)
#include "tst_oddnames.moc"

void tst_oddnames::placeholdersShowInTheLanguageShown_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::newRow("first seat") << "< Player 1 >" << "< Spieler 1 >" << "Spieler 1";
    QTest::newRow("last seat") << "< Player 8 >" << "< Spieler 8 >" << "Spieler 8";
    QTest::newRow("the computer") << "< Computer >" << "< Computer >" << "Computer";
    // Look-alikes are names: shown as typed.
    QTest::newRow("no ninth seat") << "< Player 9 >" << "< Player 9 >" << "Player 9";
    QTest::newRow("no seat 0") << "< Player 0 >" << "< Player 0 >" << "Player 0";
    QTest::newRow("two digits") << "< Player 12 >" << "< Player 12 >" << "Player 12";
    QTest::newRow("a letter") << "< Player x >" << "< Player x >" << "Player x";
    QTest::newRow("no closing space") << "< Player 1>" << "< Player 1>" << "Player 1";
    QTest::newRow("more after it") << "< Player 1 > " << "< Player 1 > " << "Player 1 >";
    QTest::newRow("a plain name") << "Player 1" << "Player 1" << "Player 1";
}

// Placeholders are stored in English and shown in the language shown;
// anything else is a name and stays as it was typed.
void tst_oddnames::placeholdersShowInTheLanguageShown()
{
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    QVERIFY(Language::Install(QStringLiteral("de")));
    const QString gotShown = modCommon::ShownEntry(entry);
    const QString gotName = modCommon::DisplayNameOf(entry);
    QVERIFY(Language::Install(QString()));
    QCOMPARE(gotShown, shown);
    QCOMPARE(gotName, name);
}
