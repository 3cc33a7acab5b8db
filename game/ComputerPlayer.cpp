#include "game/ComputerPlayer.h"

#include "game/Solver.h"
#include "game/TurnModel.h"
#include "game/WinPolicy.h"

#include <QTimer>

#include <cmath>
#include <utility>

namespace {
constexpr unsigned AllDice = 0x1F;
// How often a computer whose policy is not ready yet looks again.
constexpr int ReadyPollMs = 50;
} // namespace

ComputerPlayer::ComputerPlayer(TurnModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("computerPlayer"));
    m_timer->setObjectName(QStringLiteral("tmrComputer"));
    m_timer->setSingleShot(true);
    // Pauses a person can feel; a coarse timer may end one 5% early.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ComputerPlayer::Step);
    connect(m_model, &TurnModel::turnStarted, this, &ComputerPlayer::OnTurnStarted);
    connect(m_model, &TurnModel::rollFinished, this, &ComputerPlayer::OnRollFinished);
    connect(m_model, &TurnModel::categoryChosen, this, [this] { m_afterEntry = true; });
    // A person's entry taken back: the turn the computer was to play is not its own.
    connect(m_model, &TurnModel::entryUndone, this, [this] {
        Stop();
        m_afterEntry = false;
    });

    m_expert.policy = std::make_shared<Computer::ExpertPolicy>();
    // The solve starts when an Expert first has to decide and takes about a
    // second on its own thread; the computer waits for it meanwhile.
    m_expert.ready = [] {
        Solve::Solver &solver = Solve::Solver::instance();
        if (!solver.ready())
            solver.solveAsync();
        return solver.ready();
    };
    m_casual.policy = std::make_shared<Computer::CasualPolicy>();
    m_expertWin.policy = std::make_shared<Computer::ExpertWinPolicy>();
    // Alone it plays as the Expert: the second moments only at a table.
    m_expertWin.ready = [this] { return Computer::ExpertWinPolicy::Ready(m_model->GameState().Seats() > 1); };
}

ComputerPlayer::~ComputerPlayer() = default;

void ComputerPlayer::SetPolicy(Strength strength, Player player)
{
    (strength == Strength::Expert ? m_expert : strength == Strength::Casual ? m_casual : m_expertWin) =
        std::move(player);
}

ComputerPlayer::Player &ComputerPlayer::Active()
{
    return m_strength == Strength::Expert ? m_expert : m_strength == Strength::Casual ? m_casual : m_expertWin;
}

ComputerPlayer::Pace ComputerPlayer::CurrentPace() const
{
    if (m_skipping)
        return Pace{0, 0, 0};
    if (m_paceChoice == PaceChoice::Slow)
        return SlowPace;
    // A listener needs the time to hear each decision.
    if (m_listenerPresent && m_listenerPresent())
        return AnimatedPace;
    if (m_paceChoice == PaceChoice::Fast)
        return FastPace;
    return m_model->OptionOn(TurnModel::Animation) ? AnimatedPace : QuickPace;
}

void ComputerPlayer::SkipToPerson()
{
    if (!ComputerTurn() || Paused())
        return;
    m_skipping = true;
    // A roll under way ends now; the next move follows at once.
    if (m_model->RollPhase() != 0) {
        m_model->FinishRoll();
        return; // the finished roll schedules the next step
    }
    Schedule(0);
}

bool ComputerPlayer::ComputerTurn() const { return m_model->GameState().IsComputer(m_model->CurrentPlayer()); }

bool ComputerPlayer::Waiting() const { return m_timer->isActive(); }

void ComputerPlayer::Schedule(int ms)
{
    m_timer->start(int(std::lround(ms * m_paceScale)));
    emit waitStarted(m_timer->interval());
}

void ComputerPlayer::Stop()
{
    m_timer->stop();
    m_plan = -1;
    m_skipping = false;
}

void ComputerPlayer::Pause()
{
    ++m_paused;
    m_timer->stop();
    // A roll of its own already under way runs on the model's timer, not on
    // this one: it ends here, so that nothing moves while the computer is held.
    if (ComputerTurn() && m_model->RollPhase() != 0)
        m_model->FinishRoll();
}

