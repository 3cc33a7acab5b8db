/*
 * Parents the dialog to owner, so destroying owner destroys it too.
 */
#include "records/frmPlayerResults.h"
frmPlayerResults::frmPlayerResults(QWidget *owner) : QDialog(owner) {}
void frmPlayerResults::ShowValues() {}
