#include "reading/BandColors.h"

#include "reading/KeyedTable.h"
#include "reading/Wording.h"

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
    {bcBlack, ODPORNIK_TR("BandColors", "Černá"), clBlack, clWhite},
    {bcBrown, ODPORNIK_TR("BandColors", "Hnědá"), 0x003366, clWhite},
    {bcRed, ODPORNIK_TR("BandColors", "Červená"), clRed, clWindowText},
    {bcOrange, ODPORNIK_TR("BandColors", "Oranžová"), 0x0066FF, clWindowText},
    {bcYellow, ODPORNIK_TR("BandColors", "Žlutá"), clYellow, clWindowText},
    {bcGreen, ODPORNIK_TR("BandColors", "Zelená"), clLime, clWindowText},
    {bcBlue, ODPORNIK_TR("BandColors", "Modrá"), clBlue, clWhite},
    {bcViolet, ODPORNIK_TR("BandColors", "Fialová"), clFuchsia, clWindowText},
    {bcGrey, ODPORNIK_TR("BandColors", "Šedá"), 0x666666, clWindowText},
    {bcWhite, ODPORNIK_TR("BandColors", "Bílá"), clWhite, clWindowText},
    {bcGold, ODPORNIK_TR("BandColors", "Zlatá"), 0x00CCFF, clWindowText},
    {bcSilver, ODPORNIK_TR("BandColors", "Stříbrná"), 0xCCCCCC, clWindowText},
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
    {bcGreen, ODPORNIK_TR("ReadingLine", "0,5%")},
    {bcBlue, ODPORNIK_TR("ReadingLine", "0,25%")},
    {bcViolet, ODPORNIK_TR("ReadingLine", "0,1%")},
    {bcGrey, ODPORNIK_TR("ReadingLine", "0,05%")},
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

// The words of the reading line that a translation words differently, each
// marked once: the decimal comma and the units. A multiplier's unit may
// bring the value's last zero with it.
constexpr std::string_view Blank = " ";
constexpr std::string_view Comma = ODPORNIK_TR("ReadingLine", ",");
constexpr std::string_view Ohms = ODPORNIK_TR("ReadingLine", " ohmů");
constexpr std::string_view ZeroOhms = ODPORNIK_TR("ReadingLine", "0 ohmů");
constexpr std::string_view Kiloohms = ODPORNIK_TR("ReadingLine", " kiloohmů");
constexpr std::string_view ZeroKiloohms = ODPORNIK_TR("ReadingLine", "0 kiloohmů");
constexpr std::string_view Megaohms = ODPORNIK_TR("ReadingLine", " Megaohmů");
constexpr std::string_view ZeroMegaohms = ODPORNIK_TR("ReadingLine", "0 Megaohmů");
constexpr std::string_view Gigaohms = ODPORNIK_TR("ReadingLine", " Gigaohmů");

struct TMultiplierRow
{
    TBandColor key;
    TMultiplierTexts texts;
};

// Two digits (3 and 4 bands). The first comma text stands in front of the
// whole number, so only silver puts a comma there (,47 ohmů). Three rows
// complete the value with a zero in the unit text.
constexpr std::array<TMultiplierRow, BandColorCount> TwoDigitMultipliers{{
    {bcBlack, {Blank, Blank, Ohms}},       // 47 ohmů
    {bcBrown, {Blank, Blank, ZeroOhms}},      // 470 ohmů
    {bcRed, {Blank, Comma, Kiloohms}},     // 4,7 kiloohmů
    {bcOrange, {Blank, Blank, Kiloohms}},  // 47 kiloohmů
    {bcYellow, {Blank, Blank, ZeroKiloohms}}, // 470 kiloohmů
    {bcGreen, {Blank, Comma, Megaohms}},   // 4,7 Megaohmů
    {bcBlue, {Blank, Blank, Megaohms}},    // 47 Megaohmů
    {bcViolet, {Blank, Blank, ZeroMegaohms}}, // 470 Megaohmů
    {bcGrey, {Blank, Comma, Gigaohms}},    // 4,7 Gigaohmů
    {bcWhite, {Blank, Blank, Gigaohms}},   // 47 Gigaohmů
    {bcGold, {Blank, Comma, Ohms}},        // 4,7 ohmů
    {bcSilver, {Comma, Blank, Ohms}},      // ,47 ohmů
}};

// Three digits (5 and 6 bands). The third digit is kept even where it is a
// trailing zero (4,70 rather than 4,7).
constexpr std::array<TMultiplierRow, BandColorCount> ThreeDigitMultipliers{{
    {bcBlack, {Blank, Blank, Ohms}},      // 470 ohmů
    {bcBrown, {Comma, Blank, Kiloohms}},  // 4,70 kiloohmů
    {bcRed, {Blank, Comma, Kiloohms}},    // 47,0 kiloohmů
    {bcOrange, {Blank, Blank, Kiloohms}}, // 470 kiloohmů
    {bcYellow, {Comma, Blank, Megaohms}}, // 4,70 Megaohmů
    {bcGreen, {Blank, Comma, Megaohms}},  // 47,0 Megaohmů
    {bcBlue, {Blank, Blank, Megaohms}},   // 470 Megaohmů
    {bcViolet, {Comma, Blank, Gigaohms}}, // 4,70 Gigaohmů
    {bcGrey, {Blank, Comma, Gigaohms}},   // 47,0 Gigaohmů
    {bcWhite, {Blank, Blank, Gigaohms}},  // 470 Gigaohmů
    {bcGold, {Blank, Comma, Ohms}},       // 47,0 ohmů
    {bcSilver, {Comma, Blank, Ohms}},     // 4,70 ohmů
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

std::string BandColorName(TBandColor color, const TWording& wording)
{
    return IsValidColor(color) ? wording.Text("BandColors", BandColorTable[color].name)
                               : std::string();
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
