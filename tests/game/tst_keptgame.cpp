// The unfinished game kept between runs: kept at every moment of a turn and
// taken back exactly; a kept file that is not a sound game of this version
// with players of the roster refused and removed; and a writer killed at any
// moment leaves the last complete game or none, never a half one.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "GamePlay.h"
#include "ModelPlay.h"
#include "game/KeptGame.h"
#include "game/TurnModel.h"
#include "game/modCommon.h"

using TestSupport::Describe;
using TestSupport::ModelDice;
using TestSupport::RollModel;

namespace {
bool NobodyInRoster(const QString &) { return false; }
bool AnnInRoster(const QString &name) { return name == QLatin1String("Ann"); }

// A sound kept game, as the program writes it: Ann and seat 2, a roll made.
QByteArray SoundGame()
{
    Game g({QStringLiteral("Ann"), modCommon::PlaceholderName(2)});
    g.Roll({1, 2, 3, 4, 5});
    return g.ToJson();
}

QByteArray Replaced(QByteArray text, const char *from, const char *to)
{
    const QByteArray f(from);
    if (!text.contains(f))
        qFatal("the saved form has no %s", from);
    return text.replace(f, QByteArray(to));
}
} // namespace

class tst_keptgame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { KeptGame::Remove(); }
    void keptAndRestoredAtEveryMoment_data();
    void keptAndRestoredAtEveryMoment();
    void refused_data();
    void refused();
    void onlyAGameInProgressIsWorthKeeping();
    void killedWriterLeavesACompleteGameOrNone();

private:
    QTemporaryDir m_home;
};

void tst_keptgame::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The application data folder of this test alone.
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    QCoreApplication::setApplicationName(QStringLiteral("Tarno"));
    QVERIFY(KeptGame::FilePath().startsWith(m_home.path()));
}

void tst_keptgame::keptAndRestoredAtEveryMoment_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("before the first roll of the second seat") << 0;
    QTest::newRow("after the first roll") << 1;
    QTest::newRow("dice moved to the roll row") << 2;
    QTest::newRow("after the second roll") << 3;
    QTest::newRow("choosing after the third roll") << 4;
    QTest::newRow("choosing after an accepted roll") << 5;
    QTest::newRow("the keyboard on, its cursor on a die") << 6;
}

void tst_keptgame::keptAndRestoredAtEveryMoment()
{
    QFETCH(int, moment);
    ModelDice dice;
    TurnModel t;
    t.SetOption(TurnModel::Animation, false);
    t.SetOption(TurnModel::UseKeyboard, moment == 6);
    TestSupport::AnswerAsTheWindow(t);
    t.SetSeats({QStringLiteral("Ann"), modCommon::PlaceholderName(2)});
    t.StartNewGame();
    // Ann's turn first, so that a sheet holds an entry.
    RollModel(t, dice, {6, 6, 2, 6, 1});
    TestSupport::AcceptModel(t);
    t.ClickCategory(6);
    if (moment >= 1)
        RollModel(t, dice, {5, 4, 4, 2, 4});
    if (moment == 2 || moment == 3 || moment == 4) {
        t.PutDie(0, false);
        t.PutDie(3, false);
    }
    if (moment == 3 || moment == 4)
        RollModel(t, dice, {4, 3});
    if (moment == 4) {
        t.PutDie(3, false);
        RollModel(t, dice, {4});
    }
    if (moment == 5)
        TestSupport::AcceptModel(t);
    const QStringList before = Describe(t);

    QVERIFY(KeptGame::InProgress(t.GameState()));
    QVERIFY(KeptGame::Save(t.GameState()));
    const KeptGame::Taken taken = KeptGame::Take(AnnInRoster);
    QVERIFY(taken.game);
    QCOMPARE(int(taken.refusal), int(KeptGame::Refusal::None));
    QVERIFY(!KeptGame::Exists()); // taken once
    QVERIFY(*taken.game == t.GameState());

    TurnModel again;
    again.SetOption(TurnModel::Animation, false);
    again.SetOption(TurnModel::UseKeyboard, moment == 6);
    again.Resume(*taken.game);
    QStringList after = Describe(again);
    QStringList expected = before;
    if (moment == 6)
        QVERIFY(t.PictureInverted(t.KeyCursor()));
    if (moment == 0) {
        // Before a roll the dice lie stacked under the centre one's six: the
        // faces below it, left from the turn before, are not part of the game.
        for (QStringList *d : {&after, &expected}) {
            for (QString &line : *d) {
                line.replace(QRegularExpression(QStringLiteral("^(die \\d): face \\d+ ")), QStringLiteral("\\1: "));
                line.replace(QRegularExpression(QStringLiteral("^(die [0134]:.*) picture \\d+$")), QStringLiteral("\\1"));
            }
        }
    }
    QCOMPARE(after, expected);
    // And it plays on: the next move is taken.
    if (again.DiceMovable()) {
        again.PutDie(0, false);
        RollModel(again, dice, {1});
        QVERIFY(again.RollCount() > taken.game->RollCount());
    } else if (again.ChoosingCategory()) {
        again.ClickCategory(13);
        QVERIFY(again.GameState().Score(2, 13) >= 0);
    } else {
        RollModel(again, dice, {1, 1, 1, 1, 1});
        QCOMPARE(again.RollCount(), qint16(1));
    }
}

