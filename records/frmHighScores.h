#pragma once
#include <QDialog>
// The ten high scores.
class frmHighScores : public QDialog
{
    Q_OBJECT
public:
    explicit frmHighScores(QWidget *owner);
    // True when loading failed (the data file could not be opened); the
    // caller then does not show the window.
    bool LoadFailed() const { return m_loadFailed; }
private:
    bool m_loadFailed = true;
};
