#include "ui/AppIcon.h"

// The icons are compiled into the static library; naming the resource here
// keeps the linker from dropping it. Outside any namespace, as the macro asks.
static void LoadIconResource()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(tarno);
        return true;
    }();
    (void)loaded;
}

QIcon TarnoIcon()
{
    LoadIconResource();
    QIcon icon;
    for (int px : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tarno-%1.png").arg(px), QSize(px, px));
    return icon;
}
