#pragma once
#include <QString>
class QWidget;
namespace HelpViewer {
// Opens the help file at its contents in the program's help window.
void ShowContents(QWidget *owner, const QString &helpFile);
}
