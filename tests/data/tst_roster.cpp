// The roster as the players dialog lists it: the order of character codes
// kept in a compact list, and its reading from data files with and without
// the index that gives that order, also when the file cannot take the index.

#include "TestSupport.h"
#include "FileFixtures.h"
#include "tests/records/RecordsTestSupport.h"

#include "data/RosterList.h"
#include "data/modDatabase.h"

#include <QFile>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;
using RecordsTest::Sql;

namespace {

QByteArrayView View(const QByteArray &bytes) { return QByteArrayView(bytes); }

int Sign(int n) { return n < 0 ? -1 : n > 0 ? 1 : 0; }

// The roster rows the dialog lists, in its order: by UTF-16 units, so a
// character past U+FFFF (a surrogate pair) comes before U+E000..U+FFFF.
const QStringList kListed{
    QStringLiteral("1Ace"),
    QStringLiteral("42"),
    QStringLiteral("Blobby"),
    QStringLiteral("Bob"),
    QStringLiteral("B\uFFFDad"),
    QStringLiteral("alice"),
    QString(1024, QLatin1Char('y')),
    QStringLiteral("zed"),
    QStringLiteral("\u00C9mile"),
    QString::fromUcs4(U"\U0001F600y"),
    QStringLiteral("\uFB01x"),
};

bool HasRosterIndex(const QString &path)
{
    return Sql(path, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'PlayerNameCodes'"))
               .value(0)
               .value(0)
               .toInt()
        == 1;
}

} // namespace

class tst_roster : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        while (modDatabase::IsOpen())
            modDatabase::CloseDataFile();
    }
    void codeOrder_data();
    void codeOrder();
    void listKeepsOrder();
    void readFromFile_data();
    void readFromFile();
};

void tst_roster::codeOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("capitals first") << "A" << "a" << -1;
    QTest::newRow("digits before letters") << "9" << "A" << -1;
    QTest::newRow("\"<\" after digits") << "<" << "0" << 1;
    QTest::newRow("a prefix first") << "Ann" << "Anna" << -1;
    QTest::newRow("equal") << "Bob" << "Bob" << 0;
    QTest::newRow("empty first") << "" << "A" << -1;
    QTest::newRow("capital Z before small a") << "Zed" << "ann" << -1;
    QTest::newRow("accented after plain") << "\u00E9" << "z" << 1;
    QTest::newRow("two accents") << "Zo\u00EB" << "Zo\u00E9" << 1;
    QTest::newRow("pair before U+FB01") << QString::fromUcs4(U"\U0001F600") << "\uFB01" << -1;
    QTest::newRow("pair before U+FFFD") << QString::fromUcs4(U"a\U00010000") << "a\uFFFD" << -1;
    QTest::newRow("pair after U+4E2D") << QString::fromUcs4(U"\U0001F600") << "\u4E2D" << 1;
    QTest::newRow("pair after U+D7FB") << QString::fromUcs4(U"\U00010000") << "\uD7FB" << 1;
    QTest::newRow("two pairs") << QString::fromUcs4(U"\U0001F601") << QString::fromUcs4(U"\U0001F600") << 1;
    QTest::newRow("U+E000 after U+D7FF") << "\uE000" << "\uD7FF" << 1;
}

// Two names compare as the dialog always listed them, one character code
// (UTF-16 unit) after the other; the compact list compares UTF-8 bytes.
void tst_roster::codeOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(Sign(RosterList::Compare(View(a.toUtf8()), View(b.toUtf8()))), order);
    QCOMPARE(Sign(RosterList::Compare(View(b.toUtf8()), View(a.toUtf8()))), -order);
}

// Built in any order, the list puts itself in order once; names added and
// removed afterwards keep it, and each is found where it stands.
void tst_roster::listKeepsOrder()
{
    RosterList list;
    for (int i = int(kListed.size()) - 1; i >= 0; --i)
        QVERIFY(list.Append(View(kListed.at(i).toUtf8())));
    list.Sort();
    QCOMPARE(list.Names(), kListed);
    for (int i = 0; i < kListed.size(); ++i)
        QCOMPARE(list.Find(kListed.at(i)), i);
    QCOMPARE(list.Find(QStringLiteral("BOB")), -1);
    QCOMPARE(list.Find(QStringLiteral("Bo")), -1);

    QCOMPARE(list.Insert(QStringLiteral("0")), 0);
    QCOMPARE(list.Insert(QStringLiteral("Bobby")), 5);
    QCOMPARE(list.Insert(QString::fromUcs4(U"\U0001F600")), 11);
    QCOMPARE(list.Insert(QStringLiteral("\uFFFF")), 14); // last
    QStringList expected = kListed;
    expected.insert(0, QStringLiteral("0"));
    expected.insert(5, QStringLiteral("Bobby"));
    expected.insert(11, QString::fromUcs4(U"\U0001F600"));
    expected.append(QStringLiteral("\uFFFF"));
    QCOMPARE(list.Names(), expected);
    list.RemoveAt(list.Find(QStringLiteral("Bob")));
    expected.removeAll(QStringLiteral("Bob"));
    QCOMPARE(list.Names(), expected);
    QCOMPARE(list.Find(QStringLiteral("Bobby")), 4);
}

