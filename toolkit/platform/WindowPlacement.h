// Where the program's top-level windows stand on the desktop.
//
// A window is centred on the desktop with its frame: left = (desktop width -
// outer width) / 2 and top = (desktop height - outer height) / 2, neither
// below 0, where the desktop is the whole virtual screen. The window manager
// draws the frame only once it maps the window, which is too late to place it
// without a visible jump; so the frame is taken as the window system knows it
// beforehand, or on X11 as the window manager says it will draw it, and the
// client area placed inside it. With no window manager there is no frame and
// the window itself is centred.
//
// A modal dialog stands over the window it was opened from: the window
// manager keeps it above that window and treats it as its dialog, and when
// the dialog closes that window has the keyboard focus again. That is no
// ownership: the dialog still has no parent widget.
#pragma once

#include <functional>

class QWidget;

// Call before the window is mapped: before show(), or from its showEvent().
void CentreOnDesktop(QWidget* window);

// Runs prepare once, when the window is first on the screen, before anything
// of it is painted: what the window shows can be made after it is mapped and
// is still in its first frame. Its frame is centred by then (CentreOnDesktop).
void BeforeFirstFrame(QWidget* window, std::function<void()> prepare);

// Call before the dialog is shown. A window manager that lets the user
// minimise the dialog then restores it with that window, instead of leaving
// the window blocked by a dialog out of sight.
void StandOver(QWidget* dialog, QWidget* window);
