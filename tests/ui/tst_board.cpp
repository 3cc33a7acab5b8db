// What the board shows of where the game stands: the round, the roll and
// the Left section's progress toward its bonus, beside the scoreboard.

#include "GameDriver.h"
#include "TestSupport.h"

#include "game/modCommon.h"
#include "game/modGlobalVars.h"
#include "ui/Controls.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QTest>

#include <memory>

using namespace TestSupport;
using namespace modGlobalVars;

class tst_board : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void standingCaptions_data();
    void standingCaptions();
    void captionsFitAndKeepClearOfTheRows();

private:
    std::unique_ptr<frmMain> w;
    QString Caption(const char *name) const
    {
        auto *label = w->findChild<CaptionLabel *>(QLatin1String(name));
        return label ? label->Caption() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    // Runs the steps of a row: "roll 1 2 3 4 5" (the faces of the dice in the
    // roll row), "accept", "keep 0 1" (dice moved to the keep row... or back),
    // "enter k", "sheet seat k=score ..." (written behind the game's back,
    // then the board redrawn).
    void Run(const QStringList &steps);
};

void tst_board::init()
{
    MakeDoubles();
    w.reset(new frmMain);
    w->findChild<QAction *>(QStringLiteral("mnuAnimation"))->setChecked(false);
    PlayerNames.Redim(2);
    PlayerNames(1) = QStringLiteral("Ann");
    PlayerNames(2) = QStringLiteral("Bob");
    modCommon::InitSessionStats();
    w->StartNewGame();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

void tst_board::cleanup()
{
    w.reset();
    DropDoubles();
}

void tst_board::Run(const QStringList &steps)
{
    for (const QString &step : steps) {
        QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString verb = words.takeFirst();
        if (verb == QLatin1String("roll")) {
            for (const QString &f : words)
                dice->Push(f.toInt());
            ClickRoll(*w);
            FinishRoll(*w);
        } else if (verb == QLatin1String("accept")) {
            messages->Answer(QMessageBox::Yes);
            ClickRoll(*w);
        } else if (verb == QLatin1String("toggle")) {
            for (const QString &i : words)
                ClickDie(*w, i.toInt());
        } else if (verb == QLatin1String("enter")) {
            ClickCategory(*w, words.at(0).toInt());
        } else if (verb == QLatin1String("sheet")) {
            const int seat = words.takeFirst().toInt();
            for (const QString &entry : words) {
                const QStringList kv = entry.split(QLatin1Char('='));
                ScoreSheet(seat, kv.at(0).toInt()) = qint16(kv.at(1).toInt());
            }
            w->RefreshScoreboard();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
}

void tst_board::standingCaptions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("round");
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QString>("left");

    QTest::newRow("first turn, before the first roll") << QStringList{} << "Round 1 of 13" << "" << "Left 0 of 63";
    QTest::newRow("after the first roll") << QStringList{"roll 1 2 3 4 6"} << "Round 1 of 13" << "Roll 1 of 3"
                                          << "Left 0 of 63";
    QTest::newRow("after the second roll")
        << QStringList{"roll 1 2 3 4 6", "toggle 0", "roll 5"} << "Round 1 of 13" << "Roll 2 of 3" << "Left 0 of 63";
    QTest::newRow("after the third roll, choosing")
        << QStringList{"roll 1 2 3 4 6", "toggle 0", "roll 5", "toggle 1", "roll 5"} << "Round 1 of 13"
        << "Roll 3 of 3" << "Left 0 of 63";
    // An accepted roll is no roll of its own.
    QTest::newRow("first roll accepted") << QStringList{"roll 5 5 5 2 1", "accept"} << "Round 1 of 13" << "Roll 1 of 3"
                                         << "Left 0 of 63";
    QTest::newRow("second roll accepted")
        << QStringList{"roll 5 5 5 2 1", "toggle 3 4", "roll 5 4", "accept"} << "Round 1 of 13" << "Roll 2 of 3"
        << "Left 0 of 63";
    QTest::newRow("the next seat's turn, same round")
        << QStringList{"roll 5 5 5 2 1", "accept", "enter 5"} << "Round 1 of 13" << "" << "Left 0 of 63";
    QTest::newRow("the next round, the first seat's own progress")
        << QStringList{"roll 5 5 5 2 1", "accept", "enter 5", "roll 6 6 2 2 1", "accept", "enter 6"}
        << "Round 2 of 13" << "" << "Left 15 of 63";
    QTest::newRow("the second seat's own progress, its roll")
        << QStringList{"roll 5 5 5 2 1", "accept", "enter 5", "roll 6 6 2 2 1"} << "Round 1 of 13" << "Roll 1 of 3"
        << "Left 0 of 63";
    QTest::newRow("just short of the bonus")
        << QStringList{"sheet 1 1=3 2=6 3=9 4=12 5=15 6=17"} << "Round 7 of 13" << "" << "Left 62 of 63";
    QTest::newRow("the bonus reached, more than needed")
        << QStringList{"sheet 1 1=4 2=8 3=12 4=16 5=25 14=35"} << "Round 6 of 13" << "" << "Left 63 of 63";
    QTest::newRow("the last round")
        << QStringList{"sheet 1 1=1 2=2 3=3 4=4 5=5 6=6 7=10 8=0 9=25 10=30 11=0 12=0"} << "Round 13 of 13" << ""
        << "Left 21 of 63";
}

void tst_board::standingCaptions()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, round);
    QFETCH(QString, roll);
    QFETCH(QString, left);
    Run(steps);
    QCOMPARE(Caption("lblRound"), round);
    QCOMPARE(Caption("lblRollCount"), roll);
    QCOMPARE(Caption("lblLeftProgress"), left);
}

// The widest captions fit their labels, which stand in rows of the
// scoreboard that no category or total uses.
void tst_board::captionsFitAndKeepClearOfTheRows()
{
    Run({"sheet 1 1=4 2=8 3=12 4=16 5=20 6=24 7=10 8=0 9=25 10=30 11=0 12=0"});
    Run({"roll 1 2 3 4 6", "toggle 0", "roll 5", "toggle 1", "roll 5"});
    QCOMPARE(Caption("lblRound"), QStringLiteral("Round 13 of 13"));
    for (const char *name : {"lblRound", "lblRollCount", "lblLeftProgress"}) {
        auto *label = w->findChild<CaptionLabel *>(QLatin1String(name));
        QVERIFY2(label->CaptionFits(), name);
        QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
        for (auto *other : label->parentWidget()->findChildren<CaptionLabel *>()) {
            if (other != label && !other->isHidden())
                QVERIFY2(!other->geometry().intersects(label->geometry()),
                         qPrintable(QLatin1String(name) + QLatin1String(" meets ") + other->objectName()));
        }
    }
}

QTEST_MAIN(tst_board)
#include "tst_board.moc"
