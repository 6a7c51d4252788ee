// From a value to the bands: which colours show a value read from text at a
// given band count, or why that band count cannot show it. The digit and
// multiplier bands come from the value, the tolerance and the temperature
// coefficient bands from the text where it gives them.
//
// The bands show N x 10^k, N of two significant digits on 3 and 4 bands and
// three on 5 and 6, k from -2 (silver) to 9 (white), the first digit never 0.
// Trailing zeros are not significant: 4,70k fits 4 bands, and on 5 bands 4k7
// is 4, 7, 0 and brown.
#pragma once

#include "reading/BandColors.h"
#include "reading/TDecimal.h"
#include "reading/ValueRefusal.h"
#include "reading/ValueText.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

struct TValueBands
{
    int bandCount = 0;
    // Band 1 first. A tolerance or temperature coefficient band that the text
    // does not give holds nothing, as do the places past the band count.
    std::array<std::optional<TBandColor>, MaxBandCount> colors{};
};

using TBandsOutcome = std::variant<TValueBands, TValueRefusal>;

// A refusal names the band counts that would show the request instead.
TBandsOutcome BandsForValue(const TValueRequest& request, int bandCount);

// The fewest bands that show all the request asks for; nothing where no band
// count does.
std::optional<int> SmallestBandCount(const TValueRequest& request);

// The band count that a refusal speaks of where no band count shows the
// request: among those that take everything the text gives beside the value
// (its tolerance and its coefficient), the one whose nearest values come
// closest to it ("4,753k 1%": 5 bands, 4,75 and 4,76 kiloohmů); the
// preferred one where it comes as close, else the fewest.
int RefusingBandCount(const TValueRequest& request, int preferred);

// The band count taken where the user names none: 6 for a text with a
// temperature coefficient, 3 for one with a tolerance of 20%, else 4 for a
// value of up to two significant digits and 5 for more.
int UsualBandCount(const TValueRequest& request);

// Every band, band 1 first, those the text left open in their usual colours:
// gold (5%) as the tolerance of 4 bands, brown (1%) on 5 and 6, brown (100
// ppm/°C) as the temperature coefficient.
std::vector<TBandColor> WithUsualParts(const TValueBands& bands);

// The value that 3 to 6 colours show, band 1 first; nothing where a band
// does not offer its colour.
std::optional<TDecimal> ValueOfColors(std::span<const TBandColor> colors);

// The value as the reading line of bandCount bands writes it ("4,7
// kiloohmů", "4,70 kiloohmů"), with a 0 in front of a leading comma ("0,47
// ohmů"), in the wording's words; empty where those bands cannot show the
// value.
std::string ShownValue(TDecimal ohms, int bandCount, const TWording& wording = CzechWording());

// What the tolerance band and the temperature coefficient band of bandCount
// bands offer, as the reading line writes it, smallest first. Three bands
// show their fixed tolerance, 20%; below six bands there is no coefficient.
std::vector<std::string> TolerancesOffered(int bandCount);
std::vector<std::string> TempCoefficientsOffered(int bandCount);
