// The value-text reader against any bytes at all. Whatever text it takes must
// come back unchanged from the colours it gives: at every band count that
// shows the value, the colours' reading line, built as the window builds it,
// reads back to the same resistance and to the tolerance and temperature
// coefficient the text gave, and the colours themselves are worth that
// value. The command line's answer is held to the same, a refusal's advice
// (the band counts that would do, the nearest values) must be right, and
// every part of the text that the reader points at must stand there. A
// failure prints the input and what went wrong, and aborts.
//
// libFuzzer drives this under AddressSanitizer and UndefinedBehaviorSanitizer
// (./make.sh fuzz); every build replays the corpus through it as a test
// (ValueTextReplay.cpp).
#include "app/ValueAnswers.h"
#include "reading/ColorNames.h"
#include "reading/TDecimal.h"
#include "reading/ValueBands.h"
#include "reading/ValueRefusal.h"
#include "reading/ValueText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The input as a C++ string literal, ready for a test: printable ASCII as it
// is, any other byte as \xHH (the literal closed and reopened where a hex
// digit follows, which the escape would otherwise swallow).
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    bool afterEscape = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            quoted += "\\x";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 0xF];
            afterEscape = true;
            continue;
        }
        if (afterEscape && IsHexDigit(c))
            quoted += "\" \"";
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
        afterEscape = false;
    }
    return quoted + "\"";
}

// Exact, whatever the size: "47e2", not a rounded figure.
std::string Shown(TDecimal value)
{
    const TDecimal normalised = Normalised(value);
    return std::to_string(normalised.mantissa) + "e" + std::to_string(normalised.exponent);
}

std::string Shown(const std::optional<TDecimal>& value)
{
    return value ? Shown(*value) : "nothing";
}

std::string Shown(std::span<const TBandColor> colors)
{
    std::string names;
    for (const TBandColor color : colors) {
        if (!names.empty())
            names += ' ';
        names += EnglishColorName(color);
    }
    return names;
}

std::string Shown(const std::vector<int>& bandCounts)
{
    std::string counts;
    for (const int count : bandCounts) {
        if (!counts.empty())
            counts += ", ";
        counts += std::to_string(count);
    }
    return "{" + counts + "}";
}

// Compared digit for digit once trailing zeros are gone, not through the
// comparison the reader itself uses.
bool SameValue(TDecimal a, TDecimal b)
{
    const TDecimal x = Normalised(a);
    const TDecimal y = Normalised(b);
    return x.mantissa == y.mantissa && x.exponent == y.exponent;
}

bool SameValue(const std::optional<TDecimal>& a, const std::optional<TDecimal>& b)
{
    return a.has_value() == b.has_value() && (!a || SameValue(*a, *b));
}

// The input under test, named in every failure.
struct TInput
{
    std::string_view text;

    [[noreturn]] void Fail(const std::string& what) const
    {
        std::fprintf(stderr, "value text %s: %s\n", Quoted(text).c_str(), what.c_str());
        std::fflush(stderr);
        std::abort();
    }
};

// The bytes of a UTF-8 sequence by its first byte; 0 where no sequence
// starts with it.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2)
        return 0; // a continuation byte, or an overlong form of ASCII
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return lead < 0xF5 ? 4 : 0;
}

// Where each character (code point) starts in well-formed UTF-8, and where
// the text ends; nothing for text that is not well-formed (overlong forms,
// surrogates, past U+10FFFF, cut short).
std::optional<std::vector<std::size_t>> CharacterStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    std::size_t at = 0;
    while (at < text.size()) {
        starts.push_back(at);
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0 || at + length > text.size())
            return std::nullopt;
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
                return std::nullopt;
        }
        const auto second = length > 1 ? static_cast<unsigned char>(text[at + 1]) : 0;
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
            (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
            return std::nullopt;
        at += length;
    }
    starts.push_back(text.size());
    return starts;
}

