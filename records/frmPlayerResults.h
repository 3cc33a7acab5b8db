#pragma once
#include <QDialog>
// The results of a player whose scoreboard is full.
class frmPlayerResults : public QDialog
{
    Q_OBJECT
public:
    explicit frmPlayerResults(QWidget *owner);
    void ShowValues();
};
