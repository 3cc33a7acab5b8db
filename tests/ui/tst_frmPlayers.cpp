// The players dialog, driven through its real controls.

#include "ui/frmPlayers.h"
#include "ui/RosterModel.h"
#include "game/Language.h"
#include "data/modDatabase.h"
#include "game/Seams.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "tests/support/DialogParts.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/MainParts.h"
#include "tests/support/NameKeys.h"
#include "tests/support/TestSupport.h"
#include "ui/Controls.h"
#include "ui/frmMain.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractItemView>
#include <QSet>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <random>

using namespace TestSupport;

// Opens the players dialog on a throwaway data file, works it through its combo boxes, buttons and
// keys, and compares rows, sizes, messages and stored names with what is expected. A test lays
// down the file with UseRoster(), sets the seats with SetPlayerNames() and then builds the dialog
// from g_seats, in that order, because the dialog takes both in while it is constructed.
// RowRuleViolation() works out afresh what the rows should show and offer, so many tests call it
// after each step. Tests that go through the main window register it with Watched, and from then
// on seats are written to and read from its game. init() and cleanup() put the seats and the file
// back around each data row.
Q_DECLARE_METATYPE(QMessageBox::Icon)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Rows are compared by their whole text, so the blanks and angle brackets count. A name typed in
// the box loses its brackets and is stored as "None", so it stays distinct from this entry.
const QString None = QStringLiteral("< None >");
const QString P1 = QStringLiteral("< Player 1 >");
const QString P2 = QStringLiteral("< Player 2 >");
const QString P3 = QStringLiteral("< Player 3 >");
// Unlike a roster name this may stand in several rows at once, so the checks below exempt it from
// the rule against duplicates.
const QString ComputerSeat = QStringLiteral("< Computer >");

// The seats a dialog opens with, and the main window under test if any,
// whose game then holds them.
QStringList g_seats;
// Not owned. Watched sets and clears it, and while it is null the seats live in g_seats alone.
frmMain *g_main = nullptr;

// Scope guard that points the seat helpers at a main window. Declare it after the frmMain it
// watches: locals are destroyed in reverse order, so g_main is null again before the window goes
// away.
struct Watched
{
    explicit Watched(frmMain &main) { g_main = &main; }
    ~Watched() { g_main = nullptr; }
};

// Call this before constructing the dialog, which gets g_seats as an argument. In a test with a
// main window call it after Watched, or the game keeps its earlier seats and the dialog opened
// from the menu shows those.
void SetPlayerNames(const QStringList &names)
{
    g_seats = names;
    if (g_main)
        TurnOf(*g_main).SetSeats(names);
}

// The seats as they stand: the main window's, or what the dialog's Play chose.
QStringList CurrentPlayerNames(const frmPlayers *d = nullptr)
{
    // A watched window wins over the dialog, since a menu-driven Play has already handed its
    // choice to the game by the time the test asks.
    if (g_main)
        return TurnOf(*g_main).GameState().Entries();
    // A dialog that is still open or was rejected falls through to g_seats, so a test can show
    // that nothing was played by getting the opening seats back.
    if (d && d->result() == QDialog::Accepted && !d->Chosen().isEmpty())
        return d->Chosen();
    return g_seats;
}

// Keeps the list's own order, so comparing the result checks the order of the entries as well as
// their presence.
QStringList Items(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

// What the eight rows show; a hidden row shows nothing.
QStringList Shown(const frmPlayers &d)
{
    // The result has one text per row, so an index in it is also a row number counted from 0. A
    // hidden row has no selection and contributes an empty text, which keeps the positions
    // aligned.
    QStringList shown;
    for (const QComboBox *row : TestSupport::SeatRows(d))
        shown.append(row->currentText());
    return shown;
}

// A user's choice in a row; false when the row does not offer the entry.
bool Choose(frmPlayers &d, int row, const QString &entry)
{
    QComboBox *list = TestSupport::SeatRow(d, row);
    // The match is exact and case-sensitive, and the first hit counts. Visibility is not looked
    // at: a hidden row holds entries too, so a caller that cares must check isVisibleTo() first,
    // as rowRules() does.
    const int at = int(Items(list).indexOf(entry));
    if (at < 0)
        return false;
    // Changing the index makes the box send its change signal, through which the dialog applies
    // its row rules before this call returns. Choosing the entry that is already current sends no
    // signal and so changes nothing.
    list->setCurrentIndex(at);
    return true;
}

// Takes its list by value and returns the sorted copy, so the caller's roster keeps its own order.
QStringList SortedByCodes(QStringList names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        // Compares character codes, not the user's locale: digits come before capitals, capitals
        // before small letters, and accented letters after both. "7up", "Al 2", "Amy", "amy",
        // "Émile" is therefore in order.
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}

// Checks every rule the rows must keep, from what the dialog shows: rows
// filled from the top, the next one empty and the rest hidden; "< None >" on
// top of exactly the first empty row and the last filled row from row 2 on;
// each row offering its own placeholder and every roster name no other row
// has chosen, in order; the dialog grown by 360 twips for each row from the
// third on. Returns what is wrong, or an empty text.
QString RowRuleViolation(const frmPlayers &d, const QStringList &roster)
{
    const QStringList shown = Shown(d);
    int filled = 0;
    // Counts from the top and stops at the first gap: "< Player 1 >", "Cid", "< None >" gives 2.
    // The bound comes first so that eight filled rows end the loop at 8 without reading past the
    // list. A filled row below a gap is not counted and is caught further down as a selection in a
    // hidden row.
    while (filled < frmPlayers::Rows && !shown.at(filled).isEmpty() && shown.at(filled) != None)
        ++filled;
    // Row 1 is never given "< None >" below, so a dialog without a first player breaks the rules
    // whatever the other rows show.
    if (filled == 0)
        return QStringLiteral("row 1 is empty");

    QStringList chosen;
    for (int i = 0; i < filled; ++i) {
        // A row's own placeholder and the computer entry need no place in the roster and may not
        // be reported as duplicates. Another seat's placeholder is not exempt: "< Player 2 >" in
        // row 1 fails the roster test that follows.
        if (shown.at(i) != modCommon::PlaceholderName(i + 1) && shown.at(i) != ComputerSeat) {
            if (!roster.contains(shown.at(i)))
                return QStringLiteral("row %1 shows %2").arg(i + 1).arg(shown.at(i));
            if (chosen.contains(shown.at(i)))
                return QStringLiteral("%1 is shown twice").arg(shown.at(i));
            chosen.append(shown.at(i));
        }
    }

    // One empty row is open below the filled ones, up to the limit: 3 filled rows make 4 visible,
    // and 8 filled rows stay at 8.
    const int visible = qMin(filled + 1, frmPlayers::Rows);
    for (int i = 0; i < frmPlayers::Rows; ++i) {
        const QComboBox *row = TestSupport::SeatRow(d, i);
        // isVisibleTo() tells whether the control would show if the dialog did, so the check also
        // works on a dialog that was never shown. The label must follow its row.
        if (row->isVisibleTo(&d) != (i < visible) || TestSupport::SeatLabel(d, i)->isVisibleTo(&d) != (i < visible))
            return QStringLiteral("row %1 visible: %2").arg(i + 1).arg(row->isVisibleTo(&d));
        // With eight filled rows no index equals the count, so a full dialog has no empty row to
        // check.
        if (i == filled && shown.at(i) != None)
            return QStringLiteral("row %1 shows %2 instead of < None >").arg(i + 1).arg(shown.at(i));
        // Tests the index rather than the text, because an empty text alone would not prove that
        // the row has no selection.
        if (i > filled && row->currentIndex() != -1)
            return QStringLiteral("hidden row %1 has a selection").arg(i + 1);

        QStringList expected;
        // With 3 filled rows this matches indexes 3 and 2, the empty row and the last filled one.
        // With 1 filled row it matches only index 1, since the first row can be changed but not
        // emptied. Rows in the middle do not get the entry, which keeps gaps from forming.
        if (i == filled || (i == filled - 1 && i >= 1))
            expected.append(None);
        expected.append(modCommon::PlaceholderName(i + 1));
        expected.append(ComputerSeat);
        QStringList free = roster;
        // Takes away what the other filled rows show but leaves the row's own choice, which must
        // stay in its list to be current. Hidden rows lie outside the range of j and so lose every
        // chosen name. Placeholders and computer seats are not roster names, so removing them does
        // nothing.
        for (int j = 0; j < filled; ++j) {
            if (j != i)
                free.removeAll(shown.at(j));
        }
        // Only the roster part is sorted; the row's own entries stay in front. Sorting the whole
        // list would put a name such as "1st" above "< None >", as digits have lower codes than
        // "<".
        expected += SortedByCodes(free);
        if (Items(row) != expected)
            return QStringLiteral("row %1 offers [%2], expected [%3]")
                .arg(i + 1).arg(Items(row).join(QLatin1Char('|')), expected.join(QLatin1Char('|')));
    }

    // Two visible rows fit the opening size. With 3 filled rows 4 are visible, so growth is 2 ×
    // 360 = 720 and the expected dialog height is 2685 + 720 = 3405.
    const int growth = frmPlayers::RowGrowth * qMax(0, visible - 2);
    // Everything below the rows moves down by the same amount and the width stays fixed. The
    // add/remove frame and the note are both measured even though one of them may be hidden, so
    // the hidden one has to be kept in step too.
    const struct { const char *what; int actual; int expected; } sizes[] = {
        {"dialog height", Twips::Height(&d), 2685 + growth},
        {"dialog width", Twips::Width(&d), 3615},
        {"frame height", Twips::Height(TestSupport::Frame(d, "fraCurrentPlayers")), 1095 + growth},
        {"cmdPlay top", Twips::Top(TestSupport::Button(d, "cmdPlay")), 2190 + growth},
        {"cmdCancel top", Twips::Top(TestSupport::Button(d, "cmdCancel")), 2190 + growth},
        {"fraAddRemove top", Twips::Top(TestSupport::Frame(d, "fraAddRemove")), 1335 + growth},
        {"lblNote top", Twips::Top(TestSupport::Caption(d, "lblNote")), 1410 + growth},
    };
    for (const auto &s : sizes) {
        if (s.actual != s.expected)
            return QStringLiteral("%1 is %2, expected %3").arg(QLatin1String(s.what)).arg(s.actual).arg(s.expected);
    }
    // The roster object and the add/remove box must agree and hold the full roster: names chosen
    // in a row disappear from the other rows but stay listed here.
    if (TestSupport::Roster(d)->List().Names() != SortedByCodes(roster) || Items(TestSupport::AddRemoveBox(d)) != TestSupport::Roster(d)->List().Names())
        return QStringLiteral("roster lists [%1] / [%2]")
            .arg(TestSupport::Roster(d)->List().Names().join(QLatin1Char('|')), Items(TestSupport::AddRemoveBox(d)).join(QLatin1Char('|')));
    return QString();
}

// The roster rows of the data file, without the shared row.
QStringList StoredRoster()
{
    QStringList names;
    // This marker is in no expected roster, so a file that will not open fails the comparison with
    // a readable text instead of passing for an empty roster.
    if (!modDatabase::OpenDataFile(false))
        return {QStringLiteral("<no data file>")};
    modDatabase::Recordset rs(QStringLiteral("Player"), {QStringLiteral("PlayerName")});
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        names.append(rs.Field(QStringLiteral("PlayerName")).toString());
    modDatabase::CloseDataFile();
    names.removeAll(QStringLiteral("< Player >"));
    // Sorted so that comparisons do not depend on the order of the records. The expected list has
    // to be in code order too.
    return SortedByCodes(names);
}

// One text covers the number, order and titles of the messages: a removal that asks and then
// cannot save gives the two titles with a bar between them. No message at all gives an empty text.
QString Titles(const QList<AskedMessage> &asked)
{
    QStringList titles;
    for (const auto &m : asked)
        titles.append(m.title);
    return titles.join(QLatin1Char('|'));
}

} // namespace