void ComputerPlayer::Resume()
{
    if (m_paused == 0 || --m_paused > 0)
        return;
    // The turn may have moved on meanwhile (a roll finished); the next step
    // reads where it stands.
    if (ComputerTurn())
        Schedule(CurrentPace().decision);
}

void ComputerPlayer::OnTurnStarted()
{
    // Whatever the last turn left undone is dropped: a new turn, perhaps of
    // a new game, begins here.
    const bool skipping = m_skipping;
    Stop();
    m_skipping = skipping;
    m_strength = m_nextStrength;
    // An Expert at the table starts the solver early, so that its first
    // decision finds it ready.
    Player &active = Active();
    if (m_strength != Strength::Casual && active.ready) {
        for (qint16 p = 1; p <= m_model->GameState().Seats(); ++p) {
            if (m_model->GameState().IsComputer(p)) {
                active.ready();
                break;
            }
        }
    }
    // Skipping ends where a person takes the turn, and with a new game (a
    // turn that no entry led to).
    const bool afterEntry = std::exchange(m_afterEntry, false);
    if (!ComputerTurn() || !afterEntry)
        m_skipping = false;
    const Pace pace = CurrentPace();
    if (ComputerTurn() && !Paused())
        Schedule(afterEntry ? qMax(pace.decision, pace.entry) : pace.decision);
}

void ComputerPlayer::OnRollFinished()
{
    if (ComputerTurn() && !Paused())
        Schedule(CurrentPace().decision);
}

void ComputerPlayer::Step()
{
    if (Paused() || !ComputerTurn() || m_model->RollPhase() != 0)
        return;
    Player &player = Active();
    if (player.ready && !player.ready()) {
        Schedule(ReadyPollMs);
        return;
    }
    const qint16 seat = m_model->CurrentPlayer();
    const Pace pace = CurrentPace();

    // The Expert that plays to win looks at the whole table; the others at
    // their own row alone.
    const bool atTable = m_strength == Strength::ExpertWin;
    if (m_model->ChoosingCategory()) {
        const Computer::Decision d = atTable ? player.policy->decideAtTable(m_model->GameState())
                                             : player.policy->decide(m_model->DieValues(), 3, m_model->GameState().Row(seat));
        qint16 k = qint16(d.category);
        if (d.kind != Computer::Decision::Kind::Choose || k < 1 || k > 13 || !m_model->CategorySelectable(k)) {
            // A policy never names a filled category; should one do so, the
            // first open one keeps the game going rather than stalling it.
            qWarning("Computer policy chose category %d, which is not open", int(k));
            k = 1;
            while (k < 13 && !m_model->CategorySelectable(k))
                ++k;
        }
        emit categoryDecided(seat, k);
        m_model->ClickCategory(k);
        return;
    }
    if (!m_model->RollEnabled())
        return;
    if (m_model->WaitingForFirstRoll()) {
        Roll();
        return;
    }
    if (!m_model->DiceMovable())
        return;

    if (m_plan < 0 || m_planRoll != m_model->RollCount()) {
        const Computer::Decision d = atTable
            ? player.policy->decideAtTable(m_model->GameState())
            : player.policy->decide(m_model->DieValues(), m_model->RollCount(), m_model->GameState().Row(seat));
        m_plan = int(d.kind == Computer::Decision::Kind::Keep ? d.keepMask & AllDice : AllDice);
        m_planRoll = m_model->RollCount();
        emit keepDecided(seat, m_model->DieValues(), unsigned(m_plan));
        // Accepting follows the decision at once; dice to roll again go
        // down one by one, a move apart.
        if (unsigned(m_plan) != AllDice) {
            Schedule(pace.move);
            return;
        }
    }
    // One die at a time, then the roll (or the acceptance).
    for (int i = 0; i < 5; ++i) {
        const bool keep = (unsigned(m_plan) >> i) & 1u;
        if (m_model->DieKept(i) != keep) {
            m_model->PutDie(i, keep);
            Schedule(pace.move);
            return;
        }
    }
    Roll();
}

void ComputerPlayer::Roll()
{
    // Accepting finishes at once by itself; a roll runs on the model's timer.
    if (m_instantRolls || m_skipping)
        m_model->RollAtOnce();
    else
        m_model->RollOrAccept();
}
