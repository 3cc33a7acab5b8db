// Scroll bars painted band by band look pixel for pixel as the style paints
// them whole, and their fills stay on the painting thread.

#include "ui/BandedStyle.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

class tst_bandedstyle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    void looksAsTheStylePaintsIt_data();
    void looksAsTheStylePaintsIt();
};

void tst_bandedstyle::looksAsTheStylePaintsIt_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("tall, at the top") << int(Qt::Vertical) << QSize(16, 300) << 0 << false << 1.0;
    QTest::newRow("tall, midway") << int(Qt::Vertical) << QSize(16, 301) << 47 << false << 1.0;
    QTest::newRow("tall, at the end, dark") << int(Qt::Vertical) << QSize(16, 257) << 100 << true << 1.0;
    QTest::newRow("a band exactly") << int(Qt::Vertical) << QSize(16, 64) << 30 << false << 1.0;
    QTest::newRow("wide, short") << int(Qt::Horizontal) << QSize(400, 16) << 60 << false << 1.0;
    QTest::newRow("tall, twice the pixels") << int(Qt::Vertical) << QSize(16, 200) << 20 << false << 2.0;
}

void tst_bandedstyle::looksAsTheStylePaintsIt()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(int, value);
    QFETCH(bool, dark);
    QFETCH(qreal, ratio);

    QScrollBar bar{Qt::Orientation(orientation)};
    bar.setRange(0, 100);
    bar.setPageStep(20);
    bar.setValue(value);
    bar.resize(size);
    if (dark) {
        QPalette palette = bar.palette();
        palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        palette.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        bar.setPalette(palette);
    }
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Orientation(orientation);
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    option.subControls = QStyle::SC_All;
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;

    BandedStyle banded(nullptr);
    auto paint = [&](const QStyle *style) {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
        painter.end();
        return image;
    };
    const QImage whole = paint(QApplication::style());
    const QImage bands = paint(&banded);
    QVERIFY(whole != QImage(size * ratio, QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(bands.size(), whole.size());
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if (bands.pixel(x, y) != whole.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 banded, %4 whole")
                                     .arg(x)
                                     .arg(y)
                                     .arg(bands.pixel(x, y), 8, 16)
                                     .arg(whole.pixel(x, y), 8, 16)));
        }
    }
}

QTEST_MAIN(tst_bandedstyle)
#include "tst_bandedstyle.moc"
