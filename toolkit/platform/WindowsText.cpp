/*
 * Converts between UTF-8 and UTF-16, calling the system function twice each way: first to measure,
 * then to fill.
 */
#include "toolkit/platform/WindowsText.h"

#ifdef _WIN32

#include "toolkit/platform/WindowsApi.h"

std::wstring Utf16(std::string_view utf8)
{
    // MultiByteToWideChar fails on a length of zero.
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8(const wchar_t* utf16)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, utf16, -1, nullptr, 0, nullptr, nullptr);
    // The size counts the terminating zero, so 1 is empty text and 0 a failure.
    if (size <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(size - 1), '\0');
    // The last zero written lands on the string's own terminator.
    WideCharToMultiByte(CP_UTF8, 0, utf16, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

#endif
