// The program's texts are written in Czech, here and in the layers above.
// Each text a user reads is marked where it stands, with its context, for
// lupdate to gather into the translations:
//
//     {bcBlack, ODPORNIK_TR("BandColors", "Černá"), ...}
//
// The mark changes nothing: the text stays the Czech literal it wraps. Where
// a text is shown, a TWording words it in the program's language. The core
// knows no translator; the Czech wording gives each text back as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#define ODPORNIK_TR(context, text) text

class TWording
{
public:
    virtual ~TWording() = default;

    // The marked Czech text in the wording's language.
    virtual std::string Text(std::string_view context, std::string_view czech) const = 0;
    virtual bool IsCzech() const = 0;
};

// Every text as it is written.
const TWording& CzechWording();

// A blank in a text, such as {part}, and what fills it.
struct TBlank
{
    std::string_view name;
    std::string value;
};

// The text with its blanks filled in one pass over the text alone: a value
// is never searched again, as the user's own text may hold "{part}".
std::string Filled(std::string_view text, std::initializer_list<TBlank> blanks);
