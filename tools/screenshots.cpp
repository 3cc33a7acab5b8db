// Saves pictures of the main window in the states a player looks at most:
//   tarno_screenshots <folder>
// Runs on the offscreen platform; no display is needed.

#include "ui/frmPlayers.h"
#include "game/Language.h"
#include "ui/Fit.h"
#include "game/modCommon.h"
#include "ui/frmHighScores.h"
#include "ui/frmPlayerResults.h"
#include "ui/frmSummary.h"
#include "ui/DialogSeams.h"
#include "ui/frmNewGame.h"
#include "data/GameResults.h"
#include "tests/support/MainParts.h"
#include "ui/frmMain.h"
#include "ui/frmCoach.h"
#include "game/Solver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <cstdio>

using namespace TestSupport;

int main(int argc, char *argv[])
{
    // Offscreen; a screen of its own given as offscreen:configfile=... stays.
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    // As the game does: LANG=de_DE.UTF-8 tarno_screenshots shots/de
    Language::InstallFromDesktop();
    Fit::Install();
    frmMain::ApplyApplicationFont();

    // Known dice and a fresh data file: the pictures are the same on every run.
    QTemporaryDir dataDir;
    const QString dataFile = dataDir.path() + QStringLiteral("/Tarno.dat");
    QFile::copy(QStringLiteral(TARNO_FRESH_DATA_FILE), dataFile);
    QFile::setPermissions(dataFile, QFile::ReadOwner | QFile::WriteOwner);
    Seams::SetDataFilePath(dataFile);
    const int faces[] = {3, 3, 5, 1, 6, 2, 4, 5, 5, 5};
    int next = 0;
    Seams::SetRandomSource([&] { return (float(faces[next++ % 10]) - 0.5f) / 6.0f; });
    Seams::SetEndProgramHandler([] {});

    frmMain w;
    Action(w, "mnuAnimation")->setChecked(false);
    w.show();
    auto save = [&](QWidget *widget, const char *name) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
        if (!widget) {
            std::printf("%s: no such window\n", name);
            return;
        }
        // Windows pictured without being shown get the room the game gives them on showing.
        Fit::Grow(widget->window());
        widget->grab().save(path);
        std::printf("%s\n", qPrintable(path));
    };
    save(&w, "1-turn-start");

    Action(w, "mnuUseKeyboard")->setChecked(true);
    RollButton(w)->click();
    while (TurnOf(w).RollPhase() != 0)
        TurnOf(w).tmrRoll_Timer();
    Press(Die(w, 1));
    Press(Die(w, 3));
    save(&w, "2-between-rolls");

    Action(w, "mnuAnimation")->setChecked(true);
    RollButton(w)->click();
    for (int t = 0; t < 10; ++t)
        TurnOf(w).tmrRoll_Timer();
    save(&w, "3-rolling");
    while (TurnOf(w).RollPhase() != 0)
        TurnOf(w).tmrRoll_Timer();

    Action(w, "mnuScoringPreview")->setChecked(true);
    Seams::SetMessageBoxHandler([](QWidget *, const QString &, const QString &, QMessageBox::Icon,
                                   QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        return QMessageBox::Yes;
    });
    RollButton(w)->click(); // accept
    PressKey(w, Qt::Key_Down);
    PressKey(w, Qt::Key_Right);
    save(&w, "4-choosing-a-category");

    frmNewGame another(&w);
    another.show();
    save(&another, "5-play-another-game");
    another.hide();

    frmPlayers players(&w, TurnOf(w).GameState().Entries());
    players.show();
    save(&players, "6-players");
    players.hide();

    // The end of a game for three players.
    TurnOf(w).SetSeats({modCommon::PlaceholderName(1), modCommon::PlaceholderName(2), modCommon::PlaceholderName(3)});
    Action(w, "mnuNewGame")->trigger();
    Game &game = TurnOf(w).EditGame();
    const int sheet[3][14] = {{3, 8, 12, 16, 20, 24, 25, 21, 25, 30, 35, 50, 23, 135},
                              {2, 6, 9, 12, 15, 18, 19, 0, 25, 30, 0, 0, 21, 0},
                              {4, 6, 12, 16, 10, 30, 28, 24, 0, 30, 35, 50, 25, 235}};
    for (int p = 1; p <= 3; ++p)
        for (int slot = 1; slot <= 14; ++slot)
            game.SetScore(p, slot, qint16(sheet[p - 1][slot - 1]));
    frmPlayerResults results(&w);
    results.ShowValues(GameResults::RecordSeat(game, 1));
    results.show();
    save(&results, "7-results");
    results.hide();

    frmHighScores scores(&w);
    scores.show();
    save(&scores, "8-high-scores");
    scores.hide();

    frmSummary summary(&w, TurnOf(w).GameState());
    summary.show();
    save(&summary, "9-summary");
    summary.hide();

    // The coach beside a game under way, on a light and on a dark desktop.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dataDir.path());
    Action(w, "mnuNewGame")->trigger();
    // Open, whatever the settings it started with remembered.
    if (!Action(w, "mnuCoach")->isChecked())
        Action(w, "mnuCoach")->trigger();
    Solve::Solver::instance().waitUntilReady();
    QCoreApplication::processEvents();
    auto roll = [&] {
        RollButton(w)->click();
        while (TurnOf(w).RollPhase() != 0)
            TurnOf(w).tmrRoll_Timer();
    };
    for (int seat = 1; seat <= 3; ++seat) {
        roll();
        Press(Die(w, 0));
        Press(Die(w, 4));
        roll();
        RollButton(w)->click(); // accept
        TurnOf(w).ChooseCategory(qint16(seat == 1 ? 13 : seat));
        // A move made on the model from outside the window: the window asks
        // its questions (a zero to take) from a queued call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    roll();
    Press(Die(w, 2));
    frmCoach *coach = CoachOf(w);
    // Let the layout follow the texts before each picture.
    const auto saveCoach = [&](const char *name) {
        QCoreApplication::processEvents();
        save(coach, name);
    };
    saveCoach("10-coach-keeps");
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(60, 110, 180));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    saveCoach("11-coach-keeps-dark");
    roll();
    RollButton(w)->click(); // accept
    saveCoach("12-coach-categories-dark");
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    saveCoach("13-coach-categories");

    // The board's round, roll and Left captions on a dark desktop.
    Action(w, "mnuCoach")->trigger();
    TurnOf(w).ChooseCategory(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    roll();
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    save(&w, "14-board-dark");
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    return 0;
}
