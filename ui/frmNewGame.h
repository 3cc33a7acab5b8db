#pragma once
// "Play another game?" at the end of a game.

#include <QDialog>

class QPushButton;
class VbLabel;

class frmNewGame : public QDialog
{
    Q_OBJECT
public:
    explicit frmNewGame(QWidget *owner);

    void cmdYes_Click();
    void cmdNo_Click();

    VbLabel *lblAnother = nullptr;
    QPushButton *cmdYes = nullptr;
    QPushButton *cmdNo = nullptr;
};
