/*
 * Message boxes and modal dialogs pass through two replaceable handlers held in file-wide
 * variables. A handler that is set answers in place of the window; while it is empty, Qt runs the
 * box or dialog and blocks until it closes. InstallWindowSide sends database failures down the
 * same path, so a handler set later receives them too.
 */
#include "ui/DialogSeams.h"

#include "data/modDatabase.h"
#include "ui/WaitNotice.h"

#include <QApplication>
#include <QDialog>

namespace Seams {

namespace {
MessageBoxHandler g_messageBox;
ModalHandler g_modal;
} // namespace

QMessageBox::StandardButton MsgBox(QWidget *owner, const QString &title, const QString &text,
                                   QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton)
{
    if (g_messageBox)
        return g_messageBox(owner, title, text, icon, buttons, defaultButton);
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(owner, title, text, icon, buttons, defaultButton);
    return QMessageBox::StandardButton(box->exec());
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget *owner, const QString &title, const QString &text,
                                            QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, owner);
    // With NoButton, the choice of default is left to Qt.
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    return box;
}

void SetMessageBoxHandler(MessageBoxHandler handler) { g_messageBox = std::move(handler); }

int ShowModal(QDialog *dialog, QWidget *owner)
{
    if (g_modal)
        return g_modal(dialog, owner);
    // Passing the old flags on with Qt::Dialog keeps the dialog a window of its own; setParent
    // with the owner alone would embed it there.
    if (owner && dialog->parentWidget() != owner)
        dialog->setParent(owner, dialog->windowFlags() | Qt::Dialog);
    // Set before exec shows the dialog, as a visible window would not take the change.
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog->exec();
}

void SetModalHandler(ModalHandler handler) { g_modal = std::move(handler); }

void InstallWindowSide()
{
    modDatabase::SetFailureReporter([](const QString &title, const QString &text) {
        MsgBox(QApplication::activeWindow(), title, text, QMessageBox::Critical, QMessageBox::Ok);
    });
    // A wait for another program's lock shows a busy cursor and a line of text.
    WaitNotice::Install();
    SetProgramEnding([] {
        // A window may refuse to close; exit is still called.
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    });
}

} // namespace Seams
