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
        {"none", {}, TCommandLineRequest::Run},
        {"help", {"--help"}, TCommandLineRequest::Help},
        {"short help", {"-h"}, TCommandLineRequest::Help},
        {"version", {"--version"}, TCommandLineRequest::Version},
        {"a file is passed over", {"resistor.txt"}, TCommandLineRequest::Run},
        {"after other arguments", {"resistor.txt", "--version"}, TCommandLineRequest::Version},
        {"after Qt's own", {"-platform", "offscreen", "-h"}, TCommandLineRequest::Help},
        {"the first decides", {"--version", "--help"}, TCommandLineRequest::Version},
        {"nothing after --", {"--", "--help"}, TCommandLineRequest::Run},
        {"no abbreviation", {"--vers"}, TCommandLineRequest::Run},
        {"no short version", {"-v"}, TCommandLineRequest::Run},
        {"no value", {"--help=yes"}, TCommandLineRequest::Run},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.arguments), c.request) << c.name;
}

TEST(CommandLine, VersionFromTheProject)
{
    EXPECT_EQ(VersionLine(), "odpornik " ODPORNIK_PROJECT_VERSION "\n");
}

} // namespace
