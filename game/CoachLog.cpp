/*
 * Turns the stream of positions reported by a TurnModel into a log of decisions for each seat, and
 * has a Solver put expected final totals beside them. Recorder builds a Position on every change
 * and hands it to DecisionLog::Observe, which infers kept dice from the step from choosing to
 * rolling; acceptances, category entries and undos arrive through signals of their own. Those
 * calls work on the last choice Observe remembered, so they must come before Observe sees the
 * position that follows. New decisions stay pending until a solver is built and ready, and the
 * revision counter tells Recorder when to announce a changed log.
 */
#include "game/CoachLog.h"

#include "game/Language.h"
#include "game/Solver.h"
#include "game/TurnModel.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace Coach {

namespace {

// Index 0 is skipped: the arrays are indexed by face, 1 to 6.
bool SameCounts(const std::array<int, 7> &a, const std::array<int, 7> &b)
{
    for (int f = 1; f <= 6; ++f) {
        if (a[std::size_t(f)] != b[std::size_t(f)])
            return false;
    }
    return true;
}

} // namespace

// A negative row value marks an open category, so a category entered for 0 points counts as
// filled.
int Position::Filled() const
{
    int filled = 0;
    for (int k = 1; k <= 13; ++k)
        filled += row[std::size_t(k)] >= 0 ? 1 : 0;
    return filled;
}

// Bit i stands for die i: with dice 0 and 2 kept the mask is 1 + 4 = 5, with all five 0x1F.
unsigned Position::KeptMask() const
{
    unsigned mask = 0;
    for (int i = 0; i < 5; ++i)
        mask |= kept[std::size_t(i)] ? 1u << i : 0u;
    return mask;
}

// Only dice in the mask with a face of 1 to 6 are counted. Dice 3 3 5 1 6 with mask 7 give two 3s
// and one 5.
std::array<int, 7> CountsOf(const Scoring::Dice &dice, unsigned mask)
{
    std::array<int, 7> counts{};
    for (int i = 0; i < 5; ++i) {
        const int face = dice[std::size_t(i)];
        if ((mask & (1u << i)) && face >= 1 && face <= 6)
            ++counts[std::size_t(face)];
    }
    return counts;
}

QString FacesText(const std::array<int, 7> &counts)
{
    QStringList faces;
    for (int f = 1; f <= 6; ++f) {
        for (int n = 0; n < counts[std::size_t(f)]; ++n)
            faces.append(QString::number(f));
    }
    return faces.isEmpty() ? QCoreApplication::translate("Coach", "nothing") : faces.join(QLatin1Char(' '));
}

// The counts cannot tell accepting from an ordinary keep, so the caller says so through acceptAll,
// which wins over the counts.
QString KeepText(const std::array<int, 7> &counts, bool acceptAll)
{
    if (acceptAll)
        return QCoreApplication::translate("Coach", "keep all and accept");
    int n = 0;
    for (int f = 1; f <= 6; ++f)
        n += counts[std::size_t(f)];
    return n == 0 ? QCoreApplication::translate("Coach", "roll all five")
                  : QCoreApplication::translate("Coach", "keep %1").arg(FacesText(counts));
}

QString CategoryText(qint16 k)
{
    return Scoring::CategoryName(k);
}

QString Points(double value)
{
    // In the language shown ("11,50" in German); no thousands separator, as
    // in English, where this reads as it always has.
    thread_local QLocale madeFrom(QLocale::C);
    // Kept apart from madeFrom because its number options differ from those of the shown locale;
    // comparing against this one could miss the match and rebuild it on each call.
    thread_local QLocale plain(QLocale::C);
    const QLocale shown = Language::Shown();
    if (!(shown == madeFrom)) {
        madeFrom = shown;
        plain = shown;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
    }
    return plain.toString(value, 'f', 2);
}

// ------------------------------------------------------------ the log

