#include "app/CommandLine.h"

#include "app/ValueAnswers.h"
#include "reading/Utf8.h"
#include "resources/Version.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, TCommandLineRequest>, 3> Options{{
    {"--help", rqHelp},
    {"-h", rqHelp},
    {"--version", rqVersion},
}};

constexpr std::string_view ValueOption = "--value";
constexpr std::string_view BandsOption = "--bands";
constexpr std::string_view ColorsOption = "--colors";
constexpr std::string_view ListOption = "--list";

constexpr char Usage[] =
    R"(Použití: odpornik [--help | --version]
         odpornik --value HODNOTA [--bands N]
         odpornik --colors BARVA...
         odpornik --list [SOUBOR] [--bands N]
Usage:   odpornik [--help | --version]
         odpornik --value VALUE [--bands N]
         odpornik --colors COLOUR...
         odpornik --list [FILE] [--bands N]

Odpornik určí hodnotu rezistoru podle jeho barevných proužků. Je to program
s okny pro grafické prostředí (X11 nebo Wayland); soubor čte jen s --list.
S --value, --colors nebo --list odpoví bez okna, jinak ostatní argumenty
přehlíží.
Odpornik reads a resistor's value from its colour bands. It is a windowed
program for a graphical desktop (X11 or Wayland); it reads a file only with
--list. With --value, --colors or --list it answers without a window, else
it passes over any other argument.

  -h, --help         vypíše tento návod a skončí / prints this help and exits
  --version          vypíše verzi a skončí / prints the version and exits
  --value HODNOTA    vypíše barvy proužků hodnoty a řady E, které ji mají
                     / prints the band colours of a value and its E series
  --bands N          počet proužků, 3 až 6 / the band count, 3 to 6
  --colors BARVA...  vypíše hodnotu 3 až 6 barev / prints the value of 3 to 6
                     colours (Žlutá, zluta, yellow)
  --list [SOUBOR]    odpoví tabulkou CSV na každý řádek seznamu součástek ze
                     souboru nebo ze standardního vstupu (bez souboru nebo -)
                     / answers every row of a parts list from the file or
                     standard input (no file, or -) with a CSV table

Hodnota: 4k7, 4,7k, 4.7 kΩ, 4700, R47, 1M5, 2G2, 4.7meg, 4.7e3, případně
s tolerancí (5%, 4k7 J) a teplotním součinitelem (50 ppm/°C), i jako řádek
seznamu součástek (RES 10K OHM 5% 1/4W AXIAL); malé m pro mega neplatí,
pište M. Bez --bands: 6 proužků s teplotním součinitelem, 3 s 20%, jinak 4
pro dvě platné číslice a 5 pro tři, a kde ty hodnotu neukážou, nejméně
proužků, které ji ukážou.
The value: 4k7, 4,7k, 4.7 kΩ, 4700, R47, 1M5, 2G2, 4.7meg, 4.7e3, with an
optional tolerance (5%, 4k7 J) and temperature coefficient (50 ppm/°C), also
as a line of a parts list (RES 10K OHM 5% 1/4W AXIAL); a lower-case m is
refused, write M for mega. Without --bands: 6 bands with a temperature
coefficient, 3 with 20%, else 4 for up to two significant digits, 5 for
three, and where those cannot show the value, the fewest bands that can.

Seznam: CSV (UTF-8, čárky nebo středníky) se záhlavím, v němž je sloupec
Value, Hodnota nebo Val, případně i Reference, Ref nebo Designator a Qty,
Quantity nebo Počet; jinak jedna hodnota na řádek. Odpověď: CSV se sloupci
Reference a Počet (má-li je seznam), Text, Proužky, Barvy, Hodnota, Řady E
a Důvod (proč řádek nelze ukázat); takový řádek ohlásí i na chybový výstup.
The list: CSV (UTF-8, commas or semicolons) with a header that has a Value,
Hodnota or Val column, and optionally Reference, Ref or Designator and Qty,
Quantity or Počet; else one value per line. The answer: CSV with the columns
Reference and Počet (where the list has them), Text, Proužky (bands), Barvy
(colours), Hodnota (value), Řady E (E series) and Důvod (why a row cannot be
shown); such a row is reported on standard error as well.

Příklady / examples:
  odpornik --value 4k7
    4 proužky: Žlutá, Fialová, Červená, Zlatá
    R= 4,7 kiloohmů 5%
    řady E: E6, E12, E24, E192
  odpornik --value "10k 1% 50ppm"
  odpornik --value 4k7 --bands 5
  odpornik --colors žlutá fialová černá hnědá hnědá
    R= 4,70 kiloohmů 1%
    řady E: E6, E12, E24, E192
  odpornik --list soucastky.csv > barvy.csv
  echo 220 | odpornik --list
    Text,Proužky,Barvy,Hodnota,Řady E,Důvod
    220,4,"Červená, Červená, Hnědá, Zlatá",R= 220 ohmů 5%,"E6, E12, E24",

