// An opaque caption label (a score cell) keeps the picture of what it shows:
// a repaint that changes nothing lays no text out, every change of what it
// shows paints it anew, and the kept picture is pixel for pixel the label
// drawn in place, at every zoom.

#include "ui/Controls.h"

#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

// A window with one raised score cell in it, as the scoreboard has them.
struct CellWindow
{
    explicit CellWindow(double zoom)
    {
        Twips::SetScale(zoom, 1.0);
        window.resize(Twips::Px(200), Twips::Px(60));
        cell = new CaptionLabel(&window, QStringLiteral("25"), Qt::AlignRight);
        cell->setFont(Fonts::Sans(9, true));
        cell->SetOpaque(true);
        cell->SetBorderStyle(1);
        Twips::Place(cell, 300, 150, 1200, 330);
        window.show();
    }
    ~CellWindow() { Twips::SetScale(1.0, 1.0); }

    // The cell's pixels as they stand on the screen, painted there.
    QImage OnScreen()
    {
        cell->repaint();
        const QPoint at = cell->mapTo(&window, QPoint(0, 0));
        return window.screen()
            ->grabWindow(window.winId(), at.x(), at.y(), cell->width(), cell->height())
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    }

    QWidget window;
    CaptionLabel *cell = nullptr;
};

} // namespace

class tst_captionpicture : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { CaptionLabel::SetKeepsPictures(true); }
    void unchangedCaptionIsNotLaidOutAgain_data();
    void unchangedCaptionIsNotLaidOutAgain();
    void keptPictureIsTheCellDrawnInPlace_data();
    void keptPictureIsTheCellDrawnInPlace();
};

using Change = std::function<void(CaptionLabel *)>;
Q_DECLARE_METATYPE(Change)

void tst_captionpicture::unchangedCaptionIsNotLaidOutAgain_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("layouts"); // of the caption, in the paint after the change

    QTest::newRow("nothing") << Change([](CaptionLabel *) {}) << 0;
    QTest::newRow("the same caption set again") << Change([](CaptionLabel *c) { c->SetCaption(QStringLiteral("25")); })
                                                << 0;
    QTest::newRow("the same look set again") << Change([](CaptionLabel *c) {
        c->SetOpaque(true);
        c->SetBorderStyle(1);
        c->SetBackColor(Palette::LightGrey);
    }) << 0;
    QTest::newRow("another caption") << Change([](CaptionLabel *c) { c->SetCaption(QStringLiteral("30")); }) << 1;
    QTest::newRow("another font") << Change([](CaptionLabel *c) { c->setFont(Fonts::Sans(9, false)); }) << 1;
    QTest::newRow("another size") << Change([](CaptionLabel *c) { c->resize(c->width() + 4, c->height()); }) << 1;
    QTest::newRow("a hint") << Change([](CaptionLabel *c) { c->SetHintMark(true); }) << 1;
    QTest::newRow("no border") << Change([](CaptionLabel *c) { c->SetBorderStyle(0); }) << 1;
    QTest::newRow("another ground") << Change([](CaptionLabel *c) { c->SetBackColor(Palette::DarkGrey); }) << 1;
    QTest::newRow("another text colour") << Change([](CaptionLabel *c) { c->SetForeRgb(QColor(0, 0, 128)); }) << 1;
}

void tst_captionpicture::unchangedCaptionIsNotLaidOutAgain()
{
    QFETCH(Change, change);
    QFETCH(int, layouts);

    CellWindow w(1.0);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // Painted on the window as a player sees it, not only into a picture.
    w.cell->repaint();
    const int before = CaptionLabel::CaptionLayouts();
    w.cell->repaint();
    QCOMPARE(CaptionLabel::CaptionLayouts(), before);
    change(w.cell);
    w.cell->repaint();
    QCOMPARE(CaptionLabel::CaptionLayouts() - before, layouts);
    // And what was painted anew is kept in its turn.
    w.cell->repaint();
    QCOMPARE(CaptionLabel::CaptionLayouts() - before, layouts);
}

void tst_captionpicture::keptPictureIsTheCellDrawnInPlace_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<Change>("look");

    const Change raised([](CaptionLabel *) {});
    const Change hinted([](CaptionLabel *c) { c->SetHintMark(true); });
    const Change dark([](CaptionLabel *c) {
        c->SetBackColor(Palette::DarkGrey);
        c->SetForeColor(Palette::White);
    });
    // The keyboard cursor on a transparent cell: white on the back colour.
    const Change cursor([](CaptionLabel *c) {
        c->SetOpaque(false);
        c->SetBorderStyle(0);
        c->SetBackColor(Palette::Black);
        c->SetForeColor(Palette::White);
    });
    const Change wrapped([](CaptionLabel *c) {
        c->SetWordWrap(true);
        c->SetAlignment(Qt::AlignHCenter);
        c->SetCaption(QStringLiteral("Three of a kind"));
    });
    for (double zoom : {1.0, 1.25, 1.5, 2.0}) {
        const QByteArray at = QByteArray::number(qRound(zoom * 100)) + "%";
        QTest::newRow(at + " raised") << zoom << raised;
        QTest::newRow(at + " with a hint") << zoom << hinted;
        QTest::newRow(at + " dark") << zoom << dark;
        QTest::newRow(at + " cursor") << zoom << cursor;
        QTest::newRow(at + " wrapped") << zoom << wrapped;
    }
}

void tst_captionpicture::keptPictureIsTheCellDrawnInPlace()
{
    QFETCH(double, zoom);
    QFETCH(Change, look);

    CellWindow w(zoom);
    look(w.cell);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.OnScreen();
    const int before = CaptionLabel::CaptionLayouts();
    const QImage kept = w.OnScreen();
    QCOMPARE(CaptionLabel::CaptionLayouts(), before); // it was the picture
    CaptionLabel::SetKeepsPictures(false);
    const QImage inPlace = w.OnScreen();
    QCOMPARE(CaptionLabel::CaptionLayouts(), before + 1); // and this the drawing
    QCOMPARE(kept.size(), w.cell->size());
    QVERIFY(kept == inPlace);
    // The caption is there at all: its smoothed letters bring shades beyond
    // the ground's and the border's.
    QSet<QRgb> shades;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            shades.insert(kept.pixel(x, y));
    QVERIFY2(shades.size() > 4, qPrintable(QString::number(shades.size())));
}

QTEST_MAIN(tst_captionpicture)
#include "tst_captionpicture.moc"
