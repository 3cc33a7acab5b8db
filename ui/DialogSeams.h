#pragma once
// The window seams: message boxes and modal windows. The program uses the
// real ones; tests replace them to drive the windows without a person.

#include "game/Seams.h"

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace Seams {

// Modal message box. Returns the button pressed.
QMessageBox::StandardButton MsgBox(QWidget *owner, const QString &title, const QString &text,
                                   QMessageBox::Icon icon,
                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The message box MsgBox shows, made and not yet shown: also for looking at
// it (whether its texts fit) without a person to close it.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *owner, const QString &title, const QString &text,
                                            QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);

using MessageBoxHandler = std::function<QMessageBox::StandardButton(
    QWidget *owner, const QString &title, const QString &text, QMessageBox::Icon icon,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)>;
void SetMessageBoxHandler(MessageBoxHandler handler); // empty: the real message box

// Shows a window modally over its owner and returns when it has closed.
// Returns the dialog's result code.
int ShowModal(QDialog *dialog, QWidget *owner);

using ModalHandler = std::function<int(QDialog *dialog, QWidget *owner)>;
void SetModalHandler(ModalHandler handler); // empty: QDialog::exec

// Makes the windows' side of the program: a data file failure shows its
// critical message box over the active window, and ending the program closes
// every window before it leaves the event loop. Run once at start-up (again
// does no harm).
void InstallWindowSide();

} // namespace Seams
