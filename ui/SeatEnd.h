#pragma once
// The windows at the end of a seat's game, over a plain record of it: the
// results window for what GameResults::RecordSeat kept, then the high score
// check with its name question and the table. The main window calls them
// once its model says the seat has finished; nothing here runs inside a
// model call.

#include <QtGlobal>

class Game;
class QWidget;
class frmPlayerResults;

namespace SeatEnd {

// Keeps the seat's results (its session in the game, its row in the data
// file) and shows them, saying first if the file refused them.
void ShowResults(Game &game, qint16 seat, QWidget *owner);
// The same without showing the window: kept, said and filled in.
void KeepResults(frmPlayerResults &window, Game &game, qint16 seat, QWidget *owner);
// Enters a qualifying total into the high score table: asks for the name,
// overwrites the lowest entry and shows the ten high scores.
void CheckHighScore(const Game &game, qint16 seat, QWidget *owner);

} // namespace SeatEnd
