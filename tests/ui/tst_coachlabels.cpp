// The coach's labels change their words at every move. Each stands in a room
// of its own that asks the window for a new layout only when the words need
// another height, and the advice can be selected only while it has the
// focus (a selectable label lays its words out in a text document at each
// new text).

#include "CoachParts.h"
#include "GameDriver.h"
#include "MainParts.h"
#include "TestSupport.h"

#include "game/ComputerPlayer.h"
#include "game/Solver.h"
#include "game/TurnModel.h"
#include "ui/SteadyLabel.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QScrollArea>
#include <QSignalSpy>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// Counts the events of a kind a widget is sent: layout requests, or update
// requests (each a paint pass of a window).
class EventCount : public QObject
{
public:
    EventCount(QWidget *watched, QEvent::Type type)
        : m_type(type)
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

const QString TwoLines = QStringLiteral("Player 1, roll 1 of 3. Best: keep two fives, expected final score 231.54.");
const QString OtherTwoLines = QStringLiteral("Player 2, roll 2 of 3. Best: keep three sixes, expected final score 240.12.");
const QString SixLines = TwoLines + QLatin1Char(' ') + OtherTwoLines + QLatin1Char(' ') + TwoLines;

// Everything posted, and everything that posts, handled.
void Drain()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class tst_coachlabels : public QObject, private TestSupport::GameDoubles
{
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void init() { MakeDoubles(); }
    void cleanup()
    {
        w.reset();
        DropDoubles();
    }
    void roomAsksForALayoutOnlyForAnotherSize_data();
    void roomAsksForALayoutOnlyForAnotherSize();
    void hiddenLabelKeepsItsRoom();
    void adviceIsSelectableOnlyWhileFocused();
    void plainAdviceLooksAsQtsLabel_data();
    void plainAdviceLooksAsQtsLabel();
    void coachMovesLayNothingOut();
    void coachLaysOutNewWordsOnly();
    void computerMovesWaitForItsRoll();

private:
    std::unique_ptr<frmMain> w;
};

// A window of two labels in their rooms, as the coach has them: the first
// wraps its words in room for two lines, the second does not wrap.
struct Window
{
    QWidget window;
    QWidget *content = nullptr;
    SteadyLabel *wrapped = new SteadyLabel;
    SteadyLabel *single = new SteadyLabel;
    LabelRoom *wrappedRoom = nullptr;
    LabelRoom *singleRoom = nullptr;

    Window()
    {
        auto *outer = new QVBoxLayout(&window);
        content = new QWidget(&window);
        outer->addWidget(content);
        auto *layout = new QVBoxLayout(content);
        wrapped->setWordWrap(true);
        wrapped->setMinimumHeight(2 * QFontMetrics(wrapped->font()).lineSpacing());
        wrappedRoom = new LabelRoom(wrapped, content);
        singleRoom = new LabelRoom(single, content);
        layout->addWidget(wrappedRoom);
        layout->addWidget(singleRoom);
        layout->addStretch();
        window.resize(260, 900);
    }
};

void tst_coachlabels::roomAsksForALayoutOnlyForAnotherSize_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("relaid"); // the window's layout asked again

    QTest::newRow("as many lines") << TwoLines << OtherTwoLines << false;
    QTest::newRow("the same words") << TwoLines << TwoLines << false;
    QTest::newRow("emptied, within the room kept") << TwoLines << QString() << false;
    QTest::newRow("more lines than the room") << TwoLines << SixLines << true;
    QTest::newRow("back within the room") << SixLines << TwoLines << true;
}

