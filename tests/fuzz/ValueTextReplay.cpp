// The fuzz corpus as a test of every build, without libFuzzer: each file of
// the folders (or each file) named on the command line goes once through the
// fuzz target, which aborts on the first input that fails. The corpus holds
// every input that reached new code in a fuzzing run, so this replays in a
// second what the fuzzer found in hours.
//
//   value_text_replay FOLDER_OR_FILE...
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The files to replay, in name order so that a run is the same everywhere.
std::vector<fs::path> FilesOf(const fs::path& given, std::error_code& error)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(given, error)) {
        if (fs::is_regular_file(given, error))
            files.push_back(given);
        return files;
    }
    for (fs::directory_iterator entry(given, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error))
            files.push_back(entry->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: value_text_replay FOLDER_OR_FILE...\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    long inputs = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        const std::vector<fs::path> files = FilesOf(argv[i], error);
        if (error || files.empty()) {
            // A corpus that is not found must not pass as an empty one.
            std::fprintf(stderr, "value_text_replay: no inputs in %s%s%s\n", argv[i],
                         error ? ": " : "", error ? error.message().c_str() : "");
            return 1;
        }
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
            if (!in.good() && !in.eof()) {
                std::fprintf(stderr, "value_text_replay: cannot read %s\n", file.string().c_str());
                return 1;
            }
            // Where an input fails, the target prints it and aborts.
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size());
            ++inputs;
        }
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("%ld inputs replayed in %lld ms, none failed\n", inputs,
                static_cast<long long>(elapsed.count()));
    return 0;
}
