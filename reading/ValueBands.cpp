/*
 * Turns a resistance, with an optional tolerance and temperature coefficient, into band colours,
 * and colours back into a value. ValueBands fits the ohms into digits and multiplier, BandsAt adds
 * the other parts for one band count, and the public functions try BandsAt at one or more band
 * counts. An outcome holds either bands or a refusal that carries the reason and, for a value that
 * does not fit, the nearest values that would. What the tolerance and coefficient colours mean is
 * read from the display texts, so it is not kept a second time here.
 */
#include "reading/ValueBands.h"

#include "reading/KeyedTable.h"
#include "reading/ReadingText.h"
#include "reading/Selection.h"
#include "reading/TReading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

struct TMultiplierPowerRow
{
    TBandColor key;
    int power; // the multiplier is 10^power
};

constexpr std::array<TMultiplierPowerRow, BandColorCount> MultiplierPowers{{
    {bcBlack, 0},
    {bcBrown, 1},
    {bcRed, 2},
    {bcOrange, 3},
    {bcYellow, 4},
    {bcGreen, 5},
    {bcBlue, 6},
    {bcViolet, 7},
    {bcGrey, 8},
    {bcWhite, 9},
    {bcGold, -1},
    {bcSilver, -2},
}};

// ValueOfColors indexes this table by colour, which works only while the rows stand in colour
// order.
static_assert(RowsInKeyOrder(MultiplierPowers));

constexpr int LowestPower = -2; // silver
constexpr int HighestPower = 9; // white

// Black to white are the digits 0 to 9 (BandColors.h).
static_assert(bcWhite - bcBlack == 9);

TBandColor DigitColor(int digit)
{
    return static_cast<TBandColor>(bcBlack + digit);
}

TBandColor MultiplierColor(int power)
{
    for (const TMultiplierPowerRow& row : MultiplierPowers) {
        if (row.power == power)
            return row.key;
    }
    return bcBlack; // not reached: the callers keep power within the bands' range
}

std::uint64_t PowerOfTen(int power)
{
    // A power of zero or less gives 1. The largest power that fits 64 bits is 19.
    std::uint64_t result = 1;
    for (int i = 0; i < power; ++i)
        result *= 10;
    return result;
}

TDecimal Smallest(int digits)
{
    // Two digits give 10 x 10^-2 = 0,1 and three give 100 x 10^-2 = 1: the first digit is not
    // zero.
    return TDecimal{PowerOfTen(digits - 1), LowestPower};
}

TDecimal Largest(int digits)
{
    // Two digits give 99 x 10^9, three give 999 x 10^9.
    return TDecimal{PowerOfTen(digits) - 1, HighestPower};
}

// What each tolerance and coefficient colour offers, read once from the
// texts that the band writes into the reading line.
struct TOffers
{
    std::array<std::optional<TDecimal>, BandColorCount> tolerance;
    std::array<std::optional<TDecimal>, BandColorCount> tempCoefficient;
    TDecimal noToleranceBand; // the tolerance of 3 bands
};

const TOffers& Offers()
{
    // Built on the first call and shared from then on. Each listed colour must have a text that
    // its reader can parse, as the results are dereferenced without a check.
    static const TOffers offers = [] {
        TOffers read;
        for (const TBandColor color : band_layout::ToleranceColors)
            read.tolerance[color] = Normalised(*ReadToleranceText(*ToleranceText(color)));
        for (const TBandColor color : band_layout::TempCoefficientColors)
            read.tempCoefficient[color] =
                Normalised(*ReadTempCoefficientText(*TempCoefficientText(color)));
        read.noToleranceBand = *ReadToleranceText(NoToleranceBandText);
        return read;
    }();
    return offers;
}