void tst_keptgame::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("refusal");
    const int damaged = int(KeptGame::Refusal::Damaged);
    const QByteArray sound = SoundGame();
    Game finished(TestSupport::UnnamedSeats(1));
    for (int k = 1; k <= 13; ++k)
        finished.SetScore(1, k, 0);
    finished.SetScore(1, Game::Slots, 0);
    Game fresh(TestSupport::UnnamedSeats(2));

    QTest::newRow("empty") << QByteArray() << damaged;
    QTest::newRow("not JSON") << QByteArray("\x01\x02 not a game") << damaged;
    QTest::newRow("cut in half") << sound.left(sound.size() / 2) << damaged;
    QTest::newRow("a JSON list") << QByteArray("[1, 2, 3]") << damaged;
    QTest::newRow("another version") << Replaced(sound, "\"version\":1", "\"version\":2") << int(KeptGame::Refusal::OtherVersion);
    QTest::newRow("no version") << Replaced(sound, "\"version\":1", "\"versio\":1") << damaged;
    QTest::newRow("a die of seven") << Replaced(sound, "\"dice\":[1,2,3,4,5]", "\"dice\":[7,2,3,4,5]") << damaged;
    QTest::newRow("a player not in the roster") << Replaced(sound, "\"Ann\"", "\"Bob\"") << int(KeptGame::Refusal::NotInRoster);
    QTest::newRow("a seat named like a placeholder") << Replaced(sound, "\"Ann\"", "\"< Player 7 >\"") << damaged;
    QTest::newRow("a finished game") << finished.ToJson() << damaged;
    QTest::newRow("a game not begun") << fresh.ToJson() << damaged;
    QTest::newRow("far too long") << QByteArray(300 * 1024, ' ') + sound << damaged;
}

void tst_keptgame::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, refusal);
    // The sound game itself is taken: the rows differ from it in one thing.
    {
        QFile f(KeptGame::FilePath());
        QVERIFY(QDir().mkpath(QFileInfo(f).absolutePath()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(SoundGame());
    }
    QVERIFY(KeptGame::Take(AnnInRoster).game);

    QFile f(KeptGame::FilePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(text), qint64(text.size()));
    f.close();
    const KeptGame::Taken taken = KeptGame::Take(AnnInRoster);
    QVERIFY(!taken.game);
    QCOMPARE(int(taken.refusal), refusal);
    if (refusal == int(KeptGame::Refusal::NotInRoster))
        QCOMPARE(taken.name, QStringLiteral("Bob"));
    QVERIFY(!KeptGame::Exists()); // removed, not offered again
    QCOMPARE(int(KeptGame::Take(AnnInRoster).refusal), int(KeptGame::Refusal::None));
}

void tst_keptgame::onlyAGameInProgressIsWorthKeeping()
{
    Game g(TestSupport::UnnamedSeats(2));
    QVERIFY(!KeptGame::InProgress(Game()));
    QVERIFY(!KeptGame::InProgress(g));
    g.Roll({3, 3, 3, 3, 3});
    QVERIFY(KeptGame::InProgress(g));
    QVERIFY(g.Choose(12));
    QVERIFY(KeptGame::InProgress(g)); // an entry made, the next seat not yet rolled
    // A named player the roster no longer has: refused even when all else is sound.
    Game named({QStringLiteral("Ann")});
    named.Roll({1, 1, 1, 1, 1});
    QVERIFY(KeptGame::Save(named));
    QCOMPARE(int(KeptGame::Take(NobodyInRoster).refusal), int(KeptGame::Refusal::NotInRoster));
}

void tst_keptgame::killedWriterLeavesACompleteGameOrNone()
{
    // Every game the writer can keep, step by step, from its seed.
    QList<QByteArray> states;
    {
        TestSupport::DiceStream dice(7);
        Game game(TestSupport::UnnamedSeats(3));
        while (TestSupport::PlayStep(game, dice) && !game.Finished())
            states.append(game.ToJson());
    }
    QVERIFY(states.size() > 100);

    QRandomGenerator random(2718);
    for (int run = 0; run < 24; ++run) {
        QDir(QFileInfo(KeptGame::FilePath()).absolutePath()).removeRecursively();
        QProcess writer;
        writer.setProgram(QStringLiteral(KEPTGAME_WRITER));
        writer.setArguments({QStringLiteral("7")});
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start();
        QVERIFY(writer.waitForStarted());
        // Killed before its first save now and then, else after some saves.
        const int saves = run % 6 == 0 ? 0 : int(random.bounded(1, 400));
        int seen = 0;
        QByteArray out;
        while (seen < saves && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(5000);
            out += writer.readAllStandardOutput();
            seen = int(out.count('\n'));
        }
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(5000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        out += writer.readAllStandardOutput();
        const QList<QByteArray> lines = out.split('\n');
        int lastSaid = 0;
        for (const QByteArray &line : lines) {
            if (!line.isEmpty())
                lastSaid = line.toInt();
        }

        if (!KeptGame::Exists()) {
            QCOMPARE(lastSaid, 0); // a step said kept is kept
            continue;
        }
        QFile f(KeptGame::FilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY2(Game::FromJson(text).has_value(), qPrintable(QStringLiteral("run %1: a half game").arg(run)));
        const qsizetype at = states.indexOf(text);
        QVERIFY2(at >= 0, "a game the writer never kept");
        // The writer says a step once it is kept: the file holds the last
        // step said or the one after it (kept, not yet said), which after a
        // game's last step is the first of the next game.
        const int step = int(at) + 1;
        QVERIFY2(step == lastSaid || step == lastSaid + 1 || (step == 1 && lastSaid == int(states.size())),
                 qPrintable(QStringLiteral("run %1: kept step %2, last said %3").arg(run).arg(step).arg(lastSaid)));
    }
}

QTEST_GUILESS_MAIN(tst_keptgame)
#include "tst_keptgame.moc"
