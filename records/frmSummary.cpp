/*
 * Hands owner to QDialog as parent, tying the dialog's lifetime to it.
 */
#include "records/frmSummary.h"
frmSummary::frmSummary(QWidget *owner) : QDialog(owner) {}
