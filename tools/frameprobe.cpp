// Preloaded into a program by the benchmark (LD_PRELOAD) to see, from
// outside the program, the moment its first frame is done: the first time a
// window's painted pixels are handed to the platform. Qt's widgets do that
// through QBackingStore::flush, which they call through the dynamic linker,
// so a definition of that symbol here runs instead of Qt's, calls Qt's and
// then notes the time. The program is not changed, and the same probe sits in
// every program the benchmark compares, so each pays the same for it.
//
// Nothing here includes or links Qt: the probe does not change which
// libraries a program loads or in what order.
//
// It is told what to do by the benchmark that starts the program:
//   FRAMEPROBE_FD       descriptor to write one line to at the first frame:
//                       "frame <CLOCK_MONOTONIC ns> <process CPU us> <VmHWM kB>"
//   FRAMEPROBE_IDLE_MS  0 or unset: end the process at once after that line
//                       (so nothing after the first frame is part of any
//                       figure, and under callgrind the instruction count is
//                       the count up to the first frame). More than 0: let the
//                       program run on, wait FRAMEPROBE_SETTLE_MS (default
//                       500), then watch the program's main thread for that
//                       long and write
//                       "idle <main thread CPU ns> <voluntary switches>
//                       <involuntary switches> <VmHWM kB>", then end it.
// Without FRAMEPROBE_FD the probe only passes the call on.

#include <dlfcn.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

class QRegion;
class QWindow;
class QPoint;
class QBackingStore;

extern "C" {
// void QBackingStore::flush(const QRegion &, QWindow *, const QPoint &)
void ProbeFlush(QBackingStore *self, const QRegion &region, QWindow *window, const QPoint &offset) __asm__(
    "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint") __attribute__((visibility("default")));
}

namespace {

using FlushFn = void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &);

FlushFn RealFlush()
{
    static FlushFn real = [] {
        const char *name = "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint";
        void *f = dlvsym(RTLD_NEXT, name, "Qt_6");
        if (!f)
            f = dlsym(RTLD_NEXT, name);
        return reinterpret_cast<FlushFn>(f);
    }();
    return real;
}

long long MonotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

long long ProcessCpuUs()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ((long long)ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000000LL + ru.ru_utime.tv_usec
        + ru.ru_stime.tv_usec;
}

// A "Name:   value" field of a /proc status file.
long StatusField(const char *file, const char *name)
{
    FILE *f = std::fopen(file, "r");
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

struct ThreadFigures
{
    long long cpuNs = 0;
    long voluntary = 0;
    long involuntary = 0;
};

ThreadFigures MainThread(long tid)
{
    ThreadFigures t;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%ld/schedstat", tid);
    if (FILE *f = std::fopen(path, "r")) {
        if (std::fscanf(f, "%lld", &t.cpuNs) != 1)
            t.cpuNs = -1;
        std::fclose(f);
    }
    std::snprintf(path, sizeof path, "/proc/self/task/%ld/status", tid);
    t.voluntary = StatusField(path, "voluntary_ctxt_switches");
    t.involuntary = StatusField(path, "nonvoluntary_ctxt_switches");
    return t;
}

int EnvInt(const char *name, int fallback)
{
    const char *v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

void WriteLine(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

struct IdleWatch
{
    int fd;
    long tid;
    int settleMs;
    int idleMs;
};

void SleepMs(int ms)
{
    timespec ts{ms / 1000, long(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0) {
    }
}

void *WatchIdle(void *arg)
{
    const IdleWatch w = *static_cast<IdleWatch *>(arg);
    SleepMs(w.settleMs);
    const ThreadFigures before = MainThread(w.tid);
    SleepMs(w.idleMs);
    const ThreadFigures after = MainThread(w.tid);
    char line[160];
    std::snprintf(line, sizeof line, "idle %lld %ld %ld %ld\n", after.cpuNs - before.cpuNs,
                  after.voluntary - before.voluntary, after.involuntary - before.involuntary,
                  StatusField("/proc/self/status", "VmHWM"));
    WriteLine(w.fd, line);
    _exit(0);
}

bool g_seen = false;

} // namespace

void ProbeFlush(QBackingStore *self, const QRegion &region, QWindow *window, const QPoint &offset)
{
    const FlushFn real = RealFlush();
    if (real)
        real(self, region, window, offset);
    if (g_seen)
        return;
    g_seen = true;
    const int fd = EnvInt("FRAMEPROBE_FD", -1);
    if (fd < 0)
        return;
    const long long now = MonotonicNs();
    char line[160];
    std::snprintf(line, sizeof line, "frame %lld %lld %ld\n", now, ProcessCpuUs(),
                  StatusField("/proc/self/status", "VmHWM"));
    WriteLine(fd, line);
    const int idleMs = EnvInt("FRAMEPROBE_IDLE_MS", 0);
    if (idleMs <= 0)
        _exit(0);
    static IdleWatch watch;
    watch = {fd, long(syscall(SYS_gettid)), EnvInt("FRAMEPROBE_SETTLE_MS", 500), idleMs};
    pthread_t thread;
    if (pthread_create(&thread, nullptr, WatchIdle, &watch) != 0)
        _exit(3);
    pthread_detach(thread);
}
