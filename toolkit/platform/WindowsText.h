// Between the program's UTF-8 and the UTF-16 of Windows' own functions (file
// names, the console, the command line). Windows only.
#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

std::wstring Utf16(std::string_view utf8);
std::string Utf8(const wchar_t* utf16); // up to its terminating zero

#endif
