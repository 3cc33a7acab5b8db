// The real program started twice by one user: the second start hands over
// to the running copy and ends without a window and without writing the
// data file; the first runs on. A socket left by a copy that died does not
// keep the next start from running.

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_singlecopy : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondStartHandsOver();
    void deadCopysSocketIsTakenOver();

private:
    // Starts a copy of the game from the scratch folder.
    void Start(QProcess &game);
    // Waits (counting polls, not time) until the running copy listens.
    bool Listening();
    // The socket of the copy that runs, in the session's folder.
    QString Socket() const { return m_dir.path() + QStringLiteral("/tmp/tarno-game"); }
    QTemporaryDir m_dir;
    QString m_program;
};

void tst_singlecopy::init()
{
    QVERIFY(m_dir.isValid());
    // The program with a fresh data file beside it, as a player has it.
    m_program = m_dir.path() + QStringLiteral("/tarno");
    QFile::remove(m_program);
    QVERIFY(QFile::copy(QStringLiteral(TARNO_PROGRAM), m_program));
    QFile::remove(m_dir.path() + QStringLiteral("/Tarno.dat"));
    QVERIFY(QFile::copy(QStringLiteral(TARNO_FRESH_COPY), m_dir.path() + QStringLiteral("/Tarno.dat")));
    QVERIFY(QFile::setPermissions(m_dir.path() + QStringLiteral("/Tarno.dat"), QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QDir().mkpath(m_dir.path() + QStringLiteral("/tmp")));
    QVERIFY(QDir().mkpath(m_dir.path() + QStringLiteral("/config")));
}

void tst_singlecopy::cleanup() { QDir(m_dir.path() + QStringLiteral("/tmp")).removeRecursively(); }

void tst_singlecopy::Start(QProcess &game)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The socket's folder and the settings: this test's own.
    env.insert(QStringLiteral("TMPDIR"), m_dir.path() + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path() + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
    game.setProcessEnvironment(env);
    game.start(m_program, {});
    QVERIFY(game.waitForStarted(10000));
}

bool tst_singlecopy::Listening()
{
    for (int poll = 0; poll < 400; ++poll) {
        if (QFile::exists(Socket()))
            return true;
        QTest::qWait(50);
    }
    return false;
}

void tst_singlecopy::secondStartHandsOver()
{
    QProcess first;
    Start(first);
    QVERIFY(Listening());
    const QByteArray before = Bytes(m_dir.path() + QStringLiteral("/Tarno.dat"));

    QProcess second;
    Start(second);
    QVERIFY2(second.waitForFinished(30000), "the second start kept running beside the first");
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // The first copy runs on; the second wrote nothing.
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(Bytes(m_dir.path() + QStringLiteral("/Tarno.dat")) == before);

    first.terminate();
    QVERIFY(first.waitForFinished(10000));
}

void tst_singlecopy::deadCopysSocketIsTakenOver()
{
    QProcess dead;
    Start(dead);
    QVERIFY(Listening());
    dead.kill(); // its socket file stays behind
    QVERIFY(dead.waitForFinished(10000));
    QVERIFY(QFile::exists(Socket()));

    QProcess next;
    Start(next);
    // It runs rather than handing over to no one.
    QTest::qWait(1500);
    QCOMPARE(next.state(), QProcess::Running);
    QProcess after;
    Start(after);
    QVERIFY(after.waitForFinished(30000));
    QCOMPARE(after.exitCode(), 0);
    QCOMPARE(next.state(), QProcess::Running);
    next.terminate();
    QVERIFY(next.waitForFinished(10000));
}

QTEST_MAIN(tst_singlecopy)
#include "tst_singlecopy.moc"
