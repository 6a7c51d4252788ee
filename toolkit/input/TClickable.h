// The program's controls turn mouse presses into clicks here, once for the
// two widget classes they build on: QWidget for the controls that draw
// themselves (TControl), QLabel for the link labels, which screen readers
// are to read as Qt's own labels. A press and its release on the control
// become a click as TClickTracker counts them; the second press of a
// double-click starts none. That a double-click pairs two presses on one
// window only is CountDoubleClicksPerWindow's doing (TClickTracker.h).
//
// The press and release go on to the widget class afterwards, which leaves
// them to the control's parent; a double-click's second press stops here.
#pragma once

#include "toolkit/input/EventHandlers.h"
#include "toolkit/input/TClickTracker.h"

#include <QHideEvent>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

template <class TWidget> class TClickable : public TWidget
{
public:
    explicit TClickable(QWidget* parent) : TWidget(parent) {}

    // Raised for a click, the left button pressed and released on the
    // control, with the control as sender.
    void SetOnClick(TNotifyEvent handler) { onClick = std::move(handler); }
    bool Clickable() const { return static_cast<bool>(onClick); }

    // What a click does, also for a click that comes from elsewhere than the
    // mouse (the press action of assistive technology).
    virtual void Click()
    {
        if (onClick)
            onClick(this);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        PressToClick(event, false);
        TWidget::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { PressToClick(event, true); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (ReleaseToClick(event))
            TWidget::mouseReleaseEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        // A press held meanwhile ends without a click.
        clicks.Forget();
        TWidget::hideEvent(event);
    }

    // For a control that handles its own presses and releases: counts one
    // (secondOfDouble when Qt delivered it as a double-click), and on the
    // release that completes a click runs Click. False when Click's handler
    // has destroyed the control (it may close the form).
    void PressToClick(const QMouseEvent* event, bool secondOfDouble)
    {
        clicks.Press(event, secondOfDouble);
    }
    bool ReleaseToClick(const QMouseEvent* event)
    {
        if (!clicks.Release(this, event))
            return true;
        const QPointer<QWidget> alive(this);
        Click();
        return !alive.isNull();
    }

private:
    TClickTracker clicks;
    TNotifyEvent onClick;
};