void tst_coachlabels::roomAsksForALayoutOnlyForAnotherSize()
{
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(bool, relaid);

    Window w;
    w.wrapped->setText(first);
    w.single->setText(QStringLiteral("Best sets of dice to keep after roll 1:"));
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    Drain();
    const int width = w.wrappedRoom->width();
    QCOMPARE(w.wrappedRoom->height(), w.wrapped->height());
    QVERIFY(w.wrappedRoom->height() >= w.wrapped->heightForWidth(width));

    EventCount requests(w.content, QEvent::LayoutRequest);
    w.wrapped->setText(then);
    w.single->setText(QStringLiteral("Open categories with dice 1 1 2 5 5:"));
    Drain();
    QCOMPARE(requests.count > 0, relaid);
    // Whatever was asked, the label shows all its lines in its room.
    QCOMPARE(w.wrapped->text(), then);
    QCOMPARE(w.wrapped->geometry(), QRect(QPoint(0, 0), w.wrappedRoom->size()));
    QVERIFY(w.wrappedRoom->height() >= w.wrapped->heightForWidth(w.wrappedRoom->width()));
    QCOMPARE(w.wrappedRoom->height(), qMax(w.wrapped->minimumHeight(), w.wrapped->heightForWidth(width)));

    // A larger font needs more room, wrapped or not.
    const int singleHeight = w.singleRoom->height();
    QFont larger = w.window.font();
    larger.setPointSize(larger.pointSize() * 2);
    w.window.setFont(larger);
    Drain();
    QVERIFY(w.singleRoom->height() > singleHeight);
    QVERIFY(w.wrappedRoom->height() >= w.wrapped->heightForWidth(w.wrappedRoom->width()));
}

// A label hidden and shown again between phases (the set-up) keeps the
// room its words took: nothing below it moves, and the window is not laid
// out again, though its words needed more than the room kept for them.
void tst_coachlabels::hiddenLabelKeepsItsRoom()
{
    Window w;
    w.wrapped->setText(SixLines);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    Drain();
    const int height = w.wrappedRoom->height();
    const int below = w.singleRoom->y();
    QVERIFY(height > w.wrapped->minimumHeight());

    EventCount requests(w.content, QEvent::LayoutRequest);
    w.wrapped->hide();
    w.wrapped->clear();
    Drain();
    QCOMPARE(w.wrappedRoom->height(), height);
    QCOMPARE(w.singleRoom->y(), below);
    QCOMPARE(requests.count, 0);
    // Laid out again for another reason, it keeps its room all the same.
    w.content->layout()->invalidate();
    w.content->layout()->activate();
    QCOMPARE(w.wrappedRoom->height(), height);
    Drain();
    requests.count = 0;
    w.wrapped->setText(QString(SixLines).replace(QLatin1String("Player 1"), QLatin1String("Player 3")));
    w.wrapped->show();
    Drain();
    QCOMPARE(w.wrappedRoom->height(), height);
    QCOMPARE(w.singleRoom->y(), below);
    QCOMPARE(requests.count, 0);

    // Shown with fewer lines, the room is what they take.
    w.wrapped->setText(TwoLines);
    Drain();
    QCOMPARE(w.wrappedRoom->height(), qMax(w.wrapped->minimumHeight(), w.wrapped->heightForWidth(w.wrappedRoom->width())));
    QVERIFY(w.wrappedRoom->height() < height);
}

