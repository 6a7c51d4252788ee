/*
 * Checks the lookup functions for resistor band colours against values written out by hand: names,
 * screen and caption colours, the role of each band, the colours a band may take and the text
 * fragments shown for them. One table of twelve colours drives the first two tests, once from band
 * colour to screen value and once back. The later tests call the functions by band count and band
 * position. The tests share only constant data, so they can run in any order.
 */
#include "reading/Reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ColourRow
{
    TBandColor color;
    const char* name;
    // Blue, green and red bytes from high to low: brown 0x003366 is red 0x66, green 0x33, blue 0.
    TColor value;
    TColor caption;
};

// Written out as the colour code reads, not taken from the program's tables.
const ColourRow ExpectedColours[] = {
    {bcBlack, "Černá", 0x000000, clWhite},       {bcBrown, "Hnědá", 0x003366, clWhite},
    {bcRed, "Červená", 0x0000FF, clWindowText},  {bcOrange, "Oranžová", 0x0066FF, clWindowText},
    {bcYellow, "Žlutá", 0x00FFFF, clWindowText}, {bcGreen, "Zelená", 0x00FF00, clWindowText},
    {bcBlue, "Modrá", 0xFF0000, clWhite},        {bcViolet, "Fialová", 0xFF00FF, clWindowText},
    {bcGrey, "Šedá", 0x666666, clWindowText},    {bcWhite, "Bílá", 0xFFFFFF, clWindowText},
    {bcGold, "Zlatá", 0x00CCFF, clWindowText},   {bcSilver, "Stříbrná", 0xCCCCCC, clWindowText},
};

TEST(BandColors, NamesValuesAndCaptionColours)
{
    for (const ColourRow& row : ExpectedColours) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BandColorName(row.color), row.name);
        EXPECT_EQ(BandColorValue(row.color), row.value);
        EXPECT_EQ(BandCaptionColor(row.color), row.caption);
    }
    // The empty marker is the body's grey and none of the band colours.
    EXPECT_EQ(clBandEmpty, 0x999999u);
    // A band colour equal to the empty marker would make the lookup from marker colour back to
    // band ambiguous.
    for (const ColourRow& row : ExpectedColours)
        EXPECT_NE(row.value, clBandEmpty);
}

// A marker's colour tells which band colour it shows; the empty marker and a
// colour of no band tell none.
TEST(BandColors, MarkerColourNamesItsBandColour)
{
    for (const ColourRow& row : ExpectedColours) {
        SCOPED_TRACE(row.name);
        // The way back works only while the twelve values differ from each other.
        EXPECT_EQ(BandColorOf(row.value), row.color);
    }
    EXPECT_EQ(BandColorOf(clBandEmpty), std::nullopt);
    EXPECT_EQ(BandColorOf(clGreen), std::nullopt); // the band's green is lime
    // One step below red's 0x0000FF: the match must be exact, not the nearest colour.
    EXPECT_EQ(BandColorOf(0x0000FE), std::nullopt);
}

TEST(BandColors, RolesAndDigitsPerBandCount)
{
    using Roles = std::vector<TBandRole>;
    const struct
    {
        int bandCount;
        Roles roles;
        // The number of brDigit entries in roles, so five bands give 3.
        int digits;
    } cases[] = {
        {3, {brDigit, brDigit, brMultiplier}, 2},
        {4, {brDigit, brDigit, brMultiplier, brTolerance}, 2},
        {5, {brDigit, brDigit, brDigit, brMultiplier, brTolerance}, 3},
        {6, {brDigit, brDigit, brDigit, brMultiplier, brTolerance, brTempCoefficient}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bandCount);
        const auto roles = BandRoles(c.bandCount);
        EXPECT_EQ(Roles(roles.begin(), roles.end()), c.roles);
        EXPECT_EQ(DigitCount(c.bandCount), c.digits);
        // Positions count from 1, so 0 and the one after the last band have no role.
        EXPECT_FALSE(BandRole(c.bandCount, 0));
        EXPECT_FALSE(BandRole(c.bandCount, c.bandCount + 1));
    }
    // 2 and 7 lie just outside the valid counts 3 to 6.
    for (int invalid : {-1, 0, 2, 7}) {
        EXPECT_TRUE(BandRoles(invalid).empty());
        EXPECT_EQ(DigitCount(invalid), 0);
        EXPECT_TRUE(ColorsOffered(invalid, 1).empty());
    }
}

