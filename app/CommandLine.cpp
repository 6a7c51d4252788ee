/*
 * Turns the argument list into one request, and requests and failures into text for the terminal.
 * ReadCommandLine settles help and version first, then decides whether the arguments belong to the
 * window or to the command line, and only in the second case parses them strictly. A mistake comes
 * back as a request that carries its finished error line. AnswerCommandLine turns the result into
 * output, errors and an exit code, except for a list, which is answered elsewhere as it is read.
 * The help and the error lines share two wording pointers, which must be set before parsing
 * because a mistake is worded the moment it is found.
 */
#include "app/CommandLine.h"

#include "app/PartsList.h"
#include "app/ValueAnswers.h"
#include "reading/Utf8.h"
#include "resources/Version.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace {

// Compared with whole arguments, so "--help=x" is no request for help.
constexpr std::array<std::pair<std::string_view, TCommandLineRequest>, 3> Options{{
    {"--help", rqHelp},
    {"-h", rqHelp},
    {"--version", rqVersion},
}};

constexpr std::string_view ValueOption = "--value";
constexpr std::string_view BandsOption = "--bands";
constexpr std::string_view ColorsOption = "--colors";
constexpr std::string_view ListOption = "--list";

// Neither pointer is ever null: both start at CzechWording() and are later set only from
// references.
const TWording* g_program = &CzechWording();
const TWording* g_english = &CzechWording();

// Whether a text of the program has its English after it.
bool Bilingual()
{
    // False with the starting values, where both wordings are Czech, and false when the program
    // speaks English; in both cases each text appears once.
    return g_program->IsCzech() && !g_english->IsCzech();
}

// The help's lines are at most this many characters wide, and an option's
// description starts in this column.
constexpr std::size_t HelpWidth = 78;
constexpr std::size_t DescriptionColumn = 21;

constexpr std::string_view UsageLines = ODPORNIK_TR("CommandLine",
    "Použití: odpornik [--help | --version]\n"
    "         odpornik --value HODNOTA [--bands N]\n"
    "         odpornik --colors BARVA...\n"
    "         odpornik --list [SOUBOR] [--bands N]");

constexpr std::string_view About = ODPORNIK_TR("CommandLine",
    "Odpornik určí hodnotu rezistoru podle jeho barevných proužků. Je to program\n"
    "s okny pro grafické prostředí (X11 nebo Wayland); soubor čte jen s --list.\n"
    "S --value, --colors nebo --list odpoví bez okna, jinak ostatní argumenty\n"
    "přehlíží.");

struct THelpOption
{
    // Worded like the description, so the placeholder after an option can change with the
    // language. It is shown in the program's language only; OptionLine adds English to the
    // description alone.
    std::string_view option;
    std::string_view description; // lines after the first start in DescriptionColumn
};

// Help prints the rows in this order. The array's size is written out and has to change with the
// number of rows.
constexpr std::array<THelpOption, 6> HelpOptions{{
    {"-h, --help", ODPORNIK_TR("CommandLine", "vypíše tento návod a skončí")},
    {"--version", ODPORNIK_TR("CommandLine", "vypíše verzi a skončí")},
    {ODPORNIK_TR("CommandLine", "--value HODNOTA"),
     ODPORNIK_TR("CommandLine", "vypíše barvy proužků hodnoty a řady E, které ji mají")},
    {"--bands N", ODPORNIK_TR("CommandLine", "počet proužků, 3 až 6")},
    {ODPORNIK_TR("CommandLine", "--colors BARVA..."),
     ODPORNIK_TR("CommandLine", "vypíše hodnotu 3 až 6 barev")},
    {ODPORNIK_TR("CommandLine", "--list [SOUBOR]"),
     ODPORNIK_TR("CommandLine",
                 "odpoví tabulkou CSV na každý řádek seznamu součástek ze\n"
                 "souboru nebo ze standardního vstupu (bez souboru nebo -)")},
}};

constexpr std::string_view ValueHelp = ODPORNIK_TR("CommandLine",
    "Hodnota: 4k7, 4,7k, 4.7 kΩ, 4700, R47, 1M5, 2G2, 4.7meg, 4.7e3, případně\n"
    "s tolerancí (5%, 4k7 J) a teplotním součinitelem (50 ppm/°C), i jako řádek\n"
    "seznamu součástek (RES 10K OHM 5% 1/4W AXIAL); malé m pro mega neplatí,\n"
    "pište M. Bez --bands: 6 proužků s teplotním součinitelem, 3 s 20%, jinak 4\n"
    "pro dvě platné číslice a 5 pro tři, a kde ty hodnotu neukážou, nejméně\n"
    "proužků, které ji ukážou.");