// A part of the text that the reader points at (the window selects it in
// the editor) must lie within the text and be what stands there.
void CheckPart(const TInput& input, const std::vector<std::size_t>& starts,
               const std::optional<TTextPart>& part, const std::string& which)
{
    if (!part)
        return;
    const std::size_t characters = starts.size() - 1;
    if (part->start > characters || part->length > characters - part->start)
        input.Fail(which + " \"" + part->text + "\" is said to stand at character " +
                   std::to_string(part->start) + " for " + std::to_string(part->length) +
                   ", past the text's " + std::to_string(characters));
    const std::size_t from = starts[part->start];
    const std::string_view there =
        input.text.substr(from, starts[part->start + part->length] - from);
    if (there != part->text)
        input.Fail(which + " \"" + part->text + "\" is said to stand at character " +
                   std::to_string(part->start) + " for " + std::to_string(part->length) +
                   ", where the text has \"" + std::string(there) + "\"");
}

void CheckParts(const TInput& input, const TValueRefusal& refusal)
{
    if (!refusal.part && !refusal.other)
        return;
    const auto starts = CharacterStarts(input.text);
    if (!starts)
        input.Fail("a refusal points at a part of text that is not UTF-8: " +
                   RefusalText(refusal));
    CheckPart(input, *starts, refusal.part, "the refused part");
    CheckPart(input, *starts, refusal.other, "the other part");
}

std::string OnBands(int bandCount)
{
    return "on " + std::to_string(bandCount) + " bands: ";
}

// A message is made for every refusal the user can meet, whatever figures
// the text held.
void CheckMessages(const TInput& input, const TValueRefusal& refusal)
{
    const std::string message = RefusalText(refusal);
    if (message.empty() || message.back() != '.')
        input.Fail("refusal " + std::to_string(refusal.reason) + " " + OnBands(refusal.bandCount) +
                   "a message that is not a sentence: \"" + message + "\"");
}

// The colours of one band count that shows the request.
void CheckShown(const TInput& input, const TValueRequest& request, const TValueBands& bands,
                int bandCount)
{
    const std::string on = OnBands(bandCount);
    if (bands.bandCount != bandCount)
        input.Fail(on + "colours for " + std::to_string(bands.bandCount) + " bands");
    for (std::size_t place = static_cast<std::size_t>(bandCount); place < bands.colors.size();
         ++place) {
        if (bands.colors[place])
            input.Fail(on + "a colour past the last band");
    }
    const std::vector<TBandColor> colors = WithUsualParts(bands);
    if (colors.size() != static_cast<std::size_t>(bandCount))
        input.Fail(on + std::to_string(colors.size()) + " colours with the usual parts");
    const std::string what = on + Shown(colors) + ": ";

    const std::optional<TDecimal> worth = ValueOfColors(colors);
    if (!worth || !SameValue(*worth, request.ohms))
        input.Fail(what + "the colours are worth " + Shown(worth) + " ohms, the text " +
                   Shown(request.ohms));

    const std::string line = ReadingLineOf(colors);
    const TValueReadout back = ReadValueText(line);
    if (const auto* refusal = std::get_if<TValueRefusal>(&back))
        input.Fail(what + "their reading line \"" + line +
                   "\" is refused: " + RefusalText(*refusal));
    const TValueRequest& read = std::get<TValueRequest>(back);
    const std::string readBack = what + "their reading line \"" + line + "\" reads back ";
    if (!SameValue(read.ohms, request.ohms))
        input.Fail(readBack + "as " + Shown(read.ohms) + " ohms, the text is " +
                   Shown(request.ohms));
    if (request.tolerance && !SameValue(read.tolerance, request.tolerance))
        input.Fail(readBack + "with a tolerance of " + Shown(read.tolerance) + "%, the text gave " +
                   Shown(request.tolerance));
    if (request.tempCoefficient && !SameValue(read.tempCoefficient, request.tempCoefficient))
        input.Fail(readBack + "with a coefficient of " + Shown(read.tempCoefficient) +
                   " ppm/°C, the text gave " + Shown(request.tempCoefficient));
}

