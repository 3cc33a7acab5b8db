#pragma once
#include <QtGlobal>
class QWidget;
// Enters a qualifying total of the player into the high score table.
void CheckHighScore(qint16 player, QWidget *owner);
