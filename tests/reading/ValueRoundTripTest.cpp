// Every reading line that the window can copy reads back to the colours it
// came from: every colour combination the grids offer, at every band count.
#include "ReadingLine.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct TRoundTrip
{
    int bandCount = 0;
    TReading reading;
    std::array<TBandColor, MaxBandCount> chosen{};
    long combinations = 0;
    long failures = 0;
    std::string firstFailures;
};

void Check(TRoundTrip& trip)
{
    ++trip.combinations;
    const std::string line = ReadingLineText(trip.reading);
    const TValueReadout readout = ReadValueText(line);
    std::string fault;
    if (const auto* refusal = std::get_if<TValueRefusal>(&readout)) {
        fault = RefusalText(*refusal);
    } else {
        const TBandsOutcome outcome =
            BandsForValue(std::get<TValueRequest>(readout), trip.bandCount);
        if (const auto* refusal = std::get_if<TValueRefusal>(&outcome)) {
            fault = RefusalText(*refusal);
        } else {
            const TValueBands& bands = std::get<TValueBands>(outcome);
            for (int band = 1; band <= trip.bandCount; ++band) {
                if (bands.colors[static_cast<std::size_t>(band - 1)] !=
                    trip.chosen[static_cast<std::size_t>(band - 1)])
                    fault = "band " + std::to_string(band) + " differs";
            }
        }
    }
    if (fault.empty())
        return;
    if (++trip.failures <= 10)
        trip.firstFailures +=
            "\n  " + line + " on " + std::to_string(trip.bandCount) + ": " + fault;
}

// Clicks each colour of the band in turn and goes on to the next band; the
// bands before stay as clicked, as in the window.
void ClickFrom(TRoundTrip& trip, int band)
{
    if (band > trip.bandCount) {
        Check(trip);
        return;
    }
    for (const TBandColor color : ColorsOffered(trip.bandCount, band)) {
        SelectBandColor(trip.reading, trip.bandCount, band, color);
        trip.chosen[static_cast<std::size_t>(band - 1)] = color;
        ClickFrom(trip, band + 1);
    }
}

TEST(ValueRoundTrip, EveryCopiedLineReadsBackToItsColours)
{
    long combinations = 0;
    for (int bandCount = MinBandCount; bandCount <= MaxBandCount; ++bandCount) {
        TRoundTrip trip;
        trip.bandCount = bandCount;
        trip.reading = ReadingAfter(bandCount, {});
        ClickFrom(trip, 1);
        EXPECT_EQ(trip.failures, 0) << trip.failures << " lines on " << bandCount
                                    << " bands do not read back, among them:" << trip.firstFailures;
        combinations += trip.combinations;
    }
    // 9 x 10 x 12 on three bands, x 8 on four; 9 x 10 x 10 x 12 x 8 on five, x 7 on six.
    EXPECT_EQ(combinations, 1080 + 8640 + 86400 + 604800);
}

} // namespace
