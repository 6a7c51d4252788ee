// Opening an address through the desktop: the web page in the browser, a
// "mailto:" address in the mail program. Nothing is run through a shell
// command line; the result is not looked at and a failure shows nothing.
#pragma once

#include <QString>

#include <functional>

void ShellOpen(const QString& address);

// Tests put a recorder here so that nothing is launched. An empty function
// restores the desktop's own handling.
void SetShellOpenHandler(std::function<void(const QString& address)> handler);