// Qt Test runs the private slots, calling a slot with a matching _data function once per row of
// its table. Each run has a fresh set of locals, so what carries over is m_file and the two
// globals, which init(), cleanup() and Watched reset.
class tst_frmPlayers : public QObject
{
    Q_OBJECT

private:
    // A fresh data file holding the roster (none: no data file at all).
    std::optional<TempDataFile> m_file;
    bool UseRoster(const std::optional<QStringList> &roster);

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layoutAtStart_data();
    void layoutAtStart();
    void computerSeatNames_data();
    void computerSeatNames();
    void computerSeatNamesInTheLanguageShown_data();
    void computerSeatNamesInTheLanguageShown();
    void windowAndControls();
    void captionsFit();
    void tabOrder();

    void rowRules_data();
    void rowRules();
    void growthAndShrinkage();
    void rosterNameTakenAndPutBack();
    void keyboardChoiceRunsTheRules();

    void keyFilter_data();
    void keyFilter();
    void inputMethodText_data();
    void inputMethodText();
    void typedNameIsAddedAsFiltered_data();
    void typedNameIsAddedAsFiltered();

    void add_data();
    void add();
    void addAndRemoveWithoutTheFile();

    void remove_data();
    void remove();

    void withoutDataFile();
    void dataFileThatCannotBeWritten_data();
    void dataFileThatCannotBeWritten();

    void play_data();
    void play();
    void enterPlays_data();
    void enterPlays();
    void enterInTheNameBoxAdds_data();
    void enterInTheNameBoxAdds();
    void accessKeys_data();
    void accessKeys();
    void accessKeysDoNotClash_data();
    void accessKeysDoNotClash();
    void closeKeepsTheGame();
    void placedOverTheMainWindow();
    void rememberedPlayersSurviveARestart();
    void bigRosterInCodeOrder();
    void openListReadsOnlyWhatItShows();
    void letterKeyFindsAName_data();
    void letterKeyFindsAName();
    void letterKeyInRosterListFindsAName_data();
    void letterKeyInRosterListFindsAName();

};

// An empty list and no list differ: the first makes a data file without names, the second leaves
// the dialog no file to find. Returns false when the file cannot be created or opened or a name is
// not stored, so callers wrap it in QVERIFY.
bool tst_frmPlayers::UseRoster(const std::optional<QStringList> &roster)
{
    // Replaces any earlier temporary file. It happens even when no roster is wanted, so that the
    // dialog still meets the temporary setup, just without a data file in it.
    m_file.emplace();
    if (!roster)
        return true;
    if (!m_file->CreateFresh() || !modDatabase::OpenDataFile(false))
        return false;
    bool ok = true;
    for (const QString &name : *roster) {
        modDatabase::Recordset rs(QStringLiteral("Player"), {QStringLiteral("PlayerName"), QStringLiteral("LowScore")});
        rs.AddNew();
        rs.SetField(QStringLiteral("PlayerName"), name);
        // The same value that add() expects in a record written by the dialog itself, so seeded
        // and added names start alike.
        rs.SetField(QStringLiteral("LowScore"), 9999);
        // Update() stands on the left so that it runs for every name. With the operands swapped,
        // one failure would skip all later records through short-circuiting.
        ok = rs.Update() && ok;
    }
    // Closed again before the test goes on, since the dialog and StoredRoster() open the file for
    // themselves.
    modDatabase::CloseDataFile();
    return ok;
}

// Set once, before any dialog exists. The layout and caption tests measure controls and texts, and
// those measures depend on the font in force.
void tst_frmPlayers::initTestCase() { frmMain::ApplyApplicationFont(); }

void tst_frmPlayers::init()
{
    // Runs before every data row. No window is watched at that point, so this changes g_seats
    // alone and clears away the seats of the previous run.
    SetPlayerNames({P1});
}

void tst_frmPlayers::cleanup()
{
    // Runs after the test function has returned, so the dialog and windows that were its locals
    // are already gone when the file is removed.
    m_file.reset();
}

// ------------------------------------------------------------------ layout

void tst_frmPlayers::layoutAtStart_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("fraCurrentPlayers") << "fraCurrentPlayers" << 120 << 120 << 3375 << 1095;
    // The rows are 360 apart and have a position even while hidden. For index 3 the label is
    // expected at 300 + 1080 = 1380 and the box at 240 + 1080 = 1320.
    for (int i = 0; i < 8; ++i) {
        const QByteArray label = QStringLiteral("lblPlayer(%1)").arg(i).toLatin1();
        const QByteArray row = QStringLiteral("cboPlayer(%1)").arg(i).toLatin1();
        QTest::newRow(label.constData()) << QString::fromLatin1(label) << 240 << 300 + 360 * i << 975 << 255;
        QTest::newRow(row.constData()) << QString::fromLatin1(row) << 1800 << 240 + 360 * i << 1455 << 315;
    }
    QTest::newRow("fraAddRemove") << "fraAddRemove" << 120 << 1335 << 3375 << 735;
    QTest::newRow("cboAddRemove") << "cboAddRemove" << 120 << 270 << 1455 << 315;
    QTest::newRow("cmdAdd") << "cmdAdd" << 1680 << 270 << 615 << 315;
    QTest::newRow("cmdRemove") << "cmdRemove" << 2400 << 270 << 855 << 315;
    // The note covers the same part of the dialog as the add/remove frame. The two take turns: the
    // frame shows with a usable data file, the note without one.
    QTest::newRow("lblNote") << "lblNote" << 180 << 1410 << 3375 << 735;
    // Play ends at 2160 + 1335 = 3495, in line with the right edge of the frames at 120 + 3375.
    // Close ends at 720 + 1335 = 2055, which leaves 105 between the buttons.
    QTest::newRow("cmdPlay") << "cmdPlay" << 2160 << 2190 << 1335 << 375;
    QTest::newRow("cmdCancel") << "cmdCancel" << 720 << 2190 << 1335 << 375;
}

// One remembered placeholder: the dialog at its first size, rows 1 and 2 open.
void tst_frmPlayers::layoutAtStart()
{
    QFETCH(QString, control);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);

    // Has to exist before the dialog, whose constructor may already raise a message. It records
    // what would be shown, and the test then checks the record.
    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{QStringLiteral("Amy")}));
    frmPlayers d(nullptr, g_seats);
    QCOMPARE(Twips::Width(&d), 3615);
    QCOMPARE(Twips::Height(&d), 2685);
    QWidget *w = Child(&d, control);
    QVERIFY(w);
    QCOMPARE(Twips::Left(w), left);
    QCOMPARE(Twips::Top(w), top);
    QCOMPARE(Twips::Width(w), width);
    QCOMPARE(Twips::Height(w), height);
    // init() left one placeholder as the only seat, so row 1 holds it, row 2 is open and empty,
    // and the other six are hidden without a selection.
    QCOMPARE(Shown(d), (QStringList{P1, None, "", "", "", "", "", ""}));
    QVERIFY2(RowRuleViolation(d, {QStringLiteral("Amy")}).isEmpty(), qPrintable(RowRuleViolation(d, {"Amy"})));
    QVERIFY(messages.asked.isEmpty());
}

void tst_frmPlayers::windowAndControls()
{
    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{}));
    frmPlayers d(nullptr, g_seats);
    // The blank in front is part of the expected title.
    QCOMPARE(d.windowTitle(), QStringLiteral(" Tarno - Change Players"));
    QCOMPARE(TestSupport::Frame(d, "fraCurrentPlayers")->Caption(), QStringLiteral("Selected Players:"));
    QCOMPARE(TestSupport::Frame(d, "fraAddRemove")->Caption(), QStringLiteral("Add/Remove Players"));
    QVERIFY(TestSupport::Frame(d, "fraAddRemove")->isVisibleTo(&d));
    QVERIFY(!TestSupport::Caption(d, "lblNote")->isVisibleTo(&d));
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(TestSupport::SeatLabel(d, i)->Caption(), QStringLiteral("Player %1:").arg(i + 1));
        QCOMPARE(TestSupport::SeatRow(d, i)->toolTip(), QStringLiteral("Select player #%1.").arg(i + 1));
        QVERIFY(!TestSupport::SeatRow(d, i)->isEditable());
    }
    QVERIFY(TestSupport::AddRemoveBox(d)->isEditable());
    QCOMPARE(TestSupport::AddRemoveBox(d)->toolTip(), QStringLiteral("Select player to remove, or enter name to add."));
    QCOMPARE(TestSupport::Button(d, "cmdAdd")->text(), QStringLiteral("&Add"));
    QCOMPARE(TestSupport::Button(d, "cmdAdd")->toolTip(), QStringLiteral("Add the player to the list."));
    QCOMPARE(TestSupport::Button(d, "cmdRemove")->text(), QStringLiteral("&Remove"));
    QCOMPARE(TestSupport::Button(d, "cmdRemove")->toolTip(), QStringLiteral("Remove the selected player from the list."));
    QCOMPARE(TestSupport::Button(d, "cmdPlay")->text(), QStringLiteral("&Play"));
    QCOMPARE(TestSupport::Button(d, "cmdPlay")->toolTip(), QStringLiteral("Play with the currently selected players."));
    // Being the default button is what lets Enter in a row start the game, which enterPlays()
    // tries out.
    QVERIFY(TestSupport::Button(d, "cmdPlay")->isDefault());
    QCOMPARE(TestSupport::Button(d, "cmdCancel")->text(), QStringLiteral("&Close"));
    QCOMPARE(TestSupport::Button(d, "cmdCancel")->toolTip(), QStringLiteral("Play with the previously selected players."));
    QVERIFY(!TestSupport::Button(d, "cmdCancel")->isDefault());
    // Only the beginning and the end are compared, because the text between them names the program
    // file, and that depends on the program being run.
    QVERIFY(TestSupport::Caption(d, "lblNote")->Caption().startsWith(QStringLiteral(
        "Note: to be able to add or remove players, the file 'Tarno.dat' must exist in the same directory at the "
        "program file '")));
    QVERIFY(TestSupport::Caption(d, "lblNote")->Caption().endsWith(QStringLiteral("'. ")));
    // The parentheses are escaped because they are part of the control names. Counting the matches
    // also catches a surplus row, which the loops over eight indexes would not notice.
    QCOMPARE(d.findChildren<QComboBox *>(QRegularExpression(QStringLiteral("^cboPlayer\\(\\d\\)$"))).size(),
             frmPlayers::Rows);
}

