/*
 * Simulates typing into whichever widget has the focus and supplies the table of cases for name
 * boxes. A test's data function calls NameBoxKeyRows; the test then puts the "before" text in a
 * box, passes "keys" to PressKeys and compares the result with "after". Keys splits plain text
 * into the one-character entries that PressKeys takes.
 */
#include "NameKeys.h"

#include <QApplication>
#include <QTest>

namespace TestSupport {

namespace {

struct EditingKey { const char *name; Qt::Key key; const char *text; };
// The texts the X11 platform gives these keys: none, except Delete's DEL.
const EditingKey editingKeys[] = {
    {"Home", Qt::Key_Home, ""},   {"End", Qt::Key_End, ""},       {"Left", Qt::Key_Left, ""},
    {"Right", Qt::Key_Right, ""}, {"Delete", Qt::Key_Delete, "\x7f"}, {"Backspace", Qt::Key_Backspace, "\b"},
};

// Qt numbers letter keys by their capitals, so 'a' and 'A' both give Key_A and the case travels in
// the event's text and Shift modifier. Characters without a mapping here, such as Greek letters,
// go out as Key_unknown, again with the text carrying the character.
Qt::Key CharacterKey(QChar c)
{
    if (c.unicode() >= 'a' && c.unicode() <= 'z')
        return Qt::Key(c.toUpper().unicode());
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
        return Qt::Key(c.unicode()); // Qt's codes of the printable ASCII keys are their characters
    if (c == QChar(0xE9))
        return Qt::Key_Eacute;
    return Qt::Key_unknown;
}

} // namespace

bool PressKeys(const QStringList &keys)
{
    for (const QString &k : keys) {
        // The focus is looked up again for each key, because a key may move it. When it is lost
        // midway the result is false, but the earlier keys have already been delivered.
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        QString name = k;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        // The prefix is six characters long, so "Shift+Left" leaves "Left". The size test keeps
        // one-character keys out of this branch.
        if (name.size() > 1 && name.startsWith(QLatin1String("Shift+"))) {
            mods = Qt::ShiftModifier;
            name = name.mid(6);
        }
        bool sent = false;
        for (const EditingKey &e : editingKeys) {
            if (name == QLatin1String(e.name)) {
                // Press and release are sent separately with the same text and modifiers, as for a
                // real keystroke. The names in the table are distinct, so one entry at most
                // matches.
                QTest::sendKeyEvent(QTest::Press, focus, e.key, QString::fromLatin1(e.text), mods);
                QTest::sendKeyEvent(QTest::Release, focus, e.key, QString::fromLatin1(e.text), mods);
                sent = true;
            }
        }
        if (!sent) {
            // A name that is not in the table must be a single UTF-16 unit; a misspelt editing key
            // stops here in builds with assertions.
            Q_ASSERT(name.size() == 1);
            const QChar c = name.at(0);
            // Capitals of any script get Shift, as a keyboard would report them. Signs such as "<"
            // are sent without it, and their text alone tells them apart.
            if (c.isUpper())
                mods |= Qt::ShiftModifier;
            QTest::sendKeyEvent(QTest::Press, focus, CharacterKey(c), name, mods);
            QTest::sendKeyEvent(QTest::Release, focus, CharacterKey(c), name, mods);
        }
    }
    return true;
}

QStringList Keys(const QString &typed)
{
    QStringList keys;
    // Splitting is by UTF-16 unit, so a character outside the basic plane would become two keys.
    for (QChar c : typed)
        keys.append(QString(c));
    return keys;
}

void NameBoxKeyRows()
{
    // Columns must be declared before any row, and the values streamed into a row must follow the
    // same order and types.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");

    // Twelve characters is the longest text the rows expect a box to hold, so this one is exactly
    // full.
    const QString twelve = QStringLiteral("ABCDEFGHIJKL");
    // From the caret at the end this selects the last two characters: in "Anne" it marks "ne", and
    // Backspace then leaves "An".
    const QStringList twoLeft{"Shift+Left", "Shift+Left"};
    // A refused key is expected to leave text and selection result as they were, and later keys
    // still count. Typing "< None >" loses "<", then the space because it would come first, and
    // finally ">", which leaves "None " with its inner space. In the long punctuation case the
    // signs and the leading space drop out, and of the letters a to p the first twelve remain.
    // Replacing a selection frees room, so a full box takes "M" over one selected character.
    const struct { const char *name; QString before; QStringList keys; QString after; } rows[] = {
        // The name rules.
        {"leading space", "", {" "}, ""},
        {"space at the start of a text", "Amy", {"Home", " "}, "Amy"},
        {"space over a selection at the start", "Amy", {"Home", "Shift+End", " "}, "Amy"},
        {"space inside", "Amy", {"Left", " "}, "Am y"},
        {"space over a selection inside", "Ann", {"Home", "Right", "Shift+End", " "}, "A "},
        {"space at the end", "Amy", {" "}, "Amy "},
        {"hyphen", "Amy", {"-"}, "Amy"},
        {"full stop", "Amy", {"."}, "Amy"},
        {"less-than sign", "", {"<"}, ""},
        {"a placeholder typed", "", Keys("< None >"), "None "},
        {"punctuation and too long", "", Keys(" a-b.c!defghijklmnop"), "abcdefghijkl"},
        // A letter of any script goes in; other signs and other digits do not.
        {"accented letter", "Jos", {QString(QChar(0xE9))}, QStringLiteral("Jos\u00E9")},
        {"diaeresis", "Zo", {QString(QChar(0xEB))}, QStringLiteral("Zo\u00EB")},
        {"umlaut inside", "Jrgen", {"Home", "Right", QString(QChar(0xFC))}, QStringLiteral("J\u00FCrgen")},
        {"cedilla", "Fran", {QString(QChar(0xE7))}, QStringLiteral("Fran\u00E7")},
        {"sharp s", "Strau", {QString(QChar(0xDF))}, QStringLiteral("Strau\u00DF")},
        {"upper-case accented letter", "", {QString(QChar(0xC9))}, QStringLiteral("\u00C9")},
        {"Greek letter", "", {QString(QChar(0x03A9))}, QStringLiteral("\u03A9")},
        {"Cyrillic letter", "", {QString(QChar(0x0416))}, QStringLiteral("\u0416")},
        {"Han character", "", {QString(QChar(0x674E))}, QStringLiteral("\u674E")},
        {"accented letter as the 13th", twelve, {QString(QChar(0xE9))}, twelve},
        {"multiplication sign", "Amy", {QString(QChar(0xD7))}, "Amy"},
        {"euro sign", "Amy", {QString(QChar(0x20AC))}, "Amy"},
        {"combining diaeresis", "Zoe", {QString(QChar(0x0308))}, "Zoe"},
        {"Arabic-Indic digit", "R", {QString(QChar(0x0663))}, "R"},
        {"superscript two", "R", {QString(QChar(0xB2))}, "R"},
        {"lower case kept", "", Keys("amy"), "amy"},
        {"upper case kept", "am", {"Y"}, "amY"},
        {"digit", "R", {"2"}, "R2"},
        {"twelfth character", "ABCDEFGHIJK", {"L"}, twelve},
        {"13th character", twelve, {"M"}, twelve},
        {"13th character inside", twelve, {"Home", "Right", "M"}, twelve},
        {"13th character over a selection", twelve, {"Shift+Left", "M"}, "ABCDEFGHIJKM"},
        {"hyphen over two selected characters", "Anne", twoLeft + QStringList{"-"}, "An-"},
        {"full stop over two selected inside", "Anne", {"Home", "Right", "Shift+Right", "Shift+Right", "."}, "A.e"},
        // Editing keys work as in any line edit.
        {"Backspace at twelve", twelve, {"Backspace"}, "ABCDEFGHIJK"},
        {"Backspace over a selection", "Anne", twoLeft + QStringList{"Backspace"}, "An"},
        {"Backspace at the start", "Amy", {"Home", "Backspace"}, "Amy"},
        {"Home then Delete", "Amy", {"Home", "Delete"}, "my"},
        {"Delete inside", "Amy", {"Left", "Left", "Delete"}, "Ay"},
        {"Delete over a selection", "Anne", {"Home", "Shift+Right", "Shift+Right", "Delete"}, "ne"},
        {"Delete at twelve makes room", twelve, {"Home", "Delete", "Z"}, "ZBCDEFGHIJKL"},
        {"Home and End", "Amy", {"Home", "End", "s"}, "Amys"},
        {"Left", "Amy", {"Left", "n"}, "Amny"},
        {"Right", "Amy", {"Home", "Right", "x"}, "Axmy"},
        {"Shift+Home selects to the start", "Amy", {"Shift+Home", "B"}, "B"},
        {"Shift+End selects to the end", "Amy", {"Home", "Right", "Shift+End", "l"}, "Al"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.before << r.keys << r.after;
}

} // namespace TestSupport
