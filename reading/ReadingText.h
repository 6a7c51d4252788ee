// The reading line as one piece of plain text, the way a person would copy it
// off the screen: "R= 4,7 kiloohmů 5%".
//
// On the screen the line is a row of separate slots at fixed places. Here a
// slot holding only blanks counts for nothing (so "1", " ", "0" reads "10"),
// the value slots are joined in order, the tolerance and the temperature
// coefficient follow after a blank each, and every run of blanks becomes one
// blank, with none at either end.
#pragma once

#include "reading/TReading.h"
#include "reading/Wording.h"

#include <string>
#include <string_view>

// The fixed label in front of the slots, on the screen as in the text.
constexpr std::string_view ReadingLineStart = "R= ";

// A slot's text as the wording words it: the decimal comma and the units
// are words of the line, the digits and blanks stay as they are.
std::string SlotText(const std::string& czech, const TWording& wording);

std::string ReadingLineText(const TReading& reading, const TWording& wording = CzechWording());
