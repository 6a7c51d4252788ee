// The command line's answers about the colour code, printed in the words of
// the window: the colours of a value (--value) and the value of colours
// (--colors), in the program's language (CommandLine.h). A value or colours
// that the bands cannot show give an error line and exit code 1.
#pragma once

#include "app/CommandLine.h"
#include "reading/BandColors.h"
#include "reading/TDecimal.h"
#include "reading/ValueRefusal.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The bands a value text asks for, every band in its colour (those the text
// leaves open in their usual ones), and the value they show.
struct TValueColors
{
    int bandCount = 0;
    std::vector<TBandColor> colors; // band 1 first
    TDecimal ohms;
};

// Without a band count, the usual one for the text (ValueBands.h), or where
// that cannot show it, the fewest bands that can, as the window takes them;
// where none can, the refusal speaks of the bands that come nearest.
std::variant<TValueColors, TValueRefusal> ColorsForText(std::string_view text,
                                                        std::optional<int> bandCount);

// The words of an answer in the wording's words, each without a line end:
// the colours by their selectors' names ("Žlutá, Fialová, Červená, Zlatá"),
// the reading line as the window copies it ("R= 4,7 kiloohmů 5%") and the E
// series that hold the value ("E6, E12, E24, E192", or "žádná").
std::string ColorNamesText(std::span<const TBandColor> colors, const TWording& wording);
std::string ReadingLineOf(std::span<const TBandColor> colors,
                          const TWording& wording = CzechWording());
std::string ESeriesNames(TDecimal ohms, const TWording& wording);

// Three lines: "4 proužky: Žlutá, Fialová, Červená, Zlatá", the reading line
// and "řady E: E6, E12, E24, E192"; in English "4 bands: Yellow, Violet,
// Red, Gold", "R= 4.7 kiloohms 5%", "E series: E6, E12, E24, E192".
TCommandLineAnswer AnswerValue(std::string_view text, std::optional<int> bandCount);

// Two lines: the reading line of 3 to 6 colours, band 1 first, and the E
// series that hold their value.
TCommandLineAnswer AnswerColors(const std::vector<std::string>& names);
