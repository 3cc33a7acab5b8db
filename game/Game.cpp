/*
 * Keeps the whole state of a table in one value and changes it only through checked moves. A turn
 * runs through the roll count: rolling raises it, accepting jumps it to the maximum, entering a
 * category sets a flag that blocks further rolling and choosing, and passing on clears both for
 * the next seat. Moves test their conditions before they write, so a refused one leaves the state
 * as it was. The JSON reader fills a separate game and hands it out after the last check, and it
 * tests scores against a table built from the same scoring function that play uses.
 */
#include "game/Game.h"

#include "game/OneBased.h"
#include "game/modCommon.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <bitset>
#include <cmath>

namespace {

// Bonus points a sheet can gather: the Left bonus and a joker bonus for each
// of the twelve other categories.
constexpr int MaxBonus = 35 + 100 * 12;
// Counted in UTF-16 units, as QString::size() counts, and applied where a saved game is read.
constexpr int MaxEntryLength = 100;

// Every score category k can hold, read off the scoring of every roll: a
// joker scores what the pattern itself would, so an open sheet shows them all.
const std::array<std::bitset<64>, 14> &PossibleScores()
{
    // A static local, so the sweep over all rolls is made once, at the first call, and later calls
    // return the same table.
    static const std::array<std::bitset<64>, 14> possible = [] {
        std::array<std::bitset<64>, 14> p{};
        Scoring::SheetRow open{};
        for (int slot = 1; slot <= 13; ++slot)
            open[std::size_t(slot)] = -1;
        // Each code from 0 to 7775 is read as five base-6 digits, lowest first, which gives every
        // ordered roll of five dice once (6^5 = 7776). Code 6 has the digits 0, 1, 0, 0, 0 and so
        // stands for the dice 1, 2, 1, 1, 1.
        Scoring::Dice d{};
        for (int code = 0; code < 7776; ++code) {
            int c = code;
            for (int i = 0; i < 5; ++i, c /= 6)
                d[std::size_t(i)] = qint16(c % 6 + 1);
            // The bonus is dropped here because the table describes the category slots; slot 14 is
            // checked by range instead. The test against 64 keeps set() inside the bitset, which
            // would throw for a higher position.
            for (qint16 k = 1; k <= 13; ++k) {
                qint16 score = 0;
                qint16 bonus = 0;
                Scoring::ScoreCategory(d, open, k, score, bonus);
                if (score >= 0 && score < 64)
                    p[std::size_t(k)].set(std::size_t(score));
            }
        }
        return p;
    }();
    return possible;
}

// The reason is optional: a null error pointer drops the text and the refusal stands all the same.
bool Fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// A whole number held as a JSON number, within bounds.
bool IntIn(const QJsonValue &v, int lower, int upper, int &out)
{
    // A string such as "5" is refused, not converted. On any refusal out keeps the value the
    // caller gave it.
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // The range is tested while the value is still a double, since converting one that does not
    // fit an int is undefined. 3.0 passes as 3, while 3.5 is refused by the floor comparison.
    if (!std::isfinite(d) || d != std::floor(d) || d < lower || d > upper)
        return false;
    out = int(d);
    return true;
}

} // namespace

Game::Game(const QStringList &entries) { SetSeats(entries); }

void Game::SetSeats(const QStringList &entries)
{
    // Every seat is built anew, which also drops the session figures; NewGame then opens the
    // sheets, which a plain Seat holds as zeros, not as open slots. References to earlier seats
    // are no longer valid after this.
    m_seats.assign(std::size_t(entries.size()), Seat{});
    for (int i = 0; i < entries.size(); ++i)
        m_seats[std::size_t(i)].entry = entries.at(i);
    NewGame();
}

QStringList Game::Entries() const
{
    QStringList entries;
    for (const Seat &s : m_seats)
        entries.append(s.entry);
    return entries;
}

const Game::Seat &Game::SeatAt(int seat) const
{
    if (seat < 1 || seat > Seats())
        tarno::BoundsFailure("seat", seat, 1, Seats());
    // Seats count from 1 and the vector from 0, so seat 1 is element 0.
    return m_seats[std::size_t(seat - 1)];
}

// Shares the bounds check of the const overload. Casting const away is allowed because this
// overload is called on a game that is not const itself.
Game::Seat &Game::SeatAt(int seat) { return const_cast<Seat &>(std::as_const(*this).SeatAt(seat)); }

QString Game::Entry(int seat) const { return SeatAt(seat).entry; }

