#include "game/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace Language {

namespace {

const QString Prefix = QStringLiteral("tarno_");
// Where the build puts the compiled translations, inside the program.
const QString Folder = QStringLiteral(":/translations");

QString g_shown;
std::unique_ptr<QTranslator> g_game;
std::unique_ptr<QTranslator> g_qt;

void Remove()
{
    // Detached before being destroyed, since the application holds plain pointers to its
    // translators.
    if (g_game)
        QCoreApplication::removeTranslator(g_game.get());
    if (g_qt)
        QCoreApplication::removeTranslator(g_qt.get());
    g_game.reset();
    g_qt.reset();
    g_shown.clear();
}

} // namespace

QStringList Available()
{
    QStringList codes;
    const QStringList files = QDir(Folder).entryList({Prefix + QLatin1String("*.qm")}, QDir::Files, QDir::Name);
    // "tarno_de.qm" has 11 characters: less 6 for the prefix and 3 for ".qm" leaves the 2 of "de".
    for (const QString &file : files)
        codes << file.mid(Prefix.size(), file.size() - Prefix.size() - 3);
    return codes;
}

QString Choose(const QStringList &preferred, const QStringList &available)
{
    for (const QString &name : preferred) {
        const QLocale locale(name);
        // English needs no translation, so it ends the search and later preferences are not looked
        // at: "en", "de" gives English.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return QString();
        // "de-AT" takes "de"; a translation for the very region wins over it.
        const QString region = QLocale(name).name();
        if (available.contains(region))
            return region;
        const QString code = region.section(QLatin1Char('_'), 0, 0);
        if (!code.isEmpty() && available.contains(code))
            return code;
    }
    return QString();
}

bool Install(const QString &code)
{
    // Removed first, so a failed load leaves English showing and g_shown empty.
    Remove();
    if (code.isEmpty())
        return true;
    auto game = std::make_unique<QTranslator>();
    if (!game->load(Prefix + code, Folder))
        return false;
    // Qt's own texts (message box buttons, context menus); without them
    // installed those stay English, which no window of the game relies on.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.get());
    else
        qt.reset();
    // Qt searches the translator installed last first, so the game's texts win over Qt's own.
    QCoreApplication::installTranslator(game.get());
    g_game = std::move(game);
    g_qt = std::move(qt);
    g_shown = code;
    return true;
}

QStringList DesktopPreferences()
{
    QByteArray messages;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(name);
        if (!messages.isEmpty())
            break;
    }
    // Drops the encoding, so that "C.UTF-8" compares equal to "C".
    const QByteArray base = messages.left(messages.indexOf('.') < 0 ? messages.size() : messages.indexOf('.'));
    if (base == "C" || base == "POSIX")
        return {QStringLiteral("C")};
    return QLocale::system().uiLanguages();
}

void InstallFromDesktop()
{
    Install(Choose(DesktopPreferences(), Available()));
}

QLocale Shown()
{
    // Asked for at every number a window writes: the locale is made again
    // only when the language shown has changed.
    thread_local QString madeFor;
    thread_local QLocale made(QLocale::English, QLocale::UnitedStates);
    if (g_shown != madeFor) {
        made = g_shown.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(g_shown);
        madeFor = g_shown;
    }
    return made;
}

} // namespace Language
