// The preferences kept outside the data file: their keys and defaults, what
// is taken from the store and what is refused, and what a change writes.

#include "game/Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A preference of the kind the table holds, for the number's rules.
constexpr Settings::Number Zoom{"Test/Zoom", 50, 200, 100};

} // namespace

class tst_settings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultsWithoutAStore();
    void keptUnderTheirKeys();
    void takenOrRefused_data();
    void takenOrRefused();
    void aStoreThatCannotBeParsedIsRefusedWhole_data();
    void aStoreThatCannotBeParsedIsRefusedWhole();
    void aChangeWritesItsKeyAlone();
    void numbersOutsideTheirRangeAreNotWritten();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    void WriteStore(const QByteArray &text)
    {
        const QString path = Settings::FilePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(text), qint64(text.size()));
    }
    QByteArray StoreText()
    {
        QFile f(Settings::FilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

void tst_settings::init()
{
    // A store of the test's own: a new file name each time, so that nothing
    // read by an earlier test is held for it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
}

void tst_settings::cleanup() { m_dir.reset(); }

void tst_settings::defaultsWithoutAStore()
{
    QCOMPARE(Settings::FilePath(), m_dir->path() + QStringLiteral("/Tarno/Tarno.conf"));
    const Settings s;
    QVERIFY(!s.refused());
    QCOMPARE(s.value(Settings::CoachOpen), false);
    QCOMPARE(s.value(Settings::ComputerStrength), 0); // Expert
    QCOMPARE(s.value(Settings::ComputerPace), 1);     // Normal
    QCOMPARE(s.value(Zoom), 100);
    QVERIFY(!QFile::exists(Settings::FilePath())); // reading writes nothing
}

// The keys are those earlier versions wrote, so that their stores keep working.
void tst_settings::keptUnderTheirKeys()
{
    {
        Settings s;
        s.set(Settings::CoachOpen, true);
        s.set(Settings::ComputerStrength, 1);
        s.set(Settings::ComputerPace, 2);
        QCOMPARE(s.value(Settings::CoachOpen), true);
        QCOMPARE(s.value(Settings::ComputerStrength), 1);
    }
    const QByteArray text = StoreText();
    QVERIFY2(text.contains("[Coach]\nOpen=true\n"), text.constData());
    QVERIFY2(text.contains("[Computer]\nPace=Fast\nStrength=Casual\n"), text.constData());
    const Settings again;
    QCOMPARE(again.value(Settings::CoachOpen), true);
    QCOMPARE(again.value(Settings::ComputerStrength), 1);
    QCOMPARE(again.value(Settings::ComputerPace), 2);
}

void tst_settings::takenOrRefused_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<bool>("coach");
    QTest::addColumn<int>("strength");
    QTest::addColumn<int>("zoom");
    QTest::newRow("as written") << QByteArray("[Coach]\nOpen=true\n[Computer]\nStrength=Casual\n[Test]\nZoom=150\n")
                                << true << 1 << 150;
    QTest::newRow("the other values") << QByteArray("[Coach]\nOpen=false\n[Computer]\nStrength=Expert\n[Test]\nZoom=50\n")
                                      << false << 0 << 50;
    QTest::newRow("the range's top") << QByteArray("[Test]\nZoom=200\n") << false << 0 << 200;
    // The third strength, added after the others: theirs keep their meaning.
    QTest::newRow("the Expert playing to win") << QByteArray("[Computer]\nStrength=ExpertWin\n") << false << 2 << 100;
    QTest::newRow("a number for a flag") << QByteArray("[Coach]\nOpen=1\n") << false << 0 << 100;
    QTest::newRow("another word for a flag") << QByteArray("[Coach]\nOpen=yes\n") << false << 0 << 100;
    QTest::newRow("a flag in capitals") << QByteArray("[Coach]\nOpen=TRUE\n") << false << 0 << 100;
    QTest::newRow("a name in other letters") << QByteArray("[Computer]\nStrength=casual\n") << false << 0 << 100;
    QTest::newRow("a name not in the choice") << QByteArray("[Computer]\nStrength=Grandmaster\n") << false << 0 << 100;
    QTest::newRow("a list") << QByteArray("[Computer]\nStrength=Casual, Expert\n") << false << 0 << 100;
    QTest::newRow("nothing") << QByteArray("[Computer]\nStrength=\n[Coach]\nOpen=\n") << false << 0 << 100;
    QTest::newRow("a number above its range") << QByteArray("[Test]\nZoom=201\n") << false << 0 << 100;
    QTest::newRow("a number below its range") << QByteArray("[Test]\nZoom=49\n") << false << 0 << 100;
    QTest::newRow("a number with a sign") << QByteArray("[Test]\nZoom=+150\n") << false << 0 << 100;
    QTest::newRow("a number in hex") << QByteArray("[Test]\nZoom=0x96\n") << false << 0 << 100;
    QTest::newRow("a number with a tail") << QByteArray("[Test]\nZoom=150px\n") << false << 0 << 100;
    QTest::newRow("a typed value") << QByteArray("[Coach]\nOpen=@Variant(\\0\\0\\0\\x1\\x1)\n") << false << 0 << 100;
    QTest::newRow("one bad, one good") << QByteArray("[Coach]\nOpen=maybe\n[Computer]\nStrength=Casual\n")
                                       << false << 1 << 100;
}

// A value is taken only in the form written; anything else is refused and
// its default holds, the other values still taken.
void tst_settings::takenOrRefused()
{
    QFETCH(QByteArray, store);
    QFETCH(bool, coach);
    QFETCH(int, strength);
    QFETCH(int, zoom);
    WriteStore(store);
    const Settings s;
    QVERIFY(!s.refused());
    QCOMPARE(s.value(Settings::CoachOpen), coach);
    QCOMPARE(s.value(Settings::ComputerStrength), strength);
    QCOMPARE(s.value(Zoom), zoom);
    QCOMPARE(StoreText(), store); // reading changes nothing
}

void tst_settings::aStoreThatCannotBeParsedIsRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("store");
    QTest::newRow("a section never closed") << QByteArray("[Coach\nOpen=true\n[Computer]\nStrength=Casual\n");
    QTest::newRow("a line without a value") << QByteArray("Open\n[Coach]\nOpen=true\n[Computer]\nStrength=Casual\n");
    QTest::newRow("bytes of no text") << QByteArray("\x01\x02\xff\xfe\0\0[Coach]\nOpen=true\n", 22);
}

