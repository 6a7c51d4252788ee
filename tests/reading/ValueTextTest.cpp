// From a typed value to the bands: what is read, what each band count shows,
// and why a text is refused. Includes the faults that other resistor tools
// are known for: values below 10 ohms, silent rounding (33,5 drawn as 34),
// a 1% value forced onto 4 bands, "m" taken for mega, bad text taken for 0.
#include "reading/Reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "yellow violet red -": the bands by English name, "-" where the text
// leaves a band open.
std::string BandNames(const TValueBands& bands)
{
    std::string names;
    for (int band = 1; band <= bands.bandCount; ++band) {
        const auto& color = bands.colors[static_cast<std::size_t>(band - 1)];
        if (!names.empty())
            names += ' ';
        names += color ? EnglishColorName(*color) : "-";
    }
    return names;
}

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

TBandsOutcome Bands(const std::string& text, int bandCount)
{
    const TValueReadout readout = ReadValueText(text);
    if (const auto* refusal = std::get_if<TValueRefusal>(&readout))
        return *refusal;
    return BandsForValue(std::get<TValueRequest>(readout), bandCount);
}

struct TAcceptedCase
{
    const char* name;
    std::string text;
    int bandCount;
    const char* bands;
};

TEST(ValueText, ReadsIntoBands)
{
    const TAcceptedCase cases[] = {
        {"letter code", "4k7", 4, "yellow violet red -"},
        {"capital letter code", "4K7", 4, "yellow violet red -"},
        {"decimal comma", "4,7k", 4, "yellow violet red -"},
        {"decimal point and a blank", "4.7 k", 4, "yellow violet red -"},
        {"plain ohms", "4700", 4, "yellow violet red -"},
        {"thousands after a no-break space", "4\u00A0700 Ω", 4, "yellow violet red -"},
        {"thousands after a thin space", "4\u2009700", 4, "yellow violet red -"},
        {"exponent", "4.7e3", 4, "yellow violet red -"},
        {"kilo symbol", "4,7 kΩ", 4, "yellow violet red -"},
        {"ohm sign", "4,7 k\u2126", 4, "yellow violet red -"},
        {"Czech unit word", "4,7 kiloohmů", 4, "yellow violet red -"},
        {"short unit word", "4,7kohm", 4, "yellow violet red -"},
        {"letter code and ohms", "4k7 ohms", 4, "yellow violet red -"},
        {"trailing zero is not significant", "4,70k", 4, "yellow violet red -"},
        {"trailing zero on five bands", "4k7", 5, "yellow violet black brown -"},
        {"comma first", ",47", 3, "yellow violet silver"},
        {"point first", ".47", 3, "yellow violet silver"},
        {"R as the decimal sign", "R47", 3, "yellow violet silver"},
        {"R between digits", "4R7", 4, "yellow violet gold -"},
        {"R after digits", "470R", 4, "yellow violet brown -"},
        {"below 10 ohms", "3,3 Ω", 4, "orange orange gold -"},
        {"below 1 ohm", "0,22 ohm", 4, "red red silver -"},
        {"1 ohm on 4 bands", "1", 4, "brown black gold -"},
        {"1 ohm on 5 bands", "1", 5, "brown black black silver -"},
        {"smallest on 4 bands", "0,1", 4, "brown black silver -"},
        {"largest on 4 bands", "99G", 4, "white white white -"},
        {"largest on 5 bands", "999 GΩ", 5, "white white white white -"},
        {"three digits and a letter", "47K3", 5, "yellow violet orange red -"},
        {"33,5 unrounded", "33,5", 5, "orange orange green gold -"},
        {"mega letter code", "1M5", 4, "brown green green -"},
        {"meg as netlists write it", "1.5meg", 4, "brown green green -"},
        {"megohm", "1,5 megohm", 4, "brown green green -"},
        {"Megaohmů", "1,5 Megaohmů", 4, "brown green green -"},
        {"giga letter code", "2G2", 4, "red red grey -"},
        {"Gigaohmů", "2,2 Gigaohmů", 4, "red red grey -"},
        {"tolerance", "4k7 5%", 4, "yellow violet red gold"},
        {"tolerance with plus-minus and blanks", "4k7 ± 5 %", 4, "yellow violet red gold"},
        {"fine tolerance", "4k7 ±0,25%", 4, "yellow violet red blue"},
        {"tolerance after thousands", "4 700 5%", 4, "yellow violet red gold"},
        {"20% on three bands", "R= 47 kiloohmů 20%", 3, "yellow violet orange"},
        {"reading line of six bands", "R= 4,70 Gigaohmů 1% 100 ppm/°C", 6,
         "yellow violet black violet brown brown"},
        {"coefficient per kelvin", "10k 1% 50ppm/K", 6, "brown black black red brown red"},
        {"coefficient first, no unit after ppm", "10k 50 ppm 1%", 6,
         "brown black black red brown red"},
        {"coefficient after thousands", "470 100 ppm", 6, "yellow violet black black - brown"},
        {"coefficient alone leaves the tolerance open", "1k 25 ppm/°C", 6,
         "brown black black brown - yellow"},
        {"pasted line with its line end", "4k7\r\n", 4, "yellow violet red -"},
        {"64 characters", "4k7" + std::string(61, ' '), 4, "yellow violet red -"},
        {"64 characters in more bytes", "4k7" + Repeated("\u00A0", 61), 4, "yellow violet red -"},
    };
    for (const TAcceptedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TBandsOutcome outcome = Bands(c.text, c.bandCount);
        if (const auto* refusal = std::get_if<TValueRefusal>(&outcome)) {
            ADD_FAILURE() << "refused: " << RefusalText(*refusal);
            continue;
        }
        EXPECT_EQ(BandNames(std::get<TValueBands>(outcome)), c.bands);
    }
}

