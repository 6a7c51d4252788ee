/*
 * Checks the grids that SelectorsOf returns: their sizes, that each selector carries the band
 * count of its grid, and that bands and colours come in a fixed order. Band counts 2 and 7, just
 * outside the range, give an empty grid.
 */
#include "reading/Selectors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Selectors, OneGridPerBandCount)
{
    // The sizes are sums over the bands: 9 + 10 + 12 = 31, with 8 tolerances 39; 9 + 10 + 10 + 12
    // + 8 = 49, with 7 temperature coefficients 56.
    EXPECT_EQ(SelectorsOf(3).size(), 31u);
    EXPECT_EQ(SelectorsOf(4).size(), 39u);
    EXPECT_EQ(SelectorsOf(5).size(), 49u);
    EXPECT_EQ(SelectorsOf(6).size(), 56u);
    EXPECT_TRUE(SelectorsOf(2).empty());
    EXPECT_TRUE(SelectorsOf(7).empty());
    for (int bandCount = 3; bandCount <= 6; ++bandCount) {
        for (const TSelector& selector : SelectorsOf(bandCount))
            EXPECT_EQ(selector.bandCount, bandCount);
    }
}

// Band by band, the colour names top to bottom, written out here.
TEST(Selectors, ColumnsInColourOrder)
{
    const std::string firstDigit = "Hnědá Červená Oranžová Žlutá Zelená Modrá Fialová Šedá Bílá ";
    const std::string digit = "Černá " + firstDigit;
    const std::string multiplier = digit + "Zlatá Stříbrná ";
    const std::string tolerance = "Hnědá Červená Zelená Modrá Fialová Šedá Zlatá Stříbrná ";
    const std::string tempCoefficient = "Hnědá Červená Oranžová Žlutá Modrá Fialová Bílá ";
    // Bands a tab lacks stay empty strings, so a selector on a band beyond the count shows up as a
    // difference below.
    const std::string columns[][6] = {
        {firstDigit, digit, multiplier},
        {firstDigit, digit, multiplier, tolerance},
        {firstDigit, digit, digit, multiplier, tolerance},
        {firstDigit, digit, digit, multiplier, tolerance, tempCoefficient},
    };
    for (int bandCount = 3; bandCount <= 6; ++bandCount) {
        std::string names[6];
        int lastBand = 0;
        for (const TSelector& selector : SelectorsOf(bandCount)) {
            EXPECT_GE(selector.band, lastBand) << "bands in order";
            lastBand = selector.band;
            names[selector.band - 1] += std::string(BandColorName(selector.color)) + " ";
        }
        for (int band = 1; band <= 6; ++band)
            EXPECT_EQ(names[band - 1], columns[bandCount - 3][band - 1])
                << bandCount << " bands, band " << band;
    }
}

} // namespace
