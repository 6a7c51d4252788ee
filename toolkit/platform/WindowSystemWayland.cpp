// Wayland, through Qt's Wayland platform. The compositor places the windows
// and moves the focus, and is told of a fixed size by Qt's equal minimum and
// maximum sizes; there is no shell of its own (addresses open through Qt).
//
// Yet it may still maximise a window of a fixed size or make it fill the
// screen: weston does on Super+Shift+M and Super+Shift+F, and on the
// maximise button that Qt 6.4 draws in its own title bar whatever the
// window's flags. Qt answers such a request at once, keeps the window's size,
// and the compositor is entitled to end the connection over the next frame:
// weston does, "xdg_surface geometry (455 x 567) does not match the
// configured maximized state".
//
// So a fixed window that finds itself maximised draws nothing and asks to be
// made full-screen instead, the one state in which a window may be smaller
// than the screen; once full-screen, it draws a frame and asks to be normal
// again. A compositor that made it full-screen in the first place gets the
// same answer. Its size never changes. (The plain back end's way of putting a
// window back to its own size would have it draw at the wrong size in
// between, which the compositor takes for a protocol error.)
#include "toolkit/platform/WindowSystemBackEnds.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// A compositor that turns the window's requests down sends no new state; the
// window draws again after this long all the same.
constexpr int LongestHoldMs = 1000;

class TFixedWindowHold : public QObject
{
public:
    explicit TFixedWindowHold(QWidget* window) : QObject(window), window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Straight from the state change, before the window can draw again.
        if (event->type() == QEvent::WindowStateChange)
            StateChanged();
        return false;
    }

private:
    void StateChanged()
    {
        const Qt::WindowStates states = window->windowState();
        if (states & Qt::WindowMaximized) {
            // The compositor takes any frame now for the full size it gave.
            Hold();
            window->windowHandle()->setWindowStates(Qt::WindowFullScreen);
        } else if (states & Qt::WindowFullScreen) {
            // Asked for normal only after a frame in the full-screen state:
            // until then the compositor holds the window for normal still
            // and would see nothing to change.
            Resume();
            window->repaint();
            window->windowHandle()->setWindowStates(Qt::WindowNoState);
        } else {
            Resume();
        }
    }

    // Each hold has its number, so that the time limit of an earlier one
    // cannot end a later one.
    void Hold()
    {
        window->setUpdatesEnabled(false);
        const int hold = ++holds;
        held = true;
        QTimer::singleShot(LongestHoldMs, this, [this, hold] {
            if (hold == holds)
                Resume();
        });
    }

    void Resume()
    {
        if (!held)
            return;
        held = false;
        window->setUpdatesEnabled(true);
    }

    QWidget* window;
    int holds = 0;
    bool held = false;
};

class TWaylandWindowSystem : public TWindowSystemBackEnd
{
public:
    void KeepFixedSize(QWidget* window) override { new TFixedWindowHold(window); }
};

} // namespace

std::unique_ptr<TWindowSystemBackEnd> WaylandWindowSystem()
{
    return std::make_unique<TWaylandWindowSystem>();
}
