/*
 * Runs the windows that close a seat's game, one after another, each modal over the owner. Results
 * are recorded before their window is filled, and that window is filled before it is shown. The
 * high score check is separate: it judges the total once, and the same check object then supplies
 * the proposed name and enters the score. A failed write is reported in a message box and does not
 * stop the caller.
 */
#include "ui/SeatEnd.h"

#include "data/GameResults.h"
#include "ui/frmHighScoreNotify.h"
#include "ui/frmHighScores.h"
#include "ui/frmPlayerResults.h"
#include "ui/DialogSeams.h"

#include <QCoreApplication>

namespace SeatEnd {

void KeepResults(frmPlayerResults &window, Game &game, qint16 seat, QWidget *owner)
{
    const GameResults::SeatResult result = GameResults::RecordSeat(game, seat);
    if (result.allTime.outcome == modDatabase::RecordedGame::Failed) {
        // The file was there but could not be written, even after waiting
        // for whoever held it: say so, rather than show figures not kept.
        Seams::MsgBox(owner, QCoreApplication::translate("frmPlayerResults", "Tarno - Data File Error"),
                      Seams::JoinLines(QCoreApplication::translate("frmPlayerResults",
                                                                   "The data file could not be written.\n"
                                                                   "The results of this game were not saved.")),
                      QMessageBox::Critical, QMessageBox::Ok);
    }
    // Reached after a failed write as well: the window is filled from the same result, once the
    // message has been answered.
    window.ShowValues(result);
}

void ShowResults(Game &game, qint16 seat, QWidget *owner)
{
    frmPlayerResults results(owner);
    KeepResults(results, game, seat, owner);
    Seams::ShowModal(&results, owner);
}

void CheckHighScore(const Game &game, qint16 seat, QWidget *owner)
{
    const GameResults::HighScoreCheck check(game, seat);
    using Result = GameResults::HighScoreCheck::Result;
    if (check.SayFileError()) {
        Seams::MsgBox(owner, QCoreApplication::translate("CheckHighScore", "Tarno - Data File Error"),
                      Seams::JoinLines(QCoreApplication::translate("CheckHighScore",
                                                                   "There was an error opening the data file.\n"
                                                                   "High scores will not be saved.")),
                      QMessageBox::Critical, QMessageBox::Ok);
    }
    // The message above does not end the check by itself; the result decides, and anything but a
    // qualifying total stops here without a question.
    if (check.result() != Result::Qualifies)
        return;
    // Declared outside the block so that the name outlives the question window, which is destroyed
    // before the score is written and the next window opens. How the question was closed is not
    // looked at: whatever Name() returns is entered.
    QString name;
    {
        frmHighScoreNotify notify(owner, check.ProposedName());
        Seams::ShowModal(&notify, owner);
        name = notify.Name();
    }
    const modDatabase::HighScoreWrite written = check.Enter(name);
    if (written == modDatabase::HighScoreWrite::Failed) {
        Seams::MsgBox(owner, QCoreApplication::translate("CheckHighScore", "Tarno - Data File Error"),
                      Seams::JoinLines(QCoreApplication::translate("CheckHighScore",
                                                                   "The data file could not be written.\n"
                                                                   "The high score was not saved.")),
                      QMessageBox::Critical, QMessageBox::Ok);
    } else if (written == modDatabase::HighScoreWrite::Written) {
        // If the table cannot be loaded it is skipped without a message, since the score itself
        // has already been written.
        frmHighScores list(owner);
        if (!list.LoadFailed())
            Seams::ShowModal(&list, owner);
    }
    // A total that no longer beats the table, once another copy of the game
    // has raised it, is not a high score: nothing more is said.
}

} // namespace SeatEnd
