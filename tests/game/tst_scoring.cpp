// What five dice are worth in each category, with every state of the Tarno
// slot and of the bonus slot that changes the answer.

#include "RuleSheets.h"

#include "game/Scoring.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using namespace Scoring;

// Checks how a roll of five dice scores, in two ways: picked rolls with their expected score and
// bonus written out, and sweeps over all 7776 rolls that test first the range of the results, then
// their agreement with the rules as RuleSheets states them. Both ways build a sheet with Row, pass
// it with the dice and a category number to ScoreCategory, and read back the two numbers it
// writes. The tests share no state, so each can run alone. The metatype declared here lets a roll
// travel as a column of test data.
Q_DECLARE_METATYPE(Scoring::Dice)

namespace {

// Keeps the dice in the order given, so a test can pass an unsorted roll such as 6 2 4 3 5. The
// casts are needed because braces refuse to narrow an int to qint16.
Dice D(int a, int b, int c, int d, int e) { return Dice{qint16(a), qint16(b), qint16(c), qint16(d), qint16(e)}; }

// A row with every category open, the Tarno slot and the bonus slot as given,
// and the Left section filled so that its filled slots add up to upperSum.
SheetRow Row(int tarnoSlot, int bonusSlot, int upperSum = -1)
{
    SheetRow row{};
    // -1 marks an open category, as distinct from one filled with a zero. The Tarno slot is among
    // these thirteen, so its own value has to be set after the loop.
    for (int s = 1; s <= 13; ++s)
        row[std::size_t(s)] = -1;
    row[Tarno] = qint16(tarnoSlot);
    // Holds the bonuses given so far as one sum: 35 for the Left section, 100 for a joker, so 135
    // is one of each.
    row[BonusSlot] = qint16(bonusSlot);
    // An upperSum of 0 is not the default -1: it fills Sixes and Fives with zeros, while -1 leaves
    // both open.
    if (upperSum >= 0) {
        // Sixes and Fives hold the sum; Threes stays open for the test.
        row[Sixes] = qint16(qMin(upperSum, 30));
        // 48 becomes 30 and 18, 60 becomes 30 and 30. A sum of 70 puts 40 in Fives, more than five
        // dice can give there; only the total matters to these tests.
        row[Fives] = qint16(upperSum - row[Sixes]);
    }
    return row;
}

} // namespace

// Qt Test runs the private slots as tests. One whose name ends in _data fills the table for its
// namesake, which then runs once for each row.
class tst_scoring : public QObject
{
    Q_OBJECT
private slots:
    void scoreCategory_data();
    void scoreCategory();
    void everyCategoryOfEveryRollIsBounded();
    void everyCategoryOfEveryRollAsStated();
    void helpers();
    void namesAndTips_data();
    void namesAndTips();
};

