// A rectangle as the drawing code speaks of it: two corners, (Left, Top)
// inside and (Right, Bottom) just outside, so a fill of (0, 0)-(W, H) covers
// exactly W x H pixels. QRect counts its right and bottom edges inclusively,
// which invites off-by-one slips in pixel-exact drawing; this keeps the
// arithmetic in the form the layouts are written in.
#pragma once

#include <QRect>

struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;

    // The same pixels as a QRect; empty when the corners are crossed.
    QRect ToQRect() const { return Empty() ? QRect() : QRect(Left, Top, Width(), Height()); }
};

constexpr TRect Rect(int left, int top, int right, int bottom)
{
    return TRect{left, top, right, bottom};
}
