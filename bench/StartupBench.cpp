// Start-up of whole processes: the program against a reference program, each
// started alternately in the same run, both built with FirstFrame.cpp so that
// they end at their first painted frame.
//
//   odpornik-startup-bench PROGRAM REFERENCE [runs] [--callgrind]
//
// Prints three rows of the benchmark table: the time from exec to the first
// frame (median of the runs), the peak resident set size (median), and, with
// --callgrind, the instructions from exec to the first frame under callgrind.
// Runs in whatever display it is given; bench/run-bench.sh gives it a fresh Xvfb.
#include "BenchTable.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct TRun
{
    double milliseconds = 0;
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

// Starts the command with its output on a pipe, reads it to the end and
// waits for it. Returns the output; the child's resource use goes to usage.
std::string RunCapturing(const std::vector<std::string>& command, rusage& usage, long long& started)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        Fail("no pipe");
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
    char buffer[512];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    if (wait4(child, &status, 0, &usage) != child)
        Fail("lost the child");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(command[0] + " did not end normally");
    return output;
}

TRun StartOnce(const std::string& program)
{
    rusage usage{};
    long long started = 0;
    const std::string output = RunCapturing({program}, usage, started);
    const std::size_t at = output.find("first-frame ");
    if (at == std::string::npos)
        Fail(program + " printed no first frame (is it built with FirstFrame.cpp?)");
    const long long frame = std::atoll(output.c_str() + at + std::strlen("first-frame "));
    return {static_cast<double>(frame - started) / 1e6, static_cast<double>(usage.ru_maxrss)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Instructions from exec to the first frame: callgrind's total "Ir".
double Instructions(const std::string& program)
{
    const std::string out = "/tmp/odpornik-bench-callgrind." + std::to_string(getpid());
    rusage usage{};
    long long started = 0;
    RunCapturing(
        {"valgrind", "--tool=callgrind", "--quiet", "--callgrind-out-file=" + out, program}, usage,
        started);
    std::ifstream file(out);
    std::string line;
    double total = 0;
    while (std::getline(file, line)) {
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
            total = std::atof(line.c_str() + line.find(':') + 1);
    }
    std::remove(out.c_str());
    if (total <= 0)
        Fail("no instruction count from callgrind for " + program);
    return total;
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool callgrind = std::erase(args, std::string("--callgrind")) > 0;
    if (std::erase(args, std::string("--header")) > 0)
        ReportHeader();
    if (args.size() < 2)
        Fail("usage: odpornik-startup-bench PROGRAM REFERENCE [runs] [--callgrind]");
    const std::string program = args[0];
    const std::string reference = args[1];
    const int runs = args.size() > 2 ? std::max(1, std::atoi(args[2].c_str())) : 15;

    // One start of each first, not counted: it fills the file cache.
    StartOnce(program);
    StartOnce(reference);

    std::vector<double> programTimes, referenceTimes, programPeaks, referencePeaks;
    for (int run = 0; run < runs; ++run) {
        // Alternately, and each pair in alternating order, so that a slow
        // moment of the machine falls on both alike.
        const bool programFirst = run % 2 == 0;
        TRun first = StartOnce(programFirst ? program : reference);
        TRun second = StartOnce(programFirst ? reference : program);
        if (!programFirst)
            std::swap(first, second);
        programTimes.push_back(first.milliseconds);
        programPeaks.push_back(first.peakKiB);
        referenceTimes.push_back(second.milliseconds);
        referencePeaks.push_back(second.peakKiB);
    }

    ReportRow("start-up to first frame (ms)", Median(programTimes), Median(referenceTimes), 1.20);
    ReportRow("peak RSS at first frame (KiB)", Median(programPeaks), Median(referencePeaks), 1.15);
    if (callgrind) {
        ReportRow("start-up instructions (millions)", Instructions(program) / 1e6,
                  Instructions(reference) / 1e6, 1.25);
    }
    return 0;
}
