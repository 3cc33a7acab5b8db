#pragma once
// Helpers shared by the record windows: labels placed in twips and the
// placement of a window over its owner.

#include "ui/Controls.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QString>

namespace FormLayout {

// A label with its control name, caption and font, placed in twips.
inline CaptionLabel *Label(QWidget *parent, const QString &name, const QString &caption,
                      int left, int top, int width, int height,
                      Qt::Alignment alignment = Qt::AlignLeft, const QFont &font = Fonts::Sans())
{
    auto *label = new CaptionLabel(parent, caption, alignment);
    label->setObjectName(name);
    label->setFont(font);
    Twips::Place(label, left, top, width, height);
    return label;
}

// An element of a control array: "lblScore(3)".
inline QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The OK button, the default button of its window.
inline QPushButton *OkButton(QDialog *dialog, int left, int top, int width, int height)
{
    auto *button = new QPushButton(QCoreApplication::translate("FormLayout", "OK"), dialog);
    button->setObjectName(QStringLiteral("cmdOK"));
    button->setDefault(true);
    Twips::Place(button, left, top, width, height);
    return button;
}

// A frame with its control name, placed in twips.
inline CaptionFrame *Frame(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *frame = new CaptionFrame(parent);
    frame->setObjectName(name);
    frame->setFont(Fonts::Sans());
    Twips::Place(frame, left, top, width, height);
    return frame;
}

// Sets the client area, in twips.
inline void SetClientSize(QWidget *window, int width, int height)
{
    Twips::SetFixedSize(window, width, height);
}

// Centres the window on its owner's window (outer frame), as far as the
// window's own size is known before it is shown.
inline void CentreOnOwner(QWidget *window, QWidget *owner)
{
    if (!owner)
        return;
    const QRect area = owner->window()->frameGeometry();
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

} // namespace FormLayout
