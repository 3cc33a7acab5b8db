#pragma once
// The data file: one SQLite database beside the program, opened for each piece
// of work and closed at its end. The game never creates it.
//
// Dates and times are kept as local time without an offset, as text of the
// form "yyyy-MM-ddTHH:mm:ss": a QDateTime handed to SetField or Execute is
// written that way, and a column declared DATETIME reads back as a QDateTime.
// Text of one fixed form sorts chronologically, so ORDER BY works on it.

#include "data/RosterList.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

namespace modDatabase {

// How a failure that the player must know of reaches the player: the windows
// set one at start-up (a critical message box); unset, nothing is shown.
using FailureReporter = std::function<void(const QString &title, const QString &text)>;
void SetFailureReporter(FailureReporter reporter);

// Opens the data file (Seams::DataFilePath()). A missing file, a file that is
// not an SQLite database or one that is damaged (also one cut short of its
// last page), lacks a table or column of the game, or cannot be written
// counts as a failure, and so does a file another program holds for longer
// than BusyWaitMs(); with showMessage the failure message is shown. On
// failure nothing is left open.
// An opening while an earlier one is still open succeeds and shares it.
// Read access passes over the check that the file can be written: a file
// that is write-protected or on a full disk still gives its options,
// players and roster.
enum class Access { ReadWrite, Read };
bool OpenDataFile(bool showMessage, Access access = Access::ReadWrite);
// Why the latest OpenDataFile failed: the file is missing, damaged or not the
// game's (Unusable); another program held it for longer than the wait; it is
// sound but cannot be written: write-protected (also its directory), or its
// disk is full. Only Unusable is a file the game may treat as missing.
enum class OpenFailure { None, Unusable, Busy, ReadOnly, DiskFull };
OpenFailure LastOpenFailure();
// The data file's name as the player knows it (its full path).
QString DataFileName();

// Whether a refusal is another program (or statement) holding the file:
// SQLITE_BUSY or SQLITE_LOCKED, also in their extended forms. Those alone
// are worth waiting for.
bool IsBusy(const QSqlError &error);

// How long one piece of work waits for another program that holds the file
// (a second copy of the game, a backup, sqlite3 in a terminal): the opening
// and each transaction wait at most this long, so the window is never frozen
// for longer. Tests shorten it; 0 restores the default.
int BusyWaitMs();
void SetBusyWaitMs(int ms);
constexpr int DefaultBusyWaitMs = 6000;

// While the game waits for another program's lock it tells the windows,
// once when the wait begins and once when it ends, so that they can show it.
// A piece of work (an opening, a transaction, a read) waits at most
// BusyWaitMs() in all.
using WaitObserver = std::function<void(bool waiting)>;
void SetWaitObserver(WaitObserver observer);
WaitObserver CurrentWaitObserver();

// While one of these lives, a wait that has run out once is not begun
// again: the writes of one game's end wait once between them, not once each.
class WaitOnce
{
public:
    WaitOnce();
    ~WaitOnce();
    WaitOnce(const WaitOnce &) = delete;
    WaitOnce &operator=(const WaitOnce &) = delete;
};

// While one of these lives, nothing waits: a file another program holds
// counts as busy at once (the start-up reads so, before any window shows).
class NoWait
{
public:
    NoWait();
    ~NoWait();
    NoWait(const NoWait &) = delete;
    NoWait &operator=(const NoWait &) = delete;
};

// Shows the failure message of OpenDataFile(true) through the reporter.
void ShowOpenFailureMessage();

// Closes the latest opening; never fails, also when nothing is open. The
// file itself is closed when the outermost opening closes.
void CloseDataFile();
// True between a successful OpenDataFile and its CloseDataFile.
bool IsOpen();
// The open connection (only meaningful while IsOpen()). Do not keep a copy
// beyond the closing CloseDataFile.
QSqlDatabase DataFileDatabase();

// The shared roster row that stands for every player under a placeholder name.
QString SharedPlayerName(); // "< Player >"

// The roster as the players dialog lists it: the PlayerName of every row of
// Player except the shared row, ordered by name without regard to letter
// case. Needs an open data file; *ok (when given) tells whether the query ran.
QStringList RosterNames(bool *ok = nullptr);

// The PlayerName of every Player row, in the order the file gives them,
// leaving out names past MaxStoredTextBytes (a damaged field). A name that is
// not valid text reads as its repaired form (see RepairDamagedText); *damaged
// (when given) tells whether there was one. Needs an open data file; *ok
// (when given) tells whether the query ran.
QStringList AllPlayerNames(bool *ok = nullptr, bool *damaged = nullptr);

// The roster as the players dialog lists it: the PlayerName of every Player
// row that no player could take for a placeholder (see IsPlaceholderLike),
// leaving out names past MaxStoredTextBytes, in ascending order of character
// codes. A name that is not valid text reads as its repaired form (see
// RepairDamagedText); *damaged (when given) tells whether there was one.
// Needs an open data file; false when the query did not run. The file's
// index in that order makes a big roster quick to read: it is made the first
// time when the file can be written (never waiting for another program),
// and the names are put in order here when it cannot.
bool ReadRoster(RosterList &roster, bool *damaged = nullptr);

// Text the game stores is far shorter than this; a stored name or value
// past it is a damaged field: left out or shown cut, never written back.
constexpr int MaxStoredTextBytes = 1024;
// Stored text that is not valid UTF-8 (or is a blob where text belongs)
// reads as this: each bad sequence becomes U+FFFD.
QString RepairedText(const QByteArray &stored);
// Text as the game stores it: a lone UTF-16 surrogate (a character cut in
// half) becomes U+FFFD, so that the file never holds invalid UTF-8.
QString StorableText(const QString &text);
// Rewrites every name in Player, PlayersInUse and HighScores that is not
// valid text as its repaired form, in one transaction (a roster name that
// would then equal another gets a number). Opens and closes the file
// itself; gives the repaired names, nothing when none was damaged or the
// file could not be written (*failed tells which).
QStringList RepairDamagedText(bool *failed = nullptr);

// The players dialog's changes of the roster (a new row takes the table's
// defaults and LowScore 9999). Need an open data file. A name the file
// already holds (names are unique without regard to letter case) is
// refused; Failed: the file could not be written.
enum class RosterChange { Done, Refused, Failed };
RosterChange AddRosterName(const QString &name);
RosterChange RemoveRosterName(const QString &name);

// An updatable result over one table: the chosen columns, an optional
// condition "column equals value" (always a bound parameter) and an optional
// ordering (an ORDER BY clause written by the code, e.g. "Score, Date DESC").
// The rows are read when it is made; right after that the current row is the
// first row.
class Recordset
{
public:
    Recordset(const QString &table, const QStringList &columns,
              const QString &whereColumn = QString(), const QVariant &whereValue = QVariant(),
              const QString &orderBy = QString());