// A nearest value that a refusal names must itself be shown on those bands.
void CheckNamedValue(const TInput& input, const std::optional<TDecimal>& named, int bandCount,
                     const std::string& which)
{
    const std::string what = OnBands(bandCount) + "the refusal names " + which + " ";
    if (!named)
        input.Fail(what + "nothing");
    TValueRequest alone;
    alone.ohms = *named;
    if (!std::holds_alternative<TValueBands>(BandsForValue(alone, bandCount)))
        input.Fail(what + Shown(*named) + ", which those bands do not show");
}

// A band count that cannot show the request: the text is not to blame (it
// was read), the advice names exactly the band counts that show it, and the
// nearest values lie on the right side of the one asked for.
void CheckRefused(const TInput& input, const TValueRequest& request, const TValueRefusal& refusal,
                  int bandCount, const std::vector<int>& showing)
{
    const std::string on = OnBands(bandCount);
    // A refusal of the text itself names no band count.
    if (refusal.bandCount != bandCount || refusal.reason == rrNoSuchBandCount)
        input.Fail(on + "refused as " + std::to_string(refusal.bandCount) +
                   " bands: " + RefusalText(refusal));
    if (refusal.showingBandCounts != showing)
        input.Fail(on + "the refusal says " + Shown(refusal.showingBandCounts) +
                   " would show it, those that do are " + Shown(showing));
    const TDecimal ohms = request.ohms;
    switch (refusal.reason) {
    case rrTooManyDigits:
        CheckNamedValue(input, refusal.below, bandCount, "below");
        CheckNamedValue(input, refusal.above, bandCount, "above");
        if (!(*refusal.below < ohms && ohms < *refusal.above))
            input.Fail(on + "the nearest values " + Shown(refusal.below) + " and " +
                       Shown(refusal.above) + " do not hold " + Shown(ohms) + " between them");
        break;
    case rrTooSmall:
        CheckNamedValue(input, refusal.above, bandCount, "the smallest");
        if (!(ohms < *refusal.above))
            input.Fail(on + Shown(ohms) + " is called too small, the smallest being " +
                       Shown(refusal.above));
        break;
    case rrTooLarge:
        CheckNamedValue(input, refusal.below, bandCount, "the largest");
        if (!(*refusal.below < ohms))
            input.Fail(on + Shown(ohms) + " is called too large, the largest being " +
                       Shown(refusal.below));
        break;
    default:
        break;
    }
    CheckMessages(input, refusal);
    CheckParts(input, refusal);
}

