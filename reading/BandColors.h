// The colour code: the twelve band colours, what each band of a 3- to 6-band
// resistor means, which colours it may take, and the text fragments that each
// colour writes into the reading line. Pure look-ups, no state.
//
// Nothing is computed numerically: the decimal comma, the trailing zero and the
// unit word all come from which fragment goes where.
#pragma once

#include "reading/Colors.h"
#include "reading/Wording.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// In colour-code order: black to white are the digits 0 to 9. This is also the
// top-to-bottom order of the selectors in every grid column.
enum TBandColor {
    bcBlack,
    bcBrown,
    bcRed,
    bcOrange,
    bcYellow,
    bcGreen,
    bcBlue,
    bcViolet,
    bcGrey,
    bcWhite,
    bcGold,
    bcSilver
};

constexpr int BandColorCount = 12;

enum TBandRole {
    brDigit,
    brMultiplier,
    brTolerance,
    brTempCoefficient
};

// A band marker with no colour chosen. It equals the fill of the resistor body,
// so an empty marker cannot be seen on the picture.
constexpr TColor clBandEmpty = 0x999999;

constexpr int MinBandCount = 3;
constexpr int MaxBandCount = 6;

// The tolerance of a resistor that carries no tolerance band (IEC 60062).
constexpr std::string_view NoToleranceBandText = "20%";

// The three texts of a multiplier: the comma (or blank) in front of the
// next-to-last digit, the one in front of the last digit, and the unit text
// that follows the last digit.
struct TMultiplierTexts
{
    std::string_view commaBeforeNextToLast;
    std::string_view commaBeforeLast;
    std::string_view unit;
};

// The colour's name as the selectors show it: in Czech, or as the wording
// words it.
std::string_view BandColorName(TBandColor color);
std::string BandColorName(TBandColor color, const TWording& wording);
TColor BandColorValue(TBandColor color);
TColor BandCaptionColor(TBandColor color);

// The band colour whose value a marker shows. Every band colour has a value
// of its own, none of them clBandEmpty, which gives nothing.
std::optional<TBandColor> BandColorOf(TColor value);

namespace band_layout {

// The roles of the bands, band 1 first.
constexpr std::array<TBandRole, 3> ThreeBands{brDigit, brDigit, brMultiplier};
constexpr std::array<TBandRole, 4> FourBands{brDigit, brDigit, brMultiplier, brTolerance};
constexpr std::array<TBandRole, 5> FiveBands{brDigit, brDigit, brDigit, brMultiplier, brTolerance};
constexpr std::array<TBandRole, 6> SixBands{brDigit,      brDigit,     brDigit,
                                            brMultiplier, brTolerance, brTempCoefficient};

// The colours a band may take, in table order. The first digit never takes black.
constexpr std::array<TBandColor, 9> FirstDigitColors{bcBrown, bcRed,    bcOrange, bcYellow, bcGreen,
                                                     bcBlue,  bcViolet, bcGrey,   bcWhite};
constexpr std::array<TBandColor, 10> DigitColors{bcBlack, bcBrown, bcRed,    bcOrange, bcYellow,
                                                 bcGreen, bcBlue,  bcViolet, bcGrey,   bcWhite};
constexpr std::array<TBandColor, 12> MultiplierColors{bcBlack,  bcBrown, bcRed,  bcOrange,
                                                      bcYellow, bcGreen, bcBlue, bcViolet,
                                                      bcGrey,   bcWhite, bcGold, bcSilver};
constexpr std::array<TBandColor, 8> ToleranceColors{bcBrown,  bcRed,  bcGreen, bcBlue,
                                                    bcViolet, bcGrey, bcGold,  bcSilver};
constexpr std::array<TBandColor, 7> TempCoefficientColors{bcBrown, bcRed,    bcOrange, bcYellow,
                                                          bcBlue,  bcViolet, bcWhite};

} // namespace band_layout

constexpr bool IsValidBandCount(int bandCount)
{
    return bandCount >= MinBandCount && bandCount <= MaxBandCount;
}

// 2 for 3 and 4 bands, 3 for 5 and 6 bands; 0 for any other count.
constexpr int DigitCount(int bandCount)
{
    if (!IsValidBandCount(bandCount))
        return 0;
    return bandCount <= 4 ? 2 : 3;
}

// The roles of the bands in order, band 1 first; empty for an invalid count.
constexpr std::span<const TBandRole> BandRoles(int bandCount)
{
    switch (bandCount) {
    case 3:
        return band_layout::ThreeBands;
    case 4:
        return band_layout::FourBands;
    case 5:
        return band_layout::FiveBands;
    case 6:
        return band_layout::SixBands;
    default:
        return {};
    }
}

// Nothing when the band number lies outside 1..bandCount.
constexpr std::optional<TBandRole> BandRole(int bandCount, int band)
{
    const std::span<const TBandRole> roles = BandRoles(bandCount);
    if (band < 1 || band > static_cast<int>(roles.size()))
        return std::nullopt;
    return roles[band - 1];
}

// The colours a band offers, in table order; empty when the band does not exist.
constexpr std::span<const TBandColor> ColorsOffered(int bandCount, int band)
{
    const std::optional<TBandRole> role = BandRole(bandCount, band);
    if (!role)
        return {};
    switch (*role) {
    case brDigit:
        if (band == 1)
            return band_layout::FirstDigitColors;
        return band_layout::DigitColors;
    case brMultiplier:
        return band_layout::MultiplierColors;
    case brTolerance:
        return band_layout::ToleranceColors;
    case brTempCoefficient:
        return band_layout::TempCoefficientColors;
    }
    return {};
}

constexpr bool IsColorOffered(int bandCount, int band, TBandColor color)
{
    for (const TBandColor offered : ColorsOffered(bandCount, band)) {
        if (offered == color)
            return true;
    }
    return false;
}

// Each look-up gives nothing for a colour that has no entry in its table.
std::optional<std::string_view> DigitText(TBandColor color);
std::optional<TMultiplierTexts> MultiplierTexts(TBandColor color, int digits);
std::optional<std::string_view> ToleranceText(TBandColor color);
std::optional<std::string_view> TempCoefficientText(TBandColor color);
