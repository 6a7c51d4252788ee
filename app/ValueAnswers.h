// The command line's answers about the colour code, printed in the words of
// the window: the colours of a value (--value) and the value of colours
// (--colors). A value or colours that the bands cannot show give one line on
// standard error, Czech then English, and exit code 1.
#pragma once

#include "app/CommandLine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Three lines: the tab's caption and the colours by their selectors' names
// ("4 proužky: Žlutá, Fialová, Červená, Zlatá"), the reading line as the
// window copies it ("R= 4,7 kiloohmů 5%") and the E series that hold the
// value ("řady E: E6, E12, E24, E192"). Without a band count, the usual one
// for the text (ValueBands.h); the bands the text leaves open take their
// usual colours.
TCommandLineAnswer AnswerValue(std::string_view text, std::optional<int> bandCount);

// Two lines: the reading line of 3 to 6 colours, band 1 first, and the E
// series that hold their value.
TCommandLineAnswer AnswerColors(const std::vector<std::string>& names);
