// Odpornik: reads a resistor's value from its colour bands.
#include "app/TMain.h"
#include "resources/Version.h"
#include "toolkit/accessibility/Accessibility.h"
#include "toolkit/look/ProgramLook.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ODPORNIK_VERSION_TEXT));
    // Lets the desktop match the window to odpornik.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("odpornik"));
    UseProgramLook();
    InstallAccessibility();

    TMain mainWindow;
    mainWindow.show();
    // Where no window manager hands the keyboard focus to a new window (a bare
    // X server), ask for it: the menu's Alt keys and the tab keys want it.
    mainWindow.activateWindow();
    // Closing the main window, the only one, ends the event loop.
    return application.exec();
}
