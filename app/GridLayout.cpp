#include "app/GridLayout.h"

#include <cstddef>

namespace {

constexpr int SelectorRowTop = 48;
constexpr int SelectorRowPitch = 24;

// The panel number of each selector, in the order of the Selectors table.
constexpr std::array<int, SelectorCount> BuildPanelNumbers()
{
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
    return SelectorRowTop + SelectorRowPitch * static_cast<int>(color);
}

int PanelNumber(const TSelector& selector)
{
    for (std::size_t index = 0; index < Selectors.size(); ++index) {
        const TSelector& row = Selectors[index];
        if (row.bandCount == selector.bandCount && row.band == selector.band &&
            row.color == selector.color)
            return PanelNumbers[index];
    }
    return 0;
}

std::string PanelName(int panel)
{
    return "Panel" + std::to_string(panel);
}

std::string HeaderCaption(int band)
{
    return std::to_string(band) + ".proužek";
}

std::string SelectorHint(int band)
{
    return "  " + HeaderCaption(band);
}

const TGridTab* GridTabFor(int bandCount)
{
    for (const TGridTab& tab : GridTabs) {
        if (tab.bandCount == bandCount)
            return &tab;
    }
    return nullptr;
}

const TSelector* FindSelector(int panel)
{
    for (std::size_t index = 0; index < Selectors.size(); ++index) {
        if (PanelNumbers[index] == panel)
            return &Selectors[index];
    }
    return nullptr;
}
