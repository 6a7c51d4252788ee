// Clicks and double-clicks as the forms count them.
//
// A click is a press of the left button on a control and its release on the
// same control, while that control is still shown, enabled and the one under
// the pointer: a press whose control has been hidden meanwhile (its tab sheet
// left the front, say), or is covered or disabled, ends without a click. The
// second press of a double-click starts no click, so a double-click is one
// click and one double-click, never two clicks.
//
// Two presses pair into a double-click here only when the control took both:
// the second comes within the desktop's double-click time and distance of
// the first, the first was not dragged away before its release, and it was
// not itself the second of a pair. Qt pairs two
// quick presses wherever they went, also when the first went to another
// window (one that has closed since) or to none at all (a window that a
// closing dialog still blocked): its double-click event then counts here as
// the plain press it is for this control, and the press after it can still
// make the double-click with it.
#pragma once

#include <QPoint>
#include <QtGlobal>

#include <optional>

class QMouseEvent;
class QWidget;

// What one control remembers of its left presses.
class TClickTracker
{
public:
    // A press delivered to the control, as a press or as Qt's double-click
    // event alike; true when it is the second press of a double-click on
    // this control.
    bool Press(const QMouseEvent* event);
    // A release delivered to the control; true when it completes a click.
    bool Release(const QWidget* control, const QMouseEvent* event);
    // The control was hidden: a press held meanwhile ends without a click,
    // even if the control is shown again before the release, and the next
    // press pairs with none before.
    void Forget();

private:
    struct TFirstPress
    {
        quint64 time;
        QPoint at; // on the screen
    };

    bool leftPressed = false;
    bool leftPressWasDouble = false;
    // The last left press here, while the next one may pair with it.
    std::optional<TFirstPress> firstPress;
};