struct TRefusedCase
{
    const char* name;
    std::string text;
    int bandCount;
    TRefusalReason reason;
    const char* below; // as the message names them; "" for none
    const char* above;
    std::vector<int> showing;
};

TEST(ValueText, Refusals)
{
    const TRefusedCase cases[] = {
        {"empty", "", 4, rrNotAValue, "", "", {}},
        {"a word", "hello", 4, rrUnreadableWord, "", "", {}},
        {"two prefixes", "4k7k", 4, rrUnreadableWord, "", "", {}},
        {"tolerance alone", "5%", 4, rrNotAValue, "", "", {}},
        {"letter code after a decimal", "4,7k3", 4, rrUnreadableWord, "", "", {}},
        {"R alone", "R", 4, rrNotAValue, "", "", {}},
        {"tolerance without its sign", "4k7 5", 4, rrTwoValues, "", "", {}},
        {"control character",
         "4k\x01"
         "7",
         4,
         rrNotAValue,
         "",
         "",
         {}},
        {"NUL inside, not the end",
         std::string("4k7\0"
                     "9",
                     5),
         4,
         rrNotAValue,
         "",
         "",
         {}},
        {"line break inside", "4k7\n5%", 4, rrSeveralLines, "", "", {}},
        {"lower-case m as a letter", "4m7", 4, rrLowerCaseM, "", "", {}},
        {"lower-case m after digits", "1m", 4, rrLowerCaseM, "", "", {}},
        {"milliohms", "4,7 mΩ", 4, rrTooSmall, "", "0,10 ohmů", {}},
        {"microohms", "100 uΩ", 4, rrTooSmall, "", "0,10 ohmů", {}},
        {"lower-case m with a blank", "4,7 m", 4, rrLowerCaseM, "", "", {}},
        {"zero", "0", 4, rrZero, "", "", {}},
        {"zero kiloohms", "0,00k", 4, rrZero, "", "", {}},
        {"zero-ohm part", "0R", 4, rrZero, "", "", {}},
        {"negative", "-4k7", 4, rrNegative, "", "", {}},
        {"negative with a minus sign", "\u22124k7", 4, rrNegative, "", "", {}},
        {"invalid UTF-8", "4k7\xFF", 4, rrNotUtf8, "", "", {}},
        {"cut-short UTF-8", "4,7 k\xCE", 4, rrNotUtf8, "", "", {}},
        {"overlong UTF-8", "4k7\xC0\xAF", 4, rrNotUtf8, "", "", {}},
        {"UTF-16 surrogate", "4k7\xED\xA0\x80", 4, rrNotUtf8, "", "", {}},
        {"65 characters", "4k7" + std::string(62, ' '), 4, rrTooLong, "", "", {}},
        {"65 characters, not bytes", "4k7" + Repeated("\u00A0", 62), 4, rrTooLong, "", "", {}},
        {"33,5 not rounded on 4 bands", "33,5", 4, rrTooManyDigits, "33 ohmů", "34 ohmů", {5, 6}},
        {"4,75k on 4 bands", "4,75k", 4, rrTooManyDigits, "4,7 kiloohmů", "4,8 kiloohmů", {5, 6}},
        {"four digits on 5 bands",
         "4,753k",
         5,
         rrTooManyDigits,
         "4,75 kiloohmů",
         "4,76 kiloohmů",
         {}},
        {"nearest across a decade",
         "9,95k",
         4,
         rrTooManyDigits,
         "9,9 kiloohmů",
         "10 kiloohmů",
         {5, 6}},
        {"more digits than a mantissa holds",
         "1,23456789012345678901234k",
         5,
         rrTooManyDigits,
         "1,23 kiloohmů",
         "1,24 kiloohmů",
         {}},
        {"a last digit far to the right",
         "1,2300000000000000000000001k",
         5,
         rrTooManyDigits,
         "1,23 kiloohmů",
         "1,24 kiloohmů",
         {}},
        {"below 0,10", "0,047", 4, rrTooSmall, "", "0,10 ohmů", {}},
        {"below 1 ohm on 5 bands", "0,47", 5, rrTooSmall, "", "1,00 ohmů", {3, 4}},
        {"tiny exponent", "1e-400", 4, rrTooSmall, "", "0,10 ohmů", {}},
        {"100G on 4 bands", "100G", 4, rrTooLarge, "99 Gigaohmů", "", {5, 6}},
        {"just above the largest", "99,5G", 4, rrTooLarge, "99 Gigaohmů", "", {5, 6}},
        {"huge exponent", "1e400", 4, rrTooLarge, "99 Gigaohmů", "", {}},
        {"1% forced onto 3 bands", "4k7 1%", 3, rrNoToleranceBand, "", "", {4, 5, 6}},
        {"20% on 4 bands", "4k7 20%", 4, rrToleranceNotOffered, "", "", {3}},
        {"no band offers 3%", "4k7 3%", 5, rrToleranceNotOffered, "", "", {}},
        {"coefficient on 5 bands", "4k7 50ppm", 5, rrNoTempCoefficientBand, "", "", {6}},
        {"no band offers 20 ppm", "4k7 20 ppm/°C", 6, rrTempCoefficientNotOffered, "", "", {}},
        {"no such band count", "4k7", 7, rrNoSuchBandCount, "", "", {}},
    };
    for (const TRefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TBandsOutcome outcome = Bands(c.text, c.bandCount);
        const auto* refusal = std::get_if<TValueRefusal>(&outcome);
        if (!refusal) {
            ADD_FAILURE() << "not refused: " << BandNames(std::get<TValueBands>(outcome));
            continue;
        }
        EXPECT_EQ(refusal->reason, c.reason) << RefusalText(*refusal);
        auto shown = [&](const std::optional<TDecimal>& value) {
            return value ? ShownValue(*value, refusal->bandCount) : std::string();
        };
        EXPECT_EQ(shown(refusal->below), c.below);
        EXPECT_EQ(shown(refusal->above), c.above);
        EXPECT_EQ(refusal->showingBandCounts, c.showing);
    }
}

