// The state of the reading display: eight text slots on the reading line and
// the colours of the six band markers on the resistor picture.
//
// The reading knows nothing of windows. A window binds itself by listening to
// every write; nothing is buffered or derived, each write is passed on as it is.
#pragma once

#include "reading/Colors.h"

#include <array>
#include <functional>
#include <string>

// The slots in their order on the line, left to right.
enum TReadingSlot {
    rsDigitA,
    rsCommaAB,
    rsDigitB,
    rsCommaBC,
    rsDigitC,
    rsUnit,
    rsTolerance,
    rsTempCoefficient
};

constexpr int ReadingSlotCount = 8;
constexpr int MarkerCount = 6;

class TReading
{
public:
    using TSlotListener = std::function<void(TReadingSlot slot, const std::string& text)>;
    using TMarkerListener = std::function<void(int band, TColor color)>;

    // The initial reading: every slot empty but the tolerance, which holds the
    // tolerance of a resistor without a tolerance band; every marker empty.
    TReading();

    const std::string& Text(TReadingSlot slot) const;
    void SetText(TReadingSlot slot, std::string text);

    // Bands 1 to 6. Any other band number reads as clBandEmpty and is not written.
    TColor Marker(int band) const;
    void SetMarker(int band, TColor color);

    // Told of every write, also of one that leaves the value as it was.
    void SetSlotListener(TSlotListener listener);
    void SetMarkerListener(TMarkerListener listener);

private:
    std::array<std::string, ReadingSlotCount> texts;
    std::array<TColor, MarkerCount> markers;
    TSlotListener slotListener;
    TMarkerListener markerListener;
};
