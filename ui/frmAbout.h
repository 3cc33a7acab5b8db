#pragma once
#include <QDialog>
// The about box.
class frmAbout : public QDialog
{
public:
    explicit frmAbout(QWidget *owner);
};
