// Measures the game beside a bare window that has the same menu bar and
// nothing else, and prints each figure with its ratio to the bare window:
//
//   tarno_benchmark [--launches N] [--callgrind N] [--idle-launches N]
//                   [--idle-seconds S] [--data-file FILE] [--keep DIR]
//                   [--clicks N] [--games N] [--rolls N] [--coach-games N]
//                   [--no-input] [--solver-cache FILE] [--collect KIND]
//                   [--count-paints]
//
// Start-up is measured on the real program: the built tarno executable,
// copied into a scratch folder with a copy of the data file beside it, started
// as a player starts it (same main(), icon, desktop name, fonts, data file).
// The yardstick is tarno_bare, a program that shows a bare window with the
// same menu bar. The two are launched in turn, game and bare window, so that a
// change in the machine's load falls on both alike, and each pair gives one
// ratio. The game is launched once more at 200% (a settings store of its
// own holding the zoom), and a category choice is timed at 200% too.
//
// The first frame is seen from outside both programs, the same way for each:
// tarno_frameprobe is preloaded into both (LD_PRELOAD) and notes the first
// time a window's pixels are flushed to the platform, then ends the process.
// Wall time runs from the spawn to that moment; the probe also reports the
// process's CPU time and peak resident set (VmHWM) at that moment. Under
// callgrind the same probe ends the process at the first frame, so the
// instruction count is the count of everything up to the first frame:
// loading the libraries, main(), the window and its first paint. Counts are
// stable where times are not.
//
// Input handling and roll durations are measured in this process on a real
// main window, and once more with the coach open, where each input is timed
// with everything the event loop does until both windows have settled. Runs on the offscreen platform unless QT_QPA_PLATFORM names
// another one (e.g. QT_QPA_PLATFORM=xcb DISPLAY=:1 for a real X server).
//
// To see where an input's instructions go: keep the solved table in a file
// (--solver-cache, so that a profiled run need not solve), and run under
//   valgrind --tool=callgrind --collect-atstart=no
// with --collect die|accept|category|expert: only that kind of input, with
// the coach open, is counted. --count-paints prints the paints, layouts and
// update requests each kind of input causes, widget by widget.
//
// Not a test: nothing here is registered with CTest.

#include "game/Seams.h"
#include "game/Solver.h"
#include "game/modCommon.h"
#include "ui/DialogSeams.h"
#include "ui/Controls.h"
#include "ui/frmCoach.h"
#include "tests/support/MainParts.h"
#include "ui/frmMain.h"
#include "ui/Zoom.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include <map>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

using namespace TestSupport;

extern char **environ;

#ifndef TARNO_FRESH_DATA_FILE
#error "TARNO_FRESH_DATA_FILE must name the build's fresh data file"
#endif
#if !defined(TARNO_GAME_EXE) || !defined(TARNO_BARE_EXE) || !defined(TARNO_FRAMEPROBE)
#error "TARNO_GAME_EXE, TARNO_BARE_EXE and TARNO_FRAMEPROBE must name the built programs"
#endif
#ifndef TARNO_BUILD_TYPE
#define TARNO_BUILD_TYPE ""
#endif

namespace {

// ------------------------------------------------------------------ clocks

qint64 MonotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

qint64 ThreadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// ------------------------------------------------------------- statistics

double Median(std::vector<double> v)
{
    if (v.empty())
        return std::nan("");
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return std::nan("");
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(std::max(0.0, std::ceil(p * double(v.size())) - 1)));
    return v[i];
}

double Min(const std::vector<double> &v) { return v.empty() ? std::nan("") : *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double> &v) { return v.empty() ? std::nan("") : *std::max_element(v.begin(), v.end()); }

double Spread(const std::vector<double> &v)
{
    if (v.empty())
        return 0;
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return *hi - *lo;
}

// ------------------------------------------------------ launching a program

struct Launch
{
    bool ok = false;
    double startupMs = 0;    // spawn to the first frame
    double startupCpuMs = 0; // the process's CPU time up to then, every thread
    double peakKb = 0;       // VmHWM at the first frame
    bool idle = false;
    double idleCpuMs = 0;    // main thread, over the idle window
    double idleVoluntary = 0;
    double idleInvoluntary = 0;
    double idlePeakKb = 0;
    double instructions = 0; // callgrind's count to the first frame
};

struct Program
{
    const char *mode;  // "game" or "bare"
    std::string exe;   // the copy in the scratch folder
};

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The environment of a child: this one, the probe preloaded, the platform,
// and the settings store given (a zoom in it), if any.
std::vector<std::string> ChildEnvironment(int idleMs, const std::string &configHome)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("LD_PRELOAD=", 0) == 0 || v.rfind("FRAMEPROBE_", 0) == 0)
            continue;
        if (!configHome.empty() && v.rfind("XDG_CONFIG_HOME=", 0) == 0)
            continue;
        env.push_back(v);
    }
    if (!configHome.empty())
        env.push_back("XDG_CONFIG_HOME=" + configHome);
    env.push_back(std::string("LD_PRELOAD=") + TARNO_FRAMEPROBE);
    env.push_back("FRAMEPROBE_FD=3");
    env.push_back("FRAMEPROBE_IDLE_MS=" + std::to_string(idleMs));
    return env;
}

