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

TCommandLineAnswer CannotShow(const std::string& czech, const std::string& english)
{
    TCommandLineAnswer answer;
    answer.errors = "odpornik: " + czech + " / " + english + "\n";
    answer.exitCode = ExitCannotShow;
    return answer;
}

TCommandLineAnswer CannotShow(const TValueRefusal& refusal)
{
    return CannotShow(RefusalTextCzech(refusal), RefusalTextEnglish(refusal));
}

template <typename Name> std::string Listed(std::span<const TBandColor> colors, Name name)
{
    std::string list;
    for (const TBandColor color : colors)
        list += (list.empty() ? "" : ", ") + std::string(name(color));
    return list;
}

std::vector<TBandColor> AllColors()
{
    std::vector<TBandColor> colors;
    for (int i = 0; i < BandColorCount; ++i)
        colors.push_back(static_cast<TBandColor>(i));
    return colors;
}

std::string ESeriesLine(TDecimal ohms)
{
    return "řady E: " + ESeriesNames(ohms) + "\n";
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
    if (!bandCount && std::holds_alternative<TValueRefusal>(outcome)) {
        count = SmallestBandCount(request).value_or(RefusingBandCount(request, count));
        outcome = BandsForValue(request, count);
    }
    if (const auto* refusal = std::get_if<TValueRefusal>(&outcome))
        return *refusal;
    return TValueColors{count, WithUsualParts(std::get<TValueBands>(outcome)), request.ohms};
}

std::string BandCountCaption(int bandCount)
{
    return std::string(GridTabs[static_cast<std::size_t>(bandCount - MinBandCount)].caption);
}

std::string ColorNamesText(std::span<const TBandColor> colors)
{
    return Listed(colors, BandColorName);
}

// As the window shows them after a click on each colour, band by band.
std::string ReadingLineOf(std::span<const TBandColor> colors)
{
    const int bandCount = static_cast<int>(colors.size());
    TReading reading;
    ResetReading(reading, bandCount);
    for (int band = 1; band <= bandCount; ++band)
        SelectBandColor(reading, bandCount, band, colors[static_cast<std::size_t>(band - 1)]);
    return ReadingLineText(reading);
}

std::string ESeriesNames(TDecimal ohms)
{
    std::string names;
    for (const TESeries series : ESeriesHolding(ohms))
        names += (names.empty() ? "" : ", ") + std::string(ESeriesTable[series].name);
    return names.empty() ? std::string("žádná") : names;
}

TCommandLineAnswer AnswerValue(std::string_view text, std::optional<int> bandCount)
{
    const auto found = ColorsForText(text, bandCount);
    if (const auto* refusal = std::get_if<TValueRefusal>(&found))
        return CannotShow(*refusal);
    const TValueColors& value = std::get<TValueColors>(found);
    TCommandLineAnswer answer;
    answer.output = BandCountCaption(value.bandCount) + ": " + ColorNamesText(value.colors) +
                    "\n" + ReadingLineOf(value.colors) + "\n" + ESeriesLine(value.ohms);
    return answer;
}

TCommandLineAnswer AnswerColors(const std::vector<std::string>& names)
{
    const int bandCount = static_cast<int>(names.size());
    std::vector<TBandColor> colors;
    for (int band = 1; band <= bandCount; ++band) {
        const std::string& name = names[static_cast<std::size_t>(band - 1)];
        const std::optional<TBandColor> color = BandColorNamed(name);
        const std::string shown = PrintableArgument(name);
        if (!color) {
            const std::vector<TBandColor> all = AllColors();
            return CannotShow("„" + shown + "“ není barva proužku; barvy jsou " +
                                  Listed(all, BandColorName),
                              "'" + shown + "' is not a band colour; the colours are " +
                                  Listed(all, EnglishColorName));
        }
        if (!IsColorOffered(bandCount, band, *color)) {
            const auto offered = ColorsOffered(bandCount, band);
            return CannotShow(HeaderCaption(band) + " na " + std::to_string(bandCount) +
                                  " proužcích nemá barvu " + std::string(BandColorName(*color)) +
                                  ", jen " + Listed(offered, BandColorName),
                              "band " + std::to_string(band) + " of " + std::to_string(bandCount) +
                                  " has no " + std::string(EnglishColorName(*color)) + ", only " +
                                  Listed(offered, EnglishColorName));
        }
        colors.push_back(*color);
    }
    TCommandLineAnswer answer;
    answer.output = ReadingLineOf(colors) + "\n" + ESeriesLine(*ValueOfColors(colors));
    return answer;
}
