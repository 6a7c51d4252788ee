// Where the main window puts its selector grids: one tab sheet per band count
// with its caption and its band-count menu item, the columns of each grid
// with their headers, one row per colour, and the name and hint of every
// selector panel. Plain tables; the window makes its controls from them. And
// how the keyboard focus moves in a grid: the window asks here where a key
// takes it.
#pragma once

#include "reading/Selectors.h"
#include "reading/TReading.h"
#include "reading/Wording.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct TGridTab
{
    std::string_view sheetName;     // "TabSheet3"
    std::string_view caption;       // "3 proužky"
    std::string_view bandCountItem; // "N3prouky1": the menu item of its band count
    int bandCount;
    std::array<int, MaxBandCount> columnLefts; // the first bandCount entries are used
    int columnWidth;
    std::array<std::string_view, MaxBandCount> headerNames; // likewise
    int firstPanel; // panel numbers run on without gaps from here
};

// In page-control order, which is band-count order: 3, 4, 5 and 6 bands.
inline constexpr std::array<TGridTab, 4> GridTabs{{
    // clang-format off
    {"TabSheet3", ODPORNIK_TR("GridLayout", "3 proužky"), "N3prouky1", 3, {16, 152, 288},               121, {"Panel100", "Panel101", "Panel102"},                                   103},
    {"TabSheet1", ODPORNIK_TR("GridLayout", "4 proužky"), "N4prouky1", 4, {40, 128, 216, 304},          81,  {"Panel41", "Panel42", "Panel43", "Panel44"},                           2},
    {"TabSheet2", ODPORNIK_TR("GridLayout", "5 proužků"), "N5prouk1",  5, {16, 96, 176, 256, 336},      73,  {"Panel1", "Panel46", "Panel47", "Panel48", "Panel49"},                 50},
    {"TabSheet4", ODPORNIK_TR("GridLayout", "6 proužků"), "N6prouk1",  6, {0, 72, 144, 216, 288, 360},  65,  {"Panel134", "Panel135", "Panel136", "Panel137", "Panel138", "Panel139"}, 140},
    // clang-format on
}};

static_assert(GridTabs[0].bandCount == 3 && GridTabs[1].bandCount == 4 &&
              GridTabs[2].bandCount == 5 && GridTabs[3].bandCount == 6);

// Grid geometry inside a tab sheet.
constexpr int HeaderTop = 16;
constexpr int HeaderHeight = 17;
constexpr int SelectorHeight = 17;

// Every colour has its own row, the same in every grid: black at 48, then one
// row every 24 pixels down to silver at 312.
int SelectorTop(TBandColor color);

// The number in the selector's panel name: 23 for Panel23, the red selector of
// band 3 on four bands. Numbers run without gaps down each column in colour
// order, column after column, from the tab's first panel.
int PanelNumber(const TSelector& selector);

std::string PanelName(int panel);                     // "Panel23"
// The words of the grids, in Czech unless a wording is given.
std::string TabCaption(int bandCount, const TWording& wording = CzechWording()); // "3 proužky"
std::string HeaderCaption(int band, const TWording& wording = CzechWording());   // "2.proužek"
std::string SelectorHint(int band, const TWording& wording = CzechWording());    // "  2.proužek"
std::size_t SelectorIndex(const TSelector& selector); // in Selectors; its size for none

// The keys that move the keyboard focus within a grid.
enum TGridKey {
    gkUp,
    gkDown,
    gkLeft,
    gkRight,
    gkHome,
    gkEnd
};

// The colour each band has chosen, band 1 first; none where it has none yet.
using TBandChoices = std::array<std::optional<TBandColor>, MaxBandCount>;

// The colours a reading's markers show: the choices it holds.
TBandChoices ChoicesOf(const TReading& reading);

// Where the focus goes from a selector on a key. Up and Down move within the
// band's column, Home and End to its first and last selector. Right and Left
// go to the next and the previous band's column: to the colour that band has
// chosen, else to its selector in the same row, else to the one in the
// nearest row (the upper one of two as near). At the ends of a column, and at
// the first and the last column, the focus stays.
TSelector GridKeyTarget(const TSelector& from, TGridKey key, const TBandChoices& chosen);

// Where the focus starts in a fresh grid: the first selector of band 1.
TSelector GridStart(int bandCount);

// Where Tab into a grid lands, given the selector that last had the focus
// there: on the colour that selector's band has chosen, else on that selector.
TSelector GridEntry(const TSelector& last, const TBandChoices& chosen);