// Starts one program (under callgrind when callgrindOut is given) and waits
// for the probe's lines and the end of the process.
Launch RunProgram(const Program &program, const std::string &folder, int idleMs, const std::string &callgrindOut,
                  const std::string &configHome)
{
    Launch result;
    int probe[2];
    if (pipe2(probe, O_CLOEXEC) != 0)
        return result;
    const std::string log = folder + "/" + program.mode + ".log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, probe[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::vector<std::string> args;
    std::string valgrindLog;
    if (!callgrindOut.empty()) {
        valgrindLog = callgrindOut + ".log";
        args = {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + callgrindOut, "--log-file=" + valgrindLog};
    }
    args.push_back(program.exe);
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = ChildEnvironment(idleMs, configHome);
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const qint64 tSpawn = MonotonicNs();
    const int rc = callgrindOut.empty() ? posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data())
                                        : posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(probe[1]);
    if (rc != 0) {
        close(probe[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(rc));
        return result;
    }

    std::string text;
    const qint64 deadline = tSpawn + (qint64(idleMs) + (callgrindOut.empty() ? 30000 : 300000)) * 1000000;
    for (;;) {
        const qint64 left = (deadline - MonotonicNs()) / 1000000;
        if (left <= 0) {
            std::fprintf(stderr, "%s did not reach its first frame in time; stopping it\n", program.mode);
            kill(pid, SIGKILL);
            break;
        }
        pollfd p{probe[0], POLLIN, 0};
        if (poll(&p, 1, int(std::min<qint64>(left, 1000))) < 0 && errno != EINTR)
            break;
        if (!(p.revents & (POLLIN | POLLHUP)))
            continue;
        char buf[512];
        const ssize_t n = read(probe[0], buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, size_t(n));
    }
    close(probe[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);

    bool frame = false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        long long t = 0, cpu = 0, vol = 0, invol = 0, hwm = 0;
        if (std::sscanf(line.c_str(), "frame %lld %lld %lld", &t, &cpu, &hwm) == 3) {
            result.startupMs = double(t - tSpawn) / 1e6;
            result.startupCpuMs = double(cpu) / 1000.0;
            result.peakKb = double(hwm);
            frame = true;
        } else if (std::sscanf(line.c_str(), "idle %lld %lld %lld %lld", &cpu, &vol, &invol, &hwm) == 4) {
            result.idle = true;
            result.idleCpuMs = double(cpu) / 1e6;
            result.idleVoluntary = double(vol);
            result.idleInvoluntary = double(invol);
            result.idlePeakKb = double(hwm);
        }
    }
    if (!callgrindOut.empty()) {
        const std::string vg = ReadFile(valgrindLog);
        const size_t at = vg.find("Collected :");
        if (at != std::string::npos)
            result.instructions = std::atof(vg.c_str() + at + std::strlen("Collected :"));
    }
    result.ok = frame && WIFEXITED(status) && WEXITSTATUS(status) == 0 && (idleMs <= 0 || result.idle)
        && (callgrindOut.empty() || result.instructions > 0);
    if (!result.ok) {
        std::fprintf(stderr, "%s: no complete figures (exit status %d); probe said:\n%s\nthe program said:\n%s\n",
                     program.mode, status, text.c_str(), ReadFile(log).c_str());
        if (!valgrindLog.empty())
            std::fprintf(stderr, "valgrind said:\n%s\n", ReadFile(valgrindLog).c_str());
    }
    return result;
}

bool CopyFile(const std::string &from, const std::string &to, std::filesystem::perms perms)
{
    std::error_code ec;
    std::filesystem::remove(to, ec);
    if (!std::filesystem::copy_file(from, to, ec)) {
        std::fprintf(stderr, "cannot copy %s to %s: %s\n", from.c_str(), to.c_str(), ec.message().c_str());
        return false;
    }
    std::filesystem::permissions(to, perms, std::filesystem::perm_options::replace, ec);
    return !ec;
}

struct Pairs
{
    std::vector<Launch> game;
    std::vector<Launch> bare;

    std::vector<double> Of(const std::vector<Launch> &v, double Launch::*field) const
    {
        std::vector<double> out;
        for (const Launch &l : v)
            out.push_back(l.*field);
        return out;
    }
    std::vector<double> Ratios(double Launch::*field) const
    {
        std::vector<double> out;
        for (size_t i = 0; i < game.size() && i < bare.size(); ++i)
            out.push_back(game[i].*field / bare[i].*field);
        return out;
    }
};

// Launches the game and the bare window in turn, the game first in one pair
// and second in the next, each game launch with a fresh copy of the data file.
// Pairs after the first `warmup` are counted.
bool RunPairs(const Program &game, const Program &bare, const std::string &folder, const std::string &dataSource,
              int pairs, int warmup, int idleMs, const std::string &callgrindFolder, Pairs &out,
              const std::string &gameConfigHome = std::string())
{
    const auto ownerRw = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    for (int round = -warmup; round < pairs; ++round) {
        for (int k = 0; k < 2; ++k) {
            const bool gameTurn = (k == 0) == (round % 2 == 0);
            const Program &p = gameTurn ? game : bare;
            if (gameTurn && !CopyFile(dataSource, folder + "/Tarno.dat", ownerRw))
                return false;
            std::string cg;
            if (!callgrindFolder.empty())
                cg = callgrindFolder + "/callgrind.out." + p.mode + "." + std::to_string(round + warmup);
            const Launch l = RunProgram(p, folder, idleMs, cg, gameTurn ? gameConfigHome : std::string());
            if (!l.ok)
                return false;
            if (round >= 0)
                (gameTurn ? out.game : out.bare).push_back(l);
        }
        if (isatty(STDERR_FILENO))
            std::fprintf(stderr, "\r  pairs: %d of %d ", round + 1, pairs);
    }
    if (isatty(STDERR_FILENO))
        std::fprintf(stderr, "\r%40s\r", "");
    return true;
}

// Calls back once the window has had its first paint: the callback runs from
// the event loop after the paint pass that delivered the first paint event,
// so the whole pass (and the flush that ends it) is behind it.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *window, std::function<void()> done)
        : m_window(window)
        , m_done(std::move(done))
    {
        qApp->installEventFilter(this);
    }

    void Arm() { m_armed = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_armed && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            m_armed = false;
            QTimer::singleShot(0, this, m_done);
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_done;
    bool m_armed = true;
};


// ---------------------------------------------------- in-process figures

QMessageBox::StandardButton AnswerYes(QWidget *, const QString &, const QString &, QMessageBox::Icon,
                                      QMessageBox::StandardButtons, QMessageBox::StandardButton)
{
    return QMessageBox::Yes;
}

