/*
 * Turns a refusal into the sentences the user reads. The reason picks a Czech message from a
 * constant table, the wording supplies its text, and small helpers build what goes into the blanks
 * from the refusal's fields. The nearest values and the offered tolerances or coefficients are
 * asked of ValueBands, so a message speaks of them as the reading line does. RefusalText joins the
 * pieces: the refused part's name where it is needed, the message, then the band counts to choose
 * instead.
 */
#include "reading/ValueRefusal.h"

#include "reading/KeyedTable.h"
#include "reading/ReadingText.h"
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
    // Equals the row's index in Messages; RefusalText goes by the index and does not read the key.
    TRefusalReason key;
    // RefusalText also searches this text for {part} and {given}, so adding or removing either
    // blank changes whether the refused part is named in front.
    std::string_view czech;
};

// A new reason needs a row here at its place in TRefusalReason and a higher RefusalReasonCount.
// With too few rows the array would be filled up with empty messages under key 0.
constexpr std::array<TMessageRow, RefusalReasonCount> Messages{{
    {rrNotAValue,
     ODPORNIK_TR("Refusals",
                 "Text není hodnota odporu. Napište ji například jako 4k7, 4,7 kΩ, 470R, R47, 1M5 nebo 4,7 kiloohmů 5%.")},
    {rrNotUtf8,
     ODPORNIK_TR("Refusals",
                 "Text není v kódování UTF-8. Napište hodnotu znovu, například 4k7.")},
    {rrTooLong,
     ODPORNIK_TR("Refusals",
                 "Text je delší než 64 znaků. Napište jen hodnotu, například 4k7 5%.")},
    {rrLowerCaseM,
     ODPORNIK_TR("Refusals",
                 "Malé m znamená mili, ale mnozí jím píší mega. Megaohmy napište velkým M, například 4M7.")},
    {rrZero,
     ODPORNIK_TR("Refusals",
                 "Odpor 0 Ω je propojka s jediným černým proužkem; zde se ukazují rezistory se 3 až 6 proužky.")},
    {rrNegative,
     ODPORNIK_TR("Refusals",
                 "Odpor nemůže být záporný. Napište hodnotu bez znaménka minus.")},
    {rrUnreadableWord,
     ODPORNIK_TR("Refusals",
                 "„{part}“ nelze přečíst: není to hodnota, tolerance, teplotní součinitel, pouzdro, výkon ani napětí. Opravte to, nebo to vynechte.")},
    {rrTwoValues,
     ODPORNIK_TR("Refusals",
                 "Text má dvě hodnoty, „{other}“ a „{part}“. Napište jen jednu.")},
    {rrRepeated,
     ODPORNIK_TR("Refusals",
                 "„{part}“ je v textu navíc: text už udává „{other}“. Napište každý údaj jen jednou.")},
    {rrTwoReadings,
     ODPORNIK_TR("Refusals",
                 "Text lze přečíst dvakrát: {first} v pouzdře {part}, nebo {second} v pouzdře {other}. Napište k hodnotě jednotku, například „{other} Ω“.")},
    {rrToleranceLetterAlone,
     ODPORNIK_TR("Refusals",
                 "Písmeno „{part}“ znamená toleranci jen za hodnotou s jednotkou nebo písmenem násobku, například 4k7 {part} nebo 470R {part}.")},
    {rrSeveralLines,
     ODPORNIK_TR("Refusals",
                 "Text má {lines}, okno čte jednu hodnotu. Celý seznam součástek přečte odpornik --list SOUBOR.")},
    {rrNoSuchBandCount,
     ODPORNIK_TR("Refusals",
                 "Rezistor má 3 až 6 proužků. Zvolte jeden z těchto počtů.")},
    {rrTooManyDigits,
     ODPORNIK_TR("Refusals",
                 "Na {bands} proužcích jsou jen {digits} platné číslice. Nejbližší hodnoty, které lze zvolit, jsou {below} a {above}.")},
    {rrTooSmall,
     ODPORNIK_TR("Refusals",
                 "Na {bands} proužcích je nejmenší hodnota {above}.")},
    {rrTooLarge,
     ODPORNIK_TR("Refusals",
                 "Na {bands} proužcích je největší hodnota {below}.")},
    {rrNoToleranceBand,
     ODPORNIK_TR("Refusals",
                 "Tolerance {given} na {bands} proužcích není: {bands} proužky nemají proužek tolerance, jejich tolerance je vždy {offered}.")},
    {rrToleranceNotOffered,
     ODPORNIK_TR("Refusals",
                 "Tolerance {given} na {bands} proužcích není. Lze zvolit {offered}.")},
    {rrNoTempCoefficientBand,
     ODPORNIK_TR("Refusals",
                 "Na {bands} proužcích není proužek teplotního součinitele, ten má jen 6 proužků.")},
    {rrTempCoefficientNotOffered,
     ODPORNIK_TR("Refusals",
                 "Teplotní součinitel {given} na {bands} proužcích není. Lze zvolit {offered}.")},
}};

// The reason serves as an index into the table, so two swapped rows would answer one reason with
// the message of another.
static_assert(RowsInKeyOrder(Messages));

// "5 nebo 6 proužků", "4, 5 or 6 bands". In Czech the noun takes the form
// that the last number asks for: "3 nebo 4 proužky", "4 nebo 5 proužků".
std::string BandCountsText(const std::vector<int>& counts, const TWording& wording)
{
    // The counts must not be empty, as the noun is chosen by the last of them, and they must rise
    // for the sentence to read in order.
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // The separator goes in front of every number but the first: 4, 5, 6 becomes "4", then ",
        // 5", then " nebo 6".
        if (i > 0)
            text += i + 1 == counts.size() ? wording.Text("Refusals", ODPORNIK_TR("Refusals", " nebo "))
                                           : ", ";
        text += std::to_string(counts[i]);
    }
    return text + (counts.back() <= 4 ? wording.Text("Refusals", ODPORNIK_TR("Refusals", " proužky"))
                                      : wording.Text("Refusals", ODPORNIK_TR("Refusals", " proužků")));
}