bool DecisionLog::Observe(const Position &now)
{
    bool added = false;
    if (now.seat >= 1 && now.seat <= 8) {
        // A new game (or one begun again) empties the sheet under decisions
        // already logged for it.
        const QList<Decision> &seatLog = m_log[std::size_t(now.seat)];
        if (!seatLog.isEmpty()) {
            const Decision &last = seatLog.constLast();
            // A category decision holds the sheet before its entry, hence the 1 added. Chosen with
            // 4 rows filled, it expects at least 5 from then on; a report of 4 clears the log. An
            // undo must therefore reach CategoryUndone before Observe sees the shorter sheet.
            const int lastTurn = last.before.Filled() + (last.kind == Decision::Category ? 1 : 0);
            // The second test catches a restart within the first turn, where the sheet is as empty
            // as before and the count alone shows no drop. Clear empties the logs of all seats.
            if (now.Filled() < lastTurn || (now.Filled() == 0 && now.phase == Phase::Waiting))
                Clear();
        }
    }
    // A roll begun with dice to choose: what was kept is the decision.
    if (now.phase == Phase::Rolling && m_haveDiceChoice && m_last.phase == Phase::ChoosingDice
        && m_lastDiceChoice.seat == now.seat) {
        // Built from the remembered choice, since the position now reported is already rolling.
        // Further rolling reports add nothing, as m_haveDiceChoice is dropped below.
        Decision d;
        d.kind = Decision::Keep;
        d.before = m_lastDiceChoice;
        d.keptMask = m_lastDiceChoice.KeptMask();
        Add(d);
        added = true;
    }
    if (now.phase == Phase::ChoosingDice) {
        // Overwritten by every report while dice are being chosen, so the marks that count are the
        // last ones before the roll. Phase None leaves the choice standing.
        m_lastDiceChoice = now;
        m_haveDiceChoice = true;
    } else if (now.phase != Phase::None) {
        m_haveDiceChoice = false;
    }
    // The entry itself changes the sheet just before it is reported; the
    // choice stands as it was before that.
    if (now.phase == Phase::ChoosingCategory
        && !(m_haveCategoryChoice && m_lastCategoryChoice.seat == now.seat
             && now.Filled() > m_lastCategoryChoice.Filled())) {
        // With a choice held at 4 filled rows, a report of 5 for the same seat is passed over, so
        // CategoryChosen still finds the chosen row open.
        m_lastCategoryChoice = now;
        m_haveCategoryChoice = true;
    }
    // Positions in between (a control hidden before the next is shown) say
    // nothing of the turn.
    if (now.phase != Phase::None)
        m_last = now;
    return added;
}

// Needs the dice choice still held: once Observe has seen the category phase it is gone and
// nothing is logged. The mask is all five dice, whatever marks they carried.
bool DecisionLog::Accepted()
{
    if (!m_haveDiceChoice)
        return false;
    Decision d;
    d.kind = Decision::Accept;
    d.before = m_lastDiceChoice;
    d.keptMask = 0x1F;
    m_haveDiceChoice = false;
    Add(d);
    return true;
}

// Refuses a category that was already filled when the choice was made. The held choice is used up,
// so a repeated signal logs nothing until Observe or an undo supplies another.
bool DecisionLog::CategoryChosen(qint16 k)
{
    if (!m_haveCategoryChoice || k < 1 || k > 13 || m_lastCategoryChoice.row[std::size_t(k)] >= 0)
        return false;
    Decision d;
    d.kind = Decision::Category;
    d.before = m_lastCategoryChoice;
    d.category = k;
    m_haveCategoryChoice = false;
    Add(d);
    return true;
}

// Takes back only the seat's latest decision, and only if it is the entry of k. Its earlier
// position becomes the held choice again, so another category can be logged at once.
bool DecisionLog::CategoryUndone(qint16 seat, qint16 k)
{
    if (seat < 1 || seat > 8)
        return false;
    QList<Decision> &log = m_log[std::size_t(seat)];
    if (log.isEmpty() || log.last().kind != Decision::Category || log.last().category != k)
        return false;
    m_lastCategoryChoice = log.last().before;
    m_haveCategoryChoice = true;
    log.removeLast();
    ++m_revision;
    return true;
}

