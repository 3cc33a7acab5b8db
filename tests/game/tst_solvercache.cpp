// The solved table kept between runs: read only when whole and of these
// rules, otherwise solved again and written anew; a file in any other state
// is never trusted and never stops the solver.

#include "game/RuleSet.h"
#include "game/Solver.h"
#include "game/SolverCache.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <limits>
#include <functional>

using namespace Solve;

namespace {

// A game of a few categories (Left and Right, the five-of-a-kind box and so
// its joker, the Left bonus within reach): solved in moments.
RuleSet SmallGame() { return RuleSet::Tarno().only(0x0001 | 0x0002 | 0x0004 | 0x0040 | 0x0800 | 0x1000); }
// Swaps bit 0x0004 of SmallGame for 0x0008 and keeps the other five, so the two games give files
// of equal length that differ in rules and contents.
RuleSet OtherSmallGame() { return RuleSet::Tarno().only(0x0001 | 0x0002 | 0x0008 | 0x0040 | 0x0800 | 0x1000); }

// A file that cannot be opened gives an empty array, just as an empty file does. Callers that need
// a real file therefore compare its size or contents as well.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate drops whatever a longer earlier file held. QFile creates no folders, so the caller must
// make the folder first. A short write counts as failure.
bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The file a solver of these rules writes after solving.
QByteArray SolvedFile(const RuleSet &rules, const QString &path)
{
    Solver s(rules);
    s.setCacheFile(path);
    s.solveAsync();
    // Solving runs in the background, so the file may be read only after this wait.
    s.waitUntilReady();
    return ReadAll(path);
}

// Copies the value in the machine's own byte order to any offset, aligned or not; at + 4 must not
// pass the end. The non-const data() detaches the array first, so a copy made from the good file
// can be changed without touching the original.
void Put32(QByteArray &b, int at, quint32 v) { std::memcpy(b.data() + at, &v, 4); }
void Put64(QByteArray &b, int at, quint64 v) { std::memcpy(b.data() + at, &v, 8); }

using Damage = std::function<QByteArray(const QByteArray &good, const QByteArray &other)>;

} // namespace

// QFETCH and addColumn carry these types through QVariant, which needs them declared. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(Solve::RuleSet)
Q_DECLARE_METATYPE(Solve::SolverCache::ReadResult)

class tst_solvercache : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once before everything, and init before each test function and
    // again before each row of its data. A slot ending in _data fills the table for the slot of
    // the same name without the ending.
    void initTestCase();
    void init();

    void aWholeFileOfTheseRulesIsRead();
    void anyOtherFileIsRefusedAndWrittenAnew_data();
    void anyOtherFileIsRefusedAndWrittenAnew();
    void aFolderInItsPlaceIsNoFile();
    void everyRuleThatChangesTheTableChangesTheFingerprint_data();
    void everyRuleThatChangesTheTableChangesTheFingerprint();
    void theTableMustAgreeWithTheSolver();
    void theGamesTableLivesInTheCacheLocation();
    void secondMomentsAreKeptBesideTheTable_data();
    void secondMomentsAreKeptBesideTheTable();

private:
    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_good;  // the small game's file, as solving writes it
    QByteArray m_other; // the other small game's
    // Start value from a solver that was given no cache file, so it can judge both cached and
    // freshly solved tables.
    double m_goodStart = 0;
};

void tst_solvercache::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_good = SolvedFile(SmallGame(), m_dir.filePath(QStringLiteral("good.bin")));
    m_other = SolvedFile(OtherSmallGame(), m_dir.filePath(QStringLiteral("other.bin")));
    // The table has 2^20 entries of four bytes, 4194304 bytes after the header. This also catches
    // the empty array ReadAll gives when no file was written.
    QCOMPARE(m_good.size(), qsizetype(SolverCache::HeaderBytes + (1 << 20) * 4));
    QCOMPARE(m_other.size(), m_good.size());
    // Equal length but different bytes: the rows that pass off one game's file as the other's mean
    // nothing unless this holds.
    QVERIFY(m_good != m_other);
    Solver reference(SmallGame());
    reference.solve();
    m_goodStart = reference.startValue();
    QVERIFY(m_goodStart > 0);
}

void tst_solvercache::init()
{
    m_path = m_dir.filePath(QStringLiteral("cache/solved-table.bin"));
    // Each row starts with no cache folder at all, so a file written by the row before cannot be
    // read by the next. Tests that place a file there must create the folder again.
    QDir(m_dir.filePath(QStringLiteral("cache"))).removeRecursively();
}

