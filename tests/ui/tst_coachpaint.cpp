// What the coach's window paints, and what it keeps to paint less: its lists'
// cells kept as pictures look pixel for pixel as cells painted in place, a
// kept cell is drawn again and not painted anew, and its labels' heights are
// those of Qt's label.

#include "CoachParts.h"
#include "GameDriver.h"
#include "MainParts.h"
#include "TestSupport.h"

#include "game/Solver.h"
#include "ui/CellCache.h"
#include "ui/SteadyLabel.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace TestSupport;

namespace {

// The first pixel where two pictures differ, or "" when they are the same.
QString FirstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            if (x.pixel(col, row) != y.pixel(col, row))
                return QStringLiteral("pixel %1,%2: %3 and %4")
                    .arg(col)
                    .arg(row)
                    .arg(x.pixel(col, row), 8, 16)
                    .arg(y.pixel(col, row), 8, 16);
        }
    }
    return QString();
}

// What a list looks like with its cells kept and painted in place; a cache
// that keeps none paints every cell in place.
void KeptAndInPlace(QAbstractItemView *list, QImage &kept, QImage &inPlace)
{
    const QList<CellCache *> caches = list->findChildren<CellCache *>();
    for (CellCache *cache : caches)
        cache->SetKeptCells(160);
    // A cell is kept from its second painting on: the third is drawn from
    // what was kept.
    list->grab();
    list->grab();
    const int painted = [&] {
        int n = 0;
        for (const CellCache *cache : caches)
            n += cache->PaintedCells();
        return n;
    }();
    kept = list->grab().toImage();
    for (const CellCache *cache : caches)
        QVERIFY2(cache->KeptCells() > 0 || cache->PaintedCells() == 0, "no cell was kept");
    int after = 0;
    for (const CellCache *cache : caches)
        after += cache->PaintedCells();
    // Selected cells and the one with the focus are painted in place each time.
    QVERIFY2(after - painted <= list->model()->columnCount() * 2, "the kept cells were painted again");
    for (CellCache *cache : caches)
        cache->SetKeptCells(0);
    inPlace = list->grab().toImage();
    for (CellCache *cache : caches)
        cache->SetKeptCells(160);
}

int Painted(const QAbstractItemView *list)
{
    int painted = 0;
    for (const CellCache *cache : list->findChildren<CellCache *>())
        painted += cache->PaintedCells();
    return painted;
}

} // namespace

class tst_coachpaint : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cellsLookAsPaintedInPlace_data();
    void cellsLookAsPaintedInPlace();
    void keptCellsAreNotPaintedAgain();
    void coachListsLookAsPaintedInPlace_data();
    void coachListsLookAsPaintedInPlace();
    void steadyLabelMeasuresAsQtsLabel_data();
    void steadyLabelMeasuresAsQtsLabel();

private:
    std::unique_ptr<frmMain> w;
    frmCoach *OpenCoach();
};

void tst_coachpaint::initTestCase()
{
    // The game's own style, whatever the desktop's.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void tst_coachpaint::init() { MakeDoubles(); }

void tst_coachpaint::cleanup()
{
    w.reset();
    DropDoubles();
}

frmCoach *tst_coachpaint::OpenCoach()
{
    frmCoach *coach = OpenCoachBeside(w);
    if (!coach)
        return nullptr;
    QCoreApplication::processEvents();
    return coach;
}

void tst_coachpaint::cellsLookAsPaintedInPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<int>("width"); // of the first column

    const int right = int(Qt::AlignRight | Qt::AlignVCenter);
    const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("plain") << QStringLiteral("Keep two fives") << left << false << false << false << 160;
    QTest::newRow("bold") << QStringLiteral("Keep two fives (set up now)") << left << true << false << false << 220;
    QTest::newRow("right aligned") << QStringLiteral("197.65") << right << false << false << false << 120;
    QTest::newRow("elided") << QStringLiteral("A decision far too long for its narrow column") << left << false << false
                            << false << 70;
    QTest::newRow("selected, with the focus") << QStringLiteral("Chance") << left << false << true << false << 120;
    QTest::newRow("selected and bold, elided") << QStringLiteral("Keep one two three four five") << left << true << true
                                               << false << 60;
    QTest::newRow("checkable") << QStringLiteral("Fours") << left << false << false << true << 120;
    QTest::newRow("empty") << QString() << left << false << true << false << 120;
}

