/*
 * Clicks colours through SelectBandColor, resets through ResetReading, and checks the slot texts,
 * band markers and listener calls that result. Columns holds the expected line for each selector,
 * built from literal tables, and one test clicks them all over a fixed starting reading. Further
 * tests follow worked examples, clicks out of order, combinations that must be refused, and
 * resets. A reading keeps its digits, commas, unit, tolerance and temperature coefficient in
 * separate slots, so a click has to replace its own slots and leave the others as they were.
 */
#include "ReadingLine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Band colours as the marker shows them, written out here on purpose.
constexpr TColor Brown = 0x003366;
// Red is in the lowest byte: 0x00CCFF means red 255, green 204, blue 0.
constexpr TColor Gold = 0x00CCFF;

// Every selector of a column, each clicked over the same starting reading,
// gives the line the user reads. The starting reading is 4, 7, red (and gold,
// brown where the tab has those bands): 4,7 or 47,0 kiloohmů.
struct ColumnCase
{
    const char* name;
    int bandCount;
    int band;
    std::vector<std::string> lines; // one per colour the band offers, in table order
};

// Gives one line per digit, set between before and after: "R= 4," and " kiloohmů | 20%" give "R=
// 4,0 kiloohmů | 20%" up to "R= 4,9 kiloohmů | 20%". Without zero there are nine lines instead of
// ten, as the first band offers no black.
std::vector<std::string> DigitLines(const std::string& before, const std::string& after,
                                    bool withZero)
{
    std::vector<std::string> lines;
    for (char digit = withZero ? '0' : '1'; digit <= '9'; ++digit)
        lines.push_back(before + digit + after);
    return lines;
}

// Works on its own copy of the values, so the shared tables below stay as they are for the next
// column.
std::vector<std::string> WithSuffix(std::vector<std::string> values, const std::string& suffix)
{
    for (std::string& value : values)
        value = "R= " + value + suffix;
    return values;
}

// Digits 4 and 7 under each multiplier, from black to white, then gold and silver. Each step from
// black to white is a factor of ten: red makes 47 x 100 = 4700, read as 4,7 kiloohmů. Gold and
// silver divide by 10 and 100, which gives 4,7 and ,47 ohmů.
const std::vector<std::string> TwoDigitReads{
    "47 ohmů",     "470 ohmů",     "4,7 kiloohmů", "47 kiloohmů", "470 kiloohmů", "4,7 Megaohmů",
    "47 Megaohmů", "470 Megaohmů", "4,7 Gigaohmů", "47 Gigaohmů", "4,7 ohmů",     ",47 ohmů"};
// The same multipliers after the digits 4, 7, 0. The third digit makes the value ten times larger,
// so red gives 470 x 100 = 47000, read as 47,0 kiloohmů, and the comma falls elsewhere than with
// two digits.
const std::vector<std::string> ThreeDigitReads{"470 ohmů",     "4,70 kiloohmů", "47,0 kiloohmů",
                                               "470 kiloohmů", "4,70 Megaohmů", "47,0 Megaohmů",
                                               "470 Megaohmů", "4,70 Gigaohmů", "47,0 Gigaohmů",
                                               "470 Gigaohmů", "47,0 ohmů",     "4,70 ohmů"};
// In the order of the colours offered: brown, red, green, blue, violet, grey, gold, silver. The
// percentages therefore do not rise or fall steadily.
const std::vector<std::string> Tolerances{"1%",   "2%",    "0,5%", "0,25%",
                                          "0,1%", "0,05%", "5%",   "10%"};
// For brown, red, orange, yellow, blue, violet and white; orange stands for 15 and yellow for 25,
// so these must not be sorted by size.
const std::vector<std::string> TempCoefficients{"100 ppm/°C", "50 ppm/°C", "15 ppm/°C", "25 ppm/°C",
                                                "10 ppm/°C",  "5 ppm/°C",  "1 ppm/°C"};

