#include "reading/BandColors.h"

#include "reading/KeyedTable.h"

#include <array>

namespace {

struct TBandColorRow
{
    TBandColor key;
    std::string_view name; // the selector's caption
    TColor value;          // the selector's background and the marker's colour
    TColor captionColor;
};

constexpr std::array<TBandColorRow, BandColorCount> BandColorTable{{
    {bcBlack, "Černá", clBlack, clWhite},
    {bcBrown, "Hnědá", 0x003366, clWhite},
    {bcRed, "Červená", clRed, clWindowText},
    {bcOrange, "Oranžová", 0x0066FF, clWindowText},
    {bcYellow, "Žlutá", clYellow, clWindowText},
    {bcGreen, "Zelená", clLime, clWindowText},
    {bcBlue, "Modrá", clBlue, clWhite},
    {bcViolet, "Fialová", clFuchsia, clWindowText},
    {bcGrey, "Šedá", 0x666666, clWindowText},
    {bcWhite, "Bílá", clWhite, clWindowText},
    {bcGold, "Zlatá", 0x00CCFF, clWindowText},
    {bcSilver, "Stříbrná", 0xCCCCCC, clWindowText},
}};

// One text per colour; an empty text means the colour has no entry.
struct TTextRow
{
    TBandColor key;
    std::string_view text;
};

constexpr std::array<TTextRow, BandColorCount> DigitTable{{
    {bcBlack, "0"},
    {bcBrown, "1"},
    {bcRed, "2"},
    {bcOrange, "3"},
    {bcYellow, "4"},
    {bcGreen, "5"},
    {bcBlue, "6"},
    {bcViolet, "7"},
    {bcGrey, "8"},
    {bcWhite, "9"},
    {bcGold, ""},
    {bcSilver, ""},
}};

constexpr std::array<TTextRow, BandColorCount> ToleranceTable{{
    {bcBlack, ""},
    {bcBrown, "1%"},
    {bcRed, "2%"},
    {bcOrange, ""},
    {bcYellow, ""},
    {bcGreen, "0,5%"},
    {bcBlue, "0,25%"},
    {bcViolet, "0,1%"},
    {bcGrey, "0,05%"},
    {bcWhite, ""},
    {bcGold, "5%"},
    {bcSilver, "10%"},
}};

// Not in colour order: orange is 15 and yellow 25.
constexpr std::array<TTextRow, BandColorCount> TempCoefficientTable{{
    {bcBlack, ""},
    {bcBrown, "100 ppm/°C"},
    {bcRed, "50 ppm/°C"},
    {bcOrange, "15 ppm/°C"},
    {bcYellow, "25 ppm/°C"},
    {bcGreen, ""},
    {bcBlue, "10 ppm/°C"},
    {bcViolet, "5 ppm/°C"},
    {bcGrey, ""},
    {bcWhite, "1 ppm/°C"},
    {bcGold, ""},
    {bcSilver, ""},
}};

struct TMultiplierRow
{
    TBandColor key;
    TMultiplierTexts texts;
};

// Two digits (3 and 4 bands). The first comma text stands in front of the
// whole number, so only silver puts a comma there (,47 ohmů). Three rows
// complete the value with a zero in the unit text.
constexpr std::array<TMultiplierRow, BandColorCount> TwoDigitMultipliers{{
    {bcBlack, {" ", " ", " ohmů"}},       // 47 ohmů
    {bcBrown, {" ", " ", "0 ohmů"}},      // 470 ohmů
    {bcRed, {" ", ",", " kiloohmů"}},     // 4,7 kiloohmů
    {bcOrange, {" ", " ", " kiloohmů"}},  // 47 kiloohmů
    {bcYellow, {" ", " ", "0 kiloohmů"}}, // 470 kiloohmů
    {bcGreen, {" ", ",", " Megaohmů"}},   // 4,7 Megaohmů
    {bcBlue, {" ", " ", " Megaohmů"}},    // 47 Megaohmů
    {bcViolet, {" ", " ", "0 Megaohmů"}}, // 470 Megaohmů
    {bcGrey, {" ", ",", " Gigaohmů"}},    // 4,7 Gigaohmů
    {bcWhite, {" ", " ", " Gigaohmů"}},   // 47 Gigaohmů
    {bcGold, {" ", ",", " ohmů"}},        // 4,7 ohmů
    {bcSilver, {",", " ", " ohmů"}},      // ,47 ohmů
}};

// Three digits (5 and 6 bands). The third digit is kept even where it is a
// trailing zero (4,70 rather than 4,7).
constexpr std::array<TMultiplierRow, BandColorCount> ThreeDigitMultipliers{{
    {bcBlack, {" ", " ", " ohmů"}},      // 470 ohmů
    {bcBrown, {",", " ", " kiloohmů"}},  // 4,70 kiloohmů
    {bcRed, {" ", ",", " kiloohmů"}},    // 47,0 kiloohmů
    {bcOrange, {" ", " ", " kiloohmů"}}, // 470 kiloohmů
    {bcYellow, {",", " ", " Megaohmů"}}, // 4,70 Megaohmů
    {bcGreen, {" ", ",", " Megaohmů"}},  // 47,0 Megaohmů
    {bcBlue, {" ", " ", " Megaohmů"}},   // 470 Megaohmů
    {bcViolet, {",", " ", " Gigaohmů"}}, // 4,70 Gigaohmů
    {bcGrey, {" ", ",", " Gigaohmů"}},   // 47,0 Gigaohmů
    {bcWhite, {" ", " ", " Gigaohmů"}},  // 470 Gigaohmů
    {bcGold, {" ", ",", " ohmů"}},       // 47,0 ohmů
    {bcSilver, {",", " ", " ohmů"}},     // 4,70 ohmů
}};

// A marker's colour names its band colour: the values are all different, and
// none is the empty marker's.
constexpr bool ValuesTellColorsApart()
{
    for (std::size_t i = 0; i < BandColorTable.size(); ++i) {
        if (BandColorTable[i].value == clBandEmpty)
            return false;
        for (std::size_t j = i + 1; j < BandColorTable.size(); ++j) {
            if (BandColorTable[i].value == BandColorTable[j].value)
                return false;
        }
    }
    return true;
}

static_assert(ValuesTellColorsApart());
static_assert(RowsInKeyOrder(BandColorTable));
static_assert(RowsInKeyOrder(DigitTable));
static_assert(RowsInKeyOrder(ToleranceTable));
static_assert(RowsInKeyOrder(TempCoefficientTable));
static_assert(RowsInKeyOrder(TwoDigitMultipliers));
static_assert(RowsInKeyOrder(ThreeDigitMultipliers));

constexpr bool IsValidColor(TBandColor color)
{
    return color >= bcBlack && color <= bcSilver;
}

std::optional<std::string_view> TextOf(const std::array<TTextRow, BandColorCount>& table,
                                       TBandColor color)
{
    if (!IsValidColor(color) || table[color].text.empty())
        return std::nullopt;
    return table[color].text;
}

} // namespace

