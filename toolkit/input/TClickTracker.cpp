#include "toolkit/input/TClickTracker.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

bool TClickTracker::Press(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPoint at = event->globalPosition().toPoint();
    // Time stamps count milliseconds and wrap around; the difference does not
    // mind.
    const bool second =
        firstPress && event->timestamp() - firstPress->time <=
                          static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
        (at - firstPress->at).manhattanLength() <= hints->mouseDoubleClickDistance();
    // A third quick press starts a pair of its own.
    if (second)
        firstPress.reset();
    else
        firstPress = TFirstPress{event->timestamp(), at};
    leftPressed = true;
    leftPressWasDouble = second;
    return second;
}

bool TClickTracker::Release(const QWidget* control, const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const bool pressedHere = leftPressed && !leftPressWasDouble;
    leftPressed = false;
    // A press dragged away from where it was pressed pairs with nothing, as
    // Qt has it.
    if (firstPress && (event->globalPosition().toPoint() - firstPress->at).manhattanLength() >
                          QGuiApplication::styleHints()->mouseDoubleClickDistance())
        firstPress.reset();
    if (!pressedHere || !control->isVisible() || !control->isEnabled())
        return false;
    // Qt hands the release to the control that took the press, wherever the
    // pointer is now and whatever has happened to the control meanwhile.
    const QPoint at = event->position().toPoint();
    if (!control->rect().contains(at))
        return false;
    const QWidget* window = control->window();
    const QWidget* under = window->childAt(control->mapTo(window, at));
    return under == control || control->isAncestorOf(under);
}

void TClickTracker::Forget()
{
    leftPressed = false;
    firstPress.reset();
}
