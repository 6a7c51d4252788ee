// Test helpers: the reading line as the user reads it, and a click on a
// selector by its panel name.
#pragma once

#include "reading/Reading.h"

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

// The selector of that panel number, or null.
inline const TSelector* FindSelector(int panel)
{
    for (const TSelector& selector : Selectors) {
        if (selector.panel == panel)
            return &selector;
    }
    return nullptr;
}

// What a click on the panel does: its tab's band count, its column, its colour.
inline void ClickPanel(TReading& reading, int panel)
{
    const TSelector* selector = FindSelector(panel);
    if (selector)
        SelectBandColor(reading, selector->bandCount, selector->band, selector->color);
}
