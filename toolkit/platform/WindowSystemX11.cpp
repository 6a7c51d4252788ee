// The X window system, through the xcb connection that Qt's X11 platform
// holds: the window manager is told how to place a window and that it has a
// fixed size, in words Qt has not, and the pointer's events are told by their
// type byte. X11 has no shell of its own: the desktop's (xdg-open and the
// like) is reached through Qt.
#include "toolkit/platform/WindowSystemBackEnds.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <poll.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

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

void SetProperty32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                   xcb_atom_t type, const std::vector<uint32_t>& values)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                        static_cast<uint32_t>(values.size()), values.data());
}

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status. With
// the "all" bit set, the bits listed are the ones taken away.
constexpr std::size_t MotifHintsLength = 5;
constexpr uint32_t MotifHasFunctions = 1u << 0, MotifHasDecorations = 1u << 1;
constexpr uint32_t MotifFunctionAll = 1u << 0, MotifFunctionResize = 1u << 1,
                   MotifFunctionMaximize = 1u << 4;
constexpr uint32_t MotifDecorationAll = 1u << 0, MotifDecorationResizeHandles = 1u << 2,
                   MotifDecorationMaximize = 1u << 6;

// Takes the given bits out of one field of the Motif hints, whichever way the
// field is written, and out of what a window manager assumes when it is not.
void WithoutMotifBits(std::vector<uint32_t>& hints, uint32_t hasField, std::size_t field,
                      uint32_t all, uint32_t bits)
{
    if (!(hints[0] & hasField)) {
        hints[0] |= hasField;
        hints[field] = all | bits;
    } else if (hints[field] & all) {
        hints[field] |= bits;
    } else {
        hints[field] &= ~bits;
    }
}

// What the window manager is told of one window before each mapping, and
// what is done once its frame is known, before its first frame is painted.
//
// Nothing is written after Qt maps the window: the window manager reads the
// hints when it handles the mapping, which may be before or after a later
// write. So the Motif hints are written before each mapping (Qt writes its
// own only when the window is made or its flags change), and the window's
// place is chosen before it is mapped from the frame the window manager
// says it will give it (FrameToCome); Qt's size hints, with their gravity,
// then put the client area exactly there.
//
// A window manager that does not say (fluxbox) is asked to put the frame's
// centre on the client area's instead, by the window gravity (ICCCM), which
// it honours where openbox and icewm do not. Qt writes its own gravity just
// before it maps the window, so that word goes out between the two, in
// Qt's own request to map the window (xcb_map_window below): on Qt's
// connection, whose requests the X server carries out in the order they
// were made. Once the window is on the screen Qt's gravity is put back, as
// Qt's later moves and resizes assume it.
class TMappingHints : public QObject
{
    Q_OBJECT

public:
    static TMappingHints* Of(QWidget* window, xcb_connection_t* connection)
    {
        auto* hints = window->findChild<TMappingHints*>(QString(), Qt::FindDirectChildrenOnly);
        return hints ? hints : new TMappingHints(window, connection);
    }

    // From now on, and for every later mapping: the frame is looked at once
    // the window is on the screen, and moved where it stands off the
    // desktop's centre; a fixed size is told in the Motif hints too.
    void Want(bool centred, bool fixedSize)
    {
        centre = centre || centred;
        if (fixedSize && !fixed) {
            fixed = true;
            WriteMotifHints();
        }
        if (centred && window->isVisible() && !window->windowHandle()->isVisible())
            frameToCheck = true;
    }

    // Runs prepare at the first expose event, once the frame is centred.
    void BeforeFirstFrame(std::function<void()> work) { prepare = std::move(work); }

    // For the next mapping: the window manager did not say what frame it
    // will draw.
    void CentreByGravity() { byGravity = true; }

    // The hints of a window about to be mapped, if it has any.
    static TMappingHints* Mapping(xcb_window_t id)
    {
        const auto found = Windows().find(id);
        return found == Windows().end() ? nullptr : found->second;
    }