void tst_solvercache::aWholeFileOfTheseRulesIsRead()
{
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("cache"))));
    QVERIFY(WriteAll(m_path, m_good));
    Solver s(SmallGame());
    s.setCacheFile(m_path);
    // Naming the cache file reads nothing yet; the origin is settled only by solving.
    QCOMPARE(s.origin(), Solver::Origin::None);
    s.solveAsync();
    s.waitUntilReady();
    QCOMPARE(s.origin(), Solver::Origin::Cache);
    QCOMPARE(s.progressPercent(), 100);
    QCOMPARE(s.startValue(), m_goodStart);
    QVERIFY(s.checkTable(1000));
    // Read, not rewritten: the file is as it was.
    QCOMPARE(ReadAll(m_path), m_good);
}

void tst_solvercache::anyOtherFileIsRefusedAndWrittenAnew_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<SolverCache::ReadResult>("read"); // what reading it says
    // The lambdas below capture this by copy, because they run later from the test function, when
    // this local is gone.
    const int h = SolverCache::HeaderBytes;
    using R = SolverCache::ReadResult;
    // The values must go in the order of the columns, damage first, though the arguments come the
    // other way round. The Damage parameter also turns each lambda into the column's type.
    auto row = [](const char *name, R read, Damage d) { QTest::newRow(name) << d << read; };
    // An empty Damage tests false in the test function, which then makes neither folder nor file.
    row("missing", R::Missing, {});
    row("empty", R::Damaged, [](const QByteArray &, const QByteArray &) { return QByteArray(); });
    // Twenty bytes end inside the fingerprint, which starts at 16 and takes eight.
    row("half a header", R::Damaged, [](const QByteArray &g, const QByteArray &) { return g.left(20); });
    row("the header alone", R::Damaged, [h](const QByteArray &g, const QByteArray &) { return g.left(h); });
    row("cut short by one entry", R::Damaged, [](const QByteArray &g, const QByteArray &) { return g.left(g.size() - 4); });
    row("cut short inside an entry", R::Damaged, [](const QByteArray &g, const QByteArray &) { return g.left(g.size() - 1); });
    row("one entry too many", R::Damaged, [](const QByteArray &g, const QByteArray &) { return g + QByteArray(4, '\0'); });
    row("one bit of an entry flipped", R::Damaged, [h](const QByteArray &g, const QByteArray &) {
        QByteArray b = g;
        // Byte 2 of entry 1234, at h + 4938. Length and header still fit, so the fault shows only
        // in the contents.
        b[h + 4 * 1234 + 2] = char(b[h + 4 * 1234 + 2] ^ 0x10);
        return b;
    });
    row("the last byte flipped", R::Damaged, [](const QByteArray &g, const QByteArray &) {
        QByteArray b = g;
        // The very end of the last entry, to show that the checksum covers the table to its last
        // byte.
        b[b.size() - 1] = char(b[b.size() - 1] ^ 0x01);
        return b;
    });
    row("the checksum changed", R::Damaged, [](const QByteArray &g, const QByteArray &) {
        QByteArray b = g;
        // The stored checksum starts at 32. Here the entries are whole and the header is what
        // disagrees.
        b[32] = char(b[32] ^ 0x01);
        return b;
    });
    row("another program's file", R::Foreign, [](const QByteArray &g, const QByteArray &) {
        QByteArray b = g;
        // Exactly the eight bytes of the signature, without the string's terminator. A wrong
        // signature makes the file foreign, not damaged, though all the rest fits.
        std::memcpy(b.data(), "SQLite f", 8);
        return b;
    });
    row("a later format", R::Foreign, [](const QByteArray &g, const QByteArray &) {
        QByteArray b = g;
        Put32(b, 8, SolverCache::FormatVersion + 1);
        return b;
    });
    row("entries of another size", R::Foreign, [](const QByteArray &g, const QByteArray &) {
        QByteArray b = g;
        // The field at 12 now claims eight-byte entries, while the data still has four-byte ones.
        Put32(b, 12, 8);
        return b;
    });
    row("another count, of the right length", R::Foreign, [h](const QByteArray &g, const QByteArray &) {
        // The count at 24 and the length agree on 1000 entries, so this is a consistent file of
        // another table and counts as foreign. The rows cut short keep the old count and count as
        // damaged.
        QByteArray b = g.left(h + 4 * 1000);
        Put64(b, 24, 1000);
        return b;
    });
    row("another machine's byte order", R::Foreign, [](const QByteArray &g, const QByteArray &) {
        QByteArray b = g;
        // Starts at 8 to leave the signature readable. On a little-endian machine an entry size of
        // 4, stored 04 00 00 00, becomes 00 00 00 04 and reads as 67108864. Eight-byte fields are
        // reversed within each half only.
        for (int i = 8; i + 4 <= b.size(); i += 4)
            std::reverse(b.begin() + i, b.begin() + i + 4);
        return b;
    });
    // Nothing is altered: signature, length and checksum all agree with each other, and the
    // fingerprint is what gives it away.
    row("other rules", R::Foreign, [](const QByteArray &, const QByteArray &o) { return o; });
    // A whole, well-formed file whose header claims these rules: the
    // solver's own states disagree with it.
    row("other rules' table under these rules' name", R::Read, [h](const QByteArray &g, const QByteArray &o) {
        QByteArray b = o;
        // Only the eight fingerprint bytes change, and the other game's table keeps its own
        // matching checksum. Reading therefore succeeds, and the solver must still end up solving.
        std::memcpy(b.data() + 16, g.constData() + 16, 8);
        Q_UNUSED(h);
        return b;
    });
    row("random bytes of the right length", R::Foreign, [](const QByteArray &g, const QByteArray &) {
        QByteArray b(g.size(), '\0');
        quint32 x = 7;
        for (char &c : b) {
            // A fixed seed gives the same bytes on every run; unsigned overflow wraps by
            // definition. The top byte is taken because the low bits of such a generator repeat
            // quickly. The first step from 7 gives 3429651764, whose top byte is 204.
            x = x * 1103515245u + 12345u;
            c = char(x >> 24);
        }
        return b;
    });
    row("every entry a NaN, checksum matching", R::Damaged, [h](const QByteArray &g, const QByteArray &) {
        QByteArray b = g;
        std::vector<float> nan((std::size_t(b.size()) - std::size_t(h)) / 4, std::numeric_limits<float>::quiet_NaN());
        std::memcpy(b.data() + h, nan.data(), nan.size() * 4);
        // With the checksum made to fit, the refusal has to come from looking at the values
        // themselves.
        Put64(b, 32, SolverCache::Checksum(nan));
        return b;
    });
    // Of a state no game reaches, which no check of the solver's reads.
    row("one entry a NaN, checksum matching", R::Damaged, [h](const QByteArray &g, const QByteArray &) {
        QByteArray b = g;
        std::vector<float> entries((std::size_t(b.size()) - std::size_t(h)) / 4);
        std::memcpy(entries.data(), b.constData() + h, entries.size() * 4);
        // 9 * 128 + 41 * 2 = 1152 + 82 = entry 1234. The mask 0x0009 includes 0x0008, a category
        // SmallGame does not have.
        entries[(std::size_t(0x0009) << 7) | (std::size_t(41) << 1)] = std::numeric_limits<float>::quiet_NaN();
        std::memcpy(b.data() + h, entries.data(), entries.size() * 4);
        Put64(b, 32, SolverCache::Checksum(entries));
        return b;
    });
}