// Presses and releases the left button where a player would, on whatever
// control lies on top there. The events come as the window system's do
// (spontaneous): a press moves the keyboard focus by the control's focus
// policy, with the repaints that causes, as a player's click does.
void ClickAt(QWidget *window, QPoint pos)
{
    // A click on a window makes it the active one, as with a window manager.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    QWidget *target = window->childAt(pos);
    if (!target)
        target = window;
    const QPointF local = target->mapFrom(window, pos);
    const QPointF global = window->mapToGlobal(QPointF(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&press);
    qApp->notify(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&release);
    qApp->notify(target, &release);
}

QPoint CentreIn(QWidget *window, QWidget *w) { return w->mapTo(window, w->rect().center()); }

// Runs the event loop until the window's next paint pass has finished.
class PaintWaiter : public QObject
{
public:
    explicit PaintWaiter(QWidget *window)
        : m_watch(window, [this] { m_loop.quit(); })
    {
        m_timeout.setSingleShot(true);
        m_timeout.setInterval(2000);
        connect(&m_timeout, &QTimer::timeout, this, [this] {
            m_timedOut = true;
            m_loop.quit();
        });
    }
    void Arm() { m_watch.Arm(); }
    // False when no paint came.
    bool Wait()
    {
        m_timedOut = false;
        m_timeout.start();
        m_loop.exec();
        m_timeout.stop();
        return !m_timedOut;
    }

private:
    QEventLoop m_loop;
    FirstPaintWatch m_watch;
    QTimer m_timeout;
    bool m_timedOut = false;
};

struct InputFigures
{
    std::vector<double> handleUs;
    std::vector<double> withPaintUs;
};

struct RollFigures
{
    std::vector<double> ticks;
    std::vector<double> ms;
    std::vector<double> cpuMs;
};

// Rolls with the animation off and the timer's work done at once.
void QuickRoll(frmMain &w)
{
    RollButton(w)->click();
    while (TurnOf(w).RollPhase() != 0)
        TurnOf(w).tmrRoll_Timer();
}

bool MeasureDieClicks(frmMain &w, PaintWaiter &painted, int clicks, InputFigures &f)
{
    Action(w, "mnuAnimation")->setChecked(false);
    Action(w, "mnuNewGame")->trigger();
    QuickRoll(w); // between rolls: a click moves a die between the rows
    painted.Arm();
    painted.Wait(); // the roll's own paint is not part of the first click
    for (int i = 0; i < clicks; ++i) {
        DieView *die = Die(w, i % 5);
        const int top = Twips::Top(die);
        const QPoint at = CentreIn(&w, die);
        painted.Arm();
        const qint64 t0 = ThreadCpuNs();
        ClickAt(&w, at);
        const qint64 t1 = ThreadCpuNs();
        const bool paintCame = painted.Wait();
        const qint64 t2 = ThreadCpuNs();
        if (Twips::Top(die) == top || !paintCame) {
            std::fprintf(stderr, "a click on die %d did not %s\n", i % 5, paintCame ? "move it" : "repaint");
            return false;
        }
        f.handleUs.push_back(double(t1 - t0) / 1000.0);
        f.withPaintUs.push_back(double(t2 - t0) / 1000.0);
    }
    return true;
}

// The click on a score cell and the paint it causes, timed. Kept out of line
// so that callgrind --toggle-collect='*TimedChoice*' counts just this.
__attribute__((noinline)) bool TimedChoice(frmMain &w, PaintWaiter &painted, QPoint at, qint64 &handled, qint64 &all)
{
    painted.Arm();
    const qint64 t0 = ThreadCpuNs();
    ClickAt(&w, at);
    const qint64 t1 = ThreadCpuNs();
    const bool paintCame = painted.Wait();
    const qint64 t2 = ThreadCpuNs();
    handled = t1 - t0;
    all = t2 - t0;
    return paintCame;
}

bool MeasureCategoryChoices(frmMain &w, PaintWaiter &painted, int games, InputFigures &f)
{
    Action(w, "mnuAnimation")->setChecked(false);
    for (int g = 0; g < games; ++g) {
        Action(w, "mnuNewGame")->trigger();
        // Twelve of the thirteen categories: the last one ends the game and
        // opens the results, which is not one choice any more.
        for (int k = 1; k <= 12; ++k) {
            QuickRoll(w);
            RollButton(w)->click(); // accept the first roll ("Are you satisfied" answers Yes)
            // A player sees the raised cells before clicking one: their paint
            // is not part of the choice.
            painted.Arm();
            if (!painted.Wait()) {
                std::fprintf(stderr, "accepting the roll did not repaint\n");
                return false;
            }
            CaptionLabel *cell = Cell(w, k);
            if (cell->BorderStyle() != 1) {
                std::fprintf(stderr, "category %d is not open for choosing\n", k);
                return false;
            }
            const QPoint at = CentreIn(&w, cell);
            if (w.childAt(at) != cell) {
                std::fprintf(stderr, "the score cell of category %d is covered\n", k);
                return false;
            }
            qint64 handled = 0;
            qint64 all = 0;
            const bool paintCame = TimedChoice(w, painted, at, handled, all);
            if (TurnOf(w).GameState().Score(1, k) < 0 || !paintCame) {
                std::fprintf(stderr, "choosing category %d did not %s\n", k, paintCame ? "score it" : "repaint");
                return false;
            }
            f.handleUs.push_back(double(handled) / 1000.0);
            f.withPaintUs.push_back(double(all) / 1000.0);
        }
    }
    return true;
}

// One animated roll with the real timer, from the press of Roll until the
// dice have settled.
bool TimedRoll(frmMain &w, RollFigures &f)
{
    int ticks = 0;
    QEventLoop loop;
    // Connected after the game's own handler, so it sees the phase that tick left.
    const auto counter = QObject::connect(RollTimer(w), &QTimer::timeout, &loop, [&] {
        ++ticks;
        if (TurnOf(w).RollPhase() == 0)
            loop.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] { loop.quit(); });
    guard.start(10000);
    QElapsedTimer elapsed;
    const qint64 c0 = ThreadCpuNs();
    elapsed.start();
    RollButton(w)->click();
    loop.exec();
    const qint64 ns = elapsed.nsecsElapsed();
    const qint64 c1 = ThreadCpuNs();
    QObject::disconnect(counter);
    if (TurnOf(w).RollPhase() != 0) {
        std::fprintf(stderr, "an animated roll did not finish\n");
        return false;
    }
    f.ticks.push_back(ticks);
    f.ms.push_back(double(ns) / 1e6);
    f.cpuMs.push_back(double(c1 - c0) / 1e6);
    return true;
}

bool MeasureRolls(frmMain &w, int rolls, RollFigures &first, RollFigures &rerollAll, RollFigures &rerollOne)
{
    Action(w, "mnuAnimation")->setChecked(true);
    for (int r = 0; r < rolls; ++r) {
        Action(w, "mnuNewGame")->trigger();
        if (!TimedRoll(w, first))
            return false;
        // Every die back to the roll row: the longest re-roll.
        for (int i = 0; i < 5; ++i)
            Press(Die(w, i));
        if (RollButton(w)->text() != QLatin1String("Roll")) {
            std::fprintf(stderr, "the dice did not go back to the roll row\n");
            return false;
        }
        if (!TimedRoll(w, rerollAll))
            return false;
        // The shortest, as the turn's third roll: one die.
        Press(Die(w, 2));
        if (!TimedRoll(w, rerollOne))
            return false;
    }
    return true;
}

// ------------------------------------------------- with the coach open

// How long the event loop runs after an input for every window's repaint to
// be behind it (the platform's paint timers are shorter). The loop sleeps
// once the work is done, so the wait itself costs no CPU time.
constexpr int SettleMs = 25;

// Thread CPU time of an input and of everything the event loop does after it
// while the windows settle: the coach's refresh and both windows' repaints.
double SettledCpuUs(const std::function<void()> &input)
{
    const qint64 t0 = ThreadCpuNs();
    input();
    QEventLoop loop;
    QTimer::singleShot(SettleMs, &loop, &QEventLoop::quit);
    loop.exec();
    return double(ThreadCpuNs() - t0) / 1000.0;
}

void Settle() { SettledCpuUs([] {}); }

// Profiling aids (--collect, --count-paints): which kind of input callgrind
// collects, when it runs with --collect-atstart=no, and the paints and
// layouts each kind causes.
std::string g_collect;
bool g_countPaints = false;

bool Profiled(const char *kind) { return g_collect == kind; }

// Counts the paint, layout and update events of the windows' widgets.
class EventCounter : public QObject
{
public:
    std::map<std::string, int> counts;
    int inputs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const char *what = event->type() == QEvent::Paint           ? "paint"
                           : event->type() == QEvent::LayoutRequest ? "layout"
                           : event->type() == QEvent::UpdateRequest ? "update"
                                                                    : nullptr;
        if (what) {
            // Qt's inner widgets (viewports, scroll bar boxes) by the nearest name.
            const QObject *named = watched;
            while (named && (named->objectName().isEmpty() || named->objectName().startsWith(QLatin1String("qt_"))))
                named = named->parent();
            // An inner widget says which it is (qt_scrollarea_viewport,
            // qt_scrollarea_vcontainer) or, unnamed, whose part it is.
            std::string inner;
            if (named != watched) {
                inner = watched->objectName().toStdString();
                if (watched->parent()) {
                    const QObject *owner = watched->parent();
                    // A scroll bar's box holds it: the bar is named by the box's place.
                    if (owner->objectName().endsWith(QLatin1String("container")))
                        inner = owner->objectName().toStdString() + " bar";
                    inner += std::string(inner.empty() ? "part of " : " of ") + owner->metaObject()->className();
                }
                inner = " (" + inner + ")";
            }
            ++counts[std::string(what) + " " + watched->metaObject()->className() + inner + " in "
                     + (named ? named->objectName().toStdString() : std::string("?"))];
        }
        return false;
    }
};

