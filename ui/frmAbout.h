#pragma once
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QPixmap>

class QLabel;
class QPushButton;
class CaptionLabel;

// The about box: a title-less box with a picture of dice, the title, the
// version, a credits line and a programmer line. While it shows, its owner
// (the main window) is hidden; OK brings the owner back.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *owner);

    // The picture of imgMain: five white dice on a dark ground, three in a
    // row with two on top, painted for the given size in logical pixels.
    static QPixmap PaintPicture(const QSize &size, qreal devicePixelRatio);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // ---- controls (each bears its name as objectName)
    QLabel *imgMain = nullptr;
    QWidget *picTitle = nullptr;
    CaptionLabel *lblTitle = nullptr;
    CaptionLabel *lblVersion = nullptr;
    CaptionLabel *lblInfo = nullptr;
    QPushButton *cmdOK = nullptr;
    CaptionLabel *lblProgrammer = nullptr;

    void Form_Load();
    void cmdOK_Click();
    void CentreOnOwner();

    QWidget *m_owner;
    bool m_loaded = false;
    bool m_ownerHidden = false;
    // The owner's other windows (the coach) hidden with it.
    QList<QPointer<QWidget>> m_hiddenWindows;
};