void tst_solvercache::anyOtherFileIsRefusedAndWrittenAnew()
{
    QFETCH(Damage, damage);
    QFETCH(SolverCache::ReadResult, read);
    if (damage) {
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("cache"))));
        QVERIFY(WriteAll(m_path, damage(m_good, m_other)));
        // Guards the row itself: a damage that changed nothing would make the checks below
        // meaningless.
        QVERIFY(ReadAll(m_path) != m_good);
    }
    // Filled with ones so that the zeros expected after a refusal prove the table was cleared, not
    // merely left alone.
    std::vector<float> table(std::size_t(1) << 20, 1.0f);
    // Reads directly first, to tell the kinds of refusal apart; the solver below shows only that
    // it solved again. The fingerprint comes from the rules alone, so this solver need not solve.
    QCOMPARE(SolverCache::Read(m_path, Solver(SmallGame()).fingerprint(), table), read);
    if (read != SolverCache::ReadResult::Read)
        QVERIFY(std::all_of(table.begin(), table.end(), [](float v) { return v == 0.0f; })); // nothing of it kept
    Solver s(SmallGame());
    s.setCacheFile(m_path);
    s.solveAsync();
    s.waitUntilReady();
    // Holds for every row, even the one that reads as Read, since there the solver's own check
    // turns the table down.
    QCOMPARE(s.origin(), Solver::Origin::Solved);
    QCOMPARE(s.startValue(), m_goodStart);
    // Written anew, whole, and nothing else left in its folder.
    QVERIFY(ReadAll(m_path) == m_good);
    // Also shows that no temporary file stays behind after writing.
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("cache"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("solved-table.bin")});
    // And the next run reads it.
    Solver next(SmallGame());
    next.setCacheFile(m_path);
    next.solveAsync();
    next.waitUntilReady();
    QCOMPARE(next.origin(), Solver::Origin::Cache);
    QCOMPARE(next.startValue(), m_goodStart);
}