EventCounter &CounterOf(const std::string &kind)
{
    static std::map<std::string, EventCounter> counters;
    return counters[kind];
}

void PrintCounts()
{
    for (const char *kind : {"die", "accept", "category", "expert"}) {
        const EventCounter &c = CounterOf(kind);
        std::printf("\n  events per input, %s (%d inputs):\n", kind, c.inputs);
        for (const auto &[name, n] : c.counts)
            std::printf("    %7.2f %s\n", double(n) / qMax(1, c.inputs), name.c_str());
    }
}

double ProfiledCpuUs(const char *kind, const std::function<void()> &input)
{
    if (g_countPaints) {
        EventCounter &counter = CounterOf(kind);
        ++counter.inputs;
        qApp->installEventFilter(&counter);
        const double us = SettledCpuUs(input);
        qApp->removeEventFilter(&counter);
        return us;
    }
    const bool on = Profiled(kind);
    if (on)
        CALLGRIND_TOGGLE_COLLECT;
    const double us = SettledCpuUs(input);
    if (on)
        CALLGRIND_TOGGLE_COLLECT;
    return us;
}

struct CoachFigures
{
    std::vector<double> dieUs;
    std::vector<double> acceptUs;
    std::vector<double> categoryUs;
    std::vector<double> expertUs; // CPU per Expert decision, its moves included
    std::vector<double> emptyUs;  // a settle with no input: the event loop alone
    int expertDecisions = 0;
};

bool OpenCoach(frmMain &w)
{
    if (!Action(w, "mnuCoach")->isChecked())
        Action(w, "mnuCoach")->trigger();
    // The coach's first opening starts the solve; its figures start after it.
    Solve::Solver::instance().waitUntilReady();
    Settle();
    if (!CoachOf(w) || !CoachOf(w)->isVisible()) {
        std::fprintf(stderr, "the coach did not open\n");
        return false;
    }
    return true;
}