void tst_roster::readFromFile_data()
{
    QTest::addColumn<bool>("older");     // made before the index was part of a fresh file
    QTest::addColumn<QString>("hold");   // "", "write-protected", "busy"
    QTest::addColumn<bool>("indexAfter");
    QTest::newRow("fresh file") << false << "" << true;
    QTest::newRow("older file") << true << "" << true;
    QTest::newRow("older file, write-protected") << true << "write-protected" << false;
    QTest::newRow("older file, another program writing") << true << "busy" << false;
}

// Every roster name the dialog can list, in its order, whatever types and
// bytes the file holds: placeholders, blanks and names past the length
// limit left out, damaged text repaired. A file without the index gets it
// when it can take it now; one that cannot is read all the same, unchanged,
// and without waiting for the program that holds it.
void tst_roster::readFromFile()
{
    QFETCH(bool, older);
    QFETCH(QString, hold);
    QFETCH(bool, indexAfter);
    TempDataFile file;
    QVERIFY(file.CreateFresh());
    QVERIFY(HasRosterIndex(file.Path()));
    const QStringList statements{
        QStringLiteral("INSERT INTO Player (PlayerName) VALUES ('zed'), ('Bob'), ('1Ace'), ('alice'), "
                       "('\u00C9mile'), ('\uFB01x'), ('%1'), ('<odd'), ('  '), (''), (' <x'), (42), "
                       "(X'426C6F626279'), (CAST(X'42FF6164' AS TEXT)), ('%2'), ('%3'), ('%4')")
            .arg(QString::fromUcs4(U"\U0001F600y"), QString(1024, QLatin1Char('y')), QString(1025, QLatin1Char('w')),
                 QString(5000, QLatin1Char('v'))),
    };
    bool ok = false;
    for (const QString &statement : statements) {
        Sql(file.Path(), statement, {}, &ok);
        QVERIFY(ok);
    }
    if (older) {
        Sql(file.Path(), QStringLiteral("DROP INDEX PlayerNameCodes"), {}, &ok);
        QVERIFY(ok);
    }

    const QByteArray dirPath = QFile::encodeName(file.Dir());
    const QByteArray filePath = QFile::encodeName(file.Path());
    const auto restore = qScopeGuard([&] {
        chmod(dirPath.constData(), 0755);
        chmod(filePath.constData(), 0644);
    });
    if (hold == QLatin1String("write-protected")) {
        QCOMPARE(chmod(dirPath.constData(), geteuid() == 0 ? 0777 : 0755), 0);
        QCOMPARE(chmod(filePath.constData(), 0444), 0);
    }
    // Another connection in the middle of a write: readers may read, no
    // one else may write.
    const QString other = QStringLiteral("otherWriter");
    std::optional<QSqlQuery> writer;
    auto dropWriter = [&] {
        writer.reset();
        if (QSqlDatabase::contains(other)) {
            QSqlDatabase::database(other).close();
            QSqlDatabase::removeDatabase(other);
        }
    };
    const auto dropWriterAtEnd = qScopeGuard(dropWriter);
    if (hold == QLatin1String("busy")) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        db.setDatabaseName(file.Path());
        QVERIFY(db.open());
        writer.emplace(db);
        QVERIFY(writer->exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(writer->exec(QStringLiteral("UPDATE Player SET GamesPlayed = 1 WHERE PlayerName = 'zed'")));
    }
    const QByteArray before = ReadAll(file.Path());

    WaitWatch waits;
    RosterList roster;
    bool damaged = false;
    {
        // Root writes whatever the permissions say: the protected file is
        // read as a player would.
        std::optional<Unprivileged> user;
        if (hold == QLatin1String("write-protected")) {
            user.emplace();
            if (!user->Ok())
                QSKIP("running as root without a way to act as an unprivileged user");
        }
        QVERIFY(modDatabase::OpenDataFile(false, modDatabase::Access::Read));
        QVERIFY(modDatabase::ReadRoster(roster, &damaged));
        modDatabase::CloseDataFile();
    }
    QCOMPARE(roster.Names(), kListed);
    QVERIFY(damaged);
    QCOMPARE(waits.begun, 0);
    dropWriter();
    if (!hold.isEmpty())
        QCOMPARE(ReadAll(file.Path()), before);
    QCOMPARE(HasRosterIndex(file.Path()), indexAfter);
}

QTEST_MAIN(tst_roster)
#include "tst_roster.moc"