bool Game::IsComputer(int seat) const
{
    // The range is tested before SeatAt is called, so a number outside the table, such as 0,
    // answers false and does not reach the bounds failure.
    return seat >= 1 && seat <= Seats() && SeatAt(seat).entry == modCommon::ComputerName();
}

QString Game::DisplayName(int seat) const
{
    // Several seats may be the computer's; the seat number tells them apart.
    if (IsComputer(seat))
        return QCoreApplication::translate("modCommon", "Computer %1").arg(seat);
    return modCommon::DisplayNameOf(Entry(seat));
}

qint16 Game::Score(int seat, int slot) const
{
    if (slot < 1 || slot > Slots)
        tarno::BoundsFailure("score sheet slot", slot, 1, Slots);
    return SeatAt(seat).sheet[std::size_t(slot)];
}

void Game::SetScore(int seat, int slot, qint16 value)
{
    if (slot < 1 || slot > Slots)
        tarno::BoundsFailure("score sheet slot", slot, 1, Slots);
    SeatAt(seat).sheet[std::size_t(slot)] = value;
}

Scoring::SheetRow Game::Row(int seat) const
{
    // Slot 14 is copied along with the categories, so the scoring sees the bonus points gathered
    // so far; index 0 stays 0.
    Scoring::SheetRow row{};
    const Seat &s = SeatAt(seat);
    for (int slot = 1; slot <= Slots; ++slot)
        row[std::size_t(slot)] = s.sheet[std::size_t(slot)];
    return row;
}

bool Game::SheetFull(int seat) const
{
    const Seat &s = SeatAt(seat);
    for (int slot = 1; slot <= 13; ++slot) {
        // Open means exactly -1. A category entered for 0 points counts as filled, and slot 14 is
        // left out because it is never open.
        if (s.sheet[std::size_t(slot)] == -1)
            return false;
    }
    return true;
}

qint16 Game::Total(int seat) const
{
    // Open slots hold -1 and are skipped, or each would take a point off: 20, -1 and 15 add up to
    // 35, not 34.
    int total = 0;
    for (int slot = 1; slot <= Slots; ++slot) {
        const qint16 s = Score(seat, slot);
        if (s >= 0)
            total += s;
    }
    return qint16(total);
}

bool Game::Finished() const
{
    // Without this a game with no seats would pass the loop below and count as finished.
    if (m_seats.empty())
        return false;
    for (int seat = 1; seat <= Seats(); ++seat) {
        if (!SheetFull(seat))
            return false;
    }
    return true;
}

void Game::SetCurrentSeat(qint16 seat)
{
    // Moves the turn marker alone: dice, roll count and the entered flag stay as they are, unlike
    // in PassTurn.
    SeatAt(seat); // bounds
    m_current = seat;
}

bool Game::Kept(int die) const
{
    if (die < 0 || die > 4)
        tarno::BoundsFailure("die", die, 0, 4);
    return m_kept[std::size_t(die)];
}

bool Game::Roll(const Scoring::Dice &faces)
{
    if (m_seats.empty() || m_rollCount >= MaxRolls || m_entered || Finished())
        return false;
    // All faces are checked before the first die is written, so a bad one cannot leave a half-made
    // roll. Kept dice are exempt, and a caller may pass anything for them.
    for (int i = 0; i < 5; ++i) {
        if (!m_kept[std::size_t(i)] && (faces[std::size_t(i)] < 1 || faces[std::size_t(i)] > 6))
            return false;
    }
    for (int i = 0; i < 5; ++i) {
        if (!m_kept[std::size_t(i)])
            m_dice[std::size_t(i)] = faces[std::size_t(i)];
        // Every die ends up kept, so the next roll changes just those released with SetKept in
        // between. A second roll with none released leaves the faces alone but still uses up a
        // roll.
        m_kept[std::size_t(i)] = true;
    }
    ++m_rollCount;
    // The two counts move together here and part in Accept.
    m_rollsThrown = m_rollCount;
    return true;
}

bool Game::SetKept(int die, bool kept)
{
    // Refusing this before the first roll is what makes that roll take all five faces, since
    // FreshTurn leaves no die kept. From the third roll on there is no next roll to keep a die
    // for.
    if (die < 0 || die > 4 || m_rollCount < 1 || m_rollCount >= MaxRolls || m_entered)
        return false;
    m_kept[std::size_t(die)] = kept;
    return true;
}

bool Game::Accept()
{
    if (m_rollCount < 1 || m_rollCount >= MaxRolls || m_entered)
        return false;
    for (bool &k : m_kept)
        k = true;
    // Jumping to the maximum makes Roll and SetKept refuse from here on, while m_rollsThrown keeps
    // the true number: accepted after one roll, the counts read 3 and 1.
    m_rollCount = MaxRolls;
    return true;
}