std::string_view BandColorName(TBandColor color)
{
    return IsValidColor(color) ? BandColorTable[color].name : std::string_view{};
}

TColor BandColorValue(TBandColor color)
{
    return IsValidColor(color) ? BandColorTable[color].value : clBandEmpty;
}

TColor BandCaptionColor(TBandColor color)
{
    return IsValidColor(color) ? BandColorTable[color].captionColor : clWindowText;
}

std::optional<TBandColor> BandColorOf(TColor value)
{
    for (const TBandColorRow& row : BandColorTable) {
        if (row.value == value)
            return row.key;
    }
    return std::nullopt;
}

std::optional<std::string_view> DigitText(TBandColor color)
{
    return TextOf(DigitTable, color);
}

std::optional<TMultiplierTexts> MultiplierTexts(TBandColor color, int digits)
{
    if (!IsValidColor(color))
        return std::nullopt;
    if (digits == 2)
        return TwoDigitMultipliers[color].texts;
    if (digits == 3)
        return ThreeDigitMultipliers[color].texts;
    return std::nullopt;
}

std::optional<std::string_view> ToleranceText(TBandColor color)
{
    return TextOf(ToleranceTable, color);
}

std::optional<std::string_view> TempCoefficientText(TBandColor color)
{
    return TextOf(TempCoefficientTable, color);
}
