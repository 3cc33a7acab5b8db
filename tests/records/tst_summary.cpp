// The scoring summary: layout for one to eight players, the figures with
// their leading blank, the five-of-a-kind count and the grid of rules.

#include "RecordsTestSupport.h"

#include "ui/frmSummary.h"
#include "ui/Controls.h"

#include <memory>
#include <QPushButton>
#include <QTest>

using namespace RecordsTest;

namespace {
// A seat's filled slots added up, here rather than by the game.
int SheetSum(int seat)
{
    // Slots count from 1 to 14. An open slot holds -1 and must add nothing, hence the floor at 0:
    // Bob's sheet in figuresAndTarnos gives 2 + 10 + 17 + 50 = 79. The explicit int lets qMax
    // compare the score with the literal whatever integer type Score returns.
    int sum = 0;
    for (int slot = 1; slot <= 14; ++slot)
        sum += qMax<int>(0, Table().Score(seat, slot));
    return sum;
}
} // namespace

// Each test seats players through NewGame, writes scores into the shared Table() and only then
// builds frmSummary, whose labels and lines it looks up by object name. Table() outlives a single
// test, so scores from one case or data row would leak into the next without the reset in init().
class TestSummary : public QObject
{
    Q_OBJECT
private slots:
    // Every case starts from a game without seats.
    void init() { Table() = Game(); }
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per row, so the two names must change together.
    void layoutFollowsPlayerCount_data();
    void layoutFollowsPlayerCount();
    void figuresAndTarnos();
    void freshGameShowsZeros();
    void eightFullPlayers();
    void gridOfRulesForEightPlayers();
    void placedAtOwnersLeftEdgeCentredVertically();
    void windowAndControls();
    void winnerNamed_data();
    void winnerNamed();
};

void TestSummary::layoutFollowsPlayerCount_data()
{
    QTest::addColumn<int>("players");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
    QTest::newRow("seven") << 7;
    QTest::newRow("eight") << 8;
}

void TestSummary::layoutFollowsPlayerCount()
{
    QFETCH(int, players);
    QStringList names;
    for (int p = 1; p <= players; ++p)
        names << modCommon::PlaceholderName(p);
    NewGame(names);

    // The owner is declared before the dialog so that it is destroyed after it. The same order
    // holds in the other tests.
    QWidget owner;
    frmSummary dlg(MakeOwner(owner), Table());
    // The expected coordinates are those for eight seats, and each missing seat takes one row of
    // 240 twips off. With three players the shift is -1200, which puts the OK button at 1920, the
    // height at 2385 and the row of totals at 780 + 720 = 1500.
    const int shift = (players - 8) * 240;

    for (int i = 0; i < 8; ++i) {
        for (const char *array : {"lblName", "lblLeft", "lblRight", "lblBonus", "lblTotal", "lblTarnos"}) {
            const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
            // isHidden() is asked rather than isVisible(), because the dialog is not shown here
            // and isVisible() would be false for the used rows as well. Label indexes start at 0,
            // so with three players rows 3 to 7 must be hidden.
            QCOMPARE(Lbl(&dlg, name)->isHidden(), i >= players);
        }
    }
    for (const char *name : {"lblTotals", "lblTotalLeft", "lblTotalRight", "lblTotalBonus", "lblTotalTotal", "lblTotalTarnos"})
        QCOMPARE(Twips::Top(Lbl(&dlg, QLatin1String(name))), 780 + 240 * players);
    QCOMPARE(Twips::Top(Find(&dlg, QStringLiteral("cmdOK"))), 3120 + shift);
    QCOMPARE(Twips::Height(&dlg), 3585 + shift);
    QCOMPARE(Twips::Width(&dlg), 4575);

    for (int i = 0; i < 14; ++i) {
        auto *line = Find<RuleLine>(&dlg, QStringLiteral("linVert(%1)").arg(i));
        // Of each pair of vertical lines the left one stops at 3000 and the right one at 3015,
        // except that the outermost line, index 0, also runs to 3015.
        const int designedEnd = (i == 0 || i % 2 == 1) ? 3015 : 3000;
        QCOMPARE(line->Y2(), designedEnd + shift);
        QCOMPARE(line->Y1(), i == 0 ? 105 : 120); // the upper ends stay
        // The widget's own geometry is checked besides the stored end points. Its height includes
        // the pixel at the lower end, so one pixel is taken off to arrive at Y2.
        QCOMPARE(Twips::Top(line) + Twips::Height(line) - Twips::PerPixel, designedEnd + shift);
    }
    const int bottomY[4] = {2580, 2595, 3000, 3015};
    for (int i = 0; i < 4; ++i) {
        auto *line = Find<RuleLine>(&dlg, QStringLiteral("linBottom(%1)").arg(i));
        QCOMPARE(line->Y1(), bottomY[i] + shift);
        QCOMPARE(line->Y2(), bottomY[i] + shift);
        QCOMPARE(Twips::Top(line), bottomY[i] + shift);
    }
    // The rules above the heads do not move.
    QCOMPARE(Find<RuleLine>(&dlg, QStringLiteral("Line3"))->Y1(), 480);

    // The names of the labels that do not fit go into the failure message, so a failing row tells
    // which ones to look at.
    QVERIFY2(LabelsTooSmall(&dlg).isEmpty(), qPrintable(LabelsTooSmall(&dlg).join(QStringLiteral(", "))));
}

