/*
 * Turns a typed colour name into a band colour and a band colour into its English name. Typed text
 * is first folded to plain lower-case ASCII, then compared with the folded Czech names and the
 * English ones, so case and Czech diacritics make no difference. Nothing is trimmed: a name with a
 * blank around it matches no colour.
 */
#include "reading/ColorNames.h"

#include "reading/KeyedTable.h"
#include "reading/Utf8.h"

#include <array>
#include <string>

namespace {

struct TEnglishNameRow
{
    TBandColor key;
    std::string_view name;
};

// Indexed directly by colour, so the rows must follow the enum. The names stay in lower-case ASCII
// because they are compared with folded text without being folded themselves.
constexpr std::array<TEnglishNameRow, BandColorCount> EnglishNames{{
    {bcBlack, "black"},
    {bcBrown, "brown"},
    {bcRed, "red"},
    {bcOrange, "orange"},
    {bcYellow, "yellow"},
    {bcGreen, "green"},
    {bcBlue, "blue"},
    {bcViolet, "violet"},
    {bcGrey, "grey"},
    {bcWhite, "white"},
    {bcGold, "gold"},
    {bcSilver, "silver"},
}};

static_assert(RowsInKeyOrder(EnglishNames));

// The American spelling.
constexpr std::string_view Gray = "gray";

// The Czech letters with diacritics, both cases, and the plain letter each
// stands for once folded.
struct TFoldRow
{
    char32_t letter;
    char plain;
};

constexpr std::array<TFoldRow, 30> CzechLetters{{
    {U'á', 'a'}, {U'Á', 'a'}, {U'č', 'c'}, {U'Č', 'c'}, {U'ď', 'd'}, {U'Ď', 'd'},
    {U'é', 'e'}, {U'É', 'e'}, {U'ě', 'e'}, {U'Ě', 'e'}, {U'í', 'i'}, {U'Í', 'i'},
    {U'ň', 'n'}, {U'Ň', 'n'}, {U'ó', 'o'}, {U'Ó', 'o'}, {U'ř', 'r'}, {U'Ř', 'r'},
    {U'š', 's'}, {U'Š', 's'}, {U'ť', 't'}, {U'Ť', 't'}, {U'ú', 'u'}, {U'Ú', 'u'},
    {U'ů', 'u'}, {U'Ů', 'u'}, {U'ý', 'y'}, {U'Ý', 'y'}, {U'ž', 'z'}, {U'Ž', 'z'},
}};

// Lower-case ASCII with the diacritics dropped: "Žlutá" and "ZLUTA" both
// give "zluta". Nothing for text that is not UTF-8 or holds other letters.
std::optional<std::string> Folded(std::string_view text)
{
    // Checked first, so that the loop below decodes only well-formed text.
    if (!IsValidUtf8(text))
        return std::nullopt;
    std::string folded;
    // The loop has no step of its own: NextCharacter moves position past the character it reads,
    // which may be several bytes long.
    for (std::size_t position = 0; position < text.size();) {
        const char32_t c = NextCharacter(text, position);
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
            continue;
        }
        if (c < 0x80) {
            folded += static_cast<char>(c);
            continue;
        }
        bool found = false;
        for (const TFoldRow& row : CzechLetters) {
            if (row.letter == c) {
                folded += row.plain;
                found = true;
                break;
            }
        }
        if (!found)
            return std::nullopt;
    }
    return folded;
}

} // namespace

std::optional<TBandColor> BandColorNamed(std::string_view name)
{
    const std::optional<std::string> folded = Folded(name);
    if (!folded)
        return std::nullopt;
    for (int i = 0; i < BandColorCount; ++i) {
        const auto color = static_cast<TBandColor>(i);
        // The Czech name goes through the same folding as the input: "Černá" becomes "cerna",
        // which is what typed "ČERNÁ" gives too.
        if (*folded == Folded(BandColorName(color)) || *folded == EnglishNames[color].name)
            return color;
    }
    if (*folded == Gray)
        return bcGrey;
    return std::nullopt;
}

std::string_view EnglishColorName(TBandColor color)
{
    return color >= bcBlack && color <= bcSilver ? EnglishNames[color].name : std::string_view{};
}
