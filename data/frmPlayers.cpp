/*
 * Parents the dialog to frmMain, whose full type the pointer conversion needs.
 */
#include "data/frmPlayers.h"
#include "ui/frmMain.h"
frmPlayers::frmPlayers(frmMain *owner) : QDialog(owner) {}
