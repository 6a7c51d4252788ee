#include "reading/ValueRefusal.h"

#include "reading/KeyedTable.h"
#include "reading/ValueBands.h"

#include <array>
#include <string_view>

namespace {

// Each message with its blanks to fill: {bands} the band count, {digits}
// the digits it shows, {below} and {above} the nearest values it shows,
// {given} the tolerance or coefficient asked for, {offered} what the band
// offers instead.
struct TMessageRow
{
    TRefusalReason key;
    std::string_view czech;
    std::string_view english;
};

constexpr std::array<TMessageRow, RefusalReasonCount> Messages{{
    {rrNotAValue,
     "Text není hodnota odporu. Napište ji například jako 4k7, 4,7 kΩ, 470R, R47, 1M5 nebo "
     "4,7 kiloohmů 5%.",
     "The text is not a resistance. Write one, for example, as 4k7, 4.7 kΩ, 470R, R47, 1M5 or "
     "4.7 kiloohms 5%."},
    {rrNotUtf8, "Text není v kódování UTF-8. Napište hodnotu znovu, například 4k7.",
     "The text is not valid UTF-8. Write the value again, for example 4k7."},
    {rrTooLong, "Text je delší než 64 znaků. Napište jen hodnotu, například 4k7 5%.",
     "The text is longer than 64 characters. Write the value alone, for example 4k7 5%."},
    {rrLowerCaseM,
     "Malé m znamená mili, ale mnozí jím píší mega. Megaohmy napište velkým M, například 4M7.",
     "A lower-case m means milli, but many write mega with it. Write megaohms with a capital M, "
     "for example 4M7."},
    {rrZero,
     "Odpor 0 Ω je propojka s jediným černým proužkem; zde se ukazují rezistory se 3 až 6 "
     "proužky.",
     "A 0 Ω part is a jumper with a single black band; here resistors of 3 to 6 bands are "
     "shown."},
    {rrNegative, "Odpor nemůže být záporný. Napište hodnotu bez znaménka minus.",
     "A resistance cannot be negative. Write the value without the minus sign."},
    {rrUnreadableWord,
     "„{part}“ nelze přečíst: není to hodnota, tolerance, teplotní součinitel, pouzdro, výkon "
     "ani napětí. Opravte to, nebo to vynechte.",
     "Cannot read '{part}': it is not a value, a tolerance, a temperature coefficient, a size, "
     "a power or a voltage. Correct it or leave it out."},
    {rrTwoValues, "Text má dvě hodnoty, „{other}“ a „{part}“. Napište jen jednu.",
     "The text has two values, '{other}' and '{part}'. Write only one."},
    {rrRepeated,
     "„{part}“ je v textu navíc: text už udává „{other}“. Napište každý údaj jen jednou.",
     "'{part}' is one too many: the text already gives '{other}'. Give each only once."},
    {rrTwoReadings,
     "Text lze přečíst dvakrát: {first} v pouzdře {part}, nebo {second} v pouzdře {other}. "
     "Napište k hodnotě jednotku, například „{other} Ω“.",
     "The text reads two ways: {first} in a {part} case, or {second} in a {other} case. Write "
     "the value with its unit, for example '{other} Ω'."},
    {rrToleranceLetterAlone,
     "Písmeno „{part}“ znamená toleranci jen za hodnotou s jednotkou nebo písmenem násobku, "
     "například 4k7 {part} nebo 470R {part}.",
     "The letter '{part}' is a tolerance only after a value with its unit or multiplier letter, "
     "for example 4k7 {part} or 470R {part}."},
    {rrSeveralLines,
     "Text má {lines}, okno čte jednu hodnotu. Celý seznam součástek přečte odpornik --list "
     "SOUBOR.",
     "The text has {lines}, and the window reads one value. A whole parts list is read by "
     "odpornik --list FILE."},
    {rrNoSuchBandCount, "Rezistor má 3 až 6 proužků. Zvolte jeden z těchto počtů.",
     "A resistor has 3 to 6 bands. Choose one of these counts."},
    {rrTooManyDigits,
     "Na {bands} proužcích jsou jen {digits} platné číslice. Nejbližší hodnoty, které lze "
     "zvolit, jsou {below} a {above}.",
     "{bands} bands show only {digits} significant digits. The nearest values they show are "
     "{below} and {above}."},
    {rrTooSmall, "Na {bands} proužcích je nejmenší hodnota {above}.",
     "The smallest value on {bands} bands is {above}."},
    {rrTooLarge, "Na {bands} proužcích je největší hodnota {below}.",
     "The largest value on {bands} bands is {below}."},
    {rrNoToleranceBand,
     "Tolerance {given} na {bands} proužcích není: {bands} proužky nemají proužek tolerance, "
     "jejich tolerance je vždy {offered}.",
     "{bands} bands offer no tolerance of {given}: they have no tolerance band, their tolerance "
     "is always {offered}."},
    {rrToleranceNotOffered, "Tolerance {given} na {bands} proužcích není. Lze zvolit {offered}.",
     "{bands} bands offer no tolerance of {given}. They offer {offered}."},
    {rrNoTempCoefficientBand,
     "Na {bands} proužcích není proužek teplotního součinitele, ten má jen 6 proužků.",
     "{bands} bands have no temperature coefficient band; only 6 bands have one."},
    {rrTempCoefficientNotOffered,
     "Teplotní součinitel {given} na {bands} proužcích není. Lze zvolit {offered}.",
     "{bands} bands offer no temperature coefficient of {given}. They offer {offered}."},
}};

static_assert(RowsInKeyOrder(Messages));

enum TLanguage {
    lgCzech,
    lgEnglish
};

// "5 nebo 6 proužků", "4, 5 or 6 bands". In Czech the noun takes the form
// that the last number asks for: "3 nebo 4 proužky", "4 nebo 5 proužků".
std::string BandCountsText(const std::vector<int>& counts, TLanguage language)
{
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0)
            text += i + 1 == counts.size() ? (language == lgCzech ? " nebo " : " or ") : ", ";
        text += std::to_string(counts[i]);
    }
    if (language == lgEnglish)
        return text + " bands";
    return text + (counts.back() <= 4 ? " proužky" : " proužků");
}

