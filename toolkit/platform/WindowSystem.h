// What the program asks of the window system beyond what Qt gives: the one
// place where it speaks to a window system directly. Each window system has
// its own file (WindowSystemX11.cpp, WindowSystemWindows.cpp;
// WindowSystemOther.cpp where there is nothing to ask), and CMakeLists.txt
// here picks the one to build. The rest of the program goes through
// WindowPlacement.h, FixedSize.h, TNativePointerWatch.h and ShellOpen.h.
#pragma once

#include <QByteArray>

class QString;

class QWidget;

// Has the window manager, at each mapping of the window, put the frame with
// its centre on the centre of the place asked for the client area, whatever
// the frame's size; and, once the frame is known after the first mapping,
// moves the window once if the frame still stands off the desktop's centre.
// Call before the window is mapped: before show(), or from its showEvent().
// False where the window system cannot do it: the frame must then be known
// before the window is placed.
bool CentreFrameWhenMapped(QWidget* window);

// Tells the window manager, at each mapping of the window, that it can be
// neither resized nor maximised, in the words it reads beyond Qt's size
// hints. Nothing where the window system has no such words.
void HintFixedSize(QWidget* window);

// Takes the window out of any maximised or full-screen state the window
// manager holds it in, also those Qt has no word for (maximised one way
// only). The window manager then gives back the size and place it had.
void LeaveMaximisedStates(QWidget* window);

// Whether a window manager hands the keyboard focus from window to window.
// Without one, a window gets the focus only when the program asks for it.
bool WindowManagerHandsFocus();

// Whether a native event, as a native event filter receives it, tells of the
// pointer: a move, or the pointer entering or leaving a window.
bool IsNativePointerEvent(const QByteArray& eventType, const void* message);

// Opens an address (a web page, a "mailto:" address) through the desktop's
// own shell, where the program speaks to it directly: the shell's "open" on
// the address as it is, with no parameters, shown normally; a failure shows
// nothing. False where there is no such shell to speak to (Qt's desktop
// services then open it).
bool OpenThroughShell(const QString& address);
