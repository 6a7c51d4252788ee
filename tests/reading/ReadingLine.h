// Test helpers: the reading line as the user reads it, and a reading made by
// clicking colours band by band.
#pragma once

#include "reading/Reading.h"

#include <initializer_list>
#include <string>

// A slot holding a single blank shows nothing, like an empty one; the others
// stand next to each other. Tolerance and temperature coefficient follow
// further right, written here after " | " when they show anything.
inline std::string ReadingLine(const TReading& reading)
{
    auto shown = [&](TReadingSlot slot) {
        const std::string& text = reading.Text(slot);
        return text == " " ? std::string() : text;
    };
    std::string line = "R= ";
    for (TReadingSlot slot : {rsDigitA, rsCommaAB, rsDigitB, rsCommaBC, rsDigitC, rsUnit})
        line += shown(slot);
    for (TReadingSlot slot : {rsTolerance, rsTempCoefficient}) {
        if (!shown(slot).empty())
            line += " | " + shown(slot);
    }
    return line;
}

// The reading after the user brought the tab of bandCount bands to the front
// (the program starts on three) and clicked, band by band from band 1, the
// colours given.
inline TReading ReadingAfter(int bandCount, std::initializer_list<TBandColor> colors)
{
    TReading reading;
    if (bandCount != 3)
        ResetReading(reading, bandCount);
    int band = 1;
    for (TBandColor color : colors)
        SelectBandColor(reading, bandCount, band++, color);
    return reading;
}