void tst_scoring::scoreCategory_data()
{
    // Every row below must stream its values in this order and with exactly these types, hence the
    // int() around the category names.
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<int>("tarnoSlot");
    QTest::addColumn<int>("bonusSlot");
    QTest::addColumn<int>("upperSum");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("bonus");

    const int open = -1;
    // A full house, Tarno open, no Left bonus yet.
    const Dice fh = D(3, 3, 3, 5, 5);
    // The 25 is fixed; the dice themselves add up to 19.
    QTest::newRow("33355 full house") << fh << open << 0 << -1 << int(FullHouse) << 25 << 0;
    // Three of a kind counts all five dice, 3+3+3+5+5 = 19, and not the three alike alone, which
    // would give 9.
    QTest::newRow("33355 three of a kind") << fh << open << 0 << -1 << int(ThreeOfAKind) << 19 << 0;
    QTest::newRow("33355 chance") << fh << open << 0 << -1 << int(Chance) << 19 << 0;
    QTest::newRow("33355 threes") << fh << open << 0 << -1 << int(Threes) << 9 << 0;
    QTest::newRow("33355 fives") << fh << open << 0 << -1 << int(Fives) << 10 << 0;
    QTest::newRow("33355 four of a kind") << fh << open << 0 << -1 << int(FourOfAKind) << 0 << 0;
    QTest::newRow("33355 small straight") << fh << open << 0 << -1 << int(SmallStraight) << 0 << 0;
    QTest::newRow("33355 large straight") << fh << open << 0 << -1 << int(LargeStraight) << 0 << 0;
    QTest::newRow("33355 tarno") << fh << open << 0 << -1 << int(Tarno) << 0 << 0;

    // Five of a kind with the Tarno slot still open: no joker.
    const Dice five = D(2, 2, 2, 2, 2);
    // The bonus stays 0 because the slot is judged as it stood before this entry: the roll that
    // earns the 50 is not a joker itself.
    QTest::newRow("22222 tarno") << five << open << 0 << -1 << int(Tarno) << 50 << 0;
    QTest::newRow("22222 three of a kind") << five << open << 0 << -1 << int(ThreeOfAKind) << 10 << 0;
    QTest::newRow("22222 four of a kind") << five << open << 0 << -1 << int(FourOfAKind) << 10 << 0;
    QTest::newRow("22222 twos") << five << open << 0 << -1 << int(Twos) << 10 << 0;
    QTest::newRow("22222 chance") << five << open << 0 << -1 << int(Chance) << 10 << 0;
    // Five alike do not pass for a pair and a three.
    QTest::newRow("22222 full house") << five << open << 0 << -1 << int(FullHouse) << 0 << 0;
    QTest::newRow("22222 small straight") << five << open << 0 << -1 << int(SmallStraight) << 0 << 0;
    QTest::newRow("22222 large straight") << five << open << 0 << -1 << int(LargeStraight) << 0 << 0;
    QTest::newRow("22222 ones") << five << open << 0 << -1 << int(Ones) << 0 << 0;

    // The joker: Tarno slot holds 50.
    QTest::newRow("joker twos") << five << 50 << 0 << -1 << int(Twos) << 10 << 100;
    QTest::newRow("joker three of a kind") << five << 50 << 0 << -1 << int(ThreeOfAKind) << 10 << 100;
    QTest::newRow("joker four of a kind") << five << 50 << 0 << -1 << int(FourOfAKind) << 10 << 100;
    QTest::newRow("joker chance") << five << 50 << 0 << -1 << int(Chance) << 10 << 100;
    // A joker pays only on top of a score. Twos hold no ones, so the entry is worth 0 and the 100
    // is withheld.
    QTest::newRow("joker needs a score: ones") << five << 50 << 0 << -1 << int(Ones) << 0 << 0;
    QTest::newRow("joker full house") << five << 50 << 0 << -1 << int(FullHouse) << 0 << 0;
    QTest::newRow("joker small straight") << five << 50 << 0 << -1 << int(SmallStraight) << 0 << 0;
    QTest::newRow("joker large straight") << five << 50 << 0 << -1 << int(LargeStraight) << 0 << 0;
    // 135 already includes an earlier joker's 100. Unlike the Left bonus, the joker's is paid
    // again for each further five of a kind.
    QTest::newRow("joker after a Left bonus") << five << 50 << 135 << -1 << int(Chance) << 10 << 100;
    // Tarno slot filled with a zero: no joker anywhere.
    QTest::newRow("tarno zero chance") << five << 0 << 0 << -1 << int(Chance) << 10 << 0;
    QTest::newRow("tarno zero twos") << five << 0 << 0 << -1 << int(Twos) << 10 << 0;
    QTest::newRow("tarno zero four of a kind") << five << 0 << 0 << -1 << int(FourOfAKind) << 10 << 0;

    const Dice four = D(4, 4, 4, 4, 6);
    QTest::newRow("44446 four of a kind") << four << open << 0 << -1 << int(FourOfAKind) << 22 << 0;
    QTest::newRow("44446 three of a kind") << four << open << 0 << -1 << int(ThreeOfAKind) << 22 << 0;
    QTest::newRow("44446 full house") << four << open << 0 << -1 << int(FullHouse) << 0 << 0;
    // A 50 in the Tarno slot is not enough for a joker; the roll itself must be five alike.
    QTest::newRow("44446 four of a kind, tarno 50") << four << 50 << 0 << -1 << int(FourOfAKind) << 22 << 0;

    QTest::newRow("12345 large") << D(1, 2, 3, 4, 5) << open << 0 << -1 << int(LargeStraight) << 35 << 0;
    QTest::newRow("12345 small") << D(1, 2, 3, 4, 5) << open << 0 << -1 << int(SmallStraight) << 30 << 0;
    // The dice are out of order on purpose: a straight must be found wherever its faces lie.
    QTest::newRow("23456 large") << D(6, 2, 4, 3, 5) << open << 0 << -1 << int(LargeStraight) << 35 << 0;
    QTest::newRow("23456 small") << D(6, 2, 4, 3, 5) << open << 0 << -1 << int(SmallStraight) << 30 << 0;
    // The second 4 must not break the run 1-2-3-4.
    QTest::newRow("12344 small") << D(4, 1, 2, 3, 4) << open << 0 << -1 << int(SmallStraight) << 30 << 0;
    QTest::newRow("12344 large") << D(4, 1, 2, 3, 4) << open << 0 << -1 << int(LargeStraight) << 0 << 0;
    // The run 3-4-5-6 counts though the lone 1 stands apart from it.
    QTest::newRow("13456 small") << D(1, 3, 4, 5, 6) << open << 0 << -1 << int(SmallStraight) << 30 << 0;
    QTest::newRow("13456 large") << D(1, 3, 4, 5, 6) << open << 0 << -1 << int(LargeStraight) << 0 << 0;
    // Five different faces, but the missing 4 leaves runs of three and two, too short for either
    // straight.
    QTest::newRow("12356 small") << D(1, 2, 3, 5, 6) << open << 0 << -1 << int(SmallStraight) << 0 << 0;
    QTest::newRow("12356 large") << D(1, 2, 3, 5, 6) << open << 0 << -1 << int(LargeStraight) << 0 << 0;
    QTest::newRow("11111 full house") << D(1, 1, 1, 1, 1) << open << 0 << -1 << int(FullHouse) << 0 << 0;

    // The Left bonus: filled Left slots add up to 60.
    const Dice threes = D(3, 3, 3, 1, 2);
    // 60 + 9 = 69 reaches the 63 that the Left bonus asks for.
    QTest::newRow("left bonus due") << threes << open << 0 << 60 << int(Threes) << 9 << 35;
    // A bonus slot of 100 holds a joker's bonus only, so the 35 is still owed. A test for a merely
    // nonzero slot would get this wrong.
    QTest::newRow("left bonus due after a joker bonus") << threes << open << 100 << 60 << int(Threes) << 9 << 35;
    QTest::newRow("left bonus given") << threes << open << 35 << 60 << int(Threes) << 9 << 0;
    // 135 has the 35 within it, so nothing more is due.
    QTest::newRow("left bonus given, with jokers") << threes << open << 135 << 60 << int(Threes) << 9 << 0;
    // 53 + 9 = 62, one point short.
    QTest::newRow("left section short of 63") << threes << open << 0 << 53 << int(Threes) << 9 << 0;
    // The entry scores 3+3+3+1+2 = 12, but points of the right section do not count towards 63.
    QTest::newRow("left bonus not for the right section") << threes << open << 0 << 60 << int(ThreeOfAKind) << 12 << 0;
    // 57 + 6 = 63: the limit itself is enough.
    QTest::newRow("exactly 63") << D(3, 3, 1, 1, 2) << open << 0 << 57 << int(Threes) << 6 << 35;
    // Joker and Left bonus in one entry: 4 4 4 4 4 in Fours with 48 already.
    QTest::newRow("joker plus left bonus") << D(4, 4, 4, 4, 4) << 50 << 0 << 48 << int(Fours) << 20 << 135;
    QTest::newRow("category outside 1..13") << fh << open << 0 << -1 << 14 << 0 << 0;
}

