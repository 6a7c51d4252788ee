#include "controls/TFlatButton.h"

#include <QApplication>
#include <QCursor>
#include <QPointer>

namespace {

constexpr TColor BevelLight = 0xEDF4F8;
constexpr TColor BevelDark = 0x4F4F4F;

} // namespace

TFlatButton::TFlatButton(QObject* owner) : TGraphicControl(owner)
{
    resize(86, 22);
    color = clBtnFace;
    colorOverCaption = clBlack;
    colorOver = 0x0ABED8;
    colorDown = 0x0ABED8;
    colorBorder = 0x828F99;
    // The button's font is its own from the start and never follows the
    // parent's.
    Font()->SetName(QStringLiteral("Arial"));
    Font()->SetColor(clBlack);
    enabled = true;
    showCaption = true;
}

void TFlatButton::SetParent(QWidget* parent)
{
    TGraphicControl::SetParent(parent);
    if (parent)
        caption = Name();
}

void TFlatButton::SetCaption(const QString& value)
{
    caption = value;
    Paint();
}

void TFlatButton::SetColor(TColor value)
{
    color = value;
    Paint();
}

void TFlatButton::SetColorBorder(TColor value)
{
    colorBorder = value;
    Paint();
}

void TFlatButton::SetShowCaption(bool value)
{
    showCaption = value;
    Paint();
}

void TFlatButton::SetGlyph(const TBitmap* bitmap)
{
    glyph.Assign(bitmap);
    Invalidate();
}

void TFlatButton::Paint()
{
    // Only a repaint hands the canvas the button's font; the looks the mouse
    // draws use the one it already holds.
    Canvas()->Font()->Assign(*Font());
    DrawLook(lkNormal);
}

void TFlatButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TGraphicControl::MouseDown(button, shift, x, y);
    if (button != mbLeft || !enabled)
        return;
    // The handler may close the form and with it the button.
    const QPointer<TFlatButton> alive(this);
    if (onMouseDown)
        onMouseDown(this, button, shift, x, y);
    if (alive)
        DrawLook(lkPressed);
}

void TFlatButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    TGraphicControl::MouseUp(button, shift, x, y);
    if (button != mbLeft || !enabled)
        return;
    const QPointer<TFlatButton> alive(this);
    if (onMouseUp)
        onMouseUp(this, button, shift, x, y);
    // The handlers run just before (the click's and this one) may have moved
    // things about: ask where the pointer is now, and what lies under it,
    // disabled controls included.
    if (alive && QApplication::widgetAt(QCursor::pos()) == this)
        DrawLook(lkHover);
}

void TFlatButton::Click()
{
    Paint();
    if (enabled)
        TGraphicControl::Click();
}

QAccessible::Role TFlatButton::AccessibleRole() const
{
    return enabled ? QAccessible::PushButton : QAccessible::Client;
}

void TFlatButton::MouseEnter()
{
    if (!enabled)
        return;
    DrawLook(lkHover);
    if (onMouseEnter)
        onMouseEnter(this);
}

void TFlatButton::MouseLeave()
{
    DrawLook(lkNormal);
    if (enabled && onMouseLeave)
        onMouseLeave(this);
}

void TFlatButton::DrawLook(TLook look)
{
    // The whole look reaches the screen at once, when it is done.
    const TStroke stroke(this);
    TCanvas* canvas = Canvas();
    const int w = Width();
    const int h = Height();

    switch (look) {
    case lkNormal:
        canvas->SetBrushColor(color);
        break;
    case lkHover:
        canvas->SetBrushColor(colorOver);
        break;
    case lkPressed:
        canvas->SetBrushColor(colorDown);
        break;
    }
    canvas->FillRect(Rect(1, 1, w - 1, h - 1));

    // The pressed look keeps whatever text colour the last drawing left, which
    // after the pointer came over is ColorOverCaption.
    if (look == lkNormal)
        canvas->Font()->SetColor(Font()->Color());
    else if (look == lkHover)
        canvas->Font()->SetColor(colorOverCaption);

    DrawContent(look == lkPressed ? 1 : 0);

    canvas->SetBrushColor(colorBorder);
    canvas->FrameRect(Rect(0, 0, w, h));

    if (look == lkHover)
        DrawBevel(BevelLight, BevelDark);
    else if (look == lkPressed)
        DrawBevel(BevelDark, BevelLight);
}

// The glyph, then the caption, centred together. Every "/ 2" truncates toward
// zero, which is what places the caption 3 or 4 pixels right of the glyph;
// shift moves everything for the pressed look.
void TFlatButton::DrawContent(int shift)
{
    TCanvas* canvas = Canvas();
    const int w = Width();
    const int h = Height();
    const int tw = canvas->TextWidth(caption);
    const int th = canvas->TextHeight(caption);

    if (glyph.Empty()) {
        if (showCaption)
            canvas->TextOut(w / 2 - tw / 2 + shift, h / 2 - th / 2 + shift, caption);
        return;
    }

    const int gw = glyph.Width();
    const int gh = glyph.Height();
    const int top = h / 2 - gh / 2 + shift;
    const int bottom = gh + h / 2 - gh / 2 + shift;
    // Beside a caption the destination is one column wider than the glyph,
    // so the copy stretches the glyph by that column.
    const TRect dest = showCaption
                           ? Rect(w / 2 - (gw + tw) / 2 - 1 + shift, top,
                                  gw + w / 2 - (gw + tw) / 2 + shift, bottom)
                           : Rect(w / 2 - gw / 2 + shift, top, gw + w / 2 - gw / 2 + shift, bottom);
    // The glyph's top-left pixel names its transparent colour, read afresh
    // each time since the picture may have changed in place.
    canvas->BrushCopy(dest, glyph, Rect(0, 0, gw, gh), glyph.Pixel(0, 0));
    if (showCaption)
        canvas->TextOut(w / 2 + (gw - tw) / 2 + 4 + shift, h / 2 - th / 2 + shift, caption);
}

// The four edges, lighter pair first, each line leaving out its end point;
// between them they cover the whole outer ring, hiding the frame.
void TFlatButton::DrawBevel(TColor topLeft, TColor bottomRight)
{
    TCanvas* canvas = Canvas();
    const int w = Width();
    const int h = Height();
    const auto drawTopLeft = [&] {
        canvas->SetPenColor(topLeft);
        canvas->Polyline({QPoint(0, h - 2), QPoint(0, 0)});
        canvas->Polyline({QPoint(0, 0), QPoint(w - 1, 0)});
    };
    const auto drawBottomRight = [&] {
        canvas->SetPenColor(bottomRight);
        canvas->Polyline({QPoint(w - 1, 0), QPoint(w - 1, h)});
        canvas->Polyline({QPoint(w, h - 1), QPoint(-1, h - 1)});
    };
    if (topLeft == BevelLight) {
        drawTopLeft();
        drawBottomRight();
    } else {
        drawBottomRight();
        drawTopLeft();
    }
}
