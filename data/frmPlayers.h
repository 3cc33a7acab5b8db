#pragma once
#include <QDialog>
class frmMain;
// The players dialog: roster and seats.
class frmPlayers : public QDialog
{
    Q_OBJECT
public:
    explicit frmPlayers(frmMain *owner);
};