void tst_scoring::scoreCategory()
{
    QFETCH(Dice, dice);
    QFETCH(int, tarnoSlot);
    QFETCH(int, bonusSlot);
    QFETCH(int, upperSum);
    QFETCH(int, category);
    QFETCH(int, score);
    QFETCH(int, bonus);

    // -7 is no expected result, so a value that ScoreCategory left unwritten would show, above all
    // for category 14, where zeros must be written.
    qint16 s = -7;
    qint16 b = -7;
    ScoreCategory(dice, Row(tarnoSlot, bonusSlot, upperSum), qint16(category), s, b);
    QCOMPARE(int(s), score);
    QCOMPARE(int(b), bonus);
}

// Over all 7776 rolls: every score is one the category can hold and the bonus
// is one of 0, 35, 100, 135; a five of a kind is never a straight or full house.
void tst_scoring::everyCategoryOfEveryRollIsBounded()
{
    // In turn: nothing filled; a joker possible with the Left bonus within reach; the Tarno slot
    // zeroed with the Left bonus already given.
    const SheetRow rows[] = {Row(-1, 0), Row(50, 0, 60), Row(0, 35, 60)};
    int checked = 0;
    for (int n = 0; n < 7776; ++n) {
        Dice dice;
        int m = n;
        // Reads n as five base-6 digits, lowest first, so each n from 0 to 7775 is a different
        // roll: 0 gives 1 1 1 1 1, and 8 gives 3 2 1 1 1.
        for (auto &f : dice) {
            f = qint16(m % 6 + 1);
            m /= 6;
        }
        for (const SheetRow &row : rows) {
            // Filled slots are asked for too: with an upperSum of 60, Fives and Sixes are closed
            // and still have to give results within bounds.
            for (qint16 k = 1; k <= 13; ++k) {
                qint16 s, b;
                ScoreCategory(dice, row, k, s, b);
                QVERIFY(b == 0 || b == 35 || b == 100 || b == 135);
                // Holds for the Left bonus as well: a zero added to 60 cannot reach 63.
                if (s == 0)
                    QVERIFY2(b == 0, "a bonus without a score");
                switch (k) {
                case FullHouse: QVERIFY(s == 0 || s == 25); break;
                case SmallStraight: QVERIFY(s == 0 || s == 30); break;
                case LargeStraight: QVERIFY(s == 0 || s == 35); break;
                case Tarno: QVERIFY(s == 0 || s == 50); break;
                case Chance: QVERIFY(s >= 5 && s <= 30); break;
                default:
                    // Categories 1 to 6 give a multiple of their face, at most five times it;
                    // Fours can reach 20. The two of-a-kind categories are left, whose sum of five
                    // dice lies between 5 and 30 unless they score nothing.
                    if (k <= 6)
                        QVERIFY(s % k == 0 && s <= 5 * k);
                    else
                        QVERIFY(s == 0 || (s >= 5 && s <= 30));
                }
                ++checked;
            }
        }
    }
    // 303,264 in all, which shows that no loop was skipped or cut short.
    QCOMPARE(checked, 7776 * 3 * 13);
}

