// Start-up of whole processes: the program against a reference program, each
// started alternately in the same run, both built with FirstFrame.cpp so that
// they end at their first painted frame.
//
//   odpornik-startup-bench PROGRAM REFERENCE [runs] [--under WHAT] [--memory] [--callgrind]
//   odpornik-startup-bench --command-line PROGRAM [runs] [--callgrind]
//
// Prints rows of the benchmark table: the time from exec to the window's map
// (where there is an X display to watch) and to the first frame (medians of
// the runs); with --memory the peak resident set size (median); with
// --callgrind the instructions from exec to the first frame under callgrind.
// --under names what the windows are shown under (a window manager, or none)
// in the rows' names. Runs in whatever display it is given; bench/run-bench.sh
// gives it a fresh Xvfb, bare and under window managers.
//
// With --command-line it times the program's answer to a value
// (PROGRAM --value 4k7) against its answer to --version, which starts nothing
// but prints a line: the value's answer must not start a window system. Then
// it times the answer to a parts list of 100,000 rows (PROGRAM --list FILE,
// the list written here first) against 100 answers to a value: a list must
// cost less than starting the program for each of a hundred of its values.
// With --callgrind, the answer in English against --version as well.
#include "BenchTable.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef ODPORNIK_WITH_XCB
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The targets, as ratios to the bare window: on the screen and at the first
// frame about as soon as it, no more memory than now.
constexpr double MapTarget = 1.15;
constexpr double FirstFrameTarget = 1.10;
constexpr double PeakMemoryTarget = 1.07;
constexpr double InstructionsTarget = 1.15;
// The program in English against the same program in Czech, the language
// its texts are written in.
constexpr double EnglishStartTarget = 1.03;

struct TRun
{
    double mapMilliseconds = -1; // none seen
    double frameMilliseconds = 0;
    double peakKiB = 0;
};

long long MonotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "odpornik-startup-bench: %s\n", what.c_str());
    std::exit(1);
}

// When a window first shows on the screen: the first map of a child of the
// root window, which is the program's window itself with no window manager
// and the window manager's frame around it with one (fluxbox's frames are
// override-redirect windows, so they count too). Watched from outside,
// so that it does not depend on when the program gets round to its events.
class TMapWatch
{
public:
#ifdef ODPORNIK_WITH_XCB
    // Only where the programs show their windows on the X display.
    TMapWatch()
    {
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0)
            return;
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            connection = nullptr;
            return;
        }
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem;
             xcb_screen_next(&screen))
            xcb_change_window_attributes(connection, screen.data->root, XCB_CW_EVENT_MASK, &mask);
        Sync();
    }
    ~TMapWatch()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    bool Watching() const { return connection != nullptr; }
    int Descriptor() const { return connection ? xcb_get_file_descriptor(connection) : -1; }

    // Forgets the maps of earlier runs.
    void Start()
    {
        mapped = -1;
        Read();
        mapped = -1;
    }

    // Takes in the events that have come; the time of the first map.
    long long Read()
    {
        if (!connection)
            return -1;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && mapped < 0) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                if (map->event != map->window)
                    mapped = MonotonicNow();
            }
            std::free(event);
        }
        return mapped;
    }

private:
    // A round trip: the server has taken every request sent before.
    void Sync()
    {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    xcb_connection_t* connection = nullptr;
#else
    bool Watching() const { return false; }
    int Descriptor() const { return -1; }
    void Start() {}
    long long Read() { return -1; }

private:
#endif
    long long mapped = -1;
};

