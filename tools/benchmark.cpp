// Measures the game beside a bare window that has the same menu bar and
// nothing else, and prints each figure with its ratio to the bare window:
//
//   tarno_benchmark [--launches N] [--idle-launches N] [--idle-seconds S]
//                   [--clicks N] [--games N] [--rolls N] [--diagnose]
//
// Start-up, peak memory and the idle window are measured in child processes
// (this same program started again in a child mode), so each launch pays for
// loading the libraries, making the application and, for the game, opening
// its data file. Input handling and roll durations are measured in this
// process on a real main window. Runs on the offscreen platform unless
// QT_QPA_PLATFORM names another one.
//
// Not a test: nothing here is registered with CTest.

#include "data/modDatabase.h"
#include "ui/DialogSeams.h"
#include "game/modGlobalVars.h"
#include "ui/Controls.h"
#include "ui/frmMain.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSqlDatabase>
#include <QFontMetrics>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

#ifndef TARNO_FRESH_DATA_FILE
#error "TARNO_FRESH_DATA_FILE must name the build's fresh data file"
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

struct Usage
{
    qint64 cpuUs = 0; // user + system, every thread of the process
    long voluntary = 0;
    long involuntary = 0;
};

Usage ProcessUsage()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    Usage u;
    u.cpuUs = (qint64(ru.ru_utime.tv_sec) + ru.ru_stime.tv_sec) * 1000000 + ru.ru_utime.tv_usec + ru.ru_stime.tv_usec;
    u.voluntary = ru.ru_nvcsw;
    u.involuntary = ru.ru_nivcsw;
    return u;
}

