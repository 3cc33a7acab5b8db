// The high score check, its name dialog and the high scores window.

#include "RecordsTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/NameKeys.h"

#include "data/modDatabase.h"
#include "ui/SeatEnd.h"
#include "ui/frmHighScoreNotify.h"
#include "ui/frmHighScores.h"

#include <memory>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace RecordsTest;

namespace {

// Checks the path a finished seat's total takes into the high score table:
// SeatEnd::CheckHighScore, the name dialog, the write to the data file and the list window. Tests
// of that path set a total with SetTotal, call CheckHighScore, then compare the windows shown and
// the rows read back by SQL. Handlers for modal windows are registered before the call, because
// they run while it is still under way. Table() is the shared game, started anew by init();
// Table(path) reads the stored rows, lowest first. Where dates matter, a fixed clock decides what
// counts as today.
void Type(QLineEdit *edit, int key, const QString &text)
{
    // The events go straight to the box, whether or not it holds the focus or its window is
    // active. sendEvent returns after delivery, so the text can be checked at once.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &release);
}

// The next control after w that Tab reaches.
QWidget *NextTabStop(QWidget *w)
{
    // The focus chain is a ring: coming back to w means that nothing else takes Tab, and the
    // result is null. Testing the bit also finds controls with a wider policy, such as
    // StrongFocus, which includes TabFocus.
    for (QWidget *next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            return next;
    }
    return nullptr;
}

} // namespace

// The class holds no data of its own. What its tests share is the game in Table() and the default
// locale, which init() and cleanup() reset around each test and each data row.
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

    void withoutDataFileOnlyFirstPlayerIsTold_data();
    void withoutDataFileOnlyFirstPlayerIsTold();
    void datesAreEnglishInEveryLocale_data();
    void datesAreEnglishInEveryLocale();

    // With the data file.
    void qualificationIsStrict_data();
    void qualificationIsStrict();
    void enterAtOnceStoresDisplayName();
    void computerSeatNeverEntered();
    void closedDialogStoresProposedName();
    void twoPlayersOfOneGame_data();
    void twoPlayersOfOneGame();
    void emptyTableNeverQualifies();
    void listRunsFromHighestToLowest();
    void equalScoresOlderOnBetterLine();
    void todaysEntriesBold();
    void fewerRowsLeaveLinesBlank();
    void listWithoutDataFileFails();
    void oddStoredScores_data();
    void oddStoredScores();
    void twoCopiesOfTheGame_data();
    void twoCopiesOfTheGame();

};

void TestHighScores::init()
{
    // Seat 1 has a placeholder name and seat 2 is Ann, so tests that use seat 2 without a NewGame
    // of their own expect Ann as the proposed name. A new game also drops the totals of the test
    // before.
    NewGame({QStringLiteral("< Player 1 >"), QStringLiteral("Ann")});
}

void TestHighScores::cleanup()
{
    // The default locale belongs to the whole process. Qt Test calls cleanup() after a failed
    // check too, so a locale set by one test can't reach the next.
    QLocale::setDefault(QLocale::system());
}

