#include "TestSupport.h"

#include "ui/DialogSeams.h"
#include "ui/WaitNotice.h"
#include "data/modDatabase.h"
#include "game/Settings.h"
#include "ui/Zoom.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>


namespace TestSupport {

ScriptedMessages::ScriptedMessages()
{
    // Every message box of the program comes here, the data file's reports
    // too, by the route the program sets at start-up.
    Seams::InstallWindowSide();
    Seams::SetMessageBoxHandler([this](QWidget *, const QString &title, const QString &text,
                                       QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton) {
        asked.append({title, text, icon, buttons, defaultButton});
        // An answer is used up by whichever box comes next and is returned even if that box has no
        // such button.
        if (!m_answers.empty()) {
            const auto answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        if (defaultButton != QMessageBox::NoButton)
            return defaultButton;
        // The order is fixed, whatever the box's own: Yes and No without a default gives Yes, and
        // Cancel alone still gives Ok.
        for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No}) {
            if (buttons.testFlag(b))
                return b;
        }
        return QMessageBox::Ok;
    });
}

ScriptedMessages::~ScriptedMessages() { Seams::SetMessageBoxHandler({}); }

ScriptedModals::ScriptedModals()
{
    Seams::SetModalHandler([this](QDialog *dialog, QWidget *) {
        const QString cls = QString::fromLatin1(dialog->metaObject()->className());
        shown.append(cls);
        Step step;
        // The oldest fitting step wins and is erased before it runs, so a step that opens another
        // window of its class does not meet itself again.
        for (auto it = m_next.begin(); it != m_next.end(); ++it) {
            if (it->className.isEmpty() || it->className == cls) {
                step = it->step;
                m_next.erase(it);
                break;
            }
        }
        // The first fitting entry wins here too: a step for any class, added early, hides a later
        // one for a single class.
        if (!step) {
            for (const auto &p : m_every) {
                if (p.className.isEmpty() || p.className == cls) {
                    step = p.step;
                    break;
                }
            }
        }
        // Unlike exec(), show() returns at once, so the step runs here on the open window. The
        // dialog is still read afterwards, so a step must not delete it.
        dialog->setResult(0);
        dialog->show();
        if (step)
            step(dialog);
        // A window left open is closed like its close box would.
        if (dialog->isVisible())
            dialog->close();
        return dialog->result();
    });
}

ScriptedModals::~ScriptedModals() { Seams::SetModalHandler({}); }

void ScriptedModals::OnNext(const QString &className, Step step) { m_next.push_back({className, std::move(step)}); }
void ScriptedModals::OnEvery(const QString &className, Step step) { m_every.append({className, std::move(step)}); }

ScriptedDice::ScriptedDice()
{
    // Face 3 is returned as 2.5 / 6, about 0.417; times six and cut to a whole number that is 2,
    // well clear of rounding at either edge.
    Seams::SetRandomSource([this]() -> float {
        ++draws;
        int face;
        if (!m_faces.empty()) {
            face = m_faces.front();
            m_faces.pop_front();
        } else {
            // Unsigned arithmetic wraps at 32 bits. The face comes from the high bits, because the
            // low ones of such a sequence repeat after few draws.
            m_state = m_state * 1103515245u + 12345u;
            face = int((m_state >> 16) % 6u) + 1;
        }
        // The middle of the face's sixth of [0, 1).
        return (float(face) - 0.5f) / 6.0f;
    });
}

ScriptedDice::~ScriptedDice() { Seams::SetRandomSource({}); }

void ScriptedDice::Push(std::initializer_list<int> faces)
{
    for (int f : faces)
        m_faces.push_back(f);
}

FixedClock::FixedClock(const QDateTime &now)
    : m_now(now)
{
    // The time is read at each call, so Set takes effect without installing the clock again.
    Seams::SetClock([this] { return m_now; });
}

FixedClock::~FixedClock() { Seams::SetClock({}); }

