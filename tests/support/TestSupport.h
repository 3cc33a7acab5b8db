#pragma once
// Test doubles for the program's seams, shared by every test program.


#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>

namespace TestSupport {

struct AskedMessage
{
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

// Records every message box and answers from a script. With the script used
// up, a box is answered with its default button (or its only/first button).
class ScriptedMessages
{
public:
    ScriptedMessages();
    ~ScriptedMessages();
    void Answer(QMessageBox::StandardButton answer) { m_answers.push_back(answer); }
    QList<AskedMessage> asked;
    void Clear() { asked.clear(); m_answers.clear(); }

private:
    std::deque<QMessageBox::StandardButton> m_answers;
};

// Stands in for showing a window modally. Each showing is recorded by the
// window's class name; a script step for that class (or for any class) acts
// on the open window - clicking its buttons, reading its labels. A window
// that is still open after its step is closed as the title bar's close box
// would close it.
class ScriptedModals
{
public:
    using Step = std::function<void(QDialog *dialog)>;
    ScriptedModals();
    ~ScriptedModals();
    // Acts on the next showing of a window of that class ("" for any class).
    void OnNext(const QString &className, Step step);
    // Acts on every showing of that class for which no OnNext step waits.
    void OnEvery(const QString &className, Step step);
    QStringList shown;
    int Count(const QString &className) const { return int(shown.count(className)); }

private:
    struct Pending { QString className; Step step; };
    std::deque<Pending> m_next;
    QList<Pending> m_every;
};

// Scripts the dice: each value pushed is the face (1..6) of the next draw.
// With the script used up, draws continue from a fixed-seed sequence.
class ScriptedDice
{
public:
    ScriptedDice();
    ~ScriptedDice();
    void Push(std::initializer_list<int> faces);
    void Push(int face) { m_faces.push_back(face); }
    int draws = 0;
    int Pending() const { return int(m_faces.size()); }

private:
    std::deque<int> m_faces;
    quint32 m_state = 12345;
};

// A fixed "now".
class FixedClock
{
public:
    explicit FixedClock(const QDateTime &now);
    ~FixedClock();
    void Set(const QDateTime &now) { m_now = now; }

private:
    QDateTime m_now;
};

// A data file in a fresh temporary directory, which the game then uses.
class TempDataFile
{
public:
    TempDataFile();  // no file yet: the path points at a missing file
    ~TempDataFile();
    bool CreateFresh();                       // a copy of the fresh data file
    bool WriteBytes(const QByteArray &bytes); // anything else
    QString Path() const { return m_path; }
    QString Dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Ends the program without quitting the test: records that it happened.
class RecordedEnd
{
public:
    RecordedEnd();
    ~RecordedEnd();
    int count = 0;
};

// The doubles every test of the main window sets up, made in this order and
// removed in the reverse one. The window under test must be gone first.
struct GameDoubles
{
    void MakeDoubles(); // the data file's path leads to no file yet
    void DropDoubles();
    std::unique_ptr<TempDataFile> data;
    std::unique_ptr<ScriptedMessages> messages;
    std::unique_ptr<ScriptedModals> modals;
    std::unique_ptr<ScriptedDice> dice;
    std::unique_ptr<RecordedEnd> end;
};

// Watches the data file's waits for another program's lock, through the
// windows' own notice: counts the waits begun and, as each begins (after the
// notice has shown), what the player sees.
class WaitWatch
{
public:
    WaitWatch();
    ~WaitWatch();
    int begun = 0;
    int ended = 0;
    // Per wait: the busy cursor was set, and the notice's text shown on the
    // window in front ("" when no notice showed).
    QList<bool> busyCursor;
    QStringList noticeText;

private:
    std::function<void(bool)> m_previous;
};

// A screen of the given size for every window of the game (large enough
// for every zoom unless told), and the zoom the next main window is made at
// written to the settings store as the player's choice. At the end, the
// real screen and 100% again.
class ZoomedScreen
{
public:
    explicit ZoomedScreen(const QSize &area = QSize(4000, 3000));
    ~ZoomedScreen();
    void SetArea(const QSize &area) { m_area = area; }
    static void Remember(int percent);
    // The choice as the store holds it ("" when none).
    static QString Stored();

private:
    QSize m_area;
};

// Finds a widget of the dialog (or window) by its object name, or fails.
QWidget *Child(QWidget *parent, const QString &objectName);

} // namespace TestSupport
