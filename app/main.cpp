// Odpornik: reads a resistor's value from its colour bands.
#include "app/CommandLine.h"
#include "app/TMain.h"
#include "resources/Version.h"
#include "toolkit/accessibility/Accessibility.h"
#include "toolkit/look/ProgramLook.h"
#include "toolkit/platform/FixedWindows.h"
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
    const TCommandLine commandLine = ReadCommandLine(argc, argv);
    if (commandLine.request != TCommandLineRequest::Run) {
        const TCommandLineAnswer answer = AnswerCommandLine(commandLine);
        Print(stdout, answer.output);
        Print(stderr, answer.errors);
        return answer.exitCode;
    }
    const TWindowSystem windowSystem = ChooseWindowSystem(CurrentWindowSystemSettings(argc, argv));
    if (windowSystem == TWindowSystem::NoDesktop) {
        Print(stderr, NoDesktopLine());
        return ExitCannotShow;
    }

    TQtArguments qtArguments(argc, argv, windowSystem);
    QApplication application(qtArguments.Count(), qtArguments.Values());
    QCoreApplication::setApplicationVersion(QStringLiteral(ODPORNIK_VERSION_TEXT));
    // Lets the desktop match the window to odpornik.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("odpornik"));
    UseProgramLook();
    InstallAccessibility();
    KeepFixedWindowsNormal();

    TMain mainWindow;
    mainWindow.show();
    // Where no window manager hands the keyboard focus to a new window (a bare
    // X server), ask for it: the menu's Alt keys and the tab keys want it.
    mainWindow.activateWindow();
    // Closing the main window, the only one, ends the event loop.
    return application.exec();
}
