// Nothing cut off, in any language the game carries: every window in the
// states that change a caption, with the longest names, shows each text
// whole once the window has made room for it; in English with ordinary
// names every window stays exactly as it is.

#include "GameDriver.h"
#include "MainParts.h"
#include "TestSupport.h"
#include "../records/RecordsTestSupport.h"

#include "game/Language.h"
#include "game/Seams.h"
#include "game/modCommon.h"
#include "ui/SeatEnd.h"
#include "ui/frmHighScoreNotify.h"
#include "ui/frmHighScores.h"
#include "ui/frmPlayerResults.h"
#include "ui/frmSummary.h"
#include "ui/Controls.h"
#include "ui/DialogSeams.h"
#include "data/modDatabase.h"
#include "ui/Fit.h"
#include "ui/HelpViewer.h"
#include "ui/frmAbout.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"
#include "ui/frmNewGame.h"
#include "ui/frmPlayers.h"
#include "ui/Zoom.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QHash>
#include <QMainWindow>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace TestSupport;

namespace {

// Twelve characters, the most the name box takes, in wide letters.
const QString LongName = QStringLiteral("WOLFGANG MAX");
const QString WidestName = QStringLiteral("MMMMMMMMMMMM");

QString Describe(const QList<Fit::Clip> &clipped)
{
    QStringList lines;
    for (const Fit::Clip &c : clipped)
        lines << QStringLiteral("%1 \"%2\" lacks %3 x %4 px")
                     .arg(c.widget->objectName(), c.text)
                     .arg(c.more.width())
                     .arg(c.more.height());
    return lines.join(QLatin1String("; "));
}

// Every control's place in the window, to tell whether anything moved.
QStringList Geometry(const QWidget *window)
{
    QStringList places{QStringLiteral("window %1x%2").arg(window->width()).arg(window->height())};
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        const QRect g = w->geometry();
        places << QStringLiteral("%1 %2,%3 %4x%5").arg(w->objectName()).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    }
    return places;
}

// Each named control's place in its container, and the window's own size.
QHash<QString, QRect> Places(const QWidget *window)
{
    QHash<QString, QRect> places{{QStringLiteral("(window)"), QRect(QPoint(), window->size())}};
    if (auto *main = qobject_cast<const QMainWindow *>(window))
        places.insert(QStringLiteral("(client)"), QRect(QPoint(), main->centralWidget()->size()));
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // A control of its own: not one of Qt's parts, nor a point that
        // carries the screen reader's news.
        if (w->isWindow() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
            || qobject_cast<const QMenuBar *>(w) || (w->width() <= 1 && w->height() <= 1))
            continue;
        places.insert(w->objectName(), w->geometry());
    }
    return places;
}

QString Text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The controls whose place is not the one at 100% times the factor, within
// a pixel each way: "name: x,y wxh, 100% gives x,y wxh".
QStringList Unscaled(const QHash<QString, QRect> &at100, const QHash<QString, QRect> &zoomed, double factor)
{
    QStringList faults;
    const bool main = at100.contains(QStringLiteral("(client)"));
    for (auto it = at100.cbegin(); it != at100.cend(); ++it) {
        // A main window's height, and where its client area begins, follow
        // its menu bar, whose height is the desktop style's.
        if (main && (it.key() == QLatin1String("(window)") || it.key() == QLatin1String("client")))
            continue;
        if (!zoomed.contains(it.key())) {
            faults << it.key() + QStringLiteral(": missing");
            continue;
        }
        const QRect was = it.value();
        const QRect is = zoomed.value(it.key());
        const double want[] = {was.x() * factor, was.y() * factor, was.width() * factor, was.height() * factor};
        const int got[] = {is.x(), is.y(), is.width(), is.height()};
        for (int i = 0; i < 4; ++i) {
            if (std::abs(got[i] - want[i]) > 1.0) {
                faults << QStringLiteral("%1: %2,%3 %4x%5, 100% gives %6,%7 %8x%9 times %10")
                              .arg(it.key()).arg(is.x()).arg(is.y()).arg(is.width()).arg(is.height())
                              .arg(was.x()).arg(was.y()).arg(was.width()).arg(was.height()).arg(factor);
                break;
            }
        }
    }
    faults.sort();
    return faults;
}

