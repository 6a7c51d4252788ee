/*
 * Brings a value to one normal form and bases digit counts, comparisons and text on it, so that
 * different representations of the same number behave alike. Values are passed by copy, so
 * normalising one never changes the caller's.
 */
#include "reading/TDecimal.h"

namespace {

int DigitsOf(std::uint64_t number)
{
    int digits = 1;
    while (number >= 10) {
        number /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

TDecimal Normalised(TDecimal value)
{
    // Zero has to leave here: 0 % 10 is 0, so the loop below would never end.
    if (value.mantissa == 0)
        return TDecimal{};
    while (value.mantissa % 10 == 0) {
        value.mantissa /= 10;
        ++value.exponent;
    }
    return value;
}

int SignificantDigits(TDecimal value)
{
    return DigitsOf(Normalised(value).mantissa);
}

int LeadingPower(TDecimal value)
{
    const TDecimal normalised = Normalised(value);
    if (normalised.mantissa == 0)
        return 0;
    return normalised.exponent + DigitsOf(normalised.mantissa) - 1;
}

std::strong_ordering operator<=>(TDecimal a, TDecimal b)
{
    a = Normalised(a);
    b = Normalised(b);
    // Zero has no leading digit to compare by. Taken as leading power 0, it would rank above 0,47.
    if (a.mantissa == 0 || b.mantissa == 0)
        return a.mantissa <=> b.mantissa;
    int digitsA = DigitsOf(a.mantissa);
    int digitsB = DigitsOf(b.mantissa);
    const int leadingA = a.exponent + digitsA - 1;
    const int leadingB = b.exponent + digitsB - 1;
    if (leadingA != leadingB)
        return leadingA <=> leadingB;
    // Same leading power: give both mantissas the same number of digits. The
    // shorter one grows to the longer one's length, which fits, as the longer
    // one does.
    for (; digitsA < digitsB; ++digitsA)
        a.mantissa *= 10;
    // With a = 47 x 10^-1 and b = 5 x 10^0 both leading powers are 0, so b's 5 becomes 50 and b is
    // the larger.
    for (; digitsB < digitsA; ++digitsB)
        b.mantissa *= 10;
    return a.mantissa <=> b.mantissa;
}

bool operator==(TDecimal a, TDecimal b)
{
    a = Normalised(a);
    b = Normalised(b);
    return a.mantissa == b.mantissa && a.exponent == b.exponent;
}

std::string DecimalCommaText(TDecimal value)
{
    value = Normalised(value);
    std::string digits = std::to_string(value.mantissa);
    if (value.exponent >= 0)
        return digits + std::string(static_cast<std::size_t>(value.exponent), '0');
    const std::size_t fraction = static_cast<std::size_t>(-value.exponent);
    // 5 x 10^-2 first becomes "005", which leaves a digit in front of the comma: "0,05".
    if (digits.size() <= fraction)
        digits.insert(0, fraction - digits.size() + 1, '0');
    digits.insert(digits.size() - fraction, 1, ',');
    return digits;
}
