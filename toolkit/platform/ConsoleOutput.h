// Text for the terminal the program was started from: the command line's
// answers (--help, --version, values and colours) and its error lines.
//
// On Linux that is standard output and standard error as they are. A
// Windows program of the graphical subsystem has no console of its own:
// started from a Command Prompt or PowerShell window, it writes into that
// window's console (attached to it for the purpose), as UTF-16, so that
// "Žlutá" reads right whatever the console's code page; started with its
// output sent to a file or a pipe, it writes UTF-8 there. Started from the
// desktop, with neither, it writes nowhere.
//
// Plain C++: the command line answers before there is any Qt.
#pragma once

#include <string_view>

enum class TConsoleStream {
    Output,
    Error
};

// The text in UTF-8.
void WriteToConsole(TConsoleStream stream, std::string_view text);