TempDataFile::TempDataFile()
    : m_path(m_dir.path() + QStringLiteral("/Tarno.dat"))
{
    Seams::SetDataFilePath(m_path);
}

TempDataFile::~TempDataFile() { Seams::SetDataFilePath(QString()); }

bool TempDataFile::CreateFresh()
{
#ifdef TARNO_FRESH_DATA_FILE
    // QFile::copy refuses to overwrite, so an earlier file has to go first.
    QFile::remove(m_path);
    if (!QFile::copy(QStringLiteral(TARNO_FRESH_DATA_FILE), m_path))
        return false;
    // The copy takes over the source's permissions; a read-only source would leave a file the game
    // cannot write.
    return QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
#else
    return false;
#endif
}

bool TempDataFile::WriteBytes(const QByteArray &bytes)
{
    QFile f(m_path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

RecordedEnd::RecordedEnd()
{
    Seams::SetEndProgramHandler([this] { ++count; });
}

RecordedEnd::~RecordedEnd() { Seams::SetEndProgramHandler({}); }

void GameDoubles::MakeDoubles()
{
    // Made first, as its folder holds the settings. Call DropDoubles before making them again:
    // assigning over a live double runs the old destructor after the new constructor.
    data = std::make_unique<TempDataFile>();
    // Preferences kept outside the data file (the coach) start empty in each
    // test and never touch the player's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, data->Dir());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, data->Dir());
    messages = std::make_unique<ScriptedMessages>();
    modals = std::make_unique<ScriptedModals>();
    dice = std::make_unique<ScriptedDice>();
    end = std::make_unique<RecordedEnd>();
}

void GameDoubles::DropDoubles()
{
    end.reset();
    dice.reset();
    modals.reset();
    messages.reset();
    data.reset();
}

QWidget *Child(QWidget *parent, const QString &objectName)
{
    auto *w = parent->findChild<QWidget *>(objectName);
    // A missing name only warns and gives null, so the caller has to check.
    if (!w)
        qWarning("No control named %s", qPrintable(objectName));
    return w;
}

WaitWatch::WaitWatch()
{
    WaitNotice::Install();
    m_previous = modDatabase::CurrentWaitObserver();
    modDatabase::SetWaitObserver([this](bool waiting) {
        // The earlier observer runs first, so that its effects are there to be looked at below.
        if (m_previous)
            m_previous(waiting);
        if (!waiting) {
            ++ended;
            return;
        }
        ++begun;
        const QCursor *cursor = QApplication::overrideCursor();
        busyCursor.append(cursor && cursor->shape() == Qt::WaitCursor);
        const auto *notice = qobject_cast<QLabel *>(WaitNotice::Shown());
        noticeText.append(notice && notice->isVisible() ? notice->text() : QString());
    });
}

WaitWatch::~WaitWatch() { modDatabase::SetWaitObserver(m_previous); }

} // namespace TestSupport

namespace TestSupport {

ZoomedScreen::ZoomedScreen(const QSize &area)
    : m_area(area)
{
    Zoom::SetAreaSource([this](const QWidget *) { return QRect(QPoint(0, 0), m_area); });
}

ZoomedScreen::~ZoomedScreen()
{
    // Cleared before the zoom is applied, so that Apply no longer works with m_area.
    Zoom::SetAreaSource({});
    Zoom::Apply(100);
}

void ZoomedScreen::Remember(int percent)
{
    Settings settings;
    // The step's index is stored, not the percentage; a percentage that is not among the steps
    // stores nothing.
    for (std::size_t i = 0; i < Zoom::Steps.size(); ++i) {
        if (Zoom::Steps[i] == percent)
            settings.set(Settings::Zoom, int(i));
    }
}

QString ZoomedScreen::Stored()
{
    QSettings store(Settings::FilePath(), QSettings::IniFormat);
    return store.value(QLatin1String(Settings::Zoom.key)).toString();
}

} // namespace TestSupport
