#include "records/CheckHighScore.h"

#include "data/modDatabase.h"
#include "ui/DialogSeams.h"
#include "game/modCommon.h"
#include "game/modGlobalVars.h"
#include "records/frmHighScoreNotify.h"
#include "records/frmHighScores.h"

void CheckHighScore(qint16 player, QWidget *owner)
{
    // The file stays open across both windows; the high scores window opens
    // and closes it again on its own inside this opening.
    if (!modDatabase::OpenDataFile(false)) {
        // The seats are checked in turn from the first, so this is said once a game.
        if (player == 1) {
            Seams::MsgBox(owner, QStringLiteral("Tarno - Data File Error"),
                          Seams::JoinLines({QStringLiteral("There was an error opening the data file."),
                                            QStringLiteral("High scores will not be saved.")}),
                          QMessageBox::Critical, QMessageBox::Ok);
        }
        return;
    }

    const qint16 score = modCommon::TotalScore(player);
    modDatabase::Recordset lowest(QStringLiteral("HighScores"),
                                  {QStringLiteral("Player"), QStringLiteral("Score"), QStringLiteral("Date")},
                                  QString(), QVariant(), QStringLiteral("Score ASC"));
    if (lowest.IsValid() && lowest.RecordCount() > 0) {
        lowest.MoveFirst();
        if (score > lowest.Field(QStringLiteral("Score")).toInt()) {
            modGlobalVars::HighScoreName = modCommon::PlayerDisplayName(player);
            {
                frmHighScoreNotify notify(owner);
                Seams::ShowModal(&notify, owner);
            }
            // One row, one statement: the entry is replaced whole or not at all.
            lowest.Edit();
            lowest.SetField(QStringLiteral("Player"), modGlobalVars::HighScoreName);
            lowest.SetField(QStringLiteral("Score"), score);
            lowest.SetField(QStringLiteral("Date"), Seams::Now());
            lowest.Update();

            frmHighScores list(owner);
            if (!list.LoadFailed())
                Seams::ShowModal(&list, owner);
        }
    }
    modDatabase::CloseDataFile();
}
