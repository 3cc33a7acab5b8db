// Keeps game after game, as fast as it can, for a test that kills it with
// SIGKILL at any moment: it plays the plain player's game from a fixed seed
// and keeps the game after every step, saying on stdout which step it kept.

#include "GamePlay.h"
#include "game/KeptGame.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tarno"));
    const unsigned seed = argc > 1 ? unsigned(std::atoi(argv[1])) : 1u;
    for (;;) {
        TestSupport::DiceStream dice(seed);
        Game game(TestSupport::UnnamedSeats(3));
        for (int step = 1; TestSupport::PlayStep(game, dice) && !game.Finished(); ++step) {
            if (!KeptGame::Save(game))
                return 2;
            std::printf("%d\n", step);
            std::fflush(stdout);
        }
    }
}