    // Called by Qt's request to map the window, before it goes out.
    void BeforeMapping()
    {
        if (std::exchange(byGravity, false))
            qtGravity = SetGravity(id, XCB_GRAVITY_CENTER);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window) {
            // Before Qt maps the window.
            if (event->type() == QEvent::Show && !event->spontaneous() &&
                !window->windowHandle()->isVisible()) {
                if (fixed)
                    WriteMotifHints();
                frameToCheck = centre;
            }
        } else if (event->type() == QEvent::Expose && window->windowHandle()->isExposed()) {
            // The window is on the screen, its frame known, and nothing of it
            // painted yet: the frame is put in its place first, if the window
            // manager did not put it where it said, then what the window
            // shows is made.
            if (std::exchange(frameToCheck, false)) {
                if (qtGravity)
                    SetGravity(id, *std::exchange(qtGravity, std::nullopt));
                CheckFrame();
                // And once more after the first frame: a window manager may
                // still be finishing its frame when the window is first
                // exposed (fluxbox sets the frame's extents a little later).
                QMetaObject::invokeMethod(this, &TMappingHints::CheckFrame,
                                          Qt::QueuedConnection);
            }
            if (prepare)
                std::exchange(prepare, {})();
        }
        return false;
    }

private:
    TMappingHints(QWidget* window, xcb_connection_t* connection)
        : QObject(window), window(window), connection(connection),
          id(static_cast<xcb_window_t>(window->winId()))
    {
        window->installEventFilter(this);
        window->windowHandle()->installEventFilter(this);
        Windows()[id] = this;
    }

    ~TMappingHints() override { Windows().erase(id); }

    static std::map<xcb_window_t, TMappingHints*>& Windows()
    {
        static std::map<xcb_window_t, TMappingHints*> windows;
        return windows;
    }

    // WM_NORMAL_HINTS (ICCCM 4.1.2.3): eighteen numbers, the flags first and
    // the window gravity last. Returns the gravity the hints had.
    uint32_t SetGravity(xcb_window_t window, uint32_t gravity)
    {
        constexpr std::size_t Length = 18, Gravity = 17;
        constexpr uint32_t HasGravity = 1u << 9;
        std::vector<uint32_t> hints =
            Property32(connection, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
        hints.resize(Length);
        const uint32_t was =
            (hints[0] & HasGravity) ? hints[Gravity] : uint32_t(XCB_GRAVITY_NORTH_WEST);
        hints[0] |= HasGravity;
        hints[Gravity] = gravity;
        SetProperty32(connection, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, hints);
        return was;
    }

    // Neither resizing nor maximising, in the Motif hints Qt wrote.
    void WriteMotifHints()
    {
        const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
        std::vector<uint32_t> hints = Property32(connection, id, motif, XCB_ATOM_ANY);
        hints.resize(MotifHintsLength);
        WithoutMotifBits(hints, MotifHasFunctions, 1, MotifFunctionAll,
                         MotifFunctionResize | MotifFunctionMaximize);
        WithoutMotifBits(hints, MotifHasDecorations, 2, MotifDecorationAll,
                         MotifDecorationResizeHandles | MotifDecorationMaximize);
        SetProperty32(connection, id, motif, motif, hints);
        xcb_flush(connection);
    }

    // A window manager that put the frame elsewhere than it said, or did
    // not say: moved by the difference.
    void CheckFrame()
    {
        const TReply<xcb_get_geometry_reply_t> client(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
        if (!client)
            return;
        const xcb_window_t root = client->root;
        const TReply<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr));
        const TReply<xcb_get_geometry_reply_t> desktop(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, root), nullptr));
        if (!at || !desktop)
            return;
        const int left = at->dst_x, top = at->dst_y;
        int frameLeft = left, frameTop = top;
        int frameWidth = client->width, frameHeight = client->height;
        // left, right, top, bottom
        const std::vector<uint32_t> extents =
            Property32(connection, id, Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
        if (extents.size() == 4) {
            frameLeft -= int(extents[0]);
            frameTop -= int(extents[2]);
            frameWidth += int(extents[0] + extents[1]);
            frameHeight += int(extents[2] + extents[3]);
        } else if (!OuterFrame(id, root, frameLeft, frameTop, frameWidth, frameHeight)) {
            return;
        }
        const int dx = std::max(0, (desktop->width - frameWidth) / 2) - frameLeft;
        const int dy = std::max(0, (desktop->height - frameHeight) / 2) - frameTop;
        const QPoint place = std::abs(dx) <= 1 && std::abs(dy) <= 1
                                 ? QPoint(left, top)
                                 : QPoint(left + dx, top + dy);
        // Through Qt, which then knows where the window is before the window
        // manager says so (it may not have said yet where it put it): what
        // the window does next, its contents laid out and its size kept,
        // goes from there and not from the place Qt asked for at first.
        if (window->geometry().topLeft() != place)
            window->setGeometry(QRect(place, window->size()));
    }

    // The window's topmost ancestor below the root: the window manager's
    // frame, or the window itself where there is none.
    bool OuterFrame(xcb_window_t id, xcb_window_t root, int& left, int& top, int& width,
                    int& height)
    {
        xcb_window_t outer = id;
        for (;;) {
            const TReply<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr));
            if (!tree)
                return false;
            if (tree->parent == root || tree->parent == XCB_WINDOW_NONE)
                break;
            outer = tree->parent;
        }
        const TReply<xcb_get_geometry_reply_t> frame(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, outer), nullptr));
        if (!frame)
            return false;
        left = frame->x;
        top = frame->y;
        width = frame->width + 2 * frame->border_width;
        height = frame->height + 2 * frame->border_width;
        return true;
    }

    QWidget* window;
    xcb_connection_t* connection;
    xcb_window_t id;
    bool centre = false;
    bool fixed = false;
    bool frameToCheck = false;
    bool byGravity = false;
    std::optional<uint32_t> qtGravity;
    std::function<void()> prepare;
};