// A field of /proc/self/status in kB (VmHWM, VmRSS) or as a count (Threads).
long StatusField(const char *name)
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const size_t len = std::strlen(name);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, name, len) == 0 && line[len] == ':') {
            value = std::strtol(line + len + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return value;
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
    const size_t i = std::min(v.size() - 1, size_t(std::ceil(p * double(v.size())) - 1));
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

// ------------------------------------------------------ the first paint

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

// The menu bar of the game with the same captions and shortcuts, on an
// otherwise empty main window of the same size.
std::unique_ptr<QMainWindow> MakeBareWindow()
{
    auto w = std::make_unique<QMainWindow>();
    w->setWindowTitle(QStringLiteral("Tarno"));
    QMenu *file = w->menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New Game"))->setShortcut(QKeySequence(Qt::Key_F3));
    file->addAction(QStringLiteral("Change &Players..."));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    QMenu *options = w->menuBar()->addMenu(QStringLiteral("&Options"));
    auto option = [options](const QString &caption, bool ticked, const QKeySequence &key = {}) {
        QAction *a = options->addAction(caption);
        a->setCheckable(true);
        a->setChecked(ticked);
        if (!key.isEmpty())
            a->setShortcut(key);
    };
    option(QStringLiteral("&Remember Players"), false);
    options->addSeparator();
    option(QStringLiteral("Use &Keyboard"), false, QKeySequence(Qt::CTRL | Qt::Key_K));
    option(QStringLiteral("Show &Scoring Preview"), false, QKeySequence(Qt::CTRL | Qt::Key_P));
    option(QStringLiteral("&Animate Rolling"), true, QKeySequence(Qt::CTRL | Qt::Key_A));
    options->addSeparator();
    options->addAction(QStringLiteral("Scoring Su&mmary..."));
    options->addAction(QStringLiteral("&High Scores..."));
    QMenu *help = w->menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Contents..."))->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    help->addAction(QStringLiteral("&About..."));
    // The game's client area is 4575 x 4560 twips.
    w->setFixedSize(Twips::ToPx(4575), Twips::ToPx(4560) + w->menuBar()->sizeHint().height());
    return w;
}

// ------------------------------------------------------------- child side

// Modes a child runs in: "game" is the program as main.cpp starts it, with a
// fresh data file; "bare" the empty window. "game-nofile", "bare-styled" and
// "steps" only take the difference apart when a goal is missed (or on
// --diagnose).

// "steps": the game's start-up taken apart, one step after another in a fresh
// process. Each step pays for what it is first to use, so a step's figure is
// what it adds on top of the steps before it.
const char *const StepNames[] = {
    "the bare window, built, shown and painted",
    "the game's style and face",
    "two more sizes of the face (bold, 9.75 pt)",
    "loading the SQLite driver",
    "opening and checking the data file",
    "  the same once more, driver and file warm",
    "painting the twelve die pictures",
    "  the same once more",
    "building the main window (all of it, warm)",
    "showing it until the first paint is done",
};
constexpr int StepCount = int(sizeof StepNames / sizeof StepNames[0]);

int StepsMain(const QString &dataFile)
{
    std::vector<qint64> ns;
    std::vector<long> rss;
    auto step = [&](const std::function<void()> &work) {
        const qint64 t0 = MonotonicNs();
        work();
        ns.push_back(MonotonicNs() - t0);
        rss.push_back(StatusField("VmRSS"));
    };
    rss.push_back(StatusField("VmRSS"));
    int sink = 0;
    // What the bare window costs comes first: the set-up of fonts, widgets,
    // style and painting that any window pays for.
    auto showAndPaint = [](QWidget *window) {
        QEventLoop loop;
        FirstPaintWatch watch(window, [&loop] { loop.quit(); });
        window->show();
        loop.exec();
    };
    step([&] {
        std::unique_ptr<QMainWindow> bare = MakeBareWindow();
        showAndPaint(bare.get());
        sink += bare->isVisible() ? 1 : 0;
    });
    step([&] {
        frmMain::ApplyApplicationFont();
        sink += QFontMetrics(Fonts::Sans()).horizontalAdvance(QStringLiteral("Three of a Kind.."));
    });
    step([&] {
        sink += QFontMetrics(Fonts::Sans(8.25, true)).horizontalAdvance(QStringLiteral("Total...."));
        sink += QFontMetrics(Fonts::Sans(9.75)).horizontalAdvance(QStringLiteral("Please roll."));
    });
    step([] {
        const QString name = QStringLiteral("tarno-benchmark-probe");
        { QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name); }
        QSqlDatabase::removeDatabase(name);
    });
    Seams::SetDataFilePath(dataFile);
    for (int i = 0; i < 2; ++i) {
        step([&] {
            sink += modDatabase::OpenDataFile(false) ? 1 : 0;
            modDatabase::CloseDataFile();
        });
    }
    for (int i = 0; i < 2; ++i)
        step([] { DieImageList plain(nullptr, false), inverted(nullptr, true); });
    std::unique_ptr<frmMain> w;
    step([&] { w = std::make_unique<frmMain>(); });
    step([&] { showAndPaint(w.get()); });
    if (sink < 7)
        return 4; // a face without width or a file that did not open: the figures mean nothing
    std::printf("steps");
    for (qint64 n : ns)
        std::printf(" %lld", (long long)n);
    std::printf(" |");
    for (long r : rss)
        std::printf(" %ld", r);
    std::printf("\n");
    std::printf("memory %ld %ld\n", StatusField("VmHWM"), StatusField("VmRSS"));
    std::fflush(stdout);
    _exit(0);
}

int ChildMain(char *argv[])
{
    // argv: <program> --child <mode> <data file> <idle ms>
    const qint64 tMain = MonotonicNs();
    const std::string mode = argv[2];
    const QString dataFile = QString::fromLocal8Bit(argv[3]);
    const int idleMs = std::atoi(argv[4]);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarno"));
    const qint64 tApp = MonotonicNs();

    if (mode == "steps")
        return StepsMain(dataFile);

    std::unique_ptr<QMainWindow> window;
    frmMain *game = nullptr;
    if (mode == "game" || mode == "game-nofile") {
        Seams::SetDataFilePath(mode == "game" ? dataFile : dataFile + QStringLiteral(".missing"));
        frmMain::ApplyApplicationFont();
        game = new frmMain;
        window.reset(game);
        if (game->HasUnloaded())
            return 3;
    } else {
        if (mode == "bare-styled")
            frmMain::ApplyApplicationFont();
        window = MakeBareWindow();
        if (mode == "bare-styled")
            window->setFont(Fonts::Sans());
    }
    const qint64 tWindow = MonotonicNs();

    qint64 tShown = 0;
    Usage idleStart;
    long awakes = 0;
    QMetaObject::Connection awakeCounter;
    auto finish = [&] {
        const Usage idleEnd = ProcessUsage();
        QObject::disconnect(awakeCounter);
        if (idleMs > 0) {
            std::printf("idle %lld %ld %ld %ld %d\n", (long long)(idleEnd.cpuUs - idleStart.cpuUs),
                        idleEnd.voluntary - idleStart.voluntary, idleEnd.involuntary - idleStart.involuntary,
                        awakes, game && game->tmrRoll->isActive() ? 1 : 0);
        }
        std::printf("memory %ld %ld\n", StatusField("VmHWM"), StatusField("VmRSS"));
        std::printf("info %s|%s %g|%ld\n", qPrintable(QApplication::style()->name()),
                    qPrintable(window->font().family()), window->font().pointSizeF(), StatusField("Threads"));
        std::fflush(stdout);
        // Straight out: quitting would close the window and run the game's
        // shut-down, which writes the data file and is no part of these figures.
        _exit(0);
    };
    FirstPaintWatch watch(window.get(), [&] {
        const qint64 tPainted = MonotonicNs();
        const Usage atPaint = ProcessUsage();
        std::printf("phases %lld %lld %lld %lld %lld %lld\n", (long long)tMain, (long long)tApp, (long long)tWindow,
                    (long long)tShown, (long long)tPainted, (long long)atPaint.cpuUs);
        std::fflush(stdout);
        if (idleMs <= 0) {
            finish();
            return;
        }
        // From here on nothing happens unless the program itself wakes up;
        // the one timer that ends the window is the same in every mode.
        idleStart = ProcessUsage();
        awakeCounter = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                        [&awakes] { ++awakes; });
        QTimer::singleShot(idleMs, Qt::PreciseTimer, finish);
    });
    window->show();
    tShown = MonotonicNs();
    return app.exec();
}

