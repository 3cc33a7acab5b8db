#pragma once
#include <QtGlobal>
class QWidget;
// Enters a qualifying total of the player into the high score table: asks
// for the name, overwrites the lowest entry and shows the ten high scores.
void CheckHighScore(qint16 player, QWidget *owner);
