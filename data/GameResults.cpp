/*
 * Carries a finished seat's total from the game into the data file: recording opens and closes the
 * file within one call, while the high score check holds its opening until destruction.
 */
#include "data/GameResults.h"

#include "game/Seams.h"

namespace GameResults {

SeatResult RecordSeat(Game &game, qint16 seat)
{
    SeatResult r;
    r.seat = seat;
    r.name = game.DisplayName(seat);
    r.session = game.CountInSession(seat);
    r.score = r.session.score;
    QString lookup = game.Entry(seat);
    // Unnamed seats are looked up under the shared row's name; r.name keeps the display name.
    if (lookup.startsWith(QLatin1Char('<')))
        lookup = modDatabase::SharedPlayerName();
    r.allTime = modDatabase::RecordGame(lookup, r.score);
    return r;
}

std::optional<int> HighScoreToBeat()
{
    // Asked while a game is played: a file another program holds gives no
    // figure rather than a frozen window.
    const modDatabase::NoWait quick;
    if (!modDatabase::OpenDataFile(false, modDatabase::Access::Read))
        return std::nullopt;
    bool ok = false;
    const std::optional<int> lowest = modDatabase::LowestHighScore(&ok);
    modDatabase::CloseDataFile();
    return ok ? lowest : std::nullopt;
}

HighScoreCheck::HighScoreCheck(const Game &game, qint16 seat)
{
    if (game.IsComputer(seat))
        return;
    m_firstPersonSeat = true;
    // Computer seats ahead do not count: after a computer in seat 1, a person in seat 2 is first.
    for (qint16 p = 1; p < seat; ++p) {
        if (!game.IsComputer(p))
            m_firstPersonSeat = false;
    }
    if (!modDatabase::OpenDataFile(false)) {
        m_result = Result::FileError;
        return;
    }
    m_opened = true;
    m_score = game.Total(seat);
    m_proposed = game.DisplayName(seat);
    const std::optional<int> lowest = modDatabase::LowestHighScore();
    // A tie does not qualify, nor does any score against an empty table; a damaged lowest entry
    // reads as -1, so even 0 beats it.
    m_result = lowest && m_score > *lowest ? Result::Qualifies : Result::NotHigh;
}

HighScoreCheck::~HighScoreCheck()
{
    // Openings are counted, so an unmatched close could end another caller's.
    if (m_opened)
        modDatabase::CloseDataFile();
}

modDatabase::HighScoreWrite HighScoreCheck::Enter(const QString &name) const
{
    return modDatabase::ReplaceLowestHighScore(name, m_score, Seams::Now());
}

} // namespace GameResults
