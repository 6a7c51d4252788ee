// Clicks and double-clicks as the forms count them.
//
// A click is a press of the left button on a control and its release on the
// same control, while that control is still shown, enabled and the one under
// the pointer: a press whose control has been hidden meanwhile (its tab sheet
// left the front, say), or is covered or disabled, ends without a click. The second press of
// a double-click starts no click, so a double-click is one click and one
// double-click, never two clicks.
//
// Qt pairs two quick presses into a double-click wherever they land; here
// they pair only when both land on the same window, so the first click on a
// window that has just opened under the pointer is a click of its own.
#pragma once

class QMouseEvent;
class QWidget;

// What one control remembers of its last left press.
class TClickTracker
{
public:
    // A press delivered to the control; secondOfDouble when Qt delivered it
    // as the second press of a double-click.
    void Press(const QMouseEvent* event, bool secondOfDouble);
    // A release delivered to the control; true when it completes a click.
    bool Release(const QWidget* control, const QMouseEvent* event);
    // The control was hidden: a press held meanwhile ends without a click,
    // even if the control is shown again before the release.
    void Forget() { leftPressed = false; }

private:
    bool leftPressed = false;
    bool leftPressWasDouble = false;
};

// Makes Qt pair presses into double-clicks per window, for the whole
// program. Once, where the application is set up, before the first window;
// a second call does nothing.
void CountDoubleClicksPerWindow();
