/*
 * Sends an address to the handler if one is set, otherwise to the back end's shell, and to Qt's
 * desktop services when that returns false.
 */
#include "toolkit/platform/ShellOpen.h"

#include "toolkit/platform/TWindowSystemBackEnd.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::function<void(const QString&)>& Handler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

} // namespace

void ShellOpen(const QString& address)
{
    if (Handler()) {
        Handler()(address);
        return;
    }
    // StrictMode: the address is taken as it is, never guessed or rewritten.
    const QUrl url(address, QUrl::StrictMode);
    // An invalid address is dropped silently here, but a handler gets it unchecked.
    if (url.isValid() && !WindowSystem().OpenThroughShell(address))
        QDesktopServices::openUrl(url);
}

void SetShellOpenHandler(std::function<void(const QString&)> handler)
{
    Handler() = std::move(handler);
}