// Gives one line per tolerance, with after holding what follows it: nothing on four and five
// bands, the temperature coefficient on six.
std::vector<std::string> ToleranceLines(const std::string& value, const std::string& after)
{
    std::vector<std::string> lines;
    for (const std::string& tolerance : Tolerances)
        lines.push_back("R= " + value + " | " + tolerance + after);
    return lines;
}

// The starting colours of each tab, band 1 first.
const std::vector<TBandColor> FourSevenRed{bcYellow, bcViolet, bcRed};
const std::vector<TBandColor> FourSevenRedGold{bcYellow, bcViolet, bcRed, bcGold};
// The black third digit makes this 470 x 100, hence 47,0 kiloohmů where the four bands above read
// 4,7 kiloohmů.
const std::vector<TBandColor> FourSevenZeroRedGold{bcYellow, bcViolet, bcBlack, bcRed, bcGold};
const std::vector<TBandColor> FourSevenZeroRedGoldBrown{bcYellow, bcViolet, bcBlack,
                                                        bcRed,    bcGold,   bcBrown};

// The default stands for six bands, so a new band count in Columns needs its own case here.
const std::vector<TBandColor>& StartOf(int bandCount)
{
    switch (bandCount) {
    case 3:
        return FourSevenRed;
    case 4:
        return FourSevenRedGold;
    case 5:
        return FourSevenZeroRedGold;
    default:
        return FourSevenZeroRedGoldBrown;
    }
}

// One entry for each band of each tab, 3 + 4 + 5 + 6 = 18 in all. The lines of an entry must
// follow the order in which ColorsOffered lists the colours, because the test pairs them by index.
std::vector<ColumnCase> Columns()
{
    const std::string ppm = " | 100 ppm/°C";
    return {
        {"3 bands, band 1", 3, 1, DigitLines("R= ", ",7 kiloohmů | 20%", false)},
        {"3 bands, band 2", 3, 2, DigitLines("R= 4,", " kiloohmů | 20%", true)},
        {"3 bands, band 3", 3, 3, WithSuffix(TwoDigitReads, " | 20%")},
        {"4 bands, band 1", 4, 1, DigitLines("R= ", ",7 kiloohmů | 5%", false)},
        {"4 bands, band 2", 4, 2, DigitLines("R= 4,", " kiloohmů | 5%", true)},
        {"4 bands, band 3", 4, 3, WithSuffix(TwoDigitReads, " | 5%")},
        {"4 bands, band 4", 4, 4, ToleranceLines("4,7 kiloohmů", "")},
        {"5 bands, band 1", 5, 1, DigitLines("R= ", "7,0 kiloohmů | 5%", false)},
        {"5 bands, band 2", 5, 2, DigitLines("R= 4", ",0 kiloohmů | 5%", true)},
        {"5 bands, band 3", 5, 3, DigitLines("R= 47,", " kiloohmů | 5%", true)},
        {"5 bands, band 4", 5, 4, WithSuffix(ThreeDigitReads, " | 5%")},
        {"5 bands, band 5", 5, 5, ToleranceLines("47,0 kiloohmů", "")},
        {"6 bands, band 1", 6, 1, DigitLines("R= ", "7,0 kiloohmů | 5%" + ppm, false)},
        {"6 bands, band 2", 6, 2, DigitLines("R= 4", ",0 kiloohmů | 5%" + ppm, true)},
        {"6 bands, band 3", 6, 3, DigitLines("R= 47,", " kiloohmů | 5%" + ppm, true)},
        {"6 bands, band 4", 6, 4, WithSuffix(ThreeDigitReads, " | 5%" + ppm)},
        {"6 bands, band 5", 6, 5, ToleranceLines("47,0 kiloohmů", ppm)},
        {"6 bands, band 6", 6, 6,
         [] {
             // Built in place because only the sixth band varies the temperature coefficient;
             // value and tolerance stay at their starting texts.
             std::vector<std::string> lines;
             for (const std::string& tc : TempCoefficients)
                 lines.push_back("R= 47,0 kiloohmů | 5% | " + tc);
             return lines;
         }()},
    };
}

