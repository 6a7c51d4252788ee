// Odpornik: reads a resistor's value from its colour bands.
#include "app/CommandLine.h"
#include "app/TMain.h"
#include "resources/Version.h"
#include "toolkit/accessibility/Accessibility.h"
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/input/TClickTracker.h"
#include "toolkit/look/ProgramLook.h"
#include "toolkit/platform/FixedWindows.h"
#include "toolkit/platform/TWindowSystemStart.h"
#include "toolkit/platform/WindowSystemChoice.h"

#include <QApplication>

#include <cstdio>
#include <string>

namespace {

void Print(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

int main(int argc, char* argv[])
{
    // The command line's answers need neither Qt nor a desktop.
    switch (ReadCommandLine(argc, argv)) {
    case rqHelp:
        Print(stdout, UsageText());
        return 0;
    case rqVersion:
        Print(stdout, VersionLine());
        return 0;
    case rqRun:
        break;
    }
    const TWindowSystemSettings settings = CurrentWindowSystemSettings(argc, argv);
    const TWindowSystem windowSystem = ChooseWindowSystem(settings);
    if (windowSystem == wsNoDesktop) {
        Print(stderr, NoDesktopLine());
        return 1;
    }

    TQtArguments qtArguments(argc, argv, windowSystem);
    // A display that is named but does not answer ends the program here,
    // with a word of its own, not with Qt's abort.
    TWindowSystemStart start(UnreachableDisplayLine(settings));
    QApplication application(qtArguments.Count(), qtArguments.Values());
    start.Started();
    QCoreApplication::setApplicationVersion(QStringLiteral(ODPORNIK_VERSION_TEXT));
    // Lets the desktop match the window to odpornik.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("odpornik"));
    UseProgramLook();
    InstallAccessibility();
    // What our controls watch in every window: presses pair into
    // double-clicks on one window only, and the windowless controls repaint
    // where a window shows again.
    CountDoubleClicksPerWindow();
    RepaintWindowlessControlsOnExpose();
    KeepFixedWindowsNormal();

    TMain mainWindow;
    mainWindow.show();
    // Where no window manager hands the keyboard focus to a new window (a bare
    // X server), ask for it: the menu's Alt keys and the tab keys want it.
    mainWindow.activateWindow();
    // Closing the main window, the only one, ends the event loop.
    return application.exec();
}
