// Tables with one row for each value of an enum, kept in the enum's order so
// that a value is its row's index. Each such table is checked at compile
// time: a row added out of place stops the build instead of pairing a value
// with its neighbour's row.
#pragma once

#include <cstddef>

template <typename Table> constexpr bool RowsInKeyOrder(const Table& table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].key) != i)
            return false;
    }
    return true;
}
