// What the coach's lists paint at each of the player's inputs: each list (its
// rows and its header) once at most, in the window's one paint, and a header
// whose words did not change draws them from what it kept.

#include "GameDriver.h"
#include "CoachParts.h"
#include "MainParts.h"
#include "TestSupport.h"

#include "game/Solver.h"
#include "ui/CellCache.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <memory>

using namespace TestSupport;

namespace {

// Counts the paints of the coach's lists' parts (rows, header, scroll bar),
// and the window's paint passes (its update requests).
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(frmCoach *coach)
        : m_coach(coach)
    {
        qApp->installEventFilter(this);
    }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    std::map<QString, int> paints; // by list and part
    int passes = 0;

    // A list part's paints, or all of a list's paints.
    int Of(const QString &part) const
    {
        int n = 0;
        for (const auto &[name, count] : paints)
            if (name == part || name.startsWith(part + QLatin1Char(' ')))
                n += count;
        return n;
    }
    QString Text() const
    {
        QStringList parts;
        for (const auto &[name, count] : paints)
            parts.append(QStringLiteral("%1: %2").arg(name).arg(count));
        return QStringLiteral("%1 passes; ").arg(passes) + parts.join(QLatin1String(", "));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest && watched == m_coach)
            ++passes;
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        for (QTreeWidget *list : {CoachOptionRows(*m_coach), CoachLogRows(*m_coach), CoachChanceRows(*m_coach)}) {
            QString part;
            if (watched == list->viewport())
                part = QStringLiteral("rows");
            else if (watched == list->header() || watched == list->header()->viewport())
                part = QStringLiteral("header");
            else if (watched == list)
                part = QStringLiteral("frame");
            else if (static_cast<QWidget *>(watched)->parentWidget()
                     && list->isAncestorOf(static_cast<QWidget *>(watched)))
                part = QStringLiteral("scroll bar");
            if (!part.isEmpty()) {
                ++paints[list->objectName() + QLatin1Char(' ') + part];
                break;
            }
        }
        return false;
    }

private:
    frmCoach *m_coach;
};

int Painted(const frmCoach &coach)
{
    int n = 0;
    for (const CellCache *cache : coach.findChildren<CellCache *>())
        n += cache->PaintedCells();
    return n;
}

// The first pixel where two pictures differ, or "" when they are the same.
QString FirstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    for (int row = 0; row < a.height(); ++row)
        for (int col = 0; col < a.width(); ++col)
            if (a.pixel(col, row) != b.pixel(col, row))
                return QStringLiteral("pixel %1,%2: %3 and %4").arg(col).arg(row).arg(a.pixel(col, row), 8, 16).arg(b.pixel(col, row), 8, 16);
    return QString();
}

