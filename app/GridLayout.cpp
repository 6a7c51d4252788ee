/*
 * Works out where the selectors stand, how their panels are numbered and captioned, and which
 * selector a key leads to. The panel numbers are computed at compile time by walking the tabs
 * alongside the Selectors table, so both must keep the same order. The focus functions hold no
 * state: the window passes in the current selector and the chosen colours and gets a selector
 * back.
 */
#include "app/GridLayout.h"

#include <cstddef>
#include <cstdlib>
#include <vector>

namespace {

constexpr int SelectorRowTop = 48;
constexpr int SelectorRowPitch = 24;

// The panel number of each selector, in the order of the Selectors table.
constexpr std::array<int, SelectorCount> BuildPanelNumbers()
{
    // The index runs on over all tabs, while the panel number starts again at each tab's
    // firstPanel: 103 for three bands, then 2 for four.
    std::array<int, SelectorCount> numbers{};
    std::size_t next = 0;
    for (const TGridTab& tab : GridTabs) {
        int panel = tab.firstPanel;
        for (std::size_t i = 0; i < SelectorsOf(tab.bandCount).size(); ++i)
            numbers[next++] = panel++;
    }
    return numbers;
}

constexpr std::array<int, SelectorCount> PanelNumbers = BuildPanelNumbers();

} // namespace

int SelectorTop(TBandColor color)
{
    // The colour's numeric value is its row, so the order of TBandColor fixes the layout: row 11
    // lies at 48 + 24 * 11 = 312.
    return SelectorRowTop + SelectorRowPitch * static_cast<int>(color);
}

std::size_t SelectorIndex(const TSelector& selector)
{
    for (std::size_t index = 0; index < Selectors.size(); ++index) {
        const TSelector& row = Selectors[index];
        if (row.bandCount == selector.bandCount && row.band == selector.band &&
            row.color == selector.color)
            return index;
    }
    return Selectors.size();
}

int PanelNumber(const TSelector& selector)
{
    const std::size_t index = SelectorIndex(selector);
    // Zero stands for no such selector; no tab numbers a panel 0.
    return index < Selectors.size() ? PanelNumbers[index] : 0;
}

std::string PanelName(int panel)
{
    return "Panel" + std::to_string(panel);
}

std::string TabCaption(int bandCount, const TWording& wording)
{
    // Must come before the lookup, which uses the band count as an index and relies on the tabs
    // running without gaps from MinBandCount.
    if (!IsValidBandCount(bandCount))
        return {};
    return wording.Text("GridLayout",
                        GridTabs[static_cast<std::size_t>(bandCount - MinBandCount)].caption);
}

std::string HeaderCaption(int band, const TWording& wording)
{
    return Filled(wording.Text("GridLayout", ODPORNIK_TR("GridLayout", "{band}.proužek")),
                  {{"{band}", std::to_string(band)}});
}

std::string SelectorHint(int band, const TWording& wording)
{
    return "  " + HeaderCaption(band, wording);
}

TBandChoices ChoicesOf(const TReading& reading)
{
    TBandChoices choices{};
    // Bands count from 1 and the array from 0.
    for (int band = 1; band <= MaxBandCount; ++band)
        choices[static_cast<std::size_t>(band - 1)] = BandColorOf(reading.Marker(band));
    return choices;
}

namespace {

// The selectors of one band's column, top to bottom (the colours in table
// order are the rows in order).
std::vector<TSelector> Column(int bandCount, int band)
{
    // Stays empty for a band the grid does not have. Callers take its first element unchecked, so
    // the band must lie between 1 and the band count.
    std::vector<TSelector> column;
    for (const TSelector& selector : SelectorsOf(bandCount)) {
        if (selector.band == band)
            column.push_back(selector);
    }
    return column;
}

std::size_t IndexIn(const std::vector<TSelector>& column, TBandColor color)
{
    for (std::size_t index = 0; index < column.size(); ++index) {
        if (column[index].color == color)
            return index;
    }
    // A colour that is not in the column counts as its first row.
    return 0;
}

// Into another band's column, level with the colour the focus comes from.
TSelector Across(int bandCount, int band, TBandColor level, const TBandChoices& chosen)
{
    if (const std::optional<TBandColor> choice = chosen[static_cast<std::size_t>(band - 1)])
        return TSelector{bandCount, band, *choice};
    const std::vector<TSelector> column = Column(bandCount, band);
    TSelector nearest = column.front();
    int nearestDistance = -1;
    for (const TSelector& selector : column) {
        const int distance = std::abs(SelectorTop(selector.color) - SelectorTop(level));
        // The strict comparison keeps the earlier, upper row on a tie: from 72, rows at 48 and 96
        // are both 24 away and 48 wins. A distance of -1 means nothing has been measured yet.
        if (nearestDistance < 0 || distance < nearestDistance) {
            nearest = selector;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace

TSelector GridKeyTarget(const TSelector& from, TGridKey key, const TBandChoices& chosen)
{
    const std::vector<TSelector> column = Column(from.bandCount, from.band);
    const std::size_t index = IndexIn(column, from.color);
    switch (key) {
    case gkUp:
        // At an edge the starting selector itself is returned, so the caller always has a selector
        // to focus.
        return index > 0 ? column[index - 1] : from;
    case gkDown:
        return index + 1 < column.size() ? column[index + 1] : from;
    case gkHome:
        return column.front();
    case gkEnd:
        return column.back();
    case gkLeft:
        return from.band > 1 ? Across(from.bandCount, from.band - 1, from.color, chosen) : from;
    case gkRight:
        return from.band < from.bandCount
                   ? Across(from.bandCount, from.band + 1, from.color, chosen)
                   : from;
    }
    return from;
}

TSelector GridStart(int bandCount)
{
    return Column(bandCount, 1).front();
}

TSelector GridEntry(const TSelector& last, const TBandChoices& chosen)
{
    // The band is used as an index unchecked, so it must be at least 1 and at most MaxBandCount.
    if (const std::optional<TBandColor> choice = chosen[static_cast<std::size_t>(last.band - 1)])
        return TSelector{last.bandCount, last.band, *choice};
    return last;
}
