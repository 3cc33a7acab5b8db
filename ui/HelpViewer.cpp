#include "ui/HelpViewer.h"
namespace HelpViewer {
void ShowContents(QWidget *, const QString &) {}
}
