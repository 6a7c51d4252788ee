#include "toolkit/platform/TWindowSystemBackEnd.h"

#include "toolkit/platform/WindowSystemBackEnds.h"

#include <QGuiApplication>
#include <QString>

#include <memory>

namespace {

// Null until the choice, and after it where the choice is the plain one.
std::unique_ptr<TWindowSystemBackEnd> chosen;

std::unique_ptr<TWindowSystemBackEnd> BackEndFor([[maybe_unused]] const QString& platform)
{
#if defined(ODPORNIK_BACK_END_WINDOWS)
    // Windows has the one window system, whatever platform Qt draws through.
    return WindowsWindowSystem();
#else
#if defined(ODPORNIK_BACK_END_X11)
    if (platform == QLatin1String("xcb"))
        return X11WindowSystem();
#endif
#if defined(ODPORNIK_BACK_END_WAYLAND)
    if (platform.startsWith(QLatin1String("wayland")))
        return WaylandWindowSystem();
#endif
    return nullptr;
#endif
}

} // namespace

void ChooseWindowSystemBackEnd()
{
    // Once: a back end may be holding on to the windows it has been given.
    if (!chosen)
        chosen = BackEndFor(QGuiApplication::platformName());
}

TWindowSystemBackEnd& WindowSystem()
{
    static TWindowSystemBackEnd plain;
    return chosen ? *chosen : plain;
}