std::optional<TBandColor>
ColorOffering(std::span<const TBandColor> colors,
              const std::array<std::optional<TDecimal>, BandColorCount>& offers, TDecimal wanted)
{
    wanted = Normalised(wanted); // as the offers are, so each comparison is quick
    for (const TBandColor color : colors) {
        if (offers[color] && *offers[color] == wanted)
            return color;
    }
    return std::nullopt;
}

TValueRefusal Refusal(TRefusalReason reason, int bandCount)
{
    TValueRefusal refusal;
    refusal.reason = reason;
    refusal.bandCount = bandCount;
    return refusal;
}

// The digit and multiplier bands, or why the value does not fit them.
TBandsOutcome ValueBands(TDecimal ohms, int bandCount)
{
    const int digits = DigitCount(bandCount);
    const TDecimal value = Normalised(ohms);
    // The smallest value is a power of ten, and every value of a higher
    // leading power is at least as large.
    const int leadingPower = LeadingPower(value);
    // With two digits the limit 0,1 has leading power -1, so 0,05 with its -2 is refused, and 0,1
    // is named as the nearest value above.
    if (leadingPower < LeadingPower(Smallest(digits))) {
        TValueRefusal refusal = Refusal(rrTooSmall, bandCount);
        refusal.above = Smallest(digits);
        return refusal;
    }
    // This has to come before the digit count. With two digits 99,5 x 10^9 would otherwise be
    // refused for its digits, with 100 x 10^9 as the upper neighbour, which no bands show.
    if (leadingPower >= LeadingPower(Largest(digits)) && value > Largest(digits)) {
        TValueRefusal refusal = Refusal(rrTooLarge, bandCount);
        refusal.below = Largest(digits);
        return refusal;
    }
    const int significant = SignificantDigits(value);
    if (significant > digits) {
        // Both neighbours lie within the range: the value does, and it is not
        // one of the values that the bands show.
        TValueRefusal refusal = Refusal(rrTooManyDigits, bandCount);
        // 4720 is 472 x 10^1. With two digits kept is 47 and the exponent 1 + 3 - 2 = 2, so the
        // neighbours are 4700 and 4800.
        const std::uint64_t kept = value.mantissa / PowerOfTen(significant - digits);
        const int exponent = value.exponent + significant - digits;
        refusal.below = TDecimal{kept, exponent};
        refusal.above = TDecimal{kept + 1, exponent};
        return refusal;
    }
    // The value as N x 10^k with N of exactly `digits` digits.
    std::uint64_t number = value.mantissa * PowerOfTen(digits - significant);
    // Padding the mantissa lowers the power by as much: 5 x 10^3 on two digits becomes 50 x 10^2.
    const int power = value.exponent - (digits - significant);
    TValueBands bands;
    bands.bandCount = bandCount;
    // Filled from the last digit band to the first, because number % 10 yields the last digit
    // first.
    for (int band = digits; band >= 1; --band) {
        bands.colors[static_cast<std::size_t>(band - 1)] =
            DigitColor(static_cast<int>(number % 10));
        number /= 10;
    }
    // Bands count from 1 and the array from 0, so index digits is the band right after the digits.
    // Later bands are not set here.
    bands.colors[static_cast<std::size_t>(digits)] = MultiplierColor(power);
    return bands;
}

