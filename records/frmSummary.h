#pragma once
#include <QDialog>
// The scoring summary of all players.
class frmSummary : public QDialog
{
    Q_OBJECT
public:
    explicit frmSummary(QWidget *owner);
};
