// Where the data file lives: beside the program, or the player's own copy of
// an installed template, on real folders whose permissions are those of an
// installed game.

#include "data/DataLocation.h"
#include "data/modDatabase.h"
#include "game/Seams.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using TestSupport::InstallTree;
using TestSupport::Listing;
using TestSupport::ReadAll;
using TestSupport::Unprivileged;

namespace {

enum class Template { None, Beside, InDataDir, Both };
enum class Where { Beside, Player };

// The two templates differ, so that a copy shows which one it came from.
const int kBesideVersion = 11;
const int kDataDirVersion = 22;

bool PlaceTemplates(InstallTree &tree, Template templates)
{
    bool ok = true;
    if (templates == Template::Beside || templates == Template::Both)
        ok = ok && InstallTree::Put(tree.ProgramDir() + QStringLiteral("/Tarno.dat"), InstallTree::FreshData(kBesideVersion));
    if (templates == Template::InDataDir || templates == Template::Both)
        ok = ok && InstallTree::Put(tree.DataDir() + QStringLiteral("/Tarno.dat"), InstallTree::FreshData(kDataDirVersion));
    return ok;
}

// Opens the file as the game does and adds a roster name: a copy the game
// can use is one it can write.
bool GameCanWrite(const QString &path, const QString &name)
{
    Seams::SetDataFilePath(path);
    const auto reset = qScopeGuard([] { Seams::SetDataFilePath(QString()); });
    if (!modDatabase::OpenDataFile(false))
        return false;
    const bool added = modDatabase::AddRosterName(name) == modDatabase::RosterChange::Done;
    const QStringList names = modDatabase::RosterNames();
    modDatabase::CloseDataFile();
    return added && names.contains(name);
}

} // namespace

class tst_DataLocation : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void failedCopyLeavesNothing_data();
    void failedCopyLeavesNothing();
    void helpFile_data();
    void helpFile();
    void copiesStartingAtOnceMakeOneCopy();
};

void tst_DataLocation::choice_data()
{
    QTest::addColumn<bool>("programWritable");
    QTest::addColumn<Template>("templates");
    QTest::addColumn<bool>("playerCopyThere");
    QTest::addColumn<Where>("where");
    QTest::addColumn<int>("copiedVersion"); // 0: no copy made

    // A build tree or a per-user install: as always.
    QTest::newRow("writable program folder with its data file")
        << true << Template::Beside << false << Where::Beside << 0;
    QTest::newRow("writable program folder with its data file, a package's template too")
        << true << Template::Both << false << Where::Beside << 0;
    QTest::newRow("writable program folder without a data file or template")
        << true << Template::None << false << Where::Beside << 0;
    // Installed where the player cannot write.
    QTest::newRow("read-only folder holding the data file") << false << Template::Beside << false << Where::Player
                                                           << kBesideVersion;
    QTest::newRow("read-only folder holding the data file, a package's template too")
        << false << Template::Both << false << Where::Player << kBesideVersion;
    QTest::newRow("package: read-only program folder, template in the data folder")
        << false << Template::InDataDir << false << Where::Player << kDataDirVersion;
    QTest::newRow("package run by someone who may write the program folder")
        << true << Template::InDataDir << false << Where::Player << kDataDirVersion;
    QTest::newRow("read-only program folder without a template: as without a data file")
        << false << Template::None << false << Where::Beside << 0;
    QTest::newRow("the player's copy is there already") << false << Template::InDataDir << true << Where::Player << 0;
    QTest::newRow("the player's copy is there, no template any more")
        << false << Template::None << true << Where::Player << 0;
}

void tst_DataLocation::choice()
{
    QFETCH(bool, programWritable);
    QFETCH(Template, templates);
    QFETCH(bool, playerCopyThere);
    QFETCH(Where, where);
    QFETCH(int, copiedVersion);

    InstallTree tree;
    QVERIFY(tree.IsValid());
    QVERIFY(PlaceTemplates(tree, templates));
    const QByteArray records("the player's records");
    if (playerCopyThere) {
        QVERIFY(QDir().mkpath(tree.PlayerDir()));
        QVERIFY(InstallTree::Put(tree.PlayerFile(), records));
        QCOMPARE(::chown(QFile::encodeName(tree.PlayerFile()).constData(), Unprivileged::Uid(), gid_t(-1)), 0);
    }
    QVERIFY(tree.SetProgramWritable(programWritable));
    const QStringList programBefore = Listing(tree.ProgramDir());
    const QStringList dataDirBefore = Listing(tree.DataDir());
    const QStringList homeBefore = Listing(tree.Home());

    DataLocation::Choice choice;
    {
        Unprivileged user;
        if (!user.Ok())
            QSKIP("running as root without a way to act as an unprivileged user");
        choice = DataLocation::Prepare(tree.Places());
    }
    const QString expected =
        where == Where::Beside ? tree.ProgramDir() + QStringLiteral("/Tarno.dat") : tree.PlayerFile();
    QCOMPARE(choice.path, expected);
    QCOMPARE(choice.problem, QString());
    QCOMPARE(choice.copied, copiedVersion != 0);
    // The installed files are never touched.
    QCOMPARE(Listing(tree.ProgramDir()), programBefore);
    QCOMPARE(Listing(tree.DataDir()), dataDirBefore);

    if (copiedVersion != 0) {
        // One file, the whole template, and no temporary one beside it.
        const QStringList home = Listing(tree.Home());
        QCOMPARE(home.size(), 4); // .local, share, Tarno, Tarno.dat
        QCOMPARE(ReadAll(tree.PlayerFile()), InstallTree::FreshData(copiedVersion));
        Unprivileged user;
        QVERIFY(GameCanWrite(tree.PlayerFile(), QStringLiteral("Ada")));
    } else {
        // Nothing made and nothing replaced.
        QCOMPARE(Listing(tree.Home()), homeBefore);
        if (playerCopyThere)
            QCOMPARE(ReadAll(tree.PlayerFile()), records);
    }

    // The next start uses the same file and copies nothing again.
    if (where == Where::Player) {
        const QByteArray now = ReadAll(tree.PlayerFile());
        Unprivileged user;
        const DataLocation::Choice again = DataLocation::Prepare(tree.Places());
        QCOMPARE(again.path, tree.PlayerFile());
        QVERIFY(!again.copied);
        QCOMPARE(ReadAll(tree.PlayerFile()), now);
    }
}