void TestSummary::figuresAndTarnos()
{
    NewGame({QStringLiteral("Ann"), QStringLiteral("< Player 2 >"), QStringLiteral("Bob")});
    // Ann: Left 63 with its bonus, Tarno scored and two jokers after it.
    const qint16 ann[14] = {3, 6, 9, 12, 15, 18, 20, 25, 25, 30, 40, 50, 22, 35 + 200};
    // Seat 2: Tarno filled with 0, so no joker could follow; Left bonus only.
    const qint16 two[14] = {4, 8, 12, 16, 5, 18, 0, 0, 25, 30, 0, 0, 17, 35};
    // Bob, in the middle of his game: open categories add nothing.
    const qint16 bob[14] = {-1, 2, -1, -1, 10, -1, 17, -1, -1, -1, -1, 50, -1, 0};
    for (int slot = 1; slot <= 14; ++slot) {
        // The arrays start at 0 and the slots at 1. All scores have to be in before the dialog is
        // built below, since nothing refreshes its captions afterwards.
        Table().SetScore(1, slot, ann[slot - 1]);
        Table().SetScore(2, slot, two[slot - 1]);
        Table().SetScore(3, slot, bob[slot - 1]);
    }

    QWidget owner;
    frmSummary dlg(MakeOwner(owner), Table());
    auto caption = [&](const char *array, int i) {
        return Lbl(&dlg, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i))->Caption();
    };

    QCOMPARE(caption("lblName", 0), QStringLiteral("Ann"));
    QCOMPARE(caption("lblName", 1), QStringLiteral("Player 2"));
    QCOMPARE(caption("lblName", 2), QStringLiteral("Bob"));

    // Columns are Left, Right, Bonus, Total and Tarnos. Left adds slots 1 to 6, Right slots 7 to
    // 13, and Bonus is slot 14. For Ann that is 63, 212 and 235, together 510; her three Tarnos
    // are the 50 in slot 12 plus two jokers at 100 each. Seat 2 has 0 in slot 12 and so counts
    // none, while Bob's 50 without jokers counts one.
    const QStringList expected[3] = {
        {QStringLiteral(" 63"), QStringLiteral(" 212"), QStringLiteral(" 235"), QStringLiteral(" 510"), QStringLiteral(" 3")},
        {QStringLiteral(" 63"), QStringLiteral(" 72"), QStringLiteral(" 35"), QStringLiteral(" 170"), QStringLiteral(" 0")},
        {QStringLiteral(" 12"), QStringLiteral(" 67"), QStringLiteral(" 0"), QStringLiteral(" 79"), QStringLiteral(" 1")},
    };
    const char *arrays[5] = {"lblLeft", "lblRight", "lblBonus", "lblTotal", "lblTarnos"};
    for (int p = 0; p < 3; ++p) {
        for (int c = 0; c < 5; ++c)
            QCOMPARE(caption(arrays[c], p), expected[p].at(c));
        // The total is checked a second time against a sum made from the raw slots, so a mistake
        // in the table of expected texts cannot hide one in the dialog. Row p belongs to seat p +
        // 1.
        QCOMPARE(caption("lblTotal", p), QLatin1Char(' ') + QString::number(SheetSum(p + 1)));
    }
    // The bottom row adds up the seats column by column: 63 + 63 + 12 = 138 on the left and 510 +
    // 170 + 79 = 759 for the totals.
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTotalLeft"))->Caption(), QStringLiteral(" 138"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTotalRight"))->Caption(), QStringLiteral(" 351"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTotalBonus"))->Caption(), QStringLiteral(" 270"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTotalTotal"))->Caption(), QStringLiteral(" 759"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTotalTarnos"))->Caption(), QStringLiteral(" 4"));

    // Figures stand right-aligned under their heads.
    for (const char *array : arrays)
        QVERIFY(Lbl(&dlg, QStringLiteral("%1(0)").arg(QLatin1String(array)))->Alignment() & Qt::AlignRight);
    QVERIFY(Lbl(&dlg, QStringLiteral("lblTotalTarnos"))->Alignment() & Qt::AlignRight);
}