void Seats(const QStringList &entries) { RecordsTest::NewGame(entries); }

// A window in one state, made ready to be looked at.
using Make = std::function<std::unique_ptr<QWidget>(frmMain &main)>;

std::unique_ptr<QWidget> Results(const QString &seat, int score, int sessionHigh)
{
    Seats({seat});
    RecordsTest::SetTotal(1, score);
    RecordsTest::Table().SetSession(1, SessionRecord{qint16(sessionHigh), 9999, 150, 1});
    auto results = std::make_unique<frmPlayerResults>(nullptr);
    SeatEnd::KeepResults(*results, RecordsTest::Table(), 1, nullptr);
    return results;
}

struct Case
{
    const char *name;
    Make make;
};

const QList<Case> &Cases()
{
    static const QList<Case> cases = {
        {"main window, first roll to come, long name",
         [](frmMain &m) -> std::unique_ptr<QWidget> {
             Seats({WidestName, LongName});
             TurnOf(m).SetSeats(RecordsTest::Table().Entries());
             Action(m, "mnuNewGame")->trigger();
             return nullptr;
         }},
        {"main window, between rolls with the keyboard",
         [](frmMain &m) -> std::unique_ptr<QWidget> {
             m.findChild<QAction *>(QStringLiteral("mnuUseKeyboard"))->setChecked(true);
             ClickRoll(m);
             FinishRoll(m);
             return nullptr;
         }},
        {"main window, choosing a category",
         [](frmMain &m) -> std::unique_ptr<QWidget> {
             for (int roll = 0; roll < 3; ++roll) {
                 ClickRoll(m);
                 FinishRoll(m);
             }
             return nullptr;
         }},
        {"players dialog, eight rows",
         [](frmMain &m) -> std::unique_ptr<QWidget> {
             Seats({LongName, WidestName, "< Player 3 >", "< Computer >", "< Player 5 >", "< Player 6 >",
                    "< Player 7 >", "< Player 8 >"});
             return std::make_unique<frmPlayers>(&m, RecordsTest::Table().Entries());
         }},
        {"about box", [](frmMain &m) -> std::unique_ptr<QWidget> { return std::make_unique<frmAbout>(&m); }},
        {"play another game", [](frmMain &m) -> std::unique_ptr<QWidget> { return std::make_unique<frmNewGame>(&m); }},
        {"results, a new session high",
         [](frmMain &) -> std::unique_ptr<QWidget> { return Results(WidestName, 320, 200); }},
        {"results, a new session low",
         [](frmMain &) -> std::unique_ptr<QWidget> { return Results("< Player 1 >", 20, 100); }},
        {"results, session average up",
         [](frmMain &) -> std::unique_ptr<QWidget> { return Results(LongName, 200, 300); }},
        {"high score name box",
         [](frmMain &m) -> std::unique_ptr<QWidget> {
             return std::make_unique<frmHighScoreNotify>(&m, WidestName);
         }},
        {"high scores list",
         [](frmMain &m) -> std::unique_ptr<QWidget> {
             auto list = std::make_unique<frmHighScores>(&m);
             // The names and dates the list can show, widest first.
             for (int i = 0; i < frmHighScores::Lines; ++i) {
                 RecordsTest::Lbl(list.get(), QStringLiteral("lblPlayerName(%1)").arg(i))
                     ->SetCaption(i % 2 ? LongName : WidestName);
                 RecordsTest::Lbl(list.get(), QStringLiteral("lblDate(%1)").arg(i))
                     ->SetCaption(frmHighScores::FormatDate(QDate(2026, 1 + i, 28)));
             }
             return list;
         }},
        {"scoring summary, eight players",
         [](frmMain &m) -> std::unique_ptr<QWidget> {
             Seats({WidestName, LongName, "< Player 3 >", "< Computer >", "< Player 5 >", "< Player 6 >",
                    "< Player 7 >", "< Player 8 >"});
             for (int p = 1; p <= 8; ++p)
                 RecordsTest::SetTotal(p, 1375);
             return std::make_unique<frmSummary>(&m, RecordsTest::Table());
         }},
        {"help window",
         [](frmMain &m) -> std::unique_ptr<QWidget> {
             auto *help = new frmHelp(nullptr);
             help->ShowContents(QString());
             Q_UNUSED(m);
             return std::unique_ptr<QWidget>(help);
         }},
        // Ordinary names, which every window holds as it is made.
        {"players dialog, ordinary names",
         [](frmMain &m) -> std::unique_ptr<QWidget> {
             Seats({"Ann", "< Computer >", "Bob"});
             return std::make_unique<frmPlayers>(&m, RecordsTest::Table().Entries());
         }},
        {"high score name box, ordinary name",
         [](frmMain &m) -> std::unique_ptr<QWidget> { return std::make_unique<frmHighScoreNotify>(&m, "Ann"); }},
        {"high scores list, as stored",
         [](frmMain &m) -> std::unique_ptr<QWidget> { return std::make_unique<frmHighScores>(&m); }},
        {"scoring summary, three players",
         [](frmMain &m) -> std::unique_ptr<QWidget> {
             Seats({"Ann", "Bob", "< Computer >"});
             for (int p = 1; p <= 3; ++p)
                 RecordsTest::SetTotal(p, 100 * p);
             return std::make_unique<frmSummary>(&m, RecordsTest::Table());
         }},
        // The coach beside a game of three, its chances being worked out.
        {"coach open, three seats",
         [](frmMain &m) -> std::unique_ptr<QWidget> {
             Seats({WidestName, LongName, "< Computer >"});
             TurnOf(m).SetSeats(RecordsTest::Table().Entries());
             Action(m, "mnuNewGame")->trigger();
             Action(m, "mnuCoach")->trigger();
             QCoreApplication::processEvents();
             return nullptr;
         }},
    };
    return cases;
}

