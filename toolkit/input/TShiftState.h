// The keys and mouse buttons held when a mouse event happened, as a control
// hands them to the handlers a form assigns to it.
#pragma once

#include <cstdint>

// One member of a shift state; ssDouble marks the second press of a
// double-click.
enum TShiftStateItem {
    ssShift,
    ssAlt,
    ssCtrl,
    ssLeft,
    ssRight,
    ssMiddle,
    ssDouble
};

// A small set of TShiftStateItem.
class TShiftState
{
public:
    constexpr bool Contains(TShiftStateItem item) const { return (bits & Bit(item)) != 0; }
    constexpr TShiftState& Include(TShiftStateItem item)
    {
        bits |= Bit(item);
        return *this;
    }

private:
    static constexpr std::uint8_t Bit(TShiftStateItem item)
    {
        return static_cast<std::uint8_t>(1u << item);
    }

    std::uint8_t bits = 0;
};
