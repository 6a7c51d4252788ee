// Band colours by name, as a person types them: the Czech names of the
// selectors with or without their diacritics ("Žlutá", "zluta") or the
// English names ("yellow"), in any case.
#pragma once

#include "reading/BandColors.h"

#include <optional>
#include <string_view>

// Nothing for a name of no band colour, and for text that is not UTF-8.
std::optional<TBandColor> BandColorNamed(std::string_view name);

// "yellow"; "grey", not "gray".
std::string_view EnglishColorName(TBandColor color);