// "2 řádky", "5 řádků", "2 lines".
std::string LineCountText(int count, TLanguage language)
{
    const std::string number = std::to_string(count);
    if (language == lgEnglish)
        return number + (count == 1 ? " line" : " lines");
    if (count == 1)
        return number + " řádek";
    return number + (count <= 4 ? " řádky" : " řádků");
}

bool Names(const TMessageRow& row, TLanguage language, std::string_view blank)
{
    return (language == lgCzech ? row.czech : row.english).find(blank) != std::string_view::npos;
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

std::string GivenText(const TValueRefusal& refusal)
{
    if (!refusal.given)
        return {};
    const std::string number = DecimalCommaText(*refusal.given);
    const bool tolerance =
        refusal.reason == rrNoToleranceBand || refusal.reason == rrToleranceNotOffered;
    return tolerance ? number + "%" : number + " ppm/°C";
}

std::string OfferedText(const TValueRefusal& refusal)
{
    switch (refusal.reason) {
    case rrNoToleranceBand:
    case rrToleranceNotOffered:
        return Joined(TolerancesOffered(refusal.bandCount));
    case rrTempCoefficientNotOffered:
        return Joined(TempCoefficientsOffered(refusal.bandCount));
    default:
        return {};
    }
}

struct TBlank
{
    std::string_view name;
    std::string value;
};

// The message with its blanks filled in one pass over the message alone: a
// value is never searched again, as the user's own text may hold "{part}".
std::string Filled(std::string_view message, const std::vector<TBlank>& blanks)
{
    std::string text;
    for (std::size_t at = 0; at < message.size();) {
        const TBlank* found = nullptr;
        for (const TBlank& blank : blanks) {
            if (message.substr(at).starts_with(blank.name))
                found = &blank;
        }
        if (!found) {
            text += message[at++];
            continue;
        }
        text += found->value;
        at += found->name.size();
    }
    return text;
}

std::string RefusalText(const TValueRefusal& refusal, TLanguage language)
{
    const TMessageRow& row = Messages[refusal.reason];
    auto shown = [&](const std::optional<TDecimal>& value) {
        return value ? ShownValue(*value, refusal.bandCount) : std::string();
    };
    auto reading = [&](std::size_t i) {
        return i < refusal.readings.size() ? DecimalCommaText(refusal.readings[i]) + " Ω"
                                           : std::string();
    };
    std::string text = Filled(language == lgCzech ? row.czech : row.english,
                              {
                                  {"{bands}", std::to_string(refusal.bandCount)},
                                  {"{digits}", std::to_string(DigitCount(refusal.bandCount))},
                                  {"{below}", shown(refusal.below)},
                                  {"{above}", shown(refusal.above)},
                                  {"{given}", GivenText(refusal)},
                                  {"{offered}", OfferedText(refusal)},
                                  {"{part}", refusal.part ? refusal.part->text : std::string()},
                                  {"{other}", refusal.other ? refusal.other->text : std::string()},
                                  {"{first}", reading(0)},
                                  {"{second}", reading(1)},
                                  {"{lines}", LineCountText(refusal.lineCount, language)},
                              });
    // A message that does not name the part itself names it first, where
    // the text holds more than that part.
    if (refusal.part && refusal.partAmongOthers && !Names(row, language, "{part}") &&
        !Names(row, language, "{given}"))
        text.insert(0, language == lgCzech ? "„" + refusal.part->text + "“: "
                                           : "'" + refusal.part->text + "': ");
    if (!refusal.showingBandCounts.empty()) {
        const std::string counts = BandCountsText(refusal.showingBandCounts, language);
        text += language == lgCzech ? " Pro tuto hodnotu zvolte " + counts + "."
                                    : " For this value choose " + counts + ".";
    }
    return text;
}

} // namespace

std::string RefusalTextCzech(const TValueRefusal& refusal)
{
    return RefusalText(refusal, lgCzech);
}

std::string RefusalTextEnglish(const TValueRefusal& refusal)
{
    return RefusalText(refusal, lgEnglish);
}
