// The colour selectors as data: one for each band count, band and colour that
// the band takes, 175 in all. The main window builds its four grids and their
// click handling from this table; where a selector stands and what it is
// called are the window's business (app/GridLayout.h).
#pragma once

#include "reading/BandColors.h"

#include <array>
#include <span>

struct TSelector
{
    int bandCount;
    int band;
    TBandColor color;
};

constexpr int SelectorCount = 175;

namespace selector_table {

constexpr std::size_t CountOf(int bandCount)
{
    std::size_t count = 0;
    for (int band = 1; band <= bandCount; ++band)
        count += ColorsOffered(bandCount, band).size();
    return count;
}

// Band count by band count, band by band, the colours in table order.
constexpr std::array<TSelector, SelectorCount> Build()
{
    std::array<TSelector, SelectorCount> selectors{};
    std::size_t next = 0;
    for (int bandCount = MinBandCount; bandCount <= MaxBandCount; ++bandCount) {
        for (int band = 1; band <= bandCount; ++band) {
            for (const TBandColor color : ColorsOffered(bandCount, band))
                selectors[next++] = TSelector{bandCount, band, color};
        }
    }
    return selectors;
}

static_assert(CountOf(3) == 31);
static_assert(CountOf(4) == 39);
static_assert(CountOf(5) == 49);
static_assert(CountOf(6) == 56);
static_assert(CountOf(3) + CountOf(4) + CountOf(5) + CountOf(6) == SelectorCount);

} // namespace selector_table

inline constexpr std::array<TSelector, SelectorCount> Selectors = selector_table::Build();

// The selectors of one band count's grid, in table order; empty for a band
// count that has no grid.
constexpr std::span<const TSelector> SelectorsOf(int bandCount)
{
    std::size_t first = 0;
    for (int count = MinBandCount; count <= MaxBandCount; ++count) {
        if (count == bandCount)
            return std::span<const TSelector>(Selectors).subspan(first,
                                                                 selector_table::CountOf(count));
        first += selector_table::CountOf(count);
    }
    return {};
}
