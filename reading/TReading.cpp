/*
 * Stores the texts and marker colours and hands each accepted write to the one listener of its
 * kind. Slots and bands are checked before they index an array: a bad one reads as an empty text
 * or marker, and a write to it is dropped without a call.
 */
#include "reading/TReading.h"

#include "reading/BandColors.h"

#include <utility>

namespace {

bool IsValidSlot(TReadingSlot slot)
{
    return slot >= rsDigitA && slot <= rsTempCoefficient;
}

bool IsValidBand(int band)
{
    return band >= 1 && band <= MarkerCount;
}

const std::string& NoText()
{
    // Text returns a reference, so the empty string has to outlive the call.
    static const std::string empty;
    return empty;
}

} // namespace

TReading::TReading()
{
    // The program starts on three bands, which carry no tolerance band.
    texts[rsTolerance] = std::string(NoToleranceBandText);
    markers.fill(clBandEmpty);
}

const std::string& TReading::Text(TReadingSlot slot) const
{
    if (!IsValidSlot(slot))
        return NoText();
    return texts[slot];
}

void TReading::SetText(TReadingSlot slot, std::string text)
{
    if (!IsValidSlot(slot))
        return;
    texts[slot] = std::move(text);
    // The listener gets the stored string, as text has been moved from; calling Text there already
    // gives the new value.
    if (slotListener)
        slotListener(slot, texts[slot]);
}

TColor TReading::Marker(int band) const
{
    return IsValidBand(band) ? markers[band - 1] : clBandEmpty;
}

void TReading::SetMarker(int band, TColor color)
{
    if (!IsValidBand(band))
        return;
    markers[band - 1] = color;
    if (markerListener)
        markerListener(band, color);
}

void TReading::SetSlotListener(TSlotListener listener)
{
    slotListener = std::move(listener);
}

void TReading::SetMarkerListener(TMarkerListener listener)
{
    markerListener = std::move(listener);
}
