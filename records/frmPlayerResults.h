#pragma once
#include <QDialog>
// The results of a player whose scoreboard is full.
class frmPlayerResults : public QDialog
{
public:
    explicit frmPlayerResults(QWidget *owner);
    void ShowValues();
};
