// The high score check, its name dialog and the high scores window.

#include "SharedGameData.h"
#include "RecordsTestSupport.h"
#include "tests/support/TestSupport.h"

#include "data/modDatabase.h"
#include "game/modGlobalVars.h"
#include "records/CheckHighScore.h"
#include "records/frmHighScoreNotify.h"
#include "records/frmHighScores.h"

#include <memory>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace RecordsTest;

namespace {

void Type(QLineEdit *edit, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &release);
}

// The next control after w that Tab reaches.
QWidget *NextTabStop(QWidget *w)
{
    for (QWidget *next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            return next;
    }
    return nullptr;
}

} // namespace

class TestHighScores : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nameDialogLayout();
    void nameFilterKeys_data();
    void nameFilterKeys();
    void enterAtOnceKeepsProposedName();
    void typedNameGoesOutUnchanged();
    void closedOtherwiseKeepsProposedName();

    void withoutDataFileOnlyFirstPlayerIsTold();
    void datesUseLocaleMonthAbbreviation_data();
    void datesUseLocaleMonthAbbreviation();

    // With the data file.
    void qualificationIsStrict_data();
    void qualificationIsStrict();
    void enterAtOnceStoresDisplayName();
    void closedDialogStoresProposedName();
    void twoPlayersOfOneGame_data();
    void twoPlayersOfOneGame();
    void emptyTableNeverQualifies();
    void listRunsFromHighestToLowest();
    void equalScoresOlderOnBetterLine();
    void todaysEntriesBold();
    void fewerRowsLeaveLinesBlank();
    void listWithoutDataFileFails();

private:
    // Every case starts from the shared game data of a fresh run.
    std::unique_ptr<TestSupport::SharedGameData> shared;
};

void TestHighScores::init()
{
    shared = std::make_unique<TestSupport::SharedGameData>();
    NewGame({QStringLiteral("< Player 1 >"), QStringLiteral("Ann")});
}

void TestHighScores::cleanup()
{
    QLocale::setDefault(QLocale::system());
    shared.reset();
}

