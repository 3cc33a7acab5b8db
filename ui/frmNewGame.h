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

    void cmdYes_Click();
    void cmdNo_Click();

    CaptionLabel *lblAnother = nullptr;
    QPushButton *cmdYes = nullptr;
    QPushButton *cmdNo = nullptr;
};
