// Undo on the turn model: offered from a person's entry until the next roll
// begins, refused everywhere else, and when offered it puts back everything
// the board showed before the entry.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include "ModelPlay.h"
#include "game/TurnModel.h"
#include "game/modCommon.h"

using TestSupport::Describe;
using TestSupport::ModelDice;
using TestSupport::RollModel;

namespace {

// Plays the turn model to a chosen moment and checks whether Undo is offered there and what it
// does. A Scene value names that moment; offeredAndRefused builds it in stages: seats, sheets,
// rolls, entry, then whatever follows the entry. Describe takes a snapshot just before the entry,
// and that snapshot is what an accepted Undo must bring back. The signal spy is attached once the
// setup is done, so its count covers play alone. A second test follows one undone entry in detail,
// from the signal's arguments to the new choice.
enum class Scene {
    BeforeAnyRoll,
    AfterFirstRoll,
    ChoosingAfterThirdRoll,
    EntryNextSeatWaits,
    EntryLonePlayerWaits,
    EntryAfterAcceptWithRollsLeft,
    EntryOfAZeroAnsweredYes,
    EntryWithKeyboardAndPreview,
    NextSeatsRollBegun,
    NextSeatsRollFinished,
    LonePlayersNextRoll,
    ComputerSeatsEntry,
    EntryThatFillsTheSheet,
    GamesLastEntry,
    NewGameAfterEntry,
    SecondUndo,
};

// Every sheet but category last of every seat filled with zeros.
void FillAllBut(TurnModel &t, qint16 last)
{
    // Scores written through EditGame go straight into the game, so the scoreboard is refreshed
    // and the turn started again before play goes on.
    Game &g = t.EditGame();
    for (int seat = 1; seat <= g.Seats(); ++seat) {
        // -1 marks a category as open and 0 as used for nothing. With last = 13, categories 1 to
        // 12 are closed and one entry fills the sheet.
        for (int k = 1; k <= 13; ++k)
            g.SetScore(seat, k, k == last ? qint16(-1) : qint16(0));
        g.SetScore(seat, Game::Slots, 0);
    }
    t.RefreshScoreboard();
    t.StartTurn();
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data supplies the rows for
// the slot it is named after.
class tst_undo : public QObject
{
    Q_OBJECT
private slots:
    void offeredAndRefused_data();
    void offeredAndRefused();
    void undoneEntrySaysWhatAndChoosesAgain();
};

void tst_undo::offeredAndRefused_data()
{
    // The scene travels as an int, a type Qt's meta-object system already knows, and the test
    // casts it back to Scene.
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("offered");
    QTest::newRow("before any roll") << int(Scene::BeforeAnyRoll) << false;
    QTest::newRow("after the first roll") << int(Scene::AfterFirstRoll) << false;
    QTest::newRow("choosing after the third roll") << int(Scene::ChoosingAfterThirdRoll) << false;
    QTest::newRow("entry, the next seat waits") << int(Scene::EntryNextSeatWaits) << true;
    QTest::newRow("entry, a lone player waits") << int(Scene::EntryLonePlayerWaits) << true;
    QTest::newRow("entry after an accepted first roll") << int(Scene::EntryAfterAcceptWithRollsLeft) << true;
    QTest::newRow("entry of a zero answered Yes") << int(Scene::EntryOfAZeroAnsweredYes) << true;
    QTest::newRow("entry with the keyboard and the preview") << int(Scene::EntryWithKeyboardAndPreview) << true;
    QTest::newRow("the next seat's roll begun") << int(Scene::NextSeatsRollBegun) << false;
    QTest::newRow("the next seat's roll finished") << int(Scene::NextSeatsRollFinished) << false;
    QTest::newRow("a lone player's next roll") << int(Scene::LonePlayersNextRoll) << false;
    QTest::newRow("the computer's entry") << int(Scene::ComputerSeatsEntry) << false;
    QTest::newRow("the entry that fills a sheet") << int(Scene::EntryThatFillsTheSheet) << false;
    QTest::newRow("the game's last entry") << int(Scene::GamesLastEntry) << false;
    QTest::newRow("new game after an entry") << int(Scene::NewGameAfterEntry) << false;
    QTest::newRow("a second undo") << int(Scene::SecondUndo) << false;
}

void tst_undo::offeredAndRefused()
{
    QFETCH(int, scene);
    QFETCH(bool, offered);
    const auto s = Scene(scene);

    ModelDice dice;
    TurnModel t;
    t.SetOption(TurnModel::Animation, false);
    TestSupport::AnswerAsTheWindow(t);
    // A lone player keeps the turn after an entry, so these two scenes show that the offer hangs
    // on the next roll and not on a change of seat.
    const bool lone = s == Scene::EntryLonePlayerWaits || s == Scene::LonePlayersNextRoll;
    QStringList seats = lone ? QStringList{modCommon::PlaceholderName(1)}
                             : QStringList{modCommon::PlaceholderName(1), modCommon::PlaceholderName(2)};
    if (s == Scene::ComputerSeatsEntry)
        seats = {modCommon::ComputerName(), modCommon::PlaceholderName(2)};
    t.SetSeats(seats);
    t.StartNewGame();
    // Both scenes leave category 13 as the one open place. For the game's last entry seat 1 is
    // closed as well and seat 2 is given the turn, so no open category remains anywhere after the
    // click.
    if (s == Scene::EntryThatFillsTheSheet || s == Scene::GamesLastEntry) {
        FillAllBut(t, 13);
        if (s == Scene::GamesLastEntry) {
            t.EditGame().SetScore(1, 13, 0);
            t.EditGame().SetCurrentSeat(2);
            t.RefreshScoreboard();
            t.StartTurn();
        }
    }
    if (s == Scene::EntryWithKeyboardAndPreview) {
        t.SetOption(TurnModel::UseKeyboard, true);
        t.SetOption(TurnModel::ScoringPreview, true);
    }
    // Attached after seats, new game and options are set, because the check for an offered undo
    // expects exactly two signals: true at the entry and false at the undo.
    QSignalSpy availability(&t, &TurnModel::undoChanged);

    // Play to the moment of the scene; `before` is the board just before the entry.
    QStringList before;
    if (s != Scene::BeforeAnyRoll) {
        RollModel(t, dice, {2, 3, 3, 5, 6});
        if (s == Scene::EntryAfterAcceptWithRollsLeft) {
            TestSupport::AcceptModel(t);
        } else if (s != Scene::AfterFirstRoll) {
            // Each later roll is handed as many values as dice were put back before it: two here,
            // then one. With the third roll the model has to be choosing a category.
            t.PutDie(0, false);
            t.PutDie(4, false);
            RollModel(t, dice, {3, 1});
            if (s == Scene::EntryWithKeyboardAndPreview)
                t.MoveDieCursor(1);
            t.PutDie(4, false);
            RollModel(t, dice, {4});
        }
    }
    if (s != Scene::BeforeAnyRoll && s != Scene::AfterFirstRoll && s != Scene::ChoosingAfterThirdRoll) {
        QVERIFY(t.ChoosingCategory());
        // The category cursor moves before the snapshot, so its new place belongs to the board
        // that Undo has to restore.
        if (s == Scene::EntryWithKeyboardAndPreview)
            t.MoveCategoryCursor(TurnModel::Direction::Down);
        before = Describe(t);
        // Read before the click, since the entry may pass the turn to another seat.
        const qint16 seat = t.CurrentPlayer();
        // Chance (3 3 3 1 4: 14), or a Large Straight worth nothing.
        const qint16 k = s == Scene::EntryOfAZeroAnsweredYes ? 11 : 13;
        t.ClickCategory(k);
        // Zero is a valid entry and an open category holds -1, so >= 0 proves that the click was
        // taken. Without this a refused scene could pass though nothing had been entered.
        QVERIFY(t.GameState().Score(seat, k) >= 0);
    }
    switch (s) {
    case Scene::NextSeatsRollBegun:
        // Starts the roll through RollOrAccept alone, to catch the model with the roll begun; the
        // next case uses RollModel for a finished one.
        dice.Push({1, 1, 1, 1, 1});
        t.RollOrAccept();
        break;
    case Scene::NextSeatsRollFinished:
    case Scene::LonePlayersNextRoll:
        RollModel(t, dice, {1, 1, 1, 1, 1});
        break;
    case Scene::NewGameAfterEntry:
        t.StartNewGame();
        break;
    case Scene::SecondUndo:
        // The first undo must succeed, so that the refusal checked below is the refusal of a
        // second one.
        QVERIFY(t.Undo());
        before = Describe(t);
        break;
    default:
        break;
    }

    // CanUndo and Undo are held to the same flag: the offer and the outcome may not disagree. The
    // snapshot between them serves the refused scenes.
    QCOMPARE(t.CanUndo(), offered);
    const QStringList now = Describe(t);
    QCOMPARE(t.Undo(), offered);
    if (offered) {
        // Exactly the board before the entry: sheet, dice and their rows, rolls, seat, cells.
        QCOMPARE(Describe(t), before);
        QVERIFY(!t.CanUndo());
        QCOMPARE(availability.count(), 2);
        QCOMPARE(availability.at(0).at(0).toBool(), true);
        QCOMPARE(availability.at(1).at(0).toBool(), false);
    } else {
        // Refused: nothing changed.
        QCOMPARE(Describe(t), now);
        // Either the offer was never announced, as can be before any entry, or the last
        // announcement withdrew it.
        QCOMPARE(availability.isEmpty() || !availability.last().at(0).toBool(), true);
    }
}

void tst_undo::undoneEntrySaysWhatAndChoosesAgain()
{
    ModelDice dice;
    TurnModel t;
    t.SetOption(TurnModel::Animation, false);
    TestSupport::AnswerAsTheWindow(t);
    t.SetSeats({modCommon::PlaceholderName(1), modCommon::PlaceholderName(2)});
    t.StartNewGame();
    RollModel(t, dice, {1, 1, 2, 1, 2});
    TestSupport::AcceptModel(t);
    QSignalSpy undone(&t, &TurnModel::entryUndone);
    t.ClickCategory(13); // the slip: 7 in Chance
    QCOMPARE(t.CurrentPlayer(), qint16(2));
    // With the turn already at seat 2, the model still names the category that an undo would
    // reopen.
    QCOMPARE(t.UndoCategory(), qint16(13));
    QVERIFY(t.Undo());
    QCOMPARE(undone.count(), 1);
    // The signal carries seat, category and the score taken back: 1 + 1 + 2 + 1 + 2 = 7.
    QCOMPARE(undone.at(0).at(0).value<qint16>(), qint16(1));
    QCOMPARE(undone.at(0).at(1).value<qint16>(), qint16(13));
    QCOMPARE(undone.at(0).at(2).value<qint16>(), qint16(7));
    QCOMPARE(t.GameState().Score(1, 13), qint16(-1));
    QCOMPARE(t.CurrentPlayer(), qint16(1));
    // The choice is made again, and it is the one that counts.
    t.ClickCategory(9); // Full House
    QCOMPARE(t.GameState().Score(1, 9), qint16(25));
    QCOMPARE(t.GameState().Score(1, 13), qint16(-1));
    QCOMPARE(t.CurrentPlayer(), qint16(2));
}

// The model is tested without widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_undo)
#include "tst_undo.moc"