// Lines of parts lists and shops' descriptions: the value, its tolerance
// and coefficient read exactly; sizes, ratings and words set aside.
TEST(ValueText, ReadsPartsListLinesAndDescriptions)
{
    const struct
    {
        std::string text;
        TDecimal ohms;
        std::optional<TDecimal> tolerance;
        std::optional<TDecimal> tempCoefficient = std::nullopt;
    } cases[] = {
        {"1k 0603", {1, 3}, {}},
        {"10k 0805 1%", {1, 4}, TDecimal{1, 0}},
        {"resistor 100", {1, 2}, {}},
        {"R 4k7 1/4W", {47, 2}, {}},
        {"10K 1% 0.125W 0603", {1, 4}, TDecimal{1, 0}},
        {"4K7 5% 250mW", {47, 2}, TDecimal{5, 0}},
        {"RES 10K OHM 5% 1/4W AXIAL", {1, 4}, TDecimal{5, 0}},
        {"560 ohms 1/2W", {56, 1}, {}},
        {"2k2 1/2 watts 250 V", {22, 2}, {}},
        {"Metal Film Resistor 4,7k 1% 0207", {47, 2}, TDecimal{1, 0}},
        {"odpor 1M5 metalizovaný 0,6 W", {15, 5}, {}},
        {"0805 10k", {1, 4}, {}},
        {"100 1206", {1, 2}, {}},
        {"1206", {1206, 0}, {}}, // alone, a size code is the value
        {"4,7kΩ±5% SMD", {47, 2}, TDecimal{5, 0}},
        {"10k 1% 50ppm MF 200V", {1, 4}, TDecimal{1, 0}, TDecimal{50, 0}},
        {"R100", {1, -1}, {}},
        {"4,7k", {47, 2}, {}},
        // IEC letters after a value with its multiplier letter or unit.
        {"4k7 J", {47, 2}, TDecimal{5, 0}},
        {"10k F", {1, 4}, TDecimal{1, 0}},
        {"4k7 K", {47, 2}, TDecimal{10, 0}},
        {"470 ohm M", {47, 1}, TDecimal{20, 0}},
        {"R47 B", {47, -2}, TDecimal{1, -1}},
        {"470 K", {47, 4}, {}}, // right after a bare number: kilo
        {"470 K J", {47, 4}, TDecimal{5, 0}},
        {"47 k C 0603", {47, 3}, TDecimal{25, -2}},
        // Milli and micro before the unit, exactly.
        {"100 mΩ", {1, -1}, {}},
        {"150 milliohm", {15, -2}, {}},
        {"470 mOhm 1%", {47, -2}, TDecimal{1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TValueReadout readout = ReadValueText(c.text);
        if (const auto* refusal = std::get_if<TValueRefusal>(&readout)) {
            ADD_FAILURE() << "refused: " << RefusalText(*refusal);
            continue;
        }
        const TValueRequest& request = std::get<TValueRequest>(readout);
        EXPECT_EQ(request.ohms, c.ohms);
        EXPECT_EQ(request.tolerance, c.tolerance);
        EXPECT_EQ(request.tempCoefficient, c.tempCoefficient);
    }
}

// Whatever cannot be read is refused, never guessed, and the refusal names
// the part to blame, where it stands in characters of the text as given.
TEST(ValueText, RefusalsPointAtTheirPart)
{
    const struct
    {
        std::string text;
        TRefusalReason reason;
        const char* part;
        std::size_t start;
        const char* other = "";
    } cases[] = {
        {"CFR-25JB-52-4K7", rrUnreadableWord, "CFR-25JB-52-4K7", 0},
        {"4k7 5% 5%", rrRepeated, "5%", 7, "5%"},
        {"4k7 1% J", rrRepeated, "J", 7, "1%"},
        {"4k7 10k", rrTwoValues, "10k", 4, "4k7"},
        {"4k7 1/4W 0,5 W", rrRepeated, "0,5 W", 9, "1/4W"},
        {"4k7 0603 1206", rrRepeated, "1206", 9, "0603"},
        {"1206 2512", rrTwoReadings, "2512", 5, "1206"},
        {"470 J", rrToleranceLetterAlone, "J", 4},
        {"4k7 j", rrUnreadableWord, "j", 4},
        {"J 4k7", rrToleranceLetterAlone, "J", 0},
        {"4m7 0603", rrLowerCaseM, "4m7", 0},
        {"0R 0603", rrZero, "0R", 0},
        {"-4k7 5%", rrNegative, "-4k7", 0},
        {"R= 4,7 kΩ ±5% zz", rrUnreadableWord, "zz", 14},
        {"\r\n10k xyz", rrUnreadableWord, "xyz", 6},
        {"resistor 4k7 ohmx", rrUnreadableWord, "ohmx", 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TValueReadout readout = ReadValueText(c.text);
        const auto* refusal = std::get_if<TValueRefusal>(&readout);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->reason, c.reason) << RefusalText(*refusal);
        ASSERT_TRUE(refusal->part);
        EXPECT_EQ(refusal->part->text, c.part);
        EXPECT_EQ(refusal->part->start, c.start);
        EXPECT_EQ(refusal->other ? refusal->other->text : "", c.other);
    }
    // Where it is the bands that refuse, the part is the value, the
    // tolerance or the coefficient.
    const struct
    {
        std::string text;
        int bandCount;
        const char* part;
    } bandCases[] = {
        {"0603 4,753k 1%", 5, "4,753k"},
        {"4k7 3% 0603", 4, "3%"},
        {"4k7 ± 1 % 50 ppm/°C", 5, "50 ppm/°C"},
    };
    for (const auto& c : bandCases) {
        SCOPED_TRACE(c.text);
        const TBandsOutcome outcome = Bands(c.text, c.bandCount);
        const auto* refusal = std::get_if<TValueRefusal>(&outcome);
        ASSERT_TRUE(refusal && refusal->part);
        EXPECT_EQ(refusal->part->text, c.part);
    }
}

// Where no band count shows a value, the refusal speaks of the bands that
// take the rest of the text and come nearest, not of the tab in front.
TEST(ValueText, RefusingBandCount)
{
    const struct
    {
        const char* text;
        int preferred;
        int refusing;
        const char* below;
        const char* above;
    } cases[] = {
        {"4,753k 1%", 3, 5, "4,75 kiloohmů", "4,76 kiloohmů"},
        {"4,753k 1%", 6, 6, "4,75 kiloohmů", "4,76 kiloohmů"},
        {"4,753k", 4, 5, "4,75 kiloohmů", "4,76 kiloohmů"},
        {"0,047", 4, 4, "", "0,10 ohmů"},
        {"0,047", 5, 3, "", "0,10 ohmů"},
        {"1 mOhm", 5, 3, "", "0,10 ohmů"},
        {"0,047 1%", 3, 4, "", "0,10 ohmů"},
        {"1000G", 4, 5, "999 Gigaohmů", ""},
        {"4,753k 3%", 4, 5, "4,75 kiloohmů", "4,76 kiloohmů"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.preferred));
        const TValueReadout readout = ReadValueText(c.text);
        ASSERT_TRUE(std::holds_alternative<TValueRequest>(readout));
        const TValueRequest& request = std::get<TValueRequest>(readout);
        ASSERT_FALSE(SmallestBandCount(request));
        const int refusing = RefusingBandCount(request, c.preferred);
        EXPECT_EQ(refusing, c.refusing);
        const TBandsOutcome outcome = BandsForValue(request, refusing);
        const auto* refusal = std::get_if<TValueRefusal>(&outcome);
        ASSERT_TRUE(refusal);
        auto shown = [&](const std::optional<TDecimal>& value) {
            return value ? ShownValue(*value, refusing) : std::string();
        };
        EXPECT_EQ(shown(refusal->below), c.below);
        EXPECT_EQ(shown(refusal->above), c.above);
    }
}

TEST(ValueText, ToleranceAndCoefficientAlone)
{
    EXPECT_EQ(ReadToleranceText("± 0,25 %"), (TDecimal{25, -2}));
    EXPECT_EQ(ReadToleranceText("20%"), (TDecimal{2, 1}));
    EXPECT_EQ(ReadTempCoefficientText("100 ppm/°C"), (TDecimal{1, 2}));
    EXPECT_EQ(ReadTempCoefficientText("15ppm/K"), (TDecimal{15, 0}));
    EXPECT_FALSE(ReadToleranceText("5"));
    EXPECT_FALSE(ReadToleranceText("4k7 5%"));
    EXPECT_FALSE(ReadTempCoefficientText("50 ppm/F"));
}

// The band count that the window falls back on, and the one the command
// line takes when it is given none.
TEST(ValueText, SmallestAndUsualBandCounts)
{
    const struct
    {
        const char* text;
        std::optional<int> smallest;
        int usual;
    } cases[] = {
        {"4k7", 3, 4},        {"4k7 5%", 4, 4},        {"4k7 20%", 3, 3}, {"4k75", 5, 5},
        {"4k7 50 ppm", 6, 6}, {"4,70k", 3, 4},         {"0,475", {}, 5},  {"100G", 5, 4},
        {"4k7 3%", {}, 4},    {"4k75 1% 10ppm", 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TValueReadout readout = ReadValueText(c.text);
        ASSERT_TRUE(std::holds_alternative<TValueRequest>(readout));
        const TValueRequest& request = std::get<TValueRequest>(readout);
        EXPECT_EQ(SmallestBandCount(request), c.smallest);
        EXPECT_EQ(UsualBandCount(request), c.usual);
    }
}

TEST(ValueText, UsualPartsFillWhatTheTextLeavesOpen)
{
    const struct
    {
        const char* text;
        int bandCount;
        std::vector<TBandColor> colors;
    } cases[] = {
        {"4k7", 3, {bcYellow, bcViolet, bcRed}},
        {"4k7", 4, {bcYellow, bcViolet, bcRed, bcGold}},
        {"4k7", 5, {bcYellow, bcViolet, bcBlack, bcBrown, bcBrown}},
        {"4k7", 6, {bcYellow, bcViolet, bcBlack, bcBrown, bcBrown, bcBrown}},
        {"4k7 10%", 6, {bcYellow, bcViolet, bcBlack, bcBrown, bcSilver, bcBrown}},
        {"4k7 5 ppm", 6, {bcYellow, bcViolet, bcBlack, bcBrown, bcBrown, bcViolet}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + std::to_string(c.bandCount));
        const TBandsOutcome outcome = Bands(c.text, c.bandCount);
        ASSERT_TRUE(std::holds_alternative<TValueBands>(outcome));
        EXPECT_EQ(WithUsualParts(std::get<TValueBands>(outcome)), c.colors);
    }
}

TEST(ValueText, ShownLikeTheReadingLine)
{
    const struct
    {
        TDecimal ohms;
        int bandCount;
        const char* shown;
    } cases[] = {
        {{47, -2}, 4, "0,47 ohmů"},
        {{47, -2}, 5, ""},
        {{47, 1}, 3, "470 ohmů"},
        {{47, 1}, 5, "470 ohmů"},
        {{47, 2}, 4, "4,7 kiloohmů"},
        {{47, 2}, 6, "4,70 kiloohmů"},
        {{1, 0}, 5, "1,00 ohmů"},
        {{99, 9}, 4, "99 Gigaohmů"},
        {{475, 1}, 4, ""},
        {{15, 5}, 4, "1,5 Megaohmů"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(ShownValue(c.ohms, c.bandCount), c.shown);
    }
}

// Every message is filled in and names a fix where one
// exists.
TEST(ValueText, Messages)
{
    TValueRefusal tooManyDigits;
    tooManyDigits.reason = rrTooManyDigits;
    tooManyDigits.bandCount = 4;
    tooManyDigits.below = TDecimal{47, 2};
    tooManyDigits.above = TDecimal{48, 2};
    tooManyDigits.showingBandCounts = {5, 6};
    EXPECT_EQ(RefusalText(tooManyDigits),
              "Na 4 proužcích jsou jen 2 platné číslice. Nejbližší hodnoty, které lze zvolit, "
              "jsou 4,7 kiloohmů a 4,8 kiloohmů. Pro tuto hodnotu zvolte 5 nebo 6 proužků.");

    const TBandsOutcome notOffered = Bands("4k7 3%", 4);
    EXPECT_EQ(RefusalText(std::get<TValueRefusal>(notOffered)),
              "Tolerance 3% na 4 proužcích není. Lze zvolit 0,05%, 0,1%, 0,25%, 0,5%, 1%, 2%, "
              "5%, 10%.");
    const TBandsOutcome tooSmall = Bands("0,47", 5);
    EXPECT_EQ(RefusalText(std::get<TValueRefusal>(tooSmall)),
              "Na 5 proužcích je nejmenší hodnota 1,00 ohmů. Pro tuto hodnotu zvolte 3 nebo 4 "
              "proužky.");

    // A part that is not the whole text is named; the whole text is not.
    EXPECT_EQ(RefusalText(std::get<TValueRefusal>(Bands("0603 4,753k", 5))),
              "„4,753k“: Na 5 proužcích jsou jen 3 platné číslice. Nejbližší hodnoty, které lze "
              "zvolit, jsou 4,75 kiloohmů a 4,76 kiloohmů.");
    EXPECT_EQ(RefusalText(std::get<TValueRefusal>(ReadValueText("4k7\n10k\r\n\n1M"))),
              "Text má 3 řádky, okno čte jednu hodnotu. Celý seznam součástek přečte odpornik "
              "--list SOUBOR.");
    EXPECT_EQ(RefusalText(std::get<TValueRefusal>(ReadValueText("4k7 10k"))),
              "Text má dvě hodnoty, „4k7“ a „10k“. Napište jen jednu.");

    // The user's own text goes in as it stands, blanks of the messages and
    // all: filling them in once ran for ever on "{part}".
    const struct
    {
        const char* text;
        const char* word;
    } ownBlanks[] = {
        {"{part}", "{part}"},
        {"4k7 x{first}y{lines}", "x{first}y{lines}"},
        {"{other} 4k7", "{other}"},
    };
    for (const auto& c : ownBlanks) {
        SCOPED_TRACE(c.text);
        const TValueReadout readout = ReadValueText(c.text);
        ASSERT_TRUE(std::holds_alternative<TValueRefusal>(readout));
        const TValueRefusal& refusal = std::get<TValueRefusal>(readout);
        EXPECT_TRUE(RefusalText(refusal).starts_with("„" + std::string(c.word) +
                                                          "“ nelze přečíst"))
            << RefusalText(refusal);
    }

    for (int reason = 0; reason < RefusalReasonCount; ++reason) {
        TValueRefusal refusal;
        refusal.reason = static_cast<TRefusalReason>(reason);
        refusal.bandCount = 6;
        refusal.below = TDecimal{1, 0};
        refusal.above = TDecimal{2, 0};
        refusal.given = TDecimal{3, 0};
        refusal.part = TTextPart{0, 1, "x"};
        refusal.other = TTextPart{2, 1, "y"};
        refusal.readings = {TDecimal{1, 0}, TDecimal{2, 0}};
        refusal.lineCount = 2;
        const std::string text = RefusalText(refusal);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find('{'), std::string::npos);
        EXPECT_EQ(text.back(), '.');
    }
}

} // namespace
