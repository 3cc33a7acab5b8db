#pragma once
// The messages the game shows when the data file could not be opened or
// written at the end of a game, at the shut-down or in the players dialog,
// as Texts() writes a shown message: its title, "|", and its lines joined
// by "/".

#include "TestSupport.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace TestSupport {

inline QStringList Texts(const QList<AskedMessage> &asked)
{
    QStringList texts;
    for (const AskedMessage &m : asked)
        texts.append(m.title + QLatin1Char('|') + QString(m.text).replace(QStringLiteral("\r\n"), QStringLiteral("/")));
    return texts;
}

inline const QString kResultsLost = QStringLiteral(
    "Tarno - Data File Error|The data file could not be written./The results of this game were not saved.");
// The high score, when the file opened but the write failed...
inline const QString kHighScoreLost = QStringLiteral(
    "Tarno - Data File Error|The data file could not be written./The high score was not saved.");
// ...and when the file could not be opened for writing at all.
inline const QString kHighScoreNotOpened = QStringLiteral(
    "Tarno - Data File Error|There was an error opening the data file./High scores will not be saved.");
inline const QString kAddLost = QStringLiteral(
    "Tarno - Cannot Open Data File|There is an error in the data file./The information will not be saved.");
inline const QString kRemoveLost = QStringLiteral(
    "Tarno - Cannot Open Data File|There is an error in the data file./The removal will not be saved.");
inline const QString kOptionsLost = QStringLiteral(
    "Tarno - Data File Error|The data file could not be written./The options and players were not saved.");

} // namespace TestSupport
