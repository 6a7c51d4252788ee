// TFlatButton: the program's flat push button, which draws itself.
//
// A caption, a picture (the glyph) or both on a face of one colour inside a
// one-pixel frame, in three looks: normal; hover (ColorOver face, raised
// bevel); pressed (ColorDown face, content one pixel right and down, sunken
// bevel). The button keeps no record of which look is on the screen: each
// mouse notification draws its look at once, and every repaint the toolkit
// asks for draws the normal look. It cannot take the keyboard focus.
#pragma once

#include "toolkit/controls/TBitmap.h"
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/look/SystemColors.h"

#include <QString>

#include <utility>

class TFlatButton : public TGraphicControl
{
    Q_OBJECT

public:
    // 86 x 22, the face in the button-face colour, an "Arial" font in black.
    // The owner only decides the lifetime; SetParent places the button.
    explicit TFlatButton(QObject* owner = nullptr);

    // Also makes the button's name its caption, without drawing, so a button
    // made in code reads "FlatButton1" until its caption is written.
    void SetParent(QWidget* parent) override;

    // The writers of Caption, Color, ColorBorder and ShowCaption draw the
    // normal look at once, even when the value does not change. The others
    // only store; the next drawing of a look that uses them shows them.
    QString Caption() const { return caption; }
    void SetCaption(const QString& value);
    TColor Color() const { return color; }
    void SetColor(TColor value);
    TColor ColorBorder() const { return colorBorder; }
    void SetColorBorder(TColor value);
    TColor ColorOverCaption() const { return colorOverCaption; }
    void SetColorOverCaption(TColor value) { colorOverCaption = value; }
    TColor ColorOver() const { return colorOver; }
    void SetColorOver(TColor value) { colorOver = value; }
    TColor ColorDown() const { return colorDown; }
    void SetColorDown(TColor value) { colorDown = value; }

    // Whether the button reacts to the mouse. It is the button's own: false
    // still leaves the control enabled for Qt, so it still shows the normal
    // look when the pointer leaves.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    bool ShowCaption() const { return showCaption; }
    void SetShowCaption(bool value);

    // The button's own bitmap, always the same one; changing it in place
    // shows at the next drawing. SetGlyph copies a picture into it (null
    // empties it) and schedules a repaint; the caller keeps its bitmap.
    TBitmap* Glyph() { return &glyph; }
    void SetGlyph(const TBitmap* bitmap);

    // A completed click draws the normal look, then raises OnClick while
    // Enabled is true.
    void Click() override;

    // Raised for a press and a release of the left button while Enabled is
    // true: OnMouseDown before the pressed look is drawn, OnMouseUp before
    // the hover look.
    void SetOnMouseDown(TMouseEvent handler) { onMouseDown = std::move(handler); }
    void SetOnMouseUp(TMouseEvent handler) { onMouseUp = std::move(handler); }
    // Raised after the hover look and after the normal look that the pointer
    // leaving draws, and only while Enabled is true.
    void SetOnMouseEnter(TNotifyEvent handler) { onMouseEnter = std::move(handler); }
    void SetOnMouseLeave(TNotifyEvent handler) { onMouseLeave = std::move(handler); }

    // A push button named by its caption to assistive technology while
    // Enabled is true; its press is a click.
    QAccessible::Role AccessibleRole() const override;
    QString AccessibleCaption() const override { return caption; }

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    enum TLook {
        lkNormal,
        lkHover,
        lkPressed
    };

    void DrawLook(TLook look);
    void DrawContent(int shift);
    void DrawBevel(TColor topLeft, TColor bottomRight);

    QString caption;
    TColor color;
    TColor colorBorder;
    TColor colorOverCaption;
    TColor colorOver;
    TColor colorDown;
    TMouseEvent onMouseDown;
    TMouseEvent onMouseUp;
    TNotifyEvent onMouseEnter;
    TNotifyEvent onMouseLeave;
    bool enabled;
    TBitmap glyph;
    bool showCaption;
};