// Every selector of the table, found by its band count, band and colour.
TEST(SelectBandColor, EverySelectorGivesItsLine)
{
    int clicked = 0;
    for (const ColumnCase& column : Columns()) {
        SCOPED_TRACE(column.name);
        const auto offered = ColorsOffered(column.bandCount, column.band);
        // Stops the test on a mismatch, since offered is indexed below by the rows of
        // column.lines.
        ASSERT_EQ(offered.size(), column.lines.size());
        for (std::size_t row = 0; row < column.lines.size(); ++row) {
            const TBandColor color = offered[row];
            // New for each row, so no click can lean on what an earlier row left behind.
            TReading reading;
            // Three bands start on the 3-band tab; the others as after a reset.
            if (column.bandCount != 3)
                ResetReading(reading, column.bandCount);
            int band = 1;
            for (TBandColor start : StartOf(column.bandCount))
                SelectBandColor(reading, column.bandCount, band++, start);
            // The band already has its starting colour, so this click must also replace old texts.
            // Silver on band 3 of four, for example, has to take away the comma between 4 and 7 as
            // well as set the one before the 4.
            SelectBandColor(reading, column.bandCount, column.band, color);
            EXPECT_EQ(ReadingLine(reading), column.lines[row]) << BandColorName(color);
            EXPECT_EQ(reading.Marker(column.band), BandColorValue(color));
            ++clicked;
        }
    }
    // Catches a column left out of Columns: the grids hold 31 + 39 + 49 + 56 = 175 selectors, and
    // each must have been clicked once.
    EXPECT_EQ(clicked, SelectorCount);
}

TEST(SelectBandColor, WorkedExampleFourBands)
{
    TReading reading;
    ResetReading(reading, 4);
    SelectBandColor(reading, 4, 1, bcYellow);
    // With two digits, band 1 writes the second digit place and band 2 the third; the first place
    // stays blank.
    EXPECT_EQ(reading.Text(rsDigitB), "4");
    EXPECT_EQ(reading.Marker(1), clYellow);
    SelectBandColor(reading, 4, 2, bcViolet);
    EXPECT_EQ(reading.Text(rsDigitC), "7");
    EXPECT_EQ(reading.Marker(2), clFuchsia);
    SelectBandColor(reading, 4, 3, bcRed);
    // Red puts the comma between the 4 and the 7. The unused comma slot gets a blank, not an empty
    // text, and the unit brings its own leading blank.
    EXPECT_EQ(reading.Text(rsCommaAB), " ");
    EXPECT_EQ(reading.Text(rsCommaBC), ",");
    EXPECT_EQ(reading.Text(rsUnit), " kiloohmů");
    EXPECT_EQ(reading.Marker(3), clRed);
    SelectBandColor(reading, 4, 4, bcGold);
    EXPECT_EQ(reading.Text(rsTolerance), "5%");
    EXPECT_EQ(reading.Marker(4), Gold);
    EXPECT_EQ(ReadingLine(reading), "R= 4,7 kiloohmů | 5%");
    EXPECT_EQ(reading.Marker(5), clBandEmpty);
    EXPECT_EQ(reading.Marker(6), clBandEmpty);
}

TEST(SelectBandColor, WorkedExampleSixBands)
{
    TReading reading = ReadingAfter(6, {bcBrown, bcBlack, bcBlack, bcRed, bcBrown, bcBrown});
    // Three digits fill all three places: 1, 0, 0 with red is 100 x 100 = 10000, read as 10,0
    // kiloohmů.
    EXPECT_EQ(reading.Text(rsDigitA), "1");
    EXPECT_EQ(reading.Text(rsDigitB), "0");
    EXPECT_EQ(reading.Text(rsDigitC), "0");
    EXPECT_EQ(ReadingLine(reading), "R= 10,0 kiloohmů | 1% | 100 ppm/°C");
    const TColor markers[] = {Brown, clBlack, clBlack, clRed, Brown, Brown};
    for (int band = 1; band <= 6; ++band)
        EXPECT_EQ(reading.Marker(band), markers[band - 1]) << band;
}

