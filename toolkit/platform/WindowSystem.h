// What the program asks of the window system beyond what Qt gives: the one
// place where it speaks to a window system directly. Each window system has
// its own file (WindowSystemX11.cpp; WindowSystemOther.cpp where there is
// nothing to ask), and CMakeLists.txt here picks the one to build. The rest
// of the program goes through WindowPlacement.h and TNativePointerWatch.h.
#pragma once

#include <QByteArray>
#include <QMargins>

class QWidget;

// The frame the window manager will put around the window, asked before the
// window is mapped. None without a window manager, or where it cannot tell.
QMargins FrameOfUnmappedWindow(QWidget* window);

// Whether a native event, as a native event filter receives it, tells of the
// pointer: a move, or the pointer entering or leaving a window.
bool IsNativePointerEvent(const QByteArray& eventType, const void* message);
