#include "reading/ReadingText.h"

#include <array>

namespace {

// The slots that make up the value, in their order on the line; the unit's
// text brings its own leading blank.
constexpr std::array<TReadingSlot, 6> ValueSlots{rsDigitA,  rsCommaAB, rsDigitB,
                                                 rsCommaBC, rsDigitC,  rsUnit};

// A slot that holds only blanks shows nothing: a digit place with no comma
// leaves no gap between the digits when the line is read.
std::string_view Shown(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos ? std::string_view() : text;
}

std::string CollapseBlanks(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    bool blankPending = false;
    for (const char c : text) {
        if (c == ' ') {
            blankPending = !result.empty();
            continue;
        }
        if (blankPending)
            result += ' ';
        blankPending = false;
        result += c;
    }
    return result;
}

} // namespace

std::string SlotText(const std::string& czech, const TWording& wording)
{
    if (Shown(czech).empty() || wording.IsCzech())
        return czech;
    return wording.Text("ReadingLine", czech);
}

std::string ReadingLineText(const TReading& reading, const TWording& wording)
{
    std::string line(ReadingLineStart);
    for (const TReadingSlot slot : ValueSlots)
        line += Shown(SlotText(reading.Text(slot), wording));
    // The tolerance and the temperature coefficient stand apart on the line.
    for (const TReadingSlot slot : {rsTolerance, rsTempCoefficient}) {
        line += ' ';
        line += Shown(SlotText(reading.Text(slot), wording));
    }
    return CollapseBlanks(line);
}
