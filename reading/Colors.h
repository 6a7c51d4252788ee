// Colour values shared by every layer of the program.
//
// A TColor is 0x00BBGGRR, red in the low byte. Values with the top byte 0x80
// are the system colours: they name a role (window text, button face) and the
// window toolkit decides what they look like on the platform at hand. The
// reading core names only the window text; the button-face colours belong to
// the toolkit (toolkit/look/SystemColors.h).
//
// This header is plain C++ so that the toolkit-free reading core and the GUI
// layers speak of colours the same way.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clGreen = 0x008000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clSystemColor = 0x80000000;
// The colour of text on a window: the caption colour of most selectors.
constexpr TColor clWindowText = clSystemColor | 8;

constexpr bool IsSystemColor(TColor color)
{
    return (color & 0xFF000000) == clSystemColor;
}

constexpr int RedOf(TColor color)
{
    return static_cast<int>(color & 0xFF);
}

constexpr int GreenOf(TColor color)
{
    return static_cast<int>((color >> 8) & 0xFF);
}

constexpr int BlueOf(TColor color)
{
    return static_cast<int>((color >> 16) & 0xFF);
}
