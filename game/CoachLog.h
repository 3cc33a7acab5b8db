#pragma once
// The coach's reading of a game: where the current player's turn stands, and
// the log of every seat's decisions with what each one cost against best play.
// Values come from the game's solver (game/Solver.h); without its table the
// decisions wait and are valued once it is there.

#include "game/Scoring.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <vector>

class TurnModel;

namespace Solve {
class Solver;
}

namespace Coach {

// Where a turn stands, as the coach needs it.
enum class Phase {
    None,             // no turn open: between a finished game and the next
    Waiting,          // before the first roll
    Rolling,          // a roll is under way
    ChoosingDice,     // after the first or second roll
    ChoosingCategory, // after the third roll or an accepted roll
};

struct Position
{
    qint16 seat = 0;
    Scoring::SheetRow row{};    // the seat's score sheet, slots 1..14
    Scoring::Dice dice{};       // the faces showing
    std::array<bool, 5> kept{}; // in the keep row
    int rollCount = 0;          // rolls made in this turn, 0..3
    Phase phase = Phase::None;
    // Categories filled, and so the turn of the game (filled + 1).
    int Filled() const;
    unsigned KeptMask() const;
};

// Counts of faces 1..6 (index 0 unused) of the dice of mask.
std::array<int, 7> CountsOf(const Scoring::Dice &dice, unsigned mask);

struct Decision
{
    enum Kind { Keep, Accept, Category };
    Kind kind = Keep;
    Position before;
    unsigned keptMask = 0; // Keep: the dice kept for the next roll
    qint16 category = 0;   // Category: the one entered
    // Filled in by the valuation.
    bool valued = false;
    double chosen = 0.0;   // expected final score after what was done
    double best = 0.0;     // after the best option
    double turnStart = 0.0; // at the start of the turn it was taken in
    QString chosenText;    // "kept 5 5 6", "accepted", "Chance (23)"
    QString bestText;
    double Cost() const { return valued ? best - chosen : 0.0; }
};

// Costs at or below this are shown as no cost: they are rounding.
constexpr double ShownCost = 0.05;

class DecisionLog
{
public:
    // Every state change of the turn; reads a roll begun from dice kept.
    // Returns true when it added a decision.
    bool Observe(const Position &now);
    // The roll was accepted with rolls left (before the category is chosen).
    bool Accepted();
    // Category k was entered for the seat of the last position observed.
    bool CategoryChosen(qint16 k);
    void Clear();
    // Drops what it knows of the turn in play, keeping the decisions logged.
    void Forget();

    // Values the decisions not yet valued; the solver must be ready.
    void ValueAll(const Solve::Solver &solver);

    const QList<Decision> &Of(int seat) const;
    bool Empty() const;
    // Expected final score of best play at the start of the turn of the
    // first decision seen for the seat (the whole game's when the coach saw
    // it from the start).
    double StartValue(int seat) const;
    double TotalCost(int seat) const;
    bool AllValued(int seat) const;
    // Counts every change (a decision added or valued, the log emptied), so
    // that a view redraws only when it changed.
    quint64 Revision() const { return m_revision; }
    // Counts the times the log was emptied.
    quint64 Clears() const { return m_clears; }

private:
    void Add(Decision d);
    std::array<QList<Decision>, 9> m_log; // seats 1..8
    Position m_last;           // the last position observed
    Position m_lastDiceChoice; // the last one with the dice to choose
    Position m_lastCategoryChoice;
    bool m_haveDiceChoice = false;
    bool m_haveCategoryChoice = false;
    quint64 m_revision = 0;
    quint64 m_clears = 0;
};

// Keeps the log of every seat's decisions from the start of the game, whether
// anyone looks at it or not: each decision is noted as its position and
// choice, which costs next to nothing, and valued once the game's solver is
// ready (at once when it is, or as soon as it becomes so).
class Recorder : public QObject
{
    Q_OBJECT
public:
    explicit Recorder(TurnModel *model, QObject *parent = nullptr);

    const DecisionLog &Log() const { return m_log; }
    // Where the current player's turn stands now.
    Position Now() const;
    // Values what waits for the solver, once it is ready; true when it was.
    bool ValuePending();
signals:
    // A decision was logged (and valued, when the solver is ready).
    void decided();
    // Decisions logged earlier were valued, or the log was emptied.
    void logChanged();

private:
    void OnChanged();
    void AfterDecision();
    void WatchSolver();

    TurnModel *m_model;
    DecisionLog m_log;
    bool m_pending = false;       // decisions wait for the solver
    bool m_watchingSolver = false;
};

// Plain words for a screen reader and the window.
QString FacesText(const std::array<int, 7> &counts); // "5 5 6", or "nothing"
QString KeepText(const std::array<int, 7> &counts, bool acceptAll); // "keep 5 5 6", "keep all and accept"
QString CategoryText(qint16 k); // "Full House"
// "12.34" with two decimals.
QString Points(double value);

} // namespace Coach
