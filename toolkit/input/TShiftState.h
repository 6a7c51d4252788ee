// The handler types and mouse vocabulary of the window toolkit: what a
// control passes to the handlers a form assigns to it.
//
// A handler is a plain callable bound by the form; an unassigned (empty) one
// is skipped. The sender is always the control that raises the event.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

class QObject;

enum TMouseButton {
    mbLeft,
    mbRight,
    mbMiddle
};

// One member of a shift state: the keys and mouse buttons held when a mouse
// event happened, and ssDouble on the second press of a double-click.
enum TShiftStateItem {
    ssShift,
    ssAlt,
    ssCtrl,
    ssLeft,
    ssRight,
    ssMiddle,
    ssDouble
};

// A small set of TShiftStateItem, written like the set it stands for:
// TShiftState{ssLeft, ssDouble}.Contains(ssDouble).
class TShiftState
{
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::initializer_list<TShiftStateItem> items)
    {
        for (const TShiftStateItem item : items)
            Include(item);
    }

    constexpr bool Contains(TShiftStateItem item) const { return (bits & Bit(item)) != 0; }
    constexpr bool Empty() const { return bits == 0; }
    constexpr TShiftState& Include(TShiftStateItem item)
    {
        bits |= Bit(item);
        return *this;
    }
    constexpr TShiftState& Exclude(TShiftStateItem item)
    {
        bits &= static_cast<std::uint8_t>(~Bit(item));
        return *this;
    }

    friend constexpr bool operator==(TShiftState, TShiftState) = default;

private:
    static constexpr std::uint8_t Bit(TShiftStateItem item)
    {
        return static_cast<std::uint8_t>(1u << item);
    }

    std::uint8_t bits = 0;
};

using TNotifyEvent = std::function<void(QObject* sender)>;
using TMouseEvent =
    std::function<void(QObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(QObject* sender, TShiftState shift, int x, int y)>;