// Every caption, and the longest placeholder in its row, is drawn whole.
void tst_frmPlayers::captionsFit()
{
    ScriptedMessages messages;
    QVERIFY(UseRoster(std::nullopt));
    // Eight filled seats open every row, each showing its own placeholder, so all the labels and
    // boxes are measured in use.
    SetPlayerNames({P1, P2, P3, "< Player 4 >", "< Player 5 >", "< Player 6 >", "< Player 7 >", "< Player 8 >"});
    frmPlayers d(nullptr, g_seats);
    d.show();
    // The note is what this dialog shows without a data file.
    QVERIFY(TestSupport::Caption(d, "lblNote")->isVisible());
    for (const CaptionLabel *label : TestSupport::SeatLabels(d))
        QVERIFY2(label->CaptionFits(), qPrintable(label->Caption()));
    QVERIFY2(TestSupport::Caption(d, "lblNote")->CaptionFits(), qPrintable(TestSupport::Caption(d, "lblNote")->Caption()));

    for (const QPushButton *b : {TestSupport::Button(d, "cmdAdd"), TestSupport::Button(d, "cmdRemove"), TestSupport::Button(d, "cmdPlay"), TestSupport::Button(d, "cmdCancel")}) {
        // The ampersand marks the access key and is not drawn as a character, so it must not count
        // towards the width.
        const QString text = QString(b->text()).remove(QLatin1Char('&'));
        // Asks for 8 pixels more than the text, so that a caption which only just fits still
        // fails.
        QVERIFY2(b->fontMetrics().horizontalAdvance(text) + 8 <= b->width(), qPrintable(text));
    }
    // A frame sets its caption into the top rule, 6 pixels in, with 2 on each side.
    for (const CaptionFrame *frame : {TestSupport::Frame(d, "fraCurrentPlayers"), TestSupport::Frame(d, "fraAddRemove")})
        QVERIFY2(6 + frame->fontMetrics().horizontalAdvance(frame->Caption()) + 4 <= frame->width(),
                 qPrintable(frame->Caption()));
    for (const QComboBox *row : TestSupport::SeatRows(d)) {
        // The style is asked for the part of the box where the text is drawn, without the arrow
        // and borders. Comparing with the full box width would pass texts that run under the
        // arrow.
        QStyleOptionComboBox option;
        option.initFrom(row);
        const QRect field = row->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, row);
        QVERIFY2(row->fontMetrics().horizontalAdvance(row->currentText()) <= field.width(), qPrintable(row->currentText()));
    }
}

// Tab walks the eight rows, the name box and the four buttons, then comes round.
void tst_frmPlayers::tabOrder()
{
    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{}));
    // Tab skips hidden controls, so every row must be filled for all eight to take part.
    SetPlayerNames({P1, P2, P3, "< Player 4 >", "< Player 5 >", "< Player 6 >", "< Player 7 >", "< Player 8 >"});
    frmPlayers d(nullptr, g_seats);
    d.show();
    // Keyboard focus needs an active window. Without this wait focusWidget() could still be null
    // when the first name is read.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    const auto focused = [] {
        QWidget *w = QApplication::focusWidget();
        // The name box's text field stands for the box.
        if (w && qobject_cast<QComboBox *>(w->parentWidget()))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    };
    QCOMPARE(focused(), QStringLiteral("cboPlayer(0)"));
    QStringList order{focused()};
    // Thirteen controls take thirteen steps. With the starting control that makes fourteen names,
    // the last of which must equal the first to show that the walk comes round.
    for (int k = 0; k < 13; ++k) {
        // The target is looked up again for each key, since the previous Tab has moved the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(focused());
    }
    QCOMPARE(order, (QStringList{"cboPlayer(0)", "cboPlayer(1)", "cboPlayer(2)", "cboPlayer(3)", "cboPlayer(4)",
                                 "cboPlayer(5)", "cboPlayer(6)", "cboPlayer(7)", "cboAddRemove", "cmdAdd", "cmdRemove",
                                 "cmdPlay", "cmdCancel", "cboPlayer(0)"}));
}

// --------------------------------------------------------------- row rules

void tst_frmPlayers::rowRules_data()
{
    QTest::addColumn<bool>("dataFile");
    QTest::addColumn<QStringList>("roster");
    QTest::addColumn<QStringList>("players");
    // "row:entry", rows counted from 0 as the controls are.
    QTest::addColumn<QStringList>("choices");
    // What the rows show at the end. It also fixes what Play must hand over, since rowRules() cuts
    // this list at "< None >".
    QTest::addColumn<QStringList>("shown");

    const QStringList abc{"Amy", "Bob", "Cid"};
    const QStringList eight{P1, P2, P3, "< Player 4 >", "< Player 5 >", "< Player 6 >", "< Player 7 >", "< Player 8 >"};

    QTest::newRow("one placeholder") << true << abc << QStringList{P1} << QStringList{}
                                     << QStringList{P1, None, "", "", "", "", "", ""};
    QTest::newRow("remembered names in order")
        << true << QStringList{"Amy", "Bob", "Cid", "Dan"} << QStringList{"Dan", P2, "Amy"} << QStringList{}
        << QStringList{"Dan", P2, "Amy", None, "", "", "", ""};
    QTest::newRow("eight seats, no empty row") << true << abc << eight << QStringList{} << eight;
    // Each choice opens the row for the next one: filling index 1 shows index 2, and so on. The
    // steps must keep to that order, as a choice in a hidden row fails the test.
    QTest::newRow("rows filled one after another")
        << true << abc << QStringList{P1} << QStringList{"1:Cid", "2:" + P3, "3:Amy"}
        << QStringList{P1, "Cid", P3, "Amy", None, "", "", ""};
    QTest::newRow("row 1 changes its name")
        << true << abc << QStringList{"Amy", "Bob"} << QStringList{"0:Cid", "0:Amy", "0:" + P1}
        << QStringList{P1, "Bob", None, "", "", "", "", ""};
    // The rows are emptied from the bottom because only the last filled row from the second on
    // offers "< None >". Index 1 gets the entry once index 2 has been emptied.
    QTest::newRow("players taken away from the bottom")
        << true << abc << QStringList{"Amy", "Bob", "Cid"} << QStringList{"2:" + None, "1:" + None}
        << QStringList{"Amy", None, "", "", "", "", "", ""};
    // A full dialog has no empty row. Emptying the last one turns it into the empty row, so all
    // eight stay visible while the row above can still change its name.
    QTest::newRow("last of eight taken away")
        << true << abc << eight << QStringList{"7:" + None, "6:Bob"}
        << QStringList{P1, P2, P3, "< Player 4 >", "< Player 5 >", "< Player 6 >", "Bob", None};
    QTest::newRow("taken away and filled again")
        << true << abc << QStringList{"Amy", "Bob"} << QStringList{"1:" + None, "1:Cid", "2:Bob", "2:" + None, "1:Bob"}
        << QStringList{"Amy", "Bob", None, "", "", "", "", ""};
    // Names that begin with a digit sort before "<" by character codes; the
    // rows' own entries still stay on top, so "< None >" is what the rules
    // take away and put back.
    QTest::newRow("digit names stay below the row's own entries")
        << true << QStringList{"1st", "Amy", "Bob", "9lives"} << QStringList{"1st", "Amy"}
        << QStringList{"0:Bob", "2:" + P3, "2:" + None, "1:9lives", "1:" + None, "1:1st"}
        << QStringList{"Bob", "1st", None, "", "", "", "", ""};
    // A current player since removed from the roster gets the seat's
    // placeholder instead of a blank row.
    QTest::newRow("player no longer in the roster")
        << true << QStringList{"Amy", "Bob"} << QStringList{"Amy", "Gone", "Bob"} << QStringList{}
        << QStringList{"Amy", P2, "Bob", None, "", "", "", ""};
    QTest::newRow("name twice in the remembered list")
        << true << abc << QStringList{"Amy", "Amy", "Bob"} << QStringList{}
        << QStringList{"Amy", P2, "Bob", None, "", "", "", ""};
    // A placeholder is tied to its seat, so swapped ones are not taken over as they stand: each
    // row falls back to its own.
    QTest::newRow("another seat's placeholder")
        << true << abc << QStringList{P2, P1} << QStringList{} << QStringList{P1, P2, None, "", "", "", "", ""};
    // "< Computer >" is every row's own, like the placeholder: several rows
    // may choose it and it is never taken from another row's list.
    QTest::newRow("computer seats in several rows")
        << true << abc << QStringList{P1} << QStringList{"0:" + ComputerSeat, "1:" + ComputerSeat, "2:Amy", "3:" + ComputerSeat}
        << QStringList{ComputerSeat, ComputerSeat, "Amy", ComputerSeat, None, "", "", ""};
    QTest::newRow("remembered computer seats")
        << true << abc << QStringList{ComputerSeat, "Bob", ComputerSeat} << QStringList{}
        << QStringList{ComputerSeat, "Bob", ComputerSeat, None, "", "", "", ""};
    QTest::newRow("computer seat changed and taken away")
        << true << abc << QStringList{"Amy", ComputerSeat} << QStringList{"1:Bob", "1:" + ComputerSeat, "1:" + None}
        << QStringList{"Amy", None, "", "", "", "", "", ""};
    QTest::newRow("no data file: the computer still plays")
        << false << QStringList{} << QStringList{ComputerSeat, P2} << QStringList{"2:" + ComputerSeat}
        << QStringList{ComputerSeat, P2, ComputerSeat, None, "", "", "", ""};
    // Without a file there is no roster, so the remembered "Amy" and "Bob" turn into the
    // placeholders of seats 1 and 3 before the choice is made.
    QTest::newRow("no data file: placeholders only")
        << false << QStringList{} << QStringList{"Amy", P2, "Bob"} << QStringList{"2:" + None}
        << QStringList{P1, P2, None, "", "", "", "", ""};
}

void tst_frmPlayers::rowRules()
{
    QFETCH(bool, dataFile);
    QFETCH(QStringList, roster);
    QFETCH(QStringList, players);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, shown);

    ScriptedMessages messages;
    QVERIFY(UseRoster(dataFile ? std::optional<QStringList>(roster) : std::nullopt));
    SetPlayerNames(players);
    frmPlayers d(nullptr, g_seats);
    // The rules are checked after loading and again after each choice, so a failure names the step
    // that broke them and not just a wrong end state.
    QString wrong = RowRuleViolation(d, roster);
    QVERIFY2(wrong.isEmpty(), qPrintable("after loading: " + wrong));
    for (const QString &choice : choices) {
        const int row = choice.section(QLatin1Char(':'), 0, 0).toInt();
        // Takes everything after the first colon, so an entry that held a colon itself would come
        // through whole.
        const QString entry = choice.section(QLatin1Char(':'), 1);
        QVERIFY2(TestSupport::SeatRow(d, row)->isVisibleTo(&d), qPrintable("hidden row: " + choice));
        QVERIFY2(Choose(d, row, entry), qPrintable("not offered: " + choice));
        wrong = RowRuleViolation(d, roster);
        QVERIFY2(wrong.isEmpty(), qPrintable("after " + choice + ": " + wrong));
    }
    QCOMPARE(Shown(d), shown);
    // What Play would take: the rows down to the first empty one.
    QStringList expected = shown;
    // With eight filled seats there is no "< None >", the search gives -1 and the full list is
    // expected. For "< Player 1 >", "< None >" it gives 1, which leaves one seat.
    const int empty = int(expected.indexOf(None));
    if (empty >= 0)
        expected = expected.mid(0, empty);
    TestSupport::Button(d, "cmdPlay")->click();
    QCOMPARE(CurrentPlayerNames(&d), expected);
}

