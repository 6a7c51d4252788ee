// The bytes of a file the command line reads, or of standard input, handed
// on in chunks as they are read: --list reads a parts list this way, so that
// a list of any length takes the same little memory.
//
// On Linux a file's name is the bytes that were typed, and standard input
// gives its bytes as they are. Windows opens a file by its UTF-16 name (the
// ANSI functions lose "Součástky.csv" wherever the code page has no "č"),
// and its C runtime reads standard input in text mode, which drops the CR
// of every CRLF and ends the input at the first Ctrl+Z: there the name is
// converted, and standard input is read in binary mode.
//
// Plain C++: the command line is answered before there is any Qt.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

enum TInputOutcome {
    ioRead,      // to its end, or as far as the reader wanted
    ioMissing,   // no file of that name
    ioFolder,    // a folder, not a file
    ioUnreadable // cannot be opened or read (no permission, an I/O error)
};

// The most bytes a chunk holds.
constexpr std::size_t InputChunkBytes = 64 * 1024;

// Reads the file named in UTF-8, or standard input without a name, handing
// each chunk to chunkRead until the input ends or chunkRead returns false.
TInputOutcome ReadInputFile(std::optional<std::string_view> utf8Name,
                            const std::function<bool(std::string_view)>& chunkRead);
