// Why a typed value cannot be shown on the bands, with what it takes to say
// so: each reason's message names what the user can do instead. The
// messages are Czech, marked for translation.
#pragma once

#include "reading/TDecimal.h"
#include "reading/Wording.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A part of the user's text: where it starts and how long it is, in
// characters (code points) of the text as given, and the part itself.
struct TTextPart
{
    std::size_t start = 0;
    std::size_t length = 0;
    std::string text; // UTF-8
};

enum TRefusalReason {
    // The text itself.
    rrNotAValue,
    rrNotUtf8,
    rrTooLong,
    rrLowerCaseM, // milli to some, mega to others
    rrZero,                // a zero-ohm part: one black band
    rrNegative,
    rrUnreadableWord,      // none of the things a description holds
    rrTwoValues,           // two resistances
    rrRepeated,            // a tolerance, size, power... given twice
    rrTwoReadings,         // two numbers, either of them a size, neither marked
    rrToleranceLetterAlone, // a tolerance letter after a number with no unit
    rrSeveralLines,        // a parts list, where one value is wanted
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

constexpr int RefusalReasonCount = 20;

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
    // The part of the text refused: the word it cannot read, the value,
    // tolerance or coefficient that the bands cannot show, and for
    // rrTwoValues, rrRepeated and rrTwoReadings the later of the two parts,
    // with the earlier one as other. Nothing for the text as a whole.
    std::optional<TTextPart> part;
    std::optional<TTextPart> other;
    // Whether the text holds more than the part, so that the message names
    // it: "4,753k" alone needs no naming, in "4,753k 0603" it does.
    bool partAmongOthers = false;
    // rrTwoReadings: the resistance read each way, other's first.
    std::vector<TDecimal> readings;
    // rrSeveralLines: how many lines hold text.
    int lineCount = 0;
};

// One or two sentences, ending in a full stop, as the wording words them.
std::string RefusalText(const TValueRefusal& refusal, const TWording& wording = CzechWording());
