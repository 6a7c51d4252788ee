#include "toolkit/controls/TCanvas.h"

#include "toolkit/controls/TBitmap.h"
#include "toolkit/look/PixelColor.h"
#include "toolkit/look/SystemLook.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// One line of text as the canvas writes it. Qt measures and draws a tab as a
// jump to the next tab stop; the canvas gives no character a meaning of its
// own, so a tab is written as the font's glyph for it, like any other
// character. The line is cut at its tabs: the runs between them go through
// Qt's text drawing, each tab is drawn from the font's character map.
class TTextLine
{
public:
    TTextLine(const QFont& font, const QString& text) : metrics(font)
    {
        int x = 0;
        qsizetype from = 0;
        while (from <= text.size()) {
            qsizetype tab = text.indexOf(QLatin1Char('\t'), from);
            if (tab < 0)
                tab = text.size();
            if (tab > from) {
                const QString run = text.mid(from, tab - from);
                pieces.push_back({run, x});
                x += metrics.horizontalAdvance(run);
            }
            if (tab < text.size()) {
                if (!tabFont.isValid())
                    TakeTabGlyph(font);
                pieces.push_back({QString(), x});
                x += tabAdvance;
            }
            from = tab + 1;
        }
        width = x;
    }

    int Width() const { return width; }

    // Draws the line with its cells' top-left corner at (x, y) and returns
    // the area its ink may cover, which can reach past the cells (an italic
    // overhang, a negative bearing).
    QRect Draw(QPainter& painter, int x, int y) const
    {
        const int baseline = y + metrics.ascent();
        QRectF ink;
        for (const TPiece& piece : pieces) {
            const QPointF origin(x + piece.x, baseline);
            if (piece.text.isEmpty()) {
                painter.drawGlyphRun(origin, tabRun);
                ink |= tabFont.boundingRect(tabRun.glyphIndexes().constFirst()).translated(origin);
            } else {
                painter.drawText(origin, piece.text);
                ink |= QRectF(metrics.boundingRect(piece.text)).translated(origin);
            }
        }
        if (ink.isEmpty())
            return QRect();
        // A pixel of slack on every side for anti-aliased edges.
        return ink.toAlignedRect().adjusted(-1, -1, 1, 1);
    }

private:
    struct TPiece
    {
        QString text; // empty for a tab
        int x;
    };

    void TakeTabGlyph(const QFont& font)
    {
        tabFont = QRawFont::fromFont(font);
        const QList<quint32> glyphs = tabFont.glyphIndexesForString(QStringLiteral("\t"));
        const QList<QPointF> advances = tabFont.advancesForGlyphIndexes(glyphs);
        tabRun.setRawFont(tabFont);
        tabRun.setGlyphIndexes(glyphs);
        tabRun.setPositions({QPointF(0, 0)});
        tabAdvance = advances.isEmpty() ? 0 : qRound(advances.constFirst().x());
    }

    QFontMetrics metrics;
    std::vector<TPiece> pieces;
    QRawFont tabFont;
    QGlyphRun tabRun;
    int tabAdvance = 0;
    int width = 0;
};

} // namespace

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

void TCanvas::EndStroke()
{
    if (--strokes > 0 || held.isEmpty())
        return;
    const QRect area = held;
    held = QRect();
    Show(area);
}

void TCanvas::Show(const QRect& area)
{
    const QRect visible = area & control->rect();
    if (paintCycles > 0 || visible.isEmpty())
        return;
    if (strokes > 0) {
        held |= visible;
        return;
    }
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
    // The four sides reach the screen together.
    BeginStroke();
    FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1));
    FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
    FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom));
    FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
    EndStroke();
}

int TCanvas::TextWidth(const QString& s) const
{
    return TTextLine(font.ToQFont(), s).Width();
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
    const TTextLine line(qfont, s);
    const QRect cells(x, y, line.Width(), QFontMetrics(qfont).height());
    QRect ink;
    {
        QPainter painter(&image);
        painter.fillRect(cells, ToQColor(brushColor));
        painter.setFont(qfont);
        painter.setPen(ToQColor(font.Color()));
        // drawText at a point writes one line and gives '&' no meaning.
        ink = line.Draw(painter, x, y);
    }
    Show(cells | ink);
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