// Over all 7776 rolls, every category against its statement from the counts
// of faces (RuleSheets), with the Tarno slot open, zero and 50 and with the
// Left bonus out of reach, due, given and reached with Left boxes open.
void tst_scoring::everyCategoryOfEveryRollAsStated()
{
    // With 55 filled, three threes make 64 and earn the bonus while two make 61 and do not. The
    // rows with 63 or 70 and a 35 in the bonus slot check that it is not paid again while Ones to
    // Fours are still open.
    const SheetRow rows[] = {Row(-1, 0),        Row(0, 0, 60),      Row(50, 0),         Row(50, 0, 55),
                             Row(50, 100, 60),  Row(-1, 35, 60),    Row(50, 135, 60),   Row(-1, 35, 63),
                             Row(50, 135, 70),  Row(0, 35, 63)};
    for (int n = 0; n < 7776; ++n) {
        Dice dice;
        int m = n;
        for (auto &f : dice) {
            f = qint16(m % 6 + 1);
            m /= 6;
        }
        for (const SheetRow &row : rows) {
            for (qint16 k = 1; k <= 13; ++k) {
                qint16 s = -7, b = -7;
                ScoreCategory(dice, row, k, s, b);
                const RuleSheets::Stated e = RuleSheets::StatedOutcome(dice, row, k);
                // The text is built only on a mismatch, since this line is reached about a million
                // times; QFAIL then ends the test at the first one.
                if (s != e.score || b != e.bonus) {
                    const QString what = QStringLiteral("%1%2%3%4%5, Tarno slot %6, bonus slot %7, category %8: %9 + %10, stated %11 + %12")
                        .arg(dice[0]).arg(dice[1]).arg(dice[2]).arg(dice[3]).arg(dice[4])
                        .arg(row[Tarno]).arg(row[BonusSlot]).arg(k).arg(s).arg(b).arg(e.score).arg(e.bonus);
                    QFAIL(qPrintable(what));
                }
            }
        }
    }
}