TEST(SelectBandColor, OrderAndOverwrites)
{
    // A multiplier before the digits: its texts stand alone, and the digits
    // fill in around them later.
    TReading reading;
    SelectBandColor(reading, 3, 3, bcRed);
    EXPECT_EQ(ReadingLine(reading), "R= , kiloohmů | 20%");
    // The multiplier must not put anything into a digit slot, which still has the empty text of a
    // new reading.
    EXPECT_EQ(reading.Text(rsDigitB), "");
    SelectBandColor(reading, 3, 1, bcYellow);
    SelectBandColor(reading, 3, 2, bcViolet);
    EXPECT_EQ(ReadingLine(reading), "R= 4,7 kiloohmů | 20%");

    // Digits after the multiplier leave it alone: 470 ohmů, then 400 ohmů.
    reading = ReadingAfter(4, {bcYellow, bcViolet, bcBrown});
    // The digit slots hold only 4 and 7, so the final zero comes with the unit text. That is why
    // black on band 2 then gives 4, 0 and the same zero, 400 ohmů, without another click on the
    // multiplier.
    EXPECT_EQ(ReadingLine(reading), "R= 470 ohmů");
    SelectBandColor(reading, 4, 2, bcBlack);
    EXPECT_EQ(ReadingLine(reading), "R= 400 ohmů");
    EXPECT_EQ(reading.Marker(2), clBlack);

    // Silver then red: the comma in front of the first digit goes away.
    reading = ReadingAfter(4, {bcYellow, bcViolet, bcSilver});
    EXPECT_EQ(ReadingLine(reading), "R= ,47 ohmů");
    SelectBandColor(reading, 4, 3, bcRed);
    EXPECT_EQ(ReadingLine(reading), "R= 4,7 kiloohmů");
    // Each multiplier has to write both comma slots, even where it needs no comma; otherwise the
    // one silver set would remain and the line would read ,4,7.
    EXPECT_EQ(reading.Text(rsCommaAB), " ");
    EXPECT_EQ(reading.Marker(3), clRed);
}

TEST(SelectBandColor, WritesOnlyItsOwnSlotsAndMarker)
{
    // The 3- and 4-band tabs never touch the first digit place or the
    // temperature coefficient, nor a marker beyond their band count.
    TReading reading = ReadingAfter(6, {bcBrown, bcBlack, bcBlack, bcRed, bcBrown, bcBrown});
    // Clicks the whole 4-band grid without a reset in between, so the texts and markers from the
    // six bands are still there to be spoiled.
    for (const TSelector& selector : SelectorsOf(4))
        SelectBandColor(reading, 4, selector.band, selector.color);
    EXPECT_EQ(reading.Text(rsDigitA), "1");
    EXPECT_EQ(reading.Text(rsTempCoefficient), "100 ppm/°C");
    EXPECT_EQ(reading.Marker(5), Brown);
    EXPECT_EQ(reading.Marker(6), Brown);

    // Three bands never write the tolerance.
    TReading threeBands;
    // No reset here either: the 20% expected below is the one a new reading starts with.
    for (const TSelector& selector : SelectorsOf(3))
        SelectBandColor(threeBands, 3, selector.band, selector.color);
    EXPECT_EQ(threeBands.Text(rsTolerance), "20%");
    EXPECT_EQ(threeBands.Marker(4), clBandEmpty);
}