void TestHighScores::nameDialogLayout()
{
    QWidget owner;
    frmHighScoreNotify dlg(MakeOwner(owner), QStringLiteral("Player 1"));
    // The modal scripts address the dialog by this same class name, so a changed name would break
    // them as well.
    QCOMPARE(QString::fromLatin1(dlg.metaObject()->className()), QStringLiteral("frmHighScoreNotify"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Tarno - High Score"));
    QCOMPARE(Twips::Width(&dlg), 2760);
    QCOMPARE(Twips::Height(&dlg), 1965);
    QVERIFY(CentredOn(&dlg, &owner));

    auto *ok = Find<QPushButton>(&dlg, QStringLiteral("cmdOK"));
    auto *name = Find<QLineEdit>(&dlg, QStringLiteral("txtName"));
    QCOMPARE(name->text(), QStringLiteral("Player 1"));
    // At most 12 whole characters, whatever way text comes (tst_pastes);
    // no limit in UTF-16 units that could cut a character in half.
    QVERIFY(name->maxLength() > 2 * 12);
    // With so loose a limit in units, a validator has to be there to judge the text.
    QVERIFY(name->validator());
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

// The rows come from a shared helper and fill the columns before, keys and after that the test
// fetches.
void TestHighScores::nameFilterKeys_data() { TestSupport::NameBoxKeyRows(); }

// Keys go where the keyboard sends them: to the control holding the focus.
void TestHighScores::nameFilterKeys()
{
    QFETCH(QString, before);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);

    QWidget owner;
    frmHighScoreNotify dlg(MakeOwner(owner), before);
    dlg.show();
    // The application has a focus widget only while one of its windows is active, so the test must
    // wait before it sets and checks the focus.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    auto *name = Find<QLineEdit>(&dlg, QStringLiteral("txtName"));
    // OK holds the focus at first. The mouse reason matters: a QLineEdit entered by Tab selects
    // its whole text, and the first key would then replace the name instead of editing it.
    name->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), name);
    QVERIFY(TestSupport::PressKeys(keys));
    QCOMPARE(name->text(), after);
}

void TestHighScores::enterAtOnceKeepsProposedName()
{
    QWidget owner;
    frmHighScoreNotify dlg(MakeOwner(owner), QStringLiteral("Player 2"));
    dlg.show();
    // The focus is on OK, so Return confirms at once and the name box is never entered.
    QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.Name(), QStringLiteral("Player 2"));
}

void TestHighScores::typedNameGoesOutUnchanged()
{
    QWidget owner;
    frmHighScoreNotify dlg(MakeOwner(owner), QStringLiteral("Ann"));
    dlg.show();
    auto *name = Find<QLineEdit>(&dlg, QStringLiteral("txtName"));
    // With everything selected, the first key replaces the proposed name.
    name->selectAll();
    // The key code is the same for both cases of a letter; the event's text decides what is
    // inserted.
    for (QChar c : QStringLiteral("bo B "))
        Type(name, c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(Qt::Key_B), QString(c));
    Find<QPushButton>(&dlg, QStringLiteral("cmdOK"))->click();
    QCOMPARE(dlg.Name(), QStringLiteral("bo B ")); // not trimmed, case as typed
    QVERIFY(!dlg.isVisible());
}

void TestHighScores::closedOtherwiseKeepsProposedName()
{
    QWidget owner;
    frmHighScoreNotify dlg(MakeOwner(owner), QStringLiteral("Ann"));
    dlg.show();
    auto *name = Find<QLineEdit>(&dlg, QStringLiteral("txtName"));
    // Position 3 is the end of "Ann", so the key makes it "Anna".
    name->setCursorPosition(3);
    Type(name, Qt::Key_A, QStringLiteral("a"));
    QCOMPARE(name->text(), QStringLiteral("Anna"));
    dlg.close();
    // The box still read "Anna", but Name() gives the proposed name: edits count when OK confirms
    // them, not when the window is closed.
    QCOMPARE(dlg.Name(), QStringLiteral("Ann"));
}

void TestHighScores::withoutDataFileOnlyFirstPlayerIsTold_data()
{
    QTest::addColumn<QStringList>("seats");
    // 0 stands for nobody, when all seats are the computer's.
    QTest::addColumn<int>("told"); // the seat that hears of the missing file
    const QString computer = modCommon::ComputerName();
    QTest::newRow("the first seat") << QStringList{"< Player 1 >", "Ann", "Bob"} << 1;
    // The computer keeps no high scores: the first person's seat is told.
    QTest::newRow("after a computer seat") << QStringList{computer, "Ann", "Bob"} << 2;
    QTest::newRow("after two computer seats") << QStringList{computer, computer, "Bob"} << 3;
    QTest::newRow("computer seats only") << QStringList{computer, computer, computer} << 0;
}