// Starts the command with its output on a pipe, reads it to the end while
// taking in the map watch's events, and waits for it. Returns the output; the
// child's resource use goes to usage.
std::string RunCapturing(const std::vector<std::string>& command, TMapWatch* watch, rusage& usage,
                         long long& started)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        Fail("no pipe");
    if (watch)
        watch->Start();
    started = MonotonicNow();
    const pid_t child = fork();
    if (child < 0)
        Fail("cannot fork");
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (const std::string& part : command)
            argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        std::_Exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    pollfd waitingFor[2] = {{pipeEnds[0], POLLIN, 0}, {watch ? watch->Descriptor() : -1, POLLIN, 0}};
    for (;;) {
        if (poll(waitingFor, 2, -1) < 0)
            continue;
        if (waitingFor[1].revents & (POLLHUP | POLLERR))
            waitingFor[1].fd = -1; // the display went away: nothing more to watch
        else if (waitingFor[1].revents && watch)
            watch->Read();
        if (waitingFor[0].revents) {
            char buffer[64 * 1024]; // a parts list's answer is megabytes long
            const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            output.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    if (wait4(child, &status, 0, &usage) != child)
        Fail("lost the child");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(command[0] + " did not end normally");
    return output;
}

TRun StartOnce(const std::string& program, TMapWatch& watch)
{
    rusage usage{};
    long long started = 0;
    const std::string output = RunCapturing({program}, &watch, usage, started);
    const std::size_t at = output.find("first-frame ");
    if (at == std::string::npos)
        Fail(program + " printed no first frame (is it built with FirstFrame.cpp?)");
    const long long frame = std::atoll(output.c_str() + at + std::strlen("first-frame "));
    TRun run;
    run.frameMilliseconds = static_cast<double>(frame - started) / 1e6;
    run.peakKiB = static_cast<double>(usage.ru_maxrss);
    const long long mapped = watch.Read();
    if (watch.Watching() && mapped < 0)
        Fail(program + " showed no window on the screen");
    if (mapped >= 0)
        run.mapMilliseconds = static_cast<double>(mapped - started) / 1e6;
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The desktop languages a program may be run in, as a user's session sets
// them: LANG alone, nothing else that names a language.
const char* const Czech = "cs_CZ.UTF-8";
const char* const English = "en_US.UTF-8";

// Instructions from exec to the end (the first frame for the programs built
// with FirstFrame.cpp): callgrind's total "Ir". With a language, the command
// runs in it.
double Instructions(const std::vector<std::string>& command, const char* language = nullptr)
{
    const std::string out = "/tmp/odpornik-bench-callgrind." + std::to_string(getpid());
    std::vector<std::string> underCallgrind;
    if (language) {
        underCallgrind = {"env", "-u", "LANGUAGE", "-u", "LC_ALL", "-u", "LC_MESSAGES",
                          std::string("LANG=") + language};
    }
    underCallgrind.insert(underCallgrind.end(), {"valgrind", "--tool=callgrind", "--quiet",
                                                 "--callgrind-out-file=" + out});
    underCallgrind.insert(underCallgrind.end(), command.begin(), command.end());
    rusage usage{};
    long long started = 0;
    RunCapturing(underCallgrind, nullptr, usage, started);
    std::ifstream file(out);
    std::string line;
    double total = 0;
    while (std::getline(file, line)) {
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
            total = std::atof(line.c_str() + line.find(':') + 1);
    }
    std::remove(out.c_str());
    if (total <= 0)
        Fail("no instruction count from callgrind for " + command[0]);
    return total;
}


// Takes "--name value" out of the arguments; empty without it.
std::string TakeOption(std::vector<std::string>& args, const std::string& name)
{
    const auto at = std::find(args.begin(), args.end(), name);
    if (at == args.end() || at + 1 == args.end())
        return {};
    std::string value = *(at + 1);
    args.erase(at, at + 2);
    return value;
}

double Milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

constexpr int ListRows = 100'000;

// A parts list as a schematic tool exports it, of ListRows rows: quoted
// fields, references, quantities, and typical values written the ways
// parts lists write them. Returns its file name.
std::string WritePartsList()
{
    constexpr const char* Values[] = {
        "4k7",     "10k",          "100R",    "1k",   "2k2",    "47k",
        "4,7k",    "R47",          "1M5",     "330",  "10k 1%", "4k75",
        "100k 5%", "12k 1% 50ppm", "47k 20%", "220R", "68k",    "1k5",
        "3.3k",    "4.7 kΩ",       "22 ohm",  "1,2k", "560",    "R= 4,7 kiloohmů 5%",
    };
    const std::string name = "/tmp/odpornik-bench-list." + std::to_string(getpid()) + ".csv";
    std::ofstream file(name, std::ios::binary);
    file << "\"Reference\",\"Value\",\"Footprint\",\"Qty\"\n";
    constexpr int ValueCount = static_cast<int>(std::size(Values));
    for (int row = 0; row < ListRows; ++row) {
        file << "\"R" << row + 1 << "\",\"" << Values[row % ValueCount]
             << "\",\"Resistor_SMD:R_0603_1608Metric\",\"1\"\n";
    }
    if (!file.flush())
        Fail("cannot write " + name);
    return name;
}

// The answer to a value on the command line against the answer to
// --version: wall time, processor time and instructions; then a parts list
// against a hundred values.
int BenchCommandLine(const std::string& program, int runs, bool callgrind)
{
    const std::vector<std::string> value = {program, "--value", "4k7"};
    const std::vector<std::string> version = {program, "--version"};
    struct TAnswer
    {
        double wall;
        double processor;
    };
    const auto answer = [](const std::vector<std::string>& command) {
        rusage usage{};
        long long started = 0;
        const std::string output = RunCapturing(command, nullptr, usage, started);
        const long long ended = MonotonicNow();
        if (output.empty())
            Fail(command[0] + " " + command[1] + " printed nothing");
        return TAnswer{static_cast<double>(ended - started) / 1e6,
                       Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime)};
    };
    answer(value); // fills the file cache
    answer(version);
    std::vector<double> valueWall, versionWall, valueProcessor, versionProcessor;
    for (int run = 0; run < runs; ++run) {
        const bool valueFirst = run % 2 == 0;
        const TAnswer first = answer(valueFirst ? value : version);
        const TAnswer second = answer(valueFirst ? version : value);
        const TAnswer& ofValue = valueFirst ? first : second;
        const TAnswer& ofVersion = valueFirst ? second : first;
        valueWall.push_back(ofValue.wall);
        versionWall.push_back(ofVersion.wall);
        valueProcessor.push_back(ofValue.processor);
        versionProcessor.push_back(ofVersion.processor);
    }
    ReportRow("command line --value 4k7 vs --version (ms)", Median(valueWall), Median(versionWall),
              1.10);
    ReportRow("command line --value 4k7 vs --version, CPU (ms)", Median(valueProcessor),
              Median(versionProcessor), 1.10);
    if (callgrind) {
        ReportRow("command line --value 4k7 vs --version (M instr.)", Instructions(value) / 1e6,
                  Instructions(version) / 1e6, 1.10);
        ReportRow("command line --value 4k7 in English vs --version (M instr.)",
                  Instructions(value, English) / 1e6, Instructions(version) / 1e6,
                  1.10);
    }

    const std::string listFile = WritePartsList();
    const std::vector<std::string> list = {program, "--list", listFile};
    std::vector<double> listWall, listProcessor;
    for (int run = 0; run < runs; ++run) {
        rusage usage{};
        long long started = 0;
        const std::string output = RunCapturing(list, nullptr, usage, started);
        listWall.push_back(static_cast<double>(MonotonicNow() - started) / 1e6);
        listProcessor.push_back(Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime));
        if (std::count(output.begin(), output.end(), '\n') != ListRows + 1) {
            std::remove(listFile.c_str());
            Fail(program + " --list did not answer every row");
        }
    }
    std::remove(listFile.c_str());
    const double rowsPerSecond = ListRows / (Median(listWall) / 1e3);
    ReportRow("--list rows/s vs --value answers/s", rowsPerSecond, 1e3 / Median(valueWall));
    ReportRow("--list 100,000 rows vs 100 --value 4k7 (ms)", Median(listWall),
              100 * Median(valueWall), 1.00);
    ReportRow("--list 100,000 rows vs 100 --value 4k7, CPU (ms)", Median(listProcessor),
              100 * Median(valueProcessor), 1.00);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool callgrind = std::erase(args, std::string("--callgrind")) > 0;
    const bool memory = std::erase(args, std::string("--memory")) > 0;
    const std::string under = TakeOption(args, "--under");
    const std::string commandLineProgram = TakeOption(args, "--command-line");
    if (!commandLineProgram.empty()) {
        const int runs = !args.empty() ? std::max(1, std::atoi(args[0].c_str())) : 15;
        return BenchCommandLine(commandLineProgram, runs, callgrind);
    }
    if (std::erase(args, std::string("--header")) > 0)
        ReportHeader();
    if (args.size() < 2)
        Fail("usage: odpornik-startup-bench PROGRAM REFERENCE [runs] [--under WHAT] [--memory] "
             "[--callgrind]\n       odpornik-startup-bench --command-line PROGRAM [runs] "
             "[--callgrind]");
    const std::string program = args[0];
    const std::string reference = args[1];
    const int runs = args.size() > 2 ? std::max(1, std::atoi(args[2].c_str())) : 15;
    TMapWatch watch;

    // One start of each first, not counted: it fills the file cache.
    StartOnce(program, watch);
    StartOnce(reference, watch);

    std::vector<TRun> programRuns, referenceRuns;
    for (int run = 0; run < runs; ++run) {
        // Alternately, and each pair in alternating order, so that a slow
        // moment of the machine falls on both alike.
        const bool programFirst = run % 2 == 0;
        TRun first = StartOnce(programFirst ? program : reference, watch);
        TRun second = StartOnce(programFirst ? reference : program, watch);
        if (!programFirst)
            std::swap(first, second);
        programRuns.push_back(first);
        referenceRuns.push_back(second);
    }
    const auto median = [](const std::vector<TRun>& runs, double TRun::*figure) {
        std::vector<double> values;
        for (const TRun& run : runs)
            values.push_back(run.*figure);
        return Median(values);
    };
    const auto row = [&under](const char* what) {
        return std::string(what) + (under.empty() ? "" : ", " + under) + " (ms)";
    };

    if (watch.Watching()) {
        ReportRow(row("start-up to map").c_str(), median(programRuns, &TRun::mapMilliseconds),
                  median(referenceRuns, &TRun::mapMilliseconds), MapTarget);
    }
    ReportRow(row("start-up to first frame").c_str(),
              median(programRuns, &TRun::frameMilliseconds),
              median(referenceRuns, &TRun::frameMilliseconds), FirstFrameTarget);
    if (memory) {
        ReportRow("peak RSS at first frame (KiB)", median(programRuns, &TRun::peakKiB),
                  median(referenceRuns, &TRun::peakKiB), PeakMemoryTarget);
    }
    if (callgrind) {
        ReportRow("start-up instructions (millions)", Instructions({program}) / 1e6,
                  Instructions({reference}) / 1e6, InstructionsTarget);
        ReportRow("start-up instructions, English vs Czech (millions)",
                  Instructions({program}, English) / 1e6,
                  Instructions({program}, Czech) / 1e6, EnglishStartTarget);
    }
    return 0;
}
