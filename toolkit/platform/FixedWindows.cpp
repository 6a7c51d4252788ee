#include "toolkit/platform/FixedWindows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// A compositor that turns the window's requests down sends no new state; the
// window draws again after this long all the same.
constexpr int LongestHoldMs = 1000;

constexpr const char* HeldProperty = "odpornikHeldMaximized";

class TFixedWindowsFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Straight from the state change, before the window can draw again.
        if (event->type() == QEvent::WindowStateChange && watched->isWidgetType())
            StateChanged(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void StateChanged(QWidget* window)
    {
        if (!window->isWindow() || window->minimumSize() != window->maximumSize())
            return;
        const Qt::WindowStates states = window->windowState();
        if (states & Qt::WindowMaximized) {
            // The compositor takes any frame now for the full size it gave.
            Hold(window);
            window->windowHandle()->setWindowStates(Qt::WindowFullScreen);
        } else if (states & Qt::WindowFullScreen) {
            // Asked for normal only after a frame in the full-screen state:
            // until then the compositor holds the window for normal still
            // and would see nothing to change.
            Resume(window);
            window->repaint();
            window->windowHandle()->setWindowStates(Qt::WindowNoState);
        } else {
            Resume(window);
        }
    }

    // Each hold has its number, so that the time limit of an earlier one
    // cannot end a later one.
    static void Hold(QWidget* window)
    {
        window->setUpdatesEnabled(false);
        const int hold = ++holds;
        window->setProperty(HeldProperty, hold);
        QTimer::singleShot(LongestHoldMs, window, [window, hold] {
            if (window->property(HeldProperty).toInt() == hold)
                Resume(window);
        });
    }

    static void Resume(QWidget* window)
    {
        if (!window->property(HeldProperty).isValid())
            return;
        window->setProperty(HeldProperty, QVariant());
        window->setUpdatesEnabled(true);
    }

    static inline int holds = 0;
};

} // namespace

void KeepFixedWindowsNormal()
{
    static TFixedWindowsFilter* filter = nullptr;
    if (filter || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    filter = new TFixedWindowsFilter(qApp);
    qApp->installEventFilter(filter);
}
