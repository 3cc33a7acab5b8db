#include "GameDriver.h"

#include "TestSupport.h"
#include "game/ShownBoard.h"
#include "ui/Controls.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

namespace TestSupport {

namespace {

template <typename T> T &Child(const frmMain &w)
{
    T *child = w.findChild<T *>(QString(), Qt::FindDirectChildrenOnly);
    if (!child)
        qFatal("the main window has no %s", T::staticMetaObject.className());
    return *child;
}

} // namespace

TurnModel &TurnOf(const frmMain &w) { return Child<TurnModel>(w); }
ComputerPlayer &ComputerOf(const frmMain &w) { return Child<ComputerPlayer>(w); }
ShownBoard &BoardOf(const frmMain &w) { return Child<ShownBoard>(w); }

int FinishRoll(frmMain &w, int limit)
{
    int ticks = 0;
    while (w.Turn().RollPhase() != 0 && ticks < limit) {
        w.Turn().tmrRoll_Timer();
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

void ClickRoll(frmMain &w) { QTest::mouseClick(w.cmdRoll, Qt::LeftButton); }

void ClickDie(frmMain &w, int i, Qt::MouseButton button)
{
    QTest::mouseClick(w.imgDie[std::size_t(i)], button);
}

void ClickCategory(frmMain &w, int k) { QTest::mouseClick(w.ScoreCell(k), Qt::LeftButton); }

void RollWith(frmMain &w, ScriptedDice &dice, std::initializer_list<int> faces)
{
    const bool animated = w.mnuAnimation->isChecked();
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
    if (w.Turn().RollCount() < 3) {
        messages.Answer(QMessageBox::Yes); // "Are you satisfied with the roll?"
        ClickRoll(w);
    }
    // "Take a zero?" is answered with its default, Yes, if it is asked.
    ClickCategory(w, k);
}

int DieTop(const frmMain &w, int i) { return Twips::Top(w.imgDie[std::size_t(i)]); }
int DieLeft(const frmMain &w, int i) { return Twips::Left(w.imgDie[std::size_t(i)]); }
bool Raised(const frmMain &w, int k) { return w.ScoreCell(k)->BorderStyle() == 1; }
bool Shown(const QWidget *widget) { return !widget->isHidden(); }

} // namespace TestSupport