// The texts of a list's columns of fixed width that need more room than
// their column has: its heads and its rows' texts.
QStringList ColumnsClipped(const QWidget *window)
{
    QStringList clipped;
    for (const QTreeWidget *list : window->findChildren<QTreeWidget *>()) {
        const QHeaderView *header = list->header();
        const QFontMetrics metrics(list->font());
        const int margin = 2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list);
        for (int c = 0; c < list->columnCount(); ++c) {
            if (header->isSectionHidden(c) || header->sectionResizeMode(c) == QHeaderView::Stretch)
                continue;
            QStringList texts{list->headerItem()->text(c)};
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                texts << list->topLevelItem(i)->text(c);
            for (const QString &text : texts) {
                if (metrics.horizontalAdvance(text) + margin > header->sectionSize(c))
                    clipped << QStringLiteral("%1 column %2: \"%3\"").arg(list->objectName()).arg(c).arg(text);
            }
        }
    }
    return clipped;
}

// Whatever the player does that makes the game show message boxes, each
// way once; the boxes are recorded, as the game asks for them, by the
// message box seam.
using Ask = std::function<void(frmMain &main, GameDoubles &doubles)>;

struct Asking
{
    const char *name;
    Ask ask;
};

frmPlayers *Players(frmMain &main, const QString &typed)
{
    Seats({LongName, "< Player 2 >"});
    auto *players = new frmPlayers(&main, RecordsTest::Table().Entries());
    players->setAttribute(Qt::WA_DeleteOnClose);
    players->findChild<QComboBox *>(QStringLiteral("cboAddRemove"))->setEditText(typed);
    return players;
}

void Press(frmPlayers *players, const char *button)
{
    players->findChild<QPushButton *>(QLatin1String(button))->click();
    players->close();
}