// The answer's columns are named as the program names them (PartsList.h).
constexpr std::string_view ListHelp = ODPORNIK_TR("CommandLine",
    "Seznam: CSV (UTF-8, čárky nebo středníky) se záhlavím, v němž je sloupec\n"
    "Value, Hodnota nebo Val, případně i Reference, Ref nebo Designator a Qty,\n"
    "Quantity nebo Počet; jinak jedna hodnota na řádek. Odpověď: CSV se sloupci\n"
    "{reference} a {quantity} (má-li je seznam), {text}, {bands}, {colors}, {value}, {series}\n"
    "a {reason} (proč řádek nelze ukázat); takový řádek ohlásí i na chybový výstup.");

// Has no colon, because Help adds one after both languages.
constexpr std::string_view ExamplesHeading = ODPORNIK_TR("CommandLine", "Příklady");

// The program's answers, in its language; the help's test holds them
// against what it answers.
constexpr std::string_view Examples = ODPORNIK_TR("CommandLine",
    "  odpornik --value 4k7\n"
    "    4 proužky: Žlutá, Fialová, Červená, Zlatá\n"
    "    R= 4,7 kiloohmů 5%\n"
    "    řady E: E6, E12, E24, E192\n"
    "  odpornik --value \"10k 1% 50ppm\"\n"
    "  odpornik --value 4k7 --bands 5\n"
    "  odpornik --colors žlutá fialová černá hnědá hnědá\n"
    "    R= 4,70 kiloohmů 1%\n"
    "    řady E: E6, E12, E24, E192\n"
    "  odpornik --list soucastky.csv > barvy.csv\n"
    "  echo 220 | odpornik --list\n"
    "    Text,Proužky,Barvy,Hodnota,Řady E,Důvod\n"
    "    220,4,\"Červená, Červená, Hnědá, Zlatá\",R= 220 ohmů 5%,\"E6, E12, E24\",");

// One sentence of words and pairs: {exit code}: 0; 1 {cannot be shown}
// ({with --list, any row}); 2 {wrong use} ({with --list also ...}).
constexpr std::string_view ExitCodeWords = ODPORNIK_TR("CommandLine", "Návratový kód");
constexpr std::string_view CannotShowWords = ODPORNIK_TR("CommandLine", "hodnotu nelze ukázat");
constexpr std::string_view AnyRowWords = ODPORNIK_TR("CommandLine", "s --list některý řádek");
constexpr std::string_view WrongUseWords = ODPORNIK_TR("CommandLine", "chybné použití");
constexpr std::string_view UnreadableListWords = ODPORNIK_TR("CommandLine",
    "s --list i soubor, který nelze číst, nebo CSV bez sloupce hodnot");