void TestHighScores::nameDialogLayout()
{
    modGlobalVars::HighScoreName = QStringLiteral("Player 1");
    QWidget owner;
    frmHighScoreNotify dlg(MakeOwner(owner));
    QCOMPARE(QString::fromLatin1(dlg.metaObject()->className()), QStringLiteral("frmHighScoreNotify"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Tarno - High Score"));
    QCOMPARE(Twips::Width(&dlg), 2760);
    QCOMPARE(Twips::Height(&dlg), 1965);
    QVERIFY(CentredOn(&dlg, &owner));

    auto *ok = Find<QPushButton>(&dlg, QStringLiteral("cmdOK"));
    auto *name = Find<QLineEdit>(&dlg, QStringLiteral("txtName"));
    QCOMPARE(name->text(), QStringLiteral("Player 1"));
    QCOMPARE(name->maxLength(), 12);
    QVERIFY(ok->isDefault());
    // OK leads the tab order and holds the focus; Tab moves into the box.
    QCOMPARE(dlg.focusWidget(), ok);
    QCOMPARE(NextTabStop(&dlg), ok);
    QCOMPARE(NextTabStop(ok), name);
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblCongrats(0)"))->Caption(), QStringLiteral("Congratulations!"));
    QVERIFY(Lbl(&dlg, QStringLiteral("lblCongrats(1)"))->font().bold());
    QVERIFY(!Lbl(&dlg, QStringLiteral("lblCongrats(0)"))->font().bold());
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblCongrats(2)"))->Caption(),
             QStringLiteral("(Please enter your name as you want it to appear.)"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblPlayerName"))->Caption(), QStringLiteral("Player Name:"));
    QVERIFY2(LabelsTooSmall(&dlg).isEmpty(), qPrintable(LabelsTooSmall(&dlg).join(QStringLiteral(", "))));
}

void TestHighScores::nameFilterKeys_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");  // caret, or start of the selection
    QTest::addColumn<int>("length"); // selected characters
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    const QString twelve = QStringLiteral("ABCDEFGHIJKL");
    QTest::newRow("lowercase kept as typed") << "An" << 2 << 0 << int(Qt::Key_N) << "n" << "Ann";
    QTest::newRow("capital") << "" << 0 << 0 << int(Qt::Key_Z) << "Z" << "Z";
    QTest::newRow("digit") << "Ann" << 3 << 0 << int(Qt::Key_7) << "7" << "Ann7";
    QTest::newRow("space inside") << "Ann" << 1 << 0 << int(Qt::Key_Space) << " " << "A nn";
    QTest::newRow("space at the end") << "Ann" << 3 << 0 << int(Qt::Key_Space) << " " << "Ann ";
    QTest::newRow("space at the start") << "Ann" << 0 << 0 << int(Qt::Key_Space) << " " << "Ann";
    QTest::newRow("space into an empty box") << "" << 0 << 0 << int(Qt::Key_Space) << " " << "";
    QTest::newRow("space over a selection at the start") << "Ann" << 0 << 2 << int(Qt::Key_Space) << " " << "Ann";
    QTest::newRow("space over a selection inside") << "Ann" << 1 << 2 << int(Qt::Key_Space) << " " << "A ";
    QTest::newRow("hyphen") << "Ann" << 3 << 0 << int(Qt::Key_Minus) << "-" << "Ann";
    QTest::newRow("full stop") << "Ann" << 3 << 0 << int(Qt::Key_Period) << "." << "Ann";
    QTest::newRow("accented letter") << "Ann" << 3 << 0 << int(Qt::Key_Eacute) << QString(QChar(0xE9)) << "Ann";
    QTest::newRow("hyphen over two selected") << "Anne" << 1 << 2 << int(Qt::Key_Minus) << "-" << "A-e";
    QTest::newRow("13th character") << twelve << 12 << 0 << int(Qt::Key_M) << "M" << twelve;
    QTest::newRow("13th character inside") << twelve << 4 << 0 << int(Qt::Key_M) << "M" << twelve;
    QTest::newRow("over a selection at 12") << twelve << 11 << 1 << int(Qt::Key_M) << "M" << "ABCDEFGHIJKM";
    QTest::newRow("backspace at 12") << twelve << 12 << 0 << int(Qt::Key_Backspace) << QString(QChar(8)) << "ABCDEFGHIJK";
    QTest::newRow("backspace over a selection") << "Anne" << 1 << 2 << int(Qt::Key_Backspace) << QString(QChar(8)) << "Ae";
}

void TestHighScores::nameFilterKeys()
{
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    modGlobalVars::HighScoreName = before;
    QWidget owner;
    frmHighScoreNotify dlg(MakeOwner(owner));
    dlg.show();
    auto *name = Find<QLineEdit>(&dlg, QStringLiteral("txtName"));
    name->setFocus();
    if (length > 0)
        name->setSelection(start, length);
    else
        name->setCursorPosition(start);
    Type(name, key, typed);
    QCOMPARE(name->text(), after);
}

void TestHighScores::enterAtOnceKeepsProposedName()
{
    modGlobalVars::HighScoreName = QStringLiteral("Player 2");
    QWidget owner;
    frmHighScoreNotify dlg(MakeOwner(owner));
    dlg.show();
    QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(modGlobalVars::HighScoreName, QStringLiteral("Player 2"));
}

void TestHighScores::typedNameGoesOutUnchanged()
{
    modGlobalVars::HighScoreName = QStringLiteral("Ann");
    QWidget owner;
    frmHighScoreNotify dlg(MakeOwner(owner));
    dlg.show();
    auto *name = Find<QLineEdit>(&dlg, QStringLiteral("txtName"));
    name->selectAll();
    for (QChar c : QStringLiteral("bo B "))
        Type(name, c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(Qt::Key_B), QString(c));
    Find<QPushButton>(&dlg, QStringLiteral("cmdOK"))->click();
    QCOMPARE(modGlobalVars::HighScoreName, QStringLiteral("bo B ")); // not trimmed, case as typed
    QVERIFY(!dlg.isVisible());
}

void TestHighScores::closedOtherwiseKeepsProposedName()
{
    modGlobalVars::HighScoreName = QStringLiteral("Ann");
    QWidget owner;
    frmHighScoreNotify dlg(MakeOwner(owner));
    dlg.show();
    auto *name = Find<QLineEdit>(&dlg, QStringLiteral("txtName"));
    name->setCursorPosition(3);
    Type(name, Qt::Key_A, QStringLiteral("a"));
    QCOMPARE(name->text(), QStringLiteral("Anna"));
    dlg.close();
    QCOMPARE(modGlobalVars::HighScoreName, QStringLiteral("Ann"));
}

void TestHighScores::withoutDataFileOnlyFirstPlayerIsTold()
{
    TestSupport::TempDataFile none;
    TestSupport::ScriptedMessages messages;
    TestSupport::ScriptedModals modals;
    SetTotal(1, 400);
    SetTotal(2, 400);
    QWidget owner;

    CheckHighScore(1, &owner);
    QCOMPARE(messages.asked.size(), 1);
    const TestSupport::AskedMessage m = messages.asked.first();
    QCOMPARE(m.title, QStringLiteral("Tarno - Data File Error"));
    QCOMPARE(m.text, QStringLiteral("There was an error opening the data file.\r\nHigh scores will not be saved."));
    QCOMPARE(m.icon, QMessageBox::Critical);
    QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    CheckHighScore(2, &owner);
    QCOMPARE(messages.asked.size(), 1);
    QVERIFY(modals.shown.isEmpty());
}

void TestHighScores::datesUseLocaleMonthAbbreviation_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first of January 2000") << QLocale::English << QDate(2000, 1, 1) << "Jan. 1, 2000";
    QTest::newRow("two-digit day") << QLocale::English << QDate(1999, 12, 31) << "Dec. 31, 1999";
    QTest::newRow("German May") << QLocale::German << QDate(2021, 5, 3) << "Mai. 3, 2021";
}

void TestHighScores::datesUseLocaleMonthAbbreviation()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(language));
    QCOMPARE(frmHighScores::FormatDate(date), shown);
}