// A player's turns with the coach open: two dice moved down and back up,
// the roll accepted, a category chosen; each input timed with the coach's
// refresh and the repaints of both windows.
bool MeasureCoachInputs(frmMain &w, int games, CoachFigures &f)
{
    Action(w, "mnuAnimation")->setChecked(false);
    if (!OpenCoach(w))
        return false;
    for (int g = 0; g < games; ++g) {
        Action(w, "mnuNewGame")->trigger();
        for (int k = 1; k <= 12; ++k) {
            QuickRoll(w);
            Settle();
            // The event loop's own share of a settle, for the record.
            f.emptyUs.push_back(SettledCpuUs([] {}));
            for (int i : {0, 3, 0, 3}) {
                DieView *die = Die(w, i);
                const int top = Twips::Top(die);
                const QPoint at = CentreIn(&w, die);
                f.dieUs.push_back(ProfiledCpuUs("die", [&] { ClickAt(&w, at); }));
                if (Twips::Top(die) == top) {
                    std::fprintf(stderr, "a click on die %d did not move it\n", i);
                    return false;
                }
            }
            const QPoint roll = CentreIn(&w, RollButton(w));
            f.acceptUs.push_back(ProfiledCpuUs("accept", [&] { ClickAt(&w, roll); }));
            CaptionLabel *cell = Cell(w, k);
            if (cell->BorderStyle() != 1) {
                std::fprintf(stderr, "accepting did not open category %d for choosing\n", k);
                return false;
            }
            const QPoint at = CentreIn(&w, cell);
            f.categoryUs.push_back(ProfiledCpuUs("category", [&] { ClickAt(&w, at); }));
            if (TurnOf(w).GameState().Score(1, k) < 0) {
                std::fprintf(stderr, "choosing category %d did not score it\n", k);
                return false;
            }
        }
    }
    return true;
}

// One Expert seat plays whole games at its quick pace with the coach open.
// Each of its decisions (a keep, an acceptance or a category) comes with
// the dice it moves one by one; the main thread's CPU time over the game,
// every move, refresh and repaint included, is divided among the decisions
// (up to the last one, whose entry ends the game and opens its windows).
// The rolls end at once, so that no animation is counted.
bool MeasureExpertWithCoach(frmMain &w, int games, CoachFigures &f)
{
    Action(w, "mnuAnimation")->setChecked(false);
    Action(w, "mnuExpert")->trigger();
    TurnOf(w).SetSeats({QStringLiteral("< Computer >")});
    ComputerPlayer &computer = ComputerOf(w);
    computer.SetInstantRolls(true);
    if (!OpenCoach(w))
        return false;
    int decisions = 0;
    int entries = 0;
    qint64 last = 0; // the CPU clock at the game's last decision
    QEventLoop loop;
    const auto kept = QObject::connect(&computer, &ComputerPlayer::keepDecided, &loop, [&] { ++decisions; });
    const auto chosen = QObject::connect(&computer, &ComputerPlayer::categoryDecided, &loop, [&] {
        ++decisions;
        // The last entry ends the game and opens its windows: the figure
        // stops at its decision.
        if (++entries == 13) {
            last = ThreadCpuNs();
            computer.Stop();
            QTimer::singleShot(SettleMs, &loop, &QEventLoop::quit);
        }
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] { loop.quit(); });
    for (int g = 0; g < games; ++g) {
        decisions = 0;
        entries = 0;
        guard.start(1200000); // long enough for a game under callgrind
        const qint64 t0 = ThreadCpuNs();
        if (Profiled("expert"))
            CALLGRIND_TOGGLE_COLLECT;
        if (g_countPaints)
            qApp->installEventFilter(&CounterOf("expert"));
        Action(w, "mnuNewGame")->trigger();
        loop.exec();
        if (g_countPaints)
            qApp->removeEventFilter(&CounterOf("expert"));
        if (Profiled("expert"))
            CALLGRIND_TOGGLE_COLLECT;
        const qint64 t1 = last;
        if (entries != 13) {
            std::fprintf(stderr, "the Expert did not finish its game\n");
            return false;
        }
        f.expertUs.push_back(double(t1 - t0) / 1000.0 / decisions);
        f.expertDecisions += decisions;
        CounterOf("expert").inputs += decisions;
    }
    QObject::disconnect(kept);
    QObject::disconnect(chosen);
    computer.SetInstantRolls(false);
    return true;
}

// ----------------------------------------------------------------- report

const char *Verdict(bool met) { return met ? "PASS" : "MISS"; }

void Row(const char *what, double game, double bare, const char *unit, int decimals, const char *goal, bool met)
{
    char g[32], b[32], r[16];
    std::snprintf(g, sizeof g, "%.*f %s", decimals, game, unit);
    std::snprintf(b, sizeof b, "%.*f %s", decimals, bare, unit);
    if (bare > 0)
        std::snprintf(r, sizeof r, "%.3fx", game / bare);
    else
        std::snprintf(r, sizeof r, "%s", game > 0 ? "inf" : "-");
    std::printf("  %-34s %13s %13s %7s   %-22s %s\n", what, g, b, r, goal, *goal == '(' || !*goal ? "" : Verdict(met));
}

// A row of ratios taken pair by pair: the median, then the spread.
void RatioRow(const char *what, const std::vector<double> &ratios, const char *goal, bool met)
{
    std::printf("  %-34s %13s %13s %6.3fx   %-22s %s\n", what, "", "", Median(ratios), goal, *goal ? Verdict(met) : "");
    std::printf("  %-34s %13s %13s   min %.3fx, middle half %.3fx to %.3fx, max %.3fx\n", "", "", "", Min(ratios),
                Percentile(ratios, 0.25), Percentile(ratios, 0.75), Max(ratios));
}

