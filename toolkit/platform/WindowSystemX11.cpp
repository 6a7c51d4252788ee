// The X window system, through the xcb connection that Qt's X11 platform
// holds. Without the xcb headers at build time no frame is asked for; the
// pointer's events are told by their type byte alone and need no headers.
#include "toolkit/platform/WindowSystem.h"

#ifdef ODPORNIK_WITH_XCB
#include <QAbstractNativeEventFilter>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

#ifdef ODPORNIK_WITH_XCB

namespace {

// How long a window manager that says it can estimate frames may take to do
// it before the window is shown without the estimate.
constexpr int FrameAnswerTimeoutMs = 500;

struct TFreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <class T> using TReply = std::unique_ptr<T, TFreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property, xcb_atom_t type)
{
    const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// Waits, in a local event loop, for the window manager to write a property
// of the window; Qt reads the X events, this only watches them go by.
class TPropertyWait : public QAbstractNativeEventFilter
{
public:
    TPropertyWait(xcb_window_t window, xcb_atom_t property) : window(window), property(property)
    {
        qGuiApp->installNativeEventFilter(this);
    }
    ~TPropertyWait() override { qGuiApp->removeNativeEventFilter(this); }

    void Wait(int timeoutMs)
    {
        if (written)
            return;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
            if (notify->window == window && notify->atom == property) {
                written = true;
                loop.quit();
            }
        }
        return false;
    }

private:
    xcb_window_t window;
    xcb_atom_t property;
    bool written = false;
    QEventLoop loop;
};

} // namespace

QMargins FrameOfUnmappedWindow(QWidget* window)
{
    // Only the X11 platform's windows are the window manager's; other
    // platforms (offscreen among them) may still hand out a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    xcb_connection_t* connection = x11->connection();
    if (!connection)
        return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<uint32_t> features = Property32(connection, root, supported, XCB_ATOM_ATOM);
    if (std::find(features.begin(), features.end(), request) == features.end())
        return {};

    TPropertyWait wait(id, extents);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    wait.Wait(FrameAnswerTimeoutMs);

    // left, right, top, bottom
    const std::vector<uint32_t> frame = Property32(connection, id, extents, XCB_ATOM_CARDINAL);
    if (frame.size() != 4)
        return {};
    return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
}

#else

QMargins FrameOfUnmappedWindow(QWidget*)
{
    return {};
}

#endif

// Core motion, enter and leave, and the generic events that carry the input
// extension's pointer events. Only the first byte of an X event, its type, is
// looked at.
bool IsNativePointerEvent(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    constexpr unsigned char MotionNotify = 6, EnterNotify = 7, LeaveNotify = 8, GenericEvent = 35;
    const unsigned char type = *static_cast<const unsigned char*>(message) & 0x7f;
    return type == MotionNotify || type == EnterNotify || type == LeaveNotify ||
           type == GenericEvent;
}