void tst_frmPlayers::growthAndShrinkage()
{
    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{"Amy", "Bob", "Cid"}));
    frmPlayers d(nullptr, g_seats);
    // The order of these six measures matches the start list below. All of them are read anew on
    // each call.
    const auto heights = [&] {
        return QList<int>{Twips::Height(&d), Twips::Height(TestSupport::Frame(d, "fraCurrentPlayers")), Twips::Top(TestSupport::Button(d, "cmdPlay")),
                          Twips::Top(TestSupport::Button(d, "cmdCancel")), Twips::Top(TestSupport::Frame(d, "fraAddRemove")), Twips::Top(TestSupport::Caption(d, "lblNote"))};
    };
    const QList<int> start{2685, 1095, 2190, 2190, 1335, 1410};
    // All six values grow by the same amount: grown(2) is 3405, 1815, 2910, 2910, 2055, 2130.
    const auto grown = [&](int rows) {
        QList<int> h = start;
        for (int &v : h)
            v += 360 * rows;
        return h;
    };
    QCOMPARE(heights(), start);
    QVERIFY(Choose(d, 0, "Amy")); // row 1: row 2 is already open
    QCOMPARE(heights(), start);
    // The first real growth: filling row 2 opens row 3, the first one that does not fit the
    // opening size.
    QVERIFY(Choose(d, 1, P2));
    QVERIFY(TestSupport::SeatRow(d, 2)->isVisibleTo(&d));
    QCOMPARE(heights(), grown(1));
    QVERIFY(Choose(d, 2, "Bob"));
    QVERIFY(TestSupport::SeatRow(d, 3)->isVisibleTo(&d));
    QCOMPARE(heights(), grown(2));
    QVERIFY(Choose(d, 3, "Cid"));
    QVERIFY(TestSupport::SeatRow(d, 4)->isVisibleTo(&d));
    QCOMPARE(heights(), grown(3));
    // Emptying row 4 keeps it open as the empty row and hides row 5, so the size goes back by one
    // row, not two.
    QVERIFY(Choose(d, 3, None));
    QVERIFY(!TestSupport::SeatRow(d, 4)->isVisibleTo(&d));
    QVERIFY(!TestSupport::SeatLabel(d, 4)->isVisibleTo(&d));
    QCOMPARE(heights(), grown(2));
    // After rows 1 to 3 are filled only row 3 and the empty row 4 offer "< None >".
    for (int i = 0; i < 5; ++i)
        QCOMPARE(Items(TestSupport::SeatRow(d, i)).contains(None), i == 2 || i == 3);
}

void tst_frmPlayers::rosterNameTakenAndPutBack()
{
    ScriptedMessages messages;
    // Stored out of order on purpose, so the sorted lists expected below cannot come from the
    // order of the file.
    QVERIFY(UseRoster(QStringList{"Dan", "Amy", "Cid", "Bob"}));
    SetPlayerNames({P1, P2});
    frmPlayers d(nullptr, g_seats);
    QVERIFY(Choose(d, 1, "Cid"));
    // Hidden rows are included: their lists have to be right before they are opened.
    for (int i = 0; i < 8; ++i) {
        if (i != 1)
            QVERIFY2(!Items(TestSupport::SeatRow(d, i)).contains("Cid"), qPrintable(QString::number(i)));
    }
    // Row 2 is the last filled row, hence "< None >" on top, and "Cid" stays in the list of the
    // row that has chosen it.
    QCOMPARE(Items(TestSupport::SeatRow(d, 1)), (QStringList{None, P2, ComputerSeat, "Amy", "Bob", "Cid", "Dan"}));
    // Changing the choice frees "Cid" for the other rows, where it must return to its sorted place
    // between "Bob" and "Dan" instead of being added at the end.
    QVERIFY(Choose(d, 1, "Amy"));
    QCOMPARE(Items(TestSupport::SeatRow(d, 0)), (QStringList{P1, ComputerSeat, "Bob", "Cid", "Dan"}));
    QCOMPARE(Items(TestSupport::SeatRow(d, 7)), (QStringList{"< Player 8 >", ComputerSeat, "Bob", "Cid", "Dan"}));
    QCOMPARE(Items(TestSupport::SeatRow(d, 2)), (QStringList{None, P3, ComputerSeat, "Bob", "Cid", "Dan"}));
    // A placeholder is never offered in another row.
    for (int i = 0; i < 8; ++i) {
        for (int seat = 1; seat <= 8; ++seat)
            QCOMPARE(Items(TestSupport::SeatRow(d, i)).contains(modCommon::PlaceholderName(seat)), seat == i + 1);
    }
}

void tst_frmPlayers::keyboardChoiceRunsTheRules()
{
    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{"Amy"}));
    frmPlayers d(nullptr, g_seats);
    d.show();
    TestSupport::SeatRow(d, 1)->setFocus();
    // Down on a closed box steps to the next entry. The list is "< None >", "< Player 2 >", "<
    // Computer >", "Amy", so three presses pass through every choice. This works only if the row
    // keeps its place while each choice causes the lists to be refilled.
    QTest::keyClick(TestSupport::SeatRow(d, 1), Qt::Key_Down);
    QCOMPARE(TestSupport::SeatRow(d, 1)->currentText(), P2);
    QVERIFY(TestSupport::SeatRow(d, 2)->isVisible());
    QCOMPARE(Twips::Height(&d), 2685 + 360);
    QTest::keyClick(TestSupport::SeatRow(d, 1), Qt::Key_Down);
    QCOMPARE(TestSupport::SeatRow(d, 1)->currentText(), ComputerSeat);
    QTest::keyClick(TestSupport::SeatRow(d, 1), Qt::Key_Down);
    QCOMPARE(TestSupport::SeatRow(d, 1)->currentText(), QStringLiteral("Amy"));
    QVERIFY(!Items(TestSupport::SeatRow(d, 0)).contains("Amy"));
    QVERIFY2(RowRuleViolation(d, {"Amy"}).isEmpty(), qPrintable(RowRuleViolation(d, {"Amy"})));
}

void tst_frmPlayers::letterKeyFindsAName_data()
{
    QTest::addColumn<QString>("row1");    // chosen in row 1 first ("" for none)
    QTest::addColumn<QString>("current"); // row 2's entry before the key
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("found");   // row 2's entry after it
    // Row 2 offers: < None >, < Player 2 >, < Computer >, Ann, Bob, amy, bert, zed, \u00C9mile.
    QTest::newRow("either case") << "" << None << "b" << "Bob";
    // The search starts after the current entry. Capitals sort before small letters, so "amy" lies
    // between the two names beginning with b and is passed over.
    QTest::newRow("the next one from the chosen") << "" << "Bob" << "b" << "bert";
    QTest::newRow("capital key, small name") << "" << "bert" << "Z" << "zed";
    // From "amy" nothing further down begins with a, so the search goes on from the top, past the
    // row's own entries, to "Ann".
    QTest::newRow("wraps to the top") << "" << "amy" << "a" << "Ann";
    QTest::newRow("accented letter") << "" << None << "\u00E9" << "\u00C9mile";
    QTest::newRow("placeholder") << "" << None << "<" << P2;
    QTest::newRow("no name begins so") << "" << "Ann" << "q" << "Ann";
    // Row 1 holds "Bob", which removes the name from this row's list altogether. The key therefore
    // lands on "bert".
    QTest::newRow("a name taken by row 1 is passed over") << "Bob" << None << "b" << "bert";
    QTest::newRow("the only one is taken") << "zed" << "Ann" << "z" << "Ann";
}

// A letter typed on a closed row chooses the next entry that begins with it,
// without regard to case, wrapping round at the end, as any list does; the
// choice runs the row rules.
void tst_frmPlayers::letterKeyFindsAName()
{
    QFETCH(QString, row1);
    QFETCH(QString, current);
    QFETCH(QString, key);
    QFETCH(QString, found);
    const QStringList roster{"zed", "amy", "Bob", "\u00C9mile", "bert", "Ann"};
    ScriptedMessages messages;
    QVERIFY(UseRoster(roster));
    SetPlayerNames({P1});
    frmPlayers d(nullptr, g_seats);
    d.show();
    // Row 1 goes first, since its choice changes what row 2 offers before the key is pressed.
    if (!row1.isEmpty())
        QVERIFY(Choose(d, 0, row1));
    QVERIFY(Choose(d, 1, current));
    TestSupport::SeatRow(d, 1)->setFocus();
    // As a keyboard layout sends a letter of its own: by its text.
    QTest::sendKeyEvent(QTest::Click, TestSupport::SeatRow(d, 1), Qt::Key_unknown, key, Qt::NoModifier);
    QCOMPARE(TestSupport::SeatRow(d, 1)->currentText(), found);
    QVERIFY2(RowRuleViolation(d, roster).isEmpty(), qPrintable(RowRuleViolation(d, roster)));
}

void tst_frmPlayers::letterKeyInRosterListFindsAName_data()
{
    QTest::addColumn<QString>("current"); // the add/remove box's entry before the list opens
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("found");   // its entry after the key and Return
    // The list offers the roster alone: Ann, Bob, amy, bert, zed, \u00C9mile.
    QTest::newRow("either case") << "Ann" << "b" << "Bob";
    QTest::newRow("the next one from the chosen") << "Bob" << "b" << "bert";
    QTest::newRow("capital key, small name") << "Ann" << "Z" << "zed";
    QTest::newRow("wraps to the top") << "amy" << "a" << "Ann";
    QTest::newRow("accented letter") << "Ann" << "\u00E9" << "\u00C9mile";
    QTest::newRow("no name begins so") << "Bob" << "q" << "Bob";
}

// The add/remove box's open list is searched by a letter as the seats' lists
// are, over the roster itself; Return takes the name found.
void tst_frmPlayers::letterKeyInRosterListFindsAName()
{
    QFETCH(QString, current);
    QFETCH(QString, key);
    QFETCH(QString, found);
    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{"zed", "amy", "Bob", "\u00C9mile", "bert", "Ann"}));
    SetPlayerNames({P1});
    frmPlayers d(nullptr, g_seats);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QComboBox *box = TestSupport::AddRemoveBox(d);
    // findText() matches the whole text and its case by default, so the starting entry is exactly
    // the one named.
    box->setCurrentIndex(box->findText(current));
    QCOMPARE(box->currentText(), current);
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // F4 opens the list. From then on the list's view holds the focus, so the letter and Return
    // have to be sent there and not to the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    // Opening the list and moving the focus may take some turns of the event loop, so both are
    // waited for. A key sent too early would go to the text field and be typed as text.
    QTRY_VERIFY(box->view()->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), box->view());
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, key, Qt::NoModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentText(), found);
}

// --------------------------------------------------------- typing a name

void tst_frmPlayers::keyFilter_data() { NameBoxKeyRows(); }

// Keys go where the keyboard sends them: to the control holding the focus.
void tst_frmPlayers::keyFilter()
{
    QFETCH(QString, before);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);

    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{"Amy", "Bob"}));
    frmPlayers d(nullptr, g_seats);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    TestSupport::AddRemoveBox(d)->setEditText(before);
    TestSupport::AddRemoveBox(d)->setFocus(Qt::MouseFocusReason);
    QWidget *focus = QApplication::focusWidget();
    // The box is editable, so the focus may be reported for the box or for the text field inside
    // it. Either is accepted.
    QVERIFY(focus == TestSupport::AddRemoveBox(d) || TestSupport::AddRemoveBox(d)->isAncestorOf(focus));
    QVERIFY(PressKeys(keys));
    QCOMPARE(TestSupport::AddRemoveBox(d)->currentText(), after);
    // Typing changes the text only. No entry may join the list until the name is added.
    QCOMPARE(Items(TestSupport::AddRemoveBox(d)), (QStringList{"Amy", "Bob"}));
}

