// Figures of the solver of best play: a developer's tool, not a test.

#include "game/Solver.h"

#include <chrono>
#include <cmath>
#include <cstdio>

using namespace Solve;
using Clock = std::chrono::steady_clock;

static double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

int main()
{
    for (const RuleSet &rules : {RuleSet::Tarno(), RuleSet::Standard(), RuleSet::StandardWithoutJoker()}) {
        Solver all(rules);
        auto t = Clock::now();
        all.solve(0);
        const double allCores = Seconds(t);
        std::printf("%-24s %.6f  solve on all cores %.3f s\n", rules.name.c_str(), all.startValue(), allCores);
    }
    return 0;
}