// Seats index m_log directly from 1 to 8; a decision for another seat is dropped without changing
// the revision.
void DecisionLog::Add(Decision d)
{
    if (d.before.seat < 1 || d.before.seat > 8)
        return;
    m_log[std::size_t(d.before.seat)].append(std::move(d));
    ++m_revision;
}

void DecisionLog::Clear()
{
    for (auto &seat : m_log)
        seat.clear();
    ++m_revision;
    ++m_clears;
    m_haveDiceChoice = false;
    m_haveCategoryChoice = false;
}

// Values only decisions not yet valued, so it may be called again after each addition. One for
// which the solver lists no matching option stays unvalued and is tried again next time.
void DecisionLog::ValueAll(const Solve::Solver &solver)
{
    for (auto &seat : m_log) {
        for (Decision &d : seat) {
            if (d.valued)
                continue;
            ++m_revision;
            const Position &p = d.before;
            d.turnStart = solver.expectedFinal(p.row);
            if (d.kind == Decision::Category) {
                // Passes 3 instead of the position's own roll count, so a category is valued alike
                // whether the dice were accepted early or rolled to the end. The first entry of
                // the advice is taken as the best.
                const Solve::Advice advice = solver.advise(p.dice, 3, p.row);
                if (advice.categories.empty())
                    continue;
                const auto &best = advice.categories.front();
                d.best = best.expectedFinal;
                d.bestText = CategoryText(qint16(best.category));
                for (const auto &option : advice.categories) {
                    if (option.category == d.category) {
                        d.chosen = option.expectedFinal;
                        d.chosenText = QStringLiteral("%1 (%2)").arg(CategoryText(d.category)).arg(option.score + option.bonus);
                        d.valued = true;
                    }
                }
                continue;
            }
            const Solve::Advice advice = solver.advise(p.dice, p.rollCount, p.row);
            if (advice.keeps.empty())
                continue;
            const auto &best = advice.keeps.front();
            d.best = best.expectedFinal;
            d.bestText = KeepText(best.kept, best.mask == 0x1F);
            const std::array<int, 7> kept = CountsOf(p.dice, d.keptMask);
            for (const auto &option : advice.keeps) {
                // Compared by faces, not by which dice: with two 4s on the table, keeping either
                // one is the same choice. Both sides must also agree on whether all five are kept.
                if ((option.mask == 0x1F) == (d.keptMask == 0x1F) && SameCounts(option.kept, kept)) {
                    d.chosen = option.expectedFinal;
                    d.valued = true;
                    break;
                }
            }
            d.chosenText = d.kind == Decision::Accept ? QCoreApplication::translate("Coach", "accepted")
                                                       : QCoreApplication::translate("Coach", "kept %1").arg(FacesText(kept));
        }
    }
}

// Drops the remembered positions but keeps the logged decisions, so the next report is not joined
// to a choice made before the break.
void DecisionLog::Forget()
{
    m_last = Position();
    m_haveDiceChoice = false;
    m_haveCategoryChoice = false;
}

// An invalid seat gets a shared empty list, so callers can loop over the reference without
// checking.
const QList<Decision> &DecisionLog::Of(int seat) const
{
    static const QList<Decision> none;
    return seat >= 1 && seat <= 8 ? m_log[std::size_t(seat)] : none;
}

bool DecisionLog::Empty() const
{
    for (const auto &seat : m_log) {
        if (!seat.isEmpty())
            return false;
    }
    return true;
}

// The expected total before the seat's first logged decision; 0 when nothing is logged.
double DecisionLog::StartValue(int seat) const
{
    const QList<Decision> &log = Of(seat);
    return log.isEmpty() ? 0.0 : log.constFirst().turnStart;
}