// Text composed by an input method (accents, other scripts) comes without a
// key press and keeps to the same rules.
void tst_frmPlayers::inputMethodText_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("after");
    QTest::newRow("letter") << "y" << "Amy";
    // The hyphen is refused while letters beyond ASCII are accepted, so the filter goes by kind of
    // character and not by a fixed ASCII set.
    QTest::newRow("hyphen") << "-" << "Am";
    QTest::newRow("accented letter") << QString(QChar(0xE9)) << QStringLiteral("Am\u00E9");
    QTest::newRow("Cyrillic letter") << QString(QChar(0x0416)) << QStringLiteral("Am\u0416");
    QTest::newRow("euro sign") << QString(QChar(0x20AC)) << "Am";
}

void tst_frmPlayers::inputMethodText()
{
    QFETCH(QString, committed);
    QFETCH(QString, after);
    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{}));
    frmPlayers d(nullptr, g_seats);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // The test relies on the cursor standing after this text: a committed "y" has to give "Amy".
    TestSupport::AddRemoveBox(d)->setEditText(QStringLiteral("Am"));
    TestSupport::AddRemoveBox(d)->setFocus(Qt::MouseFocusReason);
    // A commit string arrives without any key event, so a filter that looked at key presses alone
    // would let it through.
    QInputMethodEvent event;
    event.setCommitString(committed);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
    QCOMPARE(TestSupport::AddRemoveBox(d)->currentText(), after);
}

// What the box refuses never reaches the roster: typed at the focused box,
// then added.
void tst_frmPlayers::typedNameIsAddedAsFiltered_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("stored");
    // Blanks and punctuation are gone from the stored name, and of the sixteen letters a to p the
    // first twelve are kept.
    QTest::newRow("punctuation and too long") << Keys(" a-b.c!defghijklmnop") << "abcdefghijkl";
    QTest::newRow("none placeholder") << Keys("< None >") << "None";
    QTest::newRow("row placeholder") << Keys("< Player 2 >") << "Player 2";
}

void tst_frmPlayers::typedNameIsAddedAsFiltered()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, stored);

    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{"Amy"}));
    frmPlayers d(nullptr, g_seats);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Tab from the last row into the box, as a player would.
    TestSupport::SeatRow(d, 1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tabbing into the box must not bring up the first roster name, or the keys that follow would
    // be added to it or replace it.
    QCOMPARE(TestSupport::AddRemoveBox(d)->currentText(), QString());
    QVERIFY(PressKeys(keys));
    TestSupport::Button(d, "cmdAdd")->click();
    QVERIFY2(messages.asked.isEmpty(), qPrintable(Titles(messages.asked)));
    // The file and the dialog's list are compared separately, because a name could reach one
    // without the other.
    QCOMPARE(StoredRoster(), SortedByCodes({QStringLiteral("Amy"), stored}));
    QCOMPARE(TestSupport::Roster(d)->List().Names(), SortedByCodes({QStringLiteral("Amy"), stored}));
}

// --------------------------------------------------------------- add

void tst_frmPlayers::add_data()
{
    QTest::addColumn<QStringList>("roster");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title"); // of the message; empty: no message
    QTest::addColumn<QString>("message");
    // An enum can be a column here because its metatype is declared at the top of the file. QFETCH
    // needs the same declaration.
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("text");  // in the name box afterwards
    QTest::addColumn<QStringList>("listed");
    // The new row of the file; empty: the file is unchanged; "*": the
    // file may refuse a name that differs from one it holds only in case.
    QTest::addColumn<QString>("stored");

    const QStringList ab{"Amy", "Bob"};
    // Stands both for rows without a message and for the "already exists" message, which is shown
    // without an icon.
    const auto none = QMessageBox::NoIcon;
    const QString emptyName = QStringLiteral("Tarno - Please Enter a Name");
    const QString listedTwice = QStringLiteral("Tarno - Already Have Player");
    QTest::newRow("spaces around the name") << ab << "  Dan  " << "" << "" << none << "Dan"
                                            << QStringList{"Amy", "Bob", "Dan"} << "Dan";
    QTest::newRow("first name of an empty roster") << QStringList{} << "Zoe" << "" << "" << none << "Zoe"
                                                   << QStringList{"Zoe"} << "Zoe";
    // "Al 2" precedes "Amy" because "l" has a lower code than "m". The blank and the digit come
    // too late to matter.
    QTest::newRow("sorted by character codes") << ab << "Al 2" << "" << "" << none << "Al 2"
                                               << QStringList{"Al 2", "Amy", "Bob"} << "Al 2";
    QTest::newRow("digit first") << ab << "7up" << "" << "" << none << "7up" << QStringList{"7up", "Amy", "Bob"}
                                 << "7up";
    QTest::newRow("nothing typed") << ab << "" << emptyName << "Please enter a name to add." << QMessageBox::Warning
                                   << "" << ab << "";
    QTest::newRow("only spaces") << ab << "   " << emptyName << "Please enter a name to add." << QMessageBox::Warning
                                 << "" << ab << "";
    QTest::newRow("already listed") << ab << "Bob" << listedTwice << "Cannot add player; the player already exists."
                                    << none << "Bob" << ab << "";
    QTest::newRow("already listed, with spaces") << ab << " Amy " << listedTwice
                                                 << "Cannot add player; the player already exists." << none << "Amy"
                                                 << ab << "";
    // Case makes it a different name for the list, and the small "a" puts it after "Bob".
    QTest::newRow("other letter case") << ab << "amy" << "" << "" << none << "amy"
                                       << QStringList{"Amy", "Bob", "amy"} << "*";
}

void tst_frmPlayers::add()
{
    QFETCH(QStringList, roster);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    QFETCH(QString, stored);

    ScriptedMessages messages;
    QVERIFY(UseRoster(roster));
    SetPlayerNames({P1, P2});
    frmPlayers d(nullptr, g_seats);
    TestSupport::AddRemoveBox(d)->setEditText(typed);
    TestSupport::Button(d, "cmdAdd")->click();

    if (title.isEmpty()) {
        QCOMPARE(Titles(messages.asked), QString());
    } else {
        QCOMPARE(messages.asked.size(), 1);
        QCOMPARE(messages.asked[0].title, title);
        QCOMPARE(messages.asked[0].text, message);
        QCOMPARE(messages.asked[0].icon, icon);
        QCOMPARE(messages.asked[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // Compared after the click: the blanks around a name are cut off in the box itself, and a
    // refused name stays there for the user to correct.
    QCOMPARE(TestSupport::AddRemoveBox(d)->currentText(), text);
    QVERIFY2(RowRuleViolation(d, listed).isEmpty(), qPrintable(RowRuleViolation(d, listed)));

    if (stored.isEmpty()) {
        QCOMPARE(StoredRoster(), SortedByCodes(roster));
    } else if (stored != QLatin1String("*")) {
        QCOMPARE(StoredRoster(), SortedByCodes(roster + QStringList{stored}));
        QVERIFY(modDatabase::OpenDataFile(false));
        // Reads back the single record with this name to show that the dialog also filled in its
        // starting figures, and that it wrote the record once.
        modDatabase::Recordset rs(QStringLiteral("Player"),
                                  {QStringLiteral("HighScore"), QStringLiteral("LowScore"),
                                   QStringLiteral("AverageScore"), QStringLiteral("GamesPlayed")},
                                  QStringLiteral("PlayerName"), stored);
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.Field(QStringLiteral("HighScore")).toInt(), 0);
        QCOMPARE(rs.Field(QStringLiteral("LowScore")).toInt(), 9999);
        QCOMPARE(rs.Field(QStringLiteral("AverageScore")).toDouble(), 0.0);
        QCOMPARE(rs.Field(QStringLiteral("GamesPlayed")).toInt(), 0);
        modDatabase::CloseDataFile();
    }
    // A new name can be chosen at once, and only by one row.
    if (listed.size() > roster.size()) {
        // Uses the trimmed text, since that is the form in which the name was listed. Choosing it
        // in row 2 must take it out of row 1 at once.
        QVERIFY(Choose(d, 1, text));
        QVERIFY(!Items(TestSupport::SeatRow(d, 0)).contains(text));
        QVERIFY2(RowRuleViolation(d, listed).isEmpty(), qPrintable(RowRuleViolation(d, listed)));
    }
}

// The file goes missing while the dialog is open: the lists still change.
void tst_frmPlayers::addAndRemoveWithoutTheFile()
{
    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{"Amy"}));
    frmPlayers d(nullptr, g_seats);
    QVERIFY(TestSupport::Frame(d, "fraAddRemove")->isVisibleTo(&d));
    // Removed after the dialog has read the roster, so the later failures come from saving a
    // change and not from loading.
    QVERIFY(QFile::remove(m_file->Path()));

    TestSupport::AddRemoveBox(d)->setEditText("Bob");
    TestSupport::Button(d, "cmdAdd")->click();
    QCOMPARE(messages.asked.size(), 1);
    QCOMPARE(messages.asked[0].title, QStringLiteral("Tarno - Cannot Open Data File"));
    QCOMPARE(messages.asked[0].text, QStringLiteral("There is an error in the data file.\r\nThe information will not be saved."));
    QCOMPARE(messages.asked[0].icon, QMessageBox::Critical);
    QVERIFY2(RowRuleViolation(d, {"Amy", "Bob"}).isEmpty(), qPrintable(RowRuleViolation(d, {"Amy", "Bob"})));
    QCOMPARE(TestSupport::AddRemoveBox(d)->currentText(), QStringLiteral("Bob"));

    // Forgets the first message, so that the titles and indexes below belong to the removal alone.
    messages.Clear();
    // The answer must be queued before the click, because the question is asked and answered while
    // click() is still running.
    messages.Answer(QMessageBox::Yes);
    TestSupport::AddRemoveBox(d)->setEditText("Amy");
    TestSupport::Button(d, "cmdRemove")->click();
    // The order matters: the user confirms first, and only then does the attempt to save fail.
    QCOMPARE(Titles(messages.asked), QStringLiteral("Tarno - Confirm Delete|Tarno - Cannot Open Data File"));
    QCOMPARE(messages.asked[1].text, QStringLiteral("There is an error in the data file.\r\nThe removal will not be saved."));
    QCOMPARE(messages.asked[1].icon, QMessageBox::Critical);
    QVERIFY2(RowRuleViolation(d, {"Bob"}).isEmpty(), qPrintable(RowRuleViolation(d, {"Bob"})));
    // A failed save must not leave a new file behind in place of the missing one.
    QVERIFY(!QFile::exists(m_file->Path()));
}

// --------------------------------------------------------------- remove

void tst_frmPlayers::remove_data()
{
    QTest::addColumn<QString>("name");
    // Answers handed out in turn. An empty list where a question is asked stands for closing the
    // box without an answer, which has to count as No.
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<QString>("titles");
    QTest::addColumn<QString>("refusal"); // text of a refusal, if any
    QTest::addColumn<bool>("removed");

    using Answers = QList<QMessageBox::StandardButton>;
    const QString notFound = QStringLiteral("Player not found - cannot remove player.");
    const QString selected = QStringLiteral("Cannot remove a player\r\nthat is currently selected.");
    QTest::newRow("not listed") << "Zed" << Answers{} << "Tarno - Cannot Remove" << notFound << false;
    QTest::newRow("nothing typed") << "" << Answers{} << "Tarno - Cannot Remove" << notFound << false;
    // Names are matched by case, so "bob" does not remove "Bob".
    QTest::newRow("other letter case") << "bob" << Answers{} << "Tarno - Cannot Remove" << notFound << false;
    QTest::newRow("chosen in row 1") << "Amy" << Answers{} << "Tarno - Cannot Remove" << selected << false;
    // remove() puts "Cid" in the third row without playing, so the dialog's present rows decide,
    // not the seats it opened with.
    QTest::newRow("chosen in row 3 only in the dialog") << "Cid" << Answers{} << "Tarno - Cannot Remove" << selected
                                                         << false;
    QTest::newRow("answer No") << "Bob" << Answers{QMessageBox::No} << "Tarno - Confirm Delete" << "" << false;
    QTest::newRow("question closed") << "Bob" << Answers{} << "Tarno - Confirm Delete" << "" << false;
    QTest::newRow("answer Yes") << "Bob" << Answers{QMessageBox::Yes} << "Tarno - Confirm Delete" << "" << true;
}

