// Which command-line arguments the program answers, and which it passes over.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TCommandLineRequest Read(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "odpornik");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, OptionsAndWhatIsPassedOver)
{
    const struct
    {
        const char* name;
        std::vector<const char*> arguments;
        TCommandLineRequest request;
    } cases[] = {
        {"none", {}, rqRun},
        {"help", {"--help"}, rqHelp},
        {"short help", {"-h"}, rqHelp},
        {"version", {"--version"}, rqVersion},
        {"a file is passed over", {"resistor.txt"}, rqRun},
        {"after other arguments", {"resistor.txt", "--version"}, rqVersion},
        {"after Qt's own", {"-platform", "offscreen", "-h"}, rqHelp},
        {"the first decides", {"--version", "--help"}, rqVersion},
        {"nothing after --", {"--", "--help"}, rqRun},
        {"no abbreviation", {"--vers"}, rqRun},
        {"no short version", {"-v"}, rqRun},
        {"no value", {"--help=yes"}, rqRun},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.arguments), c.request) << c.name;
}

TEST(CommandLine, VersionFromTheProject)
{
    EXPECT_EQ(VersionLine(), "odpornik " ODPORNIK_PROJECT_VERSION "\n");
}

} // namespace
