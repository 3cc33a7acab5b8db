#pragma once
// The dialogs' controls, found by their names among the dialog's children as
// MainParts.h finds the main window's. The dialogs keep them private; tests
// and tools reach them only through these. A name that is not there ends the
// program with that name.

#include "ui/Controls.h"
#include "ui/HelpViewer.h"
#include "ui/RosterModel.h"
#include "ui/frmPlayers.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QWidget>

#include <array>
#include <cstddef>

namespace TestSupport {

// Control `name` of window w, of type T.
template <typename T> T *Part(const QWidget &w, const QString &name)
{
    T *found = w.findChild<T *>(name);
    if (!found)
        qFatal("%s has no %s named '%s'", w.metaObject()->className(), T::staticMetaObject.className(),
               qPrintable(name));
    return found;
}
template <typename T> T *Part(const QWidget &w, const char *name) { return Part<T>(w, QLatin1String(name)); }

inline QPushButton *Button(const QWidget &w, const char *name) { return Part<QPushButton>(w, name); }
inline CaptionLabel *Caption(const QWidget &w, const char *name) { return Part<CaptionLabel>(w, name); }
inline CaptionFrame *Frame(const QWidget &w, const char *name) { return Part<CaptionFrame>(w, name); }

// ---- the players dialog

// Seat row i (0..7): its choice list cboPlayer(i) and its label lblPlayer(i).
inline QComboBox *SeatRow(const frmPlayers &d, std::size_t i)
{
    return Part<QComboBox>(d, QStringLiteral("cboPlayer(%1)").arg(i));
}
inline CaptionLabel *SeatLabel(const frmPlayers &d, std::size_t i)
{
    return Part<CaptionLabel>(d, QStringLiteral("lblPlayer(%1)").arg(i));
}
inline std::array<QComboBox *, frmPlayers::Rows> SeatRows(const frmPlayers &d)
{
    std::array<QComboBox *, frmPlayers::Rows> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = SeatRow(d, i);
    return rows;
}
inline std::array<CaptionLabel *, frmPlayers::Rows> SeatLabels(const frmPlayers &d)
{
    std::array<CaptionLabel *, frmPlayers::Rows> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = SeatLabel(d, i);
    return labels;
}
// The Add / Remove box.
inline QComboBox *AddRemoveBox(const frmPlayers &d) { return Part<QComboBox>(d, "cboAddRemove"); }
// The roster every list of the dialog shows.
inline RosterModel *Roster(const frmPlayers &d)
{
    RosterModel *roster = d.findChild<RosterModel *>(QStringLiteral("lstPlayers"), Qt::FindDirectChildrenOnly);
    if (!roster)
        qFatal("the players dialog has no roster named 'lstPlayers'");
    return roster;
}

// ---- the help window

// The pane the help file shows in.
inline QTextBrowser *HelpPane(const frmHelp &help) { return Part<QTextBrowser>(help, "txtHelp"); }

} // namespace TestSupport