void TestSummary::freshGameShowsZeros()
{
    NewGame({QStringLiteral("< Player 1 >")});
    QWidget owner;
    frmSummary dlg(MakeOwner(owner), Table());
    // A new sheet has only open slots, and these must show as 0 with the leading blank, not as -1
    // or an empty text.
    for (const char *array : {"lblLeft", "lblRight", "lblBonus", "lblTotal", "lblTarnos"})
        QCOMPARE(Lbl(&dlg, QStringLiteral("%1(0)").arg(QLatin1String(array)))->Caption(), QStringLiteral(" 0"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTotalTotal"))->Caption(), QStringLiteral(" 0"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblName(0)"))->Caption(), QStringLiteral("Player 1"));
}

void TestSummary::eightFullPlayers()
{
    QStringList names;
    for (int p = 1; p <= 8; ++p)
        names << modCommon::PlaceholderName(p);
    NewGame(names);
    // A total of 1270 on every seat, with nine jokers after the Tarno.
    const qint16 best[14] = {5, 10, 15, 20, 25, 30, 30, 30, 25, 30, 40, 50, 25, 935};
    for (int p = 1; p <= 8; ++p)
        for (int slot = 1; slot <= 14; ++slot)
            Table().SetScore(p, slot, best[slot - 1]);

    QWidget owner;
    frmSummary dlg(MakeOwner(owner), Table());
    // Left gives 105, Right 230 and slot 14 gives 935, which is the 35 for Left plus nine jokers
    // at 100. The Tarno itself makes the count ten, and eight equal seats give 10160, 7480 and 80
    // in the bottom row.
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTotal(7)"))->Caption(), QStringLiteral(" 1270"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTarnos(7)"))->Caption(), QStringLiteral(" 10"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTotalTotal"))->Caption(), QStringLiteral(" 10160"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTotalBonus"))->Caption(), QStringLiteral(" 7480"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTotalTarnos"))->Caption(), QStringLiteral(" 80"));
    // The widest figures still fit their labels.
    QVERIFY2(LabelsTooSmall(&dlg).isEmpty(), qPrintable(LabelsTooSmall(&dlg).join(QStringLiteral(", "))));
}

