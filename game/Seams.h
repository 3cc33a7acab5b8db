#pragma once
// The few points where the game meets the outside world. The program uses the
// real ones; tests replace them to drive the windows without a person.

#include <QDateTime>
#include <QMessageBox>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace Seams {

// Modal message box. Returns the button pressed.
QMessageBox::StandardButton MsgBox(QWidget *owner, const QString &title, const QString &text,
                                   QMessageBox::Icon icon,
                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

using MessageBoxHandler = std::function<QMessageBox::StandardButton(
    QWidget *owner, const QString &title, const QString &text, QMessageBox::Icon icon,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)>;
void SetMessageBoxHandler(MessageBoxHandler handler); // empty: the real message box

// Lines of one message are joined by carriage return and line feed.
QString JoinLines(const QStringList &lines);

// Shows a window modally over its owner and returns when it has closed.
// Returns the dialog's result code.
int ShowModal(QDialog *dialog, QWidget *owner);

using ModalHandler = std::function<int(QDialog *dialog, QWidget *owner)>;
void SetModalHandler(ModalHandler handler); // empty: QDialog::exec

// Uniform pseudo-random value in [0, 1).
float Rnd();
// Seeds the generator (seconds since midnight, with fractions).
void Randomize(double seed);
using RandomSource = std::function<float()>;
void SetRandomSource(RandomSource source); // empty: the seeded generator

// The current date and time, local.
QDateTime Now();
using Clock = std::function<QDateTime()>;
void SetClock(Clock clock); // empty: the system clock

// Where the data file lives: beside the program unless a test says otherwise.
QString DataFilePath();
void SetDataFilePath(const QString &path); // empty: beside the program

// Ends the program at once after the main window's shut-down has run.
void EndProgram();
using EndHandler = std::function<void()>;
void SetEndProgramHandler(EndHandler handler); // empty: quit the application

} // namespace Seams
