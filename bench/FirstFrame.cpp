// Linked into a program built for the start-up benchmark: ends the program at
// its first painted frame, printing when that was on the monotonic clock (in
// nanoseconds) so that the harness that started it can take the difference.
//
// Both programs the harness compares carry this same file, so both stop at the
// same point: just after the window system has the first frame of the window,
// and the window is on the screen.
#include <QApplication>
#include <QEvent>
#include <QWindow>

#ifdef ODPORNIK_WITH_XCB
#include <xcb/xcb.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Qt takes a window for shown once it is mapped, but under a window manager
// it is on the screen only once the window manager's frame around it is
// mapped as well, a moment later: until then the first frame is nowhere to
// be seen (and ending the program then would leave the frame unmapped).
bool OnTheScreen(QWindow* window)
{
#ifdef ODPORNIK_WITH_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    xcb_connection_t* connection = x11->connection();
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection,
        xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window->winId())),
        nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable;
#else
    (void)window;
    return true;
#endif
}

// Waits until the window system has done all that was asked of it so far. On
// X11 one round trip to the server does that; QGuiApplication::sync() would
// also handle the events that came in meanwhile (the window activated, its
// focus drawn), work after the first frame that it would count in.
void WaitForWindowSystem()
{
#ifdef ODPORNIK_WITH_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && QGuiApplication::platformName() == QLatin1String("xcb")) {
        xcb_connection_t* connection = x11->connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        return;
    }
#endif
    QGuiApplication::sync();
}

class TFirstFrame : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A widget window paints and flushes all its widgets while it handles
        // its expose event (or a later update request), so the frame is out
        // once the event loop comes round again.
        const QEvent::Type type = event->type();
        if (!pending && (type == QEvent::Expose || type == QEvent::UpdateRequest)) {
            if (auto* window = qobject_cast<QWindow*>(watched)) {
                pending = true;
                QMetaObject::invokeMethod(
                    this, [this, window] { Done(window); }, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Done(QWindow* window)
    {
        pending = false;
        // An expose event that hid the window, or one before the window is on
        // the screen: the next one will come when it is.
        if (!window->isExposed() || !OnTheScreen(window))
            return;
        // Waits until the window system has processed the frame.
        WaitForWindowSystem();
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        // Ends here, without tearing down: teardown is not start-up.
        std::_Exit(0);
    }

    bool pending = false;
};

void InstallFirstFrame()
{
    qApp->installEventFilter(new TFirstFrame(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrame)