Návratový kód / exit code: 0; 1 hodnotu nelze ukázat / cannot be shown (s
  --list některý řádek / with --list, any row); 2 chybné použití / wrong use
  (s --list i soubor, který nelze číst, nebo CSV bez sloupce hodnot / with
  --list also a file that cannot be read, or CSV without a value column).
)";

constexpr char NoDesktop[] =
    "odpornik: potřebuje grafické prostředí, ale není nastaveno DISPLAY ani WAYLAND_DISPLAY"
    " / needs a graphical desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set\n";

TCommandLine WrongUse(const std::string& czech, const std::string& english)
{
    TCommandLine commandLine;
    commandLine.request = rqWrongUse;
    commandLine.wrongUse = "odpornik: " + czech + " / " + english + "\n";
    return commandLine;
}

TCommandLine UnknownArgument(std::string_view argument)
{
    const std::string shown = PrintableArgument(argument);
    return WrongUse("neznámý argument „" + shown + "“ (viz odpornik --help)",
                    "unknown argument '" + shown + "' (see odpornik --help)");
}

// "--value=4k7" gives "4k7", "--value" gives nothing.
std::optional<std::string_view> AttachedText(std::string_view argument, std::string_view option)
{
    if (argument.size() > option.size() && argument.starts_with(option) &&
        argument[option.size()] == '=')
        return argument.substr(option.size() + 1);
    return std::nullopt;
}

bool IsOption(std::string_view argument, std::string_view option)
{
    return argument == option || AttachedText(argument, option);
}

// An option's text: attached with "=", or the next argument, whatever it is
// ("--value -4k7" asks about -4k7).
std::optional<std::string_view> OptionText(std::span<const std::string_view> arguments,
                                           std::size_t& i, std::string_view option)
{
    if (const auto attached = AttachedText(arguments[i], option))
        return attached;
    if (i + 1 >= arguments.size())
        return std::nullopt;
    return arguments[++i];
}

std::optional<int> BandCountOf(std::string_view text)
{
    if (text.size() == 1 && text[0] >= '3' && text[0] <= '6')
        return text[0] - '0';
    return std::nullopt;
}

std::optional<TCommandLineRequest> HelpOrVersion(std::span<const std::string_view> arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == ValueOption || arguments[i] == BandsOption) {
            ++i; // their text is not an option
            continue;
        }
        for (const auto& [option, request] : Options) {
            if (arguments[i] == option)
                return request;
        }
    }
    return std::nullopt;
}

std::string OptionOf(TCommandLineRequest request)
{
    switch (request) {
    case rqValue:
        return std::string(ValueOption);
    case rqColors:
        return std::string(ColorsOption);
    case rqList:
        return std::string(ListOption);
    case rqRun:
    case rqHelp:
    case rqVersion:
    case rqWrongUse:
        break;
    }
    return {};
}

// A request after one read before: the same twice, or two that do not go
// together (named in the order of the usage).
TCommandLine SecondRequest(TCommandLineRequest before, TCommandLineRequest now)
{
    if (before == now) {
        const std::string option = OptionOf(now);
        return WrongUse(option + " je uvedeno dvakrát", option + " is given twice");
    }
    const std::string first = OptionOf(std::min(before, now));
    const std::string second = OptionOf(std::max(before, now));
    return WrongUse(first + " a " + second + " nejdou spolu",
                    first + " and " + second + " do not go together");
}

