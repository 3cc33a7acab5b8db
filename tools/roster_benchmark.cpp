// Measures the players dialog with a big roster and prints the figures:
//
//   tarno_roster_benchmark [--sizes 1000,10000,30000,100000,1000000] [--repeats N] [--older] [--held]
//
// For each roster size a copy of the fresh data file gets that many Player
// rows; then the dialog is opened (built, filled and painted once), a name is
// added, removed again, and a roster name is chosen in a row and let go; a
// row's list is opened; a letter that begins no name is typed on a closed row
// (its search runs through every entry) and a letter into the add/remove box.
// Each figure is the median of the repeats, in milliseconds; "1st open" is
// the first opening alone, which with --older (a file made before the roster
// had its index in the file) includes making that index once; --held opens
// such a file while another connection is in the middle of a write, so that
// the index cannot be made and the names are put in order in memory each
// time. "RSS +MB" is
// how much the process's resident memory grew while the dialog was open. Runs on the
// offscreen platform unless QT_QPA_PLATFORM names another one.
//
// Not a test: nothing here is registered with CTest.

#include "ui/frmPlayers.h"
#include "data/modDatabase.h"
#include "game/Seams.h"
#include "ui/DialogSeams.h"
#include "game/modCommon.h"
#include "tests/support/DialogParts.h"
#include "tests/support/MainParts.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <cstdio>
#include <random>
#include <vector>

using namespace TestSupport;