TEST(SelectBandColor, CombinationsNoSelectorOffersChangeNothing)
{
    const struct
    {
        const char* name;
        int bandCount;
        int band;
        // An int, so that the table can also list 12 and -1, which are no colours; the cast waits
        // until the call.
        int color;
    } cases[] = {
        {"black as first digit", 4, 1, bcBlack},
        {"gold as a digit", 5, 2, bcGold},
        {"grey as temperature", 6, 6, bcGrey},
        {"black as tolerance", 4, 4, bcBlack},
        {"band 0", 4, 0, bcRed},
        {"band beyond count", 3, 4, bcRed},
        {"two bands", 2, 1, bcRed},
        {"seven bands", 7, 1, bcRed},
        {"colour out of range", 6, 3, 12},
        {"negative colour", 6, 3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TReading reading = ReadingAfter(4, {bcYellow, bcViolet, bcRed, bcGold});
        int writes = 0;
        // Set after the starting clicks, so only the refused click is counted. A reading reports
        // even a write that changes nothing, so this also catches a rewrite of the same text,
        // which comparing the line would miss.
        reading.SetSlotListener([&](TReadingSlot, const std::string&) { ++writes; });
        reading.SetMarkerListener([&](int, TColor) { ++writes; });
        SelectBandColor(reading, c.bandCount, c.band, static_cast<TBandColor>(c.color));
        EXPECT_EQ(writes, 0);
        EXPECT_EQ(ReadingLine(reading), "R= 4,7 kiloohmů | 5%");
    }
}

TEST(ResetReading, FromAFullSixBandReading)
{
    for (int bandCount = 3; bandCount <= 6; ++bandCount) {
        SCOPED_TRACE(bandCount);
        // Starts from six bands whatever the new count, so digits, unit, tolerance, temperature
        // coefficient and all six markers have something to clear.
        TReading reading = ReadingAfter(6, {bcBrown, bcBlack, bcBlack, bcRed, bcBrown, bcBrown});

        std::vector<TReadingSlot> order;
        reading.SetSlotListener(
            [&](TReadingSlot slot, const std::string&) { order.push_back(slot); });
        std::vector<int> markers;
        reading.SetMarkerListener([&](int band, TColor) { markers.push_back(band); });
        ResetReading(reading, bandCount);

        // Three bands have no tolerance band to click, so the reset itself must supply 20%; on the
        // other tabs the slot stays blank until its band is clicked.
        const std::string tolerance = bandCount == 3 ? "20%" : " ";
        for (TReadingSlot slot :
             {rsDigitA, rsCommaAB, rsDigitB, rsCommaBC, rsDigitC, rsUnit, rsTempCoefficient})
            EXPECT_EQ(reading.Text(slot), " ") << slot;
        EXPECT_EQ(reading.Text(rsTolerance), tolerance);
        for (int band = 1; band <= 6; ++band)
            EXPECT_EQ(reading.Marker(band), clBandEmpty) << band;
        // The two blanks before the bar are right: one ends "R= " and the other begins the
        // separator.
        EXPECT_EQ(ReadingLine(reading), bandCount == 3 ? "R=  | 20%" : "R= ");

        // The slots in their fixed order, then the markers of bands 1 to 6.
        const std::vector<TReadingSlot> expectedOrder{rsDigitB,  rsDigitC,         rsUnit,
                                                      rsCommaAB, rsCommaBC,        rsTolerance,
                                                      rsDigitA,  rsTempCoefficient};
        // Comparing whole lists also shows that each slot is written exactly once, even where the
        // text was already a blank.
        EXPECT_EQ(order, expectedOrder);
        EXPECT_EQ(markers, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    }
}

TEST(ResetReading, InvalidBandCountChangesNothing)
{
    // 2 and 7 lie just outside the valid range of 3 to 6.
    for (int bandCount : {0, 2, 7}) {
        TReading reading = ReadingAfter(4, {bcYellow, bcViolet, bcRed, bcGold});
        ResetReading(reading, bandCount);
        EXPECT_EQ(ReadingLine(reading), "R= 4,7 kiloohmů | 5%");
        EXPECT_EQ(reading.Marker(1), clYellow);
    }
}

} // namespace
