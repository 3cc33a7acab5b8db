#pragma once
#include <QDialog>
// The scoring summary of all players.
class frmSummary : public QDialog
{
public:
    explicit frmSummary(QWidget *owner);
};
