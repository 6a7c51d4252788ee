#include "toolkit/Canvas.h"

#include "toolkit/Bitmap.h"
#include "toolkit/PixelColor.h"
#include "toolkit/SystemLook.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

TCanvas::TCanvas(QWidget* control) : control(control) {}

bool TCanvas::HasSurface() const
{
    return control->parentWidget() && control->width() > 0 && control->height() > 0;
}

void TCanvas::FitBufferToControl()
{
    // The buffer holds device pixels: at a scale of 2 it is twice the
    // control's size each way, so fills land on whole device pixels and text
    // is drawn at the screen's own resolution instead of being stretched.
    const qreal ratio = control->devicePixelRatioF();
    const QSize deviceSize(static_cast<int>(std::ceil(control->width() * ratio)),
                           static_cast<int>(std::ceil(control->height() * ratio)));
    if (image.size() == deviceSize && image.devicePixelRatio() == ratio)
        return;
    // Pixels outside the drawn parts stay transparent, so the parent shows
    // through as it would under a windowless control.
    QImage resized(deviceSize, QImage::Format_ARGB32_Premultiplied);
    resized.setDevicePixelRatio(ratio);
    resized.fill(Qt::transparent);
    if (!image.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image);
    }
    image = resized;
}

void TCanvas::Show(const QRect& area)
{
    const QRect visible = area & control->rect();
    if (paintCycles > 0 || visible.isEmpty())
        return;
    // repaint() rather than update(): the drawing must be on the screen
    // before the handler that made it returns, as a direct drawing would be.
    presenting = true;
    control->repaint(visible);
    presenting = false;
}

void TCanvas::PresentTo(QPainter& painter, const QRect& area) const
{
    if (image.isNull())
        return;
    const qreal ratio = image.devicePixelRatio();
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                        area.height() * ratio);
    painter.drawImage(QRectF(area), image, source);
}

TColor TCanvas::Pixel(int x, int y) const
{
    // The device pixel under the middle of the control's pixel.
    const qreal ratio = image.devicePixelRatio();
    const int deviceX = static_cast<int>(std::floor((x + 0.5) * ratio));
    const int deviceY = static_cast<int>(std::floor((y + 0.5) * ratio));
    if (x < 0 || y < 0 || !image.valid(deviceX, deviceY))
        return clBlack;
    return ToTColor(image.pixel(deviceX, deviceY));
}

void TCanvas::FillRect(const TRect& r)
{
    if (!HasSurface() || r.Empty())
        return;
    FitBufferToControl();
    {
        QPainter painter(&image);
        painter.fillRect(r.ToQRect(), ToQColor(brushColor));
    }
    Show(r.ToQRect());
}

void TCanvas::FrameRect(const TRect& r)
{
    if (r.Empty())
        return;
    FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1));
    FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
    FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom));
    FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
}

int TCanvas::TextWidth(const QString& s) const
{
    return QFontMetrics(font.ToQFont()).horizontalAdvance(s);
}

int TCanvas::TextHeight(const QString&) const
{
    // One line is as high as the font's cell, whatever characters it holds.
    return QFontMetrics(font.ToQFont()).height();
}

void TCanvas::TextOut(int x, int y, const QString& s)
{
    if (!HasSurface() || s.isEmpty())
        return;
    FitBufferToControl();
    const QFont qfont = font.ToQFont();
    const QFontMetrics metrics(qfont);
    const QRect cells(x, y, metrics.horizontalAdvance(s), metrics.height());
    {
        QPainter painter(&image);
        painter.fillRect(cells, ToQColor(brushColor));
        painter.setFont(qfont);
        painter.setPen(ToQColor(font.Color()));
        // drawText at a point writes one line and gives '&' no meaning.
        painter.drawText(QPoint(x, y + metrics.ascent()), s);
    }
    Show(cells);
}

void TCanvas::Polyline(std::initializer_list<QPoint> points)
{
    if (!HasSurface() || points.size() < 2)
        return;
    FitBufferToControl();
    QRect touched;
    const QPoint* previous = nullptr;
    QPainter painter(&image);
    for (const QPoint& point : points) {
        if (previous) {
            PaintLine(painter, *previous, point);
            touched |= QRect(*previous, QSize(1, 1)) | QRect(point, QSize(1, 1));
        }
        previous = &point;
    }
    painter.end();
    Show(touched);
}

// Bresenham's line from one point towards another, leaving out the second
// point so that consecutive lines meet without painting a corner twice.
// Each point is a pixel of the control, filled like FillRect fills one, so a
// line is exactly as wide as a frame drawn beside it at any scale.
void TCanvas::PaintLine(QPainter& painter, QPoint from, QPoint to)
{
    const QColor color = ToQColor(penColor);
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint at = from;
    while (at != to) {
        painter.fillRect(QRect(at, QSize(1, 1)), color);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
}

void TCanvas::BrushCopy(const TRect& dest, const TBitmap& bitmap, const TRect& source,
                        TColor transparent)
{
    if (!HasSurface() || dest.Empty() || source.Empty() || bitmap.Empty())
        return;
    FitBufferToControl();
    QImage picture =
        bitmap.Image().copy(source.ToQRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const TColor key = ToTColor(ToQColor(transparent).rgb());
    const QRgb fill = ToQColor(brushColor).rgb();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (ToTColor(picture.pixel(x, y)) == key)
                picture.setPixel(x, y, fill);
        }
    }
    {
        QPainter painter(&image);
        // Nearest-neighbour scaling: a stretched glyph keeps its exact colours.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(dest.ToQRect(), picture);
    }
    Show(dest.ToQRect());
}
