// Every caption reads on every desktop: each window is rendered under a light
// and a dark palette, and every caption's colour is measured against what is
// actually painted behind it.

#include "GameDriver.h"
#include "TestSupport.h"

#include "ui/frmPlayers.h"
#include "ui/frmNewGame.h"
#include "game/modCommon.h"
#include "game/Game.h"
#include "ui/SeatEnd.h"
#include "ui/frmHighScoreNotify.h"
#include "ui/frmHighScores.h"
#include "ui/frmPlayerResults.h"
#include "ui/frmSummary.h"
#include "ui/Controls.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/Zoom.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace TestSupport;

namespace {

// The contrast ratio of the accessibility guidelines, worked out here from
// sRGB on its own, apart from the program's.
double Luminance(QRgb c)
{
    // Undoes the sRGB curve for one channel, giving 0 to 1. Values up to 10 (10/255 = 0.0392) take
    // the straight part, 11 and above the power part; 53 comes out at about 0.036.
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part.
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// The lighter colour goes on top whichever argument it is, so callers need not order them. Equal
// colours give 1, and black with white gives 1.05 / 0.05 = 21.
double Ratio(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour most of the area shows: what the caption is painted on.
QRgb Ground(const QImage &shot, const QRect &area)
{
    // Counts exact colours. A flat background piles up under one key, while the smoothed edges of
    // letters scatter over many shades, so the background wins even behind a dense caption.
    QHash<QRgb, int> count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++count[shot.pixel(x, y)];
    QRgb best = 0;
    // Starting below zero lets the first colour counted win. An empty area would leave best at 0,
    // which is why check turns empty areas away first.
    int most = -1;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

// The pixel of the area that stands out most from its ground: the ink.
QRgb Ink(const QImage &shot, const QRect &area, QRgb ground)
{
    // Starts from the ground itself, whose ratio is 1, so an area with nothing drawn in it returns
    // the ground. Ratio ignores direction, so this finds light ink on dark as well as dark on
    // light.
    QRgb ink = ground;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Ratio(shot.pixel(x, y), ground) > Ratio(ink, ground))
                ink = shot.pixel(x, y);
    return ink;
}

QString Hex(QRgb c) { return QColor(c).name(); }

// Every shown caption of the window whose colour reads worse than 4.5:1 on
// what is painted behind it, or that is not painted in the colour it says.
QStringList Unreadable(QWidget *window)
{
    QStringList faults;
    // The grab takes in the child widgets, so a caption is measured against whatever its parents
    // paint. RGB32 makes each pixel opaque, so equal colours count under one key in Ground.
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = shot.devicePixelRatio();
    const QRect all = shot.rect();
    // Turns a rectangle in a widget's own coordinates into image pixels. At a device pixel ratio
    // of 2, a 40 x 17 area at 10,20 of the window becomes 80 x 34 at 20,40. Cutting it to the
    // image keeps the pixel loops in range, and a widget wholly outside gives an empty area.
    const auto pixels = [&](QWidget *w, const QRect &r) {
        const QRect logical(w->mapTo(window, r.topLeft()), r.size());
        return QRectF(QPointF(logical.topLeft()) * dpr, QSizeF(logical.size()) * dpr).toRect() & all;
    };
    // Judges the stated colour first, and looks at the ink only when that passes, so a caption
    // adds one fault at most. With a stated ratio of 10, the strongest pixel must reach 7.
    const auto check = [&](const QString &what, const QRect &area, QRgb text) {
        if (area.isEmpty())
            return;
        const QRgb ground = Ground(shot, area);
        const QRgb ink = Ink(shot, area, ground);
        const double ratio = Ratio(text, ground);
        if (ratio < 4.5)
            faults << QStringLiteral("%1: %2 on %3 is %4:1").arg(what, Hex(text), Hex(ground)).arg(ratio, 0, 'f', 2);
        // The text really is painted in that colour (its darkest or lightest
        // pixel, allowing for smoothing at the edges of the strokes).
        else if (Ratio(ink, ground) < 0.7 * ratio)
            faults << QStringLiteral("%1: ink %2 on %3, painted colour %4").arg(what, Hex(ink), Hex(ground), Hex(text));
    };

    // Blank captions are skipped because they leave no ink: the area would be all ground, with a
    // ratio of 1, and fail the second test.
    for (CaptionLabel *l : window->findChildren<CaptionLabel *>()) {
        if (!l->isVisibleTo(window) || l->Caption().trimmed().isEmpty())
            continue;
        // Inside a border and its shade.
        const int inset = l->BorderStyle() == 1 ? 2 : 0;
        check(l->objectName() + QStringLiteral(" \"") + l->Caption() + QLatin1Char('"'),
              pixels(l, l->rect().adjusted(inset, inset, -inset, -inset)), l->PaintedForeColor().rgb());
    }
    for (CaptionFrame *f : window->findChildren<CaptionFrame *>()) {
        if (!f->isVisibleTo(window) || f->Caption().isEmpty())
            continue;
        // Only the strip holding the title is measured, starting 6 pixels in and as wide as the
        // text plus 4. Taking the whole frame would let its contents decide the ground and the
        // ink.
        const QFontMetrics fm(f->font());
        check(f->objectName() + QStringLiteral(" \"") + f->Caption() + QLatin1Char('"'),
              pixels(f, QRect(6, 0, fm.horizontalAdvance(f->Caption()) + 4, fm.height())),
              f->palette().color(QPalette::WindowText).rgb());
    }
    return faults;
}

QPalette DarkPalette()
{
    // Close to a common dark desktop theme.
    QPalette p;
    // Text on window comes to about 10.6:1 here, well over the 4.5 asked for, so a fault under
    // this palette points at a colour that does not follow it.
    const QColor window(53, 53, 53), text(238, 238, 236), base(45, 45, 45), button(69, 69, 69);
    // Setting a role without naming a group sets it for active, inactive and disabled alike, so a
    // disabled caption gets no grey of its own from here.
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(53, 132, 228));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    // The shades derive from the button's 69 grey: Light comes to about 103 and Dark to 46.
    p.setColor(QPalette::Light, button.lighter(150));
    p.setColor(QPalette::Midlight, button.lighter(125));
    p.setColor(QPalette::Mid, button.darker(120));
    p.setColor(QPalette::Dark, button.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    return p;
}

// A high-contrast desktop: white text on black, yellow for what is chosen.
QPalette HighContrastPalette()
{
    QPalette p;
    const QColor black(0, 0, 0), white(255, 255, 255), yellow(255, 255, 0);
    // The shading roles are pure black or white too, so a caption drawn in Dark or Mid vanishes
    // into the window and is caught.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                                     QPalette::ToolTipBase, QPalette::Dark, QPalette::Shadow, QPalette::Mid})
        p.setColor(role, black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                                     QPalette::ToolTipText, QPalette::Light, QPalette::Midlight})
        p.setColor(role, white);
    // Black on yellow is about 19.6:1, so chosen text passes as long as both roles are used
    // together.
    p.setColor(QPalette::Highlight, yellow);
    p.setColor(QPalette::HighlightedText, black);
    return p;
}

} // namespace

// Runs one window per data row: init saves the palette and makes the doubles, the test sets
// palette and zoom and calls Open, and Unreadable measures the result. Open fills either m_main or
// m_window, and cleanup empties both before the next row.
class tst_contrast : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyCaptionReads_data();
    void everyCaptionReads();

private:
    // Parent of most windows in m_window. Those are still deleted through m_window, and a deleted
    // child leaves its parent's list, so nothing is deleted twice.
    QWidget m_owner;
    QPalette m_desktop;
    std::unique_ptr<frmMain> m_main;
    // The game the record windows show.
    Game m_game;
    std::unique_ptr<QWidget> m_window;