// With --value, --colors or --list among the arguments: every argument must
// be one of the program's.
TCommandLine ReadOwnArguments(std::span<const std::string_view> arguments)
{
    TCommandLine commandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (IsOption(argument, ValueOption)) {
            if (commandLine.request != rqRun)
                return SecondRequest(commandLine.request, rqValue);
            const auto text = OptionText(arguments, i, ValueOption);
            if (!text)
                return WrongUse("za --value chybí hodnota, například --value 4k7",
                                "--value needs a value, for example --value 4k7");
            commandLine.request = rqValue;
            commandLine.value = std::string(*text);
        } else if (IsOption(argument, BandsOption)) {
            if (commandLine.bandCount)
                return WrongUse("--bands je uvedeno dvakrát", "--bands is given twice");
            const auto text = OptionText(arguments, i, BandsOption);
            if (!text)
                return WrongUse("za --bands chybí počet proužků, 3 až 6",
                                "--bands needs a band count, 3 to 6");
            commandLine.bandCount = BandCountOf(*text);
            if (!commandLine.bandCount) {
                const std::string shown = PrintableArgument(*text);
                return WrongUse("--bands bere počet proužků 3 až 6, ne „" + shown + "“",
                                "--bands takes a band count of 3 to 6, not '" + shown + "'");
            }
        } else if (argument == ColorsOption) {
            if (commandLine.request != rqRun)
                return SecondRequest(commandLine.request, rqColors);
            commandLine.request = rqColors;
            // The colours run up to the next option; no colour name starts with "-".
            while (i + 1 < arguments.size() && !arguments[i + 1].starts_with('-'))
                commandLine.colors.emplace_back(arguments[++i]);
        } else if (IsOption(argument, ListOption)) {
            if (commandLine.request != rqRun)
                return SecondRequest(commandLine.request, rqList);
            commandLine.request = rqList;
            // The file may be left out: the next argument is the file unless
            // it is an option ("-" alone is standard input).
            std::optional<std::string_view> file = AttachedText(argument, ListOption);
            if (!file && i + 1 < arguments.size() &&
                (arguments[i + 1] == "-" || !arguments[i + 1].starts_with('-')))
                file = arguments[++i];
            if (file && *file != "-")
                commandLine.file = std::string(*file);
        } else {
            return UnknownArgument(argument);
        }
    }
    if (commandLine.request == rqColors) {
        if (commandLine.bandCount)
            return WrongUse("--bands ke --colors nepatří: počet proužků je počet barev",
                            "--bands does not go with --colors: the band count is the number "
                            "of colours");
        const auto count = static_cast<int>(commandLine.colors.size());
        if (count < 3 || count > 6)
            return WrongUse("--colors bere 3 až 6 barev, ne " + std::to_string(count),
                            "--colors takes 3 to 6 colours, not " + std::to_string(count));
    }
    return commandLine;
}

} // namespace

TCommandLine ReadCommandLine(int argc, const char* const* argv)
{
    // Nothing after "--" counts: it is passed over, or, with --value,
    // --colors or --list, not an argument of theirs.
    std::vector<std::string_view> arguments;
    bool afterDashes = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        afterDashes = argument == "--";
        if (afterDashes)
            break;
        arguments.push_back(argument);
    }

    if (const auto request = HelpOrVersion(arguments)) {
        TCommandLine commandLine;
        commandLine.request = *request;
        return commandLine;
    }
    bool own = false;
    for (const std::string_view argument : arguments) {
        own = own || IsOption(argument, ValueOption) || argument == ColorsOption ||
              IsOption(argument, ListOption);
    }
    if (!own) {
        for (const std::string_view argument : arguments) {
            if (IsOption(argument, BandsOption))
                return WrongUse("--bands patří k --value nebo --list",
                                "--bands goes with --value or --list");
        }
        return TCommandLine{};
    }
    if (afterDashes)
        return UnknownArgument("--");
    return ReadOwnArguments(arguments);
}

TCommandLineAnswer AnswerCommandLine(const TCommandLine& commandLine)
{
    TCommandLineAnswer answer;
    switch (commandLine.request) {
    case rqHelp:
        answer.output = UsageText();
        break;
    case rqVersion:
        answer.output = VersionLine();
        break;
    case rqValue:
        answer = AnswerValue(commandLine.value, commandLine.bandCount);
        break;
    case rqColors:
        answer = AnswerColors(commandLine.colors);
        break;
    case rqWrongUse:
        answer.errors = commandLine.wrongUse;
        answer.exitCode = ExitWrongUse;
        break;
    case rqRun:
    case rqList: // streamed as it is read: AnswerPartsList
        break;
    }
    return answer;
}

std::string UsageText()
{
    return Usage;
}

std::string VersionLine()
{
    return "odpornik " ODPORNIK_VERSION_TEXT "\n";
}

std::string NoDesktopLine()
{
    return NoDesktop;
}

std::string UnreachableDisplayLine(const TWindowSystemSettings& settings)
{
    std::string where;
    const auto add = [&where](const std::string& part) {
        where += where.empty() ? part : ", " + part;
    };
    if (settings.display)
        add("DISPLAY=" + PrintableArgument(*settings.display));
    if (settings.waylandDisplay)
        add("WAYLAND_DISPLAY=" + PrintableArgument(*settings.waylandDisplay));
    if (settings.platform)
        add("-platform " + PrintableArgument(*settings.platform));
    return "odpornik: nelze se spojit s grafickým prostředím (" + where +
           ") / cannot connect to the graphical desktop (" + where + ")\n";
}

std::string PrintableArgument(std::string_view argument)
{
    constexpr std::string_view Replacement = "\uFFFD";
    std::string printable;
    for (std::size_t position = 0; position < argument.size();) {
        const std::size_t start = position;
        if (ValidCharacterLength(argument, position) == 0) {
            printable += Replacement; // a byte that starts no character
            ++position;
            continue;
        }
        const char32_t c = NextCharacter(argument, position);
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            printable += Replacement;
        else
            printable += argument.substr(start, position - start);
    }
    return printable;
}
