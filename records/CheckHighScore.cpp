#include "records/CheckHighScore.h"

#include <QCoreApplication>

#include "data/modDatabase.h"
#include "ui/DialogSeams.h"
#include "game/modCommon.h"
#include "game/modGlobalVars.h"
#include "records/frmHighScoreNotify.h"
#include "records/frmHighScores.h"

namespace {
// The seats are checked in turn from the first person's; computer seats are
// never checked.
bool FirstPersonSeat(qint16 player)
{
    for (qint16 p = 1; p < player; ++p) {
        if (!modCommon::IsComputer(p))
            return false;
    }
    return true;
}
} // namespace

void CheckHighScore(qint16 player, QWidget *owner)
{
    if (modCommon::IsComputer(player))
        return;
    // The file stays open across both windows; the high scores window opens
    // and closes it again on its own inside this opening.
    if (!modDatabase::OpenDataFile(false)) {
        // Said once a game: for the first seat a person plays.
        if (FirstPersonSeat(player)) {
            Seams::MsgBox(owner, QCoreApplication::translate("CheckHighScore", "Tarno - Data File Error"),
                          Seams::JoinLines(QCoreApplication::translate("CheckHighScore",
                                                                       "There was an error opening the data file.\n"
                                                                       "High scores will not be saved.")),
                          QMessageBox::Critical, QMessageBox::Ok);
        }
        return;
    }

    const qint16 score = modCommon::TotalScore(player);
    const std::optional<int> lowest = modDatabase::LowestHighScore();
    if (lowest && score > *lowest) {
        modGlobalVars::HighScoreName = modCommon::PlayerDisplayName(player);
        {
            frmHighScoreNotify notify(owner);
            Seams::ShowModal(&notify, owner);
        }
        // The table is read again as it is now, inside the write: another
        // copy of the game may have filled the place while the name was typed.
        const modDatabase::HighScoreWrite written =
            modDatabase::ReplaceLowestHighScore(modGlobalVars::HighScoreName, score, Seams::Now());
        if (written == modDatabase::HighScoreWrite::Failed) {
            Seams::MsgBox(owner, QCoreApplication::translate("CheckHighScore", "Tarno - Data File Error"),
                          Seams::JoinLines(QCoreApplication::translate("CheckHighScore",
                                                                       "The data file could not be written.\n"
                                                                       "The high score was not saved.")),
                          QMessageBox::Critical, QMessageBox::Ok);
        } else if (written == modDatabase::HighScoreWrite::Written) {
            frmHighScores list(owner);
            if (!list.LoadFailed())
                Seams::ShowModal(&list, owner);
        }
        // A total that no longer beats the table, once another copy of the
        // game has raised it, is not a high score: nothing more is said.
    }
    modDatabase::CloseDataFile();
}