void TestHighScores::withoutDataFileOnlyFirstPlayerIsTold()
{
    QFETCH(QStringList, seats);
    QFETCH(int, told);
    NewGame(seats);
    // CreateFresh isn't called, so there is no data file to open.
    TestSupport::TempDataFile none;
    TestSupport::ScriptedMessages messages;
    TestSupport::ScriptedModals modals;
    QWidget owner;

    // The seats are checked in turn, as at the end of a game. For told = 2 the message count runs
    // 0, 1, 1: the computer's seat is silent, the second seat gets the message and the third
    // doesn't get it again.
    for (int p = 1; p <= int(seats.size()); ++p) {
        SetTotal(p, 400);
        SeatEnd::CheckHighScore(Table(), qint16(p), &owner);
        QCOMPARE(messages.asked.size(), p >= told && told > 0 ? 1 : 0);
    }
    if (told > 0) {
        const TestSupport::AskedMessage m = messages.asked.first();
        QCOMPARE(m.title, QStringLiteral("Tarno - Data File Error"));
        QCOMPARE(m.text, QStringLiteral("There was an error opening the data file.\r\nHigh scores will not be saved."));
        QCOMPARE(m.icon, QMessageBox::Critical);
        QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // With no table to compare against, 400 points must not open the name dialog either.
    QVERIFY(modals.shown.isEmpty());
}

namespace {

// The table as the game keeps it, lowest first.
QList<QVariantList> Table(const QString &path)
{
    // The dates are stored as text from year down to second, so sorting them as text sorts them by
    // time.
    return Sql(path, QStringLiteral("SELECT Player, Score, Date FROM HighScores ORDER BY Score, Date"));
}

// The format of the file's Date column: whole seconds and no time zone. Expected dates go through
// here to match the stored text exactly.
QString Stored(const QDateTime &when) { return when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

// The "now" that tests give to the fixed clock. The odd seconds show that the time is stored to
// the second.
const QDateTime Noon(QDate(2024, 5, 17), QTime(12, 30, 5));

// One line of the list window as text and boldness, copied out of the labels so that it can be
// kept after the window has closed.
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

void TestHighScores::datesAreEnglishInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    // The locales' own abbreviations: "Nov.", "Dez.", "Juni", "déc.", "Sept"...
    const struct { const char *locale; QDate date; const char *shown; } rows[] = {
        {"en_US", QDate(2000, 1, 1), "Jan. 1, 2000"},
        {"en_US", QDate(1999, 12, 31), "Dec. 31, 1999"},
        {"en_GB", QDate(2023, 9, 18), "Sep. 18, 2023"},
        {"de_DE", QDate(2023, 11, 4), "Nov. 4, 2023"},
        {"de_DE", QDate(2022, 12, 30), "Dec. 30, 2022"},
        {"de_DE", QDate(2023, 6, 18), "Jun. 18, 2023"},
        {"de_DE", QDate(2021, 5, 3), "May. 3, 2021"},
        {"fr_FR", QDate(2022, 12, 2), "Dec. 2, 2022"},
        {"fr_FR", QDate(2024, 2, 29), "Feb. 29, 2024"},
        {"es_ES", QDate(2024, 3, 9), "Mar. 9, 2024"},
        {"ru_RU", QDate(2024, 7, 14), "Jul. 14, 2024"},
        {"ja_JP", QDate(2024, 8, 1), "Aug. 1, 2024"},
        {"ar_EG", QDate(2024, 10, 10), "Oct. 10, 2024"},
        {"fa_IR", QDate(2024, 4, 21), "Apr. 21, 2024"},
    };
    // The system's own locale, whatever LANG says (ctest runs this once more in German).
    QTest::newRow("system locale") << QString() << QDate(2023, 11, 4) << "Nov. 4, 2023";
    for (const auto &r : rows)
        QTest::addRow("%s %s", r.locale, r.shown) << QString::fromLatin1(r.locale) << r.date << QString::fromLatin1(r.shown);
}

// Through the window: the entry's line shows the date in English.
void TestHighScores::datesAreEnglishInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    TestSupport::FixedClock clock(Noon);
    Sql(file.Path(), QStringLiteral("UPDATE HighScores SET Score = 999, Date = ? WHERE Player = 'Rosa'"),
        {QDateTime(date, QTime(21, 15, 0)).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))});
    // Set before the window is built, since its constructor fills the lines. An empty name stands
    // for the system's locale.
    QLocale::setDefault(locale.isEmpty() ? QLocale::system() : QLocale(locale));
    QWidget owner;
    frmHighScores list(MakeOwner(owner));
    QVERIFY(!list.LoadFailed());
    QCOMPARE(Lbl(&list, QStringLiteral("lblPlayerName(0)"))->Caption(), QStringLiteral("Rosa"));
    QCOMPARE(Lbl(&list, QStringLiteral("lblDate(0)"))->Caption(), shown);
    // The formatting function is also checked on its own, against the same text as the label.
    QCOMPARE(frmHighScores::FormatDate(date), shown);
}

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
    // Taken before the check, to tell an overwritten row from an untouched one.
    const auto before = Table(file.Path());
    QCOMPARE(before.size(), 10);

    QString proposed;
    // The handler runs inside CheckHighScore, so the locals it captures by reference are still
    // alive.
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
    // -1 means that the name was not found on any line.
    int shownAt = -1;
    // The labels have to be read inside the handler, while the list window exists; the comparisons
    // come after it is closed.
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
    SeatEnd::CheckHighScore(Table(), 2, &owner);

    QVERIFY(messages.asked.isEmpty());
    QVERIFY(!modDatabase::IsOpen());
    const auto after = Table(file.Path());
    QCOMPARE(after.size(), 10);
    // A total that doesn't qualify leaves no trace: no window and no changed row.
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
    // Sorts as the query in Table(path) does, by score and then by date, so both lists can be
    // compared row by row.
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
    // The entry was dated by the fixed clock and the list compares with that same clock, so it
    // counts as today's. The place number stays plain even then.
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
    SeatEnd::CheckHighScore(Table(), 2, &owner);
    // 300 beats the fresh table's top score of 210, so the new row is the last one. The name is
    // stored without the angle brackets of the placeholder.
    QCOMPARE(Table(file.Path()).last()[0].toString(), QStringLiteral("Player 2"));
    QCOMPARE(Table(file.Path()).last()[1].toInt(), 300);
}