void tst_DataLocation::failedCopyLeavesNothing_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("said"); // part of the reason given

    QTest::newRow("home not writable") << QStringLiteral("home") << QStringLiteral("could not be made");
    QTest::newRow("write cut short") << QStringLiteral("size") << QStringLiteral("File too large");
    QTest::newRow("damaged template") << QStringLiteral("damaged") << QStringLiteral("is damaged");
    QTest::newRow("unreadable template") << QStringLiteral("unreadable") << QStringLiteral("Permission denied");
    QTest::newRow("player folder there but not writable")
        << QStringLiteral("folder") << QStringLiteral("Permission denied");
}

void tst_DataLocation::failedCopyLeavesNothing()
{
    QFETCH(QString, cause);
    QFETCH(QString, said);

    InstallTree tree;
    QVERIFY(tree.IsValid());
    QVERIFY(PlaceTemplates(tree, Template::InDataDir));
    const QString templatePath = tree.DataDir() + QStringLiteral("/Tarno.dat");
    const QByteArray good = ReadAll(templatePath);
    QVERIFY(tree.SetProgramWritable(false));
    if (cause == QLatin1String("home"))
        QVERIFY(tree.SetHomeWritable(false));
    if (cause == QLatin1String("damaged"))
        QVERIFY(InstallTree::Put(templatePath, QByteArray("a text file, not a database")));
    if (cause == QLatin1String("unreadable"))
        QCOMPARE(::chmod(QFile::encodeName(templatePath).constData(), 0600), 0);
    if (cause == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(tree.PlayerDir()));
        QCOMPARE(::chmod(QFile::encodeName(tree.PlayerDir()).constData(), 0555), 0);
    }
    if (cause == QLatin1String("unreadable") && geteuid() != 0)
        QSKIP("only the installer's own template can be kept from the player");
    const QStringList homeBefore = Listing(tree.Home());
    const QByteArray templateBefore = ReadAll(templatePath);

    DataLocation::Choice choice;
    {
        Unprivileged user;
        if (!user.Ok())
            QSKIP("running as root without a way to act as an unprivileged user");
        rlimit saved{};
        if (cause == QLatin1String("size")) {
            // A disk that fills up during the copy: the write stops short.
            std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit small = saved;
            small.rlim_cur = 8192;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        choice = DataLocation::Prepare(tree.Places());
        if (cause == QLatin1String("size"))
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    }
    // The player's copy is to be used, is not there, and the player is told
    // why, with the place named.
    QCOMPARE(choice.path, tree.PlayerFile());
    QVERIFY(!choice.copied);
    QVERIFY2(choice.problem.contains(tree.PlayerFile()), qPrintable(choice.problem));
    QVERIFY2(choice.problem.contains(said), qPrintable(choice.problem));
    QCOMPARE(Listing(tree.Home()), homeBefore);
    QCOMPARE(ReadAll(templatePath), templateBefore);
    {
        // The game then runs as without a data file.
        Unprivileged user;
        Seams::SetDataFilePath(choice.path);
        QVERIFY(!modDatabase::OpenDataFile(false));
        Seams::SetDataFilePath(QString());
    }

    // With the cause gone, the next start makes the copy: the failure came
    // from it alone.
    QVERIFY(tree.SetHomeWritable(true));
    QVERIFY(InstallTree::Put(templatePath, good));
    if (cause == QLatin1String("folder")) {
        QCOMPARE(::chown(QFile::encodeName(tree.PlayerDir()).constData(), Unprivileged::Uid(), gid_t(-1)), 0);
        QCOMPARE(::chmod(QFile::encodeName(tree.PlayerDir()).constData(), 0755), 0);
    }
    Unprivileged user;
    const DataLocation::Choice again = DataLocation::Prepare(tree.Places());
    QCOMPARE(again.problem, QString());
    QVERIFY(again.copied);
    QCOMPARE(ReadAll(tree.PlayerFile()), good);
}

