// A picture held in memory, such as a button's glyph. An empty bitmap has no
// pixels. Pixels are opaque colours; reading one out of range gives black.
// A bitmap is made from a Qt image, or empty.
#pragma once

#include "reading/Colors.h"

#include <QImage>

class TBitmap
{
public:
    TBitmap() = default;
    // The picture with every pixel made opaque; a null image makes it empty.
    explicit TBitmap(const QImage& picture);

    bool Empty() const { return image.isNull(); }
    int Width() const { return image.width(); }
    int Height() const { return image.height(); }

    TColor Pixel(int x, int y) const;

    // Copies the picture of source; no source (nullptr) empties this bitmap.
    void Assign(const TBitmap* source);

    // The picture as a Qt image, for drawing.
    const QImage& Image() const { return image; }

private:
    QImage image;
};