namespace {

// The table as the game keeps it, lowest first.
QList<QVariantList> Table(const QString &path)
{
    return Sql(path, QStringLiteral("SELECT Player, Score, Date FROM HighScores ORDER BY Score, Date"));
}

QString Stored(const QDateTime &when) { return when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

const QDateTime Noon(QDate(2024, 5, 17), QTime(12, 30, 5));

struct ListLine { QString place, name, score, date; bool nameBold, scoreBold, dateBold, placeBold; };

ListLine Line(QWidget *list, int i)
{
    auto *place = Lbl(list, QStringLiteral("lblNumbers(%1)").arg(i));
    auto *name = Lbl(list, QStringLiteral("lblPlayerName(%1)").arg(i));
    auto *score = Lbl(list, QStringLiteral("lblScore(%1)").arg(i));
    auto *date = Lbl(list, QStringLiteral("lblDate(%1)").arg(i));
    return {place->Caption(), name->Caption(), score->Caption(), date->Caption(),
            name->font().bold(), score->font().bold(), date->font().bold(), place->font().bold()};
}

} // namespace

void TestHighScores::qualificationIsStrict_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("enters");
    // The fresh file's lowest entry is Paul's 120.
    QTest::newRow("equal to the lowest") << 120 << false;
    QTest::newRow("one more") << 121 << true;
    QTest::newRow("above every entry") << 700 << true;
    QTest::newRow("below the lowest") << 60 << false;
}

