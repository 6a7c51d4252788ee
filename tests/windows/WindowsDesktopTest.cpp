// On Windows the program needs no display variable: the desktop is the
// system's own, whatever DISPLAY and WAYLAND_DISPLAY say (a Windows
// environment normally has neither; one with X programs may have DISPLAY).
#include "toolkit/platform/WindowSystemChoice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

TWindowSystemSettings SettingsWith(const char* display, const char* waylandDisplay,
                                   std::vector<const char*> arguments = {})
{
    _putenv_s("DISPLAY", display);
    _putenv_s("WAYLAND_DISPLAY", waylandDisplay);
    _putenv_s("QT_QPA_PLATFORM", "");
    arguments.insert(arguments.begin(), "odpornik.exe");
    return CurrentWindowSystemSettings(static_cast<int>(arguments.size()), arguments.data());
}

} // namespace

TEST(WindowsDesktop, WindowsOwnWindowSystemWhateverTheDisplays)
{
    const struct
    {
        const char* name;
        const char* display;
        const char* waylandDisplay;
    } cases[] = {
        {"neither display", "", ""},
        {"an X display", ":0", ""},
        {"both displays", ":0", "wayland-0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseWindowSystem(SettingsWith(c.display, c.waylandDisplay)),
                  wsAsQtChooses)
            << c.name;
    }
}

TEST(WindowsDesktop, TheUsersPlatformStands)
{
    const TWindowSystemSettings settings = SettingsWith("", "", {"-platform", "offscreen"});
    EXPECT_EQ(settings.platform, std::string("offscreen"));
    EXPECT_EQ(ChooseWindowSystem(settings), wsAsQtChooses);
}
