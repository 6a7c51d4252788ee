// The base of our windowless controls: a control that draws itself on a
// canvas of its own and takes the mouse, but never the keyboard focus.
//
// It turns Qt's widget events into the notifications the control classes
// are written against: Paint when the toolkit repaints, MouseDown, MouseUp
// and Click in the classic order, and MouseEnter/MouseLeave also while the
// mouse is captured. A control is created with an owner, which only decides
// its lifetime, and shows once SetParent gives it a parent.
#pragma once

#include "toolkit/controls/TCanvas.h"
#include "toolkit/controls/TFont.h"
#include "toolkit/input/TClickTracker.h"
#include "toolkit/input/TShiftState.h"

#include <QWidget>

class TGraphicControl : public QWidget
{
    Q_OBJECT

public:
    // The owner, when given, destroys the control when it is destroyed itself
    // (unless the control's parent has done so already).
    explicit TGraphicControl(QObject* owner = nullptr);
    ~TGraphicControl() override;

    QString Name() const { return objectName(); }
    void SetName(const QString& name) { setObjectName(name); }

    // Places the control on a parent's surface and shows it; null takes it off.
    virtual void SetParent(QWidget* parent);
    QWidget* Parent() const { return parentWidget(); }

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    int Tag() const { return tag; }
    void SetTag(int value) { tag = value; }

    QString Hint() const;
    void SetHint(const QString& hint);
    // Whether the hint is shown; turning it on or off stops taking the
    // parent's choice.
    bool ShowHint() const { return showHint; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return parentShowHint; }
    void SetParentShowHint(bool value) { parentShowHint = value; }

    // The control's font; any change schedules a repaint.
    TFont* Font() { return &font; }
    TCanvas* Canvas() { return &canvas; }

    // Schedules a repaint, which ends in Paint.
    void Invalidate();

    // For assistive technology: the control's name (empty for none), and for
    // a control that acts on a click, the press that does what a click does.
    virtual QString AccessibleCaption() const { return {}; }
    virtual bool Pressable() const { return false; }
    virtual void Press() {}

    // Raised when the pointer moves over the control, or anywhere while the
    // control holds the mouse.
    void SetOnMouseMove(TMouseMoveEvent handler) { onMouseMove = std::move(handler); }

protected:
    // Draws the control on its canvas. Called whenever the toolkit repaints it.
    virtual void Paint();

    // A press or release of a mouse button on the control (or, for a release,
    // anywhere while the control holds the mouse); x and y in its own pixels.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    // A completed click of the left button: pressed on the control and
    // released inside it, not the second press of a double-click.
    virtual void Click();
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
    void hideEvent(QHideEvent* event) override;

private:
    void Press(QMouseEvent* event, bool secondOfDouble);
    void PointerIsInside(bool inside);

    TCanvas canvas;
    TFont font;
    QObject* ownerLink = nullptr;
    TMouseMoveEvent onMouseMove;
    int tag = 0;
    bool showHint = false;
    bool parentShowHint = true;
    bool repaintPending = false;
    // Mouse bookkeeping: whether the pointer is over the control as far as
    // its MouseEnter/MouseLeave went, whether a mouse button is held on it
    // (Qt's implicit grab), and what the last left press was.
    bool pointerInside = false;
    bool captured = false;
    TClickTracker clicks;
};
