// An exact decimal number: an integer mantissa times a power of ten. Values
// typed by the user are held this way, never in binary floating point, so
// that 4,7 is 47 x 10^-1 and not the nearest double.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

struct TDecimal
{
    std::uint64_t mantissa = 0;
    int exponent = 0;
};

// The same value with no trailing zeros in the mantissa (zero is 0 x 10^0).
TDecimal Normalised(TDecimal value);

// The digits of the mantissa once normalised: 1 for 4700, 2 for 4,7.
int SignificantDigits(TDecimal value);

// The power of ten of the leading digit: 3 for 4700, -1 for 0,47. Zero gives 0.
int LeadingPower(TDecimal value);

// Compares values, not representations: 47 x 10^-1 equals 470 x 10^-2.
std::strong_ordering operator<=>(TDecimal a, TDecimal b);
bool operator==(TDecimal a, TDecimal b);

// The value's digits with a decimal comma and no exponent: "4,7", "4700",
// "0,05". Meant for the small figures of tolerances and coefficients.
std::string DecimalCommaText(TDecimal value);
