/*
 * Finds the E series that contain a value by comparing significant digits only; zero belongs to
 * none.
 */
#include "reading/ESeries.h"

#include <algorithm>

std::vector<TESeries> ESeriesHolding(TDecimal value)
{
    std::vector<TESeries> holding;
    const TDecimal normalised = Normalised(value);
    if (normalised.mantissa == 0)
        return holding;
    const int significant = SignificantDigits(normalised);
    for (const TESeriesRow& series : ESeriesTable) {
        if (significant > series.digits)
            continue;
        // The length check above keeps this to three digits, so the cast fits. A mantissa of 1 is
        // padded to 10 for E6 and 100 for E48.
        int digits = static_cast<int>(normalised.mantissa);
        for (int i = significant; i < series.digits; ++i)
            digits *= 10;
        if (std::binary_search(series.values.begin(), series.values.end(), digits))
            holding.push_back(series.key);
    }
    return holding;
}