// Nothing of a store that cannot be parsed is used, not even the lines that
// could be; the first change replaces it with this run's values alone.
void tst_settings::aStoreThatCannotBeParsedIsRefusedWhole()
{
    QFETCH(QByteArray, store);
    WriteStore(store);
    {
        Settings s;
        QVERIFY(s.refused());
        QCOMPARE(s.value(Settings::CoachOpen), false);
        QCOMPARE(s.value(Settings::ComputerStrength), 0);
        QCOMPARE(StoreText(), store); // left as it was until a change
        s.set(Zoom, 120);
        QVERIFY(!s.refused());
        QCOMPARE(s.value(Zoom), 120);
        QCOMPARE(s.value(Settings::ComputerStrength), 0);
    }
    QCOMPARE(StoreText(), QByteArray("[Test]\nZoom=120\n"));
    const Settings after;
    QVERIFY(!after.refused());
    QCOMPARE(after.value(Zoom), 120);
    QCOMPARE(after.value(Settings::CoachOpen), false);
}

// Each change writes its own key and no other: a second copy of the game
// that changed another preference keeps it.
void tst_settings::aChangeWritesItsKeyAlone()
{
    WriteStore("[Coach]\nOpen=false\n[Computer]\nStrength=Expert\n");
    Settings first;
    {
        Settings second;
        second.set(Settings::CoachOpen, true);
    }
    first.set(Settings::ComputerStrength, 1);
    QCOMPARE(first.value(Settings::CoachOpen), false); // read when it was made
    const Settings third;
    QCOMPARE(third.value(Settings::CoachOpen), true);
    QCOMPARE(third.value(Settings::ComputerStrength), 1);
}

void tst_settings::numbersOutsideTheirRangeAreNotWritten()
{
    Settings s;
    s.set(Zoom, 150);
    s.set(Zoom, 201);
    s.set(Zoom, 49);
    s.set(Settings::ComputerStrength, 3);
    s.set(Settings::ComputerStrength, -1);
    QCOMPARE(s.value(Zoom), 150);
    QCOMPARE(StoreText(), QByteArray("[Test]\nZoom=150\n"));
}

QTEST_GUILESS_MAIN(tst_settings)
#include "tst_settings.moc"