void tst_coachpaint::cellsLookAsPaintedInPlace()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, bold);
    QFETCH(bool, selected);
    QFETCH(bool, checkable);
    QFETCH(int, width);

    QTreeWidget list;
    list.setRootIsDecorated(false);
    list.setColumnCount(2);
    list.setAlternatingRowColors(true);
    list.header()->setSectionResizeMode(QHeaderView::Fixed);
    list.header()->resizeSection(0, width);
    list.header()->resizeSection(1, 80);
    auto *cache = new CellCache(&list);
    list.setItemDelegate(cache);
    for (int row = 0; row < 3; ++row) {
        auto *item = new QTreeWidgetItem(&list, {text, QStringLiteral("%1.50").arg(row)});
        item->setTextAlignment(0, Qt::Alignment(alignment));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        QFont font = list.font();
        font.setBold(bold);
        item->setFont(0, font);
        if (checkable)
            item->setCheckState(0, row == 1 ? Qt::Checked : Qt::Unchecked);
    }
    if (selected)
        list.setCurrentItem(list.topLevelItem(1));
    list.resize(width + 100, 110);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    if (selected)
        list.setFocus();

    QImage kept, inPlace;
    KeptAndInPlace(&list, kept, inPlace);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(cache->KeptCells() == 0); // none kept once it may keep none
    const QString difference = FirstDifference(kept, inPlace);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_coachpaint::keptCellsAreNotPaintedAgain()
{
    QTreeWidget list;
    list.setColumnCount(2);
    // No row has the focus (that one is painted in place).
    list.setFocusPolicy(Qt::NoFocus);
    auto *cache = new CellCache(&list);
    list.setItemDelegate(cache);
    for (int row = 0; row < 4; ++row)
        new QTreeWidgetItem(&list, {QStringLiteral("Row %1").arg(row), QStringLiteral("%1").arg(row)});
    list.resize(240, 160);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    // Painted on the window as a player sees it, not only into a picture.
    list.viewport()->repaint();
    const int first = cache->PaintedCells();
    QVERIFY(first >= 8);
    QCOMPARE(cache->KeptCells(), 8);
    list.viewport()->repaint();
    QCOMPARE(cache->PaintedCells(), first);
    // One changed cell is the one painted anew.
    list.topLevelItem(2)->setText(1, QStringLiteral("changed"));
    list.viewport()->repaint();
    QCOMPARE(cache->PaintedCells(), first + 1);
    // And a cell whose text came back is drawn from the cache again.
    list.topLevelItem(2)->setText(1, QStringLiteral("2"));
    list.viewport()->repaint();
    QCOMPARE(cache->PaintedCells(), first + 1);
    // Another look of the same text (bold) is another cell.
    QFont bold = list.font();
    bold.setBold(true);
    list.topLevelItem(0)->setFont(0, bold);
    list.viewport()->repaint();
    QCOMPARE(cache->PaintedCells(), first + 2);
}

void tst_coachpaint::coachListsLookAsPaintedInPlace_data()
{
    QTest::addColumn<int>("step"); // 0 rolled, 1 dice set up, 2 choosing a category, 3 a row selected

    QTest::newRow("rolled") << 0;
    QTest::newRow("dice set up") << 1;
    QTest::newRow("choosing a category") << 2;
    QTest::newRow("rows selected") << 3;
}

void tst_coachpaint::coachListsLookAsPaintedInPlace()
{
    QFETCH(int, step);
    frmCoach *coach = OpenCoach();
    QVERIFY(coach);
    // A turn played: its log has rows, then this step's position.
    for (int f : {1, 2, 3, 4, 6})
        dice->Push(f);
    ClickRoll(*w);
    FinishRoll(*w);
    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    Settle();
    ClickCategory(*w, 13);
    Settle();
    for (int f : {5, 5, 2, 6, 1})
        dice->Push(f);
    ClickRoll(*w);
    FinishRoll(*w);
    if (step == 1) {
        ClickDie(*w, 0);
        ClickDie(*w, 1);
    }
    if (step >= 2) {
        messages->Answer(QMessageBox::Yes);
        ClickRoll(*w);
        Settle();
    }
    if (step >= 3) {
        CoachOptionRows(*coach)->setCurrentItem(CoachOptionRows(*coach)->topLevelItem(1));
        CoachLogRows(*coach)->setCurrentItem(CoachLogRows(*coach)->topLevelItem(0));
        CoachOptionRows(*coach)->setFocus();
    }
    QCoreApplication::processEvents();
    QVERIFY(CoachOptionRows(*coach)->topLevelItemCount() > 0);
    QVERIFY(CoachLogRows(*coach)->topLevelItemCount() > 0);
    QVERIFY(CoachChanceRows(*coach)->topLevelItemCount() > 0);

    for (QTreeWidget *list : {CoachOptionRows(*coach), CoachLogRows(*coach), CoachChanceRows(*coach)}) {
        const int before = Painted(list);
        QImage kept, inPlace;
        KeptAndInPlace(list, kept, inPlace);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(Painted(list) > before, qPrintable(list->objectName()));
        const QString difference = FirstDifference(kept, inPlace);
        QVERIFY2(difference.isEmpty(), qPrintable(list->objectName() + QLatin1String(": ") + difference));
    }
}

void tst_coachpaint::steadyLabelMeasuresAsQtsLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pointSize");

    const QString advice = QStringLiteral("Player 1, roll 1 of 3. Best: keep two fives and a six, expected final score 213.45.");
    QTest::newRow("advice, wide") << advice << 460 << 9;
    QTest::newRow("advice, narrow") << advice << 160 << 9;
    QTest::newRow("advice, larger type") << advice << 160 << 14;
    QTest::newRow("one word") << QStringLiteral("Game over.") << 200 << 9;
    QTest::newRow("empty") << QString() << 200 << 9;
}

void tst_coachpaint::steadyLabelMeasuresAsQtsLabel()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, pointSize);

    QLabel own;
    SteadyLabel steady;
    QFont font = own.font();
    // Measured once at the first size, so that a new font must measure anew.
    steady.setWordWrap(true);
    steady.setText(text);
    steady.heightForWidth(width);
    font.setPointSize(pointSize);
    for (QLabel *label : {&own, static_cast<QLabel *>(&steady)}) {
        label->setWordWrap(true);
        label->setFont(font);
        label->setText(text);
    }
    QCOMPARE(steady.heightForWidth(width), own.heightForWidth(width));
    QCOMPARE(steady.heightForWidth(width + 40), own.heightForWidth(width + 40));
    // The hints follow the font, never the words.
    const QSize hint = steady.sizeHint();
    const QSize least = steady.minimumSizeHint();
    const QString longer = text + QLatin1String(" And some more words, to make it longer than any line.");
    steady.setText(longer);
    own.setText(longer);
    QCOMPARE(steady.sizeHint(), hint);
    QCOMPARE(steady.minimumSizeHint(), least);
    // A new text is measured anew.
    QCOMPARE(steady.heightForWidth(width), own.heightForWidth(width));
}

QTEST_MAIN(tst_coachpaint)
#include "tst_coachpaint.moc"