int PrintUsage(const char *program, FILE *to)
{
    std::fprintf(to,
                 "usage: %s [--launches N] [--callgrind N] [--idle-launches N] [--idle-seconds S]\n"
                 "          [--data-file FILE] [--keep DIR] [--clicks N] [--games N] [--rolls N]\n"
                 "          [--coach-games N] [--no-input] [--solver-cache FILE] [--collect KIND]\n"
                 "          [--count-paints]\n"
                 "  --launches N       pairs of launches for wall time and memory (default 31, at least 5)\n"
                 "  --callgrind N      pairs of launches under callgrind for instruction counts\n"
                 "                     (default 3; 0 leaves them out)\n"
                 "  --idle-launches N  pairs of launches left idle after the first frame (default 3; 0: none)\n"
                 "  --idle-seconds S   length of each idle window (default 3)\n"
                 "  --data-file FILE   the data file the game starts with (default: the build's fresh one)\n"
                 "  --keep DIR         keep the callgrind profiles in DIR (for callgrind_annotate)\n"
                 "  --clicks, --games, --rolls   counts of the in-process input and roll figures\n"
                 "  --coach-games N    games played with the coach open (default 5; 0 leaves them out)\n"
                 "  --no-input         leave the in-process figures out\n"
                 "  --solver-cache FILE keep the solved table in FILE between runs\n"
                 "  --collect KIND     under callgrind --collect-atstart=no: count only the coach-open\n"
                 "                     inputs of KIND (die, accept, category or expert)\n"
                 "  --count-paints     print the paints and layouts of each coach-open input\n",
                 program);
    return to == stderr ? 2 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    int launches = 31;
    int callgrindPairs = 3;
    int idleLaunches = 3;
    int idleSeconds = 3;
    int clicks = 1000;
    int games = 40;
    int rolls = 5;
    int coachGames = 5;
    bool input = true;
    std::string dataSource = TARNO_FRESH_DATA_FILE;
    std::string keep;
    std::string solverCache;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto number = [&](int &into, int least) {
            if (i + 1 >= argc)
                return false;
            into = std::atoi(argv[++i]);
            return into >= least;
        };
        auto text = [&](std::string &into) {
            if (i + 1 >= argc)
                return false;
            into = argv[++i];
            return !into.empty();
        };
        bool ok = true;
        if (a == "--launches")
            ok = number(launches, 5);
        else if (a == "--callgrind")
            ok = number(callgrindPairs, 0);
        else if (a == "--idle-launches")
            ok = number(idleLaunches, 0);
        else if (a == "--idle-seconds")
            ok = number(idleSeconds, 1);
        else if (a == "--data-file")
            ok = text(dataSource);
        else if (a == "--keep")
            ok = text(keep);
        else if (a == "--clicks")
            ok = number(clicks, 10);
        else if (a == "--games")
            ok = number(games, 1);
        else if (a == "--rolls")
            ok = number(rolls, 1);
        else if (a == "--coach-games")
            ok = number(coachGames, 0);
        else if (a == "--no-input")
            input = false;
        else if (a == "--collect")
            ok = text(g_collect);
        else if (a == "--count-paints")
            g_countPaints = true;
        else if (a == "--solver-cache")
            ok = text(solverCache);
        else if (a == "--help" || a == "-h")
            return PrintUsage(argv[0], stdout);
        else
            ok = false;
        if (!ok)
            return PrintUsage(argv[0], stderr);
    }

    if (!solverCache.empty())
        Solve::Solver::setInstanceCacheFile([solverCache] { return QString::fromStdString(solverCache); });
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    const std::string folder = scratch.path().toStdString();
    // The children inherit the platform: the user's choice, or offscreen on
    // a screen of 1920 x 1080, which holds the main window at 200%.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const std::string screen = folder + "/screen.json";
        std::ofstream(screen) << R"({"screens": [{"name": "benchmark", "x": 0, "y": 0, "width": 1920,)"
                                 R"( "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(screen));
    }
    // A settings store of its own, as at a first start (the player's is left
    // alone), and one that holds a zoom of 200% for the zoomed launches.
    const std::string configHome = folder + "/config";
    const std::string zoomedConfigHome = folder + "/config200";
    std::filesystem::create_directories(configHome);
    std::filesystem::create_directories(zoomedConfigHome + "/Tarno");
    std::ofstream(zoomedConfigHome + "/Tarno/Tarno.conf") << "[View]\nZoom=200\n";
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(configHome));
    // The program finds its data file beside itself, so it runs from a copy.
    const auto exe = std::filesystem::perms::owner_all;
    const Program game{"game", folder + "/tarno"};
    const Program bare{"bare", folder + "/tarno_bare"};
    if (!CopyFile(TARNO_GAME_EXE, game.exe, exe) || !CopyFile(TARNO_BARE_EXE, bare.exe, exe))
        return 1;
    std::string callgrindFolder;
    if (callgrindPairs > 0) {
        callgrindFolder = keep.empty() ? folder + "/callgrind" : keep;
        std::error_code ec;
        std::filesystem::create_directories(callgrindFolder, ec);
        if (ec || system("valgrind --version >/dev/null 2>&1") != 0) {
            std::fprintf(stderr, "callgrind needs valgrind (Debian package valgrind) and a folder for its output\n");
            return 1;
        }
    }

    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("Tarno benchmark: %s build, platform %s, %ld CPUs, load average %.2f %.2f %.2f\n",
                *TARNO_BUILD_TYPE ? TARNO_BUILD_TYPE : "unknown", qgetenv("QT_QPA_PLATFORM").constData(),
                sysconf(_SC_NPROCESSORS_ONLN), load[0], load[1], load[2]);
    if (std::strcmp(TARNO_BUILD_TYPE, "Debug") == 0 || !*TARNO_BUILD_TYPE)
        std::printf("  (unoptimised build: configure with -DCMAKE_BUILD_TYPE=RelWithDebInfo for the figures that count)\n");
    std::printf("  the real program (%s) beside a bare window with the same menu bar (%s);\n"
                "  first frame: the first flush of a window to the platform, seen by a probe preloaded into both\n"
                "  %d pairs of launches, the two in turn, after one warm-up pair; %d pairs under callgrind;\n"
                "  %d pairs idle for %d s; data file for each game launch: a fresh copy of %s\n\n",
                TARNO_GAME_EXE, TARNO_BARE_EXE, launches, callgrindPairs, idleLaunches, idleSeconds,
                dataSource.c_str());
    std::fflush(stdout);

    Pairs timed;
    if (!RunPairs(game, bare, folder, dataSource, launches, 1, 0, std::string(), timed))
        return 1;
    Pairs zoomed;
    if (!RunPairs(game, bare, folder, dataSource, launches, 1, 0, std::string(), zoomed, zoomedConfigHome))
        return 1;
    Pairs counted;
    if (callgrindPairs > 0 && !RunPairs(game, bare, folder, dataSource, callgrindPairs, 0, 0, callgrindFolder, counted))
        return 1;
    Pairs idle;
    if (idleLaunches > 0 && !RunPairs(game, bare, folder, dataSource, idleLaunches, 0, idleSeconds * 1000,
                                      std::string(), idle))
        return 1;

    std::printf("  %-34s %13s %13s %7s   %-22s\n", "median", "game", "bare window", "ratio", "goal");
    const std::vector<double> wallRatios = timed.Ratios(&Launch::startupMs);
    const bool wallMet = Median(wallRatios) <= 1.10;
    Row("start-up to first frame (wall)", Median(timed.Of(timed.game, &Launch::startupMs)),
        Median(timed.Of(timed.bare, &Launch::startupMs)), "ms", 1, "(ratio of the medians)", true);
    RatioRow("  pair by pair", wallRatios, "at most 1.10x", wallMet);
    Row("  CPU time up to then", Median(timed.Of(timed.game, &Launch::startupCpuMs)),
        Median(timed.Of(timed.bare, &Launch::startupCpuMs)), "ms", 1, "(every thread)", true);
    RatioRow("  pair by pair", timed.Ratios(&Launch::startupCpuMs), "", true);
    std::printf("  %-34s %13s %13s   game %.1f to %.1f ms, bare %.1f to %.1f ms\n", "  fastest to slowest", "", "",
                Min(timed.Of(timed.game, &Launch::startupMs)), Max(timed.Of(timed.game, &Launch::startupMs)),
                Min(timed.Of(timed.bare, &Launch::startupMs)), Max(timed.Of(timed.bare, &Launch::startupMs)));

    bool instrMet = true;
    if (callgrindPairs > 0) {
        const std::vector<double> g = counted.Of(counted.game, &Launch::instructions);
        const std::vector<double> b = counted.Of(counted.bare, &Launch::instructions);
        const double gm = Median(g) / 1e6;
        const double bm = Median(b) / 1e6;
        instrMet = gm <= 1.10 * bm;
        Row("instructions to first frame", gm, bm, "M", 2, "at most 1.10x", instrMet);
        std::printf("  %-34s %13s %13s   game %.2f to %.2f M, bare %.2f to %.2f M (callgrind, %d each)\n", "  spread",
                    "", "", Min(g) / 1e6, Max(g) / 1e6, Min(b) / 1e6, Max(b) / 1e6, callgrindPairs);
    }

    const double memGame = Median(timed.Of(timed.game, &Launch::peakKb)) / 1024.0;
    const double memBare = Median(timed.Of(timed.bare, &Launch::peakKb)) / 1024.0;
    const bool memMet = memGame <= 1.05 * memBare;
    Row("peak resident memory (VmHWM)", memGame, memBare, "MiB", 2, "at most 1.05x", memMet);
    // At 200% the first frame has four times the pixels; for the record.
    Row("start-up at 200% (wall)", Median(zoomed.Of(zoomed.game, &Launch::startupMs)),
        Median(zoomed.Of(zoomed.bare, &Launch::startupMs)), "ms", 1, "(for the record)", true);
    RatioRow("  pair by pair", zoomed.Ratios(&Launch::startupMs), "", true);
    Row("  CPU time up to then", Median(zoomed.Of(zoomed.game, &Launch::startupCpuMs)),
        Median(zoomed.Of(zoomed.bare, &Launch::startupCpuMs)), "ms", 1, "(every thread)", true);
    Row("  peak resident memory (VmHWM)", Median(zoomed.Of(zoomed.game, &Launch::peakKb)) / 1024.0,
        Median(zoomed.Of(zoomed.bare, &Launch::peakKb)) / 1024.0, "MiB", 2, "(for the record)", true);

    bool idleMet = true;
    if (idleLaunches > 0) {
        // "Within noise": no more above the bare window than the bare window's
        // own launches differ among themselves, with a floor of a few stray
        // wake-ups (each costs some tens of microseconds).
        const auto idleRow = [&](const char *label, double Launch::*field, double floor, const char *unit,
                                 int decimals, const char *goalFormat) {
            const std::vector<double> ofGame = idle.Of(idle.game, field);
            const std::vector<double> ofBare = idle.Of(idle.bare, field);
            const double noise = std::max(Spread(ofBare), floor);
            char goal[64];
            std::snprintf(goal, sizeof goal, goalFormat, noise);
            const bool met = Median(ofGame) <= Median(ofBare) + noise;
            Row(label, Median(ofGame), Median(ofBare), unit, decimals, goal, met);
            return met;
        };
        char what[64];
        std::snprintf(what, sizeof what, "idle main thread CPU over %d s", idleSeconds);
        idleMet = idleRow(what, &Launch::idleCpuMs, 0.5, "ms", 2, "bare + %.2f ms noise");
        idleMet = idleRow("  its voluntary switches", &Launch::idleVoluntary, 2.0, "", 0, "bare + %.0f noise")
            && idleMet;
        Row("  peak memory by then", Median(idle.Of(idle.game, &Launch::idlePeakKb)) / 1024.0,
            Median(idle.Of(idle.bare, &Launch::idlePeakKb)) / 1024.0, "MiB", 2, "(for the record)", true);
    }
    std::fflush(stdout);

    bool dieMet = true;
    bool catMet = true;
    bool coachMet = true;
    if (input) {
        // ---- in this process: input handling and rolls on a real main window
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        QApplication::setApplicationName(QStringLiteral("Tarno"));
        frmMain::ApplyApplicationFont();
        const std::string dataFile = folder + "/InProcess.dat";
        if (!CopyFile(TARNO_FRESH_DATA_FILE, dataFile,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write))
            return 1;
        Seams::SetDataFilePath(QString::fromStdString(dataFile));
        Seams::SetMessageBoxHandler(AnswerYes);
        Seams::SetModalHandler([](QDialog *, QWidget *) { return 0; });
        int ended = 0;
        Seams::SetEndProgramHandler([&ended] { ++ended; });
        std::mt19937 dice(20240501u);
        Seams::SetRandomSource([&dice] { return std::uniform_real_distribution<float>(0.0f, 0.999999f)(dice); });

        frmMain w;
        if (ended)
            return 1;
        PaintWaiter painted(&w);
        painted.Arm();
        w.show();
        if (!painted.Wait()) {
            std::fprintf(stderr, "the main window was not painted\n");
            return 1;
        }

        InputFigures die;
        InputFigures category;
        InputFigures category200;
        RollFigures first;
        RollFigures rerollAll;
        RollFigures rerollOne;
        CoachFigures coach;
        if (!MeasureDieClicks(w, painted, clicks, die) || !MeasureCategoryChoices(w, painted, games, category))
            return 1;
        // The same choices on the window zoomed to 200%, then back.
        const auto zoomTo = [&w](int percent) {
            if (QAction *item = w.findChild<QAction *>(QStringLiteral("mnuZoom%1").arg(percent)))
                item->trigger();
            return Zoom::Current() == percent;
        };
        if (!zoomTo(200)) {
            std::fprintf(stderr, "the main window did not zoom to 200%%\n");
            return 1;
        }
        if (!MeasureCategoryChoices(w, painted, games, category200))
            return 1;
        zoomTo(100);
        if (!MeasureRolls(w, rolls, first, rerollAll, rerollOne))
            return 1;
        // The coach last: the solver it needs stays built.
        if (coachGames > 0
            && (!MeasureCoachInputs(w, coachGames, coach) || !MeasureExpertWithCoach(w, coachGames, coach)))
            return 1;

        std::printf("\n  input, thread CPU time per event (%d die clicks, %d category choices):\n", clicks,
                    games * 12);
        std::printf("    %-30s %10s %10s %10s   %-10s\n", "", "median", "90th pct", "max", "goal");
        dieMet = Median(die.withPaintUs) < 1000.0;
        catMet = Median(category.withPaintUs) < 1000.0;
        auto inputRow = [](const char *what, const std::vector<double> &v, bool goal, bool met) {
            std::printf("    %-30s %7.1f us %7.1f us %7.1f us   %-10s %s\n", what, Median(v), Percentile(v, 0.9),
                        Max(v), goal ? "under 1 ms" : "", goal ? Verdict(met) : "");
        };
        inputRow("click on a die", die.handleUs, false, false);
        inputRow("  with the repaint it causes", die.withPaintUs, true, dieMet);
        inputRow("category choice", category.handleUs, false, false);
        inputRow("  with the repaint it causes", category.withPaintUs, true, catMet);
        const bool cat200Met = Median(category200.withPaintUs) < 1000.0;
        catMet = catMet && cat200Met;
        inputRow("category choice at 200%", category200.handleUs, false, false);
        inputRow("  with the repaint it causes", category200.withPaintUs, true, cat200Met);

        std::printf("\n  animated rolls with the real timer (%d ms a tick, median of %d):\n", TurnModel::TickIntervalMs,
                    rolls);
        auto rollRow = [](const char *what, const RollFigures &f) {
            const double ticks = Median(f.ticks);
            std::printf("    %-30s %3.0f ticks %7.1f ms (ticks x interval %4.0f ms, %.2f ms a tick), CPU %.1f ms\n",
                        what, ticks, Median(f.ms), ticks * TurnModel::TickIntervalMs, Median(f.ms) / ticks,
                        Median(f.cpuMs));
        };
        rollRow("first roll", first);
        rollRow("re-roll of all five dice", rerollAll);
        rollRow("re-roll of one die", rerollOne);

        if (coachGames > 0) {
            std::printf("\n  with the coach open, thread CPU time per input with the coach's refresh and both\n"
                        "  windows' repaints (%zu die clicks, %zu acceptances, %zu category choices):\n",
                        coach.dieUs.size(), coach.acceptUs.size(), coach.categoryUs.size());
            std::printf("    %-30s %10s %10s %10s   %-10s\n", "", "median", "90th pct", "max", "goal");
            auto coachRow = [](const char *what, const std::vector<double> &v, double goalUs, const char *goal) {
                const bool met = Median(v) < goalUs;
                std::printf("    %-30s %7.1f us %7.1f us %7.1f us   %-10s %s\n", what, Median(v), Percentile(v, 0.9),
                            Max(v), goal, Verdict(met));
                return met;
            };
            coachMet = coachRow("click on a die", coach.dieUs, 1000.0, "under 1 ms");
            coachMet = coachRow("accepting the roll", coach.acceptUs, 1000.0, "under 1 ms") && coachMet;
            coachMet = coachRow("category choice", coach.categoryUs, 1000.0, "under 1 ms") && coachMet;
            std::printf("    %-30s %7.1f us   (the event loop's own share, in each figure above)\n", "no input at all",
                        Median(coach.emptyUs));
            std::printf("    Expert decision, its moves included (%d decisions in %d games, per game):\n",
                        coach.expertDecisions, coachGames);
            coachMet = coachRow("", coach.expertUs, 2000.0, "under 2 ms") && coachMet;
            if (g_countPaints)
                PrintCounts();
        }
        w.hide();
    }

    const bool all = wallMet && instrMet && memMet && idleMet && dieMet && catMet && coachMet;
    std::printf("\n  goals: %s\n", all ? "all met" : "not all met (see MISS above)");
    if (!keep.empty())
        std::printf("  callgrind profiles kept in %s\n", keep.c_str());
    return 0;
}
