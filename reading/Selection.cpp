#include "reading/Selection.h"

#include <array>
#include <string>

namespace {

// The digits fill the digit slots from the right: the last digit always goes
// to rsDigitC, so a two-digit value starts one place further right.
TReadingSlot DigitSlot(int digits, int band)
{
    constexpr std::array<TReadingSlot, 3> digitSlots{rsDigitA, rsDigitB, rsDigitC};
    return digitSlots[3 - digits + band - 1];
}

// The order in which a reset writes the slots.
constexpr std::array<TReadingSlot, ReadingSlotCount> ResetOrder{
    rsDigitB, rsDigitC, rsUnit, rsCommaAB, rsCommaBC, rsTolerance, rsDigitA, rsTempCoefficient};

} // namespace

void SelectBandColor(TReading& reading, int bandCount, int band, TBandColor color)
{
    if (!IsColorOffered(bandCount, band, color))
        return;

    switch (*BandRole(bandCount, band)) {
    case brDigit:
        reading.SetText(DigitSlot(DigitCount(bandCount), band), std::string(*DigitText(color)));
        break;
    case brMultiplier: {
        const TMultiplierTexts texts = *MultiplierTexts(color, DigitCount(bandCount));
        reading.SetText(rsCommaAB, std::string(texts.commaBeforeNextToLast));
        reading.SetText(rsCommaBC, std::string(texts.commaBeforeLast));
        reading.SetText(rsUnit, std::string(texts.unit));
        break;
    }
    case brTolerance:
        reading.SetText(rsTolerance, std::string(*ToleranceText(color)));
        break;
    case brTempCoefficient:
        reading.SetText(rsTempCoefficient, std::string(*TempCoefficientText(color)));
        break;
    }
    reading.SetMarker(band, BandColorValue(color));
}

void ResetReading(TReading& reading, int bandCount)
{
    if (!IsValidBandCount(bandCount))
        return;

    for (const TReadingSlot slot : ResetOrder) {
        // Three bands have no tolerance column, so their tolerance text stands
        // until the next reset.
        if (slot == rsTolerance && bandCount == 3)
            reading.SetText(slot, std::string(NoToleranceBandText));
        else
            reading.SetText(slot, " ");
    }
    for (int band = 1; band <= MarkerCount; ++band)
        reading.SetMarker(band, clBandEmpty);
}
