// Preloaded into a program (LD_PRELOAD) to save its first frame as a
// picture: the pixels of the first window flushed to the platform, exactly as
// they were handed over, then the process ends. FRAMEGRAB_PNG names the file.
// Used to check that a change to the start-up leaves the first frame as it
// was: pictures of two builds compare equal byte for byte.
//
//   FRAMEGRAB_PNG=/tmp/a.png QT_QPA_PLATFORM=offscreen
//   LD_PRELOAD=build/libtarno_framegrab.so build/tarno

#include <QBackingStore>
#include <QImage>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

using FlushFn = void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &);

void QBackingStore::flush(const QRegion &region, QWindow *window, const QPoint &offset)
{
    static const FlushFn real = [] {
        const char *name = "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint";
        void *f = dlvsym(RTLD_NEXT, name, "Qt_6");
        return reinterpret_cast<FlushFn>(f ? f : dlsym(RTLD_NEXT, name));
    }();
    if (real)
        real(this, region, window, offset);
    const char *path = std::getenv("FRAMEGRAB_PNG");
    if (!path || !*path)
        return;
    const auto *image = dynamic_cast<const QImage *>(paintDevice());
    _exit(image && image->save(QString::fromLocal8Bit(path), "PNG") ? 0 : 3);
}