// Joins the names in the order offered, so one comparison checks both choice and order. Each name
// is followed by a blank, hence the blank that ends every expected list.
std::string NamesOf(std::span<const TBandColor> colors)
{
    std::string names;
    for (TBandColor color : colors)
        names += std::string(BandColorName(color)) + " ";
    return names;
}

TEST(BandColors, ColoursOffered)
{
    const std::string firstDigit = "Hnědá Červená Oranžová Žlutá Zelená Modrá Fialová Šedá Bílá ";
    const std::string digit = "Černá " + firstDigit;
    const std::string multiplier = digit + "Zlatá Stříbrná ";
    const std::string tolerance = "Hnědá Červená Zelená Modrá Fialová Šedá Zlatá Stříbrná ";
    const std::string tempCoefficient = "Hnědá Červená Oranžová Žlutá Modrá Fialová Bílá ";

    EXPECT_EQ(NamesOf(ColorsOffered(3, 1)), firstDigit);
    EXPECT_EQ(NamesOf(ColorsOffered(4, 2)), digit);
    EXPECT_EQ(NamesOf(ColorsOffered(5, 3)), digit);
    // Position 3 is the multiplier of three bands but the third digit of five, so the list depends
    // on both arguments.
    EXPECT_EQ(NamesOf(ColorsOffered(3, 3)), multiplier);
    EXPECT_EQ(NamesOf(ColorsOffered(6, 4)), multiplier);
    EXPECT_EQ(NamesOf(ColorsOffered(4, 4)), tolerance);
    EXPECT_EQ(NamesOf(ColorsOffered(5, 5)), tolerance);
    EXPECT_EQ(NamesOf(ColorsOffered(6, 6)), tempCoefficient);
    EXPECT_TRUE(ColorsOffered(3, 4).empty());

    EXPECT_FALSE(IsColorOffered(6, 1, bcBlack));
    EXPECT_FALSE(IsColorOffered(6, 2, bcGold));
    EXPECT_FALSE(IsColorOffered(6, 6, bcGrey));
    EXPECT_TRUE(IsColorOffered(6, 6, bcWhite));
}

TEST(BandColors, TextFragments)
{
    const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The loop number is both the colour and the index into digits, so the enumerators must run
    // from black at 0 to white at 9 without a gap.
    for (int color = bcBlack; color <= bcWhite; ++color)
        EXPECT_EQ(DigitText(TBandColor(color)), digits[color]);
    EXPECT_FALSE(DigitText(bcGold));
    EXPECT_FALSE(DigitText(bcSilver));

    EXPECT_EQ(ToleranceText(bcGreen), "0,5%");
    EXPECT_EQ(ToleranceText(bcSilver), "10%");
    EXPECT_FALSE(ToleranceText(bcBlack));
    EXPECT_EQ(TempCoefficientText(bcOrange), "15 ppm/°C");
    EXPECT_EQ(TempCoefficientText(bcYellow), "25 ppm/°C");
    EXPECT_EQ(TempCoefficientText(bcWhite), "1 ppm/°C");
    EXPECT_FALSE(TempCoefficientText(bcGrey));

    // Every multiplier gives all three texts, each a comma, a blank or a unit.
    for (int digitsCount : {2, 3}) {
        for (int color = bcBlack; color <= bcSilver; ++color) {
            const auto texts = MultiplierTexts(TBandColor(color), digitsCount);
            // Stops the test here, as the lines below dereference the optional.
            ASSERT_TRUE(texts);
            for (std::string_view comma : {texts->commaBeforeNextToLast, texts->commaBeforeLast})
                EXPECT_TRUE(comma == " " || comma == ",") << comma;
            // Only the ending is fixed, which leaves room for a prefix before it.
            EXPECT_TRUE(texts->unit.ends_with("ohmů")) << texts->unit;
        }
    }
    EXPECT_FALSE(MultiplierTexts(bcRed, 4));
}

} // namespace
