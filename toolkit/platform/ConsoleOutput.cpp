#include "toolkit/platform/ConsoleOutput.h"

#ifdef _WIN32

#include "toolkit/platform/WindowsApi.h"
#include "toolkit/platform/WindowsText.h"

#include <string>

namespace {

// The console of the window the program was started from, attached once;
// null where there is none (started from the desktop).
HANDLE StartingConsole()
{
    static const HANDLE console = [] {
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
            return HANDLE(nullptr); // ERROR_ACCESS_DENIED: attached already
        const HANDLE handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                          OPEN_EXISTING, 0, nullptr);
        return handle == INVALID_HANDLE_VALUE ? HANDLE(nullptr) : handle;
    }();
    return console;
}

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

void WriteUtf16(HANDLE console, std::string_view text)
{
    const std::wstring wide = Utf16(text);
    DWORD written = 0;
    WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

} // namespace

void WriteToConsole(TConsoleStream stream, std::string_view text)
{
    const HANDLE handle =
        GetStdHandle(stream == TConsoleStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    // A file or a pipe the output was sent to: the bytes as they are.
    if (handle && handle != INVALID_HANDLE_VALUE && !IsConsole(handle)) {
        DWORD written = 0;
        WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    if (handle && handle != INVALID_HANDLE_VALUE) {
        WriteUtf16(handle, text);
        return;
    }
    if (const HANDLE console = StartingConsole())
        WriteUtf16(console, text);
}

#else

#include <cstdio>

void WriteToConsole(TConsoleStream stream, std::string_view text)
{
    std::FILE* file = stream == TConsoleStream::Output ? stdout : stderr;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
}

#endif
