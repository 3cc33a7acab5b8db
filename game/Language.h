#pragma once
// The language the game shows: the first of the desktop's languages that
// the game has a translation for, or English. English is one of the game's
// languages too, so a desktop that prefers English to German gets English.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace Language {

// The translations the game carries, by language code ("de", "fr"...),
// found among its compiled translations. English is not among them: it is
// the source text.
QStringList Available();

// The language to show for the desktop's preferences, most wanted first
// (as QLocale::uiLanguages() gives them: "de-DE", "fr", "C"): the code of
// the first that is available, or an empty string for English, which
// also answers a preference for English or the C locale and no match at all.
QString Choose(const QStringList &preferred, const QStringList &available);

// Installs the game's translation for `code` (empty: English) with Qt's own
// texts in that language, replacing any installed before. False when the
// game's translation could not be loaded; English is shown then.
bool Install(const QString &code);

// The desktop's languages, most wanted first: QLocale::uiLanguages(), which
// reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG. As for every other program
// of the desktop, a messages locale of C or POSIX means English whatever
// LANGUAGE lists.
QStringList DesktopPreferences();

// Chooses from the desktop's languages and installs the choice.
void InstallFromDesktop();

// The locale of the language shown (English: QLocale::English): dates and
// numbers in what the player reads follow it.
QLocale Shown();

} // namespace Language