// Characters, not bytes: the help is laid out for a terminal.
std::size_t Columns(std::string_view text)
{
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the other
    // bytes counts characters: "ž" is two bytes and one column.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string Indented(std::string_view text, std::size_t column)
{
    std::string indented;
    for (const char c : text) {
        // The newline is copied before the spaces, so they open the next line. The first line gets
        // none, as the caller has already brought it to the column. A text ending in a newline
        // would gain trailing spaces, which is why OptionLine adds its newline afterwards.
        indented += c;
        if (c == '\n')
            indented += std::string(column, ' ');
    }
    return indented;
}

// A pair within a line: the Czech words, and after " / " their English,
// which continues the line and so starts in lower case ("Příklady /
// examples"). Or the program's words alone.
std::string Pair(std::string_view czech)
{
    if (!Bilingual())
        return Worded(*g_program, czech);
    std::string english = Worded(*g_english, czech);
    // The empty check must come first, as the first character is read next. Only A to Z are
    // lowered; a text starting with anything else stays as it is.
    if (!english.empty() && english[0] >= 'A' && english[0] <= 'Z')
        english[0] = static_cast<char>(english[0] - 'A' + 'a');
    // The Czech argument stands for the program's words here, because Bilingual() holds only when
    // the program speaks Czech.
    return std::string(czech) + " / " + english;
}

// A paragraph, with its English after it.
std::string Paragraph(std::string_view czech, std::initializer_list<TBlank> blanks = {})
{
    // Blanks are filled after the wording is chosen, so each language can place them where its
    // sentence needs them. Both languages get the same values, so the English paragraph also names
    // the list's columns as the program does.
    std::string text = Filled(Worded(*g_program, czech), blanks) + "\n";
    if (Bilingual())
        text += Filled(Worded(*g_english, czech), blanks) + "\n";
    return text;
}

// An option and what it does; the English follows on the same line where
// it fits there, else on the next, after a slash.
std::string OptionLine(const THelpOption& row)
{
    std::string line = "  " + Worded(*g_program, row.option);
    const std::size_t width = Columns(line);
    // Pads up to the description column, or by one space where the option is already that wide. "
    // --value HODNOTA" is 17 characters, so 4 spaces follow.
    line += std::string(width < DescriptionColumn ? DescriptionColumn - width : 1, ' ');
    std::string description = Worded(*g_program, row.description);
    if (Bilingual()) {
        const std::string english = Worded(*g_english, row.description);
        // With no newline in the description, rfind gives npos, and npos + 1 wraps round to 0, so
        // the whole text counts as its last line.
        const std::string_view lastLine =
            std::string_view(description).substr(description.rfind('\n') + 1);
        const std::string_view firstEnglishLine =
            std::string_view(english).substr(0, english.find('\n'));
        // Only the lines that would meet are measured: the last Czech one and the first English
        // one. "vypíše verzi a skončí" has 21 characters, so with the column's 21 and the slash's
        // 3 it leaves 33 of the 78 for English.
        const bool fits = DescriptionColumn + Columns(lastLine) + Columns(" / ") +
                              Columns(firstEnglishLine) <=
                          HelpWidth;
        // The newline is added before Indented runs, so the slash on the next line also lands in
        // the description column.
        description += (fits ? " / " : "\n/ ") + english;
    }
    return line + Indented(description, DescriptionColumn) + "\n";
}

// The words wrapped at HelpWidth, the lines after the first indented by
// two.
std::string Wrapped(std::string_view text)
{
    std::string wrapped;
    // Where the current line begins in the wrapped text, in bytes; its width is then measured in
    // characters from there.
    std::size_t lineStart = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // The first word goes down without a space or a width check. A word longer than HelpWidth
        // is never split; it overflows on a line of its own.
        if (start == 0) {
            wrapped += word;
        } else if (Columns(std::string_view(wrapped).substr(lineStart)) + 1 + Columns(word) <=
                   HelpWidth) {
            wrapped += " ";
            wrapped += word;
        } else {
            wrapped += "\n";
            // Taken before the two spaces are added, so the indent counts towards the line's
            // width.
            lineStart = wrapped.size();
            wrapped += "  ";
            wrapped += word;
        }
        // After the last word this is one past the text's size, which ends the loop.
        start = end + 1;
    }
    return wrapped + "\n";
}

std::string Help()
{
    // Usage and description come first, then the options, the forms of a value, the list's format,
    // the examples and the exit codes. Blank lines are added here, since Paragraph ends its text
    // with a single newline.
    std::string help = Paragraph(UsageLines) + "\n" + Paragraph(About) + "\n";
    for (const THelpOption& row : HelpOptions)
        help += OptionLine(row);
    help += '\n';
    help += Paragraph(ValueHelp);
    help += '\n';
    help += Paragraph(ListHelp, {{"{reference}", PartsListColumn(plReference)},
                                 {"{quantity}", PartsListColumn(plQuantity)},
                                 {"{text}", PartsListColumn(plText)},
                                 {"{bands}", PartsListColumn(plBands)},
                                 {"{colors}", PartsListColumn(plColors)},
                                 {"{value}", PartsListColumn(plValue)},
                                 {"{series}", PartsListColumn(plSeries)},
                                 {"{reason}", PartsListColumn(plReason)}});
    help += '\n';
    help += Pair(ExamplesHeading);
    help += ":\n";
    // Taken once, in the program's language, even where the rest of the help is doubled: the lines
    // show answers, and answers come in that language.
    help += Worded(*g_program, Examples);
    help += "\n\n";
    // Each phrase is paired on its own and the whole is wrapped afterwards, since the width of the
    // line is known only once the English is in.
    help += Wrapped(Pair(ExitCodeWords) + ": 0; 1 " + Pair(CannotShowWords) + " (" +
                    Pair(AnyRowWords) + "); 2 " + Pair(WrongUseWords) + " (" +
                    Pair(UnreadableListWords) + ").");
    return help;
}