void tst_frmPlayers::remove()
{
    QFETCH(QString, name);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(QString, titles);
    QFETCH(QString, refusal);
    QFETCH(bool, removed);

    ScriptedMessages messages;
    const QStringList roster{"Amy", "Bob", "Cid", "Dan"};
    QVERIFY(UseRoster(roster));
    SetPlayerNames({"Amy", P2});
    frmPlayers d(nullptr, g_seats);
    QVERIFY(Choose(d, 2, "Cid")); // chosen now, not yet played
    for (auto a : answers)
        messages.Answer(a);
    TestSupport::AddRemoveBox(d)->setEditText(name);
    TestSupport::Button(d, "cmdRemove")->click();

    QCOMPARE(Titles(messages.asked), titles);
    // Reading index 0 is in order because every row expects at least one title and the comparison
    // above ends the test if it differs.
    const AskedMessage &asked = messages.asked[0];
    if (!refusal.isEmpty()) {
        QCOMPARE(asked.text, refusal);
        QCOMPARE(asked.icon, QMessageBox::Information);
        QCOMPARE(asked.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    } else {
        QCOMPARE(asked.text, QStringLiteral("Are you sure you want to delete\r\nthis player? All saved information\r\n"
                                            "for the player will be lost."));
        QCOMPARE(asked.icon, QMessageBox::Question);
        QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
        // No is the default button, so an Enter pressed without reading does not delete a player.
        QCOMPARE(asked.defaultButton, QMessageBox::No);
    }
    QStringList left = roster;
    if (removed)
        left.removeAll(name);
    QVERIFY2(RowRuleViolation(d, left).isEmpty(), qPrintable(RowRuleViolation(d, left)));
    // The roster above is already written in code order, so what is left of it can be compared
    // without sorting.
    QCOMPARE(StoredRoster(), left);
    QCOMPARE(Shown(d).mid(0, 4), (QStringList{"Amy", P2, "Cid", None}));
    // The box keeps the name; it never turns into another player's name.
    QCOMPARE(TestSupport::AddRemoveBox(d)->currentText(), name);
}

// ------------------------------------------------------ without data file

void tst_frmPlayers::withoutDataFile()
{
    ScriptedMessages messages;
    QVERIFY(UseRoster(std::nullopt));
    SetPlayerNames({"Amy", "Bob"});
    frmPlayers d(nullptr, g_seats);
    // The message comes from the constructor: nothing has been clicked yet.
    QCOMPARE(messages.asked.size(), 1);
    QCOMPARE(messages.asked[0].title, QStringLiteral("Tarno - Data File Error"));
    QCOMPARE(messages.asked[0].text, QStringLiteral("There was an error opening the\r\ndata file. Please make sure the "
                                                    "file\r\n'Tarno.dat' exists in this directory."));
    QCOMPARE(messages.asked[0].icon, QMessageBox::Critical);
    QVERIFY(!TestSupport::Frame(d, "fraAddRemove")->isVisibleTo(&d));
    QVERIFY(TestSupport::Caption(d, "lblNote")->isVisibleTo(&d));
    QVERIFY(TestSupport::Roster(d)->List().Names().isEmpty());
    QCOMPARE(Items(TestSupport::SeatRow(d, 0)), (QStringList{P1, ComputerSeat}));
    QCOMPARE(Items(TestSupport::SeatRow(d, 1)), (QStringList{None, P2, ComputerSeat}));
    QCOMPARE(Items(TestSupport::SeatRow(d, 2)), (QStringList{None, P3, ComputerSeat}));
    // The remembered names cannot be looked up without a roster, so both seats show their
    // placeholders and row 3 is open.
    QCOMPARE(Shown(d).mid(0, 3), (QStringList{P1, P2, None}));
    QVERIFY(Choose(d, 2, P3));
    // Three filled rows make four visible, two more than at the start, so the note has moved down
    // by 2 × 360 = 720.
    QCOMPARE(Twips::Top(TestSupport::Caption(d, "lblNote")), 1410 + 720);
    TestSupport::Button(d, "cmdPlay")->click();
    QCOMPARE(CurrentPlayerNames(&d), (QStringList{P1, P2, P3}));
    // Still the one message from opening: Play raises no second complaint about the file.
    QCOMPARE(messages.asked.size(), 1);
}

// The file is there and sound, but the player may not write it: the dialog
// names the file and says so at once, instead of asking whether it exists;
// its roster can still be chosen from.
void tst_frmPlayers::dataFileThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    // The place marker stands for the full path of the file, which is known only once the
    // temporary file exists.
    QTest::addColumn<QString>("text"); // the cause said in the sentence, in the language shown
    QTest::newRow("English") << QString() << "Tarno - Data File Error"
                             << "The data file '%1' cannot be written: it is write-protected.\r\n"
                                "Players cannot be added or removed.";
    QTest::newRow("German") << "de" << "Tarno - Fehler in der Datendatei"
                            << "In die Datendatei '%1' kann nicht geschrieben werden, weil sie schreibgeschützt ist.\r\n"
                               "Spieler können weder hinzugefügt noch entfernt werden.";
    QTest::newRow("Spanish") << "es" << "Tarno - Error del archivo de datos"
                             << "No se puede escribir en el archivo de datos '%1' porque está protegido contra escritura.\r\n"
                                "No se pueden añadir ni quitar jugadores.";
}

void tst_frmPlayers::dataFileThatCannotBeWritten()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QVERIFY(Language::Install(language));
    // Restores English on every way out, including a failed check or a skip, which both return
    // early. Otherwise the tests that follow would compare English texts with translated ones.
    const auto english = qScopeGuard([] { Language::Install(QString()); });
    QVERIFY(UseRoster(QStringList{QStringLiteral("Amy")}));
    // Only the file is protected; the unprivileged user may write its folder.
    QCOMPARE(::chmod(QFile::encodeName(m_file->Dir()).constData(), geteuid() == 0 ? 0777 : 0755), 0);
    // Has to come after UseRoster(), which needs to write to the file itself.
    QCOMPARE(::chmod(QFile::encodeName(m_file->Path()).constData(), 0444), 0);
    SetPlayerNames({"Amy"});
    ScriptedMessages messages;
    {
        // Root may write to a file whatever its mode, so the protection shows only to another
        // user. The inner block ends this guard, and the dialog with it, before cleanup() takes
        // the file away.
        Unprivileged user;
        if (!user.Ok())
            QSKIP("running as root without a way to act as an unprivileged user");
        // If that user cannot even read the file, the dialog would report another cause and the
        // comparison would say nothing, so the test is skipped.
        if (!QFile(m_file->Path()).open(QIODevice::ReadOnly))
            QSKIP("the temporary directory is not readable by the unprivileged user");
        frmPlayers d(nullptr, g_seats);
        QCOMPARE(messages.asked.size(), 1);
        QCOMPARE(messages.asked[0].title, title);
        QCOMPARE(messages.asked[0].text, text.arg(m_file->Path()));
        QCOMPARE(messages.asked[0].icon, QMessageBox::Critical);
        // Write protection costs the user only adding and removing: the names are still read and
        // can hold a seat.
        QCOMPARE(TestSupport::Roster(d)->List().Names(), QStringList{QStringLiteral("Amy")});
        QCOMPARE(Shown(d).at(0), QStringLiteral("Amy"));
    }
}

// ------------------------------------------------ play, close, placement

void tst_frmPlayers::play_data()
{
    QTest::addColumn<QStringList>("players");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("result");
    // Whether the summary menu item is enabled afterwards. In these rows it is so exactly when
    // more than one seat plays.
    QTest::addColumn<bool>("summary");

    QTest::newRow("name, placeholder, empty row") << QStringList{P1} << QStringList{"0:Amy", "1:" + P2}
                                                  << QStringList{"Amy", P2} << true;
    QTest::newRow("one filled row") << QStringList{"Amy", "Bob"} << QStringList{"1:" + None} << QStringList{"Amy"}
                                    << false;
    QTest::newRow("unchanged") << QStringList{"Bob", P2, "Amy"} << QStringList{} << QStringList{"Bob", P2, "Amy"}
                               << true;
    QTest::newRow("eight")
        << QStringList{P1} << QStringList{"1:Bob", "2:" + P3, "3:< Player 4 >", "4:Amy", "5:< Player 6 >",
                                          "6:< Player 7 >", "7:< Player 8 >"}
        << QStringList{P1, "Bob", P3, "< Player 4 >", "Amy", "< Player 6 >", "< Player 7 >", "< Player 8 >"} << true;
    QTest::newRow("a person against the computer") << QStringList{P1} << QStringList{"0:Amy", "1:" + ComputerSeat}
                                                   << QStringList{"Amy", ComputerSeat} << true;
    QTest::newRow("eight computer seats")
        << QStringList{P1} << QStringList{"0:" + ComputerSeat, "1:" + ComputerSeat, "2:" + ComputerSeat, "3:" + ComputerSeat,
                                          "4:" + ComputerSeat, "5:" + ComputerSeat, "6:" + ComputerSeat, "7:" + ComputerSeat}
        << QStringList(8, ComputerSeat) << true;
}

void tst_frmPlayers::play()
{
    QFETCH(QStringList, players);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, result);
    QFETCH(bool, summary);

    ScriptedMessages messages;
    ScriptedModals modals;
    QVERIFY(UseRoster(QStringList{"Amy", "Bob"}));
    frmMain main;
    // Must come before SetPlayerNames(), which otherwise would not reach this window's game.
    const Watched watched(main);
    SetPlayerNames(players);
    // Starts out as the opposite of what is expected, so the check at the end passes only if Play
    // really sets it.
    Action(main, "mnuScoringSummary")->setEnabled(!summary);
    // Leaves traces of an old session and an old game. They must be gone after Play, which shows
    // that both were started anew.
    TurnOf(main).EditGame().Session(1).SessionGames = 5;
    TurnOf(main).EditGame().SetScore(1, 1, 3);

    bool closed = false;
    // Registered before the menu action, because trigger() does not return until the dialog has
    // closed.
    modals.OnNext("frmPlayers", [&](QDialog *dialog) {
        auto *d = qobject_cast<frmPlayers *>(dialog);
        // A failed check in here leaves only the lambda. The flag then stays false, and the check
        // after the menu action fails as well.
        QVERIFY(d);
        for (const QString &choice : choices)
            QVERIFY2(Choose(*d, choice.section(':', 0, 0).toInt(), choice.section(':', 1)), qPrintable(choice));
        TestSupport::Button(*d, "cmdPlay")->click();
        closed = !d->isVisible() && d->result() == QDialog::Accepted;
    });
    Action(main, "mnuNewPlayers")->trigger();
    QCOMPARE(modals.Count("frmPlayers"), 1);
    QVERIFY(closed);
    // Reads the seats from the game of the watched window, so it shows that the choice went beyond
    // the dialog.
    QCOMPARE(CurrentPlayerNames(), result);
    QCOMPARE(Action(main, "mnuScoringSummary")->isEnabled(), summary);
    // Session figures anew for the new players, and a new game begun.
    QCOMPARE(TurnOf(main).EditGame().Seats(), int(result.size()));
    QCOMPARE(TurnOf(main).EditGame().Session(1).SessionGames, 0);
    QCOMPARE(TurnOf(main).EditGame().Session(1).SessionLow, qint16(9999));
    QCOMPARE(TurnOf(main).EditGame().Seats(), int(result.size()));
    QCOMPARE(TurnOf(main).EditGame().Score(1, 1), qint16(-1));
    QCOMPARE(TurnOf(main).EditGame().CurrentSeat(), qint16(1));
    QVERIFY(messages.asked.isEmpty());
}

