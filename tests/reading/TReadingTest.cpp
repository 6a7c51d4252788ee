/*
 * Checks TReading by itself, without any colour selection: its starting texts and markers, what it
 * stores, and what it tells its two listeners. Texts are kept exactly as given, and band numbers
 * outside 1 to 6 neither store nor report anything.
 */
#include "reading/Reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TReading, StartsAsAThreeBandReading)
{
    const TReading reading;
    for (TReadingSlot slot :
         {rsDigitA, rsCommaAB, rsDigitB, rsCommaBC, rsDigitC, rsUnit, rsTempCoefficient})
        EXPECT_EQ(reading.Text(slot), "");
    // No tolerance band means ±20 %.
    EXPECT_EQ(reading.Text(rsTolerance), "20%");
    // Written as a number to pin the colour itself; the later tests compare with clBandEmpty.
    for (int band = 1; band <= 6; ++band)
        EXPECT_EQ(reading.Marker(band), 0x999999u);
}

TEST(TReading, StoresTextsAsWrittenAndTellsTheListener)
{
    TReading reading;
    // Shared by both listeners, so the order between slot and marker calls is checked too.
    std::vector<std::string> told;
    reading.SetSlotListener([&](TReadingSlot slot, const std::string& text) {
        told.push_back(std::to_string(slot) + "=" + text);
    });
    reading.SetMarkerListener([&](int band, TColor color) {
        told.push_back("marker" + std::to_string(band) + "=" + std::to_string(color));
    });

    reading.SetText(rsUnit, " kiloohmů");
    reading.SetText(rsCommaAB, " ");
    reading.SetText(rsCommaAB, " "); // an unchanged value is still passed on
    reading.SetMarker(3, 0x0000FF);

    EXPECT_EQ(reading.Text(rsUnit), " kiloohmů");
    EXPECT_EQ(reading.Text(rsCommaAB), " ");
    EXPECT_EQ(reading.Marker(3), 0x0000FFu);
    // Slots appear by number, rsUnit as 5 and rsCommaAB as 1, so reordering the enumeration breaks
    // this list.
    const std::vector<std::string> expected{"5= kiloohmů", "1= ", "1= ", "marker3=255"};
    EXPECT_EQ(told, expected);
}

TEST(TReading, BandsOutsideOneToSixAreIgnored)
{
    TReading reading;
    int writes = 0;
    reading.SetMarkerListener([&](int, TColor) { ++writes; });
    for (int band : {-1, 0, 7, 100}) {
        reading.SetMarker(band, 0x0000FF);
        // Asking for such a band gives the empty colour, even right after the attempt to set it.
        EXPECT_EQ(reading.Marker(band), clBandEmpty);
    }
    EXPECT_EQ(writes, 0);
    for (int band = 1; band <= 6; ++band)
        EXPECT_EQ(reading.Marker(band), clBandEmpty);
}

} // namespace
