#pragma once
// The application's style, with scroll bars painted in bands of a few dozen
// pixel rows. Qt's raster painter splits any fill of more rows than that
// among the threads of its pool and waits for them: a tall scroll bar
// painted at each new row of a list then costs the waking of several threads
// for a few microseconds of filling each. Painted band by band, the same
// pixels cost the painting thread alone.

#include <QProxyStyle>

class BandedStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // The rows of device pixels painted at a time: fills of this many rows
    // stay on the painting thread.
    static constexpr int BandRows = 64;

    // A proxy of the style the application has now; parent owns it.
    explicit BandedStyle(QObject *parent);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};
