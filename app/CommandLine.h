// What the program says on its command line. It takes no files and no
// settings: only --help (or -h) and --version are answered, without a
// window and without a desktop; every other argument is passed over, and
// Qt's own (-platform, -display and the like) are Qt's.
#pragma once

#include "toolkit/platform/WindowSystemChoice.h"

#include <string>

enum TCommandLineRequest {
    rqRun,
    rqHelp,
    rqVersion
};

// The first of --help, -h and --version among the arguments decides; none
// after "--" counts.
TCommandLineRequest ReadCommandLine(int argc, const char* const* argv);

// The usage, Czech then English, ending in a newline.
std::string UsageText();

// "odpornik 2.0.0.0" and a newline.
std::string VersionLine();

// One line, Czech then English: the program needs a graphical desktop, and
// names DISPLAY and WAYLAND_DISPLAY.
std::string NoDesktopLine();

// One line, Czech then English: no display answered where the settings
// point (each display variable that is set, and the platform asked for).
std::string UnreachableDisplayLine(const TWindowSystemSettings& settings);
