#pragma once
// A label whose words change at every move. Its size hints come from its
// font, not from its words, so that a new text costs the window's layout no
// more than the label's height at the width it has (measured once for each
// text and width); Qt's label lays its text out three more times for hints
// that such a label never uses.

#include <QHash>
#include <QLabel>

class SteadyLabel : public QLabel
{
    Q_OBJECT
public:
    explicit SteadyLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Heights for widths, of the text they were measured for.
    mutable QString m_measured;
    mutable QHash<int, int> m_heights;
};
