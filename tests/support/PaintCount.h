#pragma once
// Counts what one window paints: its paint passes (each one a repaint of
// the window's changed parts, whatever asked for it) and each control's
// paints, by object name. Nothing here waits: the passes the event loop has
// queued run at once, through RunQueued.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace TestSupport {

class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *window);
    ~PaintCount() override;
    // Forgets what was counted so far.
    void Clear();
    int Passes() const { return m_passes; }
    // The paints of the controls of that name (0 for one not painted).
    int Of(const QString &name) const { return m_paints.value(name); }
    // The names painted, in order, each once.
    QStringList Painted() const;
    // The names painted more than once.
    QStringList PaintedTwice() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    int m_passes = 0;
    QHash<QString, int> m_paints;
};

// Runs whatever the event loop holds queued (posted events, the windows'
// paint passes among them) without waiting for a timer.
void RunQueued();

} // namespace TestSupport