// ------------------------------------------------------------ parent side

struct Launch
{
    bool ok = false;
    double startupMs = 0;       // spawn to first paint done
    double startupCpuMs = 0;    // CPU time of the child up to then, every thread
    double phaseMs[4] = {};     // spawn to main, QApplication, window built, shown
    double peakKb = 0;          // VmHWM of the child
    bool idle = false;
    double idleCpuMs = 0;
    double idleVoluntary = 0;
    double idleInvoluntary = 0;
    double idleAwakes = 0;
    bool timerActive = false;
    std::string info;
    std::vector<double> stepMs;  // "steps" mode: each step's time
    std::vector<double> stepKb;  // and the resident size after it
};

std::string SelfPath()
{
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    buf[n] = 0;
    return buf;
}

Launch RunChild(const std::string &self, const char *mode, const std::string &dataFile, int idleMs)
{
    Launch result;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Qt's warnings go into the same pipe: shown only when a launch fails.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    const std::string idle = std::to_string(idleMs);
    char *args[] = {const_cast<char *>(self.c_str()), const_cast<char *>("--child"), const_cast<char *>(mode),
                    const_cast<char *>(dataFile.c_str()), const_cast<char *>(idle.c_str()), nullptr};

    pid_t pid = 0;
    const qint64 tSpawn = MonotonicNs();
    const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", self.c_str(), std::strerror(rc));
        return result;
    }

    std::string text;
    const qint64 deadline = tSpawn + (qint64(idleMs) + 60000) * 1000000;
    for (;;) {
        const qint64 left = (deadline - MonotonicNs()) / 1000000;
        if (left <= 0) {
            std::fprintf(stderr, "%s child did not finish; stopping it\n", mode);
            kill(pid, SIGKILL);
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, int(std::min<qint64>(left, 1000))) < 0 && errno != EINTR)
            break;
        if (!(p.revents & (POLLIN | POLLHUP)))
            continue;
        char buf[1024];
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, size_t(n));
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s child ended with status %d:\n%s\n", mode, status, text.c_str());
        return result;
    }

    bool phases = false;
    bool memory = false;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = text.find('\n', pos);
        const std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        long long t[5];
        long long cpu = 0;
        long vol = 0, invol = 0, awk = 0, hwm = 0, rss = 0;
        int active = 0;
        if (std::sscanf(line.c_str(), "phases %lld %lld %lld %lld %lld %lld", &t[0], &t[1], &t[2], &t[3], &t[4],
                        &cpu) == 6) {
            result.startupMs = double(t[4] - tSpawn) / 1e6;
            result.startupCpuMs = double(cpu) / 1000.0;
            for (int i = 0; i < 4; ++i)
                result.phaseMs[i] = double(t[i] - tSpawn) / 1e6;
            phases = true;
        } else if (std::sscanf(line.c_str(), "idle %lld %ld %ld %ld %d", &cpu, &vol, &invol, &awk, &active) == 5) {
            result.idle = true;
            result.idleCpuMs = double(cpu) / 1000.0;
            result.idleVoluntary = double(vol);
            result.idleInvoluntary = double(invol);
            result.idleAwakes = double(awk);
            result.timerActive = active != 0;
        } else if (std::sscanf(line.c_str(), "memory %ld %ld", &hwm, &rss) == 2) {
            result.peakKb = double(hwm);
            memory = true;
        } else if (line.rfind("info ", 0) == 0) {
            result.info = line.substr(5);
        } else if (line.rfind("steps ", 0) == 0) {
            std::istringstream in(line.substr(6));
            std::string word;
            bool sizes = false;
            while (in >> word) {
                if (word == "|")
                    sizes = true;
                else if (sizes)
                    result.stepKb.push_back(std::atof(word.c_str()));
                else
                    result.stepMs.push_back(std::atof(word.c_str()) / 1e6);
            }
            phases = int(result.stepMs.size()) == StepCount && int(result.stepKb.size()) == StepCount + 1;
        }
    }
    result.ok = phases && memory && (idleMs <= 0 || result.idle);
    if (!result.ok)
        std::fprintf(stderr, "%s child gave incomplete figures:\n%s\n", mode, text.c_str());
    return result;
}

