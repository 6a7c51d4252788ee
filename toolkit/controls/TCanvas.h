// The drawing surface of a windowless control.
//
// A control of ours may draw its look from a mouse handler or a property
// writer, outside Qt's paint cycle, and that drawing has to reach the screen
// at once and stay there. So the canvas keeps a persistent back buffer the
// size of the control: every operation paints into the buffer and then has
// Qt present the touched area straight away. A look drawn in many operations
// is drawn as one stroke instead: the areas are held back and presented
// together, in one repaint, when the stroke ends. The control's paintEvent
// only copies the buffer to the screen (after letting Paint draw into it
// when the repaint is the toolkit's own; see TGraphicControl).
//
// The canvas keeps its font, fill colour (brush), text colour (the font's
// colour) and line colour (pen) from one drawing to the next. Coordinates are
// the control's pixels with (0, 0) at its top-left; everything is clipped to
// the control. Drawing is aliased so fills and lines land on exact pixels.
// The buffer is kept in device pixels: at a scale of 2 a pixel of the control
// is two by two device pixels, each fill covers them whole, and text is drawn
// sharp at the screen's resolution.
// While the control has no parent or no size there is nothing to draw on and
// the operations do nothing.
#pragma once

#include "reading/Colors.h"
#include "toolkit/controls/TFont.h"
#include "toolkit/controls/TRect.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <initializer_list>

class QPainter;
class QWidget;
class TBitmap;

class TCanvas
{
public:
    explicit TCanvas(QWidget* control);

    TFont* Font() { return &font; }

    void SetBrushColor(TColor color) { brushColor = color; }
    void SetPenColor(TColor color) { penColor = color; }

    // Fills R in the brush colour; R's right and bottom edges are outside.
    void FillRect(const TRect& r);
    // Paints the one-pixel ring just inside R in the brush colour.
    void FrameRect(const TRect& r);

    // The extent of S written as one line in the canvas font.
    int TextWidth(const QString& s) const;
    int TextHeight(const QString& s) const;
    // Writes S as one line with its top-left corner at (x, y), in the font's
    // colour, each character cell backed by the brush colour. No wrapping;
    // '&' and the like are plain characters.
    void TextOut(int x, int y, const QString& s);

    // Lines in the pen colour from point to point, one pixel wide; the last
    // point itself is not painted.
    void Polyline(std::initializer_list<QPoint> points);

    // Copies the source rectangle of the bitmap into dest, scaled to dest's
    // size, painting every pixel of the transparent colour in the brush colour.
    void BrushCopy(const TRect& dest, const TBitmap& bitmap, const TRect& source,
                   TColor transparent);

    // What the control shows: the buffer (in device pixels, with the device
    // pixel ratio set), and the colour of one of the control's pixels.
    const QImage& Image() const { return image; }
    TColor Pixel(int x, int y) const;

    // For the control's paint handling. Inside a paint cycle Qt is already
    // putting the buffer on the screen, so drawing does not ask for it again.
    void BeginPaintCycle() { ++paintCycles; }
    void EndPaintCycle() { --paintCycles; }
    bool InPaintCycle() const { return paintCycles > 0; }
    // Between the two, what is drawn reaches the screen only when the
    // outermost stroke ends, all in one repaint (see TGraphicControl::TStroke).
    void BeginStroke() { ++strokes; }
    void EndStroke();
    bool InStroke() const { return strokes > 0; }
    // True while the canvas itself has Qt repaint to show what it drew.
    bool Presenting() const { return presenting; }
    // Copies the given part of the buffer onto the control.
    void PresentTo(QPainter& painter, const QRect& area) const;

private:
    bool HasSurface() const;
    void FitBufferToControl();
    void Show(const QRect& area);
    void PaintLine(QPainter& painter, QPoint from, QPoint to);

    QWidget* control;
    QImage image;
    TFont font;
    TColor brushColor = clWhite;
    TColor penColor = clBlack;
    int paintCycles = 0;
    int strokes = 0;
    // What the strokes under way have drawn, not yet on the screen.
    QRect held;
    bool presenting = false;
};