const QList<Asking> &Askings()
{
    static const QList<Asking> askings = {
        {"a roll accepted, then a zero taken",
         [](frmMain &m, GameDoubles &d) { PlayTurn(m, *d.dice, *d.messages, {1, 1, 2, 3, 4}, 6); }},
        {"an arrow key with the keyboard off",
         [](frmMain &m, GameDoubles &) {
             QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
             QApplication::sendEvent(&m, &down);
         }},
        {"a computer's name added", [](frmMain &m, GameDoubles &) { Press(Players(m, "Computer 2"), "cmdAdd"); }},
        {"a player added twice",
         [](frmMain &m, GameDoubles &) {
             frmPlayers *players = Players(m, "Anna");
             players->findChild<QPushButton *>(QStringLiteral("cmdAdd"))->click();
             Press(players, "cmdAdd");
         }},
        {"no name to add", [](frmMain &m, GameDoubles &) { Press(Players(m, ""), "cmdAdd"); }},
        {"a player not there removed", [](frmMain &m, GameDoubles &) { Press(Players(m, "Nobody"), "cmdRemove"); }},
        {"a seated player removed", [](frmMain &m, GameDoubles &) { Press(Players(m, LongName), "cmdRemove"); }},
        {"a player removed",
         [](frmMain &m, GameDoubles &d) {
             frmPlayers *players = Players(m, "Anna");
             players->findChild<QPushButton *>(QStringLiteral("cmdAdd"))->click();
             d.messages->Answer(QMessageBox::No);
             Press(players, "cmdRemove");
         }},
        {"the data file unusable", [](frmMain &, GameDoubles &) { modDatabase::ShowOpenFailureMessage(); }},
    };
    return askings;
}

// A message box's texts that do not fit: its labels (the text broken into
// lines where the box does so) and its buttons.
QStringList MessageBoxClipped(QMessageBox &box)
{
    QStringList clipped;
    for (const QLabel *label : box.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&box) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), flags, label->text());
        if (need.width() > room.width() || need.height() > room.height())
            clipped << QStringLiteral("\"%1\" needs %2 x %3 px, has %4 x %5")
                           .arg(label->text())
                           .arg(need.width())
                           .arg(need.height())
                           .arg(room.width())
                           .arg(room.height());
    }
    for (const QPushButton *button : box.findChildren<QPushButton *>()) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const int need = button->fontMetrics().horizontalAdvance(text) + 8;
        if (button->isVisibleTo(&box) && need > button->width())
            clipped << QStringLiteral("button \"%1\" needs %2 px, has %3").arg(text).arg(need).arg(button->width());
    }
    return clipped;
}
// The cases with ordinary names and captions, which no window makes room for.
QList<int> Ordinary() { return {2, 4, 5, 7, 12, 13, 14, 15, 16}; }

} // namespace

class tst_fit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Fit::Install(); }
    void init() { m_doubles.MakeDoubles(); }
    void cleanup()
    {
        Language::Install(QString());
        m_doubles.DropDoubles();
    }

    void everyWindowShowsEveryText_data();
    void everyWindowShowsEveryText();
    void englishWindowsStayAsTheyAre_data();
    void englishWindowsStayAsTheyAre();
    void roomIsMadeWhereTheTextNeedsIt_data();
    void roomIsMadeWhereTheTextNeedsIt();
    void aLongerCaptionLaterGrowsTheWindow();
    void everyMessageBoxShowsEveryText_data();
    void everyMessageBoxShowsEveryText();
    void everyWindowShowsEveryTextAtEveryZoom_data();
    void everyWindowShowsEveryTextAtEveryZoom();
    void everyWindowScalesAsOne_data();
    void everyWindowScalesAsOne();
    void zoomingTheOpenWindowPlacesItAsIfMadeThere_data();
    void zoomingTheOpenWindowPlacesItAsIfMadeThere();

private:
    GameDoubles m_doubles;
};

// Builds the main window and the case's window in the language and zoom set
// up, and checks that no text of either (nor of the coach beside them) is cut.
void CheckCaseShowsEveryText(int index, int percent)
{
    auto main = std::make_unique<frmMain>();
    QCOMPARE(Zoom::Current(), percent);
    main->findChild<QAction *>(QStringLiteral("mnuAnimation"))->setChecked(false);
    main->show();
    std::unique_ptr<QWidget> window = Cases().at(index).make(*main);
    QWidget *shown = window ? window.get() : main.get();
    shown->show();
    QVERIFY2(Fit::Clipped(shown).isEmpty(), qPrintable(Describe(Fit::Clipped(shown))));
    // The coach follows the game in its own window.
    if (frmCoach *coach = CoachOf(*main)) {
        QVERIFY2(Fit::Clipped(coach).isEmpty(), qPrintable(Describe(Fit::Clipped(coach))));
        QVERIFY2(ColumnsClipped(coach).isEmpty(), qPrintable(ColumnsClipped(coach).join(QLatin1String("; "))));
    }
}

