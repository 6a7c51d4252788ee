// The parts of the main window that Qt would make otherwise than the form
// has them: a client area of fixed size, a menu bar inside the window, and a
// status bar that shows only what it is told.
#pragma once

#include <QSize>
#include <QString>

class QMainWindow;
class QMenuBar;
class QStatusBar;
class QWidget;

// The size of a window with a client area of that size under the menu bar,
// taken from the look's menu bar height: a window given it before it is shown
// can be mapped before any text is measured. The window cannot be resized.
void SizeForClientArea(QMainWindow* window, QSize size);

// The window's client area: the window is that plus the menu bar above it,
// whatever height the menu bar takes once it is measured, and cannot be
// resized.
QWidget* MakeFixedClientArea(QMainWindow* window, const QString& name, QSize size);

// Shows the client area and the menu bar of a window that is on the screen
// already, and lays the window out once with both: its height is then the
// client area's and the bar's as measured.
void ShowClientAreaAndMenuBar(QMainWindow* window);

// The window's menu bar, inside the window on every desktop.
QMenuBar* MakeMenuBarInWindow(QMainWindow* window, const QString& name);

// A status bar that the form places where it likes, empty until it is given
// a message.
QStatusBar* MakeStatusBar(QWidget* parent, const QString& name);
