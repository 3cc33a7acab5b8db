#include "GameDriver.h"

#include "TestSupport.h"
#include "ui/Controls.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

namespace TestSupport {

int FinishRoll(frmMain &w, int limit)
{
    int ticks = 0;
    while (TurnOf(w).RollPhase() != 0 && ticks < limit) {
        TurnOf(w).tmrRoll_Timer();
        ++ticks;
    }
    return ticks;
}

void Settle()
{
    // The window answers its own clicks and keys at once; a move made on the
    // model from outside it is answered from a queued call. Each answer may
    // queue the next piece of the flow (a seat's end, then the game's): a
    // few rounds see them all through.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void FinishStartUp(frmMain &w) { QCoreApplication::sendPostedEvents(&w, QEvent::MetaCall); }

void ClickRoll(frmMain &w) { QTest::mouseClick(RollButton(w), Qt::LeftButton); }

void ClickDie(frmMain &w, int i, Qt::MouseButton button)
{
    QTest::mouseClick(Die(w, i), button);
}

void ClickCategory(frmMain &w, int k) { QTest::mouseClick(Cell(w, k), Qt::LeftButton); }

void RollWith(frmMain &w, ScriptedDice &dice, std::initializer_list<int> faces)
{
    const bool animated = Action(w, "mnuAnimation")->isChecked();
    // An animated roll draws ten times; only the last draw stands.
    if (animated) {
        for (int draw = 0; draw < 9; ++draw)
            for (int f : faces)
                dice.Push(f == 6 ? 1 : f + 1);
    }
    dice.Push(faces);
    ClickRoll(w);
    FinishRoll(w);
}

void PlayTurn(frmMain &w, ScriptedDice &dice, ScriptedMessages &messages, std::initializer_list<int> faces, int k)
{
    RollWith(w, dice, faces);
    if (TurnOf(w).RollCount() < 3) {
        messages.Answer(QMessageBox::Yes); // "Are you satisfied with the roll?"
        ClickRoll(w);
    }
    // "Take a zero?" is answered with its default, Yes, if it is asked.
    ClickCategory(w, k);
}

int DieTop(const frmMain &w, int i) { return Twips::Top(Die(w, i)); }
int DieLeft(const frmMain &w, int i) { return Twips::Left(Die(w, i)); }
bool Raised(const frmMain &w, int k) { return Cell(w, k)->BorderStyle() == 1; }
bool Shown(const QWidget *widget) { return !widget->isHidden(); }

} // namespace TestSupport