TCommandLine WrongUse(const TWordedText& text)
{
    // Starts from an empty command line, so nothing parsed before the mistake reaches the caller.
    TCommandLine commandLine;
    commandLine.request = rqWrongUse;
    commandLine.wrongUse = ErrorLine(text);
    return commandLine;
}

// A wrong use in words with blanks, filled the same in either language.
TCommandLine WrongUse(std::string_view czech, std::initializer_list<TBlank> blanks = {})
{
    // The list's array lives as long as the caller's expression, through
    // the call.
    return WrongUse([czech, blanks](const TWording& wording) {
        return Filled(Worded(wording, czech), blanks);
    });
}

TCommandLine UnknownArgument(std::string_view argument)
{
    // The argument is echoed to a terminal, so it must pass through PrintableArgument first; a raw
    // control character could otherwise act on the terminal.
    const std::string shown = PrintableArgument(argument);
    return WrongUse(
        ODPORNIK_TR("CommandLine", "neznámý argument „{argument}“ (viz odpornik --help)"),
        {{"{argument}", shown}});
}

// "--value=4k7" gives "4k7", "--value" gives nothing.
std::optional<std::string_view> AttachedText(std::string_view argument, std::string_view option)
{
    // The size check keeps the look at the character after the option within the argument. That
    // character must be "=", so "--values" is not taken for "--value". "--value=" gives an empty
    // text, which still counts as given.
    if (argument.size() > option.size() && argument.starts_with(option) &&
        argument[option.size()] == '=')
        return argument.substr(option.size() + 1);
    return std::nullopt;
}

bool IsOption(std::string_view argument, std::string_view option)
{
    // Tests whether there is an attached text, not whether it is empty, so "--value=" is the
    // option too.
    return argument == option || AttachedText(argument, option);
}

// An option's text: attached with "=", or the next argument, whatever it is
// ("--value -4k7" asks about -4k7).
std::optional<std::string_view> OptionText(std::span<const std::string_view> arguments,
                                           std::size_t& i, std::string_view option)
{
    // Attached text leaves i where it is.
    if (const auto attached = AttachedText(arguments[i], option))
        return attached;
    if (i + 1 >= arguments.size())
        return std::nullopt;
    // Moves the caller's index onto the text, so that the caller's loop does not read it again as
    // an argument. With nothing left to take, i stays unchanged and the caller reports the missing
    // text.
    return arguments[++i];
}

std::optional<int> BandCountOf(std::string_view text)
{
    // Exactly one digit is accepted, so "04", "+4" and "4 " are refused, as are 2 and 7.
    if (text.size() == 1 && text[0] >= '3' && text[0] <= '6')
        return text[0] - '0';
    return std::nullopt;
}

std::optional<TCommandLineRequest> HelpOrVersion(std::span<const std::string_view> arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Only the separate form takes the next argument, so "--value --help" asks about the text
        // "--help", while "--list --help" and "--colors --help" ask for help. If the option stands
        // last, i passes the end and the loop stops.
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
    // These have no option of their own to name. SecondRequest asks only about the three above,
    // the only requests that ReadOwnArguments sets.
    case rqRun:
    case rqHelp:
    case rqVersion:
    case rqWrongUse:
        break;
    }
    return {};
}

// Serves a repeated request and a repeated --bands alike.
TCommandLine GivenTwice(std::string_view option)
{
    return WrongUse(ODPORNIK_TR("CommandLine", "{option} je uvedeno dvakrát"),
                    {{"{option}", std::string(option)}});
}

// A request after one read before: the same twice, or two that do not go
// together (named in the order of the usage).
TCommandLine SecondRequest(TCommandLineRequest before, TCommandLineRequest now)
{
    if (before == now)
        return GivenTwice(OptionOf(now));
    // Smaller and larger go by the order of TCommandLineRequest, which has value, colors and list
    // in the order of the usage. "--list --value 4k7" is therefore reported as "--value a --list".
    // Reordering the enumerators would change the message.
    return WrongUse(ODPORNIK_TR("CommandLine", "{first} a {second} nejdou spolu"),
                    {{"{first}", OptionOf(std::min(before, now))},
                     {"{second}", OptionOf(std::max(before, now))}});
}

