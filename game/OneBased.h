#pragma once
// Arrays with the game's own bounds: players and categories count from 1.
// An index outside the bounds is a programming error; it stops the program
// instead of writing past the array, in release builds as well.

#include <QtGlobal>
#include <vector>

namespace tarno {

[[noreturn]] void BoundsFailure(const char *what, int index, int lower, int upper);

template <typename T>
class OneBasedArray
{
public:
    OneBasedArray() = default;
    explicit OneBasedArray(int upper) { Redim(upper); }

    // Re-creates the array with bounds 1..upper, every element value-initialised.
    void Redim(int upper)
    {
        m_items.assign(upper > 0 ? std::size_t(upper) : 0u, T{});
    }
    int UBound() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }

    T &operator()(int i) { return m_items[checked(i)]; }
    const T &operator()(int i) const { return m_items[checked(i)]; }

    bool operator==(const OneBasedArray &other) const { return m_items == other.m_items; }

private:
    std::size_t checked(int i) const
    {
        if (i < 1 || i > UBound())
            BoundsFailure("one-based array", i, 1, UBound());
        return std::size_t(i - 1);
    }
    std::vector<T> m_items;
};

// (player 1..players, slot 1..14) of 16-bit signed scores.
class ScoreTable
{
public:
    static constexpr int Slots = 14;

    void Redim(int players)
    {
        m_players = players > 0 ? players : 0;
        m_cells.assign(std::size_t(m_players) * Slots, qint16(0));
    }
    int UBound() const { return m_players; }

    qint16 &operator()(int player, int slot) { return m_cells[checked(player, slot)]; }
    qint16 operator()(int player, int slot) const { return m_cells[checked(player, slot)]; }

private:
    std::size_t checked(int player, int slot) const
    {
        if (player < 1 || player > m_players)
            BoundsFailure("score sheet player", player, 1, m_players);
        if (slot < 1 || slot > Slots)
            BoundsFailure("score sheet slot", slot, 1, Slots);
        return std::size_t(player - 1) * Slots + std::size_t(slot - 1);
    }
    int m_players = 0;
    std::vector<qint16> m_cells;
};

} // namespace tarno
