#pragma once
// Small widgets that keep the classic form controls' behaviour: positions in
// twips, palette colours, a label that is flat or raised, lines, die pictures.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

namespace Twips {

constexpr int PerPixel = 15; // 1440 twips an inch at 96 logical dpi, at 100%

// Logical pixels per 15 twips: the zoom chosen (1.0 at 100%) times the
// desktop's own text scale (its font dpi over 96). Set by ui/Zoom alone.
double Scale();
// The zoom alone: fonts in points grow by it (the desktop's font dpi
// already scales points).
double Zoom();
void SetScale(double zoom, double desktop);

int ToPx(int twips);
int FromPx(int px);
// A length the drawing gives in pixels at 100% (a margin, an inset), zoomed.
inline int Px(int pixelsAt100) { return ToPx(pixelsAt100 * PerPixel); }
// The width of a hairline, a border or a rule: 15 twips, never under a pixel.
int Hairline();

inline int Left(const QWidget *w) { return FromPx(w->x()); }
inline int Top(const QWidget *w) { return FromPx(w->y()); }
inline int Width(const QWidget *w) { return FromPx(w->width()); }
inline int Height(const QWidget *w) { return FromPx(w->height()); }
// Each placing keeps its figures in twips on the control, so that a change
// of zoom can place it again from them (ui/Zoom).
void Place(QWidget *w, int left, int top, int width, int height);
void Move(QWidget *w, int left, int top);
void SetLeft(QWidget *w, int left);
void SetTop(QWidget *w, int top);
void SetHeight(QWidget *w, int height);
// A size held fixed (a window's client area).
void SetFixedSize(QWidget *w, int width, int height);
// Where the control was last placed, in twips, if it still stands there
// (nothing has moved it by pixels since); else an invalid rectangle.
QRect Placed(const QWidget *w);
// Where it was last placed, in twips, whatever has moved it since (room
// made for a longer text); an invalid rectangle for a control never placed.
QRect Design(const QWidget *w);
// The fixed size last given in twips, whatever has grown it since.
QSize DesignFixedSize(const QWidget *w);

} // namespace Twips

namespace Palette {
enum Index { Black = 0, LightGrey = 7, DarkGrey = 8, White = 15 };
QColor Color(int index);
// The dice tray's felt, and its texts, light on it; an entry just made is
// marked on the scoreboard in the same felt.
inline const QColor FeltColour(34, 94, 58);
inline const QColor FeltText(236, 240, 226);
// The contrast ratio of two colours, 1 to 21, as the accessibility
// guidelines define it; text needs at least MinimumContrast on its ground.
constexpr double MinimumContrast = 4.5;
double Contrast(const QColor &a, const QColor &b);
// The text colour if it reads on that ground, else black or white, whichever
// reads better.
QColor Readable(const QColor &text, const QColor &back);
} // namespace Palette

// The coach's hints on the board: an amber ring, unlike the cursor's dark
// grey, the raised cells' white and grey and the felt of an entry shown.
const QColor HintColour(230, 150, 0);

namespace Fonts {
// The faces the program names; their packages are dependencies of the game.
// A size is the one at 100%: the zoom scales it.
QFont Sans(qreal pointSize = 8.25, bool bold = false);
QFont Serif(qreal pointSize = 8.25, bool bold = false);
// Gives the font its size: in points as given, unscaled; scaled, in whole
// pixels never over the size times the scale, so that a text is never
// wider than its 100% width times the scale (its control's growth).
void SetSize(QFont &font, qreal pointSizeAt100);
} // namespace Fonts