// The command line's colours for a band count, or its refusal, against the
// bands' own answer for it.
void CheckAnswer(const TInput& input, const std::variant<TValueColors, TValueRefusal>& answer,
                 const TValueRequest& request, const TBandsOutcome& outcome, int bandCount,
                 const std::string& asked)
{
    const auto* colors = std::get_if<TValueColors>(&answer);
    const auto* bands = std::get_if<TValueBands>(&outcome);
    if (!colors) {
        if (bands)
            input.Fail(asked + "the command line refuses what the bands show: " +
                       RefusalText(std::get<TValueRefusal>(answer)));
        return;
    }
    if (!bands)
        input.Fail(asked + "the command line gives " + Shown(colors->colors) + " " +
                   OnBands(colors->bandCount) + "which the bands refuse: " +
                   RefusalText(std::get<TValueRefusal>(outcome)));
    if (colors->bandCount != bandCount || colors->colors != WithUsualParts(*bands) ||
        !SameValue(colors->ohms, request.ohms))
        input.Fail(asked + "the command line gives " + Shown(colors->colors) + " " +
                   OnBands(colors->bandCount) + "worth " + Shown(colors->ohms) +
                   ", the bands show " + Shown(WithUsualParts(*bands)) + " " + OnBands(bandCount) +
                   "worth " + Shown(request.ohms));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TInput input{std::string_view(reinterpret_cast<const char*>(data), size)};
    const TValueReadout readout = ReadValueText(input.text);
    if (const auto* refusal = std::get_if<TValueRefusal>(&readout)) {
        CheckMessages(input, *refusal);
        CheckParts(input, *refusal);
        const auto answer = ColorsForText(input.text, std::nullopt);
        const auto* said = std::get_if<TValueRefusal>(&answer);
        if (!said || said->reason != refusal->reason)
            input.Fail("refused (" + RefusalText(*refusal) + "), but the command line " +
                       (said ? "refuses it otherwise: " + RefusalText(*said)
                             : "gives colours for it"));
        return 0;
    }
    const TValueRequest& request = std::get<TValueRequest>(readout);
    if (request.ohms.mantissa == 0)
        input.Fail("read as zero ohms");
    const auto starts = CharacterStarts(input.text);
    if (!starts)
        input.Fail("text that is not UTF-8 is read as " + Shown(request.ohms) + " ohms");
    CheckPart(input, *starts, request.ohmsPart, "the value");
    CheckPart(input, *starts, request.tolerancePart, "the tolerance");
    CheckPart(input, *starts, request.tempCoefficientPart, "the coefficient");

    std::array<TBandsOutcome, MaxBandCount + 1> outcomes;
    std::vector<int> showing;
    for (int bandCount = MinBandCount; bandCount <= MaxBandCount; ++bandCount) {
        const TBandsOutcome& outcome = outcomes[static_cast<std::size_t>(bandCount)] =
            BandsForValue(request, bandCount);
        if (const auto* bands = std::get_if<TValueBands>(&outcome)) {
            CheckShown(input, request, *bands, bandCount);
            showing.push_back(bandCount);
        }
    }
    for (int bandCount = MinBandCount; bandCount <= MaxBandCount; ++bandCount) {
        const TBandsOutcome& outcome = outcomes[static_cast<std::size_t>(bandCount)];
        if (const auto* refusal = std::get_if<TValueRefusal>(&outcome))
            CheckRefused(input, request, *refusal, bandCount, showing);
        CheckAnswer(input, ColorsForText(input.text, bandCount), request, outcome, bandCount,
                    "--bands " + std::to_string(bandCount) + ": ");
    }

    const std::optional<int> fewest = SmallestBandCount(request);
    if (fewest != (showing.empty() ? std::nullopt : std::optional<int>(showing.front())))
        input.Fail("the fewest bands are said to be " +
                   (fewest ? std::to_string(*fewest) : std::string("none")) +
                   ", those that show it are " + Shown(showing));

    // Without a band count: the usual one where it shows the value, else the
    // fewest that do, and a refusal only where none does, which speaks of
    // one of the band counts as that count itself does.
    const auto answer = ColorsForText(input.text, std::nullopt);
    if (const auto* colors = std::get_if<TValueColors>(&answer)) {
        const int chosen = colors->bandCount;
        if (chosen < MinBandCount || chosen > MaxBandCount)
            input.Fail("the command line chooses " + std::to_string(chosen) + " bands");
        CheckAnswer(input, answer, request, outcomes[static_cast<std::size_t>(chosen)], chosen,
                    "no band count: ");
        const int usual = UsualBandCount(request);
        const bool usualShows = std::find(showing.begin(), showing.end(), usual) != showing.end();
        if (chosen != (usualShows ? usual : showing.front()))
            input.Fail("no band count: the command line chooses " + std::to_string(chosen) +
                       " bands, the usual count is " + std::to_string(usual) +
                       " and those that show it are " + Shown(showing));
    } else {
        const TValueRefusal& refusal = std::get<TValueRefusal>(answer);
        if (!showing.empty())
            input.Fail("no band count: the command line refuses what " + Shown(showing) +
                       " bands show: " + RefusalText(refusal));
        const int count = refusal.bandCount;
        const auto* own =
            count >= MinBandCount && count <= MaxBandCount
                ? std::get_if<TValueRefusal>(&outcomes[static_cast<std::size_t>(count)])
                : nullptr;
        if (!own || own->reason != refusal.reason)
            input.Fail("no band count: the command line refuses it " + OnBands(count) +
                       RefusalText(refusal) + " Those bands themselves say: " +
                       (own ? RefusalText(*own) : std::string("nothing")));
    }
    return 0;
}
