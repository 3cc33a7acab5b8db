// Scroll bars painted band by band look pixel for pixel as the style paints
// them whole, and their fills stay on the painting thread; a bar painted
// again in a look it had is drawn from its kept picture, the same pixels,
// and a new look (a new range, place, palette or press) is painted anew.

#include "ui/BandedStyle.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

struct Look
{
    int orientation = Qt::Vertical;
    QSize size;
    int value = 0;
    bool dark = false;
    int maximum = 100;
    bool pressed = false; // the handle held down
};

QPalette Dark(QPalette palette)
{
    palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    return palette;
}

QStyleOptionSlider OptionOf(const Look &look, QScrollBar &bar)
{
    bar.setOrientation(Qt::Orientation(look.orientation));
    bar.setRange(0, look.maximum);
    bar.setPageStep(20);
    bar.setValue(look.value);
    bar.resize(look.size);
    // One palette object for each of the two looks, as a window's is.
    static const QPalette light = bar.palette();
    static const QPalette dark = Dark(light);
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.palette = look.dark ? dark : light;
    option.orientation = Qt::Orientation(look.orientation);
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    option.subControls = QStyle::SC_All;
    if (look.orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    if (look.pressed) {
        option.activeSubControls = QStyle::SC_ScrollBarSlider;
        option.state |= QStyle::State_Sunken;
    }
    return option;
}

QImage Paint(const QStyle *style, const QStyleOptionSlider &option, const QScrollBar &bar, qreal ratio,
             QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(option.rect.size() * ratio, format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    painter.end();
    return image;
}

// The first pixel where two pictures differ, or "" when they are the same.
QString FirstDifference(const QImage &drawn, const QImage &whole)
{
    if (drawn.size() != whole.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (drawn.pixel(x, y) != whole.pixel(x, y))
                return QStringLiteral("pixel %1,%2: %3 drawn, %4 whole")
                    .arg(x)
                    .arg(y)
                    .arg(drawn.pixel(x, y), 8, 16)
                    .arg(whole.pixel(x, y), 8, 16);
    return QString();
}

} // namespace

class tst_bandedstyle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
    // First: Qt's painter starts its helper threads the first time a fill
    // asks for them, and keeps them a while.
    void fillsStayOnThePaintingThread();
    void looksAsTheStylePaintsIt_data();
    void looksAsTheStylePaintsIt();
    void keepsEachLookApart_data();
    void keepsEachLookApart();
};

// The threads of this process, as the system counts them.
int Threads()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Tall bars painted band by band, afresh each time, start no thread, on a
// device of as many pixels as points or of more; the same bar painted whole
// by the style does (so that the count can tell).
void tst_bandedstyle::fillsStayOnThePaintingThread()
{
    if (!QDir(QStringLiteral("/proc/self/task")).exists())
        QSKIP("no /proc/self/task to count threads in");
    BandedStyle banded(nullptr);
    banded.SetKeeping(false);
    QScrollBar bar;
    const int before = Threads();
    for (int height : {96, 130, 191, 300, 477}) {
        for (qreal ratio : {1.0, 2.0}) {
            const QStyleOptionSlider option = OptionOf({Qt::Vertical, QSize(16, height), 30, false}, bar);
            Paint(&banded, option, bar, ratio, QImage::Format_RGB32);
        }
    }
    QCOMPARE(banded.PaintedBars(), 10);
    QCOMPARE(Threads(), before);
    const QStyleOptionSlider option = OptionOf({Qt::Vertical, QSize(16, 300), 30, false}, bar);
    Paint(QApplication::style(), option, bar, 1.0, QImage::Format_RGB32);
    QVERIFY2(Threads() > before, "a whole bar painted at once started no thread: the count cannot tell");
}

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
    QTest::newRow("short, dark") << int(Qt::Vertical) << QSize(16, 50) << 70 << true << 1.0;
    QTest::newRow("wide, short") << int(Qt::Horizontal) << QSize(400, 16) << 60 << false << 1.0;
    QTest::newRow("tall, twice the pixels") << int(Qt::Vertical) << QSize(16, 200) << 20 << false << 2.0;
    QTest::newRow("tall, one and a half") << int(Qt::Vertical) << QSize(16, 200) << 20 << false << 1.5;
}

// Painted whole, banded, and banded again (from the kept picture where one
// is kept): the same pixels each time, on a window's formats.
void tst_bandedstyle::looksAsTheStylePaintsIt()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(int, value);
    QFETCH(bool, dark);
    QFETCH(qreal, ratio);

    QScrollBar bar;
    const QStyleOptionSlider option = OptionOf({orientation, size, value, dark}, bar);
    BandedStyle banded(nullptr);
    for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        const QImage whole = Paint(QApplication::style(), option, bar, ratio, format);
        // Something was painted over the magenta ground.
        QImage ground(whole.size(), format);
        ground.setDevicePixelRatio(ratio);
        ground.fill(Qt::magenta);
        QVERIFY(whole != ground);
        for (int time = 1; time <= 2; ++time) {
            const QString difference = FirstDifference(Paint(&banded, option, bar, ratio, format), whole);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("painted %1 time(s): ").arg(time) + difference));
        }
    }
    // On whole device pixels the look was painted once, then drawn from
    // its picture.
    if (ratio == int(ratio)) {
        QCOMPARE(banded.PaintedBars(), 1);
        QCOMPARE(banded.KeptBars(), 1);
    }
}

void tst_bandedstyle::keepsEachLookApart_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("tall") << QSize(16, 230);
    QTest::newRow("short") << QSize(16, 60);
}

// A list's bar goes through many looks; each is its own picture, and one
// seen before is drawn from what was kept, in any order.
void tst_bandedstyle::keepsEachLookApart()
{
    QFETCH(QSize, size);

    const std::vector<Look> looks{
        {Qt::Vertical, size, 0, false},
        {Qt::Vertical, size, 47, false},       // scrolled
        {Qt::Vertical, size, 47, false, 120},  // a row more
        {Qt::Vertical, size, 0, true},         // dark
        {Qt::Vertical, size, 47, false, 100, true}, // pressed
        {Qt::Vertical, size + QSize(0, 20), 0, false}, // taller
    };
    QScrollBar bar;
    BandedStyle banded(nullptr);
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < looks.size(); ++i) {
            const Look &look = looks[round == 0 ? i : looks.size() - 1 - i];
            const QStyleOptionSlider option = OptionOf(look, bar);
            const QImage whole = Paint(QApplication::style(), option, bar, 1.0, QImage::Format_RGB32);
            const QString difference = FirstDifference(Paint(&banded, option, bar, 1.0, QImage::Format_RGB32), whole);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("round %1, look %2: ").arg(round).arg(i) + difference));
        }
        // Each look painted once, in the first round alone.
        QCOMPARE(banded.PaintedBars(), int(looks.size()));
    }
    QCOMPARE(banded.KeptBars(), int(looks.size()));
    // Not kept, each is painted afresh, the same pixels.
    banded.SetKeeping(false);
    const QStyleOptionSlider option = OptionOf(looks[1], bar);
    QCOMPARE(Paint(&banded, option, bar, 1.0, QImage::Format_RGB32),
             Paint(QApplication::style(), option, bar, 1.0, QImage::Format_RGB32));
    QCOMPARE(banded.PaintedBars(), int(looks.size()) + 1);
}

QTEST_MAIN(tst_bandedstyle)
#include "tst_bandedstyle.moc"