double DecisionLog::TotalCost(int seat) const
{
    double cost = 0.0;
    for (const Decision &d : Of(seat))
        cost += d.Cost();
    return cost;
}

// Also true for an empty log.
bool DecisionLog::AllValued(int seat) const
{
    for (const Decision &d : Of(seat)) {
        if (!d.valued)
            return false;
    }
    return true;
}

// ------------------------------------------------------------ the recorder

Recorder::Recorder(TurnModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    connect(m_model, &TurnModel::changed, this, &Recorder::OnChanged);
    connect(m_model, &TurnModel::diceAccepted, this, [this] {
        if (m_log.Accepted())
            AfterDecision();
    });
    connect(m_model, &TurnModel::categoryChosen, this, [this](qint16 k, qint16, qint16) {
        if (m_log.CategoryChosen(k))
            AfterDecision();
    });
    // An entry taken back: its decision goes from the log.
    connect(m_model, &TurnModel::entryUndone, this, [this](qint16 seat, qint16 k) {
        if (m_log.CategoryUndone(seat, k))
            emit logChanged();
    });
}

// The row is read only for a seat the game has; otherwise the phase is None. Rolling is tested
// first, so it wins over any choice the model reports at the same time.
Position Recorder::Now() const
{
    Position p;
    p.seat = m_model->CurrentPlayer();
    const Game &game = m_model->GameState();
    const bool seated = p.seat >= 1 && p.seat <= game.Seats();
    if (seated)
        p.row = game.Row(p.seat);
    p.dice = m_model->DieValues();
    for (int i = 0; i < 5; ++i)
        p.kept[std::size_t(i)] = m_model->DieKept(i);
    p.rollCount = m_model->RollCount();
    if (!seated)
        p.phase = Phase::None;
    else if (m_model->RollPhase() != 0)
        p.phase = Phase::Rolling;
    else if (m_model->ChoosingCategory())
        p.phase = Phase::ChoosingCategory;
    else if (m_model->DiceMovable())
        p.phase = Phase::ChoosingDice;
    else if (m_model->WaitingForFirstRoll())
        p.phase = Phase::Waiting;
    else
        p.phase = Phase::None;
    return p;
}

void Recorder::OnChanged()
{
    // Taken before ValuePending, so values filled in there are announced too, not only a clearing.
    // When a decision is added, AfterDecision emits decided instead.
    const quint64 before = m_log.Revision();
    // Built meanwhile (for the coach or the Expert): valued once it is ready.
    if (m_pending && !m_watchingSolver && Solve::Solver::instanceBuilt())
        ValuePending();
    if (m_log.Observe(Now()))
        AfterDecision();
    else if (m_log.Revision() != before)
        emit logChanged(); // a new game emptied it
}

// Emits decided even when no solver is ready; the values then follow later with logChanged.
void Recorder::AfterDecision()
{
    m_pending = true;
    ValuePending();
    emit decided();
}

// Returns whether the solver is ready, also when nothing was pending.
bool Recorder::ValuePending()
{
    // The solver is not built for the log's sake: its tables cost time and
    // memory that a game without the coach or the Expert never spends.
    if (!Solve::Solver::instanceBuilt())
        return false;
    // Connected before ready() is asked, so that a solver finishing in between is not missed.
    WatchSolver();
    Solve::Solver &solver = Solve::Solver::instance();
    if (!solver.ready())
        return false;
    if (m_pending) {
        m_pending = false;
        m_log.ValueAll(solver);
    }
    return true;
}

// Connects once; a second connection would run the handler twice for each signal. Called only
// after instanceBuilt() has answered true.
void Recorder::WatchSolver()
{
    if (m_watchingSolver)
        return;
    m_watchingSolver = true;
    connect(Solve::Solver::instance().notifier(), &Solve::SolverSignals::ready, this, [this] {
        const quint64 before = m_log.Revision();
        ValuePending();
        if (m_log.Revision() != before)
            emit logChanged();
    });
}

} // namespace Coach
