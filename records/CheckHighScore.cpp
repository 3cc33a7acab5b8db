#include "records/CheckHighScore.h"
void CheckHighScore(qint16, QWidget *) {}
