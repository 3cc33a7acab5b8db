#pragma once
// The application's style, with scroll bars painted in bands of a few dozen
// pixel rows, and each look of a bar kept as a picture. Qt's raster painter
// splits any fill of more rows than that among the threads of its pool and
// waits for them: a tall scroll bar painted at each new row of a list then
// costs the waking of several threads for a few microseconds of filling
// each. Painted band by band, the same pixels cost the painting thread
// alone; and a bar painted again as it was (its list's rows changed, not its
// range) is drawn from its picture.

#include <QHash>
#include <QImage>
#include <QProxyStyle>
#include <QSize>

class BandedStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // The most rows of device pixels painted at a time: Qt's raster
    // painter keeps a fill of fewer than 96 rows on the painting thread, and
    // through a painter that scales (a device of more pixels than points)
    // one of fewer than about 48, its edges making more spans of each row
    // (both found by counting the threads a fill starts). A bar is cut in
    // as few bands as that allows, of even heights: each band paints the
    // whole bar clipped to its rows.
    static constexpr int BandRows = 95;
    static constexpr int ScaledBandRows = 38;

    // A proxy of the style the application has now; parent owns it.
    explicit BandedStyle(QObject *parent);
    ~BandedStyle() override;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

    // Whether finished bars are kept; not kept, each is painted band by band.
    void SetKeeping(bool keep);
    // Bars painted afresh (not drawn from a kept picture), and the pictures
    // kept, for the tests.
    int PaintedBars() const { return m_painted; }
    int KeptBars() const { return int(m_kept.size()); }

    // Looks kept at most (a list's bars take a few at a time: its range and
    // position, shown or pressed).
    static constexpr int KeptLooks = 24;

private:
    // What a scroll bar's pixels depend on.
    struct Key
    {
        QSize size;
        int orientation = 0;
        int minimum = 0;
        int maximum = 0;
        int position = 0;
        int value = 0;
        int singleStep = 0;
        int pageStep = 0;
        bool upsideDown = false;
        int state = 0;
        int subControls = 0;
        int activeSubControls = 0;
        int direction = 0;
        qint64 palette = 0;
        int ratio = 1;
        int hints = 0;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) noexcept;
    // The most logical rows a band has at that ratio of device pixels.
    static int MostRows(qreal ratio);
    // The bar painted band by band on the painter, or on a transparent
    // picture of its size where there is one to fill.
    void PaintBands(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget, qreal ratio,
                    QImage *into) const;
    bool m_keep = true;
    mutable QHash<Key, QImage> m_kept;
    mutable int m_painted = 0;
};