// The bands at one band count, with no word of the other band counts.
TBandsOutcome BandsAt(const TValueRequest& request, int bandCount)
{
    // The value is tried first, so when several parts do not fit, the refusal is about the ohms.
    TBandsOutcome outcome = ValueBands(request.ohms, bandCount);
    auto* bands = std::get_if<TValueBands>(&outcome);
    if (!bands)
        return outcome;
    const TOffers& offers = Offers();
    for (int band = 1; band <= bandCount; ++band) {
        const TBandRole role = *BandRole(bandCount, band);
        // A reference into outcome: what is assigned here is part of the bands returned at the
        // end.
        auto& color = bands->colors[static_cast<std::size_t>(band - 1)];
        // A part that the request leaves out is no reason to refuse. Its band stays without a
        // colour, for WithUsualParts to fill.
        if (role == brTolerance && request.tolerance) {
            color =
                ColorOffering(ColorsOffered(bandCount, band), offers.tolerance, *request.tolerance);
            if (!color) {
                TValueRefusal refusal = Refusal(rrToleranceNotOffered, bandCount);
                refusal.given = request.tolerance;
                return refusal;
            }
        }
        if (role == brTempCoefficient && request.tempCoefficient) {
            color = ColorOffering(ColorsOffered(bandCount, band), offers.tempCoefficient,
                                  *request.tempCoefficient);
            if (!color) {
                TValueRefusal refusal = Refusal(rrTempCoefficientNotOffered, bandCount);
                refusal.given = request.tempCoefficient;
                return refusal;
            }
        }
    }
    // Three bands carry no tolerance band: their tolerance is fixed.
    if (bandCount == 3 && request.tolerance && *request.tolerance != offers.noToleranceBand) {
        TValueRefusal refusal = Refusal(rrNoToleranceBand, bandCount);
        refusal.given = request.tolerance;
        return refusal;
    }
    // Without this check a coefficient would be dropped silently, as the loop above met no band to
    // put it on.
    if (bandCount < MaxBandCount && request.tempCoefficient) {
        TValueRefusal refusal = Refusal(rrNoTempCoefficientBand, bandCount);
        refusal.given = request.tempCoefficient;
        return refusal;
    }
    return outcome;
}

std::vector<std::string>
TextsSmallestFirst(std::span<const TBandColor> colors,
                   const std::array<std::optional<TDecimal>, BandColorCount>& offers,
                   std::optional<std::string_view> (*text)(TBandColor))
{
    // Each colour passed in needs an entry in offers, since the comparison dereferences it.
    // Sorting goes by value because as text "10" would come before "5".
    std::vector<TBandColor> sorted(colors.begin(), colors.end());
    std::sort(sorted.begin(), sorted.end(),
              [&](TBandColor a, TBandColor b) { return *offers[a] < *offers[b]; });
    std::vector<std::string> texts;
    for (const TBandColor color : sorted)
        texts.emplace_back(*text(color));
    return texts;
}

// The part of the text a refusal is about.
void PointAtPart(TValueRefusal& refusal, const TValueRequest& request)
{
    switch (refusal.reason) {
    case rrTooManyDigits:
    case rrTooSmall:
    case rrTooLarge:
        // The ohms may come without a text of their own, and refusal.part then stays as it was.
        // The tolerance and coefficient refusals arise only when that part was given, so those
        // parts are copied without a test.
        if (!request.ohmsPart.text.empty())
            refusal.part = request.ohmsPart;
        refusal.partAmongOthers = request.valueAmongOthers;
        break;
    case rrNoToleranceBand:
    case rrToleranceNotOffered:
        refusal.part = request.tolerancePart;
        break;
    case rrNoTempCoefficientBand:
    case rrTempCoefficientNotOffered:
        refusal.part = request.tempCoefficientPart;
        break;
    default:
        break;
    }
}

double Log10(TDecimal value)
{
    // Adding the exponent to the logarithm avoids forming the full number, which a large exponent
    // could push out of a double's range.
    return std::log10(static_cast<double>(value.mantissa)) + value.exponent;
}

// How far, in decades, the nearest value that the bands show lies from the
// one asked for; 0 where the value is not what the refusal is about.
double Distance(const TValueRefusal& refusal, TDecimal asked)
{
    double distance = 0;
    bool first = true;
    // A value refused for its digits has two neighbours, one out of range a single limit. The
    // nearer one counts: 4720 is measured against 4700, not 4800.
    for (const auto& nearest : {refusal.below, refusal.above}) {
        if (!nearest)
            continue;
        const double from = std::abs(Log10(asked) - Log10(*nearest));
        distance = first ? from : std::min(distance, from);
        first = false;
    }
    return distance;
}

} // namespace

