#include "toolkit/platform/CommandLineArguments.h"

#ifdef _WIN32

#include "toolkit/platform/WindowsApi.h"

#include <shellapi.h>

#include "toolkit/platform/WindowsText.h"

std::vector<std::string> CommandLineArguments(int argc, const char* const* argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide || count != argc) {
        // Not the command line main() was given (it cannot be read back):
        // the arguments as they came.
        if (wide)
            LocalFree(wide);
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

#else

std::vector<std::string> CommandLineArguments(int argc, const char* const* argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

#endif
