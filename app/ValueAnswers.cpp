/*
 * Builds the text and exit code that answer two command-line questions: which bands show a value,
 * and which value a row of colours shows. A value text is parsed, fitted to a band count and
 * turned into colours; colour names are checked band by band and turned into the same colour list.
 * Both paths then meet in the reading line and the E series line. A refusal on either path becomes
 * an error line with ExitCannotShow, and the output stays untouched.
 */
#include "app/ValueAnswers.h"

#include "app/GridLayout.h"
#include "reading/ColorNames.h"
#include "reading/ESeries.h"
#include "reading/ReadingText.h"
#include "reading/Selection.h"
#include "reading/ValueBands.h"
#include "reading/ValueText.h"

#include <span>

namespace {

TCommandLineAnswer CannotShow(const TWordedText& text)
{
    TCommandLineAnswer answer;
    answer.errors = ErrorLine(text);
    answer.exitCode = ExitCannotShow;
    return answer;
}

// Wraps the refusal in a callable that takes a wording, so the overload above can have it put into
// words. The refusal is captured by reference and so must outlive this call.
TCommandLineAnswer CannotShow(const TValueRefusal& refusal)
{
    return CannotShow([&refusal](const TWording& wording) { return RefusalText(refusal, wording); });
}

// The separator goes in only once the list has text: one colour gives no comma, three give two,
// and an empty span gives an empty string.
template <typename Name> std::string Listed(std::span<const TBandColor> colors, Name name)
{
    std::string list;
    for (const TBandColor color : colors)
        list += (list.empty() ? "" : ", ") + std::string(name(color));
    return list;
}

// A colour's name within a sentence: as the selectors write it in Czech
// ("nemá barvu Černá"), in lower case in English ("has no black"), as
// --colors takes it.
std::string NameInSentence(TBandColor color, const TWording& wording)
{
    std::string name = BandColorName(color, wording);
    if (!wording.IsCzech()) {
        for (char& c : name) {
            // Only the bytes A to Z change, whatever the locale, so the bytes of a multi-byte
            // UTF-8 letter would pass through unaltered.
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

std::string NamesInSentence(std::span<const TBandColor> colors, const TWording& wording)
{
    return Listed(colors, [&wording](TBandColor color) { return NameInSentence(color, wording); });
}

// Relies on the TBandColor values running from 0 to BandColorCount - 1 without gaps.
std::vector<TBandColor> AllColors()
{
    std::vector<TBandColor> colors;
    for (int i = 0; i < BandColorCount; ++i)
        colors.push_back(static_cast<TBandColor>(i));
    return colors;
}

// Brings its own line end, unlike ReadingLineOf, so callers add one after the reading line but not
// after this.
std::string ESeriesLine(TDecimal ohms, const TWording& wording)
{
    return Filled(Worded(wording, ODPORNIK_TR("CommandLine", "řady E: {series}")),
                  {{"{series}", ESeriesNames(ohms, wording)}}) +
           "\n";
}

} // namespace

std::variant<TValueColors, TValueRefusal> ColorsForText(std::string_view text,
                                                        std::optional<int> bandCount)
{
    const TValueReadout readout = ReadValueText(text);
    if (const auto* refusal = std::get_if<TValueRefusal>(&readout))
        return *refusal;
    const TValueRequest& request = std::get<TValueRequest>(readout);
    int count = bandCount.value_or(UsualBandCount(request));
    TBandsOutcome outcome = BandsForValue(request, count);
    // Only a count chosen here may be replaced; one the caller gave stands, and its refusal is
    // returned. The count changes together with the outcome, because it is returned beside the
    // colours and AnswerValue makes the caption from it.
    if (!bandCount && std::holds_alternative<TValueRefusal>(outcome)) {
        count = SmallestBandCount(request).value_or(RefusingBandCount(request, count));
        outcome = BandsForValue(request, count);
    }
    if (const auto* refusal = std::get_if<TValueRefusal>(&outcome))
        return *refusal;
    // The ohms are those of the request, not worked out again from the colours.
    return TValueColors{count, WithUsualParts(std::get<TValueBands>(outcome)), request.ohms};
}

std::string ColorNamesText(std::span<const TBandColor> colors, const TWording& wording)
{
    return Listed(colors, [&wording](TBandColor color) { return BandColorName(color, wording); });
}

// As the window shows them after a click on each colour, band by band.
std::string ReadingLineOf(std::span<const TBandColor> colors, const TWording& wording)
{
    const int bandCount = static_cast<int>(colors.size());
    TReading reading;
    ResetReading(reading, bandCount);
    // Bands count from 1 and the span from 0, so band 1 takes colors[0] and band 4 takes
    // colors[3].
    for (int band = 1; band <= bandCount; ++band)
        SelectBandColor(reading, bandCount, band, colors[static_cast<std::size_t>(band - 1)]);
    return ReadingLineText(reading, wording);
}

std::string ESeriesNames(TDecimal ohms, const TWording& wording)
{
    std::string names;
    for (const TESeries series : ESeriesHolding(ohms))
        names += (names.empty() ? "" : ", ") + std::string(ESeriesTable[series].name);
    return names.empty() ? Worded(wording, ODPORNIK_TR("CommandLine", "žádná")) : names;
}

TCommandLineAnswer AnswerValue(std::string_view text, std::optional<int> bandCount)
{
    // Kept in a named variable because both the refusal and the value below point into it.
    const auto found = ColorsForText(text, bandCount);
    if (const auto* refusal = std::get_if<TValueRefusal>(&found))
        return CannotShow(*refusal);
    const TValueColors& value = std::get<TValueColors>(found);
    const TWording& wording = CommandLineWording();
    TCommandLineAnswer answer;
    answer.output = TabCaption(value.bandCount, wording) + ": " +
                    ColorNamesText(value.colors, wording) + "\n" +
                    ReadingLineOf(value.colors, wording) + "\n" + ESeriesLine(value.ohms, wording);
    return answer;
}

TCommandLineAnswer AnswerColors(const std::vector<std::string>& names)
{
    const int bandCount = static_cast<int>(names.size());
    std::vector<TBandColor> colors;
    // The first band that fails ends the answer, so one error is reported even when several names
    // are wrong. The name is looked up before its place is checked, since IsColorOffered needs a
    // colour.
    for (int band = 1; band <= bandCount; ++band) {
        const std::string& name = names[static_cast<std::size_t>(band - 1)];
        const std::optional<TBandColor> color = BandColorNamed(name);
        if (!color) {
            return CannotShow([&name](const TWording& wording) {
                return Filled(Worded(wording, ODPORNIK_TR("CommandLine",
                                                          "„{name}“ není barva proužku; barvy jsou "
                                                          "{colors}")),
                              {{"{name}", PrintableArgument(name)},
                               {"{colors}", NamesInSentence(AllColors(), wording)}});
            });
        }
        // A known colour can still be refused here, because what is offered depends on both the
        // band and the number of bands. The message therefore lists the colours for this band
        // alone, where the one above lists them all.
        if (!IsColorOffered(bandCount, band, *color)) {
            return CannotShow([&](const TWording& wording) {
                return Filled(Worded(wording, ODPORNIK_TR("CommandLine",
                                                          "{band}.proužek na {bands} proužcích "
                                                          "nemá barvu {color}, jen {offered}")),
                              {{"{band}", std::to_string(band)},
                               {"{bands}", std::to_string(bandCount)},
                               {"{color}", NameInSentence(*color, wording)},
                               {"{offered}",
                                NamesInSentence(ColorsOffered(bandCount, band), wording)}});
            });
        }
        colors.push_back(*color);
    }
    TCommandLineAnswer answer;
    const TWording& wording = CommandLineWording();
    answer.output = ReadingLineOf(colors, wording) + "\n" + ESeriesLine(*ValueOfColors(colors), wording);
    return answer;
}