void tst_fit::everyWindowShowsEveryText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    // Every language the game carries, found as the game finds them, so a
    // new translation is checked without a line here.
    const QStringList languages = QStringList{QString()} + Language::Available();
    for (const QString &language : languages) {
        for (int i = 0; i < Cases().size(); ++i)
            QTest::addRow("%s: %s", language.isEmpty() ? "en" : qPrintable(language), Cases().at(i).name)
                << language << i;
    }
}

void tst_fit::everyWindowShowsEveryText()
{
    QFETCH(QString, language);
    QFETCH(int, index);
    QVERIFY(Language::Install(language));
    CheckCaseShowsEveryText(index, 100);
}

void tst_fit::englishWindowsStayAsTheyAre_data()
{
    QTest::addColumn<int>("index");
    for (int i : Ordinary())
        QTest::addRow("%s", Cases().at(i).name) << i;
}

void tst_fit::englishWindowsStayAsTheyAre()
{
    // English captions and ordinary names already fit: making room moves nothing.
    QFETCH(int, index);
    auto main = std::make_unique<frmMain>();
    main->findChild<QAction *>(QStringLiteral("mnuAnimation"))->setChecked(false);
    std::unique_ptr<QWidget> window = Cases().at(index).make(*main);
    QWidget *looked = window ? window.get() : main.get();
    const QStringList before = Geometry(looked);
    QVERIFY(!Fit::Grow(looked));
    QCOMPARE(Geometry(looked), before);
}

void tst_fit::roomIsMadeWhereTheTextNeedsIt_data()
{
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<int>("lack"); // pixels the caption lacks
    QTest::newRow("one line, a little") << false << 1;
    QTest::newRow("one line, much") << false << 57;
    QTest::newRow("broken into lines") << true << 0;
}

void tst_fit::roomIsMadeWhereTheTextNeedsIt()
{
    QFETCH(bool, wrapped);
    QFETCH(int, lack);
    // A window: a label inside a frame, a label left of it, one right of and
    // below it, one below it, and a line across under them all.
    QWidget window;
    window.setFixedSize(300, 200);
    auto *frame = new CaptionFrame(&window, QStringLiteral("F"));
    frame->setGeometry(10, 10, 200, 100);
    auto *left = new CaptionLabel(frame, QStringLiteral("a"));
    left->setGeometry(5, 20, 40, 17);
    // Captions set on making, so that nothing makes room before Grow is asked.
    const QFontMetrics fm(frame->font());
    QString text = QStringLiteral("word word word word word word word");
    if (!wrapped) {
        // A caption just `lack` pixels wider than the label.
        text = QStringLiteral("i");
        while (fm.horizontalAdvance(text) < 60 + lack)
            text += QLatin1Char('i');
    }
    auto *label = new CaptionLabel(frame, text);
    label->setGeometry(50, 20, wrapped ? 60 : fm.horizontalAdvance(text) - lack, 17);
    label->SetWordWrap(wrapped);
    auto *right = new CaptionLabel(&window, QStringLiteral("b"));
    right->setGeometry(230, 60, 40, 17);
    auto *below = new CaptionLabel(&window, QStringLiteral("c"));
    below->setGeometry(10, 150, 40, 17);
    auto *line = new RuleLine(&window, 0, 1800, 4500, 1800, Qt::black);
    // An etched rule just inside the label's foot, as under the high score's note.
    const int footY = Twips::FromPx(10 + 20 + 17 - 1);
    auto *foot = new RuleLine(&window, 0, footY, 4500, footY, Qt::black);

    const int labelWidth = label->width();
    const int need = wrapped ? fm.boundingRect(QRect(0, 0, labelWidth, 10000), Qt::TextWordWrap, label->Caption()).height() - 17
                             : lack;
    QVERIFY(need > 0);
    QVERIFY(!label->CaptionFits());

    QVERIFY(Fit::Grow(&window));
    QVERIFY(label->CaptionFits());
    QVERIFY(Fit::Clipped(&window).isEmpty());
    // What lies across the strip opened grows with it: the label beside a
    // caption that needs more lines is as tall as it.
    QCOMPARE(left->geometry(), QRect(5, 20, 40, wrapped ? 17 + need : 17));
    if (!wrapped) {
        QCOMPARE(label->geometry(), QRect(50, 20, labelWidth + need, 17));
        QCOMPARE(frame->geometry(), QRect(10, 10, 200 + need, 100));
        QCOMPARE(right->geometry(), QRect(230 + need, 60, 40, 17));
        QCOMPARE(below->geometry(), QRect(10, 150, 40, 17));
        QCOMPARE(window.size(), QSize(300 + need, 200));
        QCOMPARE(line->X2(), 4500 + Twips::FromPx(need));
        QCOMPARE(line->Y1(), 1800);
        QCOMPARE(foot->Y1(), footY);
    } else {
        QCOMPARE(label->geometry(), QRect(50, 20, labelWidth, 17 + need));
        QCOMPARE(frame->geometry(), QRect(10, 10, 200, 100 + need));
        QCOMPARE(right->geometry(), QRect(230, 60 + need, 40, 17));
        QCOMPARE(below->geometry(), QRect(10, 150 + need, 40, 17));
        QCOMPARE(window.size(), QSize(300, 200 + need));
        QCOMPARE(line->Y1(), 1800 + Twips::FromPx(need));
        QCOMPARE(line->X2(), 4500);
        // The rule runs under the text's last line, not through it.
        QCOMPARE(foot->Y1(), footY + Twips::FromPx(need));
        QCOMPARE(foot->Y2(), footY + Twips::FromPx(need));
    }
}