// A computer seat's total, however high, never enters the table.
void TestHighScores::computerSeatNeverEntered()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    TestSupport::ScriptedMessages messages;
    TestSupport::ScriptedModals modals;
    NewGame({modCommon::ComputerName(), QStringLiteral("Ann")});
    const auto before = Table(file.Path());
    // 700 would beat the whole table, so it can't be the score that keeps the seat out.
    SetTotal(1, 700);
    QWidget owner;
    SeatEnd::CheckHighScore(Table(), 1, &owner);
    QVERIFY(modals.shown.isEmpty());
    QVERIFY(messages.asked.isEmpty());
    QVERIFY(!modDatabase::IsOpen());
    QCOMPARE(Table(file.Path()), before);
    // The person after it is checked as ever.
    SetTotal(2, 700);
    SeatEnd::CheckHighScore(Table(), 2, &owner);
    QCOMPARE(modals.shown, (QStringList{QStringLiteral("frmHighScoreNotify"), QStringLiteral("frmHighScores")}));
    QCOMPARE(Table(file.Path()).last()[0].toString(), QStringLiteral("Ann"));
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
    // 300 qualifies. Closing the name dialog doesn't give up the entry: it is stored all the same,
    // under "Ann" and not the edited "Anna".
    SetTotal(2, 300);
    QWidget owner;
    SeatEnd::CheckHighScore(Table(), 2, &owner);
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
    // Both totals are known before the first check, yet the second must be judged against the
    // table as the first one left it.
    SetTotal(1, first);
    SetTotal(2, second);
    QWidget owner;
    SeatEnd::CheckHighScore(Table(), 1, &owner);
    // A minute later, so that the two entries can be told apart by their dates.
    clock.Set(Noon.addSecs(60));
    SeatEnd::CheckHighScore(Table(), 2, &owner);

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
    // Bob is in the table exactly when a second dialog was shown.
    QCOMPARE(names.contains(QStringLiteral("Bob")), dialogs == 2);
    // Ann's row must keep the time of her own entry after the second check has run.
    QCOMPARE(table.at(names.indexOf(QStringLiteral("Ann")))[2].toString(), Stored(Noon));
    if (dialogs == 2)
        QCOMPARE(table.at(names.indexOf(QStringLiteral("Bob")))[2].toString(), Stored(Noon.addSecs(60)));
}

