// UTF-8 as the program's texts and the user's text come in: checking it and
// walking it one character (code point) at a time.
#pragma once

#include <cstddef>
#include <string_view>

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above
// U+10FFFF, no sequence cut short.
bool IsValidUtf8(std::string_view text);

// The bytes of the well-formed character at position (inside the text), 0
// where none starts there.
std::size_t ValidCharacterLength(std::string_view text, std::size_t position);

// A character of two to four bytes, for NextCharacter.
char32_t NextMultibyteCharacter(std::string_view text, std::size_t& position);

// The character starting at position, which then moves past it. The text
// must be valid UTF-8 and position inside it. Inline for the ASCII that
// most text is made of.
inline char32_t NextCharacter(std::string_view text, std::size_t& position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    return NextMultibyteCharacter(text, position);
}
