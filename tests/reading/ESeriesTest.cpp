// The E series tables, checked against properties that a typo breaks, and
// which series hold a value.
#include "reading/Reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(ESeries, CountsAndNames)
{
    const struct
    {
        TESeries series;
        const char* name;
        std::size_t count;
    } cases[] = {
        {esE6, "E6", 6},    {esE12, "E12", 12}, {esE24, "E24", 24},
        {esE48, "E48", 48}, {esE96, "E96", 96}, {esE192, "E192", 192},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ESeriesTable[c.series].name, c.name);
        EXPECT_EQ(ESeriesTable[c.series].values.size(), c.count) << c.name;
    }
}

// Rising within one decade, and each value near the step 10^(i/n) of the
// ideal series: within 5% for the old series of two digits, whose values
// stray from it on purpose (27, 33, 47), within 1% for three digits.
TEST(ESeries, RisingWithinADecadeNearTheIdealSteps)
{
    for (const TESeriesRow& series : ESeriesTable) {
        SCOPED_TRACE(std::string(series.name));
        const int decade = series.digits == 2 ? 10 : 100;
        const double allowed = series.digits == 2 ? 0.05 : 0.01;
        const auto count = static_cast<double>(series.values.size());
        EXPECT_EQ(series.values.front(), decade);
        EXPECT_LT(series.values.back(), decade * 10);
        for (std::size_t i = 0; i < series.values.size(); ++i) {
            if (i > 0) {
                EXPECT_LT(series.values[i - 1], series.values[i]) << "at " << i;
            }
            const double ideal = decade * std::pow(10.0, static_cast<double>(i) / count);
            EXPECT_NEAR(series.values[i] / ideal, 1.0, allowed) << series.values[i];
        }
    }
}

// E6 is every other value of E12, E12 of E24; likewise E48, E96 and E192.
TEST(ESeries, EachHoldsEveryOtherValueOfTheNextFinerOne)
{
    for (const auto& [coarse, fine] : {std::pair{esE6, esE12}, std::pair{esE12, esE24},
                                       std::pair{esE48, esE96}, std::pair{esE96, esE192}}) {
        const auto& coarseValues = ESeriesTable[coarse].values;
        const auto& fineValues = ESeriesTable[fine].values;
        ASSERT_EQ(fineValues.size(), 2 * coarseValues.size());
        for (std::size_t i = 0; i < coarseValues.size(); ++i)
            EXPECT_EQ(coarseValues[i], fineValues[2 * i])
                << ESeriesTable[coarse].name << " at " << i;
    }
}

std::string Names(const std::vector<TESeries>& series)
{
    std::string names;
    for (const TESeries s : series) {
        if (!names.empty())
            names += ' ';
        names += ESeriesTable[s].name;
    }
    return names;
}

TEST(ESeries, WhichHoldAValue)
{
    const struct
    {
        TDecimal value;
        const char* series;
    } cases[] = {
        {{47, 2}, "E6 E12 E24 E192"}, // 4k7: 470 is in E192 alone of the fine ones
        {{1, 1}, "E6 E12 E24 E48 E96 E192"},
        {{1, -1}, "E6 E12 E24 E48 E96 E192"},
        {{11, 3}, "E24 E48 E96 E192"}, // 11k: 110 in all three fine series
        {{33, 0}, "E6 E12 E24"},       // 330 is no E192 value
        {{475, 1}, "E96 E192"},
        {{123, 1}, "E192"},
        {{920, 0}, "E192"}, // where E192 strays from its ideal step (919)
        {{4753, 0}, ""},
        {{0, 0}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(ESeriesHolding(c.value)), c.series) << DecimalCommaText(c.value);
}

} // namespace