void TestHighScores::qualificationIsStrict()
{
    QFETCH(int, score);
    QFETCH(bool, enters);
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    TestSupport::FixedClock clock(Noon);
    TestSupport::ScriptedMessages messages;
    TestSupport::ScriptedModals modals;
    QLocale::setDefault(QLocale(QLocale::English));
    const auto before = Table(file.Path());
    QCOMPARE(before.size(), 10);

    QString proposed;
    modals.OnNext(QStringLiteral("frmHighScoreNotify"), [&](QDialog *dlg) {
        // The file is still open for the check while the player types.
        QVERIFY(modDatabase::IsOpen());
        proposed = Find<QLineEdit>(dlg, QStringLiteral("txtName"))->text();
        auto *name = Find<QLineEdit>(dlg, QStringLiteral("txtName"));
        name->selectAll();
        Type(name, Qt::Key_Z, QStringLiteral("Z"));
        Type(name, Qt::Key_O, QStringLiteral("o"));
        Type(name, Qt::Key_E, QStringLiteral("e"));
        Find<QPushButton>(dlg, QStringLiteral("cmdOK"))->click();
    });
    ListLine shownLine{};
    int shownAt = -1;
    modals.OnNext(QStringLiteral("frmHighScores"), [&](QDialog *dlg) {
        for (int i = 0; i < 10; ++i) {
            if (Line(dlg, i).name == QLatin1String("Zoe")) {
                shownAt = i;
                shownLine = Line(dlg, i);
            }
        }
    });
    SetTotal(2, score);
    QWidget owner;
    CheckHighScore(2, &owner);

    QVERIFY(messages.asked.isEmpty());
    QVERIFY(!modDatabase::IsOpen());
    const auto after = Table(file.Path());
    QCOMPARE(after.size(), 10);
    if (!enters) {
        QVERIFY(modals.shown.isEmpty());
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(modals.shown, (QStringList{QStringLiteral("frmHighScoreNotify"), QStringLiteral("frmHighScores")}));
    QCOMPARE(proposed, QStringLiteral("Ann"));
    // Paul's lowest entry is overwritten in place, the other nine stay.
    QList<QVariantList> expected = before.mid(1);
    expected.append({QStringLiteral("Zoe"), score, Stored(Noon)});
    std::sort(expected.begin(), expected.end(), [](const QVariantList &a, const QVariantList &b) {
        return a[1].toInt() != b[1].toInt() ? a[1].toInt() < b[1].toInt() : a[2].toString() < b[2].toString();
    });
    QCOMPARE(after, expected);
    QCOMPARE(Sql(file.Path(), QStringLiteral("SELECT count(*) FROM HighScores WHERE Player = 'Paul'"))[0][0].toInt(), 0);

    // The list shows the new entry in its place, in bold.
    const int place = 10 - int(std::find_if(expected.begin(), expected.end(),
                                            [](const QVariantList &r) { return r[0] == QLatin1String("Zoe"); })
                               - expected.begin());
    QCOMPARE(shownAt, place - 1);
    QCOMPARE(shownLine.score, QString::number(score));
    QCOMPARE(shownLine.date, QStringLiteral("May. 17, 2024"));
    QVERIFY(shownLine.nameBold && shownLine.scoreBold && shownLine.dateBold);
    QVERIFY(!shownLine.placeBold);
}

void TestHighScores::enterAtOnceStoresDisplayName()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    TestSupport::ScriptedModals modals;
    NewGame({QStringLiteral("Ann"), QStringLiteral("< Player 2 >")});
    modals.OnNext(QStringLiteral("frmHighScoreNotify"), [](QDialog *dlg) {
        QTest::keyClick(dlg->focusWidget(), Qt::Key_Return);
        QVERIFY(!dlg->isVisible());
    });
    SetTotal(2, 300);
    QWidget owner;
    CheckHighScore(2, &owner);
    QCOMPARE(Table(file.Path()).last()[0].toString(), QStringLiteral("Player 2"));
    QCOMPARE(Table(file.Path()).last()[1].toInt(), 300);
}

void TestHighScores::closedDialogStoresProposedName()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    TestSupport::ScriptedModals modals;
    modals.OnNext(QStringLiteral("frmHighScoreNotify"), [](QDialog *dlg) {
        auto *name = Find<QLineEdit>(dlg, QStringLiteral("txtName"));
        name->setCursorPosition(3);
        Type(name, Qt::Key_A, QStringLiteral("a"));
        dlg->close(); // the close box, not OK
    });
    SetTotal(2, 300);
    QWidget owner;
    CheckHighScore(2, &owner);
    QCOMPARE(Table(file.Path()).last()[0].toString(), QStringLiteral("Ann"));
}

void TestHighScores::twoPlayersOfOneGame_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QStringList>("gone"); // entries overwritten
    QTest::addColumn<int>("dialogs");
    // After the first entry replaces Paul's 120, Greta's 128 is the lowest.
    QTest::newRow("both beat the table as it then stands") << 130 << 129 << QStringList{"Paul", "Greta"} << 2;
    QTest::newRow("the second no longer qualifies") << 130 << 125 << QStringList{"Paul"} << 1;
    QTest::newRow("the second's equals the new lowest") << 130 << 128 << QStringList{"Paul"} << 1;
}