// Answers for one band count and, on a refusal, also lists the other band counts that would show
// the whole request. A band count that does not exist is refused at once, without that list.
TBandsOutcome BandsForValue(const TValueRequest& request, int bandCount)
{
    if (!IsValidBandCount(bandCount))
        return Refusal(rrNoSuchBandCount, bandCount);
    TBandsOutcome outcome = BandsAt(request, bandCount);
    if (auto* refusal = std::get_if<TValueRefusal>(&outcome)) {
        PointAtPart(*refusal, request);
        for (int other = MinBandCount; other <= MaxBandCount; ++other) {
            // BandsAt is asked, not BandsForValue: two band counts that both refuse would
            // otherwise call each other without end.
            if (other != bandCount && std::holds_alternative<TValueBands>(BandsAt(request, other)))
                refusal->showingBandCounts.push_back(other);
        }
    }
    return outcome;
}

// Tries the band counts upwards and takes the first that shows the whole request: 4700 alone gives
// 3, while 472 needs three digits and gives 5. Empty when none does.
std::optional<int> SmallestBandCount(const TValueRequest& request)
{
    for (int bandCount = MinBandCount; bandCount <= MaxBandCount; ++bandCount) {
        if (std::holds_alternative<TValueBands>(BandsAt(request, bandCount)))
            return bandCount;
    }
    return std::nullopt;
}

// Chooses the band count whose refusal says most about the request: among those that take the
// tolerance and coefficient, the one with a value nearest to the ohms. For 47250, two digits come
// no closer than 47000 but three reach 47200, so 5 or 6 bands win.
int RefusingBandCount(const TValueRequest& request, int preferred)
{
    // Which band counts take the rest: asked with a value that all show.
    TValueRequest rest = request;
    // 1000 is 10 x 10^2 on two digits and 100 x 10^1 on three, so a refusal of rest can only come
    // from the tolerance or the coefficient.
    rest.ohms = TDecimal{1, 3};
    std::vector<int> candidates;
    for (int bandCount = MinBandCount; bandCount <= MaxBandCount; ++bandCount) {
        if (std::holds_alternative<TValueBands>(BandsAt(rest, bandCount)))
            candidates.push_back(bandCount);
    }
    // When no band count takes the rest, all of them compete.
    if (candidates.empty()) {
        for (int bandCount = MinBandCount; bandCount <= MaxBandCount; ++bandCount)
            candidates.push_back(bandCount);
    }
    int best = candidates.front();
    // Negative means that no candidate has been measured yet; real distances are zero or more.
    double bestDistance = -1;
    for (const int bandCount : candidates) {
        const TBandsOutcome outcome = BandsAt(request, bandCount);
        const auto* refusal = std::get_if<TValueRefusal>(&outcome);
        const double distance = refusal ? Distance(*refusal, request.ohms) : 0;
        // Band counts with equally many digits come to exactly the same distance. The lower one
        // then stays, unless the later one is preferred.
        if (bestDistance < 0 || distance < bestDistance ||
            (distance == bestDistance && bandCount == preferred)) {
            best = bandCount;
            bestDistance = distance;
        }
    }
    return best;
}

// Goes by the parts given and the number of digits, and does not check that the result can show
// the request. The order matters: a coefficient decides for 6 bands whatever the tolerance is.
// With neither part deciding, 4700 gives 4 and 472 gives 5.
int UsualBandCount(const TValueRequest& request)
{
    if (request.tempCoefficient)
        return 6;
    if (request.tolerance && *request.tolerance == Offers().noToleranceBand)
        return 3;
    return SignificantDigits(request.ohms) <= 2 ? 4 : 5;
}