void tst_frmPlayers::enterPlays_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    // "Dan" stands in the name box while the focus is in a row. Enter must play without adding the
    // name, which the roster checks at the end confirm.
    QTest::newRow("in a row") << "cboPlayer(1)" << "Dan";
    // Nothing typed, nothing to add: the name box leaves Enter to Play.
    QTest::newRow("in the empty name box") << "cboAddRemove" << "";
}

// Enter is the Play button's, in a row and in the empty name box, which
// keeps its list.
void tst_frmPlayers::enterPlays()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{"Amy"}));
    SetPlayerNames({"Amy", P2});
    frmPlayers d(nullptr, g_seats);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    TestSupport::AddRemoveBox(d)->setEditText(typed);
    auto *box = qobject_cast<QComboBox *>(Child(&d, control));
    // In an editable box the keys go to its inner text field, in a seat row to the box itself.
    QWidget *target = box->isEditable() ? static_cast<QWidget *>(box->lineEdit()) : box;
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(CurrentPlayerNames(&d), (QStringList{"Amy", P2}));
    QCOMPARE(Items(TestSupport::AddRemoveBox(d)), QStringList{"Amy"});
    QCOMPARE(StoredRoster(), QStringList{"Amy"});
}

void tst_frmPlayers::enterInTheNameBoxAdds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("roster");
    QTest::addColumn<QString>("message"); // the title of the box shown, or ""
    QTest::newRow("a new name") << "Dan" << QStringList{"Amy", "Dan"} << "";
    QTest::newRow("a blank inside") << "Dan Lee" << QStringList{"Amy", "Dan Lee"} << "";
    QTest::newRow("a name already kept") << "Amy" << QStringList{"Amy"} << "Tarno - Already Have Player";
}

// Enter typed in the name box adds the typed name, as Add does; the game is
// not started and the name is not lost.
void tst_frmPlayers::enterInTheNameBoxAdds()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, roster);
    QFETCH(QString, message);
    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{"Amy"}));
    SetPlayerNames({"Amy", P2});
    frmPlayers d(nullptr, g_seats);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    TestSupport::AddRemoveBox(d)->setFocus();
    // The typed keys below go to whichever control has the focus, so the test waits until the box
    // really has it.
    QTRY_VERIFY(TestSupport::AddRemoveBox(d)->hasFocus());
    // Typed key by key, as the player types it, then Enter.
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(TestSupport::AddRemoveBox(d)->currentText(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QVERIFY(d.isVisible());
    // No result has been set: Accepted is 1, and the check above shows that the dialog is still
    // open.
    QCOMPARE(d.result(), 0);
    QCOMPARE(Items(TestSupport::AddRemoveBox(d)), roster);
    QCOMPARE(StoredRoster(), roster);
    // The dialog was not accepted, so this returns the opening seats, which must be untouched.
    QCOMPARE(CurrentPlayerNames(&d), (QStringList{"Amy", P2}));
    QCOMPARE(messages.asked.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(messages.asked.first().title, message);
    // An added name is offered to the rows.
    if (message.isEmpty())
        QVERIFY(TestSupport::SeatRow(d, 1)->findText(typed) >= 0);
}

void tst_frmPlayers::accessKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("roster");
    QTest::newRow("Alt+A adds") << int(Qt::Key_A) << "Dan" << QStringList{"Amy", "Bob", "Dan"};
    QTest::newRow("Alt+R removes") << int(Qt::Key_R) << "Bob" << QStringList{"Amy"};
}

// Add and Remove have access keys, from anywhere in the dialog.
void tst_frmPlayers::accessKeys()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QStringList, roster);
    ScriptedMessages messages;
    // Queued for both rows of the table. Adding asks nothing and leaves it unused.
    messages.Answer(QMessageBox::Yes); // a removal asks first, if it does
    QVERIFY(UseRoster(QStringList{"Amy", "Bob"}));
    // "Bob" must not hold a seat here, as a seated player cannot be removed.
    SetPlayerNames({"Amy", P2});
    frmPlayers d(nullptr, g_seats);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    TestSupport::AddRemoveBox(d)->setEditText(typed);
    TestSupport::SeatRow(d, 0)->setFocus();
    QTRY_VERIFY(TestSupport::SeatRow(d, 0)->hasFocus());
    QTest::keyClick(TestSupport::SeatRow(d, 0), Qt::Key(key), Qt::AltModifier);
    // The button's own animated click lands a moment later.
    QTRY_COMPARE(StoredRoster(), roster);
    QVERIFY(d.isVisible());
}

// Within the dialog no two controls share an access key.
void tst_frmPlayers::accessKeysDoNotClash_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    // Takes the languages from the program's own list, so a translation added later is checked
    // without a change here.
    for (const QString &code : Language::Available())
        QTest::newRow(qPrintable(code)) << code;
}

void tst_frmPlayers::accessKeysDoNotClash()
{
    QFETCH(QString, language);
    // The buttons as they are made in that language.
    const auto english = qScopeGuard([] { Language::Install(QString()); });
    QVERIFY(Language::Install(language));
    QVERIFY(UseRoster(QStringList{"Amy"}));
    frmPlayers d(nullptr, g_seats);
    // Maps each key to the control that has it, so a clash can be reported with both names.
    QMap<QKeySequence, QString> seen;
    for (const QAbstractButton *b : d.findChildren<QAbstractButton *>()) {
        const QKeySequence key = QKeySequence::mnemonic(b->text());
        if (key.isEmpty())
            continue;
        QVERIFY2(!seen.contains(key), qPrintable(b->objectName() + " and " + seen.value(key)));
        seen.insert(key, b->objectName());
    }
    // Add, Remove, Play and Close each need a key of their own. The count also catches a
    // translation that has lost its ampersand, and it must change when a button with an access key
    // is added or dropped.
    QCOMPARE(seen.size(), 4);
}

void tst_frmPlayers::closeKeepsTheGame()
{
    ScriptedMessages messages;
    ScriptedModals modals;
    QVERIFY(UseRoster(QStringList{"Amy", "Bob"}));
    frmMain main;
    const Watched watched(main);
    SetPlayerNames({"Amy", "Bob"});
    Action(main, "mnuScoringSummary")->setEnabled(true);
    // The new game is begun before the figures are planted, since starting one afterwards would
    // wipe them out.
    Action(main, "mnuNewGame")->trigger();
    TurnOf(main).EditGame().Session(2).SessionGames = 4;
    TurnOf(main).EditGame().SetScore(2, 7, 21);

    modals.OnNext("frmPlayers", [&](QDialog *dialog) {
        auto *d = qobject_cast<frmPlayers *>(dialog);
        // A change to the seats that Close has to throw away, in contrast to the roster change
        // that follows.
        QVERIFY(Choose(*d, 1, None));
        // A roster change is saved at once, whatever the closing.
        TestSupport::AddRemoveBox(*d)->setEditText("Cy");
        TestSupport::Button(*d, "cmdAdd")->click();
        TestSupport::Button(*d, "cmdCancel")->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Rejected));
    });
    Action(main, "mnuNewPlayers")->trigger();
    // Both seats are still there although row 2 was emptied in the dialog.
    QCOMPARE(CurrentPlayerNames(), (QStringList{"Amy", "Bob"}));
    QVERIFY(Action(main, "mnuScoringSummary")->isEnabled());
    QCOMPARE(TurnOf(main).EditGame().Session(2).SessionGames, 4);
    QCOMPARE(TurnOf(main).EditGame().Score(2, 7), qint16(21));
    QCOMPARE(StoredRoster(), (QStringList{"Amy", "Bob", "Cy"}));
}

void tst_frmPlayers::placedOverTheMainWindow()
{
    ScriptedMessages messages;
    ScriptedModals modals;
    QVERIFY(UseRoster(QStringList{}));
    frmMain main;
    const Watched watched(main);
    main.move(200, 150);
    SetPlayerNames({P1, P2, P3});
    QPoint at;
    int width = 0;
    QPoint mainAt;
    modals.OnNext("frmPlayers", [&](QDialog *d) {
        // Read while the dialog is open. The window manager may have put the main window somewhere
        // other than asked, so its real position is what counts.
        mainAt = main.pos();
        at = d->pos();
        width = d->width();
    });
    Action(main, "mnuNewPlayers")->trigger();
    QCOMPARE(width, Twips::ToPx(3615));
    QCOMPARE(at.y(), mainAt.y());
    // The tops are level and the dialog is centred across the window: over a window 600 wide at x
    // = 200, a dialog 240 wide stands at 200 + 180 = 380.
    QCOMPARE(at.x(), mainAt.x() + (main.width() - width) / 2);
}

// Three names added and played, Remember Players on: the next run brings
// them back in the same order.
void tst_frmPlayers::rememberedPlayersSurviveARestart()
{
    ScriptedMessages messages;
    ScriptedModals modals;
    // Notes that the program was asked to end, so that Exit can be triggered and counted without
    // stopping the test run.
    RecordedEnd end;
    QVERIFY(UseRoster(QStringList{}));
    // Not in alphabetical order, so seats rebuilt from the sorted roster would be told apart from
    // seats that were remembered.
    const QStringList three{"Zoe", "Adam", "Mia"};
    {
        frmMain main;
        const Watched watched(main);
        // The action toggles, so it is triggered only when the option is off. A second trigger
        // would turn it off again.
        if (!Action(main, "mnuRememberPlayers")->isChecked())
            Action(main, "mnuRememberPlayers")->trigger();
        QVERIFY(Action(main, "mnuRememberPlayers")->isChecked());
        modals.OnNext("frmPlayers", [&](QDialog *dialog) {
            auto *d = qobject_cast<frmPlayers *>(dialog);
            // All names are added before any is chosen, as a row offers only what the roster
            // holds.
            for (const QString &name : three) {
                TestSupport::AddRemoveBox(*d)->setEditText(name);
                TestSupport::Button(*d, "cmdAdd")->click();
            }
            for (int i = 0; i < 3; ++i)
                QVERIFY(Choose(*d, i, three.at(i)));
            TestSupport::Button(*d, "cmdPlay")->click();
        });
        Action(main, "mnuNewPlayers")->trigger();
        QCOMPARE(CurrentPlayerNames(), three);
        Action(main, "mnuExit")->trigger();
        QCOMPARE(end.count, 1);
    }
    // No window is watched between the two blocks, so this overwrites g_seats alone. The three
    // names can then come back only through what the first window saved.
    SetPlayerNames({P1});
    {
        frmMain main;
        const Watched watched(main);
        // Checked straight after construction, with no seats handed to this window by the test.
        QCOMPARE(CurrentPlayerNames(), three);
        QVERIFY(Action(main, "mnuScoringSummary")->isEnabled());
        QStringList shown;
        modals.OnNext("frmPlayers", [&](QDialog *dialog) { shown = Shown(*qobject_cast<frmPlayers *>(dialog)); });
        Action(main, "mnuNewPlayers")->trigger();
        QCOMPARE(shown, (QStringList{"Zoe", "Adam", "Mia", None, "", "", "", ""}));
    }
    QVERIFY(messages.asked.isEmpty());
    QCOMPARE(StoredRoster(), SortedByCodes(three));
}

