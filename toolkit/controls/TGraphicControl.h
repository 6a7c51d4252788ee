// The base of our windowless controls: a control that draws itself on a
// canvas of its own and takes the mouse, but never the keyboard focus.
//
// It turns Qt's widget events into the notifications the control classes
// are written against: Paint when the toolkit repaints, MouseDown, MouseUp
// and Click in the classic order (Click before the MouseUp of its release),
// and MouseEnter/MouseLeave also while the mouse is captured. A control is
// created with an owner, which only decides its lifetime, and shows once
// SetParent gives it a parent.
#pragma once

#include "toolkit/controls/TCanvas.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TFont.h"
#include "toolkit/input/EventHandlers.h"

class TGraphicControl : public TControl
{
    Q_OBJECT

public:
    // The owner, when given, destroys the control when it is destroyed itself
    // (unless the control's parent has done so already).
    explicit TGraphicControl(QObject* owner = nullptr);
    ~TGraphicControl() override;

    // The name and size the control's own drawing code speaks of.
    QString Name() const { return objectName(); }
    int Width() const { return width(); }
    int Height() const { return height(); }

    // Places the control on a parent's surface and shows it; null takes it off.
    virtual void SetParent(QWidget* parent);

    // The control's font; any change schedules a repaint.
    TFont* Font() { return &font; }
    TCanvas* Canvas() { return &canvas; }

    // Schedules a repaint, which ends in Paint.
    void Invalidate();

protected:
    // Draws the control on its canvas. Called whenever the toolkit repaints it.
    virtual void Paint();

    // A look drawn in one stroke, for as long as this lives: what the canvas
    // draws meanwhile reaches the screen when it ends, in one repaint, and
    // nothing of it shows before. A toolkit repaint that is pending when the
    // stroke begins (after Invalidate or a font change) is run first, so
    // that its Paint cannot land in the middle of the look. Strokes nest; in
    // the paint cycle they change nothing.
    class TStroke
    {
    public:
        explicit TStroke(TGraphicControl* control);
        TStroke(const TStroke&) = delete;
        TStroke& operator=(const TStroke&) = delete;
        ~TStroke();

    private:
        TGraphicControl* control;
    };

    // A press or release of the left, right or middle mouse button on the
    // control (or, for a release, anywhere while the control holds the
    // mouse); x and y in its own pixels. The second press of a double-click
    // comes with ssDouble in shift.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // The pointer has come over the control, or has left it.
    virtual void MouseEnter();
    virtual void MouseLeave();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Press(QMouseEvent* event);
    void PointerIsInside(bool inside);

    TCanvas canvas;
    TFont font;
    QObject* ownerLink = nullptr;
    bool repaintPending = false;
    // Mouse bookkeeping: whether the pointer is over the control as far as
    // its MouseEnter/MouseLeave went, and whether a mouse button is held on
    // it (Qt's implicit grab).
    bool pointerInside = false;
    bool captured = false;
};

// When a window comes back on the screen, the windowless controls in the part
// that shows again are repainted, whatever look they drew last. Once for the
// program, where the application is set up, before the first window; a
// second call does nothing.
void RepaintWindowlessControlsOnExpose();