void tst_solvercache::aFolderInItsPlaceIsNoFile()
{
    // Makes m_path itself a folder, so it exists but can be neither read nor replaced as a file.
    QVERIFY(QDir().mkpath(m_path));
    Solver s(SmallGame());
    s.setCacheFile(m_path);
    s.solveAsync();
    s.waitUntilReady();
    QCOMPARE(s.origin(), Solver::Origin::Solved);
    QCOMPARE(s.startValue(), m_goodStart);
    QVERIFY(QFileInfo(m_path).isDir()); // left alone, and no file written there
    // Four entries are enough, as reading fails before the table's size or the fingerprint could
    // matter.
    std::vector<float> table(4, 1.0f);
    QCOMPARE(SolverCache::Read(m_path, 0, table), SolverCache::ReadResult::Unreadable);
    QVERIFY(!SolverCache::Write(m_path, 1, std::vector<float>(4, 1.0f)));
}

void tst_solvercache::everyRuleThatChangesTheTableChangesTheFingerprint_data()
{
    QTest::addColumn<RuleSet>("rules");
    // Each row alters a fresh copy of Tarno in one respect, so a fingerprint that overlooks that
    // rule fails under the row's name.
    auto changed = [](const char *name, const std::function<void(RuleSet &)> &change) {
        RuleSet r = RuleSet::Tarno();
        change(r);
        QTest::newRow(name) << r;
    };
    changed("Left bonus 36", [](RuleSet &r) { r.leftBonus = 36; });
    changed("Left target 62", [](RuleSet &r) { r.leftTarget = 62; });
    changed("joker bonus 50", [](RuleSet &r) { r.joker.bonus = 50; });
    // Flipped rather than set, so the row differs from Tarno whichever way Tarno has it.
    changed("joker switched", [](RuleSet &r) { r.joker.enabled = !r.joker.enabled; });
    changed("joker placement switched", [](RuleSet &r) { r.joker.forcedPlacement = !r.joker.forcedPlacement; });
    changed("Large Straight 45", [](RuleSet &r) { r.categories[10].fixed = 45; });
    changed("Chance counts Sixes", [](RuleSet &r) { r.categories[12].points = Points::FaceTotal; r.categories[12].face = 6; });
    // The mask 0x0FFF keeps bits 0 to 11 and drops bit 12, the category at index 12 in the row
    // above.
    changed("Chance out of play", [](RuleSet &r) { r = r.only(0x0FFF); });
    QTest::newRow("the check's own variant") << RuleSet::Standard();
}

void tst_solvercache::everyRuleThatChangesTheTableChangesTheFingerprint()
{
    QFETCH(RuleSet, rules);
    // Taken without solving, which keeps these rows quick even for the full rules.
    const std::uint64_t tarno = Solver(RuleSet::Tarno()).fingerprint();
    QCOMPARE(Solver(RuleSet::Tarno()).fingerprint(), tarno); // the same rules, the same print
    QVERIFY(Solver(rules).fingerprint() != tarno);
}

void tst_solvercache::theTableMustAgreeWithTheSolver()
{
    // A table of other rules, read under these rules' name, is refused by
    // the check alone; the solver's own table passes it.
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("cache"))));
    // The copy detaches when its data() is written to, so m_other stays intact for the other
    // tests.
    QByteArray forged = m_other;
    std::memcpy(forged.data() + 16, m_good.constData() + 16, 8);
    QVERIFY(WriteAll(m_path, forged));
    Solver probe(SmallGame());
    std::vector<float> table(std::size_t(1) << 20);
    // Signature, size, fingerprint and checksum all fit, so reading alone cannot tell that the
    // values belong to other rules.
    QCOMPARE(SolverCache::Read(m_path, probe.fingerprint(), table),
             SolverCache::ReadResult::Read);
    // Has no cache file and so never meets the forged one.
    Solver own(SmallGame());
    own.solve();
    QVERIFY(own.checkTable(256));
    QCOMPARE(own.startValue(), m_goodStart); // the check leaves a true table as it was
}