// A label with a caption, an optional single-line border and an opaque or
// transparent background, drawn in palette colours. What it shows is also
// readable as Qt properties (text, alignment, borderStyle, opaque, wordWrap;
// the colours it paints as backColor and foreColor), for Qt's own tools.
class CaptionLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ Caption WRITE SetCaption)
    Q_PROPERTY(Qt::Alignment alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(int borderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool opaque READ Opaque WRITE SetOpaque)
    Q_PROPERTY(bool wordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(QColor backColor READ BackRgb)
    Q_PROPERTY(QColor foreColor READ ForeRgb)
public:
    explicit CaptionLabel(QWidget *parent = nullptr, const QString &caption = QString(),
                     Qt::Alignment alignment = Qt::AlignLeft);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment);
    int BorderStyle() const { return m_borderStyle; } // 0 none, 1 single line
    void SetBorderStyle(int style);
    bool Opaque() const { return m_opaque; }
    void SetOpaque(bool opaque);
    int BackColor() const { return m_backColor; }
    void SetBackColor(int paletteIndex);
    int ForeColor() const { return m_foreColor; }
    void SetForeColor(int paletteIndex);
    void SetForeRgb(const QColor &colour); // for labels on a coloured background
    // A ground outside the palette while opaque (an invalid colour: the back colour).
    void SetBackRgb(const QColor &colour);
    // A hint's ring inside the border, in HintColour.
    void SetHintMark(bool shown);
    bool HintMark() const { return m_hint; }
    void SetWordWrap(bool wrap);
    bool WordWrap() const { return m_wordWrap; }
    // The colours as painted: the back colour shows only while opaque.
    QColor BackRgb() const { return m_backRgb.isValid() ? m_backRgb : Palette::Color(m_backColor); }
    QColor ForeRgb() const { return m_foreRgb.isValid() ? m_foreRgb : Palette::Color(m_foreColor); }

    // The caption on one line, with the border and the pixel of space above it.
    QSize sizeHint() const override;

    // Width the caption needs on one line, or in wrapped lines the height.
    bool CaptionFits() const;
    // Called after any label's caption has changed (Fit makes room for it).
    static void SetCaptionChangedHook(void (*hook)(CaptionLabel *label));

    // The colours the label paints its caption in and on. A transparent
    // label's caption follows the window's text colour; on the game's own
    // colours (an opaque cell, the cursor) it is black or white as reads.
    QColor PaintedForeColor() const;
    QColor PaintedBackColor() const;
    // A label whose caption never changes can leave its drawing to the frame
    // it sits in, which draws all such captions in its own paint: one paint
    // instead of one for each label. The label stays a control of its own
    // (name, tooltip, accessible text).
    void SetDrawnByFrame(bool drawn);
    bool DrawnByFrame() const { return m_drawnByFrame; }
    // Draws what the label shows into r, with the painter's origin at the
    // label's top left corner.
    void Draw(QPainter &p, const QRect &r) const;

    // Kept pictures: a label whose caption, size, font and colours were
    // painted before on the same ground (its own fill, or one plain colour
    // under a transparent label, as found in the window's pixels) is copied
    // from the picture taken then: pixel for pixel what drawing it gives,
    // where shaping and drawing the text costs far more than the copy. On by
    // default; a test compares them with drawing.
    static void SetKeptPictures(bool on);
    // Labels drawn afresh in their paints, and copied from a picture, since
    // the program started.
    static quint64 CaptionsDrawn();
    static quint64 CaptionsCopied();

signals:
    void clicked();
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool MarkShown() const;
    // Repaints the label, or has its frame draw it afresh.
    void Changed();
    // Paints the label from its kept picture, or draws it and keeps what it
    // drew; false when no picture can stand for the drawing here.
    bool PaintKept(QPainter &p) const;

    QString m_caption;
    Qt::Alignment m_alignment;
    int m_borderStyle = 0;
    bool m_opaque = false;
    int m_backColor = Palette::LightGrey;
    int m_foreColor = Palette::Black;
    QColor m_foreRgb;
    QColor m_backRgb;
    bool m_hint = false;
    bool m_wordWrap = false;
    bool m_pressed = false;
    bool m_drawnByFrame = false;
};

// A frame: an etched rectangle with its caption set into the top rule.
class CaptionFrame : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ Caption WRITE SetCaption)
public:
    explicit CaptionFrame(QWidget *parent = nullptr, const QString &caption = QString());
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    // Room for the caption in the top rule.
    QSize sizeHint() const override;

    // Says that a fixed caption the frame draws has changed.
    void CaptionsChanged();
    // Where the caption stands in the top rule.
    QRect CaptionRect() const;

