// Which window system the program's windows go to, chosen before Qt starts.
//
// - A Wayland desktop that runs X11 programs too (XWayland: both DISPLAY and
//   WAYLAND_DISPLAY are set): X11. Only there can the program put its
//   windows in the middle of the desktop; a Wayland compositor places
//   windows itself. Left to itself, Qt would take Wayland.
// - Wayland alone: Wayland, where the compositor places the windows.
// - X11 alone: X11.
// - Neither: there is nowhere to show a window, and the program says so
//   instead of starting Qt, which would abort.
// - Windows and macOS: their one window system, as Qt chooses.
// The user's own choice of Qt's platform (QT_QPA_PLATFORM, or Qt's -platform
// argument) always stands; only with neither variable set is there nowhere
// to show a window unless it names a platform that needs no display
// (offscreen, vnc and the like).
//
// Plain C++: the choice is made before there is a Qt application object.
#pragma once

#include <optional>
#include <string>
#include <vector>

// What the choice goes by. An empty variable counts as not set, as it does
// for Qt.
struct TWindowSystemSettings
{
    std::optional<std::string> display;        // DISPLAY, or Qt's -display argument
    std::optional<std::string> waylandDisplay; // WAYLAND_DISPLAY
    std::optional<std::string> platform;       // Qt's -platform argument, else QT_QPA_PLATFORM
};

enum TWindowSystem {
    wsAsQtChooses, // the user's choice, or the only window system there is
    wsX11,         // X11 although Wayland is there too (Wayland should X11 not answer)
    wsNoDesktop,   // nothing to show a window on
};

TWindowSystem ChooseWindowSystem(const TWindowSystemSettings& settings);

// The settings of this process: its environment, and the arguments main()
// was given (Qt reads -platform and -display from them, with one dash or two).
TWindowSystemSettings CurrentWindowSystemSettings(int argc, const char* const* argv);

// main()'s arguments as QApplication is to get them: the same, with Qt's
// -platform argument added where the choice is not Qt's own ("xcb;wayland":
// Qt tries X11 first, and Wayland when no X server answers on DISPLAY).
// QApplication keeps referring to them, so this object lives as long as it
// does.
class TQtArguments
{
public:
    TQtArguments(int argc, char** argv, TWindowSystem choice);
    TQtArguments(const TQtArguments&) = delete;
    TQtArguments& operator=(const TQtArguments&) = delete;

    int& Count() { return count; }
    char** Values() { return values.data(); }

private:
    std::string platformOption = "-platform";
    std::string platformName = "xcb;wayland";
    std::vector<char*> values; // ends with a null pointer, as argv does
    int count = 0;
};
