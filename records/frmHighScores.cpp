/*
 * Makes owner the dialog's Qt parent, which also bounds its lifetime.
 */
#include "records/frmHighScores.h"
frmHighScores::frmHighScores(QWidget *owner) : QDialog(owner) {}
