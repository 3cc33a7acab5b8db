#pragma once
#include <QDialog>
#include <QString>

class QPushButton;
class QTextBrowser;
class QWidget;

// The program's help window: the HTML help file in a browser pane, with
// Contents, Back, Forward and Close. It is not modal, so the game goes on
// beside it; one window serves every request of its owner.
class frmHelp : public QDialog
{
    Q_OBJECT
public:
    explicit frmHelp(QWidget *owner);

    // Shows the help file from its contents page, read afresh; a file that
    // cannot be read is reported in the window itself.
    void ShowContents(const QString &helpFile);
    QString HelpFile() const { return m_helpFile; }
    bool FileFound() const { return m_fileFound; }

private:
    // ---- controls (each bears its name as objectName)
    QTextBrowser *txtHelp = nullptr;
    QPushButton *cmdContents = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdForward = nullptr;
    QPushButton *cmdClose = nullptr;

    void ShowMissingFile();
    void PlaceBesideOwner();

    QWidget *m_owner;
    QString m_helpFile;
    bool m_fileFound = false;
    bool m_placed = false;
};

namespace HelpViewer {
// Opens the help file at its contents in the program's help window.
void ShowContents(QWidget *owner, const QString &helpFile);
// The help window of that owner, or nullptr while none has been opened.
frmHelp *Window(QWidget *owner);
}
