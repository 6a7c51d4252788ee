/*
 * Builds readings by clicking colours or by writing slots directly, then compares the single line
 * that ReadingLineText makes of them. Slots holding one blank and empty slots must read alike,
 * with one blank between the parts that show something. The table cases pass through ResetReading
 * and SelectBandColor; the other tests start from an untouched TReading, whose tolerance is
 * already 20%.
 */
#include "ReadingLine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct TLineCase
{
    const char* name;
    int bandCount;
    std::vector<std::pair<int, TBandColor>> clicks; // band and colour, after a reset
    const char* line;
};

class ReadingLineTextTest : public testing::TestWithParam<TLineCase>
{};

TEST_P(ReadingLineTextTest, ReadsAsOnTheScreen)
{
    const TLineCase& c = GetParam();
    TReading reading;
    // Done for three bands too, so the slots not clicked hold a blank here instead of the empty
    // text of a new reading.
    ResetReading(reading, c.bandCount);
    for (const auto& [band, color] : c.clicks)
        SelectBandColor(reading, c.bandCount, band, color);
    EXPECT_EQ(ReadingLineText(reading), c.line);
}

// The lambda turns the name field into the test name, so names must be unique and hold no blanks
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Selections, ReadingLineTextTest,
    testing::Values(
        // Yellow, violet, red, gold: the blank comma in front of the 4 and the
        // unit's own blank each make one blank, the tolerance follows after one.
        TLineCase{"FourBands",
                  4,
                  {{1, bcYellow}, {2, bcViolet}, {3, bcRed}, {4, bcGold}},
                  "R= 4,7 kiloohmů 5%"},
        TLineCase{
            "SixBandsWithTempCoefficient",
            6,
            {{1, bcBrown}, {2, bcBlack}, {3, bcBlack}, {4, bcRed}, {5, bcBrown}, {6, bcBrown}},
            "R= 10,0 kiloohmů 1% 100 ppm/°C"},
        TLineCase{"ThreeBandsKeepTheirTolerance",
                  3,
                  {{1, bcYellow}, {2, bcViolet}, {3, bcRed}},
                  "R= 4,7 kiloohmů 20%"},
        TLineCase{"SilverCommaInFrontOfTheDigits",
                  3,
                  {{1, bcYellow}, {2, bcViolet}, {3, bcSilver}},
                  "R= ,47 ohmů 20%"},
        TLineCase{"MultiplierBeforeTheDigits", 3, {{3, bcRed}}, "R= , kiloohmů 20%"},
        TLineCase{
            "FiveBandsWithoutTolerance", 5, {{1, bcBrown}, {2, bcBlack}, {3, bcBlack}}, "R= 100"},
        TLineCase{"ResetToFourBands", 4, {}, "R="}),
    [](const testing::TestParamInfo<TLineCase>& info) { return std::string(info.param.name); });

TEST(ReadingLineText, FreshReadingShowsOnlyItsTolerance)
{
    EXPECT_EQ(ReadingLineText(TReading()), "R= 20%");
}

TEST(ReadingLineText, BlankAndEmptySlotsReadAlike)
{
    TReading blank;
    TReading empty;
    // Both leave the first digit place empty: a two-digit value sits in the second and third
    // places.
    for (TReading* reading : {&blank, &empty}) {
        reading->SetText(rsDigitB, "4");
        reading->SetText(rsDigitC, "7");
        reading->SetText(rsUnit, " ohmů");
    }
    blank.SetText(rsCommaAB, " ");
    blank.SetText(rsCommaBC, " ");
    blank.SetText(rsTempCoefficient, " ");
    EXPECT_EQ(ReadingLineText(blank), "R= 47 ohmů 20%");
    EXPECT_EQ(ReadingLineText(empty), "R= 47 ohmů 20%");
}

} // namespace