    bool IsValid() const { return m_valid; } // false when the query failed
    int RecordCount() const { return int(m_rows.size()); }
    void MoveFirst();
    void MoveNext();
    bool Eof() const; // past the last row

    // A column of the current row; an invalid QVariant past the end or for a
    // column that is not in the result.
    QVariant Field(const QString &column) const;
    // Sets a column of the row begun by Edit or AddNew (ignored otherwise).
    void SetField(const QString &column, const QVariant &value);

    void Edit();   // start changing the current row in place
    void AddNew(); // start a new row; columns not set take the table's defaults
    // Stores the row begun by Edit (only the columns set) or AddNew. The
    // current row stays where it was; a new row joins the end of the result.
    bool Update();

private:
    enum class Mode { None, Edit, AddNew };
    enum class Kind { Plain, Bool, DateTime };
    struct Row { qint64 rowid = 0; QVector<QVariant> values; };
    int ColumnIndex(const QString &column) const;
    bool ReadRow(qint64 rowid, Row &row) const;

    QString m_table;
    QStringList m_columns;
    QVector<Kind> m_kinds;
    QVector<Row> m_rows;
    int m_pos = 0;
    Mode m_mode = Mode::None;
    QVector<QVariant> m_pending;
    QVector<bool> m_pendingSet;
    bool m_valid = false;
};

// ------------------------------------------------------------------
// What the file holds is checked against what the game can produce; a value
// outside that range is a damaged field, never shown or written back as if
// it were sound.
constexpr int MaxTotalScore = 1270;
// GamesPlayed counts up to here and stays there, so that neither the count
// nor the running mean computed from it can overflow.
constexpr qint64 MaxGamesPlayed = 1000000000;
constexpr int NoLowScore = 9999; // LowScore before the first game
// A whole number within [low, high], or nothing (NULL, text, a fraction,
// out of range).
std::optional<qint64> WholeNumber(const QVariant &value, qint64 low, qint64 high);
std::optional<double> RealNumber(const QVariant &value, double low, double high);

// True for a name that no roster player can have: empty, only blanks, or
// beginning with "<" like the placeholders "< None >", "< Player 3 >" and the
// shared row "< Player >".
bool IsPlaceholderLike(const QString &name);

// ---------------------------------------------------- start-up and shut-down
struct Options
{
    bool RememberPlayers = false;
    bool UseKeyboard = false;
    bool ShowScoringPreview = false;
    bool AnimateRolling = true;
    bool operator==(const Options &) const = default;
};

struct StoredSetup
{
    bool read = false;              // the file opened and both tables were read
    OpenFailure failure = OpenFailure::None; // why not, when it did not open
    bool damagedText = false;       // a name was not valid text (read as repaired)
    bool setupDamaged = false;      // Setup has a row that does not read as four booleans
    std::optional<Options> options; // the first Setup row, when all four read as booleans
    // The PlayersInUse names in stored order, when they form a list the game
    // could have written (one to eight rows); a name that is no roster name
    // (empty, "< None >", another seat's placeholder) stands for its seat's
    // placeholder.
    QStringList players;
    // The PlayersInUse names as they stand (a damaged one as the seat's
    // placeholder): what the shut-down compares the players with.
    QStringList storedNames;
};
// Opens the file silently (for reading), reads Setup and PlayersInUse and
// closes it.
StoredSetup ReadSetup();

enum class SaveResult { Saved, NotOpened, Failed };
// Writes what this run changed, in one transaction: each option whose mark
// differs from startOptions (what start-up applied), over the Setup row the
// file holds now; the players when they differ from those start-up read
// (or, when it read no sound Setup row, from startPlayers). Another copy of
// the game may have written in between: what this run did not change is
// left as the file holds it. An empty Setup table gets its row. NotOpened:
// the file is missing or damaged (nothing to tell); Failed: it is there but
// could not be written.
SaveResult SaveSetup(const Options &options, const QStringList &players, const StoredSetup &startup,
                     const Options &startOptions, const QStringList &startPlayers);

// ------------------------------------------------------------- results
struct PlayerStats
{
    qint16 HighScore = 0;
    qint16 LowScore = NoLowScore;
    double AverageScore = 0.0;
    qint64 GamesPlayed = 0;
};
struct RecordedGame
{
    enum Outcome { Stored, NoRow, NotOpened, Failed } outcome = NotOpened;
    PlayerStats before; // as read, damaged fields taken as a new row's
    PlayerStats after;  // as stored
};
// Adds one finished game to the Player row of lookupName: the low and the
// high when beaten, the running mean and the count, in one transaction that
// reads the row and writes it. Opens and closes the file itself.
RecordedGame RecordGame(const QString &lookupName, qint16 score);

// ---------------------------------------------------------- high scores
struct HighScoreEntry
{
    QString player;
    std::optional<int> score; // nothing: a damaged score
    QDateTime date;           // invalid when missing or damaged
};
// Every HighScores row, lowest first, equal scores newest first; entries
// with a damaged score come first of all (they hold no real score and are
// the first to be replaced). Needs an open file; *ok tells whether it ran.
QVector<HighScoreEntry> ReadHighScores(bool *ok = nullptr);
// The score a total must beat to enter the table: that of the first entry
// of ReadHighScores (-1 for a damaged one); nothing for an empty table.
std::optional<int> LowestHighScore(bool *ok = nullptr);
enum class HighScoreWrite { Written, NoLongerQualifies, Failed };
// In one immediate transaction: reads the lowest entry again and, if the
// score still beats it, overwrites that entry. Needs an open file.
HighScoreWrite ReplaceLowestHighScore(const QString &name, int score, const QDateTime &when);

// Runs one statement with positional ("?") bound parameters, e.g. a delete.
bool Execute(const QString &statement, const QVariantList &parameters = QVariantList());

// Every write that spans several statements runs inside one of these: it
// begins an immediate transaction (waiting for the busy timeout when another
// program is writing), and unless Commit() succeeded the destructor rolls
// back, so the file holds either the old or the new rows. Not nestable.
class Transaction
{
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    bool IsActive() const { return m_active; }
    bool Commit();

private:
    bool m_active = false;
};

// Runs a write that spans several statements as one immediate transaction.
// The body reads and writes through this module and says how it ended; when
// another program held the file (SQLITE_BUSY), the transaction is rolled
// back and the whole body runs again, until BusyWaitMs() has passed.
enum class Step { Commit, Abandon, Failed };
enum class TransactionResult { Committed, Abandoned, Failed };
TransactionResult RunTransaction(const std::function<Step()> &body);

} // namespace modDatabase