// Every paint the input causes, as the event loop would run them.
void PaintAll()
{
    for (int round = 0; round < 6; ++round) {
        Settle();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

class tst_coachlists : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachListPaintsOncePerInput_data();
    void eachListPaintsOncePerInput();
    void headerDrawsWhatItKept_data();
    void headerDrawsWhatItKept();
    void passingStatesLeaveTheListsAlone();
    void plainCellsLookAsQtPaintsThem_data();
    void plainCellsLookAsQtPaintsThem();

private:
    std::unique_ptr<frmMain> w;
    frmCoach *OpenCoach();
};

void tst_coachlists::initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

void tst_coachlists::init() { MakeDoubles(); }

void tst_coachlists::cleanup()
{
    w.reset();
    DropDoubles();
}

frmCoach *tst_coachlists::OpenCoach()
{
    frmCoach *coach = OpenCoachBeside(w);
    if (!coach)
        return nullptr;
    PaintAll();
    return coach;
}

void tst_coachlists::eachListPaintsOncePerInput_data()
{
    QTest::addColumn<int>("turns"); // played before, so that the log scrolls

    QTest::newRow("first turn") << 0;
    QTest::newRow("a long log") << 9;
}

void tst_coachlists::eachListPaintsOncePerInput()
{
    QFETCH(int, turns);
    frmCoach *coach = OpenCoach();
    QVERIFY(coach);
    for (int t = 0; t < turns; ++t) {
        dice->Push({1, 2, 3, 4, 6});
        ClickRoll(*w);
        FinishRoll(*w);
        messages->Answer(QMessageBox::Yes);
        ClickRoll(*w);
        PaintAll();
        ClickCategory(*w, t + 1);
        PaintAll();
    }
    dice->Push({5, 5, 2, 6, 1});
    ClickRoll(*w);
    FinishRoll(*w);
    PaintAll();

    struct Input
    {
        const char *name;
        std::function<void()> act;
        int fresh; // cells painted afresh at most
    };
    const std::vector<Input> inputs{
        {"die", [&] { ClickDie(*w, 0); }, 6},
        {"die back", [&] { ClickDie(*w, 0); }, 0},
        {"accept",
         [&] {
             messages->Answer(QMessageBox::Yes);
             ClickRoll(*w);
         }, 13 * 3 + 4},
        {"category", [&] { ClickCategory(*w, 13); }, 12},
    };
    for (const Input &input : inputs) {
        const int before = Painted(*coach);
        PaintCounter counter(coach);
        input.act();
        PaintAll();
        const QString seen = QStringLiteral("%1: %2").arg(QLatin1String(input.name), counter.Text());
        // Each list's rows and header once at most: a second paint of
        // either is the view's own layout asking for it after the first.
        for (QTreeWidget *list : {CoachOptionRows(*coach), CoachLogRows(*coach), CoachChanceRows(*coach)}) {
            QVERIFY2(counter.Of(list->objectName() + QLatin1String(" rows")) <= 1, qPrintable(seen));
            QVERIFY2(counter.Of(list->objectName() + QLatin1String(" header")) <= 1, qPrintable(seen));
        }
        QVERIFY2(counter.Of(CoachOptionRows(*coach)->objectName() + QLatin1String(" rows")) == 1, qPrintable(seen));
        // A cell is painted afresh once: the options that changed, a new
        // log row (a die moved back shows rows painted before).
        QVERIFY2(Painted(*coach) - before <= input.fresh, qPrintable(seen + QStringLiteral("; cells painted afresh: %1").arg(Painted(*coach) - before)));
    }
}

void tst_coachlists::headerDrawsWhatItKept_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("ratio");

    QTest::newRow("light") << false << 1;
    QTest::newRow("dark") << true << 1;
}

