#include "game/Seams.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

#include <random>

namespace Seams {

namespace {
MessageBoxHandler g_messageBox;
ModalHandler g_modal;
RandomSource g_random;
Clock g_clock;
QString g_dataFilePath;
EndHandler g_end;
std::mt19937 g_generator{5489u};
} // namespace

QMessageBox::StandardButton MsgBox(QWidget *owner, const QString &title, const QString &text,
                                   QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton)
{
    if (g_messageBox)
        return g_messageBox(owner, title, text, icon, buttons, defaultButton);
    QMessageBox box(icon, title, text, buttons, owner);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

void SetMessageBoxHandler(MessageBoxHandler handler) { g_messageBox = std::move(handler); }

QString JoinLines(const QStringList &lines) { return lines.join(QStringLiteral("\r\n")); }

int ShowModal(QDialog *dialog, QWidget *owner)
{
    if (g_modal)
        return g_modal(dialog, owner);
    if (owner && dialog->parentWidget() != owner)
        dialog->setParent(owner, dialog->windowFlags() | Qt::Dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    return dialog->exec();
}

void SetModalHandler(ModalHandler handler) { g_modal = std::move(handler); }

float Rnd()
{
    if (g_random)
        return g_random();
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    float r = uniform(g_generator);
    // The distribution may round up to 1.0 for float; keep the range half-open.
    return r < 1.0f ? r : 0.0f;
}

void Randomize(double seed)
{
    std::seed_seq seq{quint32(quint64(seed * 1000.0)), quint32(quint64(seed * 1000.0) >> 32)};
    g_generator.seed(seq);
}

void SetRandomSource(RandomSource source) { g_random = std::move(source); }

QDateTime Now()
{
    if (g_clock)
        return g_clock();
    return QDateTime::currentDateTime();
}

void SetClock(Clock clock) { g_clock = std::move(clock); }

QString DataFilePath()
{
    if (!g_dataFilePath.isEmpty())
        return g_dataFilePath;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Tarno.dat");
}

void SetDataFilePath(const QString &path) { g_dataFilePath = path; }

void EndProgram()
{
    if (g_end) {
        g_end();
        return;
    }
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void SetEndProgramHandler(EndHandler handler) { g_end = std::move(handler); }

} // namespace Seams