    // Builds and shows the window a row names. The result stays owned by m_main or m_window, so it
    // is valid until cleanup. Null means the data file could not be made or the name matched no
    // branch.
    QWidget *Open(const QString &which);
    void Key(Qt::Key key) { QTest::keyClick(m_main->centralWidget(), key); }
};

void tst_contrast::init()
{
    // Must be read here, before the test puts its own palette on the application, so that cleanup
    // can restore it.
    m_desktop = QApplication::palette();
    MakeDoubles();
    m_owner.setGeometry(200, 100, 305, 450);
}

void tst_contrast::cleanup()
{
    // The windows go first, so none is left when the doubles are dropped or the palette changes
    // back. This also runs after a failed check, so one bad row does not colour the next.
    m_window.reset();
    m_main.reset();
    DropDoubles();
    QApplication::setPalette(m_desktop);
}

void tst_contrast::everyCaptionReads_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("window");
    // Open picks its branch by these words, by whole text, beginning or part, so a name changed
    // here must be changed there. Three desktops, two zooms and twelve windows make 72 rows.
    const char *windows[] = {
        "main window at the start", "main window choosing, cursor on a filled category",
        "main window choosing, cursor on an open category", "players dialog", "players dialog without the data file",
        "high score name", "high scores", "results", "results without the data file", "scoring summary",
        "about box", "play another game",
    };
    for (const char *desktop : {"light", "dark", "high contrast"}) {
        for (int percent : {100, 200}) {
            for (const char *window : windows) {
                if (percent == 100)
                    QTest::addRow("%s, %s", desktop, window) << desktop << percent << QString::fromLatin1(window);
                else
                    QTest::addRow("%s, %d%%, %s", desktop, percent, window)
                        << desktop << percent << QString::fromLatin1(window);
            }
        }
    }
}