void tst_solvercache::theGamesTableLivesInTheCacheLocation()
{
    const QString file = SolverCache::DefaultFile();
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // An empty location would make the comparison of folders below say nothing.
    QVERIFY(!cache.isEmpty());
    QCOMPARE(QFileInfo(file).absolutePath(), QFileInfo(cache).absoluteFilePath());
    QVERIFY(!file.endsWith(QStringLiteral(".dat")));
}

void tst_solvercache::secondMomentsAreKeptBesideTheTable_data()
{
    QTest::addColumn<Damage>("damage"); // of the second moments' file as solving wrote it; empty: none there
    QTest::addColumn<bool>("read");
    QTest::newRow("none there") << Damage() << false;
    // Wrapped in Damage because the stream operator takes the column's type from its argument, and
    // a bare lambda has a type of its own.
    QTest::newRow("as written") << Damage([](const QByteArray &good, const QByteArray &) { return good; }) << true;
    QTest::newRow("one entry changed") << Damage([](const QByteArray &good, const QByteArray &) {
        QByteArray b = good;
        b[SolverCache::HeaderBytes + 4 * 1000 + 1] = char(b[SolverCache::HeaderBytes + 4 * 1000 + 1] ^ 0x40);
        return b;
    }) << false;
    QTest::newRow("cut short") << Damage([](const QByteArray &good, const QByteArray &) { return good.left(good.size() - 4); })
                               << false;
    // The table of expected points under the second moments' name: its
    // fingerprint is not theirs.
    QTest::newRow("the table itself") << Damage([](const QByteArray &, const QByteArray &table) { return table; }) << false;
    // Checksum and fingerprint made to fit a table of other values: the
    // recomputed states refuse it.
    QTest::newRow("forged") << Damage([](const QByteArray &good, const QByteArray &) {
        QByteArray b = good;
        std::vector<float> v(std::size_t(1) << 20);
        // Copied into floats and back, so the scaling works on real float objects and Checksum
        // gets the vector it takes.
        std::memcpy(v.data(), b.constData() + SolverCache::HeaderBytes, v.size() * 4);
        for (float &f : v)
            f *= 1.01f;
        std::memcpy(b.data() + SolverCache::HeaderBytes, v.data(), v.size() * 4);
        Put64(b, 32, SolverCache::Checksum(v));
        return b;
    }) << false;
}

void tst_solvercache::secondMomentsAreKeptBesideTheTable()
{
    QFETCH(Damage, damage);
    QFETCH(bool, read);
    const QString squares = Solver::SecondMomentFile(m_path);
    QByteArray good;
    {
        // In a scope of its own, so this solver is gone before its file is damaged. It starts with
        // an empty cache and leaves both files behind.
        Solver first(SmallGame());
        first.setCacheFile(m_path);
        first.solveSecondMomentAsync();
        first.waitForSecondMoment();
        QCOMPARE(first.secondMomentOrigin(), Solver::Origin::Solved);
        good = ReadAll(squares);
        QCOMPARE(good.size(), m_good.size());
    }
    // The second argument is the table of expected points that the first solver wrote at m_path.
    // That file stays whole in every row; only the second moments' file varies.
    if (damage)
        QVERIFY(WriteAll(squares, damage(good, ReadAll(m_path))));
    else
        QVERIFY(QFile::remove(squares));
    Solver s(SmallGame());
    s.setCacheFile(m_path);
    s.solveSecondMomentAsync();
    s.waitForSecondMoment();
    // Only the second moments were asked for and waited for, yet the table of expected points must
    // be ready too.
    QVERIFY(s.ready());
    QCOMPARE(s.secondMomentOrigin(), read ? Solver::Origin::Cache : Solver::Origin::Solved);
    // Whatever was there, the file holds the true moments now, and they pass the check.
    QCOMPARE(ReadAll(squares), good);
    QVERIFY(s.checkSecondMoment(1000));
    Solver reference(SmallGame());
    reference.solve();
    reference.solveSecondMoment();
    const State start = reference.startState();
    QCOMPARE(s.futureSquare(start), reference.futureSquare(start));
    // The mean of the squares exceeds the square of the mean whenever the result can vary: 0 or 10
    // points with equal chance give 50 against 25. Equality would mean the squares were built from
    // the averages alone.
    QVERIFY(reference.futureSquare(start) > reference.future(start) * reference.future(start));
}

// Runs the tests under a QCoreApplication, with no display needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(tst_solvercache)
#include "tst_solvercache.moc"
