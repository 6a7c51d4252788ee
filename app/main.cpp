// Odpornik: reads a resistor's value from its colour bands.
#include "app/CommandLine.h"
#include "app/PartsList.h"
#include "app/TMain.h"
#include "resources/Version.h"
#include "toolkit/accessibility/Accessibility.h"
#include "toolkit/controls/TGraphicControl.h"
#include "toolkit/input/TClickTracker.h"
#include "toolkit/language/Language.h"
#include "toolkit/look/ProgramLook.h"
#include "toolkit/platform/CommandLineArguments.h"
#include "toolkit/platform/ConsoleOutput.h"
#include "toolkit/platform/TWindowSystemStart.h"
#include "toolkit/platform/TWindowSystemBackEnd.h"
#include "toolkit/platform/WindowSystemChoice.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // The desktop's language, Czech or English, from the window to the
    // command line's answers.
    UseLanguage(DesktopLanguage());
    UseCommandLineWords(ProgramWording(), EnglishWording());
    // The command line's answers need neither Qt nor a desktop.
    const std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    std::vector<const char*> utf8Arguments;
    for (const std::string& argument : arguments)
        utf8Arguments.push_back(argument.c_str());
    const TCommandLine commandLine =
        ReadCommandLine(static_cast<int>(utf8Arguments.size()), utf8Arguments.data());
    // A parts list is answered row by row as it is read, in whatever length.
    if (commandLine.request == rqList)
        return AnswerPartsList(commandLine.file, commandLine.bandCount);
    if (commandLine.request != rqRun) {
        const TCommandLineAnswer answer = AnswerCommandLine(commandLine);
        WriteToConsole(TConsoleStream::Output, answer.output);
        WriteToConsole(TConsoleStream::Error, answer.errors);
        return answer.exitCode;
    }
    const TWindowSystemSettings settings = CurrentWindowSystemSettings(argc, argv);
    const TWindowSystem windowSystem = ChooseWindowSystem(settings);
    if (windowSystem == wsNoDesktop) {
        WriteToConsole(TConsoleStream::Error, NoDesktopLine());
        return ExitCannotShow;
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
    ChooseWindowSystemBackEnd();
    // What our windowless controls need in every window: a repaint where a
    // window shows again.
    RepaintWindowlessControlsOnExpose();

    TMain mainWindow;
    mainWindow.show();
    // Where no window manager hands the keyboard focus to a new window (a bare
    // X server), ask for it: the menu's Alt keys and the tab keys want it.
    mainWindow.activateWindow();
    // Closing the main window, the only one, ends the event loop.
    return application.exec();
}
