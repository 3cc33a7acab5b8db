/*
 * Drives a TurnModel with scripted dice and writes its state out as text. ModelDice feeds the
 * random seam from a queue, RollModel fills that queue and finishes the roll at once, and
 * AcceptModel ends the rolling. The questions and seat changes that follow are answered only if
 * AnswerAsTheWindow was connected to the model beforehand.
 */
#include "ModelPlay.h"

#include "game/Seams.h"

namespace TestSupport {

ModelDice::ModelDice()
{
    // The source captures this, so the object must stay at its address while installed.
    Seams::SetRandomSource([this] {
        int face = 1;
        if (!m_faces.empty()) {
            face = m_faces.front();
            m_faces.pop_front();
        }
        // This is the middle of the face's sixth of the range 0 to 1, well away from rounding at
        // the borders: face 1 gives about 0.083, face 4 about 0.583.
        return (float(face) - 0.5f) / 6.0f;
    });
}

// Clearing the source drops the lambda that points into this object. With two objects alive, the
// end of either clears the source for both.
ModelDice::~ModelDice() { Seams::SetRandomSource({}); }

void ModelDice::Push(std::initializer_list<int> faces) { m_faces.insert(m_faces.end(), faces); }

void AnswerAsTheWindow(TurnModel &t)
{
    // The model is also the context object, so these connections end with it. A second call would
    // connect the answers twice.
    QObject::connect(&t, &TurnModel::acceptQuestionNeeded, &t, [&t] { t.AcceptDice(); });
    QObject::connect(&t, &TurnModel::zeroQuestionNeeded, &t, [&t](qint16 k) { t.EnterCategory(k); });
    QObject::connect(&t, &TurnModel::seatFinished, &t, [&t] { t.PassTurn(); });
}

void RollModel(TurnModel &t, ModelDice &dice, std::initializer_list<int> faces)
{
    // Without the animation each rolled die draws once.
    dice.Push(faces);
    t.RollOrAccept();
    t.FinishRoll();
}

void AcceptModel(TurnModel &t)
{
    // All five dice are put in the keep row before the button is pressed, so that the press
    // accepts instead of rolling again.
    for (int i = 0; i < 5; ++i)
        t.PutDie(i, true);
    t.RollOrAccept();
}

QStringList Describe(const TurnModel &t)
{
    const Game &g = t.GameState();
    QStringList d;
    for (int seat = 1; seat <= g.Seats(); ++seat) {
        QStringList sheet;
        for (int slot = 1; slot <= Game::Slots; ++slot)
            sheet << QString::number(g.Score(seat, slot));
        // Name and sheet go in through one arg call, so a percent marker inside a name is not
        // replaced by the sheet.
        d << QStringLiteral("seat %1 %2: %3").arg(seat).arg(g.Entry(seat), sheet.join(QLatin1Char(' ')));
    }
    d << QStringLiteral("current %1, rolls %2, made %3, entered %4")
             .arg(g.CurrentSeat()).arg(t.RollCount()).arg(t.RollsMade()).arg(g.Entered());
    for (int i = 0; i < 5; ++i) {
        d << QStringLiteral("die %1: face %2 kept %3 at %4,%5 picture %6%7")
                 .arg(i).arg(t.DieValues()[std::size_t(i)]).arg(g.Kept(i)).arg(t.DieLeft(i)).arg(t.DieTop(i))
                 .arg(t.PictureFace(i)).arg(t.PictureInverted(i) ? QStringLiteral(" inverted") : QString());
    }
    d << QStringLiteral("cursor %1, roll button %2 '%3', dice %4, please roll %5 '%6', marks %7, choosing %8")
             .arg(t.KeyCursor()).arg(t.RollEnabled()).arg(t.RollCaption()).arg(t.DiceEnabled())
             .arg(t.WaitingForFirstRoll()).arg(t.PleaseRollText()).arg(t.DiceMovable()).arg(t.ChoosingCategory());
    for (int k = 1; k <= 13; ++k) {
        d << QStringLiteral("cell %1: '%2' raised %3 scores %4 cursor %5")
                 .arg(k).arg(t.CategoryCaption(k)).arg(t.CategorySelectable(k)).arg(t.CategoryScores(k))
                 .arg(t.CategoryHighlighted(k));
    }
    d << QStringLiteral("%1, tip '%2', totals %3 %4 %5 %6")
             .arg(t.ScoreboardCaption(), t.CategoryTip()).arg(t.LeftTotal()).arg(t.RightTotal())
             .arg(t.BonusTotal()).arg(t.GrandTotal());
    return d;
}

} // namespace TestSupport