void TestHighScores::emptyTableNeverQualifies()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    // A new entry takes the place of an existing row. With no rows there is none to beat or
    // replace, so even 900 isn't entered and the table stays empty.
    Sql(file.Path(), QStringLiteral("DELETE FROM HighScores"));
    TestSupport::ScriptedMessages messages;
    TestSupport::ScriptedModals modals;
    SetTotal(1, 900);
    QWidget owner;
    SeatEnd::CheckHighScore(Table(), 1, &owner);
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
    // Each name carries its score, so a line that mixed up two rows would show. The dates are made
    // from k: 420 has k = 6, which gives 2023-07-07. All lie in 2023 while the clock says 2024, so
    // no line may be bold.
    for (int k = 0; k < 10; ++k)
        Sql(file.Path(), QStringLiteral("INSERT INTO HighScores (Player, Score, Date) VALUES (?, ?, ?)"),
            {QStringLiteral("P%1").arg(scores[k]), scores[k], QStringLiteral("2023-0%1-0%1T10:00:00").arg(k % 9 + 1)});

    QWidget owner;
    frmHighScores list(MakeOwner(owner));
    QVERIFY(!list.LoadFailed());
    // The window has read its rows and closed the file by the time its constructor returns.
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
    // Shown just for this step, so that the click on OK has a visible window to close.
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
        // One flag decides all three labels of a line: name, score and date are bold together or
        // not at all. Anton's line has the right day and month but the wrong year, so it must stay
        // plain.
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
    // Guards against a list without Rosa's line, where the loop would pass with nothing bold.
    QCOMPARE(boldLines, 1);
    // Measured again here because bold text is usually wider than plain text in the same label.
    QVERIFY2(LabelsTooSmall(&list).isEmpty(), qPrintable(LabelsTooSmall(&list).join(QStringLiteral(", "))));
}

