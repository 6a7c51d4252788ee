/*
 * Builds the selector table at compile time from the tab table and answers questions about tabs,
 * selectors, names and positions from the two. A tab row gives a band count and a first panel
 * number; walking its bands and the colours ColorsOffered returns for them yields the tab's
 * selectors. SelectorsOf finds that share again by adding up the counts of the tabs before it, so
 * it has to go through GridTabs in the order BuildSelectors did.
 */
#include "reading/SelectorGrid.h"

namespace {

constexpr int SelectorRowTop = 48;
constexpr int SelectorRowPitch = 24;

} // namespace

// The header's extern declaration gives this table external linkage, and constexpr lets
// BuildSelectors read it. Header panels must stay clear of the selector numbers: the 3-band
// selectors take 103 to 133, the 6-band headers 134 to 139, and the 6-band selectors start at 140.
constexpr std::array<TGridTab, 4> GridTabs{{
    {"TabSheet3", "3 proužky", 3, {16, 152, 288}, 121, {"Panel100", "Panel101", "Panel102"}, 103},
    {"TabSheet1",
     "4 proužky",
     4,
     {40, 128, 216, 304},
     81,
     {"Panel41", "Panel42", "Panel43", "Panel44"},
     2},
    {"TabSheet2",
     "5 proužků",
     5,
     {16, 96, 176, 256, 336},
     73,
     {"Panel1", "Panel46", "Panel47", "Panel48", "Panel49"},
     50},
    {"TabSheet4",
     "6 proužků",
     6,
     {0, 72, 144, 216, 288, 360},
     65,
     {"Panel134", "Panel135", "Panel136", "Panel137", "Panel138", "Panel139"},
     140},
}};

namespace {

constexpr std::size_t SelectorCountOf(int bandCount)
{
    std::size_t count = 0;
    for (int band = 1; band <= bandCount; ++band)
        count += ColorsOffered(bandCount, band).size();
    return count;
}

// Panel numbers run without gaps down each column in colour order, column
// after column, skipping the colours a column does not offer.
constexpr std::array<TSelector, SelectorCount> BuildSelectors()
{
    std::array<TSelector, SelectorCount> selectors{};
    std::size_t next = 0;
    for (const TGridTab& tab : GridTabs) {
        int panel = tab.firstPanel;
        for (int band = 1; band <= tab.bandCount; ++band) {
            for (const TBandColor color : ColorsOffered(tab.bandCount, band))
                selectors[next++] = TSelector{panel++, tab.bandCount, band, color};
        }
    }
    return selectors;
}

} // namespace

static_assert(SelectorCountOf(3) == 31);
static_assert(SelectorCountOf(4) == 39);
static_assert(SelectorCountOf(5) == 49);
static_assert(SelectorCountOf(6) == 56);
// A sum below SelectorCount would leave value-initialised entries at the end of the table.
static_assert(SelectorCountOf(3) + SelectorCountOf(4) + SelectorCountOf(5) + SelectorCountOf(6) ==
              SelectorCount);

constexpr std::array<TSelector, SelectorCount> Selectors = BuildSelectors();

int SelectorTop(TBandColor color)
{
    return SelectorRowTop + SelectorRowPitch * static_cast<int>(color);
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

std::span<const TSelector> SelectorsOf(int bandCount)
{
    std::size_t first = 0;
    for (const TGridTab& tab : GridTabs) {
        // For 5 bands first has reached 31 + 39 = 70, so the span covers entries 70 to 118.
        const std::size_t count = SelectorCountOf(tab.bandCount);
        if (tab.bandCount == bandCount)
            return std::span<const TSelector>(Selectors).subspan(first, count);
        first += count;
    }
    return {};
}