// With --value, --colors or --list among the arguments: every argument must
// be one of the program's.
TCommandLine ReadOwnArguments(std::span<const std::string_view> arguments)
{
    // The request stays rqRun until one of the three options is read, so any other value below
    // means that one came before.
    TCommandLine commandLine;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (IsOption(argument, ValueOption)) {
            // Checked before the text is read, so a second --value is reported as a repetition
            // even when its own text is missing.
            if (commandLine.request != rqRun)
                return SecondRequest(commandLine.request, rqValue);
            const auto text = OptionText(arguments, i, ValueOption);
            if (!text)
                return WrongUse(
                    ODPORNIK_TR("CommandLine", "za --value chybí hodnota, například --value 4k7"));
            commandLine.request = rqValue;
            // The text is copied, as the colours and the file are, so the result does not depend
            // on argv staying alive.
            commandLine.value = std::string(*text);
        } else if (IsOption(argument, BandsOption)) {
            // A count that is set here is a valid one from an earlier --bands, as a bad one
            // returns at once.
            if (commandLine.bandCount)
                return GivenTwice(BandsOption);
            const auto text = OptionText(arguments, i, BandsOption);
            if (!text)
                return WrongUse(ODPORNIK_TR("CommandLine", "za --bands chybí počet proužků, 3 až 6"));
            // Stored first and tested after: an empty result means the text was not a count from 3
            // to 6.
            commandLine.bandCount = BandCountOf(*text);
            if (!commandLine.bandCount)
                return WrongUse(
                    ODPORNIK_TR("CommandLine", "--bands bere počet proužků 3 až 6, ne „{text}“"),
                    {{"{text}", PrintableArgument(*text)}});
        } else if (argument == ColorsOption) {
            if (commandLine.request != rqRun)
                return SecondRequest(commandLine.request, rqColors);
            // The names are only collected here; whether they are colours is not checked. With
            // none after the option the list stays empty, and the count below refuses it.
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
            // "--list", "--list -" and "--list=-" all leave the file unset, which means standard
            // input.
            if (file && *file != "-")
                commandLine.file = std::string(*file);
        } else {
            return UnknownArgument(argument);
        }
    }
    // Waits for the end of the loop because --bands may stand before or after --colors. It is
    // tested before the number of colours, so it is the mistake reported when both are wrong.
    if (commandLine.request == rqColors) {
        if (commandLine.bandCount)
            return WrongUse(ODPORNIK_TR(
                "CommandLine", "--bands ke --colors nepatří: počet proužků je počet barev"));
        // The count decides the number of bands, so it has the same range as --bands: two colours
        // are refused with "2" in the message.
        const auto count = static_cast<int>(commandLine.colors.size());
        if (count < 3 || count > 6)
            return WrongUse(ODPORNIK_TR("CommandLine", "--colors bere 3 až 6 barev, ne {count}"),
                            {{"{count}", std::to_string(count)}});
    }
    return commandLine;
}

} // namespace

TCommandLine ReadCommandLine(int argc, const char* const* argv)
{
    // Nothing after "--" counts: it is passed over, or, with --value,
    // --colors or --list, not an argument of theirs.
    std::vector<std::string_view> arguments;
    // True after the loop only if "--" ended it. The loop starts at 1 to pass over the program's
    // name.
    bool afterDashes = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Tested before any option is looked at, so "--" cannot serve as an option's text:
        // "--value --" ends in the error about "--".
        afterDashes = argument == "--";
        if (afterDashes)
            break;
        arguments.push_back(argument);
    }

    // Comes before the strict parsing, so help is given even beside a mistake: "--list --bands 9
    // --help" prints the usage.
    if (const auto request = HelpOrVersion(arguments)) {
        TCommandLine commandLine;
        commandLine.request = *request;
        return commandLine;
    }
    // One argument of the program's own is enough, wherever it stands. --colors is compared whole,
    // as its colours are separate arguments.
    bool own = false;
    for (const std::string_view argument : arguments) {
        own = own || IsOption(argument, ValueOption) || argument == ColorsOption ||
              IsOption(argument, ListOption);
    }
    // On the way to the window unknown arguments are let through, but --bands is still refused,
    // since it means nothing without a value or a list.
    if (!own) {
        for (const std::string_view argument : arguments) {
            if (IsOption(argument, BandsOption))
                return WrongUse(ODPORNIK_TR("CommandLine", "--bands patří k --value nebo --list"));
        }
        // A default TCommandLine has the request rqRun and nothing else set.
        return TCommandLine{};
    }
    // Has to be caught here: the argument list stops before "--", so ReadOwnArguments never sees
    // it. It is reported ahead of any mistake among the earlier arguments.
    if (afterDashes)
        return UnknownArgument("--");
    return ReadOwnArguments(arguments);
}

