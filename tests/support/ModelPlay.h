#pragma once
// Plays on the turn model without a window, for tests: the dice scripted
// through the random seam, the questions answered as the main window answers
// them, and everything the board shows written out so that two moments of a
// game can be compared whole.

#include "game/TurnModel.h"

#include <QStringList>

#include <deque>
#include <initializer_list>

namespace TestSupport {

// The faces of the model's next draws (1..6 each); with the script used up
// every draw shows 1. Replaces the random source while it lives.
class ModelDice
{
public:
    ModelDice();
    ~ModelDice();
    void Push(std::initializer_list<int> faces);

private:
    std::deque<int> m_faces;
};

// Yes to the accept and zero questions, and the next seat after a full sheet.
void AnswerAsTheWindow(TurnModel &t);

// A roll of the dice in the roll row showing these faces (one per die
// rolled, left to right), run to its end.
void RollModel(TurnModel &t, ModelDice &dice, std::initializer_list<int> faces);

// Every die in the keep row and the roll accepted.
void AcceptModel(TurnModel &t);

// Everything the board shows and the game holds, one line per item: the
// seats' sheets, the seat, the dice (faces, places, pictures), the rolls,
// the captions and every score cell.
QStringList Describe(const TurnModel &t);

} // namespace TestSupport
