#pragma once
#include <QDialog>
class frmMain;
// The players dialog: roster and seats.
class frmPlayers : public QDialog
{
public:
    explicit frmPlayers(frmMain *owner);
};