struct ModeFigures
{
    std::vector<Launch> launches;

    std::vector<double> Of(double Launch::*field, bool idleOnly = false) const
    {
        std::vector<double> v;
        for (const Launch &l : launches)
            if (!idleOnly || l.idle)
                v.push_back(l.*field);
        return v;
    }
    std::vector<double> Phase(int i) const
    {
        std::vector<double> v;
        for (const Launch &l : launches)
            v.push_back(l.phaseMs[i]);
        return v;
    }
};

// Copies the build's fresh data file for one launch of the game.
bool FreshCopy(const std::string &to)
{
    std::error_code ec;
    std::filesystem::remove(to, ec);
    if (!std::filesystem::copy_file(TARNO_FRESH_DATA_FILE, to, ec))
        return false;
    std::filesystem::permissions(to, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    return !ec;
}

// Launches the modes in turn, so that a change in the machine's load falls on
// all of them alike. One warm-up launch of each is not counted.
bool RunLaunches(const std::string &self, const std::string &folder, const std::vector<const char *> &modes,
                 int launches, int idleLaunches, int idleMs, std::map<std::string, ModeFigures> &figures)
{
    const std::string dataFile = folder + "/Tarno.dat";
    for (int round = -1; round < launches; ++round) {
        const bool idle = round >= 0 && round < idleLaunches;
        for (const char *mode : modes) {
            if (!FreshCopy(dataFile)) {
                std::fprintf(stderr, "cannot copy %s\n", TARNO_FRESH_DATA_FILE);
                return false;
            }
            Launch l = RunChild(self, mode, dataFile, idle ? idleMs : 0);
            if (!l.ok)
                return false;
            if (round >= 0)
                figures[mode].launches.push_back(l);
        }
        if (isatty(STDERR_FILENO))
            std::fprintf(stderr, "\rlaunches: %d of %d", round + 1, launches);
    }
    if (isatty(STDERR_FILENO))
        std::fprintf(stderr, "\r%40s\r", "");
    return true;
}

// ---------------------------------------------------- in-process figures

QMessageBox::StandardButton AnswerYes(QWidget *, const QString &, const QString &, QMessageBox::Icon,
                                      QMessageBox::StandardButtons, QMessageBox::StandardButton)
{
    return QMessageBox::Yes;
}

// Presses and releases the left button where a player would, on whatever
// control lies on top there.
void ClickAt(QWidget *window, QPoint pos)
{
    QWidget *target = window->childAt(pos);
    if (!target)
        target = window;
    const QPointF local = target->mapFrom(window, pos);
    const QPointF global = window->mapToGlobal(QPointF(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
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
    w.cmdRoll_Click();
    while (w.Turn().RollPhase() != 0)
        w.Turn().tmrRoll_Timer();
}

bool MeasureDieClicks(frmMain &w, PaintWaiter &painted, int clicks, InputFigures &f)
{
    w.mnuAnimation->setChecked(false);
    w.StartNewGame();
    QuickRoll(w); // between rolls: a click moves a die between the rows
    for (int i = 0; i < clicks; ++i) {
        DieImage *die = w.imgDie[std::size_t(i % 5)];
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

bool MeasureCategoryChoices(frmMain &w, PaintWaiter &painted, int games, InputFigures &f)
{
    using modGlobalVars::ScoreSheet;
    w.mnuAnimation->setChecked(false);
    for (int g = 0; g < games; ++g) {
        w.StartNewGame();
        // Twelve of the thirteen categories: the last one ends the game and
        // opens the results, which is not one choice any more.
        for (int k = 1; k <= 12; ++k) {
            QuickRoll(w);
            w.cmdRoll_Click(); // accept the first roll ("Are you satisfied" answers Yes)
            VbLabel *cell = w.ScoreCell(k);
            if (cell->BorderStyle() != 1) {
                std::fprintf(stderr, "category %d is not open for choosing\n", k);
                return false;
            }
            const QPoint at = CentreIn(&w, cell);
            if (w.childAt(at) != cell) {
                std::fprintf(stderr, "the score cell of category %d is covered\n", k);
                return false;
            }
            painted.Arm();
            const qint64 t0 = ThreadCpuNs();
            ClickAt(&w, at);
            const qint64 t1 = ThreadCpuNs();
            const bool paintCame = painted.Wait();
            const qint64 t2 = ThreadCpuNs();
            if (ScoreSheet(1, k) < 0 || !paintCame) {
                std::fprintf(stderr, "choosing category %d did not %s\n", k, paintCame ? "score it" : "repaint");
                return false;
            }
            f.handleUs.push_back(double(t1 - t0) / 1000.0);
            f.withPaintUs.push_back(double(t2 - t0) / 1000.0);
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
    const auto counter = QObject::connect(w.tmrRoll, &QTimer::timeout, &loop, [&] {
        ++ticks;
        if (w.Turn().RollPhase() == 0)
            loop.quit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&] { loop.quit(); });
    guard.start(10000);
    QElapsedTimer elapsed;
    const qint64 c0 = ThreadCpuNs();
    elapsed.start();
    w.cmdRoll_Click();
    loop.exec();
    const qint64 ns = elapsed.nsecsElapsed();
    const qint64 c1 = ThreadCpuNs();
    QObject::disconnect(counter);
    if (w.Turn().RollPhase() != 0) {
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
    w.mnuAnimation->setChecked(true);
    for (int r = 0; r < rolls; ++r) {
        w.StartNewGame();
        if (!TimedRoll(w, first))
            return false;
        // Every die back to the roll row: the longest re-roll.
        for (int i = 0; i < 5; ++i)
            w.imgDie_MouseUp(i, Qt::LeftButton, Qt::NoModifier, 0, 0);
        if (w.cmdRoll->text() != QLatin1String("Roll")) {
            std::fprintf(stderr, "the dice did not go back to the roll row\n");
            return false;
        }
        if (!TimedRoll(w, rerollAll))
            return false;
        // The shortest, as the turn's third roll: one die.
        w.imgDie_MouseUp(2, Qt::LeftButton, Qt::NoModifier, 0, 0);
        if (!TimedRoll(w, rerollOne))
            return false;
    }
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
    std::printf("  %-30s %13s %13s %7s   %-22s %s\n", what, g, b, r, goal, *goal == '(' ? "" : Verdict(met));
}

int PrintUsage(const char *program)
{
    std::fprintf(stderr,
                 "usage: %s [--launches N] [--idle-launches N] [--idle-seconds S] [--clicks N] [--games N]\n"
                 "          [--rolls N] [--diagnose]\n",
                 program);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0)
        return ChildMain(argv);

    int launches = 31;
    int idleLaunches = 5;
    int idleSeconds = 5;
    int clicks = 1000;
    int games = 40;
    int rolls = 5;
    bool diagnose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto number = [&](int &into, int least) {
            if (i + 1 >= argc)
                return false;
            into = std::atoi(argv[++i]);
            return into >= least;
        };
        bool ok = true;
        if (a == "--launches")
            ok = number(launches, 15);
        else if (a == "--idle-launches")
            ok = number(idleLaunches, 1);
        else if (a == "--idle-seconds")
            ok = number(idleSeconds, 1);
        else if (a == "--clicks")
            ok = number(clicks, 10);
        else if (a == "--games")
            ok = number(games, 1);
        else if (a == "--rolls")
            ok = number(rolls, 1);
        else if (a == "--diagnose")
            diagnose = true;
        else if (a == "--help") {
            PrintUsage(argv[0]);
            return 0;
        }
        else
            ok = false;
        if (!ok)
            return PrintUsage(argv[0]);
    }
    idleLaunches = std::min(idleLaunches, launches);

    // The children inherit the platform: the user's choice, or offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string self = SelfPath();
    QTemporaryDir folder;
    if (self.empty() || !folder.isValid()) {
        std::fprintf(stderr, "cannot find this program or make a temporary folder\n");
        return 1;
    }
    const std::string folderPath = folder.path().toStdString();

    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("Tarno benchmark: %s build, platform %s, %ld CPUs, load average %.2f %.2f %.2f\n",
                *TARNO_BUILD_TYPE ? TARNO_BUILD_TYPE : "unknown", qgetenv("QT_QPA_PLATFORM").constData(),
                sysconf(_SC_NPROCESSORS_ONLN), load[0], load[1], load[2]);
    if (std::strcmp(TARNO_BUILD_TYPE, "Debug") == 0 || !*TARNO_BUILD_TYPE)
        std::printf("  (unoptimised build: configure with -DCMAKE_BUILD_TYPE=RelWithDebInfo for the figures that count)\n");
    std::printf("  %d launches of each window for start-up and memory (after one warm-up each), %d of them\n"
                "  with a %d s idle window; the game gets a fresh copy of the data file at every launch\n\n",
                launches, idleLaunches, idleSeconds);
    std::fflush(stdout);

    std::map<std::string, ModeFigures> figures;
    if (!RunLaunches(self, folderPath, {"game", "bare"}, launches, idleLaunches, idleSeconds * 1000, figures))
        return 1;
    const ModeFigures &game = figures["game"];
    const ModeFigures &bare = figures["bare"];

    std::printf("  %-30s %13s %13s %7s   %-22s\n", "median of the launches", "game", "bare window", "ratio",
                "goal");
    const double startGame = Median(game.Of(&Launch::startupMs));
    const double startBare = Median(bare.Of(&Launch::startupMs));
    // The game and the bare window start back to back, so the ratio of each
    // pair is freer of the machine's changing load than either median; the
    // goal is held to the median of those ratios.
    std::vector<double> paired;
    for (size_t i = 0; i < game.launches.size() && i < bare.launches.size(); ++i)
        paired.push_back(game.launches[i].startupMs / bare.launches[i].startupMs);
    const double pairedRatio = Median(paired);
    const bool startMet = pairedRatio <= 1.25;
    Row("start-up to first paint", startGame, startBare, "ms", 1, "(ratio of the medians)", true);
    std::printf("  %-30s %13s %13s %6.3fx   %-22s %s\n", "  launch by launch", "", "", pairedRatio, "at most 1.25x",
                Verdict(startMet));
    Row("  CPU time up to then", Median(game.Of(&Launch::startupCpuMs)), Median(bare.Of(&Launch::startupCpuMs)),
        "ms", 1, "(for the record)", true);

    const double memGame = Median(game.Of(&Launch::peakKb)) / 1024.0;
    const double memBare = Median(bare.Of(&Launch::peakKb)) / 1024.0;
    const bool memMet = memGame <= 1.10 * memBare;
    Row("peak resident memory (VmHWM)", memGame, memBare, "MiB", 2, "at most 1.10x", memMet);

    // "Within noise": no more above the bare window than the bare window's
    // own launches differ among themselves, with a floor of a few stray
    // wake-ups (each costs some tens of microseconds).
    const auto idleRow = [&](const char *label, double Launch::*field, double floor, const char *unit,
                             int decimals, const char *goalFormat) {
        const std::vector<double> ofGame = game.Of(field, true);
        const std::vector<double> ofBare = bare.Of(field, true);
        const double noise = std::max(Spread(ofBare), floor);
        char goal[64];
        std::snprintf(goal, sizeof goal, goalFormat, noise);
        const bool met = Median(ofGame) <= Median(ofBare) + noise;
        Row(label, Median(ofGame), Median(ofBare), unit, decimals, goal, met);
        return met;
    };
    const bool cpuMet = idleRow("idle CPU time over the window", &Launch::idleCpuMs, 0.5, "ms", 2, "bare + %.2f ms noise");
    const bool wakeMet = idleRow("idle wake-ups (voluntary cs)", &Launch::idleVoluntary, 2.0, "", 0, "bare + %.0f noise");
    const bool loopMet = idleRow("idle event-loop wake-ups", &Launch::idleAwakes, 2.0, "", 0, "bare + %.0f noise");
    bool timerRan = false;
    for (const Launch &l : game.launches)
        timerRan = timerRan || (l.idle && l.timerActive);

    std::printf("\n  start-up in steps (median ms from the spawn): %8s %8s\n", "game", "bare");
    const char *steps[] = {"main() entered (libraries loaded)", "QApplication made", "window built",
                           "window shown"};
    for (int i = 0; i < 4; ++i)
        std::printf("    %-44s %8.1f %8.1f\n", steps[i], Median(game.Phase(i)), Median(bare.Phase(i)));
    std::printf("    %-44s %8.1f %8.1f\n", "first paint done", startGame, startBare);
    std::printf("  start-up ms, fastest to slowest: game %.1f to %.1f, bare %.1f to %.1f\n",
                Min(game.Of(&Launch::startupMs)), Max(game.Of(&Launch::startupMs)), Min(bare.Of(&Launch::startupMs)),
                Max(bare.Of(&Launch::startupMs)));
    std::printf("  start-up ratio launch by launch: median %.2fx, middle half %.2fx to %.2fx\n", pairedRatio,
                Percentile(paired, 0.25), Percentile(paired, 0.75));
    std::printf("  idle window: involuntary switches %.0f (game) %.0f (bare); roll timer running at its end: %s\n",
                Median(game.Of(&Launch::idleInvoluntary, true)), Median(bare.Of(&Launch::idleInvoluntary, true)),
                timerRan ? "yes" : "no");
    std::printf("  style|font|threads: game %s, bare %s\n", game.launches.front().info.c_str(),
                bare.launches.front().info.c_str());
    std::fflush(stdout);

    if (diagnose || !startMet || !memMet) {
        // Which part of the game's start-up costs what: the game without its
        // data file, and the bare window with the game's style and face.
        std::printf("\n  splitting the difference (%d launches each):\n", launches);
        std::fflush(stdout);
        std::map<std::string, ModeFigures> parts;
        if (!RunLaunches(self, folderPath, {"game", "game-nofile", "bare-styled", "bare"}, launches, 0, 0, parts))
            return 1;
        const char *what[] = {"the game", "the game without a data file", "the bare window in the game's style and face",
                              "the bare window"};
        const char *modes[] = {"game", "game-nofile", "bare-styled", "bare"};
        std::printf("    %-46s %12s %10s\n", "", "start-up ms", "peak MiB");
        for (int i = 0; i < 4; ++i) {
            std::printf("    %-46s %12.1f %10.2f\n", what[i], Median(parts[modes[i]].Of(&Launch::startupMs)),
                        Median(parts[modes[i]].Of(&Launch::peakKb)) / 1024.0);
        }
        std::printf("\n  the game's start-up step by step (median of %d fresh processes):\n", launches);
        std::fflush(stdout);
        std::map<std::string, ModeFigures> stepRuns;
        if (!RunLaunches(self, folderPath, {"steps"}, launches, 0, 0, stepRuns))
            return 1;
        const ModeFigures &st = stepRuns["steps"];
        std::printf("    %-52s %8s %12s\n", "", "ms", "RSS +MiB");
        for (int i = 0; i < StepCount; ++i) {
            std::vector<double> ms, kb;
            for (const Launch &l : st.launches) {
                ms.push_back(l.stepMs[std::size_t(i)]);
                kb.push_back(l.stepKb[std::size_t(i) + 1] - l.stepKb[std::size_t(i)]);
            }
            std::printf("    %-52s %8.2f %12.2f\n", StepNames[i], Median(ms), Median(kb) / 1024.0);
        }
        // The warm window build opens the file and paints the dice again.
        std::vector<double> rest;
        for (const Launch &l : st.launches)
            rest.push_back(l.stepMs[8] - l.stepMs[5] - l.stepMs[7]);
        std::printf("    %-52s %8.2f\n", "  of it widgets, menus and the first turn", Median(rest));
        std::fflush(stdout);
    }

    // ---- in this process: input handling and rolls on a real main window
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarno"));
    frmMain::ApplyApplicationFont();
    const QString dataFile = folder.path() + QStringLiteral("/InProcess.dat");
    if (!FreshCopy(dataFile.toStdString()))
        return 1;
    Seams::SetDataFilePath(dataFile);
    Seams::SetMessageBoxHandler(AnswerYes);
    Seams::SetModalHandler([](QDialog *, QWidget *) { return 0; });
    Seams::SetEndProgramHandler([] {});
    std::mt19937 dice(20240501u);
    Seams::SetRandomSource([&dice] { return std::uniform_real_distribution<float>(0.0f, 0.999999f)(dice); });

    frmMain w;
    if (w.HasUnloaded())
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
    RollFigures first;
    RollFigures rerollAll;
    RollFigures rerollOne;
    if (!MeasureDieClicks(w, painted, clicks, die) || !MeasureCategoryChoices(w, painted, games, category)
        || !MeasureRolls(w, rolls, first, rerollAll, rerollOne))
        return 1;

    std::printf("\n  input, thread CPU time per event (%d die clicks, %d category choices):\n", clicks, games * 12);
    std::printf("    %-30s %10s %10s %10s   %-10s\n", "", "median", "90th pct", "max", "goal");
    const bool dieMet = Median(die.handleUs) < 1000.0;
    const bool catMet = Median(category.handleUs) < 1000.0;
    auto inputRow = [](const char *what, const std::vector<double> &v, bool goal, bool met) {
        std::printf("    %-30s %7.1f us %7.1f us %7.1f us   %-10s %s\n", what, Median(v), Percentile(v, 0.9),
                    Max(v), goal ? "under 1 ms" : "", goal ? Verdict(met) : "");
    };
    inputRow("click on a die", die.handleUs, true, dieMet);
    inputRow("  with the repaint it causes", die.withPaintUs, false, false);
    inputRow("category choice", category.handleUs, true, catMet);
    inputRow("  with the repaint it causes", category.withPaintUs, false, false);

    std::printf("\n  animated rolls with the real timer (%d ms a tick, median of %d):\n",
                frmMain::TickIntervalMs, rolls);
    auto rollRow = [](const char *what, const RollFigures &f) {
        const double ticks = Median(f.ticks);
        std::printf("    %-30s %3.0f ticks %7.1f ms (ticks x interval %4.0f ms, %.2f ms a tick), CPU %.1f ms\n",
                    what, ticks, Median(f.ms), ticks * frmMain::TickIntervalMs, Median(f.ms) / ticks,
                    Median(f.cpuMs));
    };
    rollRow("first roll", first);
    rollRow("re-roll of all five dice", rerollAll);
    rollRow("re-roll of one die", rerollOne);

    const bool all = startMet && memMet && cpuMet && wakeMet && loopMet && !timerRan && dieMet && catMet;
    std::printf("\n  goals: %s\n", all ? "all met" : "not all met (see MISS above)");
    w.hide();
    return 0;
}