void tst_fit::aLongerCaptionLaterGrowsTheWindow()
{
    // The results' comment is set after the window is made: the window makes
    // room the moment the caption changes, whatever the language.
    QWidget window;
    window.setFixedSize(200, 50);
    auto *label = new CaptionLabel(&window, QStringLiteral("short"));
    label->setGeometry(10, 10, 100, 17);
    window.show();
    QCOMPARE(window.width(), 200);
    const QString longer = QStringLiteral("a caption longer than its label can show");
    label->SetCaption(longer);
    QVERIFY(label->CaptionFits());
    QCOMPARE(window.width(), 200 + label->fontMetrics().horizontalAdvance(longer) - 100);
}

void tst_fit::everyMessageBoxShowsEveryText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    for (const QString &language : QStringList{QString()} + Language::Available()) {
        for (int i = 0; i < Askings().size(); ++i)
            QTest::addRow("%s: %s", language.isEmpty() ? "en" : qPrintable(language), Askings().at(i).name)
                << language << i;
    }
}

void tst_fit::everyMessageBoxShowsEveryText()
{
    QFETCH(QString, language);
    QFETCH(int, index);
    // What the game asks in English, to tell that a translation shows none of it.
    QList<AskedMessage> english;
    for (const QString &shown : {QString(), language}) {
        m_doubles.DropDoubles();
        m_doubles.MakeDoubles();
        QVERIFY(Language::Install(shown));
        auto main = std::make_unique<frmMain>();
        main->findChild<QAction *>(QStringLiteral("mnuAnimation"))->setChecked(false);
        main->show();
        Askings().at(index).ask(*main, m_doubles);
        Settle();
        const QList<AskedMessage> asked = m_doubles.messages->asked;
        QVERIFY2(!asked.isEmpty(), "no message box was shown");
        if (shown.isEmpty())
            english = asked;
        QCOMPARE(asked.size(), english.size());
        for (int i = 0; i < asked.size(); ++i) {
            const AskedMessage &m = asked.at(i);
            if (!shown.isEmpty()) {
                QVERIFY2(m.title != english.at(i).title, qPrintable(m.title));
                QVERIFY2(m.text != english.at(i).text, qPrintable(m.text));
            }
            // Made as the game makes it, then looked at as shown.
            const std::unique_ptr<QMessageBox> box =
                Seams::MakeMessageBox(main.get(), m.title, m.text, m.icon, m.buttons, m.defaultButton);
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box.get()));
            const QStringList clipped = MessageBoxClipped(*box);
            QVERIFY2(clipped.isEmpty(), qPrintable(m.title + QLatin1String(": ") + clipped.join(QLatin1String("; "))));
        }
    }
}

void tst_fit::everyWindowShowsEveryTextAtEveryZoom_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("index");
    const QStringList languages = QStringList{QString()} + Language::Available();
    for (const QString &language : languages) {
        for (int percent : {125, 150, 200, 300}) {
            for (int i = 0; i < Cases().size(); ++i)
                QTest::addRow("%s, %d%%: %s", language.isEmpty() ? "en" : qPrintable(language), percent,
                              Cases().at(i).name)
                    << language << percent << i;
        }
    }
}

