// What the four tabs of band selectors look like: one table for the tabs and
// one for all 175 selectors. The main window builds its grids and click
// handling from these tables alone.
#pragma once

#include "reading/BandColors.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

struct TGridTab
{
    std::string_view sheetName; // "TabSheet3"
    std::string_view caption;   // "3 proužky"
    int bandCount;
    std::array<int, MaxBandCount> columnLefts; // the first bandCount entries are used
    int columnWidth;
    std::array<std::string_view, MaxBandCount> headerNames; // likewise
    int firstPanel; // panel numbers run on without gaps from here
};

// In page-control order: 3, 4, 5 and 6 bands.
extern const std::array<TGridTab, 4> GridTabs;

struct TSelector
{
    int panel; // the number in the panel's name: 23 for Panel23
    int bandCount;
    int band;
    TBandColor color;
};

constexpr int SelectorCount = 175;

// Tab by tab, column by column, top to bottom.
extern const std::array<TSelector, SelectorCount> Selectors;

// Grid geometry inside a tab sheet.
constexpr int HeaderTop = 16;
constexpr int HeaderHeight = 17;
constexpr int SelectorHeight = 17;

// Every colour has its own row, the same in every grid: black at 48, then one
// row every 24 pixels down to silver at 312.
int SelectorTop(TBandColor color);

std::string PanelName(int panel);          // "Panel23"
std::string HeaderCaption(int band);       // "2.proužek"
std::string SelectorHint(int band);        // "  2.proužek"
const TGridTab* GridTabFor(int bandCount); // null for an invalid count
std::span<const TSelector> SelectorsOf(int bandCount);