void TestHighScores::twoPlayersOfOneGame()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, gone);
    QFETCH(int, dialogs);
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    TestSupport::FixedClock clock(Noon);
    TestSupport::ScriptedModals modals;
    NewGame({QStringLiteral("Ann"), QStringLiteral("Bob")});
    SetTotal(1, first);
    SetTotal(2, second);
    QWidget owner;
    CheckHighScore(1, &owner);
    clock.Set(Noon.addSecs(60));
    CheckHighScore(2, &owner);

    QCOMPARE(modals.Count(QStringLiteral("frmHighScoreNotify")), dialogs);
    QCOMPARE(modals.Count(QStringLiteral("frmHighScores")), dialogs);
    const auto table = Table(file.Path());
    QCOMPARE(table.size(), 10);
    QStringList names;
    for (const auto &row : table)
        names << row[0].toString();
    for (const QString &g : gone)
        QVERIFY2(!names.contains(g), qPrintable(g));
    QVERIFY(names.contains(QStringLiteral("Ann")));
    QCOMPARE(names.contains(QStringLiteral("Bob")), dialogs == 2);
    QCOMPARE(table.at(names.indexOf(QStringLiteral("Ann")))[2].toString(), Stored(Noon));
    if (dialogs == 2)
        QCOMPARE(table.at(names.indexOf(QStringLiteral("Bob")))[2].toString(), Stored(Noon.addSecs(60)));
}

void TestHighScores::emptyTableNeverQualifies()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    Sql(file.Path(), QStringLiteral("DELETE FROM HighScores"));
    TestSupport::ScriptedMessages messages;
    TestSupport::ScriptedModals modals;
    SetTotal(1, 900);
    QWidget owner;
    CheckHighScore(1, &owner);
    QVERIFY(modals.shown.isEmpty());
    QVERIFY(messages.asked.isEmpty());
    QVERIFY(Table(file.Path()).isEmpty());
    QVERIFY(!modDatabase::IsOpen());
}

void TestHighScores::listRunsFromHighestToLowest()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    TestSupport::FixedClock clock(Noon);
    QLocale::setDefault(QLocale(QLocale::English));
    // Entered in an order of their own; the list orders them by score.
    Sql(file.Path(), QStringLiteral("DELETE FROM HighScores"));
    const int scores[10] = {150, 300, 120, 275, 199, 160, 420, 133, 250, 210};
    for (int k = 0; k < 10; ++k)
        Sql(file.Path(), QStringLiteral("INSERT INTO HighScores (Player, Score, Date) VALUES (?, ?, ?)"),
            {QStringLiteral("P%1").arg(scores[k]), scores[k], QStringLiteral("2023-0%1-0%1T10:00:00").arg(k % 9 + 1)});

    QWidget owner;
    frmHighScores list(MakeOwner(owner));
    QVERIFY(!list.LoadFailed());
    QVERIFY(!modDatabase::IsOpen());
    const int ordered[10] = {420, 300, 275, 250, 210, 199, 160, 150, 133, 120};
    for (int i = 0; i < 10; ++i) {
        const ListLine line = Line(&list, i);
        QCOMPARE(line.place, QStringLiteral("%1.").arg(i + 1));
        QCOMPARE(line.score, QString::number(ordered[i]));
        QCOMPARE(line.name, QStringLiteral("P%1").arg(ordered[i]));
        QVERIFY(!line.nameBold);
    }
    QCOMPARE(Line(&list, 0).date, QStringLiteral("Jul. 7, 2023"));

    QCOMPARE(QString::fromLatin1(list.metaObject()->className()), QStringLiteral("frmHighScores"));
    QCOMPARE(list.windowTitle(), QStringLiteral("Tarno - High Scores"));
    QCOMPARE(Twips::Width(&list), 4575);
    QCOMPARE(Twips::Height(&list), 4845);
    QVERIFY(CentredOn(&list, &owner));
    QCOMPARE(Twips::Top(Lbl(&list, QStringLiteral("lblScore(0)"))), 555);
    QCOMPARE(Twips::Top(Lbl(&list, QStringLiteral("lblScore(9)"))), 3780);
    QVERIFY(Lbl(&list, QStringLiteral("lblScore(4)"))->Alignment() & Qt::AlignRight);
    QVERIFY(Lbl(&list, QStringLiteral("blbDateLbl"))->font().bold());
    auto *ok = Find<QPushButton>(&list, QStringLiteral("cmdOK"));
    QVERIFY(ok->isDefault());
    QVERIFY2(LabelsTooSmall(&list).isEmpty(), qPrintable(LabelsTooSmall(&list).join(QStringLiteral(", "))));
    list.show();
    ok->click();
    QVERIFY(!list.isVisible());
}

