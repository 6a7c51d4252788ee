// Why a typed value cannot be shown on the bands, with what it takes to say
// so: each reason's message names what the user can do instead. The
// messages come in Czech, for the window and the command line, and in
// English, which the command line prints after the Czech.
#pragma once

#include "reading/TDecimal.h"

#include <optional>
#include <string>
#include <vector>

enum TRefusalReason {
    // The text itself.
    rrNotAValue,
    rrNotUtf8,
    rrTooLong,
    rrLowerCaseM, // milli to some, mega to others
    rrZero,
    rrNegative,
    // The text at one band count.
    rrNoSuchBandCount,
    rrTooManyDigits,
    rrTooSmall,
    rrTooLarge,
    rrNoToleranceBand, // three bands, a tolerance other than theirs
    rrToleranceNotOffered,
    rrNoTempCoefficientBand, // fewer than six bands
    rrTempCoefficientNotOffered
};

constexpr int RefusalReasonCount = 14;

struct TValueRefusal
{
    TRefusalReason reason = rrNotAValue;
    // The band count that cannot show the value; 0 for the text's reasons.
    int bandCount = 0;
    // The nearest values that bandCount bands show, below and above the one
    // asked for: both for rrTooManyDigits, the largest (below) for
    // rrTooLarge, the smallest (above) for rrTooSmall.
    std::optional<TDecimal> below;
    std::optional<TDecimal> above;
    // The tolerance (in percent) or temperature coefficient (in ppm/°C) that
    // bandCount bands do not offer.
    std::optional<TDecimal> given;
    // The band counts that would show everything the text asks for, in
    // rising order: the fix, where there is one.
    std::vector<int> showingBandCounts;
};

// One or two sentences, ending in a full stop.
std::string RefusalTextCzech(const TValueRefusal& refusal);
std::string RefusalTextEnglish(const TValueRefusal& refusal);
