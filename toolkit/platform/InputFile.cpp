/*
 * Reads a named file or standard input and hands its bytes on in chunks, reporting how that went
 * as a TInputOutcome. A named file is first checked for being missing or a folder, then opened;
 * both kinds of input go through the same read loop. The two platform branches supply the same
 * pair of helpers, so the reading itself has no platform code.
 */
#include "toolkit/platform/InputFile.h"

#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32

#include "toolkit/platform/WindowsApi.h"
#include "toolkit/platform/WindowsText.h"

#include <fcntl.h>
#include <io.h>
#include <share.h>

#else

#include <cerrno>
#include <sys/stat.h>

#endif

namespace {

TInputOutcome ReadChunks(std::FILE* file, const std::function<bool(std::string_view)>& chunkRead)
{
    std::vector<char> buffer(InputChunkBytes);
    for (;;) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        // The view points into the buffer, which the next read overwrites: chunkRead must copy
        // what it keeps. It is never handed an empty chunk.
        if (got > 0 && !chunkRead(std::string_view(buffer.data(), got)))
            return ioRead;
        // A short read means the end or an error, which ferror tells apart below. 150000 bytes
        // come as 65536, 65536 and 18928; exactly 65536 bytes take a second read, which gives 0.
        if (got < buffer.size())
            break;
    }
    return std::ferror(file) ? ioUnreadable : ioRead;
}

#ifdef _WIN32

// The file opened for reading bytes, or why it cannot be.
std::FILE* OpenFile(std::string_view utf8Name, TInputOutcome& outcome)
{
    const std::wstring name = Utf16(utf8Name);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        outcome = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                          error == ERROR_INVALID_NAME
                      ? ioMissing
                      : ioUnreadable;
        return nullptr;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        outcome = ioFolder;
        return nullptr;
    }
    // Shared, as a spreadsheet that has the list open shares it.
    std::FILE* file = _wfsopen(name.c_str(), L"rb", _SH_DENYNO);
    outcome = file ? ioRead : ioUnreadable;
    return file;
}

std::FILE* StandardInput()
{
    _setmode(_fileno(stdin), _O_BINARY);
    return stdin;
}

#else

std::FILE* OpenFile(std::string_view utf8Name, TInputOutcome& outcome)
{
    const std::string name(utf8Name);
    struct stat status = {};
    if (stat(name.c_str(), &status) != 0) {
        // ENOTDIR: a part of the path before the last is not a folder, so no such file can exist.
        outcome = errno == ENOENT || errno == ENOTDIR ? ioMissing : ioUnreadable;
        return nullptr;
    }
    // Linux opens a folder for reading; only reading it fails.
    if (S_ISDIR(status.st_mode)) {
        outcome = ioFolder;
        return nullptr;
    }
    std::FILE* file = std::fopen(name.c_str(), "rb");
    outcome = file ? ioRead : ioUnreadable;
    return file;
}

std::FILE* StandardInput()
{
    return stdin;
}

#endif

} // namespace

TInputOutcome ReadInputFile(std::optional<std::string_view> utf8Name,
                            const std::function<bool(std::string_view)>& chunkRead)
{
    // Standard input is left open; only a file opened here is closed here.
    if (!utf8Name)
        return ReadChunks(StandardInput(), chunkRead);
    TInputOutcome outcome = ioRead;
    std::FILE* file = OpenFile(*utf8Name, outcome);
    if (!file)
        return outcome;
    outcome = ReadChunks(file, chunkRead);
    std::fclose(file);
    return outcome;
}