void TestHighScores::equalScoresOlderOnBetterLine()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    // Emil's 154 (2023-08-22) gets two equal neighbours, one older, one newer.
    Sql(file.Path(), QStringLiteral("UPDATE HighScores SET Score = 154, Date = '2024-02-01T09:00:00' WHERE Player = 'Rosa'"));
    Sql(file.Path(), QStringLiteral("UPDATE HighScores SET Score = 154, Date = '2021-02-01T09:00:00' WHERE Player = 'Nora'"));
    QWidget owner;
    frmHighScores list(MakeOwner(owner));
    QVERIFY(!list.LoadFailed());
    // Martha 210, Oskar 199, Lena 188, Victor 176, then the three 154s.
    QCOMPARE(Line(&list, 4).name, QStringLiteral("Nora"));
    QCOMPARE(Line(&list, 5).name, QStringLiteral("Emil"));
    QCOMPARE(Line(&list, 6).name, QStringLiteral("Rosa"));
    QCOMPARE(Line(&list, 7).name, QStringLiteral("Anton"));
}

void TestHighScores::todaysEntriesBold()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    // Rosa's entry is dated 2024-03-09; Anton's is moved to the same day a year earlier.
    TestSupport::FixedClock clock(QDateTime(QDate(2024, 3, 9), QTime(23, 59, 0)));
    Sql(file.Path(), QStringLiteral("UPDATE HighScores SET Date = '2023-03-09T11:56:38' WHERE Player = 'Anton'"));
    QLocale::setDefault(QLocale(QLocale::English));
    QWidget owner;
    frmHighScores list(MakeOwner(owner));
    int boldLines = 0;
    for (int i = 0; i < 10; ++i) {
        const ListLine line = Line(&list, i);
        const bool today = line.name == QLatin1String("Rosa");
        QCOMPARE(line.nameBold, today);
        QCOMPARE(line.scoreBold, today);
        QCOMPARE(line.dateBold, today);
        QVERIFY(!line.placeBold);
        boldLines += line.nameBold ? 1 : 0;
        if (today)
            QCOMPARE(line.date, QStringLiteral("Mar. 9, 2024"));
        if (line.name == QLatin1String("Anton"))
            QCOMPARE(line.date, QStringLiteral("Mar. 9, 2023"));
    }
    QCOMPARE(boldLines, 1);
    QVERIFY2(LabelsTooSmall(&list).isEmpty(), qPrintable(LabelsTooSmall(&list).join(QStringLiteral(", "))));
}

void TestHighScores::fewerRowsLeaveLinesBlank()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    Sql(file.Path(), QStringLiteral("DELETE FROM HighScores WHERE Score > 170"));
    QWidget owner;
    frmHighScores list(MakeOwner(owner));
    QVERIFY(!list.LoadFailed());
    // Six rows fill lines 10 up to 5, lowest at the bottom; lines 1 to 4 stay blank.
    for (int i = 0; i < 4; ++i) {
        const ListLine line = Line(&list, i);
        QVERIFY(line.name.isEmpty() && line.score.isEmpty() && line.date.isEmpty());
        QCOMPARE(line.place, QStringLiteral("%1.").arg(i + 1));
    }
    QCOMPARE(Line(&list, 4).name, QStringLiteral("Rosa"));
    QCOMPARE(Line(&list, 9).name, QStringLiteral("Paul"));
}

void TestHighScores::listWithoutDataFileFails()
{
    TestSupport::TempDataFile none;
    TestSupport::ScriptedMessages messages;
    QWidget owner;
    frmHighScores list(MakeOwner(owner));
    QVERIFY(list.LoadFailed());
    QCOMPARE(messages.asked.size(), 1);
    QCOMPARE(messages.asked[0].title, QStringLiteral("Tarno - Data File Error"));
    QCOMPARE(messages.asked[0].icon, QMessageBox::Critical);
    QVERIFY(!modDatabase::IsOpen());
}

QTEST_MAIN(TestHighScores)
#include "tst_highscores.moc"
