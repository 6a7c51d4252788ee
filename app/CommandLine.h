// What the program says on its command line, without a window and without
// a desktop: --help (or -h), --version, and the colour code both ways,
// --value TEXT [--bands N] (the colours of a value) and --colors COLOUR...
// (the value of colours), and --list [FILE] [--bands N] (the colours of
// every row of a parts list, from the file or standard input; PartsList.h).
//
// Without --value, --colors and --list the program opens its window: every
// other argument is passed over, and Qt's own (-platform, -display and the
// like) are Qt's. With any of them the whole command line is the program's,
// and an argument it does not know is a wrong use.
#pragma once

#include "reading/Wording.h"
#include "toolkit/platform/WindowSystemChoice.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum TCommandLineRequest {
    rqRun,
    rqHelp,
    rqVersion,
    rqValue,
    rqColors,
    rqList,
    rqWrongUse
};

struct TCommandLine
{
    TCommandLineRequest request = rqRun;
    std::string value;               // --value's text
    std::optional<int> bandCount;    // --bands, 3 to 6
    std::vector<std::string> colors; // --colors' names, 3 to 6 of them
    std::optional<std::string> file; // --list's file; none for standard input
    std::string wrongUse;            // what is wrong: an ErrorLine
};

// The languages the command line speaks: the program's, in which it answers,
// and English, which follows the Czech on an error line where the program
// speaks Czech ("odpornik: <Czech> / <English>"); in English an error line
// is English alone. Call it once, before reading the command line. Until it
// is called both are CzechWording(): everything is Czech, error lines too,
// with no second half.
void UseCommandLineWords(const TWording& program, const TWording& english);
const TWording& CommandLineWording();

// A text of the command line, marked ODPORNIK_TR("CommandLine", ...), in the
// wording's words.
std::string Worded(const TWording& wording, std::string_view czech);

// One line for standard error: "odpornik: ", the text as the program's
// wording words it, and where that is Czech, " / " and the text in English.
using TWordedText = std::function<std::string(const TWording&)>;
std::string ErrorLine(const TWordedText& text);

// Exit codes.
constexpr int ExitDone = 0;
constexpr int ExitCannotShow = 1; // also: no desktop to open the window on;
                                  // with --list, a row that cannot be shown
constexpr int ExitWrongUse = 2;   // also: a list that cannot be read, a CSV
                                  // header without a value column

// The first of --help, -h and --version decides wherever it stands, unless
// it is the text that --value or --bands takes; none after "--" counts.
// --list takes the next argument for its file unless it begins with "-"
// ("-" alone is standard input, as no file is).
TCommandLine ReadCommandLine(int argc, const char* const* argv);

struct TCommandLineAnswer
{
    std::string output; // for standard output
    std::string errors; // for standard error
    int exitCode = ExitDone;
};

// The answer to every request but Run and List (which AnswerPartsList
// streams).
TCommandLineAnswer AnswerCommandLine(const TCommandLine& commandLine);

// The usage in the program's language, ending in a newline; in Czech each
// paragraph has its English after it, and each option its English beside it.
std::string UsageText();

// "odpornik 2.0.0.0" and a newline.
std::string VersionLine();

// An error line: the program needs a graphical desktop, and names DISPLAY
// and WAYLAND_DISPLAY.
std::string NoDesktopLine();

// An error line: no display answered where the settings point (each
// display variable that is set, and the platform asked for).
std::string UnreachableDisplayLine(const TWindowSystemSettings& settings);

// An argument as it may be shown in a message: what is not UTF-8, and
// control characters, become U+FFFD.
std::string PrintableArgument(std::string_view argument);