QWidget *tst_contrast::Open(const QString &which)
{
    // The rows without the data file skip CreateFresh, which lets the same window be seen in both
    // states.
    const bool withFile = !which.contains(QLatin1String("without the data file"));
    if (withFile && !data->CreateFresh())
        return nullptr;
    if (which.startsWith(QLatin1String("main window"))) {
        m_main.reset(new frmMain);
        Action(*m_main, "mnuAnimation")->setChecked(false);
        m_main->show();
        if (which.contains(QLatin1String("choosing"))) {
            Action(*m_main, "mnuUseKeyboard")->setChecked(true);
            Action(*m_main, "mnuScoringPreview")->setChecked(true);
            TurnOf(*m_main).EditGame().SetScore(1, 1, 3);   // Ones filled: where the cursor starts
            TurnOf(*m_main).EditGame().SetScore(1, 9, 25);
            // The scores above were written straight into the game, so the board is refreshed by
            // hand to show them.
            TurnOf(*m_main).RefreshScoreboard();
            // 1 2 3 4 6: some open categories score (white), some do not (grey).
            dice->Push({1, 2, 3, 4, 6});
            Key(Qt::Key_Return);
            FinishRoll(*m_main);
            // The answer is queued before the key press that brings up the question.
            messages->Answer(QMessageBox::Yes);
            Key(Qt::Key_Return); // accept
            if (which.contains(QLatin1String("open category")))
                Key(Qt::Key_Down); // to Twos
        }
        return m_main.get();
    }
    if (which.startsWith(QLatin1String("players dialog")))
        m_window.reset(new frmPlayers(nullptr, {modCommon::PlaceholderName(1)}));
    else if (which == QLatin1String("high score name")) {
        m_window.reset(new frmHighScoreNotify(&m_owner, QStringLiteral("Player 1")));
    } else if (which == QLatin1String("high scores")) {
        m_window.reset(new frmHighScores(&m_owner));
    } else if (which.startsWith(QLatin1String("results"))) {
        // Kept in a member rather than a local, so the game lives on while the window showing it
        // is open.
        m_game = Game({modCommon::PlaceholderName(1)});
        for (int slot = 1; slot <= 13; ++slot)
            m_game.SetScore(1, slot, 10);
        auto *results = new frmPlayerResults(&m_owner);
        SeatEnd::KeepResults(*results, m_game, 1, &m_owner); // a record, so some figures are bold
        m_window.reset(results);
    } else if (which == QLatin1String("scoring summary")) {
        m_game = Game({modCommon::PlaceholderName(1), modCommon::PlaceholderName(2), modCommon::PlaceholderName(3)});
        // Player 2 alone has a score, so the summary shows a figure beside players who have none.
        m_game.SetScore(2, 12, 50);
        m_window.reset(new frmSummary(&m_owner, m_game));
    } else if (which == QLatin1String("about box")) {
        m_window.reset(new frmAbout(&m_owner));
    } else if (which == QLatin1String("play another game")) {
        m_window.reset(new frmNewGame(&m_owner));
    }
    if (m_window)
        m_window->show();
    return m_window.get();
}

void tst_contrast::everyCaptionReads()
{
    QFETCH(QString, desktop);
    QFETCH(int, percent);
    QFETCH(QString, window);
    // Set before Open, so the window is built under this palette. The light rows use the style's
    // standard palette, not the desktop's, so they do not depend on the machine's theme.
    QApplication::setPalette(desktop == QLatin1String("dark")            ? DarkPalette()
                             : desktop == QLatin1String("high contrast") ? HighContrastPalette()
                                                                         : QApplication::style()->standardPalette());
    // The zoom the main window starts at, and the one the other windows are made at.
    ZoomedScreen screen;
    ZoomedScreen::Remember(percent);
    Zoom::Apply(percent);
    QWidget *w = Open(window);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Without this, a window in which no caption label is found could pass with an empty fault
    // list.
    const int captions = int(w->findChildren<CaptionLabel *>().size());
    QVERIFY(captions > 0);
    const QStringList faults = Unreadable(w);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

QTEST_MAIN(tst_contrast)
#include "tst_contrast.moc"