TCommandLineAnswer AnswerCommandLine(const TCommandLine& commandLine)
{
    // Starts with ExitDone and two empty texts, so help and version only fill in the output.
    TCommandLineAnswer answer;
    switch (commandLine.request) {
    case rqHelp:
        answer.output = UsageText();
        break;
    case rqVersion:
        answer.output = VersionLine();
        break;
    case rqValue:
        // The whole answer is replaced, its exit code included, so a value that cannot be shown
        // can report that itself.
        answer = AnswerValue(commandLine.value, commandLine.bandCount);
        break;
    case rqColors:
        answer = AnswerColors(commandLine.colors);
        break;
    case rqWrongUse:
        // Already a finished line with its prefix and newline, so it is passed on unchanged.
        answer.errors = commandLine.wrongUse;
        answer.exitCode = ExitWrongUse;
        break;
    // Both give an empty answer with ExitDone, which says nothing about how they went; the caller
    // must handle them itself.
    case rqRun:
    case rqList: // streamed as it is read: AnswerPartsList
        break;
    }
    return answer;
}

void UseCommandLineWords(const TWording& program, const TWording& english)
{
    // Only the addresses are kept, so both wordings must outlive every later use of the command
    // line's texts. A temporary would leave the pointers dangling.
    g_program = &program;
    g_english = &english;
}

const TWording& CommandLineWording()
{
    return *g_program;
}

std::string Worded(const TWording& wording, std::string_view czech)
{
    // The context must equal the first argument of ODPORNIK_TR at each text, and the Czech text
    // itself is the key, so changing a Czech text changes what is looked up.
    return wording.Text("CommandLine", czech);
}

std::string ErrorLine(const TWordedText& text)
{
    // The text is called once for each language and before this returns. It may therefore capture
    // the caller's locals by reference, but must give the same message when called twice. An empty
    // function would throw.
    std::string line = "odpornik: " + text(*g_program);
    if (Bilingual())
        line += " / " + text(*g_english);
    return line + "\n";
}

std::string UsageText()
{
    return Help();
}

std::string VersionLine()
{
    // The pieces are joined as adjacent literals, so the version text must be a string literal
    // too.
    return "odpornik " ODPORNIK_VERSION_TEXT "\n";
}

std::string NoDesktopLine()
{
    return ErrorLine([](const TWording& wording) {
        return Worded(wording, ODPORNIK_TR("CommandLine",
                                           "potřebuje grafické prostředí, ale není nastaveno "
                                           "DISPLAY ani WAYLAND_DISPLAY"));
    });
}

std::string UnreachableDisplayLine(const TWindowSystemSettings& settings)
{
    // Lists only the settings that are present. A display of ":0" and the platform "xcb" give
    // "DISPLAY=:0, -platform xcb".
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
    // Capturing the local by reference holds because ErrorLine calls the function before it
    // returns. The settings read the same in both languages; only the sentence around them is
    // worded.
    return ErrorLine([&where](const TWording& wording) {
        return Filled(Worded(wording, ODPORNIK_TR("CommandLine",
                                                  "nelze se spojit s grafickým prostředím ({where})")),
                      {{"{where}", where}});
    });
}

std::string PrintableArgument(std::string_view argument)
{
    constexpr std::string_view Replacement = "\uFFFD";
    std::string printable;
    for (std::size_t position = 0; position < argument.size();) {
        const std::size_t start = position;
        // Validity is checked before decoding. Each bad byte is replaced separately and passed by
        // one, so decoding resumes at the very next byte.
        if (ValidCharacterLength(argument, position) == 0) {
            printable += Replacement; // a byte that starts no character
            ++position;
            continue;
        }
        // Moves position past the character, which carries the loop forward and gives the length
        // of the piece copied below.
        const char32_t c = NextCharacter(argument, position);
        // Covers the controls below the space, the delete character and the range 0x80 to 0x9F. A
        // tab or newline is replaced as well, so a message stays on one line.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            printable += Replacement;
        else
            printable += argument.substr(start, position - start);
    }
    return printable;
}