// A header paints each section's words once for each look; painted again,
// it draws what it kept, pixel for pixel as Qt's header paints in place.
void tst_coachlists::headerDrawsWhatItKept()
{
    QFETCH(bool, dark);
    QFETCH(int, ratio);

    QTreeWidget list;
    auto *header = new HeaderCache(Qt::Horizontal, &list);
    list.setHeader(header);
    list.setColumnCount(3);
    list.setHeaderLabels({QStringLiteral("Keep"), QStringLiteral("Expected (points)"), QStringLiteral("Short by (points)")});
    header->setStretchLastSection(false);
    header->resizeSection(1, 110);
    header->resizeSection(2, 100);
    if (dark) {
        QPalette palette = list.palette();
        for (auto [role, colour] : {std::pair{QPalette::Button, QColor(0x35, 0x35, 0x35)},
                                     std::pair{QPalette::Window, QColor(0x2a, 0x2a, 0x2a)},
                                     std::pair{QPalette::ButtonText, QColor(Qt::white)},
                                     std::pair{QPalette::Base, QColor(0x20, 0x20, 0x20)},
                                     std::pair{QPalette::Text, QColor(Qt::white)}})
            palette.setColor(role, colour);
        list.setPalette(palette);
    }
    list.resize(320, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Qt's own hint, for the words at hand.
    QHeaderView plain(Qt::Horizontal);
    plain.setModel(list.model());
    plain.setFont(header->font());
    QCOMPARE(header->sizeHint().height(), plain.sizeHint().height());

    // As the window paints it, at the zoom's device pixel ratio.
    auto paint = [&] {
        QImage window(header->size() * ratio, QImage::Format_RGB32);
        window.setDevicePixelRatio(ratio);
        window.fill(Qt::red);
        header->render(&window);
        return window;
    };
    paint();
    const int first = header->PaintedSections();
    QVERIFY(first >= 3);
    const QImage kept = paint();
    QCOMPARE(header->PaintedSections(), first);
    QVERIFY(header->KeptSections() >= 3);
    header->SetKeeping(false);
    const QImage inPlace = paint();
    const QString difference = FirstDifference(kept, inPlace);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    header->SetKeeping(true);

    // New words: that section alone is painted afresh, and its height stays.
    paint();
    const int painted = header->PaintedSections();
    const int height = header->sizeHint().height();
    list.headerItem()->setText(1, QStringLiteral("Scores now (points)"));
    paint();
    QCOMPARE(header->PaintedSections(), painted + 1);
    QCOMPARE(header->sizeHint().height(), height);
    // A larger font is measured anew.
    QFont larger = header->font();
    larger.setPointSize(larger.pointSize() * 2);
    header->setFont(larger);
    plain.setFont(larger);
    QCOMPARE(header->sizeHint().height(), plain.sizeHint().height());
}

// An acceptance passes through a state with no decision (the dice taken,
// no category open yet), an entry through another (the next turn not yet
// started): the options list goes from its keeps to its categories, and
// from its categories to none, once each, keeping the rows it can and
// setting its header's words once.
void tst_coachlists::passingStatesLeaveTheListsAlone()
{
    frmCoach *coach = OpenCoach();
    QVERIFY(coach);
    dice->Push({5, 5, 2, 6, 1});
    ClickRoll(*w);
    FinishRoll(*w);
    PaintAll();
    QTreeWidget *options = CoachOptionRows(*coach);
    QAbstractItemModel *model = options->model();
    const int keeps = options->topLevelItemCount();
    QVERIFY(keeps > 0 && keeps < 13);
    int removed = 0, inserted = 0, headers = 0;
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [&](const QModelIndex &, int first, int last) { removed += last - first + 1; });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [&](const QModelIndex &, int first, int last) { inserted += last - first + 1; });
    connect(model, &QAbstractItemModel::headerDataChanged, this,
            [&](Qt::Orientation, int first, int last) { headers += last - first + 1; });

    messages->Answer(QMessageBox::Yes);
    ClickRoll(*w);
    PaintAll();
    const QString accepted = QStringLiteral("accept: %1 removed, %2 inserted, %3 header words").arg(removed).arg(inserted).arg(headers);
    QCOMPARE(options->topLevelItemCount(), 13);
    QCOMPARE(options->headerItem()->text(0), QStringLiteral("Category"));
    QVERIFY2(removed == 0 && inserted == 13 - keeps && headers <= 3, qPrintable(accepted));

    removed = inserted = headers = 0;
    ClickCategory(*w, 13);
    PaintAll();
    const QString entered = QStringLiteral("entry: %1 removed, %2 inserted, %3 header words").arg(removed).arg(inserted).arg(headers);
    QCOMPARE(options->topLevelItemCount(), 0);
    QVERIFY(!coach->OptionsUsable());
    QVERIFY2(removed == 13 && inserted == 0 && headers <= 3, qPrintable(entered));
}

void tst_coachlists::plainCellsLookAsQtPaintsThem_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("points"); // the list's font size
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("width"); // of the list, its columns stretched
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("fits"); // every text fits its cell
    QTest::addColumn<QSize>("room"); // left in the first column for a picture drawn there

    QTest::newRow("light") << false << 9 << false << 600 << int(Qt::LeftToRight) << true << QSize();
    QTest::newRow("dark") << true << 9 << false << 600 << int(Qt::LeftToRight) << true << QSize();
    QTest::newRow("bold, dark") << true << 9 << true << 640 << int(Qt::LeftToRight) << true << QSize();
    QTest::newRow("larger") << false << 13 << false << 900 << int(Qt::LeftToRight) << true << QSize();
    QTest::newRow("odd size") << false << 10 << true << 760 << int(Qt::LeftToRight) << true << QSize();
    QTest::newRow("narrow: elided") << false << 9 << false << 200 << int(Qt::LeftToRight) << false << QSize();
    QTest::newRow("right to left") << false << 9 << false << 600 << int(Qt::RightToLeft) << true << QSize();
    QTest::newRow("narrow, right to left") << false << 9 << false << 220 << int(Qt::RightToLeft) << false << QSize();
    QTest::newRow("narrow, bold, larger, dark") << true << 12 << true << 260 << int(Qt::LeftToRight) << false << QSize();
    QTest::newRow("room for dice") << false << 9 << false << 900 << int(Qt::LeftToRight) << true << QSize(115, 20);
    QTest::newRow("room for dice, dark, bold") << true << 9 << true << 900 << int(Qt::LeftToRight) << true << QSize(69, 20);
    QTest::newRow("room for dice, right to left") << false << 9 << false << 900 << int(Qt::RightToLeft) << true << QSize(115, 20);
    QTest::newRow("room for dice, narrow") << false << 9 << false << 330 << int(Qt::LeftToRight) << false << QSize(115, 20);
}