// "2 řádky", "5 řádků", "2 lines".
std::string LineCountText(int count, const TWording& wording)
{
    const std::string number = std::to_string(count);
    // Czech has three forms here: one for 1, one for 2 to 4, one from 5 up. ReadValueText refuses
    // for lines only from two up; refusals for other reasons arrive with 0, and their messages
    // have no {lines} blank.
    if (count == 1)
        return number + wording.Text("Refusals", ODPORNIK_TR("Refusals", " řádek"));
    return number + (count <= 4 ? wording.Text("Refusals", ODPORNIK_TR("Refusals", " řádky"))
                                : wording.Text("Refusals", ODPORNIK_TR("Refusals", " řádků")));
}

// Keeps the order of the texts, with a comma between them but none in front; no texts give an
// empty string.
std::string Joined(const std::vector<std::string>& texts, const TWording& wording)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ", ") + SlotText(text, wording);
    return joined;
}

// The number with the wording's decimal comma: "4,7", "4.7".
std::string NumberText(TDecimal value, const TWording& wording)
{
    std::string text = DecimalCommaText(value);
    const std::size_t comma = text.find(',');
    // A whole number may have no comma, and replace() at npos would throw.
    if (comma != std::string::npos)
        text.replace(comma, 1, SlotText(",", wording));
    return text;
}

// The figure is stored without its unit, so the reason decides it: 3 becomes "3%" for the two
// tolerance reasons and "3 ppm/°C" for any other. A new reason about tolerance has to join the
// condition below.
std::string GivenText(const TValueRefusal& refusal, const TWording& wording)
{
    if (!refusal.given)
        return {};
    const std::string number = NumberText(*refusal.given, wording);
    const bool tolerance =
        refusal.reason == rrNoToleranceBand || refusal.reason == rrToleranceNotOffered;
    return tolerance ? number + "%" : number + " ppm/°C";
}

// Three bands get their fixed 20% from TolerancesOffered, which the rrNoToleranceBand message
// states as the only tolerance. rrNoTempCoefficientBand falls to the default, since its message
// lists no offers.
std::string OfferedText(const TValueRefusal& refusal, const TWording& wording)
{
    switch (refusal.reason) {
    case rrNoToleranceBand:
    case rrToleranceNotOffered:
        return Joined(TolerancesOffered(refusal.bandCount), wording);
    case rrTempCoefficientNotOffered:
        return Joined(TempCoefficientsOffered(refusal.bandCount), wording);
    default:
        return {};
    }
}

} // namespace

std::string RefusalText(const TValueRefusal& refusal, const TWording& wording)
{
    // Kept in Czech beside the worded text, because the check for blanks further down reads it in
    // every language.
    const std::string_view czech = Messages[refusal.reason].czech;
    // A missing neighbour gives an empty string: rrTooLarge has only below and rrTooSmall only
    // above, and their messages use just that one.
    auto shown = [&](const std::optional<TDecimal>& value) {
        return value ? ShownValue(*value, refusal.bandCount, wording) : std::string();
    };
    // The readings stand in the order of the text, but part is the later size and other the
    // earlier. For "0603 0805" the message therefore pairs crosswise: 603 Ω in size 0805, or 805 Ω
    // in size 0603.
    auto reading = [&](std::size_t i) {
        return i < refusal.readings.size() ? NumberText(refusal.readings[i], wording) + " Ω"
                                           : std::string();
    };
    // Every blank's text is built whichever message is used, so each helper must cope with a
    // refusal that leaves its fields unset, and DigitCount is called with band count 0 for the
    // text's own reasons.
    std::string text = Filled(wording.Text("Refusals", czech),
                              {
                                  {"{bands}", std::to_string(refusal.bandCount)},
                                  {"{digits}", std::to_string(DigitCount(refusal.bandCount))},
                                  {"{below}", shown(refusal.below)},
                                  {"{above}", shown(refusal.above)},
                                  {"{given}", GivenText(refusal, wording)},
                                  {"{offered}", OfferedText(refusal, wording)},
                                  {"{part}", refusal.part ? refusal.part->text : std::string()},
                                  {"{other}", refusal.other ? refusal.other->text : std::string()},
                                  {"{first}", reading(0)},
                                  {"{second}", reading(1)},
                                  {"{lines}", LineCountText(refusal.lineCount, wording)},
                              });
    // A message that does not name the part itself names it first, where
    // the text holds more than that part. A translation keeps the blanks of
    // the Czech message.
    if (refusal.part && refusal.partAmongOthers && czech.find("{part}") == std::string_view::npos &&
        czech.find("{given}") == std::string_view::npos)
        text.insert(0, Filled(wording.Text("Refusals", ODPORNIK_TR("Refusals", "„{part}“: ")),
                              {{"{part}", refusal.part->text}}));
    // This check also keeps an empty list away from BandCountsText. For 4,75k refused on 4 bands
    // the counts are 5 and 6, and the sentence ends in "5 nebo 6 proužků"; its leading blank parts
    // it from the message.
    if (!refusal.showingBandCounts.empty())
        text += Filled(
            wording.Text("Refusals", ODPORNIK_TR("Refusals", " Pro tuto hodnotu zvolte {counts}.")),
            {{"{counts}", BandCountsText(refusal.showingBandCounts, wording)}});
    return text;
}
