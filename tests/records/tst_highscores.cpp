// The high score check, its name dialog and the high scores window.

#include "RecordsTestSupport.h"
#include "tests/support/TestSupport.h"

#include "game/modGlobalVars.h"
#include "records/CheckHighScore.h"
#include "records/frmHighScoreNotify.h"
#include "records/frmHighScores.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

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
};

void TestHighScores::init()
{
    NewGame({QStringLiteral("< Player 1 >"), QStringLiteral("Ann")});
    modGlobalVars::HighScoreName.clear();
}

void TestHighScores::cleanup() { QLocale::setDefault(QLocale::system()); }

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

QTEST_MAIN(TestHighScores)
#include "tst_highscores.moc"