void TestSummary::gridOfRulesForEightPlayers()
{
    QStringList names;
    for (int p = 1; p <= 8; ++p)
        names << modCommon::PlaceholderName(p);
    NewGame(names);
    QWidget owner;
    frmSummary dlg(MakeOwner(owner), Table());

    // The lines come in pairs 15 twips apart, one pair at each column edge. The name column is the
    // widest, and the last column is wider than the ones between.
    const int x[14] = {105, 120, 1320, 1335, 1920, 1935, 2520, 2535, 3120, 3135, 3720, 3735, 4440, 4455};
    for (int i = 0; i < 14; ++i) {
        auto *line = Find<RuleLine>(&dlg, QStringLiteral("linVert(%1)").arg(i));
        QCOMPARE(line->X1(), x[i]);
        QCOMPARE(line->X2(), x[i]);
        QCOMPARE(line->Y1(), i == 0 ? 105 : 120);
        QCOMPARE(line->Y2(), (i == 0 || i % 2 == 1) ? 3015 : 3000);
    }
    for (int i = 0; i < 4; ++i) {
        auto *line = Find<RuleLine>(&dlg, QStringLiteral("linBottom(%1)").arg(i));
        QCOMPARE(line->X1(), 120);
        QCOMPARE(line->X2(), 4440);
    }
    struct Rule { int x1, y, x2; };
    // These four lines are named Line1 to Line4, counted from 1 and without brackets, unlike the
    // indexed ones above. A single y is enough because both ends must lie at the same height.
    const Rule fixed[4] = {{105, 105, 4455}, {120, 120, 4455}, {120, 480, 4440}, {120, 495, 4440}};
    for (int i = 0; i < 4; ++i) {
        auto *line = Find<RuleLine>(&dlg, QStringLiteral("Line%1").arg(i + 1));
        QCOMPARE(line->X1(), fixed[i].x1);
        QCOMPARE(line->Y1(), fixed[i].y);
        QCOMPARE(line->Y2(), fixed[i].y);
        QCOMPARE(line->X2(), fixed[i].x2);
    }
}

void TestSummary::placedAtOwnersLeftEdgeCentredVertically()
{
    NewGame({QStringLiteral("Ann"), QStringLiteral("Bob")});
    QWidget owner;
    // The owner gets its geometry before the dialog is built, because the position is read right
    // after construction, without a show().
    MakeOwner(owner);
    frmSummary dlg(&owner, Table());
    QCOMPARE(dlg.x(), owner.frameGeometry().x());
    // For a window, x() and y() include the frame, so they are compared with the owner's
    // frameGeometry() and not with its geometry().
    const int expectedTop = owner.frameGeometry().y() + (owner.frameGeometry().height() - dlg.height()) / 2;
    QCOMPARE(dlg.y(), expectedTop);
    // Two players leave out six rows: 3585 - 1440 = 2145 twips, converted to pixels. The centring
    // above depends on this reduced height.
    QCOMPARE(dlg.height(), Twips::ToPx(3585 - 6 * 240));
}

