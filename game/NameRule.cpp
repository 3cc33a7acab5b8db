#include "game/NameRule.h"

#include <QTextBoundaryFinder>

namespace NameFilter {

bool KeyAccepted(const QString &text, int selectionStart, bool hasSelection, QChar key)
{
    if (key == QLatin1Char(' ') && selectionStart == 0)
        return false;
    if (!hasSelection && key != Backspace) {
        static const QString allowed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ");
        if (text.size() >= MaxLength)
            return false;
        // A letter of any script ("Zoë", "Jürgen"), a digit 0-9 or a space.
        const QString upper = QString(key).toUpper();
        if (!key.isLetter() && (upper.size() != 1 || !allowed.contains(upper.at(0))))
            return false;
    }
    return true;
}

int VisibleLength(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString CutToVisible(const QString &text, int max)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int count = 0; count < max; ++count) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

bool InsertAccepted(const QString &text, int at, const QString &inserted)
{
    // Each character as if typed at its place; the length is measured once,
    // in whole characters, rather than in UTF-16 units key by key.
    for (int i = 0; i < inserted.size(); ++i) {
        if (!KeyAccepted(QString(), at + i, false, inserted.at(i)))
            return false;
    }
    QString grown = text;
    grown.insert(at, inserted);
    return VisibleLength(grown) <= MaxLength;
}

} // namespace NameFilter
