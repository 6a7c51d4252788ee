// Which window system the program asks Qt for, from the environment and the
// arguments.
#include "toolkit/platform/WindowSystemChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using std::nullopt;

TEST(WindowSystemChoice, ByDisplaysAndTheUsersPlatform)
{
    // Each row gives the X11 display, the Wayland display and the platform the user named. One
    // case expects wsX11: both displays are there and no platform is named. A named platform
    // stands even when the display is of the other kind, as with xcb on wayland-0. With no display
    // at all the name decides: the part before a colon counts, so xcb:nograb fails like xcb, and a
    // list passes if one entry needs no display, as in xcb;offscreen.
    const struct
    {
        const char* name;
        TWindowSystemSettings settings;
        TWindowSystem choice;
    } cases[] = {
        {"X11 alone", {":0", nullopt, nullopt}, wsAsQtChooses},
        {"Wayland alone", {nullopt, "wayland-0", nullopt}, wsAsQtChooses},
        {"Wayland with XWayland", {":0", "wayland-0", nullopt}, wsX11},
        {"the user's Wayland", {":0", "wayland-0", "wayland"}, wsAsQtChooses},
        {"the user's X11", {":0", "wayland-0", "xcb"}, wsAsQtChooses},
        {"the user's X11 on Wayland alone",
         {nullopt, "wayland-0", "xcb"},
         wsAsQtChooses},
        {"nothing", {nullopt, nullopt, nullopt}, wsNoDesktop},
        {"offscreen", {nullopt, nullopt, "offscreen"}, wsAsQtChooses},
        {"vnc with arguments", {nullopt, nullopt, "vnc:size=800x600"}, wsAsQtChooses},
        {"X11 without a display", {nullopt, nullopt, "xcb"}, wsNoDesktop},
        {"X11 with arguments", {nullopt, nullopt, "xcb:nograb"}, wsNoDesktop},
        {"Wayland without a display", {nullopt, nullopt, "wayland-egl"}, wsNoDesktop},
        {"a list of displays", {nullopt, nullopt, "wayland;xcb"}, wsNoDesktop},
        {"a list with offscreen", {nullopt, nullopt, "xcb;offscreen"}, wsAsQtChooses},
        {"an empty list", {nullopt, nullopt, ";"}, wsNoDesktop},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseWindowSystem(c.settings), c.choice) << c.name;
}

// The test runs with DISPLAY=:7, WAYLAND_DISPLAY empty and
// QT_QPA_PLATFORM=offscreen (CMakeLists.txt).
TEST(WindowSystemChoice, EnvironmentAndQtArguments)
{
    // The settings are what must come out once the arguments are laid over the environment. The
    // empty WAYLAND_DISPLAY has to read as nullopt, and an argument with a missing or empty value
    // leaves the environment's value in place.
    const struct
    {
        const char* name;
        std::vector<const char*> arguments;
        TWindowSystemSettings settings;
    } cases[] = {
        {"the environment", {}, {":7", nullopt, "offscreen"}},
        {"arguments first", {"-platform", "xcb", "--display", ":3"}, {":3", nullopt, "xcb"}},
        {"two dashes", {"--platform", "wayland"}, {":7", nullopt, "wayland"}},
        {"no value", {"resistor.txt", "-platform"}, {":7", nullopt, "offscreen"}},
        {"an empty value", {"-display", ""}, {":7", nullopt, "offscreen"}},
    };
    for (const auto& c : cases) {
        // No null follows the last entry, so the count alone marks the end: in the "no value" row
        // it is 3 and -platform comes last.
        std::vector<const char*> argv{"odpornik"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const TWindowSystemSettings got =
            CurrentWindowSystemSettings(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(got.display, c.settings.display) << c.name;
        EXPECT_EQ(got.waylandDisplay, c.settings.waylandDisplay) << c.name;
        EXPECT_EQ(got.platform, c.settings.platform) << c.name;
    }
}

TEST(WindowSystemChoice, QtArgumentsAskForX11Only)
{
    std::string name = "odpornik", file = "resistor.txt";
    char* argv[] = {name.data(), file.data(), nullptr};

    TQtArguments x11(2, argv, wsX11);
    ASSERT_EQ(x11.Count(), 4);
    const std::vector<std::string> got(x11.Values(), x11.Values() + x11.Count());
    EXPECT_EQ(got,
              (std::vector<std::string>{"odpornik", "resistor.txt", "-platform", "xcb;wayland"}));
    // The two added entries make Count() 4, so index 4 must hold the null that ends an argv.
    EXPECT_EQ(x11.Values()[4], nullptr);

    TQtArguments asQt(2, argv, wsAsQtChooses);
    ASSERT_EQ(asQt.Count(), 2);
    // With nothing to add, the entries must be the caller's own pointers, not copies of the text.
    EXPECT_EQ(asQt.Values()[0], argv[0]);
    EXPECT_EQ(asQt.Values()[1], argv[1]);
    EXPECT_EQ(asQt.Values()[2], nullptr);
}

} // namespace
