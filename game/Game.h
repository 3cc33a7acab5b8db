#pragma once
// One game at one table, as a plain value: the seats (a person's roster
// entry or the computer), every seat's score sheet, whose turn it is, the
// turn in play (the five dice, which of them the next roll keeps, the rolls
// made) and the statistics of the session. It holds no timer and opens no
// window: copy it to try a line of play, compare two copies, keep it with
// ToJson and read it back with FromJson.
//
// Playing on it: Roll (with the faces the dice are to show), SetKept between
// rolls, Accept to stop rolling, then Choose a category, which enters it for
// the current seat and passes the turn on (Enter and PassTurn are the two
// halves, for a caller that has something to say in between). Every move
// that the rules do not allow is refused with false and changes nothing.

#include "game/Scoring.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// What a seat has scored since its players were chosen.
struct SessionRecord
{
    qint16 SessionHigh = 0;
    qint16 SessionLow = 9999; // above any total, until the first game
    double SessionAverage = 0.0;
    qint32 SessionGames = 0;
    bool operator==(const SessionRecord &) const = default;
};

// A finished game counted into a seat's session: the figures before it and
// what it changed.
struct SessionChange
{
    qint16 score = 0;
    bool newHigh = false;
    bool newLow = false;
    double averageBefore = 0.0;
    SessionRecord after;
};

class Game
{
public:
    static constexpr int MaxSeats = 8;
    static constexpr int Slots = 14;  // 1..13 the categories, 14 the bonus points
    static constexpr int MaxRolls = 3;
    static constexpr int FormatVersion = 1;

    Game() = default; // no seats yet
    // Seats for these roster entries, every sheet open, a fresh session.
    explicit Game(const QStringList &entries);

    // ---- seats, 1..Seats()
    // New seats: every sheet open, a fresh session, seat 1 to roll.
    void SetSeats(const QStringList &entries);
    int Seats() const { return int(m_seats.size()); }
    QStringList Entries() const;
    // The roster entry of a seat: "Ann", "< Player 2 >" or "< Computer >".
    QString Entry(int seat) const;
    bool IsComputer(int seat) const;
    // The name players see: "Ann", "Player 2", "Computer 3" (its seat number).
    QString DisplayName(int seat) const;

    // ---- score sheets: slots 1..13 hold a category's score (-1 open), slot 14 the bonus points
    qint16 Score(int seat, int slot) const;
    void SetScore(int seat, int slot, qint16 value);
    Scoring::SheetRow Row(int seat) const;
    bool SheetFull(int seat) const;
    // The filled slots added up, bonus included.
    qint16 Total(int seat) const;
    // Every seat's sheet is full.
    bool Finished() const;

    // ---- whose turn it is
    qint16 CurrentSeat() const { return m_current; }
    void SetCurrentSeat(qint16 seat);

    // ---- the turn in play
    // Faces 1..6; 0 before the turn's first roll.
    const Scoring::Dice &Dice() const { return m_dice; }
    // Whether the next roll keeps die i (0..4); after a roll every die is kept.
    bool Kept(int die) const;
    int RollCount() const { return m_rollCount; }
    // Rolls really thrown this turn: below RollCount() once a roll was accepted.
    int RollsThrown() const { return m_rollsThrown; }
    // The dice of the roll row take faces[i] (1..6); the kept ones ignore
    // theirs. Then every die lies in the keep row and the roll counts.
    bool Roll(const Scoring::Dice &faces);
    // Between rolls: puts die i in the keep row or the roll row.
    bool SetKept(int die, bool kept);
    // Stops rolling: the dice stand as they are and a category is to be chosen.
    bool Accept();
    // A category may be chosen now: the dice have been rolled.
    bool CanChoose() const { return m_rollCount >= 1 && !m_entered; }
    // The turn's category has been entered; the turn waits to be passed on.
    bool Entered() const { return m_entered; }
    // What category k (1..13) would enter for the current seat with these dice.
    void Outcome(qint16 k, qint16 &score, qint16 &bonus) const;
    qint16 Value(qint16 k) const;
    // Enters open category k for the current seat; the turn stays with it.
    bool Enter(qint16 k);
    // After the entry: the next seat's turn, with fresh dice. Refused once
    // the game is finished.
    bool PassTurn();
    // Enter, then PassTurn unless that entry finished the game.
    bool Choose(qint16 k);
    // A new game for the same seats: every sheet open, seat 1, the session kept.
    void NewGame();

    // ---- the session
    const SessionRecord &Session(int seat) const;
    SessionRecord &Session(int seat);
    void SetSession(int seat, const SessionRecord &record);
    // Counts the seat's total into its session statistics.
    SessionChange CountInSession(int seat);

    // ---- the saved form: a small JSON object with a "version"
    QByteArray ToJson() const;
    // Refuses, with a reason in *error, anything that is not a game this
    // program could have written: a wrong version, a missing or mistyped
    // field, a score no category can hold, a seat or die out of range.
    static std::optional<Game> FromJson(const QByteArray &text, QString *error = nullptr);

    bool operator==(const Game &) const = default;

private:
    struct Seat
    {
        QString entry;
        std::array<qint16, Slots + 1> sheet{}; // index 0 unused
        SessionRecord session;
        bool operator==(const Seat &) const = default;
    };
    const Seat &SeatAt(int seat) const;
    Seat &SeatAt(int seat);
    void FreshTurn();
    static void OpenSheet(Seat &seat);

    std::vector<Seat> m_seats;
    qint16 m_current = 1;
    Scoring::Dice m_dice{};
    std::array<bool, 5> m_kept{};
    int m_rollCount = 0;
    int m_rollsThrown = 0;
    bool m_entered = false;
};
