/*
 * Holds the picture in one 32-bit format, converted once on construction, so a pixel read needs
 * only a bounds check.
 */
#include "toolkit/controls/TBitmap.h"

#include "toolkit/look/PixelColor.h"

TBitmap::TBitmap(const QImage& picture)
{
    if (!picture.isNull())
        image = picture.convertToFormat(QImage::Format_RGB32);
}

TColor TBitmap::Pixel(int x, int y) const
{
    if (!image.valid(x, y))
        return clBlack;
    return ToTColor(image.pixel(x, y));
}

void TBitmap::Assign(const TBitmap* source)
{
    image = source ? source->image : QImage();
}
