/*
 * Stores one running game as JSON in a single file and hands it back for play to go on. Save()
 * replaces the file; Take() reads it, removes it and only then judges the contents. InProgress()
 * is among the tests Take() applies, while Save() leaves that question to its caller.
 */
#include "game/KeptGame.h"

#include "game/modCommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace KeptGame {

namespace {
// Eight seats' saved form is a few kilobytes; anything far past it is not ours.
constexpr qint64 MaxFileBytes = 256 * 1024;
} // namespace

QString FilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/unfinished-game.json");
}

bool Exists() { return QFileInfo::exists(FilePath()); }

bool InProgress(const Game &game)
{
    if (game.Seats() == 0 || game.Finished())
        return false;
    if (game.RollCount() > 0 || game.Entered())
        return true;
    // One filled box on any seat's row shows that play has begun; a box scored 0 counts as filled.
    for (int seat = 1; seat <= game.Seats(); ++seat) {
        for (int k = 1; k <= 13; ++k) {
            if (game.Score(seat, k) >= 0)
                return true;
        }
    }
    return false;
}

bool Save(const Game &game)
{
    const QString path = FilePath();
    // QSaveFile creates no folders, so the data folder has to exist first.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = game.ToJson();
    if (file.write(text) != text.size()) {
        // A short write is dropped with its temporary file, leaving the earlier game in place.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void Remove() { QFile::remove(FilePath()); }

Taken Take(const std::function<bool(const QString &name)> &inRoster)
{
    Taken taken;
    QFile file(FilePath());
    if (!file.exists())
        return taken;
    QByteArray text;
    const bool read = file.open(QIODevice::ReadOnly) && file.size() <= MaxFileBytes;
    // One byte past the limit is asked for, so a file that grew after the size test still shows as
    // too long.
    if (read)
        text = file.read(MaxFileBytes + 1);
    file.close();
    // Read once, gone: a refused file is not offered again.
    Remove();
    if (!read || text.size() > MaxFileBytes) {
        taken.refusal = Refusal::Damaged;
        return taken;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    const QJsonValue version = doc.object().value(QStringLiteral("version"));
    // Tested ahead of FromJson() so that a differing version is reported as such and not as
    // damage. A missing or non-numeric version goes on to FromJson().
    if (doc.isObject() && version.isDouble() && version.toDouble() != Game::FormatVersion) {
        taken.refusal = Refusal::OtherVersion;
        return taken;
    }
    std::optional<Game> game = Game::FromJson(text);
    if (!game || !InProgress(*game)) {
        taken.refusal = Refusal::Damaged;
        return taken;
    }
    for (int seat = 1; seat <= game->Seats(); ++seat) {
        const QString entry = game->Entry(seat);
        // Computer seats and seats still under their placeholder name are not looked up in the
        // roster.
        if (game->IsComputer(seat) || entry == modCommon::PlaceholderName(seat))
            continue;
        if (entry.startsWith(QLatin1Char('<'))) {
            taken.refusal = Refusal::Damaged;
            return taken;
        }
        if (!inRoster(entry)) {
            taken.refusal = Refusal::NotInRoster;
            taken.name = entry;
            return taken;
        }
    }
    taken.game = std::move(game);
    return taken;
}

} // namespace KeptGame
