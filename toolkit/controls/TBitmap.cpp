#include "toolkit/controls/TBitmap.h"

#include "toolkit/look/PixelColor.h"
#include "toolkit/look/SystemLook.h"

#include <QPainter>

void TBitmap::SetSize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        image = QImage();
        return;
    }
    if (width == Width() && height == Height())
        return;
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!image.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image);
    }
    image = resized;
}

TColor TBitmap::Pixel(int x, int y) const
{
    if (!image.valid(x, y))
        return clBlack;
    return ToTColor(image.pixel(x, y));
}

void TBitmap::SetPixel(int x, int y, TColor color)
{
    if (image.valid(x, y))
        image.setPixel(x, y, ToQColor(color).rgb());
}

void TBitmap::Fill(TColor color)
{
    if (!image.isNull())
        image.fill(ToQColor(color));
}

void TBitmap::Assign(const TBitmap* source)
{
    image = source ? source->image : QImage();
}