// The advice takes the focus by Tab (a screen reader reads it there) and can
// be selected then; not focused, it is a plain label.
void tst_coachlabels::adviceIsSelectableOnlyWhileFocused()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *advice = new SteadyLabel;
    advice->setWordWrap(true);
    advice->setText(TwoLines);
    advice->setFocusPolicy(Qt::StrongFocus);
    advice->SetSelectableWhenFocused(true);
    auto *button = new QPushButton(QStringLiteral("Say Advice"));
    layout->addWidget(new LabelRoom(advice, &window));
    layout->addWidget(button);
    button->setFocus();
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const auto selectable = Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse;
    QCOMPARE(advice->textInteractionFlags(), Qt::TextInteractionFlags(Qt::NoTextInteraction));
    QCOMPARE(advice->focusPolicy(), Qt::StrongFocus);

    QTest::keyClick(button, Qt::Key_Tab);
    QTRY_VERIFY(advice->hasFocus());
    QCOMPARE(advice->textInteractionFlags(), selectable);
    // Selected by keys, all of it.
    QTest::keyClick(advice, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(advice->hasSelectedText());
    QCOMPARE(advice->selectedText(), TwoLines);

    QTest::keyClick(advice, Qt::Key_Tab);
    QTRY_VERIFY(button->hasFocus());
    QCOMPARE(advice->textInteractionFlags(), Qt::TextInteractionFlags(Qt::NoTextInteraction));
    // Still reached by Tab.
    QCOMPARE(advice->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(button, Qt::Key_Backtab);
    QTRY_VERIFY(advice->hasFocus());
    QCOMPARE(advice->textInteractionFlags(), selectable);

    // Another window taking the keys leaves a plain label behind, and so
    // does its own window's coming back with the focus on the label: a
    // click or Tab selects again.
    QWidget other;
    for (int twice = 0; twice < 2; ++twice) {
        other.show();
        other.activateWindow();
        QApplication::setActiveWindow(&other);
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        QCOMPARE(advice->textInteractionFlags(), Qt::TextInteractionFlags(Qt::NoTextInteraction));
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QVERIFY(advice->hasFocus());
        QCOMPARE(advice->textInteractionFlags(), Qt::TextInteractionFlags(Qt::NoTextInteraction));
    }
}

// The coach's kinds of labels: the advice (bold, wrapped, reached by Tab),
// wrapped words (the set-up, the total) and captions with an access key
// (the options' and the log's, a list their buddy).
enum LabelKind { Advice, Wrapped, Caption };

void tst_coachlabels::plainAdviceLooksAsQtsLabel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height"); // 0: the height it asks for at that width

    QTest::newRow("two lines") << int(Advice) << TwoLines << 240 << 0;
    QTest::newRow("many lines, narrow") << int(Advice) << SixLines << 150 << 0;
    QTest::newRow("one line, wide") << int(Advice) << QStringLiteral("No turn in play.") << 400 << 0;
    QTest::newRow("German") << int(Advice)
                            << QStringLiteral("Ada, Wurf 2 von 3. Am besten: zwei Fünfen behalten, erwartetes Endergebnis 231,54.")
                            << 220 << 0;
    QTest::newRow("an ampersand") << int(Advice) << QStringLiteral("Tom & Jerry's turn. Expected final score: 254.59.") << 200 << 0;
    QTest::newRow("more lines than its room") << int(Advice) << SixLines << 200 << 45;
    QTest::newRow("taller room") << int(Advice) << TwoLines << 300 << 80;
    QTest::newRow("set up now") << int(Wrapped)
                                << QStringLiteral("Set up now: keep two fives and a six, 3.21 points short of the best.")
                                << 260 << 0;
    QTest::newRow("total, German") << int(Wrapped)
                                   << QStringLiteral("Sie haben 12,3 Punkte an bestes Spiel verloren: 94,6 % seines Werts.")
                                   << 200 << 0;
    QTest::newRow("caption") << int(Caption) << QStringLiteral("Best sets of dice to &keep after roll 2:") << 360 << 0;
    QTest::newRow("caption, German") << int(Caption) << QStringLiteral("Offene &Kategorien mit den Würfeln 1 1 2 5 5:")
                                     << 360 << 0;
    QTest::newRow("caption, ampersands") << int(Caption) << QStringLiteral("&Decisions of Tom && Jerry in this game:")
                                         << 360 << 0;
    QTest::newRow("caption, cut") << int(Caption) << QStringLiteral("Open &categories with dice 1 1 2 5 5:") << 120 << 0;
}

