#pragma once
// Helpers for the record windows' tests.

#include "game/Game.h"
#include "game/modCommon.h"
#include "ui/Controls.h"

#include <QFontMetrics>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QTest>
#include <QWidget>

namespace RecordsTest {

// The game a record window's test shows: each case starts it with NewGame.
inline Game &Table()
{
    static Game game;
    return game;
}

// A game of these players with every category open and a fresh session.
inline void NewGame(const QStringList &entries) { Table() = Game(entries); }

// Fills the player's sheet so that its total is the given score: every
// category holds 0 and the remainder stands in the bonus slot.
inline void SetTotal(Game &game, int player, int total)
{
    for (int slot = 1; slot <= 13; ++slot)
        game.SetScore(player, slot, 0);
    game.SetScore(player, 14, qint16(total));
}
inline void SetTotal(int player, int total) { SetTotal(Table(), player, total); }

template <typename T = QWidget>
T *Find(QWidget *parent, const QString &name)
{
    T *w = parent->findChild<T *>(name);
    if (!w)
        qWarning("No control named %s", qPrintable(name));
    return w;
}

inline CaptionLabel *Lbl(QWidget *parent, const QString &name) { return Find<CaptionLabel>(parent, name); }

// Names of the labels whose caption is wider (or, wrapped, taller) than the
// label. The leading blank of a right-aligned figure is only a sign position:
// losing it to the left edge hides nothing, so the digits must fit.
inline QStringList LabelsTooSmall(QWidget *window)
{
    QStringList tooSmall;
    const auto labels = window->findChildren<CaptionLabel *>();
    for (const CaptionLabel *label : labels) {
        bool fits = label->CaptionFits();
        if (!fits && (label->Alignment() & Qt::AlignRight) && label->Caption().startsWith(QLatin1Char(' ')))
            fits = QFontMetrics(label->font()).horizontalAdvance(label->Caption().mid(1)) <= label->width();
        if (!fits)
            tooSmall << label->objectName() + QStringLiteral(" \"") + label->Caption() + QLatin1Char('"');
    }
    return tooSmall;
}

// A stand-in for the main window, at a known place on the screen.
inline QWidget *MakeOwner(QWidget &owner)
{
    owner.setGeometry(200, 100, 305, 450);
    return &owner;
}

// Reads or changes the data file behind the game's back, through a
// connection of its own that is closed again before the game goes on.
// Returns the rows of a query (empty for a statement); *ok tells whether it ran.
inline QList<QVariantList> Sql(const QString &path, const QString &statement,
                               const QVariantList &parameters = {}, bool *ok = nullptr)
{
    const QString name = QStringLiteral("RecordsTestConnection");
    QList<QVariantList> rows;
    bool ran = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.prepare(statement)) {
                for (const QVariant &p : parameters)
                    q.addBindValue(p);
                ran = q.exec();
                while (ran && q.next()) {
                    QVariantList row;
                    for (int i = 0; i < q.record().count(); ++i)
                        row << q.value(i);
                    rows << row;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (ok)
        *ok = ran;
    return rows;
}

// Centred within the pixel that an odd difference of sizes leaves over.
inline bool CentredOn(const QWidget *window, const QWidget *owner)
{
    const QPoint d = window->frameGeometry().center() - owner->frameGeometry().center();
    return qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1;
}

} // namespace RecordsTest
