// The back ends of the window systems other than the plain one, each made in
// its own system's file, for the choice in TWindowSystemBackEnd.cpp. CMakeLists.txt
// here builds those a platform can have and says which (ODPORNIK_BACK_END_*).
#pragma once

#include "toolkit/platform/TWindowSystemBackEnd.h"

#include <memory>

// Qt's X11 platform, on the X connection it holds.
std::unique_ptr<TWindowSystemBackEnd> X11WindowSystem();
// Qt's Wayland platform.
std::unique_ptr<TWindowSystemBackEnd> WaylandWindowSystem();
// Windows, whatever platform Qt draws through there.
std::unique_ptr<TWindowSystemBackEnd> WindowsWindowSystem();