// The coach's labels are measured and drawn as Qt's label draws the same
// words without the focus: pixel for pixel, in light and dark, drawn for
// the first time and again from what it kept after other words.
void tst_coachlabels::plainAdviceLooksAsQtsLabel()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    for (const bool dark : {false, true}) {
        QWidget buddy;
        SteadyLabel steady;
        QLabel plain;
        QPalette palette = QApplication::palette();
        if (dark) {
            palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
            palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        }
        QFont font = steady.font();
        font.setBold(kind == Advice);
        for (QLabel *label : {static_cast<QLabel *>(&steady), &plain}) {
            label->setWordWrap(kind != Caption);
            if (kind == Advice)
                label->setTextFormat(Qt::PlainText);
            label->setFont(font);
            label->setPalette(palette);
            label->setAutoFillBackground(true);
            label->setMargin(kind == Advice ? 2 : 0);
            if (kind == Caption)
                label->setBuddy(&buddy);
            label->setText(text);
        }
        if (kind == Advice) {
            steady.setFocusPolicy(Qt::StrongFocus);
            steady.SetSelectableWhenFocused(true);
        }
        if (kind != Caption)
            QCOMPARE(steady.heightForWidth(width), plain.heightForWidth(width));
        const QSize size(width, height > 0 ? height : kind == Caption ? plain.sizeHint().height()
                                                                      : plain.heightForWidth(width));
        steady.resize(size);
        plain.resize(size);
        const QImage qts = plain.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage first = steady.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(first.size(), qts.size());
        QVERIFY2(first == qts, dark ? "dark" : "light");
        // Drawn by its own lines, not by Qt's label.
        QVERIFY(steady.LaidOut() > 0);
        if (kind == Caption) {
            // The access key is underlined: the same words without it differ.
            QLabel bare;
            bare.setFont(font);
            bare.setPalette(palette);
            bare.setAutoFillBackground(true);
            bare.setText(QString(text).replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'))
                             .replace(QLatin1Char('\x01'), QLatin1Char('&')));
            bare.resize(size);
            QVERIFY(bare.grab().toImage().convertToFormat(QImage::Format_ARGB32) != qts);
        }
        // Other words in between, then these again: drawn from the lines
        // kept, as they were.
        const int laidOut = steady.LaidOut();
        steady.setText(OtherTwoLines);
        steady.grab();
        steady.setText(text);
        const QImage again = steady.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(steady.LaidOut(), laidOut + 1);
        QVERIFY2(again == qts, dark ? "dark, again" : "light, again");
    }
}

// With the coach open, moving dice and rolling again change the coach's
// words at every step, none of which needs another line: its window lays
// nothing out again.
void tst_coachlabels::coachMovesLayNothingOut()
{
    using namespace TestSupport;
    frmCoach *coach = OpenCoachBeside(w);
    QVERIFY(coach);
    auto *pane = coach->findChild<QScrollArea *>(QStringLiteral("scrCoach"));
    QVERIFY(pane && pane->widget());
    for (int f : {1, 2, 3, 4, 6})
        dice->Push(f);
    ClickRoll(*w);
    FinishRoll(*w);
    Drain();

    const auto *status = coach->findChild<QLabel *>(QStringLiteral("lblCoachStatus"));
    const auto *setUp = coach->findChild<QLabel *>(QStringLiteral("lblCoachSetup"));
    QVERIFY(status && setUp);
    EventCount requests(pane->widget(), QEvent::LayoutRequest);
    QStringList seen{setUp->text()};
    // Dice down to the roll and back, then one rolled again.
    for (int die : {0, 1, 0, 1, 4}) {
        ClickDie(*w, die);
        Drain();
        seen.append(setUp->text());
    }
    const QString before = status->text();
    RollWith(*w, *dice, {5});
    Drain();
    // The words did change, at each move and with the roll.
    seen.removeDuplicates();
    QVERIFY2(seen.size() >= 2, qPrintable(seen.join(QLatin1String(" | "))));
    QVERIFY2(status->text() != before, qPrintable(before + QLatin1String(" / ") + status->text()));
    QCOMPARE(requests.count, 0);
}

