#include "app/CommandLine.h"

#include "resources/Version.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, TCommandLineRequest>, 3> Options{{
    {"--help", rqHelp},
    {"-h", rqHelp},
    {"--version", rqVersion},
}};

constexpr char Usage[] =
    R"(Použití: odpornik [--help | --version]
Usage:   odpornik [--help | --version]

Odpornik určí hodnotu rezistoru podle jeho barevných proužků. Je to program
s okny pro grafické prostředí (X11 nebo Wayland); nečte žádné soubory
a ostatní argumenty přehlíží.
Odpornik reads a resistor's value from its colour bands. It is a windowed
program for a graphical desktop (X11 or Wayland); it takes no files and
passes over any other argument.

  -h, --help   vypíše tento návod a skončí / prints this help and exits
  --version    vypíše verzi a skončí / prints the version and exits
)";

constexpr char NoDesktop[] =
    "odpornik: potřebuje grafické prostředí, ale není nastaveno DISPLAY ani WAYLAND_DISPLAY"
    " / needs a graphical desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set\n";

} // namespace

TCommandLineRequest ReadCommandLine(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        for (const auto& [option, request] : Options) {
            if (argument == option)
                return request;
        }
    }
    return rqRun;
}

std::string UsageText()
{
    return Usage;
}

std::string VersionLine()
{
    return "odpornik " ODPORNIK_VERSION_TEXT "\n";
}

std::string NoDesktopLine()
{
    return NoDesktop;
}

std::string UnreachableDisplayLine(const TWindowSystemSettings& settings)
{
    std::string where;
    const auto add = [&where](const std::string& part) {
        where += where.empty() ? part : ", " + part;
    };
    if (settings.display)
        add("DISPLAY=" + *settings.display);
    if (settings.waylandDisplay)
        add("WAYLAND_DISPLAY=" + *settings.waylandDisplay);
    if (settings.platform)
        add("-platform " + *settings.platform);
    return "odpornik: nelze se spojit s grafickým prostředím (" + where +
           ") / cannot connect to the graphical desktop (" + where + ")\n";
}
