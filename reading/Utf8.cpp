/*
 * Checks and decodes UTF-8 from the lead byte, which fixes the length of the sequence. Checking
 * and decoding are separate steps: NextMultibyteCharacter tests no continuation bytes and no
 * bounds, so a text has to pass IsValidUtf8 before it is walked.
 */
#include "reading/Utf8.h"

namespace {

// The length of the sequence that a lead byte starts, 0 for a byte that
// cannot start one.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::size_t ValidCharacterLength(std::string_view text, std::size_t position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    const int length = SequenceLength(lead);
    // The length is tested before the loop below reads on, so a sequence cut short by the end of
    // the text is never read past it.
    if (length == 0 || text.size() - position < static_cast<std::size_t>(length))
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[position + i])))
            return 0;
    }
    // The second byte's range rules out overlong forms, surrogates and
    // characters above U+10FFFF.
    const auto second = static_cast<unsigned char>(length > 1 ? text[position + 1] : 0);
    // For example, ED A0 would start the surrogate U+D800, and F4 90 would start U+110000.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return static_cast<std::size_t>(length);
}

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t position = 0; position < text.size();) {
        if (static_cast<unsigned char>(text[position]) < 0x80) {
            ++position; // ASCII, most of any text
            continue;
        }
        const std::size_t length = ValidCharacterLength(text, position);
        if (length == 0)
            return false;
        position += length;
    }
    return true;
}

char32_t NextMultibyteCharacter(std::string_view text, std::size_t& position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    const int length = SequenceLength(lead);
    if (length <= 1) {
        ++position;
        return lead;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 2, 3 or 4 bytes. For C5 AF that
    // is 05, and the loop makes it 0x140 | 0x2F = U+016F, "ů".
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        character = (character << 6) | (static_cast<unsigned char>(text[position + i]) & 0x3F);
    position += static_cast<std::size_t>(length);
    return character;
}
