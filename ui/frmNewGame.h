#pragma once
// "Play another game?" at the end of a game.

#include <QDialog>

class QPushButton;
class CaptionLabel;

class frmNewGame : public QDialog
{
    Q_OBJECT
public:
    explicit frmNewGame(QWidget *owner);

    enum Answer { NotAnswered = 0, Yes = 1, No = 2 };
    // The button pressed; NotAnswered while none was (the window closed).
    Answer Result() const { return m_answer; }

private:
    // ---- controls (each bears its name as objectName)
    CaptionLabel *lblAnother = nullptr;
    QPushButton *cmdYes = nullptr;
    QPushButton *cmdNo = nullptr;

    void cmdYes_Click();
    void cmdNo_Click();

    Answer m_answer = NotAnswered;
};