void tst_scoring::helpers()
{
    FaceCounts count;
    // The counts are indexed by the face itself, and a face not rolled must come out as 0, as the
    // check of count[2] shows.
    CountFaces(D(6, 1, 6, 3, 6), count);
    QCOMPARE(int(count[6]), 3);
    QCOMPARE(int(count[1]), 1);
    QCOMPARE(int(count[2]), 0);
    QCOMPARE(int(UpperScore(count, 6)), 18);
    // Met by the three sixes; the next check is met by the single 1 and the single 3.
    QVERIFY(HasExactly(count, 3));
    QVERIFY(HasExactly(count, 1));
    QVERIFY(!HasExactly(count, 2)); // a count above n does not satisfy it
    QCOMPARE(int(SumOfDice(D(6, 1, 6, 3, 6))), 22);
}

void tst_scoring::namesAndTips_data()
{
    // The rows give categories as plain numbers, which ties each text to its number as well as to
    // its name.
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<Dice>("meets"); // a roll that meets the category
    QTest::newRow("ones") << 1 << "Ones" << "Score total of ones showing." << D(1, 1, 2, 3, 4);
    QTest::newRow("twos") << 2 << "Twos" << "Score total of twos showing." << D(2, 1, 2, 3, 4);
    QTest::newRow("threes") << 3 << "Threes" << "Score total of threes showing." << D(3, 1, 2, 3, 4);
    QTest::newRow("fours") << 4 << "Fours" << "Score total of fours showing." << D(4, 1, 2, 3, 4);
    QTest::newRow("fives") << 5 << "Fives" << "Score total of fives showing." << D(5, 1, 2, 3, 4);
    QTest::newRow("sixes") << 6 << "Sixes" << "Score total of sixes showing." << D(6, 1, 2, 3, 4);
    QTest::newRow("three of a kind") << 7 << "Three of a Kind" << "Three of one die type. (Score total of die showing.)"
                                     << D(5, 5, 5, 1, 2);
    QTest::newRow("four of a kind") << 8 << "Four of a Kind" << "Four of one die type. (Score total of die showing.)"
                                    << D(5, 5, 5, 5, 2);
    QTest::newRow("full house") << 9 << "Full House" << "Two of a kind + three of a kind. (Score 25.)" << D(2, 2, 6, 6, 6);
    QTest::newRow("small straight") << 10 << "Small Straight" << "1-2-3-4, 2-3-4-5, or 3-4-5-6. (Score 30.)"
                                    << D(3, 4, 5, 6, 6);
    QTest::newRow("large straight") << 11 << "Large Straight" << "1-2-3-4-5 or 2-3-4-5-6. (Score 35.)" << D(2, 3, 4, 5, 6);
    QTest::newRow("tarno") << 12 << "Tarno" << "Five of one die type. (Score 50.)" << D(4, 4, 4, 4, 4);
    QTest::newRow("chance") << 13 << "Chance" << "Score total of die showing." << D(1, 2, 2, 5, 6);
    QTest::newRow("none below") << 0 << "" << "" << D(1, 2, 2, 5, 6);
    QTest::newRow("none above") << 14 << "" << "" << D(1, 2, 2, 5, 6);
}

// The names and tooltips the scoreboard shows; a tooltip that names the
// category's points names what the category scores.
void tst_scoring::namesAndTips()
{
    QFETCH(int, category);
    QFETCH(QString, name);
    QFETCH(QString, tip);
    QFETCH(Dice, meets);
    QCOMPARE(CategoryName(category), name);
    QCOMPARE(CategoryTip(category), tip);
    // Digits are required after "Score", so "(Score 25.)" matches and "(Score total of die
    // showing.)" does not. Only Full House, the two straights and Tarno go on to be scored; for
    // the other rows the roll is unused.
    const QRegularExpressionMatch points = QRegularExpression(QStringLiteral("\\(Score (\\d+)\\.\\)")).match(tip);
    if (points.hasMatch()) {
        qint16 s = 0, b = 0;
        // With every category open no joker can arise, so 4 4 4 4 4 is worth the plain 50 its
        // tooltip names.
        ScoreCategory(meets, Row(-1, 0), qint16(category), s, b);
        QCOMPARE(int(s), points.captured(1).toInt());
    }
}

// No application object is made, as nothing here needs an event loop. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(tst_scoring)
#include "tst_scoring.moc"
