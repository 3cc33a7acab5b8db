#include "game/Settings.h"

#include "game/SettingsFile.h"

#include <QSettings>
#include <QStringList>

namespace {

QSettings Store() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarno"), QStringLiteral("Tarno")); }

const QString True = QStringLiteral("true");
const QString False = QStringLiteral("false");

} // namespace

// A store that is no regular file of a sane size (a FIFO would hold the game
// for ever, a huge file be read at every change) is left alone for the run:
// the defaults hold, and changes last until the game ends.
Settings::Settings()
    : m_leftAlone(!SettingsFile::Usable())
{
    if (!m_leftAlone)
        m_values = Read(m_refused);
}

QString Settings::FilePath() { return Store().fileName(); }

QVariantMap Settings::Read(bool &refused)
{
    QVariantMap values;
    const QSettings store = Store();
    const QStringList keys = store.allKeys(); // reads the file, and only then says how it went
    refused = store.status() != QSettings::NoError;
    if (refused)
        return values;
    for (const QString &key : keys) {
        // Every value is written as a text; a list (a value with commas) or
        // a typed value (@Variant) is no form this class writes.
        const QVariant v = store.value(key);
        if (v.typeId() == QMetaType::QString)
            values.insert(key, v);
    }
    return values;
}

QString Settings::Text(const char *key) const { return m_values.value(QLatin1String(key)).toString(); }

void Settings::Write(const char *key, const QString &text)
{
    const QString name = QLatin1String(key);
    m_values.insert(name, text);
    m_written.insert(name, text);
    if (m_leftAlone)
        return;
    QSettings store = Store();
    if (m_refused) {
        // Nothing of the refused store is kept: only what this run chose.
        store.clear();
        for (auto it = m_written.cbegin(); it != m_written.cend(); ++it)
            store.setValue(it.key(), it.value());
        m_refused = false;
    } else {
        store.setValue(name, text);
    }
    store.sync();
}

bool Settings::value(const Flag &flag) const
{
    const QString text = Text(flag.key);
    return text == True ? true : text == False ? false : flag.fallback;
}

int Settings::value(const Number &number) const
{
    bool ok = false;
    const QString text = Text(number.key);
    const int v = text.toInt(&ok, 10);
    // Only the digits this class writes: no sign but a minus, no spaces.
    if (!ok || text != QString::number(v) || v < number.low || v > number.high)
        return number.fallback;
    return v;
}

void Settings::set(const Flag &flag, bool on) { Write(flag.key, on ? True : False); }

void Settings::set(const Number &number, int v)
{
    if (v >= number.low && v <= number.high)
        Write(number.key, QString::number(v));
}