void TestSummary::windowAndControls()
{
    NewGame({QStringLiteral("Ann"), QStringLiteral("Bob")});
    QWidget owner;
    frmSummary dlg(MakeOwner(owner), Table());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Tarno - Scoring Summary"));
    // The class name comes from the meta-object, so this holds only while frmSummary carries its
    // own Q_OBJECT; without it the name of a base class would be reported.
    QCOMPARE(QString::fromLatin1(dlg.metaObject()->className()), QStringLiteral("frmSummary"));
    auto *ok = Find<QPushButton>(&dlg, QStringLiteral("cmdOK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTarnoLbl"))->Caption(), QStringLiteral("Tarnos:"));
    QCOMPARE(Lbl(&dlg, QStringLiteral("lblTotals"))->Caption(), QStringLiteral("Totals:"));

    // show() returns at once, whereas exec() would block before the click could be made. The click
    // takes effect synchronously, so the state can be checked without running an event loop.
    dlg.show();
    QVERIFY(dlg.isVisible());
    ok->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TestSummary::winnerNamed_data()
{
    QTest::addColumn<QStringList>("players");
    // Per seat its total; a negative one: the sheet still has open
    // categories (the total is its absolute value).
    QTest::addColumn<QList<int>>("totals");
    // Caption and spoken text are separate columns because they differ when the names are too long
    // for the label, as in the last row.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("said");

    const QStringList three{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")};
    QTest::newRow("first seat wins") << three << QList<int>{200, 150, 180}
                                     << "Winner: Ann, total 200." << "Winner: Ann, total 200.";
    QTest::newRow("last seat wins") << three << QList<int>{120, 150, 181}
                                    << "Winner: Cy, total 181." << "Winner: Cy, total 181.";
    QTest::newRow("two share the top") << three << QList<int>{200, 100, 200}
                                       << "Winners: Ann and Cy, total 200 each."
                                       << "Winners: Ann and Cy, total 200 each.";
    QTest::newRow("all three tie") << three << QList<int>{90, 90, 90}
                                   << "Winners: Ann, Bob and Cy, total 90 each."
                                   << "Winners: Ann, Bob and Cy, total 90 each.";
    QTest::newRow("a computer and a placeholder")
        << QStringList{QStringLiteral("< Player 1 >"), QStringLiteral("< Computer >")} << QList<int>{210, 240}
        << "Winner: Computer 2, total 240." << "Winner: Computer 2, total 240.";
    // Open categories on any sheet change the wording from "Winner" to "Leading". Cy's sheet is
    // finished here, yet Bob's 55 still leads.
    QTest::newRow("in the middle of a game") << three << QList<int>{-40, -55, 30}
                                             << "Leading: Bob, total 55." << "Leading: Bob, total 55.";
    QTest::newRow("tied in the middle") << three << QList<int>{-60, -60, -12}
                                        << "Leading: Ann and Bob, total 60 each."
                                        << "Leading: Ann and Bob, total 60 each.";
    // All seats are level at 0, but no tie is announced: both texts stay empty.
    QTest::newRow("nothing entered yet") << three << QList<int>{0, 0, 0} << "" << "";
    const QStringList eight{QStringLiteral("Alexandrina"), QStringLiteral("Bartholomew"), QStringLiteral("Cornelius"),
                            QStringLiteral("Desdemona"), QStringLiteral("Evangeline"), QStringLiteral("Florentina"),
                            QStringLiteral("Gwendolyn"), QStringLiteral("Hieronymus")};
    // The parentheses matter: QList<int>(8, 75) is eight times 75, while braces would make a list
    // of the two numbers 8 and 75. The label falls back to the number of seats, and the spoken
    // text still names all eight.
    QTest::newRow("eight long names tied") << eight << QList<int>(8, 75)
        << "Winners: 8 seats tied, total 75 each."
        << "Winners: Alexandrina, Bartholomew, Cornelius, Desdemona, Evangeline, Florentina, Gwendolyn and "
           "Hieronymus, total 75 each.";
}

// The caption under the table names every seat that shares the top total,
// and the button that has the focus says it to a screen reader.
void TestSummary::winnerNamed()
{
    QFETCH(QStringList, players);
    QFETCH(QList<int>, totals);
    QFETCH(QString, caption);
    QFETCH(QString, said);
    NewGame(players);
    for (int p = 1; p <= totals.size(); ++p) {
        const int total = totals.at(p - 1);
        if (total == 0)
            continue; // every category open
        // The total is set first and slot 13 opened afterwards, so that the sheet counts as
        // unfinished. The expected texts rely on slot 13 carrying no points at that moment: -55
        // must still read as 55.
        SetTotal(p, qAbs(total));
        if (total < 0)
            Table().SetScore(p, 13, -1);
    }
    QWidget owner;
    frmSummary dlg(MakeOwner(owner), Table());
    CaptionLabel *winner = Lbl(&dlg, QStringLiteral("lblWinner"));
    QVERIFY(winner);
    QCOMPARE(winner->Caption(), caption);
    QCOMPARE(dlg.WinnerText(), said);
    // The full text, not the shortened caption, has to reach the button's description.
    QCOMPARE(Find<QPushButton>(&dlg, QStringLiteral("cmdOK"))->accessibleDescription(), said);
    QVERIFY2(LabelsTooSmall(&dlg).isEmpty(), qPrintable(LabelsTooSmall(&dlg).join(QStringLiteral(", "))));
    // Beside the OK button, whatever the number of rows.
    auto *ok = Find<QPushButton>(&dlg, QStringLiteral("cmdOK"));
    // bottom() and right() name the last pixel inside a rectangle, so a strict comparison means
    // fully inside the dialog and clear of the button. The last two checks require the label to
    // span at least the button's height.
    QVERIFY(winner->geometry().bottom() < dlg.height());
    QVERIFY(winner->geometry().right() < ok->geometry().left());
    QVERIFY(winner->geometry().top() <= ok->geometry().top());
    QVERIFY(winner->geometry().bottom() >= ok->geometry().bottom());
}

// The macro supplies main() with the application object that widgets need before they can be
// created. The moc output is included below because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestSummary)
#include "tst_summary.moc"
