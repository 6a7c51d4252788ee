#include "ReadingLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TLineCase
{
    const char* name;
    int bandCount;
    std::vector<int> panels; // clicked in this order after a reset
    const char* line;
};

class ReadingLineTextTest : public testing::TestWithParam<TLineCase>
{};

TEST_P(ReadingLineTextTest, ReadsAsOnTheScreen)
{
    const TLineCase& c = GetParam();
    TReading reading;
    ResetReading(reading, c.bandCount);
    for (const int panel : c.panels) {
        ASSERT_NE(FindSelector(panel), nullptr) << panel;
        ClickPanel(reading, panel);
    }
    EXPECT_EQ(ReadingLineText(reading), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, ReadingLineTextTest,
    testing::Values(
        // Yellow, violet, red, gold: the blank comma in front of the 4 and the
        // unit's own blank each make one blank, the tolerance follows after one.
        TLineCase{"FourBands", 4, {5, 18, 23, 39}, "R= 4,7 kiloohmů 5%"},
        TLineCase{"SixBandsWithTempCoefficient",
                  6,
                  {140, 149, 159, 171, 181, 189},
                  "R= 10,0 kiloohmů 1% 100 ppm/°C"},
        TLineCase{"ThreeBandsKeepTheirTolerance", 3, {106, 119, 124}, "R= 4,7 kiloohmů 20%"},
        TLineCase{"SilverCommaInFrontOfTheDigits", 3, {106, 119, 133}, "R= ,47 ohmů 20%"},
        TLineCase{"MultiplierBeforeTheDigits", 3, {124}, "R= , kiloohmů 20%"},
        TLineCase{"FiveBandsWithoutTolerance", 5, {50, 59, 69}, "R= 100"},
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