void tst_fit::everyWindowShowsEveryTextAtEveryZoom()
{
    QFETCH(QString, language);
    QFETCH(int, percent);
    QFETCH(int, index);
    QVERIFY(Language::Install(language));
    ZoomedScreen screen;
    ZoomedScreen::Remember(percent);
    CheckCaseShowsEveryText(index, percent);
}

void tst_fit::everyWindowScalesAsOne_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("index");
    for (int percent : {125, 150, 200, 300}) {
        for (int i : Ordinary()) {
            // The help window is laid out by its text, not placed.
            if (QLatin1String(Cases().at(i).name) != QLatin1String("help window"))
                QTest::addRow("%d%%: %s", percent, Cases().at(i).name) << percent << i;
        }
    }
}

// Every window at every zoom: each control stands where it stands at 100%,
// times the factor, and every text shows whole.
void tst_fit::everyWindowScalesAsOne()
{
    QFETCH(int, percent);
    QFETCH(int, index);
    ZoomedScreen screen;
    const auto open = [&](QHash<QString, QRect> &places) {
        auto main = std::make_unique<frmMain>();
        main->findChild<QAction *>(QStringLiteral("mnuAnimation"))->setChecked(false);
        main->show();
        std::unique_ptr<QWidget> window = Cases().at(index).make(*main);
        QWidget *shown = window ? window.get() : main.get();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QVERIFY2(Fit::Clipped(shown).isEmpty(), qPrintable(Describe(Fit::Clipped(shown))));
        places = Places(shown);
    };
    QHash<QString, QRect> at100;
    open(at100);
    if (QTest::currentTestFailed())
        return;
    m_doubles.DropDoubles();
    m_doubles.MakeDoubles();
    ZoomedScreen::Remember(percent);
    QHash<QString, QRect> zoomed;
    open(zoomed);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Zoom::Current(), percent);
    const QStringList faults = Unscaled(at100, zoomed, percent / 100.0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
}

void tst_fit::zoomingTheOpenWindowPlacesItAsIfMadeThere_data()
{
    QTest::addColumn<int>("percent");
    for (int percent : {125, 150, 200, 300, 100})
        QTest::addRow("%d%%", percent) << percent;
}

// The main window zoomed while it is open, in the middle of a turn, with
// raised cells: every control stands where a window made at that zoom has it.
void tst_fit::zoomingTheOpenWindowPlacesItAsIfMadeThere()
{
    QFETCH(int, percent);
    ZoomedScreen screen;
    const auto choosing = [](frmMain &m) {
        m.findChild<QAction *>(QStringLiteral("mnuAnimation"))->setChecked(false);
        m.show();
        for (int roll = 0; roll < 2; ++roll) {
            ClickRoll(m);
            FinishRoll(m);
        }
    };
    // Made at that zoom.
    ZoomedScreen::Remember(percent);
    QHash<QString, QRect> made;
    {
        frmMain m;
        choosing(m);
        made = Places(&m);
    }
    m_doubles.DropDoubles();
    m_doubles.MakeDoubles();
    // Made at another, and zoomed through the menu while it is open.
    const int other = percent == 100 ? 200 : 100;
    ZoomedScreen::Remember(other);
    frmMain m;
    choosing(m);
    QCOMPARE(Zoom::Current(), other);
    m.findChild<QAction *>(QStringLiteral("mnuZoom%1").arg(percent))->trigger();
    QCOMPARE(Zoom::Current(), percent);
    const QHash<QString, QRect> zoomed = Places(&m);
    QStringList faults;
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
        if (it.key() != QLatin1String("(window)") && zoomed.value(it.key()) != it.value())
            faults << QStringLiteral("%1: %2 made there, %3 zoomed").arg(it.key(), Text(it.value()), Text(zoomed.value(it.key())));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
    QVERIFY2(Fit::Clipped(&m).isEmpty(), qPrintable(Describe(Fit::Clipped(&m))));
}

QTEST_MAIN(tst_fit)
#include "tst_fit.moc"