// How long the window manager has to say what frame it will give a window.
// It answers as soon as it turns to the request (openbox and icewm within a
// millisecond or so).
constexpr int FrameExtentsDeadlineMs = 250;

// Window managers, by the name they give themselves, that list the request
// for frame extents among what they support but do not answer it for a
// window they have not mapped yet: not asked, so as not to wait in vain.
constexpr std::array<std::string_view, 1> SilentOnFrameExtents{"Fluxbox"};

// The window manager's name (EWMH: _NET_WM_NAME of its check window).
std::string WindowManagerName(xcb_connection_t* connection, xcb_window_t root)
{
    const std::vector<uint32_t> check = Property32(
        connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != 1)
        return {};
    const TReply<xcb_get_property_reply_t> name(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, check[0], Atom(connection, "_NET_WM_NAME"),
                         Atom(connection, "UTF8_STRING"), 0, 64),
        nullptr));
    if (!name || name->format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(name.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(name.get()))};
}

// EWMH: the frame the window manager will give a window it has not mapped
// yet, as its extents (left, right, top, bottom), asked by
// _NET_REQUEST_FRAME_EXTENTS. The answer comes as a change of the window's
// _NET_FRAME_EXTENTS, which is waited for on a connection of its own: Qt's
// connection hands its events to Qt alone. Nothing where the window manager
// does not answer that request, or not in time.
std::optional<std::vector<uint32_t>> AskFrameExtents(xcb_connection_t* qtConnection,
                                                     xcb_window_t id)
{
    // Whether to ask at all, on Qt's connection: its round trips also see
    // that what Qt has asked for the window so far (its size hints among
    // it) is done before the other connection speaks of the window.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(qtConnection)).data->root;
    const xcb_atom_t request = Atom(qtConnection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<uint32_t> supported =
        Property32(qtConnection, root, Atom(qtConnection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end() ||
        std::find(SilentOnFrameExtents.begin(), SilentOnFrameExtents.end(),
                  WindowManagerName(qtConnection, root)) != SilentOnFrameExtents.end())
        return std::nullopt;

    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> own(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    xcb_connection_t* connection = own.get();
    if (xcb_connection_has_error(connection))
        return std::nullopt;
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");

    const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &propertyChanges);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(FrameExtentsDeadlineMs);
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        bool answered = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
                answered = answered || (change->window == id && change->atom == extents);
            }
            std::free(event);
        }
        if (answered)
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (xcb_connection_has_error(connection) || left.count() <= 0 ||
            poll(&wait, 1, static_cast<int>(left.count()) + 1) <= 0)
            return std::nullopt;
    }
    std::vector<uint32_t> frame = Property32(connection, id, extents, XCB_ATOM_CARDINAL);
    if (frame.size() != 4)
        return std::nullopt;
    return frame;
}

// EWMH: a request to the window manager to take away up to two states.
void RemoveStates(xcb_connection_t* connection, xcb_window_t id, xcb_atom_t first,
                  xcb_atom_t second)
{
    constexpr uint32_t Remove = 0, FromApplication = 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = Atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = Remove;
    message.data.data32[1] = first;
    message.data.data32[2] = second;
    message.data.data32[3] = FromApplication;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
}