void TestHighScores::fewerRowsLeaveLinesBlank()
{
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    // Removes 210, 199, 188 and 176, so Rosa's 165 becomes the highest of the six that are left.
    Sql(file.Path(), QStringLiteral("DELETE FROM HighScores WHERE Score > 170"));
    QWidget owner;
    frmHighScores list(MakeOwner(owner));
    QVERIFY(!list.LoadFailed());
    // Six rows fill lines 10 up to 5, lowest at the bottom; lines 1 to 4 stay blank.
    for (int i = 0; i < 4; ++i) {
        const ListLine line = Line(&list, i);
        QVERIFY(line.name.isEmpty() && line.score.isEmpty() && line.date.isEmpty());
        // The place numbers belong to the lines and not to the rows, so blank lines keep theirs.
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
    // The constructor itself tries to load the list and reports the error. LoadFailed() then tells
    // the caller that there is nothing to show.
    frmHighScores list(MakeOwner(owner));
    QVERIFY(list.LoadFailed());
    QCOMPARE(messages.asked.size(), 1);
    QCOMPARE(messages.asked[0].title, QStringLiteral("Tarno - Data File Error"));
    QCOMPARE(messages.asked[0].icon, QMessageBox::Critical);
    QVERIFY(!modDatabase::IsOpen());
}

void TestHighScores::oddStoredScores_data()
{
    QTest::addColumn<QString>("stored"); // Paul's score, an SQL literal
    QTest::addColumn<bool>("damaged");
    // The damaged kinds cover both ends of the range, a fraction, text and NULL. The two sound
    // rows at the end are the controls, and 1270 against 1271 marks the exact upper limit.
    QTest::newRow("1e10") << "1e10" << true;
    QTest::newRow("negative") << "-5" << true;
    QTest::newRow("above every total") << "1271" << true;
    QTest::newRow("99999") << "99999" << true;
    QTest::newRow("a fraction") << "12.5" << true;
    QTest::newRow("text") << "'many'" << true;
    QTest::newRow("NULL") << "NULL" << true;
    QTest::newRow("sound: 120") << "120" << false;
    QTest::newRow("sound: the top total") << "1270" << false;
}

// A score the game cannot make is a damaged entry: its line stays blank and
// it is the first to give way to a new entry.
void TestHighScores::oddStoredScores()
{
    QFETCH(QString, stored);
    QFETCH(bool, damaged);
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    TestSupport::FixedClock clock(Noon);
    QLocale::setDefault(QLocale(QLocale::English));
    bool ok = false;
    // The literal is put into the statement itself, since a bound string would store text where a
    // number or NULL is meant. The flag makes sure that the odd value was really written.
    Sql(file.Path(), QStringLiteral("UPDATE HighScores SET Score = %1 WHERE Player = 'Paul'").arg(stored), {}, &ok);
    QVERIFY(ok);
    // The scores of the other nine entries, highest first, as the list shows them.
    QStringList others{QStringLiteral("210"), QStringLiteral("199"), QStringLiteral("188"), QStringLiteral("176"),
                       QStringLiteral("165"), QStringLiteral("154"), QStringLiteral("143"), QStringLiteral("137"),
                       QStringLiteral("128")};
    {
        // The list is looked at in a block of its own, so the window is gone before the check
        // below writes to the table.
        QWidget owner;
        frmHighScores list(MakeOwner(owner));
        QVERIFY(!list.LoadFailed());
        QStringList scores;
        for (int i = 0; i < 10; ++i)
            scores.append(Line(&list, i).score);
        // A damaged score leaves a blank as the tenth line, below all the sound ones. A sound 1270
        // goes in at index 0, and 120 at index 9.
        QStringList expected = others;
        if (damaged)
            expected.append(QString());
        else
            expected.insert(stored == QLatin1String("1270") ? 0 : 9, stored);
        QCOMPARE(scores, expected);
        // With 1270 Paul moves to the top, which leaves Greta's 128 on the last line.
        QCOMPARE(Line(&list, 9).name, damaged ? QString() : (stored == QLatin1String("1270") ? QStringLiteral("Greta")
                                                                                          : QStringLiteral("Paul")));
    }

    // A total of 100 beats only a damaged entry.
    TestSupport::ScriptedMessages messages;
    TestSupport::ScriptedModals modals;
    // 100 is below the lowest sound score in either case, so it can get in just by taking the
    // place of a damaged entry.
    SetTotal(2, 100);
    QWidget owner;
    SeatEnd::CheckHighScore(Table(), 2, &owner);
    QVERIFY(messages.asked.isEmpty());
    const QStringList entered{QStringLiteral("frmHighScoreNotify"), QStringLiteral("frmHighScores")};
    QCOMPARE(modals.shown, damaged ? entered : QStringList());
    // The damaged row is replaced, not joined by another: the table keeps its ten rows.
    QCOMPARE(Sql(file.Path(), QStringLiteral("SELECT count(*) FROM HighScores"))[0][0].toInt(), 10);
    QCOMPARE(Sql(file.Path(), QStringLiteral("SELECT Player FROM HighScores WHERE Score = 100")),
             damaged ? QList<QVariantList>{{QStringLiteral("Ann")}} : QList<QVariantList>{});
    // Paul's row is the one that gave way; when his score is sound it is still there.
    QCOMPARE(Sql(file.Path(), QStringLiteral("SELECT count(*) FROM HighScores WHERE Player = 'Paul'"))[0][0].toInt(),
             damaged ? 0 : 1);
}

void TestHighScores::twoCopiesOfTheGame_data()
{
    QTest::addColumn<int>("mine");   // this copy's total, its name dialog open first
    QTest::addColumn<int>("theirs"); // the other copy's, entered meanwhile
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<bool>("mineEntered");
    // The fresh table's two lowest entries are Paul's 120 and Greta's 128.
    QTest::newRow("both qualify: each takes a place") << 130 << 140 << QStringList{"Paul", "Greta"} << true;
    QTest::newRow("mine equals the new lowest") << 128 << 140 << QStringList{"Paul"} << false;
    QTest::newRow("mine no longer qualifies") << 125 << 140 << QStringList{"Paul"} << false;
    // Theirs became the lowest entry: mine pushes it out in turn.
    QTest::newRow("theirs is then the lowest") << 300 << 121 << QStringList{"Paul", "Bea"} << true;
}

// Two copies on one file, both in the name dialog at once: the second write
// decides against the table as the first left it.
void TestHighScores::twoCopiesOfTheGame()
{
    QFETCH(int, mine);
    QFETCH(int, theirs);
    QFETCH(QStringList, gone);
    QFETCH(bool, mineEntered);
    TestSupport::TempDataFile file;
    QVERIFY(file.CreateFresh());
    TestSupport::FixedClock clock(Noon);
    TestSupport::ScriptedMessages messages;
    TestSupport::ScriptedModals modals;
    QStringList theirSteps;
    // This copy has already found its total good enough and is waiting for a name. The other copy
    // runs from start to finish inside the handler, so its entry is stored before this one is
    // written.
    modals.OnNext(QStringLiteral("frmHighScoreNotify"), [&](QDialog *) {
        QProcess other;
        other.start(QStringLiteral(TARNO_SECONDCOPY),
                    {QStringLiteral("highscore"), file.Path(), QStringLiteral("Bea"), QString::number(theirs)});
        // A failed QVERIFY leaves just the handler, not the test. theirSteps then stays empty, and
        // the comparison after the check fails.
        QVERIFY(other.waitForFinished(20000));
        theirSteps = QString::fromLocal8Bit(other.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    });
    SetTotal(2, mine);
    QWidget owner;
    SeatEnd::CheckHighScore(Table(), 2, &owner);

    // The other copy got through its own name dialog and list, so the file was not locked against
    // it while this dialog was open.
    QCOMPARE(theirSteps, (QStringList{QStringLiteral("shown frmHighScoreNotify"), QStringLiteral("shown frmHighScores"),
                                      QStringLiteral("done")}));
    QVERIFY(messages.asked.isEmpty());
    QStringList shown{QStringLiteral("frmHighScoreNotify")};
    // The name dialog appears in each row, because the total qualified at first. The list follows
    // only if the entry was really written; losing the place meanwhile brings no message.
    if (mineEntered)
        shown.append(QStringLiteral("frmHighScores"));
    QCOMPARE(modals.shown, shown);
    const auto table = Table(file.Path());
    // Whoever wins, entries replace rows, so two copies together still leave ten.
    QCOMPARE(table.size(), 10);
    QStringList names;
    for (const QVariantList &row : table)
        names.append(row[0].toString());
    QCOMPARE(names.contains(QStringLiteral("Ann")), mineEntered);
    // Each of the three names must be either in the table or among the overwritten ones, never
    // both or neither.
    for (const QString &name : {QStringLiteral("Paul"), QStringLiteral("Greta"), QStringLiteral("Bea")})
        QVERIFY2(names.contains(name) != gone.contains(name), qPrintable(name + QLatin1String(": ") + names.join(QLatin1Char(','))));
    if (mineEntered)
        QCOMPARE(Sql(file.Path(), QStringLiteral("SELECT Score FROM HighScores WHERE Player = 'Ann'")),
                 (QList<QVariantList>{{mine}}));
}

// The tests build real windows, so they need the full QApplication that this macro creates.
QTEST_MAIN(TestHighScores)
#include "tst_highscores.moc"