// A roster of thousands in the file's own order: every list comes out in
// ascending order of character codes, placeholders on top, and stays so as
// rows choose and let go, and names are added and removed.
void tst_frmPlayers::bigRosterInCodeOrder()
{
    QStringList roster;
    const QStringList stems{QStringLiteral("ann"), QStringLiteral("Ann"), QStringLiteral("ANN"), QStringLiteral("Bo b"),
                            QStringLiteral("1Ace"), QStringLiteral("9"), QStringLiteral("Zed"), QStringLiteral("zed"),
                            QStringLiteral("\u00C9mile"), QStringLiteral("\u00e9mile"), QStringLiteral("A"),
                            QStringLiteral("a b")};
    // Unique without regard to letter case, as the file keeps them.
    for (int i = 0; i < 3000; ++i)
        roster.append(stems.at(i % stems.size()) + QString::number(i));
    // The fixed seed gives the same shuffled order on each run, so a failure can be repeated.
    std::mt19937 rng(5);
    std::shuffle(roster.begin(), roster.end(), rng);
    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{}));
    QVERIFY(modDatabase::OpenDataFile(false));
    {
        // One transaction for all 3000 names, which saves a separate write for each. UseRoster()
        // above therefore gets an empty roster.
        modDatabase::Transaction t;
        for (const QString &name : roster)
            QVERIFY(modDatabase::Execute(QStringLiteral("INSERT INTO Player (PlayerName, LowScore) VALUES (?, 9999)"), {name}));
        QVERIFY(t.Commit());
    }
    modDatabase::CloseDataFile();
    SetPlayerNames({P1});
    frmPlayers d(nullptr, g_seats);
    QCOMPARE(TestSupport::Roster(d)->List().Names(), SortedByCodes(roster));
    QString wrong = RowRuleViolation(d, roster);
    QVERIFY2(wrong.isEmpty(), qPrintable("after loading: " + wrong));

    // The third step changes row 2 and so frees its first name, and the last one empties row 3 and
    // frees that name too. Names have to go back into long lists at their sorted places.
    const QStringList steps{QStringLiteral("1:") + roster.at(17), QStringLiteral("2:") + roster.at(400),
                            QStringLiteral("1:") + roster.at(2999), QStringLiteral("2:") + None};
    for (const QString &step : steps) {
        QVERIFY2(Choose(d, step.section(QLatin1Char(':'), 0, 0).toInt(), step.section(QLatin1Char(':'), 1)),
                 qPrintable(step));
        wrong = RowRuleViolation(d, roster);
        QVERIFY2(wrong.isEmpty(), qPrintable("after " + step + ": " + wrong));
    }

    // Added names go where the codes put them, also among the digits.
    for (const QString &name : {QStringLiteral("0NEW"), QStringLiteral("MNEW"), QStringLiteral("mzz"), QStringLiteral("ZZZ")}) {
        TestSupport::AddRemoveBox(d)->setEditText(name);
        TestSupport::Button(d, "cmdAdd")->click();
        // The local roster follows each change, since RowRuleViolation() compares the dialog with
        // it.
        roster.append(name);
        wrong = RowRuleViolation(d, roster);
        QVERIFY2(wrong.isEmpty(), qPrintable("after adding " + name + ": " + wrong));
    }
    // The first name is copied into this list before the loop starts, so taking it out of the
    // roster does no harm. Neither name holds a seat at this point, or the removal would be
    // refused.
    for (const QString &name : {roster.at(0), QStringLiteral("MNEW")}) {
        messages.Answer(QMessageBox::Yes);
        TestSupport::AddRemoveBox(d)->setEditText(name);
        TestSupport::Button(d, "cmdRemove")->click();
        roster.removeAll(name);
        wrong = RowRuleViolation(d, roster);
        QVERIFY2(wrong.isEmpty(), qPrintable("after removing " + name + ": " + wrong));
    }
    QCOMPARE(StoredRoster(), SortedByCodes(roster));
}

void tst_frmPlayers::computerSeatNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("Computer 2") << "Computer 2" << true;
    QTest::newRow("computer 12") << "computer 12" << true;
    QTest::newRow("COMPUTER 3") << "COMPUTER 3" << true;
    // The blank before the number is optional, and case does not matter. The word alone, a longer
    // word, or anything after the number makes it an ordinary name.
    QTest::newRow("Computer2") << "Computer2" << true;
    QTest::newRow("Computer") << "Computer" << false;
    QTest::newRow("Computers") << "Computers" << false;
    QTest::newRow("Computer 2 B") << "Computer 2 B" << false;
}

void tst_frmPlayers::computerSeatNamesInTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("French seat in French") << "fr" << "Ordinateur 2" << true;
    QTest::newRow("French seat, any case") << "fr" << "ORDINATEUR 12" << true;
    // The English form stays reserved in every language tested, next to the form of the language
    // shown. The last row shows the other side: a French form is free while English is shown.
    QTest::newRow("English seat in French") << "fr" << "Computer 3" << true;
    QTest::newRow("French word alone") << "fr" << "Ordinateur" << false;
    QTest::newRow("Spanish seat in Spanish") << "es" << "Ordenador 4" << true;
    QTest::newRow("Spanish seat, more after") << "es" << "Ordenador 4 B" << false;
    QTest::newRow("German seat in German") << "de" << "Computer 5" << true;
    QTest::newRow("French seat in English") << "" << "Ordinateur 2" << false;
}

// In another language a computer seat shows in its words ("Ordinateur 2"):
// a person of that name would look like the seat there.
void tst_frmPlayers::computerSeatNamesInTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(bool, refused);
    const auto english = qScopeGuard([] { Language::Install(QString()); });
    QVERIFY(Language::Install(language));
    ScriptedMessages messages;
    QVERIFY(UseRoster(QStringList{QStringLiteral("Amy")}));
    frmPlayers d(nullptr, g_seats);
    TestSupport::AddRemoveBox(d)->setEditText(name);
    TestSupport::Button(d, "cmdAdd")->click();
    QCOMPARE(messages.asked.size(), refused ? 1 : 0);
    // A refused name must be missing from the dialog's list and, as read below, from the file as
    // well.
    QCOMPARE(TestSupport::Roster(d)->List().Names().contains(name), !refused);
    QVERIFY(modDatabase::OpenDataFile(false));
    QCOMPARE(modDatabase::RosterNames().contains(name), !refused);
    modDatabase::CloseDataFile();
}

// A roster name that would show as a computer seat ("Computer 2") is
// refused when added, with the dialog's own kind of message; one already in
// the file is listed and chosen as any other.
void tst_frmPlayers::computerSeatNames()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    ScriptedMessages messages;
    // Written straight to the file, past the check that Add makes, which is how a roster can come
    // to hold such a name.
    QVERIFY(UseRoster(QStringList{QStringLiteral("Computer 5")}));
    frmPlayers d(nullptr, g_seats);
    QVERIFY(TestSupport::Roster(d)->List().Names().contains(QStringLiteral("Computer 5")));
    TestSupport::AddRemoveBox(d)->setEditText(name);
    TestSupport::Button(d, "cmdAdd")->click();
    if (refused) {
        QCOMPARE(messages.asked.size(), 1);
        QCOMPARE(messages.asked[0].title, QStringLiteral("Tarno - Cannot Add Player"));
        QCOMPARE(messages.asked[0].icon, QMessageBox::Warning);
        // Looks for the telling part only, so the rest of the sentence may be reworded without
        // breaking the test.
        QVERIFY(messages.asked[0].text.contains(QStringLiteral("the computer's seats")));
    } else {
        QCOMPARE(messages.asked.size(), 0);
    }
    QCOMPARE(TestSupport::Roster(d)->List().Names().contains(name), !refused);
    QVERIFY(modDatabase::OpenDataFile(false));
    QCOMPARE(modDatabase::RosterNames().contains(name), !refused);
    modDatabase::CloseDataFile();
    // The stored one is still chosen in a row.
    TestSupport::SeatRow(d, 1)->setCurrentIndex(TestSupport::SeatRow(d, 1)->findText(QStringLiteral("Computer 5")));
    QCOMPARE(TestSupport::SeatRow(d, 1)->currentText(), QStringLiteral("Computer 5"));
}

// Supplies main() with an application object and runs the slots. The last slot may still be
// defined below, since the class already declares it.
QTEST_MAIN(tst_frmPlayers)

namespace {

// A row's entries that tells which of them anything read.
class ReadCountingList : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;
    // Every request for an entry comes through here, whatever the role, so asking for a size or a
    // colour counts as reading the entry too.
    QVariant data(const QModelIndex &index, int role) const override
    {
        read.insert(index.row());
        return QStringListModel::data(index, role);
    }
    // A set counts an entry once however often it is read. It is mutable because data() is const.
    mutable QSet<int> read;
};

} // namespace

// Opening a row's list with a roster of thousands reads about a screenful of
// entries, not every name (which froze the window for seconds at a million).
void tst_frmPlayers::openListReadsOnlyWhatItShows()
{
    QStringList roster;
    // The numbers are padded to five digits, so code order and number order agree: "Name00000" to
    // "Name04999".
    for (int i = 0; i < 5000; ++i)
        roster.append(QStringLiteral("Name%1").arg(i, 5, 10, QLatin1Char('0')));
    QVERIFY(UseRoster(QStringList{}));
    QVERIFY(modDatabase::OpenDataFile(false));
    {
        modDatabase::Transaction t;
        for (const QString &name : roster)
            QVERIFY(modDatabase::Execute(QStringLiteral("INSERT INTO Player (PlayerName, LowScore) VALUES (?, 9999)"), {name}));
        QVERIFY(t.Commit());
    }
    modDatabase::CloseDataFile();
    SetPlayerNames({P1});
    frmPlayers d(nullptr, g_seats);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QComboBox *row = TestSupport::SeatRow(d, 1);
    const int entries = row->count();
    QCOMPARE(entries, roster.size() + 3); // "< None >", its placeholder, "< Computer >"
    // A copy of the row's entries in a model that counts. The row is its parent and deletes it.
    auto *counting = new ReadCountingList(Items(row), row);
    {
        // Changing the model and the index would otherwise send change signals and start the
        // dialog's row rules in the middle of the swap.
        const QSignalBlocker quiet(row);
        row->setModel(counting);
        // An entry from the middle, so the list has to scroll to it on opening. Three own entries
        // come first, which makes it "Name02497".
        row->setCurrentIndex(2500);
    }
    // Forgets the reads made while setting up, so that only the opening is measured.
    counting->read.clear();
    row->showPopup();
    QVERIFY(row->view()->isVisible());
    // The bound follows the number of entries the box shows at once: with ten it is 100 of 5003.
    QVERIFY2(counting->read.size() < 10 * row->maxVisibleItems(),
             qPrintable(QStringLiteral("%1 of %2 entries read").arg(counting->read.size()).arg(entries)));
    // The list shows the chosen entry, as wide as the box at least.
    QVERIFY(counting->read.contains(2500));
    // Allows 2 pixels of difference between the view inside the popup and the box.
    QVERIFY(row->view()->width() >= row->width() - 2);
    row->hidePopup();
}

#include "tst_frmPlayers.moc"