// A cell of plain words is drawn with one layout of them, pixel for pixel
// as Qt's delegate draws it through the style (English and German words,
// figures right-aligned, light and dark, bold, elided); a cell whose words
// do not fit is left to the style.
void tst_coachlists::plainCellsLookAsQtPaintsThem()
{
    QFETCH(bool, dark);
    QFETCH(int, points);
    QFETCH(bool, bold);
    QFETCH(int, width);
    QFETCH(int, direction);
    QFETCH(bool, fits);
    QFETCH(QSize, room);

    QTreeWidget list;
    list.setLayoutDirection(Qt::LayoutDirection(direction));
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setColumnCount(3);
    list.header()->setSectionResizeMode(QHeaderView::Stretch);
    QFont font = list.font();
    font.setPointSize(points);
    list.setFont(font);
    if (dark) {
        QPalette palette = list.palette();
        for (auto [role, colour] : {std::pair{QPalette::Base, QColor(0x20, 0x20, 0x20)},
                                     std::pair{QPalette::Window, QColor(0x2a, 0x2a, 0x2a)},
                                     std::pair{QPalette::Text, QColor(0xee, 0xee, 0xee)}})
            palette.setColor(role, colour);
        list.setPalette(palette);
    }
    const std::vector<QStringList> rows{
        {QStringLiteral("Chance (16)"), QStringLiteral("226.36"), QStringLiteral("0")},
        {QStringLiteral("Große Straße"), QStringLiteral("Erwartet (Punkte)"), QStringLiteral("12.70")},
        {QStringLiteral("Wurf 2: behalten 1 3 5"), QStringLiteral("fünf gleiche"), QStringLiteral("3")},
        {QStringLiteral("Roll 2: accepted"), QStringLiteral("keep 1 1"), QStringLiteral("88.88")},
        {QStringLiteral("Dreierpasch (Würfel)"), QString(), QStringLiteral("−4.5")},
    };
    for (const QStringList &texts : rows) {
        auto *item = new QTreeWidgetItem(&list, texts);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (bold) {
            QFont heavy = font;
            heavy.setBold(true);
            for (int c = 0; c < 3; ++c)
                item->setFont(c, heavy);
        }
    }
    // (The cell with the focus is painted by the style, over its row.)
    list.setFocusPolicy(Qt::NoFocus);
    list.resize(width, 160);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    // Every cell painted in place, as the window paints its rows.
    auto paint = [&](QAbstractItemDelegate *delegate) {
        list.setItemDelegate(delegate);
        QImage rows(list.viewport()->size(), QImage::Format_RGB32);
        rows.fill(Qt::red);
        list.viewport()->render(&rows);
        return rows;
    };
    // Both delegates leave the first column the same room, with no icon in
    // it (the coach draws its dice there itself).
    const auto withRoom = [room](QStyleOptionViewItem *option, const QModelIndex &index) {
        if (room.isValid() && index.column() == 0) {
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->decorationSize = room;
        }
    };
    struct Cells : CellCache
    {
        std::function<void(QStyleOptionViewItem *, const QModelIndex &)> more;
        using CellCache::CellCache;
        void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
        {
            CellCache::initStyleOption(option, index);
            more(option, index);
        }
    } cells(nullptr, 0);
    cells.more = withRoom;
    struct Qt_ : QStyledItemDelegate
    {
        std::function<void(QStyleOptionViewItem *, const QModelIndex &)> more;
        void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
        {
            QStyledItemDelegate::initStyleOption(option, index);
            more(option, index);
        }
    } qt;
    qt.more = withRoom;
    const QImage ours = paint(&cells);
    const QImage theirs = paint(&qt);
    list.setItemDelegate(nullptr);
    const QString difference = FirstDifference(ours, theirs);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(cells.PaintedCells() >= 14);
    // The plain path drew them all, the elided words too; where some are
    // to be elided, some are wider than their column.
    QCOMPARE(cells.PlainCells(), cells.PaintedCells());
    bool tooWide = false;
    for (int r = 0; r < list.topLevelItemCount(); ++r)
        for (int c = 0; c < 3; ++c)
            tooWide |= QFontMetrics(list.topLevelItem(r)->font(c)).horizontalAdvance(list.topLevelItem(r)->text(c))
                       > list.header()->sectionSize(c) - (c == 0 && room.isValid() ? room.width() : 0);
    QCOMPARE(tooWide, !fits);
}

QTEST_MAIN(tst_coachlists)
#include "tst_coachlists.moc"
