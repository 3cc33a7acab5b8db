#pragma once
// A label whose words change at every move. Its size hints come from its
// font, not from its words, so that a new text costs the window's layout no
// more than the label's height at the width it has (measured once for each
// text and width); Qt's label lays its text out three more times for hints
// that such a label never uses.

#include <QHash>
#include <QLabel>

#include <memory>
#include <vector>

class QTextLayout;

class SteadyLabel : public QLabel
{
    Q_OBJECT
public:
    explicit SteadyLabel(QWidget *parent = nullptr);
    ~SteadyLabel() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // Its words can be selected, by keys and by the mouse, while it has the
    // focus: a selectable label keeps its words in a text document that is
    // laid out again at each new text, which a label nobody is reading
    // need not pay for.
    void SetSelectableWhenFocused(bool selectable);

    // How many times its words were laid out (shaped) so far: once for each
    // new text, font and width of its room, never for a paint.
    int LaidOut() const { return m_laidOut; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // Whether it measures and draws its words itself, as Qt's label draws
    // plain words that need no text document: plain text, not selectable
    // now, left-aligned or centred, enabled, no style sheet, no indent.
    bool OwnWords() const;
    int TextFlags() const;
    int OwnHeightForWidth(int width) const;
    // Its words laid out as Qt's painter lays out a label's words, for a
    // width of their lines (-1 when they do not wrap); the last few are
    // kept, so that words that come back are drawn without shaping them.
    struct Words;
    const Words &WordsFor(int width, int flags) const;
    mutable std::vector<std::unique_ptr<Words>> m_words;
    mutable int m_laidOut = 0;
    // Heights for widths, of the text they were measured for.
    mutable QString m_measured;
    mutable QHash<int, int> m_heights;
    void Selectable(bool selectable);
    bool m_selectableWhenFocused = false;
};

// The room a label takes in a window's layout. The label's new words ask
// the window for a new layout only when they need another height at the
// room's width; otherwise they cost the label's own paint alone.
class LabelRoom : public QWidget
{
    Q_OBJECT
public:
    // Takes label in, as its child; the room is at least as high as the
    // label's least height.
    LabelRoom(SteadyLabel *label, QWidget *parent = nullptr);

    SteadyLabel *Label() const { return m_label; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // What the layout is to know of the label now: its hint's width and
    // the height it needs at the room's width.
    QSize Needed() const;
    // Asks the window's layout for the room's size where it needs another.
    void AskForSize();
    // Keeps the height the label's words take at the room's width, while
    // it shows.
    void KeepHeight();
    SteadyLabel *m_label;
    QSize m_needed; // as the layout last knew it
    int m_keptHeight = 0;
};
