#include "toolkit/platform/WindowSystemChoice.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

// Qt's platform names may carry arguments after a colon ("xcb:option") and
// come as a list to try in turn ("wayland;xcb").
std::vector<std::string_view> PlatformNames(std::string_view platforms)
{
    std::vector<std::string_view> names;
    while (!platforms.empty()) {
        const std::size_t end = std::min(platforms.find(';'), platforms.size());
        std::string_view name = platforms.substr(0, end);
        name = name.substr(0, name.find(':'));
        if (!name.empty())
            names.push_back(name);
        platforms.remove_prefix(std::min(end + 1, platforms.size()));
    }
    return names;
}

// The platforms that show windows on a display of their own, found through
// DISPLAY or WAYLAND_DISPLAY (wayland, wayland-egl, wayland-brcm).
bool NeedsDisplay(std::string_view platform)
{
    return platform == "xcb" || platform.substr(0, 7) == "wayland";
}

} // namespace

TWindowSystem ChooseWindowSystem(const TWindowSystemSettings& settings)
{
#ifndef ODPORNIK_DISPLAY_SERVERS
    // Windows and macOS have one window system, always there, and no
    // DISPLAY to go by.
    return wsAsQtChooses;
#endif
    if (!settings.display && !settings.waylandDisplay) {
        // offscreen, vnc, eglfs, linuxfb and the like do without one.
        const std::string platform = settings.platform.value_or("");
        const std::vector<std::string_view> names = PlatformNames(platform);
        const bool withoutDisplay = std::any_of(
            names.begin(), names.end(), [](std::string_view name) { return !NeedsDisplay(name); });
        return withoutDisplay ? wsAsQtChooses : wsNoDesktop;
    }
    if (!settings.platform && settings.display && settings.waylandDisplay)
        return wsX11;
    return wsAsQtChooses;
}

TWindowSystemSettings CurrentWindowSystemSettings(int argc, const char* const* argv)
{
    TWindowSystemSettings settings{Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
                                   Variable("QT_QPA_PLATFORM")};
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view option = argv[i];
        if (option.substr(0, 2) == "--")
            option.remove_prefix(1);
        if (option == "-platform" && *argv[i + 1])
            settings.platform = argv[++i];
        else if (option == "-display" && *argv[i + 1])
            settings.display = argv[++i];
    }
    return settings;
}

TQtArguments::TQtArguments(int argc, char** argv, TWindowSystem choice)
{
    values.assign(argv, argv + argc);
    if (choice == wsX11) {
        values.push_back(platformOption.data());
        values.push_back(platformName.data());
    }
    count = static_cast<int>(values.size());
    values.push_back(nullptr);
}