// At each input with the coach open a label lays out only words it has
// not shown lately, and those once: measured and drawn from the same lines.
// Words repainted, or back again (the set-up as a die goes and comes back,
// the caption of the first roll at the next turn), are drawn from the lines
// it kept.
void tst_coachlabels::coachLaysOutNewWordsOnly()
{
    using namespace TestSupport;
    frmCoach *coach = OpenCoachBeside(w);
    QVERIFY(coach);
    const QList<SteadyLabel *> labels = coach->findChildren<SteadyLabel *>();
    QCOMPARE(labels.size(), 5);
    for (int f : {1, 2, 3, 4, 6})
        dice->Push(f);
    ClickRoll(*w);
    FinishRoll(*w);
    Drain();

    QHash<const SteadyLabel *, QStringList> shown;
    std::vector<std::unique_ptr<EventCount>> paints;
    for (const SteadyLabel *label : labels) {
        shown[label].append(label->text());
        paints.push_back(std::make_unique<EventCount>(const_cast<SteadyLabel *>(label), QEvent::Paint));
    }
    int laidOut = 0, painted = 0, cameBack = 0;
    const auto step = [&](const char *what, const std::function<void()> &input) {
        QHash<const SteadyLabel *, int> before;
        for (const SteadyLabel *label : labels)
            before[label] = label->LaidOut();
        const int paintsBefore = std::accumulate(paints.begin(), paints.end(), 0,
                                                 [](int n, const auto &count) { return n + count->count; });
        input();
        Drain();
        // Painted once more, from what it has.
        coach->repaint();
        for (const SteadyLabel *label : labels) {
            const int times = label->LaidOut() - before[label];
            const bool known = shown[label].contains(label->text());
            QVERIFY2(times <= (known ? 0 : 1), qPrintable(QStringLiteral("%1, %2: \"%3\" laid out %4 times")
                                                               .arg(QLatin1String(what), label->objectName(),
                                                                    label->text())
                                                               .arg(times)));
            if (known && label->text() != shown[label].constLast())
                ++cameBack;
            shown[label].append(label->text());
            laidOut += times;
        }
        painted += std::accumulate(paints.begin(), paints.end(), 0,
                                   [](int n, const auto &count) { return n + count->count; })
                   - paintsBefore;
    };
    for (int die : {0, 1, 0, 1})
        step("die", [&] { ClickDie(*w, die); });
    step("second roll", [&] { RollWith(*w, *dice, {5, 5}); });
    step("third roll", [&] { RollWith(*w, *dice, {5, 5}); });
    step("category", [&] { ClickCategory(*w, 5); });
    step("next turn's roll", [&] { RollWith(*w, *dice, {2, 2, 3, 3, 3}); });
    if (QTest::currentTestFailed())
        return;
    // New words were laid out and painted, and some came back.
    QVERIFY(laidOut > 0);
    QVERIFY(painted > 0);
    QVERIFY(cameBack > 0);
}

// A computer seat sets its dice aside a die a move: the coach shows its
// options for the roll and what it set up with the roll after it, without a
// paint at each move; advice asked for between the moves is that of the
// dice as they lie.
void tst_coachlabels::computerMovesWaitForItsRoll()
{
    using namespace TestSupport;
    frmCoach *coach = OpenCoachBeside(w, [](frmMain &main) {
        TurnOf(main).SetSeats({QStringLiteral("< Computer >")});
        ComputerOf(main).Pause(); // its moves are made here, one by one
    });
    QVERIFY(coach);
    TurnModel &model = TurnOf(*w);
    for (int f : {6, 6, 2, 3, 6})
        dice->Push(f);
    model.RollOrAccept();
    model.FinishRoll();
    Drain();
    const auto *setUp = coach->findChild<QLabel *>(QStringLiteral("lblCoachSetup"));
    QVERIFY(setUp);
    const QString atRoll = setUp->text();
    QVERIFY(!atRoll.isEmpty());

    EventCount paints(coach, QEvent::UpdateRequest);
    for (int i : {2, 3}) {
        model.PutDie(i, !model.DieKept(i));
        Drain();
    }
    QCOMPARE(paints.count, 0);
    QCOMPARE(setUp->text(), atRoll);
    // Asked for now, the advice is of the dice set up now.
    QSignalSpy said(coach, &frmCoach::speak);
    coach->SayAdvice();
    QVERIFY(setUp->text() != atRoll);
    if (!said.isEmpty())
        QVERIFY(said.constLast().at(0).toString().contains(setUp->text()));
    else
        QVERIFY(coach->findChild<QLabel *>(QStringLiteral("lblCoachStatus"))->accessibleName().contains(setUp->text()));
}

QTEST_MAIN(tst_coachlabels)
#include "tst_coachlabels.moc"
