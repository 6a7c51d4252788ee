#include "toolkit/input/TClickTracker.h"

#include "toolkit/input/ApplicationFilter.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the presses that reach the program's windows. Qt marks a press as
// the second of a double-click by time and distance alone and then sends the
// window a double-click event in its stead. When the first press of the pair
// went to another window (one that has closed since, typically) the
// double-click event is swallowed and the window gets the plain press it
// would have had.
class TDoubleClickFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (!resending) {
                earlierPressWindow = latestPressWindow;
                latestPressWindow = window;
            }
            return false;
        case QEvent::MouseButtonDblClick:
            if (earlierPressWindow == window)
                return false;
            ResendAsPress(window, static_cast<QMouseEvent*>(event));
            return true;
        default:
            return false;
        }
    }

private:
    void ResendAsPress(QWindow* window, const QMouseEvent* doubleClick)
    {
        QMouseEvent press(QEvent::MouseButtonPress, doubleClick->position(),
                          doubleClick->scenePosition(), doubleClick->globalPosition(),
                          doubleClick->button(), doubleClick->buttons(), doubleClick->modifiers(),
                          doubleClick->pointingDevice());
        press.setTimestamp(doubleClick->timestamp());
        // This press now starts a pair of its own.
        earlierPressWindow = nullptr;
        resending = true;
        QCoreApplication::sendEvent(window, &press);
        resending = false;
    }

    QPointer<QWindow> earlierPressWindow;
    QPointer<QWindow> latestPressWindow;
    bool resending = false;
};

} // namespace

void TClickTracker::Press(const QMouseEvent* event, bool secondOfDouble)
{
    if (event->button() != Qt::LeftButton)
        return;
    leftPressed = true;
    leftPressWasDouble = secondOfDouble;
}

bool TClickTracker::Release(const QWidget* control, const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const bool pressedHere = leftPressed && !leftPressWasDouble;
    leftPressed = false;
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

void CountDoubleClicksPerWindow()
{
    InstallApplicationFilterOnce<TDoubleClickFilter>();
}
