#pragma once
// Plays the turns of the computer's seats on the turn model, at a pace a
// person can follow: the same moves a person makes (roll, move dice between
// the rows, accept, choose a category), one at a time on a timer, so that
// the window shows each of them as it shows a person's.
//
// It acts only while the current seat is the computer's (Game::
// IsComputer) and starts on its own with every such turn. Stop() ends what
// it was doing at once and leaves no timer running; a new game, a change of
// players and the end of the run stop it. Pause() holds it while a window of
// the menus is open (a roll of its own under way ends at once, so nothing
// moves meanwhile), Resume() goes on from wherever the turn then stands.

#include "game/Policy.h"
#include "game/Scoring.h"

#include <QObject>

#include <functional>
#include <memory>

class QTimer;
class TurnModel;

class ComputerPlayer : public QObject
{
    Q_OBJECT
public:
    // ExpertWin: the Expert that plays to finish first (Computer::
    // ExpertWinPolicy); alone at the table it plays as the Expert.
    enum class Strength { Expert, Casual, ExpertWin };

    // A strength's policy, and whether it can decide yet (the Expert waits
    // for the solver, which works on its own thread).
    struct Player
    {
        std::shared_ptr<const Computer::Policy> policy;
        std::function<bool()> ready;
    };

    // Pauses between the moves, in milliseconds.
    struct Pace
    {
        int move = 250;     // between two dice moved
        int decision = 600; // before rolling, accepting or choosing
        // Before the first move of a turn that follows an entry: the board
        // shows that entry meanwhile.
        int entry = 1500;
    };
    static constexpr Pace AnimatedPace{250, 600, 1500};
    // With Animate Rolling off everything goes quicker.
    static constexpr Pace QuickPace{100, 100, 600};
    // The pace the player picks: Normal is the two above.
    static constexpr Pace SlowPace{500, 1200, 2500};
    static constexpr Pace FastPace{50, 50, 400};
    enum class PaceChoice { Slow, Normal, Fast };
    void SetPaceChoice(PaceChoice choice) { m_paceChoice = choice; }
    PaceChoice CurrentPaceChoice() const { return m_paceChoice; }

    explicit ComputerPlayer(TurnModel *model, QObject *parent = nullptr);
    ~ComputerPlayer() override;

    // Applied from the next computer turn on.
    void SetStrength(Strength strength) { m_nextStrength = strength; }
    Strength CurrentStrength() const { return m_strength; }
    // The policy a strength plays: the game's own unless a test puts in another.
    void SetPolicy(Strength strength, Player player);

    // Test seam: every pause multiplied by this (1 = the real pace, 0 = as
    // soon as the event loop lets it).
    void SetPaceScale(double scale) { m_paceScale = scale; }
    double PaceScale() const { return m_paceScale; }
    // Someone listening (a screen reader) needs the time to hear each
    // decision: while this says so, the quick pace is not used.
    void SetListenerPresent(std::function<bool()> present) { m_listenerPresent = std::move(present); }
    Pace CurrentPace() const;
    // Simulation seam: each roll ends as soon as it starts, with nobody to
    // watch it (whole games on the model alone, the benchmark).
    void SetInstantRolls(bool instant) { m_instantRolls = instant; }

    // True while the current seat is the computer's.
    bool ComputerTurn() const;
    // The timer waiting for the next move runs.
    bool Waiting() const;

    // Plays the computer's seats without a pause, every roll ended at once,
    // until a person's turn begins. Only while a computer's seat has the turn.
    void SkipToPerson();
    bool Skipping() const { return m_skipping; }

    void Stop();
    void Pause();
    void Resume();
    bool Paused() const { return m_paused > 0; }

    // Holds the computer for as long as it lives (a window of the menus open).
    class Hold
    {
    public:
        explicit Hold(ComputerPlayer *computer) : m_computer(computer) { m_computer->Pause(); }
        ~Hold() { m_computer->Resume(); }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        ComputerPlayer *m_computer;
    };

signals:
    // A decision between rolls: the dice kept (bit i for die i), before the
    // first of them moves. All five bits: the roll is accepted.
    void keepDecided(qint16 seat, const Scoring::Dice &dice, unsigned keepMask);
    // The category about to be entered.
    void categoryDecided(qint16 seat, qint16 k);
    // Its timer started on a pause of that many milliseconds before the
    // next move: the pace as it runs, whatever the machine's load.
    void waitStarted(int ms);

private:
    void OnTurnStarted();
    void OnRollFinished();
    void Schedule(int ms);
    void Step();
    void Roll();
    Player &Active();

    TurnModel *m_model;
    QTimer *m_timer;
    Player m_expert;
    Player m_casual;
    Player m_expertWin;
    Strength m_strength = Strength::Expert;
    Strength m_nextStrength = Strength::Expert;
    double m_paceScale = 1.0;
    PaceChoice m_paceChoice = PaceChoice::Normal;
    bool m_skipping = false;
    // The turn starting follows an entry (not a new game's first turn).
    bool m_afterEntry = false;
    std::function<bool()> m_listenerPresent;
    bool m_instantRolls = false;
    int m_paused = 0;
    // The keep decided after the current roll; -1 while undecided.
    int m_plan = -1;
    // The roll the plan was made for.
    int m_planRoll = 0;
};