signals:
    // A click on the caption.
    void captionClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PaintFixed(QPainter &p, const QRegion &region) const;

    QString m_caption;
    mutable QSize m_captionSize; // the caption's advance and height, once measured
    QPixmap m_fixed; // the rules and fixed captions, for paints of a part
    bool m_captionPressed = false;
};

// A straight line from (x1, y1) to (x2, y2) in twips, horizontal or vertical.
class RuleLine : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int x1 READ X1)
    Q_PROPERTY(int y1 READ Y1)
    Q_PROPERTY(int x2 READ X2)
    Q_PROPERTY(int y2 READ Y2)
    Q_PROPERTY(QColor foreColor READ ForeRgb)
public:
    RuleLine(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour);
    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    // The line's place in its window's design.
    void SetEnds(int x1, int y1, int x2, int y2);
    // Moved to make room for a longer text (ui/Fit): the design stays.
    void MoveEnds(int x1, int y1, int x2, int y2);
    // Back to the design's place, at the zoom in effect.
    void PlaceAgain();
    QColor ForeRgb() const { return m_colour; }
    // The line's own extent.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_x1, m_y1, m_x2, m_y2;
    QRect m_design; // x1, y1 as its top left, x2, y2 as its bottom right
    QColor m_colour;
};

// A die picture that reports the release of a mouse button over it. The
// face it shows and whether it is drawn as the cursor are the properties
// face and inverted.
class DieView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int face READ PictureFace)
    Q_PROPERTY(bool inverted READ PictureInverted)
public:
    explicit DieView(QWidget *parent = nullptr);
    void SetPicture(const QPixmap &picture, int face, bool inverted);
    // A hint's ring around the picture, in HintColour.
    void SetHintMark(bool shown);
    bool HintMark() const { return m_hint; }
    int PictureFace() const { return m_face; }
    bool PictureInverted() const { return m_inverted; }
    QPixmap Picture() const { return m_picture; }
    // The picture's size.
    QSize sizeHint() const override;

signals:
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    int m_face = 0;
    bool m_inverted = false;
    bool m_hint = false;
};

// A push button whose press and release show in the next paint of the
// window, with whatever else the click changes. Qt's own button paints each
// of them at once, before anything else happens, for a program whose click
// keeps the event loop busy; the game's clicks return long before the next
// frame, and those two paints of their own made three passes of one click.
class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CommandButton(const QString &text, QWidget *parent = nullptr);

    // Kept pictures, as a caption label keeps them: a button painted before
    // in the same state, with the same text, size, font, palette and style,
    // on the same plain ground, is copied from the picture taken then.
    static void SetKeptPictures(bool on);
    static quint64 PicturesCopied();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Runs one of the button's own handlers with its paints left for later.
    template <typename Handler> void Deferring(Handler handler);
};

// A window's client area: a plain ground under its controls that keeps the
// keyboard focus between them. It draws nothing for the focus, so taking
// or losing it repaints nothing (Qt would repaint the whole area, every
// control in it, each time a click moves the focus to a button and back).
class ClientArea : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

// Six die faces, picture k showing face k.
class DieImageList : public QObject
{
    Q_OBJECT
public:
    DieImageList(QObject *parent, bool inverted);
    const QPixmap &ListImages(int face) const; // face 1..6
    bool Inverted() const { return m_inverted; }
    // A die's side, in twips, and in logical pixels at 100%.
    static constexpr int PictureTwips = 615;
    static constexpr int PicturePixels = 41;
    // The side at the zoom in effect: the pictures are painted at it.
    static int PictureSide() { return Twips::ToPx(PictureTwips); }
    // Paints one face at the given device pixel ratio and side.
    static QPixmap PaintFace(int face, bool inverted, qreal devicePixelRatio, int side = PicturePixels);

private:
    static QPixmap PaintBody(bool inverted, qreal devicePixelRatio, int side);
    static void PaintPips(QPixmap &picture, int face, bool inverted, int side);

    bool m_inverted;
    qreal m_devicePixelRatio;
    mutable int m_side = 0; // the side the pictures below were painted at
    // Painted when first asked for: the cursor's faces may never be needed.
    mutable QPixmap m_body;
    mutable QPixmap m_faces[6];
};