class TX11WindowSystem : public TWindowSystemBackEnd
{
public:
    explicit TX11WindowSystem(xcb_connection_t* connection) : connection(connection) {}

    // Asked of the window manager before the window is mapped. Where it
    // does not say, none: the window manager is then asked to centre the
    // frame on the client area by the window gravity.
    QMargins FrameToCome(QWidget* window) override
    {
        const auto id = static_cast<xcb_window_t>(window->winId());
        TMappingHints* hints = TMappingHints::Of(window, connection);
        hints->Want(true, false);
        if (!WindowManagerHandsFocus())
            return {};
        const std::optional<std::vector<uint32_t>> extents = AskFrameExtents(connection, id);
        if (!extents) {
            hints->CentreByGravity();
            return {};
        }
        // In the window's own pixels, as Qt places it.
        const qreal scale = window->windowHandle()->devicePixelRatio();
        const auto own = [scale](uint32_t pixels) { return qRound(pixels / scale); };
        return QMargins(own((*extents)[0]), own((*extents)[2]), own((*extents)[1]),
                        own((*extents)[3]));
    }

    void BeforeFirstFrame(QWidget* window, std::function<void()> prepare) override
    {
        window->winId();
        TMappingHints::Of(window, connection)->BeforeFirstFrame(std::move(prepare));
    }

    // Qt's size hints say that the window cannot be resized; the Motif hints
    // that it can be neither resized nor maximised. A window manager that
    // does so all the same is answered as on any window system.
    void KeepFixedSize(QWidget* window) override
    {
        window->winId();
        TMappingHints::Of(window, connection)->Want(false, true);
        TWindowSystemBackEnd::KeepFixedSize(window);
    }

    // A window manager is the one client that redirects the root window's
    // requests to map and configure its children.
    bool WindowManagerHandsFocus() const override
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const TReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, root), nullptr));
        return !attributes || (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    }

    // Core motion, enter and leave, and the generic events that carry the
    // input extension's pointer events. Only the first byte of an X event,
    // its type, is looked at.
    bool IsNativePointerEvent(const QByteArray& eventType, const void* message) const override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        constexpr unsigned char MotionNotify = 6, EnterNotify = 7, LeaveNotify = 8,
                                GenericEvent = 35;
        const unsigned char type = *static_cast<const unsigned char*>(message) & 0x7f;
        return type == MotionNotify || type == EnterNotify || type == LeaveNotify ||
               type == GenericEvent;
    }

protected:
    // Also the states Qt has no word for: maximised one way only.
    void LeaveMaximisedStates(QWidget* window) override
    {
        const auto id = static_cast<xcb_window_t>(window->winId());
        const std::vector<uint32_t> states =
            Property32(connection, id, Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM);
        const auto holds = [&states](xcb_atom_t state) {
            return std::find(states.begin(), states.end(), state) != states.end();
        };
        const xcb_atom_t horizontal = Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
        const xcb_atom_t vertical = Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
        const xcb_atom_t fullScreen = Atom(connection, "_NET_WM_STATE_FULLSCREEN");
        if (holds(horizontal) || holds(vertical))
            RemoveStates(connection, id, horizontal, vertical);
        if (holds(fullScreen))
            RemoveStates(connection, id, fullScreen, XCB_ATOM_NONE);
        xcb_flush(connection);
    }

private:
    xcb_connection_t* connection;
};

} // namespace

// Qt's request to map a window, as Qt's X11 platform makes it: the program
// exports this function (CMakeLists.txt here), so that the platform's calls
// come here first, and libxcb's own is called from here.
extern "C" xcb_void_cookie_t xcb_map_window(xcb_connection_t* connection, xcb_window_t window)
{
    using TMapWindow = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_window_t);
    static const auto mapWindow = reinterpret_cast<TMapWindow>(dlsym(RTLD_NEXT, "xcb_map_window"));
    if (TMappingHints* hints = TMappingHints::Mapping(window))
        hints->BeforeMapping();
    return mapWindow(connection, window);
}

std::unique_ptr<TWindowSystemBackEnd> X11WindowSystem()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    return std::make_unique<TX11WindowSystem>(x11->connection());
}

#include "WindowSystemX11.moc"
