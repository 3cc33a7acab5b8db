#pragma once
// What a finished seat leaves behind, kept without a window: its total
// counted into the session (in the Game) and into its row of the data file,
// and the check of the high score table. The main window calls these and
// shows what they return; a computer seat keeps no records.

#include "data/modDatabase.h"
#include "game/Game.h"

#include <optional>

namespace GameResults {

struct SeatResult
{
    qint16 seat = 0;
    QString name;   // as players see it: "Ann", "Player 2"
    qint16 score = 0;
    SessionChange session;
    modDatabase::RecordedGame allTime; // the Player row before and after
};

// Counts the finished seat's total into its session and its Player row
// (unnamed seats share one row). Call once per seat and game.
SeatResult RecordSeat(Game &game, qint16 seat);

// The total a game must beat to enter the high score table (its lowest
// entry; -1 for a damaged one), read without waiting for another program
// that holds the file: nothing when the file cannot be read now or the
// table is empty.
std::optional<int> HighScoreToBeat();

// The high score table against one finished seat. The data file stays open
// from the check to the end of this object's life, over the windows that
// ask for the name and show the table.
class HighScoreCheck
{
public:
    enum class Result {
        NotChecked, // a computer seat
        FileError,  // the data file could not be opened
        NotHigh,
        Qualifies,
    };
    HighScoreCheck(const Game &game, qint16 seat);
    ~HighScoreCheck();
    HighScoreCheck(const HighScoreCheck &) = delete;
    HighScoreCheck &operator=(const HighScoreCheck &) = delete;

    Result result() const { return m_result; }
    // The file error is said once a game: for the first seat a person plays.
    bool SayFileError() const { return m_result == Result::FileError && m_firstPersonSeat; }
    qint16 Score() const { return m_score; }
    // The name offered for the table: the seat's name as players see it.
    QString ProposedName() const { return m_proposed; }
    // Enters the score under that name over the lowest entry; the table is
    // read again inside the write, as another copy of the game may have
    // filled the place meanwhile.
    modDatabase::HighScoreWrite Enter(const QString &name) const;

private:
    Result m_result = Result::NotChecked;
    bool m_opened = false;
    bool m_firstPersonSeat = false;
    qint16 m_score = 0;
    QString m_proposed;
};

} // namespace GameResults