// Completes the bands for display. Digits and multiplier have been set by ValueBands, so the
// colours filled in are those of a tolerance or coefficient that the request left out.
std::vector<TBandColor> WithUsualParts(const TValueBands& bands)
{
    std::vector<TBandColor> colors;
    for (int band = 1; band <= bands.bandCount; ++band) {
        const std::optional<TBandColor> chosen = bands.colors[static_cast<std::size_t>(band - 1)];
        if (chosen)
            colors.push_back(*chosen);
        else if (BandRole(bands.bandCount, band) == brTolerance)
            colors.push_back(bands.bandCount == 4 ? bcGold : bcBrown);
        else
            colors.push_back(bcBrown);
    }
    return colors;
}

std::optional<TDecimal> ValueOfColors(std::span<const TBandColor> colors)
{
    const int bandCount = static_cast<int>(colors.size());
    if (!IsValidBandCount(bandCount))
        return std::nullopt;
    // Every colour is checked before any is used: the digit arithmetic below relies on digit bands
    // holding digit colours.
    for (int band = 1; band <= bandCount; ++band) {
        if (!IsColorOffered(bandCount, band, colors[static_cast<std::size_t>(band - 1)]))
            return std::nullopt;
    }
    const int digits = DigitCount(bandCount);
    TDecimal value;
    for (int band = 1; band <= digits; ++band)
        value.mantissa =
            value.mantissa * 10 +
            static_cast<std::uint64_t>(colors[static_cast<std::size_t>(band - 1)] - bcBlack);
    // The result is not normalised: green, black, red gives 50 x 10^2. TDecimal's comparisons
    // treat that as equal to 5 x 10^3.
    value.exponent = MultiplierPowers[colors[static_cast<std::size_t>(digits)]].power;
    return value;
}

// Lets the display code write the value: the bands are selected on a private reading, whose line
// is then taken without its label. Empty for a band count that does not exist or a value that the
// bands cannot show.
std::string ShownValue(TDecimal ohms, int bandCount, const TWording& wording)
{
    if (!IsValidBandCount(bandCount))
        return {};
    const TBandsOutcome outcome = ValueBands(ohms, bandCount);
    const auto* bands = std::get_if<TValueBands>(&outcome);
    if (!bands)
        return {};
    // Four or five bands write the value as three or six do, and leave the
    // tolerance blank after a reset, so the line holds the value alone.
    const int shownOn = DigitCount(bandCount) == 2 ? 4 : 5;
    TReading reading;
    ResetReading(reading, shownOn);
    // The loop includes the multiplier band, which writes the commas and the unit, and stops
    // before the tolerance.
    for (int band = 1; band <= DigitCount(bandCount) + 1; ++band)
        SelectBandColor(reading, shownOn, band, *bands->colors[static_cast<std::size_t>(band - 1)]);
    std::string text = ReadingLineText(reading, wording).substr(ReadingLineStart.size());
    // Values below 1 can start with the comma on the line, so ",47" becomes "0,47". The comma is
    // compared as the wording writes it, since SlotText may have replaced it.
    if (text.starts_with(SlotText(",", wording)))
        text.insert(0, 1, '0');
    return text;
}

std::vector<std::string> TolerancesOffered(int bandCount)
{
    // Three bands have no tolerance column to search, so their one fixed text is the whole list.
    if (bandCount == 3)
        return {std::string(NoToleranceBandText)};
    for (int band = 1; band <= bandCount; ++band) {
        if (BandRole(bandCount, band) == brTolerance)
            return TextsSmallestFirst(ColorsOffered(bandCount, band), Offers().tolerance,
                                      ToleranceText);
    }
    return {};
}

std::vector<std::string> TempCoefficientsOffered(int bandCount)
{
    // A band count without a coefficient band runs through the loop and gets an empty list.
    for (int band = 1; band <= bandCount; ++band) {
        if (BandRole(bandCount, band) == brTempCoefficient)
            return TextsSmallestFirst(ColorsOffered(bandCount, band), Offers().tempCoefficient,
                                      TempCoefficientText);
    }
    return {};
}