namespace {

// Names as the dialog lets a player type them: capitals, digits and spaces,
// in the file in no particular order.
QStringList RosterOf(int size)
{
    std::mt19937 rng(size);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QStringList names;
    names.reserve(size);
    for (int i = 0; i < size; ++i) {
        QString name;
        const int length = 3 + int(rng() % 6);
        for (int c = 0; c < length; ++c)
            name += letters.at(int(rng() % letters.size()));
        // Unique without regard to letter case, as the file demands.
        names.append(name + QString::number(i));
    }
    std::shuffle(names.begin(), names.end(), rng);
    return names;
}

bool FillRoster(const QString &path, const QStringList &names)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("BEGIN"));
            ok = ok && q.prepare(QStringLiteral("INSERT INTO Player (PlayerName, LowScore) VALUES (?, 9999)"));
            for (const QString &n : names) {
                q.addBindValue(n);
                ok = ok && q.exec();
            }
            ok = ok && q.exec(QStringLiteral("COMMIT"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

// A file as the game made it before the roster had an index of its own.
bool DropRosterIndex(const QString &path)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        ok = db.open() && QSqlQuery(db).exec(QStringLiteral("DROP INDEX IF EXISTS PlayerNameCodes"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The process's resident set, in MB, as the kernel counts it.
double ResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

double Ms(QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

struct Figures
{
    std::vector<double> open, add, remove, choose, letGo, popup, search, boxKey, rss;
};

// Another program in the middle of a write while the dialog opens: the file
// cannot take the roster's index then, and the names are put in order in
// memory.
struct HeldWrite
{
    explicit HeldWrite(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        db.setDatabaseName(path);
        if (db.open()) {
            query.emplace(db);
            held = query->exec(QStringLiteral("BEGIN IMMEDIATE"));
        }
    }
    ~HeldWrite()
    {
        if (query)
            query->exec(QStringLiteral("ROLLBACK"));
        query.reset();
        QSqlDatabase::database(QStringLiteral("holder")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    std::optional<QSqlQuery> query;
    bool held = false;
};

void MeasureOnce(frmMain &owner, Figures &f, const QString &chosen, const QString &holdPath)
{
    const double before = ResidentMb();
    std::optional<HeldWrite> hold;
    if (!holdPath.isEmpty()) {
        hold.emplace(holdPath);
        if (!hold->held)
            std::fprintf(stderr, "could not hold the file\n");
    }
    QElapsedTimer t;
    t.start();
    auto dlg = std::make_unique<frmPlayers>(&owner, TurnOf(owner).GameState().Entries());
    dlg->show();
    dlg->repaint(); // the first frame the player sees
    f.open.push_back(Ms(t));
    hold.reset();

    // Found before the clock runs: only the dialog's own work is timed.
    QComboBox *box = TestSupport::AddRemoveBox(*dlg);
    QPushButton *add = TestSupport::Button(*dlg, "cmdAdd");
    QPushButton *remove = TestSupport::Button(*dlg, "cmdRemove");
    QComboBox *first = TestSupport::SeatRow(*dlg, 0);
    QComboBox *row = TestSupport::SeatRow(*dlg, 1);

    box->setEditText(QStringLiteral("ZZ NEW NAME"));
    t.restart();
    add->click();
    f.add.push_back(Ms(t));

    t.restart();
    remove->click(); // the confirmation is answered Yes
    f.remove.push_back(Ms(t));

    // A roster name chosen in row 2 leaves every other row's list; "< None >"
    // in row 2 puts it back.
    const int at = row->findText(chosen);
    t.restart();
    row->setCurrentIndex(at);
    f.choose.push_back(Ms(t));
    t.restart();
    row->setCurrentIndex(row->findText(QStringLiteral("< None >")));
    f.letGo.push_back(Ms(t));

    // A row's list opened, as a click on it opens it.
    t.restart();
    first->showPopup();
    f.popup.push_back(Ms(t));
    f.rss.push_back(ResidentMb() - before);
    first->hidePopup();

    // A letter on a closed row: no name begins with "#", so the search goes
    // round the whole list.
    QKeyEvent hash(QEvent::KeyPress, Qt::Key_NumberSign, Qt::NoModifier, QStringLiteral("#"));
    t.restart();
    QApplication::sendEvent(row, &hash);
    f.search.push_back(Ms(t));

    QKeyEvent letter(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("Q"));
    box->setEditText(QString());
    t.restart();
    QApplication::sendEvent(box->lineEdit(), &letter);
    box->lineEdit()->repaint();
    f.boxKey.push_back(Ms(t));
    dlg.reset();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> sizes{1000, 10000, 30000, 100000, 1000000};
    int repeats = 5;
    bool older = false;
    bool held = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--sizes") && i + 1 < args.size()) {
            sizes.clear();
            for (const QString &s : args[++i].split(QLatin1Char(',')))
                sizes.append(s.toInt());
        } else if (args[i] == QLatin1String("--repeats") && i + 1 < args.size()) {
            repeats = qMax(1, args[++i].toInt());
        } else if (args[i] == QLatin1String("--older")) {
            older = true;
        } else if (args[i] == QLatin1String("--held")) {
            older = held = true;
        } else {
            std::fprintf(stderr, "usage: tarno_roster_benchmark [--sizes a,b,c] [--repeats N] [--older] [--held]\n");
            return 2;
        }
    }

    Seams::SetMessageBoxHandler([](QWidget *, const QString &, const QString &, QMessageBox::Icon,
                                   QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) {
        return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    Seams::SetModalHandler([](QDialog *, QWidget *) { return 0; });
    Seams::SetEndProgramHandler([] {});
    frmMain::ApplyApplicationFont();

    std::printf("Players dialog with a big roster (%s build, %s file, median of %d, ms)\n", TARNO_BUILD_TYPE,
                held ? "older, held" : older ? "older" : "fresh", repeats);
    std::printf("%9s %9s %9s %9s %9s %9s %9s %9s %9s %9s %9s\n", "roster", "1st open", "open", "add", "remove",
                "choose", "let go", "row list", "row key", "box key", "RSS +MB");
    for (const int size : sizes) {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Tarno.dat");
        const QStringList roster = RosterOf(size);
        if (!QFile::copy(QStringLiteral(TARNO_FRESH_DATA_FILE), path)
            || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner) || !FillRoster(path, roster)) {
            std::fprintf(stderr, "cannot make a data file with %d names\n", size);
            return 1;
        }
        if (older && !DropRosterIndex(path)) {
            std::fprintf(stderr, "cannot take the roster index out of the file\n");
            return 1;
        }
        Seams::SetDataFilePath(path);
        frmMain owner;
        Figures f;
        for (int r = 0; r < repeats; ++r)
            MeasureOnce(owner, f, roster.at(size / 2), held ? path : QString());
        std::printf("%9d %9.1f %9.1f %9.2f %9.2f %9.2f %9.2f %9.1f %9.1f %9.2f %9.0f\n", size, f.open.front(),
                    Median(f.open), Median(f.add), Median(f.remove), Median(f.choose), Median(f.letGo),
                    Median(f.popup), Median(f.search), Median(f.boxKey), Median(f.rss));
        std::fflush(stdout);
        owner.close();
    }
    std::printf("Goals: open under 500 ms with 100000 names; add and remove under 50 ms;\n"
                "with 1000000 names open and row list under 200 ms, RSS under 50 MB more.\n");
    return 0;
}
