#pragma once
// The player's preferences kept outside the data file, in the platform's
// settings store (~/.config/Tarno/Tarno.conf). Each preference is one line
// of the table below: its key in the store, the values it may hold, its
// default. The data file keeps exactly its own tables (the four options of
// the Options menu and the players among them).
//
// The store is read once, when a Settings is made, by Read() alone. A value
// is taken only in the exact form this class writes ("true"/"false", one of
// a choice's names, a whole number within its range); anything else is
// refused and the default holds. A store that cannot be parsed is refused
// whole: its values are not used, and the first change made replaces it with
// a store holding only this run's values (written atomically, as QSettings
// writes through a save file).

#include <QString>
#include <QVariantMap>

#include <array>
#include <cstddef>

class Settings
{
public:
    struct Flag
    {
        const char *key;
        bool fallback;
    };
    template<std::size_t N>
    struct Choice
    {
        const char *key;
        std::array<const char *, N> names; // as written in the store
        int fallback;                      // index into names
    };
    struct Number
    {
        const char *key;
        int low, high;
        int fallback;
    };

    // ---- every preference: one line each ----------------------------------
    static constexpr Flag CoachOpen{"Coach/Open", false};
    static constexpr Flag CoachHints{"Coach/Hints", false};
    // Indexes as ComputerPlayer::Strength; a new strength goes at the end.
    static constexpr Choice<3> ComputerStrength{"Computer/Strength", {"Expert", "Casual", "ExpertWin"}, 0};
    static constexpr Choice<3> ComputerPace{"Computer/Pace", {"Slow", "Normal", "Fast"}, 1};
    static constexpr Flag KeepGame{"Game/KeepUnfinished", false};
    static constexpr Choice<5> Zoom{"View/Zoom", {"100", "125", "150", "200", "300"}, 0};
    // -------------------------------------------------------------------------

    Settings();

    bool value(const Flag &flag) const;
    template<std::size_t N>
    int value(const Choice<N> &choice) const
    {
        const QString text = Text(choice.key);
        for (std::size_t i = 0; i < N; ++i) {
            if (text == QLatin1String(choice.names[i]))
                return int(i);
        }
        return choice.fallback;
    }
    int value(const Number &number) const;

    // Each change is written at once, that key alone (a second copy of the
    // game keeps the keys it did not change).
    void set(const Flag &flag, bool on);
    template<std::size_t N>
    void set(const Choice<N> &choice, int index)
    {
        if (index >= 0 && std::size_t(index) < N)
            Write(choice.key, QString::fromLatin1(choice.names[std::size_t(index)]));
    }
    void set(const Number &number, int v);

    // Whether the store was there but could not be parsed (its values refused).
    bool refused() const { return m_refused; }
    // The store's file.
    static QString FilePath();

private:
    // The one place the store is read: every value as the text it holds
    // (a key whose value is not a single text is left out).
    static QVariantMap Read(bool &refused);
    QString Text(const char *key) const;
    void Write(const char *key, const QString &text);

    QVariantMap m_values;
    QVariantMap m_written; // this run's changes
    bool m_refused = false;
    bool m_leftAlone = false; // the store is no sane file: neither read nor written
};