void Game::Outcome(qint16 k, qint16 &score, qint16 &bonus) const
{
    // Scores against the current seat's sheet as it stands, so the answer can change with what is
    // already filled in. Nothing is stored, and a seat must exist.
    Scoring::ScoreCategory(m_dice, Row(m_current), k, score, bonus);
}

qint16 Game::Value(qint16 k) const
{
    qint16 score = 0;
    qint16 bonus = 0;
    Outcome(k, score, bonus);
    return qint16(score + bonus);
}

bool Game::Enter(qint16 k)
{
    // The order matters: k and the seats are checked before Score is asked, which has bounds of
    // its own. Accept is not required first, as one roll is enough for CanChoose.
    if (k < 1 || k > 13 || !CanChoose() || m_seats.empty() || Score(m_current, k) != -1)
        return false;
    qint16 score = 0;
    qint16 bonus = 0;
    // Worked out before the sheet is written, because the scoring reads that sheet and has to find
    // category k still open.
    Outcome(k, score, bonus);
    Seat &s = SeatAt(m_current);
    s.sheet[std::size_t(k)] = score;
    // The bonus is added to what earlier entries earned, while the category's own slot is set once
    // per game.
    s.sheet[Slots] = qint16(s.sheet[Slots] + bonus);
    // Nothing more is rolled or chosen in this turn.
    m_entered = true;
    return true;
}

bool Game::PassTurn()
{
    // After the last entry of the game this refuses, so the turn stays with the seat that made it
    // and m_entered stays set until NewGame.
    if (m_seats.empty() || !m_entered || Finished())
        return false;
    // Steps through seats counted from 1 and wraps at the end: with three seats, 1 % 3 + 1 gives 2
    // and 3 % 3 + 1 gives 1.
    m_current = qint16(m_current % Seats() + 1);
    FreshTurn();
    return true;
}

bool Game::Choose(qint16 k)
{
    if (!Enter(k))
        return false;
    // True means the category was entered, also when that finished the game and the turn was not
    // passed on.
    if (!Finished())
        PassTurn();
    return true;
}

void Game::OpenSheet(Seat &seat)
{
    for (int slot = 1; slot <= 13; ++slot)
        seat.sheet[std::size_t(slot)] = -1;
    // The bonus slot starts at 0, not -1, because Enter adds to it.
    seat.sheet[Slots] = 0;
}

void Game::NewGame()
{
    // Only the sheets are reset; entries and session figures carry over to the next game.
    for (Seat &s : m_seats)
        OpenSheet(s);
    m_current = 1;
    FreshTurn();
}

void Game::FreshTurn()
{
    // The dice lie where the last turn left them until they are rolled.
    m_kept = {};
    // A count of 0 is what marks the dice as not yet rolled, since their faces stay. Two games at
    // the start of a turn can therefore compare unequal through leftover faces alone.
    m_rollCount = 0;
    m_rollsThrown = 0;
    m_entered = false;
}

const SessionRecord &Game::Session(int seat) const { return SeatAt(seat).session; }

SessionRecord &Game::Session(int seat) { return SeatAt(seat).session; }

void Game::SetSession(int seat, const SessionRecord &record) { SeatAt(seat).session = record; }

SessionChange Game::CountInSession(int seat)
{
    SessionRecord &session = SeatAt(seat).session;
    SessionChange change;
    // Each call counts one more game, whatever the state of the sheet, so it belongs once after
    // each finished game.
    change.score = Total(seat);
    change.averageBefore = session.SessionAverage;
    // High starts at 0 and low at 9999, so a first game with a total above 0 sets both marks.
    // Equalling a mark is not reported as a new one.
    if (session.SessionHigh < change.score) {
        session.SessionHigh = change.score;
        change.newHigh = true;
    }
    if (session.SessionLow > change.score) {
        session.SessionLow = change.score;
        change.newLow = true;
    }
    // The new average comes from the old one and the old count, so the count must be raised
    // afterwards. With two games averaging 200 and a score of 260: (2 * 200 + 260) / 3 = 220.
    session.SessionAverage = (double(session.SessionGames) * session.SessionAverage + change.score)
                             / (double(session.SessionGames) + 1.0);
    session.SessionGames += 1;
    change.after = session;
    return change;
}

// ------------------------------------------------------------ saved form

