// Whole games of the computer's seats played on the turn model, as the game
// plays them but without a window and without pauses: the average final
// score of each strength over many seeded games, and how long they took.
//
//   computer_benchmark [games per strength, 10000 by default] [seed]

#include "game/ComputerPlayer.h"
#include "game/Seams.h"
#include "game/Solver.h"
#include "game/TurnModel.h"
#include "game/modCommon.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>


namespace {

// Results of one strength's batch. The deviation divides by the number of games, not by one less,
// and the seconds cover play only.
struct Run
{
    double mean = 0;
    double sd = 0;
    int low = 0;
    int high = 0;
    double seconds = 0;
};

// One computer seat, one game after another ("Play another game?" Yes),
// until the count is reached.
Run Play(ComputerPlayer::Strength strength, int games, unsigned seed)
{
    std::mt19937 random(seed);
    // The source holds a reference to the local generator, so it must be replaced before this
    // function returns. The same seed repeats the same sequence of numbers.
    Seams::SetRandomSource([&random] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random); });
    TurnModel turn;
    turn.SetSeats({modCommon::ComputerName()});
    turn.SetOption(TurnModel::Animation, false);
    ComputerPlayer computer(&turn);
    computer.SetPaceScale(0);
    computer.SetInstantRolls(true);
    computer.SetStrength(strength);

    std::vector<int> totals;
    totals.reserve(std::size_t(games));
    bool ended = false;
    // Queued, so the turn passes from the event loop once the model has finished emitting, not
    // from inside its own signal.
    QObject::connect(&turn, &TurnModel::seatFinished, &turn, [&turn] { turn.PassTurn(); }, Qt::QueuedConnection);
    QObject::connect(&turn, &TurnModel::gameFinished, &turn, [&] {
        totals.push_back(turn.GameState().Total(1));
        // The total is stored before the count is checked, so exactly the requested number of
        // games is played; for one game, none is restarted.
        if (int(totals.size()) < games)
            turn.StartNewGame();
        else
            ended = true;
    }, Qt::QueuedConnection);

    QElapsedTimer clock;
    clock.start();
    turn.StartNewGame();
    // Sleeps until events arrive. The flag is set by a handler that runs inside this call, so it
    // is seen as soon as the call returns.
    while (!ended)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Run run;
    run.seconds = clock.elapsed() / 1000.0;
    Seams::SetRandomSource({});

    double sum = 0, square = 0;
    // Needs at least one total, which main ensures by raising the game count to 1 or more.
    run.low = totals.front();
    run.high = totals.front();
    for (int t : totals) {
        sum += t;
        // Widened before multiplying, so the square is not computed in int.
        square += double(t) * t;
        run.low = std::min(run.low, t);
        run.high = std::max(run.high, t);
    }
    run.mean = sum / games;
    // Mean of the squares less the square of the mean: totals 200 and 220 give 44200 - 44100 =
    // 100, so 10. Rounding can push equal totals slightly below zero, and the clamp keeps the root
    // from being NaN.
    run.sd = std::sqrt(std::max(0.0, square / games - run.mean * run.mean));
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and so plays one game, not the default.
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 20261218u;

    QElapsedTimer clock;
    clock.start();
    Solve::Solver &solver = Solve::Solver::instance();
    // Waiting here keeps the solver's preparation out of the time measured for the first strength.
    solver.waitUntilReady();
    const double solveSeconds = clock.elapsed() / 1000.0;
    const double best = solver.startValue();

    std::printf("Computer seats on the turn model, %d games per strength, seed %u\n", games, seed);
    std::printf("  solver ready in %.2f s; expected score of best play %.3f\n", solveSeconds, best);
    const Run expert = Play(ComputerPlayer::Strength::Expert, games, seed);
    std::printf("  Expert  average %8.3f  sd %6.2f  range %d..%d  %7.2f s (%.2f ms a game)\n", expert.mean,
                expert.sd, expert.low, expert.high, expert.seconds, expert.seconds * 1000.0 / games);
    const double difference = expert.mean - best;
    // With a deviation of 40, 10000 games give an error of 0.40 but 100 games give 4.00, so a
    // short run can land outside by chance.
    std::printf("          %+.3f from the solver's value: %s (goal: within 1.0; one standard error is %.2f)\n",
                difference, std::fabs(difference) <= 1.0 ? "within" : "OUTSIDE", expert.sd / std::sqrt(double(games)));
    const Run casual = Play(ComputerPlayer::Strength::Casual, games, seed + 1);
    std::printf("  Casual  average %8.3f  sd %6.2f  range %d..%d  %7.2f s (%.2f ms a game)\n", casual.mean,
                casual.sd, casual.low, casual.high, casual.seconds, casual.seconds * 1000.0 / games);
    std::printf("          goal: between 200 and 225: %s\n",
                casual.mean >= 200.0 && casual.mean <= 225.0 ? "met" : "NOT MET");
    // Missed goals are only printed; the exit code stays 0.
    return 0;
}
