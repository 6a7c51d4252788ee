// A resistance as the user types or pastes it, read into an exact value:
// decimals with a comma or a point ("4,7k", "4.7 k", ",47"), the letter code
// ("4k7", "R47", "1M5"), unit words and symbols ("kΩ", "kiloohmů", "meg",
// "mΩ"), an exponent ("4.7e3"), the program's own reading line ("R= 4,7
// kiloohmů 5%"), a tolerance ("± 5 %", or after a value with its unit or
// multiplier letter a letter of the IEC code: "4k7 J") and a temperature
// coefficient ("50 ppm/°C"). Blanks, no-break and thin spaces may stand
// between the parts and group the thousands ("4 700").
//
// A line of a parts list or a shop's description reads too: beside the
// value it may name the part ("resistor", "R", "odpor"), its size or
// package ("0603", "axial"), its power ("1/4W", "250mW"), its voltage
// ("200V") and its material ("metal film"), which are read and set aside.
// Nothing is guessed: a text holds exactly one resistance, every word must
// be one of these, and what does not fit is refused with the part to blame.
//
// Nothing is rounded: the value is kept as an integer times a power of ten,
// and whether the bands can show it is decided elsewhere (ValueBands.h).
#pragma once

#include "reading/TDecimal.h"
#include "reading/ValueRefusal.h"

#include <optional>
#include <string_view>
#include <variant>

// In characters (code points), a line end at either end not counted.
constexpr int MaxValueTextLength = 64;

struct TValueRequest
{
    TDecimal ohms;                           // greater than zero
    std::optional<TDecimal> tolerance;       // in percent
    std::optional<TDecimal> tempCoefficient; // in ppm/°C
    // Where each stands in the text, for a refusal to point at.
    TTextPart ohmsPart;
    std::optional<TTextPart> tolerancePart;
    std::optional<TTextPart> tempCoefficientPart;
    // Whether the text holds anything beside the value.
    bool valueAmongOthers = false;
};

using TValueReadout = std::variant<TValueRequest, TValueRefusal>;

// The text in UTF-8. A refusal gives one of the text's own reasons.
TValueReadout ReadValueText(std::string_view text);

// A tolerance alone ("5%", "±0,25 %") and a temperature coefficient alone
// ("50 ppm/°C", "50ppm/K", "50 ppm"), as they may follow a value; nothing
// for any other text.
std::optional<TDecimal> ReadToleranceText(std::string_view text);
std::optional<TDecimal> ReadTempCoefficientText(std::string_view text);
