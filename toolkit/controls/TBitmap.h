// A picture held in memory, such as a button's glyph. An empty bitmap has no
// pixels. Pixels are opaque colours; reading one out of range gives black.
#pragma once

#include "reading/Colors.h"

#include <QImage>

class TBitmap
{
public:
    TBitmap() = default;

    bool Empty() const { return image.isNull(); }
    int Width() const { return image.width(); }
    int Height() const { return image.height(); }

    // A new size empties nothing but loses what lay outside it; new pixels
    // are white. A zero width or height makes the bitmap empty.
    void SetSize(int width, int height);

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);
    // Paints every pixel in one colour.
    void Fill(TColor color);

    // Copies the picture of source; no source (nullptr) empties this bitmap.
    void Assign(const TBitmap* source);

    // The picture as a Qt image, for drawing.
    const QImage& Image() const { return image; }

private:
    QImage image;
};