QByteArray Game::ToJson() const
{
    QJsonArray seats;
    for (const Seat &s : m_seats) {
        QJsonArray sheet;
        // Written from slot 1, so array position 0 holds slot 1; FromJson subtracts 1 to match.
        for (int slot = 1; slot <= Slots; ++slot)
            sheet.append(s.sheet[std::size_t(slot)]);
        QJsonObject session{
            {QStringLiteral("high"), s.session.SessionHigh},
            {QStringLiteral("low"), s.session.SessionLow},
            {QStringLiteral("average"), s.session.SessionAverage},
            {QStringLiteral("games"), s.session.SessionGames},
        };
        seats.append(QJsonObject{
            {QStringLiteral("entry"), s.entry},
            {QStringLiteral("sheet"), sheet},
            {QStringLiteral("session"), session},
        });
    }
    QJsonArray dice;
    QJsonArray kept;
    for (int i = 0; i < 5; ++i) {
        dice.append(m_dice[std::size_t(i)]);
        kept.append(m_kept[std::size_t(i)]);
    }
    // Names and meanings here must agree with FromJson; a change that it could not read needs a
    // new FormatVersion, since it accepts no other.
    const QJsonObject root{
        {QStringLiteral("version"), FormatVersion},
        {QStringLiteral("seats"), seats},
        {QStringLiteral("current"), m_current},
        {QStringLiteral("dice"), dice},
        {QStringLiteral("kept"), kept},
        {QStringLiteral("rolls"), m_rollCount},
        {QStringLiteral("thrown"), m_rollsThrown},
        {QStringLiteral("entered"), m_entered},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<Game> Game::FromJson(const QByteArray &text, QString *error)
{
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parse);
    if (parse.error != QJsonParseError::NoError) {
        Fail(error, QStringLiteral("not JSON: %1").arg(parse.errorString()));
        return std::nullopt;
    }
    if (!doc.isObject()) {
        Fail(error, QStringLiteral("not a JSON object"));
        return std::nullopt;
    }
    const QJsonObject root = doc.object();
    int version = 0;
    if (!IntIn(root.value(QStringLiteral("version")), 0, 1 << 30, version) || version != FormatVersion) {
        Fail(error, QStringLiteral("unknown version"));
        return std::nullopt;
    }

    // Filled directly, not by way of the moves, so each rule the moves would have enforced has to
    // be checked below. An early return simply discards it.
    Game game;
    const QJsonValue seatsValue = root.value(QStringLiteral("seats"));
    if (!seatsValue.isArray() || seatsValue.toArray().size() > MaxSeats) {
        Fail(error, QStringLiteral("seats: an array of at most %1").arg(MaxSeats));
        return std::nullopt;
    }
    const auto &possible = PossibleScores();
    const QJsonArray seats = seatsValue.toArray();
    for (qsizetype i = 0; i < seats.size(); ++i) {
        const QString where = QStringLiteral("seat %1: ").arg(i + 1);
        if (!seats.at(i).isObject()) {
            Fail(error, where + QStringLiteral("not an object"));
            return std::nullopt;
        }
        const QJsonObject o = seats.at(i).toObject();
        Seat seat;
        const QJsonValue entry = o.value(QStringLiteral("entry"));
        if (!entry.isString() || entry.toString().isEmpty() || entry.toString().size() > MaxEntryLength) {
            Fail(error, where + QStringLiteral("entry"));
            return std::nullopt;
        }
        seat.entry = entry.toString();
        const QJsonValue sheetValue = o.value(QStringLiteral("sheet"));
        if (!sheetValue.isArray() || sheetValue.toArray().size() != Slots) {
            Fail(error, where + QStringLiteral("sheet: %1 numbers").arg(Slots));
            return std::nullopt;
        }
        const QJsonArray sheet = sheetValue.toArray();
        for (int slot = 1; slot <= Slots; ++slot) {
            int v = 0;
            // Slot 14 needs just a range, as it sums several bonuses (35 + 100 = 135, say). For a
            // category, -1 must be let through and the range tested before the table is: test()
            // throws for a position of 64 or more.
            const bool fits = slot == Slots
                                  ? IntIn(sheet.at(slot - 1), 0, MaxBonus, v)
                                  : IntIn(sheet.at(slot - 1), -1, 63, v)
                                        && (v == -1 || possible[std::size_t(slot)].test(std::size_t(v)));
            if (!fits) {
                Fail(error, where + QStringLiteral("slot %1 holds no score of its own").arg(slot));
                return std::nullopt;
            }
            seat.sheet[std::size_t(slot)] = qint16(v);
        }
        const QJsonValue sessionValue = o.value(QStringLiteral("session"));
        if (!sessionValue.isObject()) {
            Fail(error, where + QStringLiteral("session"));
            return std::nullopt;
        }
        const QJsonObject s = sessionValue.toObject();
        int high = 0;
        int low = 0;
        int games = 0;
        const QJsonValue average = s.value(QStringLiteral("average"));
        // The upper limit has to admit 9999, the low mark of a seat that has not finished a game.
        // These bounds also make the narrowing to qint16 and qint32 below lossless.
        if (!IntIn(s.value(QStringLiteral("high")), 0, 9999, high) || !IntIn(s.value(QStringLiteral("low")), 0, 9999, low)
            || !IntIn(s.value(QStringLiteral("games")), 0, 1 << 30, games) || !average.isDouble()
            || !std::isfinite(average.toDouble()) || average.toDouble() < 0 || average.toDouble() > 9999) {
            Fail(error, where + QStringLiteral("session figures"));
            return std::nullopt;
        }
        seat.session = {qint16(high), qint16(low), average.toDouble(), qint32(games)};
        game.m_seats.push_back(seat);
    }

    int current = 0;
    // A game without seats still has current seat 1, the default, hence the qMax.
    if (!IntIn(root.value(QStringLiteral("current")), 1, qMax(1, game.Seats()), current)) {
        Fail(error, QStringLiteral("current: a seat of the game"));
        return std::nullopt;
    }
    game.m_current = qint16(current);
    int rolls = 0;
    if (!IntIn(root.value(QStringLiteral("rolls")), 0, MaxRolls, rolls)) {
        Fail(error, QStringLiteral("rolls: 0 to %1").arg(MaxRolls));
        return std::nullopt;
    }
    game.m_rollCount = rolls;
    // Written since the accepted roll was kept apart; a form without it
    // counts every roll as thrown, as it always did.
    int thrown = rolls;
    const QJsonValue thrownValue = root.value(QStringLiteral("thrown"));
    // Fewer rolls thrown than counted can come only from Accept, which sets the count to the
    // maximum: rolls 3 with thrown 1 is valid, rolls 2 with thrown 1 is not. Once anything is
    // counted, at least one roll was thrown.
    if (!thrownValue.isUndefined()
        && (!IntIn(thrownValue, rolls == 0 ? 0 : 1, rolls, thrown)
            || (thrown < rolls && rolls != MaxRolls))) {
        Fail(error, QStringLiteral("thrown: the rolls thrown, up to rolls"));
        return std::nullopt;
    }
    game.m_rollsThrown = thrown;
    const QJsonValue entered = root.value(QStringLiteral("entered"));
    // Enter needs a roll first, so an entry with no roll cannot arise in play.
    if (!entered.isBool() || (entered.toBool() && rolls == 0)) {
        Fail(error, QStringLiteral("entered: true or false, after a roll"));
        return std::nullopt;
    }
    game.m_entered = entered.toBool();
    const QJsonValue diceValue = root.value(QStringLiteral("dice"));
    const QJsonValue keptValue = root.value(QStringLiteral("kept"));
    if (!diceValue.isArray() || diceValue.toArray().size() != 5 || !keptValue.isArray()
        || keptValue.toArray().size() != 5) {
        Fail(error, QStringLiteral("dice and kept: five each"));
        return std::nullopt;
    }
    // Before a roll the range is 0 to 6, not just 0, because faces left from the previous turn are
    // saved too. A kept die is refused there, as FreshTurn releases all five.
    for (int i = 0; i < 5; ++i) {
        int face = 0;
        // Rolled dice show a face; before the first roll of a run they show none.
        if (!IntIn(diceValue.toArray().at(i), rolls >= 1 ? 1 : 0, 6, face)) {
            Fail(error, QStringLiteral("die %1: a face").arg(i + 1));
            return std::nullopt;
        }
        const QJsonValue k = keptValue.toArray().at(i);
        if (!k.isBool() || (rolls == 0 && k.toBool())) {
            Fail(error, QStringLiteral("die %1: kept").arg(i + 1));
            return std::nullopt;
        }
        game.m_dice[std::size_t(i)] = qint16(face);
        game.m_kept[std::size_t(i)] = k.toBool();
    }
    // A turn in play belongs to a seat with a box to fill.
    if (game.Seats() > 0 && !game.Finished() && !game.m_entered && game.SheetFull(game.m_current)) {
        Fail(error, QStringLiteral("current: the seat's sheet is full"));
        return std::nullopt;
    }
    return game;
}
