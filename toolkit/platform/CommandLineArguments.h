// The program's arguments in UTF-8, whatever the system hands main().
//
// Linux passes arguments as the bytes that were typed, UTF-8 on any current
// desktop. Windows hands main() its arguments in the system's ANSI code page,
// where "žlutá" may not even be expressible: there the arguments are read
// again from the command line as Windows keeps it (UTF-16) and converted.
//
// Plain C++: the command line is read before there is any Qt.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> CommandLineArguments(int argc, const char* const* argv);
