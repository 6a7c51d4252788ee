// What the program asks of the window system beyond what Qt gives: the one
// place where it speaks to a window system directly.
//
// One back end per window system, each in a file of its own that holds only
// that system's code: X11 (WindowSystemX11.cpp), Wayland
// (WindowSystemWayland.cpp), Windows (WindowSystemWindows.cpp) and a plain
// one for any other, offscreen among them (WindowSystemPlain.cpp). The plain
// one is this class as it stands: what a window system does when nothing
// more is asked of it. The others derive from it and change only what their
// system does otherwise. CMakeLists.txt here builds the back ends a platform
// can have; the one to use is chosen once, by the platform Qt has started
// on. The rest of the program goes through WindowPlacement.h, FixedSize.h,
// TNativePointerWatch.h and ShellOpen.h.
#pragma once

#include <functional>

class QByteArray;
class QMargins;
class QString;
class QWidget;

class TWindowSystemBackEnd
{
public:
    TWindowSystemBackEnd() = default;
    TWindowSystemBackEnd(const TWindowSystemBackEnd&) = delete;
    TWindowSystemBackEnd& operator=(const TWindowSystemBackEnd&) = delete;
    virtual ~TWindowSystemBackEnd() = default;

    // The frame the window will have once it is shown, in the window's own
    // pixels, known before the window is mapped: as Qt knows it (the plain
    // back end: on some window systems once the native window exists), or
    // as the window manager says it will be. Where the window manager is
    // asked, the frame is also looked at once the window is on the screen,
    // and the window moved if its frame stands off the desktop's centre.
    // Call before the window is mapped, after its size and its fixed size
    // are set: before show(), or from its showEvent().
    virtual QMargins FrameToCome(QWidget* window);

    // Runs prepare once, when the window is first exposed, just before its
    // first frame is painted; where the frame is to be centred once it is
    // known, it is centred first, so that the window stands still while
    // prepare runs.
    virtual void BeforeFirstFrame(QWidget* window, std::function<void()> prepare);

    // Keeps a top-level window at the fixed size it has (FixedSize.h): tells
    // the window manager, in whatever words it reads beyond Qt's size hints,
    // and answers a window manager that maximises or resizes it anyway.
    virtual void KeepFixedSize(QWidget* window);

    // Whether a window manager hands the keyboard focus from window to
    // window. Without one, a window gets the focus only when the program
    // asks for it.
    virtual bool WindowManagerHandsFocus() const;

    // Whether a native event, as a native event filter receives it, tells of
    // the pointer: a move, or the pointer entering or leaving a window.
    virtual bool IsNativePointerEvent(const QByteArray& eventType, const void* message) const;

    // Opens an address (a web page, a "mailto:" address) through the
    // desktop's own shell, where the program speaks to it directly: the
    // shell's "open" on the address as it is, with no parameters, shown
    // normally; a failure shows nothing. False where there is no such shell
    // to speak to (Qt's desktop services then open it).
    virtual bool OpenThroughShell(const QString& address);

protected:
    // Takes the window out of any maximised or full-screen state the window
    // manager holds it in, also those Qt has no word for (maximised one way
    // only); the window manager then gives back the size and place it had.
    // KeepFixedSize calls it before it gives a resized window its size back.
    virtual void LeaveMaximisedStates(QWidget* window);
};

// Picks the back end for the platform Qt has started on. Once, after the
// application object exists and before the first window is made.
void ChooseWindowSystemBackEnd();

// The back end chosen; until the choice, the plain one.
TWindowSystemBackEnd& WindowSystem();
