#pragma once
// The key filter of every box where a player types a name.

#include "game/NameRule.h"

#include <QObject>

class QLineEdit;

namespace NameFilter {

// Applies KeyAccepted to a line edit (also the editor of an editable combo box),
// swallowing refused keys. Keys that move between controls or press a
// dialog's buttons (Enter, Escape, Tab) and keys without a character pass.
class KeyFilter : public QObject
{
    Q_OBJECT
public:
    explicit KeyFilter(QLineEdit *edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edit;
};

} // namespace NameFilter
