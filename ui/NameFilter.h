#pragma once
// The key filter of every box where a player types a name.

#include "game/NameRule.h"

#include <QObject>
#include <QValidator>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace NameFilter {

// Applies KeyAccepted to what is typed into a name box, swallowing refused
// keys. Only keys that type a character (and Backspace) are decided; editing
// and moving keys (Delete, the arrows, Home, End, with or without Shift) and
// the keys that move between controls or press a dialog's buttons (Enter,
// Escape, Tab) always pass.
//
// The filter watches the widget the keyboard's keys arrive at. For an
// editable combo box that is the box itself, which holds the focus and hands
// each key to its line edit by a direct call that the edit's own event
// filters never see; the edit is watched as well, for keys sent to it.
//
// Text that arrives any other way (pasted by Ctrl+V, Shift+Insert, the
// middle button or the context menu, dropped, composed by an input method)
// passes the box's validator: every character as the rule takes a typed one
// with nothing selected, no space at the start, and a name of at most
// MaxLength whole characters. What fails is refused as a whole. Text the
// program sets (the proposed name, a name picked from a list) is not judged.
class KeyFilter : public QObject
{
    Q_OBJECT
public:
    explicit KeyFilter(QLineEdit *edit);
    explicit KeyFilter(QComboBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Validator;
    void Watch(QWidget *widget);
    bool Refused(const QKeyEvent *key) const;
    bool Refused(const QString &typed) const;

    QLineEdit *m_edit;
    Validator *m_validator = nullptr;
};

} // namespace NameFilter