void tst_DataLocation::helpFile_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("inDataDir");
    QTest::addColumn<bool>("dataDirKnown");
    QTest::addColumn<bool>("expectBeside");

    QTest::newRow("build tree or per-user install") << true << false << false << true;
    QTest::newRow("missing, no data folder: still beside") << false << false << false << true;
    QTest::newRow("package") << false << true << true << false;
    QTest::newRow("beside comes first") << true << true << true << true;
    QTest::newRow("in neither place: beside, as without a data folder") << false << false << true << true;
}

void tst_DataLocation::helpFile()
{
    QFETCH(bool, beside);
    QFETCH(bool, inDataDir);
    QFETCH(bool, dataDirKnown);
    QFETCH(bool, expectBeside);

    InstallTree tree;
    QVERIFY(tree.IsValid());
    // The file of one language; another language's file is in both places
    // and must not be taken for it.
    const QString name = QStringLiteral("Tarno_de.html");
    if (beside)
        QVERIFY(InstallTree::Put(tree.ProgramDir() + QLatin1Char('/') + name, "<html></html>"));
    if (inDataDir)
        QVERIFY(InstallTree::Put(tree.DataDir() + QLatin1Char('/') + name, "<html></html>"));
    QVERIFY(InstallTree::Put(tree.ProgramDir() + QStringLiteral("/Tarno.html"), "<html></html>"));
    QVERIFY(InstallTree::Put(tree.DataDir() + QStringLiteral("/Tarno.html"), "<html></html>"));
    DataLocation::Places places = tree.Places();
    if (!dataDirKnown)
        places.installDataDir.clear();
    QCOMPARE(DataLocation::HelpFile(places, name),
             (expectBeside ? tree.ProgramDir() : tree.DataDir()) + QLatin1Char('/') + name);
}

// Copies of the game started together each find no player's copy; each makes
// its own under a temporary name, one of them lands, and the others take
// that one. A copy that replaced the first would lose what the first wrote
// into it.
void tst_DataLocation::copiesStartingAtOnceMakeOneCopy()
{
    const int rounds = 12;
    const int copies = 6;
    for (int round = 0; round < rounds; ++round) {
        InstallTree tree;
        QVERIFY(tree.IsValid());
        // The program folder is writable (as it is to root), so that no
        // unprivileged user is needed: the template alone leads to a copy.
        QVERIFY(PlaceTemplates(tree, Template::InDataDir));

        QList<QProcess *> processes;
        const auto cleanup = qScopeGuard([&] { qDeleteAll(processes); });
        QStringList names;
        for (int k = 0; k < copies; ++k) {
            names.append(QStringLiteral("Player%1").arg(k));
            auto *p = new QProcess;
            processes.append(p);
            p->start(QStringLiteral(TARNO_DATACOPY),
                     {tree.ProgramDir(), tree.DataDir(), tree.PlayerDir(), names.last()});
            QVERIFY(p->waitForStarted());
        }
        // All of them waiting at the same line; then go at once.
        for (QProcess *p : processes) {
            while (!p->canReadLine())
                QVERIFY(p->waitForReadyRead(30000));
            QCOMPARE(p->readLine(), QByteArray("ready\n"));
        }
        // Written through at once, not when each one's end is awaited.
        for (QProcess *p : processes) {
            p->write("go\n");
            QVERIFY(p->waitForBytesWritten(30000));
        }
        int made = 0;
        for (QProcess *p : processes) {
            QVERIFY(p->waitForFinished(30000));
            QCOMPARE(p->exitCode(), 0);
            const QStringList lines = QString::fromLocal8Bit(p->readAllStandardOutput()).split(QLatin1Char('\n'));
            QVERIFY2(lines.size() >= 4, qPrintable(lines.join(QLatin1Char('|'))));
            QCOMPARE(lines.at(0), QStringLiteral("path ") + tree.PlayerFile());
            QCOMPARE(lines.at(2), QStringLiteral("problem "));
            QCOMPARE(lines.at(3), QStringLiteral("added 1"));
            made += lines.at(1) == QLatin1String("copied 1") ? 1 : 0;
        }
        QCOMPARE(made, 1);
        // One file, holding every copy's player, and nothing else.
        QCOMPARE(QDir(tree.PlayerDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Tarno.dat")});
        Seams::SetDataFilePath(tree.PlayerFile());
        QVERIFY(modDatabase::OpenDataFile(false));
        QStringList roster = modDatabase::RosterNames();
        modDatabase::CloseDataFile();
        Seams::SetDataFilePath(QString());
        roster.sort();
        QCOMPARE(roster, names);
    }
}

QTEST_GUILESS_MAIN(tst_DataLocation)
#include "tst_datalocation.moc"
