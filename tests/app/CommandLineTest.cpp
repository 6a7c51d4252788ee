// Which command-line arguments the program answers, which it passes over,
// and what it answers.
#include "app/CommandLine.h"
#include "toolkit/language/Language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The command line as a Czech desktop has it: Czech, and English after the
// Czech on an error line.
class CommandLine : public testing::Test
{
protected:
    // The wordings are set outside the objects a test holds, and neither Read nor Answer passes
    // one, so they must be in place before a test's first call. The order matters: the first is
    // the language of the answers, the second follows " / " on an error line.
    void SetUp() override { UseCommandLineWords(CzechWording(), EnglishWording()); }
    // Czech goes in both places, so a test that runs later in the same process does not inherit
    // the English half.
    void TearDown() override { UseCommandLineWords(CzechWording(), CzechWording()); }
};

// Reads the arguments as main would get them: Read({"--help"}) hands over a count of 2, the
// program's name being the first. The vector is a copy, so the caller's table stays as it is. No
// null pointer follows the last argument, so the reader has to go by the count.
TCommandLine Read(std::vector<const char*> arguments)
{
    // The name has to come before data() is asked for, since an insertion may move the vector's
    // storage.
    arguments.insert(arguments.begin(), "odpornik");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// Of --help and --version the first one found decides, and a file or one of Qt's own options
// before it does not hide it. An argument that serves as an option's text is not looked at as an
// option: "--value 4k7 --help" asks for help, but in "--value --help" the help is the value's text
// and the request stays rqValue. After "--" nothing is taken as an option, so the program simply
// runs.
TEST_F(CommandLine, OptionsAndWhatIsPassedOver)
{
    // The wanted request stands last in each row. rqRun means that the command line asks for no
    // answer, which includes near misses such as "--vers", "-v" and "--help=yes".
    const struct
    {
        const char* name;
        std::vector<const char*> arguments;
        TCommandLineRequest request;
    } cases[] = {
        {"none", {}, rqRun},
        {"help", {"--help"}, rqHelp},
        {"short help", {"-h"}, rqHelp},
        {"version", {"--version"}, rqVersion},
        {"a file is passed over", {"resistor.txt"}, rqRun},
        {"after other arguments", {"resistor.txt", "--version"}, rqVersion},
        {"after Qt's own", {"-platform", "offscreen", "-h"}, rqHelp},
        {"Qt's own without --value", {"-platform", "offscreen"}, rqRun},
        {"the first decides", {"--version", "--help"}, rqVersion},
        {"nothing after --", {"--", "--help"}, rqRun},
        {"no --value after --", {"--", "--value", "4k7"}, rqRun},
        {"no abbreviation", {"--vers"}, rqRun},
        {"no short version", {"-v"}, rqRun},
        {"no value", {"--help=yes"}, rqRun},
        {"value", {"--value", "4k7"}, rqValue},
        {"help wins over value", {"--value", "4k7", "--help"}, rqHelp},
        {"help as the value's text", {"--value", "--help"}, rqValue},
        {"colours", {"--colors", "red", "red", "red"}, rqColors},
        {"list from standard input", {"--list"}, rqList},
        {"list from a file", {"--list", "parts.csv"}, rqList},
        {"help wins over list", {"--list", "--help"}, rqHelp},
        {"no --list after --", {"--", "--list"}, rqRun},
    };
    // A failed row does not end the loop, so one run shows each row that went wrong, by its name.
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.arguments).request, c.request) << c.name;
}

// An option's text may be the next argument or follow "=" in the same one, and the options may
// come in either order.
TEST_F(CommandLine, WhatValueAndColoursTake)
{
    // A leading minus does not make the text an option. Whether "-4k7" is a value that can be
    // shown is not decided while reading: the request carries it as typed.
    const TCommandLine value = Read({"--value", "-4k7", "--bands", "6"});
    EXPECT_EQ(value.value, "-4k7"); // the next argument, whatever it looks like
    EXPECT_EQ(value.bandCount, 6);
    // The text after "=" runs to the end of the argument, blank and percent sign included, so the
    // tolerance travels with the value.
    const TCommandLine attached = Read({"--bands=3", "--value=47k 20%"});
    EXPECT_EQ(attached.request, rqValue);
    EXPECT_EQ(attached.value, "47k 20%");
    EXPECT_EQ(attached.bandCount, 3);
    // The names are kept as typed, with their diacritics and case, and in the order of the bands.
    // Matching them to colours comes later, which is why ValueOfColours tests the spellings.
    const TCommandLine colors = Read({"--colors", "Žlutá", "fialova", "RED"});
    EXPECT_EQ(colors.colors, (std::vector<std::string>{"Žlutá", "fialova", "RED"}));
}

// --list's file may be left out, or be "-": standard input either way.
TEST_F(CommandLine, WhatListTakes)
{
    // The file is optional in a way that a value's text is not: an argument beginning with a minus
    // is not taken for it. In "--list --bands 6" the file therefore stays empty and --bands is
    // read as an option, whereas --value would take the same argument as its text. A lone "-" is
    // the exception, naming standard input.
    const struct
    {
        const char* name;
        std::vector<const char*> arguments;
        // Empty for standard input, so "-" must never arrive here as a file name.
        std::optional<std::string> file;
        // Empty when --bands is not given, which leaves the number of bands to each value.
        std::optional<int> bandCount;
    } cases[] = {
        {"no file", {"--list"}, std::nullopt, std::nullopt},
        {"a file", {"--list", "parts.csv"}, "parts.csv", std::nullopt},
        {"standard input named", {"--list", "-"}, std::nullopt, std::nullopt},
        {"attached", {"--list=Součástky.csv"}, "Součástky.csv", std::nullopt},
        {"standard input attached", {"--list=-"}, std::nullopt, std::nullopt},
        {"bands before", {"--bands", "5", "--list", "parts.csv"}, "parts.csv", 5},
        {"bands after no file", {"--list", "--bands", "6"}, std::nullopt, 6},
        {"bands after -", {"--list", "-", "--bands=3"}, std::nullopt, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TCommandLine commandLine = Read(c.arguments);
        // The refusal is printed with a failure, since a row read as wrong use would otherwise
        // show no more than a different request.
        EXPECT_EQ(commandLine.request, rqList) << commandLine.wrongUse;
        EXPECT_EQ(commandLine.file, c.file);
        EXPECT_EQ(commandLine.bandCount, c.bandCount);
    }
}

// With --value, --colors or --list the command line is the program's own:
// whatever it does not know is a wrong use, and says so in both languages.
TEST_F(CommandLine, WrongUse)
{
    // The rows cover options without their text, band counts outside 3 to 6, options given twice
    // or together, and arguments that no option takes. In the last row a byte that is not UTF-8
    // and an escape character each appear as U+FFFD, so the line can be printed on a terminal
    // whatever was typed.
    const struct
    {
        const char* name;
        std::vector<const char*> arguments;
        // A piece of the message rather than the whole, so that the wording around it may change
        // without touching the table.
        const char* says; // in the English half
    } cases[] = {
        {"value without text", {"--value"}, "--value needs a value"},
        {"bands without count", {"--value", "4k7", "--bands"}, "--bands needs a band count"},
        {"two bands", {"--value", "4k7", "--bands", "2"}, "3 to 6, not '2'"},
        {"seven bands", {"--value", "4k7", "--bands=7"}, "3 to 6, not '7'"},
        {"bands as a word", {"--value", "4k7", "--bands", "four"}, "not 'four'"},
        {"bands without value", {"--bands", "4"}, "--bands goes with --value or --list"},
        {"value twice", {"--value", "1k", "--value", "2k"}, "given twice"},
        {"value and colours", {"--value", "1k", "--colors", "red", "red", "red"}, "together"},
        {"bands with colours", {"--colors", "red", "red", "red", "--bands", "3"}, "number of"},
        {"list and value", {"--list", "--value", "4k7"}, "--value and --list do not go together"},
        {"colours and list",
         {"--colors", "red", "red", "red", "--list"},
         "--colors and --list do not go together"},
        {"list twice", {"--list", "a.csv", "--list"}, "--list is given twice"},
        {"two files", {"--list", "a.csv", "b.csv"}, "unknown argument 'b.csv'"},
        {"an option for a file", {"--list", "-x"}, "unknown argument '-x'"},
        {"two colours", {"--colors", "red", "red"}, "3 to 6 colours, not 2"},
        {"seven colours", {"--colors", "a", "b", "c", "d", "e", "f", "g"}, "not 7"},
        {"no colours", {"--colors"}, "not 0"},
        {"unknown option", {"--value", "4k7", "--verbose"}, "unknown argument '--verbose'"},
        {"Qt's own with value", {"-platform", "offscreen", "--value", "4k7"}, "'-platform'"},
        {"a file with colours", {"--colors", "red", "red", "red", "-", "x"}, "'-'"},
        {"anything after --", {"--value", "4k7", "--", "x"}, "'--'"},
        {"unknown argument shown safely", {"--value", "1k", "-\xFF\x1B"}, "'-\uFFFD\uFFFD'"},
    };
    // Each command line goes through both steps: reading it must give the refusal, and answering
    // it must pass that refusal on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TCommandLine commandLine = Read(c.arguments);
        // The checks below need a refusal to look at, so the test ends here when there is none,
        // and the rows after it are not tried.
        ASSERT_EQ(commandLine.request, rqWrongUse);
        const std::string& line = commandLine.wrongUse;
        EXPECT_TRUE(line.starts_with("odpornik: ")) << line;
        EXPECT_NE(line.find(" / "), std::string::npos) << line;
        // The search starts at the separator, so a piece that stands in the Czech half alone, such
        // as an argument quoted in both, does not count. Without a separator the search starts
        // past the end and fails.
        EXPECT_NE(line.find(c.says, line.find(" / ")), std::string::npos) << line;
        // The first line end is also the last character: the message is one line, and it is ended.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;

        // A wrong use is answered with the very line that reading made, and standard output stays
        // empty for whoever reads it from a pipe.
        const TCommandLineAnswer answer = AnswerCommandLine(commandLine);
        EXPECT_EQ(answer.exitCode, ExitWrongUse);
        EXPECT_EQ(answer.output, "");
        EXPECT_EQ(answer.errors, line);
    }
}

// Reads and answers in one step, for the tests that compare what the program prints. The wordings
// come from the fixture, so it is for use within its tests.
TCommandLineAnswer Answer(std::vector<const char*> arguments)
{
    return AnswerCommandLine(Read(std::move(arguments)));
}

// Without --bands the value's text decides the bands. 4k7 has two digits, 47 x 10^2, hence yellow,
// violet, red, and gold for the usual 5%. 4k75 needs three, 475 x 10^1, hence five bands and 1%. A
// temperature coefficient asks for six bands and 20% for three.
TEST_F(CommandLine, ColoursOfAValue)
{
    const struct
    {
        const char* name;
        std::vector<const char*> arguments;
        // Three lines, compared byte for byte: the bands with their colours, the reading, and the
        // E series that hold the value. With six bands asked for, 4k7 is 470 x 10^1 and its
        // reading shows the third digit, 4,70. For ",47" the multiplier is silver, 47 x 0,01.
        const char* output;
    } cases[] = {
        {"two digits: 4 bands, gold",
         {"--value", "4k7"},
         "4 proužky: Žlutá, Fialová, Červená, Zlatá\n"
         "R= 4,7 kiloohmů 5%\n"
         "řady E: E6, E12, E24, E192\n"},
        {"three digits: 5 bands, brown",
         {"--value", "4k75"},
         "5 proužků: Žlutá, Fialová, Zelená, Hnědá, Hnědá\n"
         "R= 4,75 kiloohmů 1%\n"
         "řady E: E96, E192\n"},
        {"a coefficient: 6 bands",
         {"--value", "10k 0,1% 50ppm"},
         "6 proužků: Hnědá, Černá, Černá, Červená, Fialová, Červená\n"
         "R= 10,0 kiloohmů 0,1% 50 ppm/°C\n"
         "řady E: E6, E12, E24, E48, E96, E192\n"},
        {"20%: 3 bands",
         {"--value", "R= 47 kiloohmů 20%"},
         "3 proužky: Žlutá, Fialová, Oranžová\n"
         "R= 47 kiloohmů 20%\n"
         "řady E: E6, E12, E24, E192\n"},
        {"below 1 ohm",
         {"--value", ",47"},
         "4 proužky: Žlutá, Fialová, Stříbrná, Zlatá\n"
         "R= ,47 ohmů 5%\n"
         "řady E: E6, E12, E24, E192\n"},
        {"bands given, coefficient as usual",
         {"--value", "4k7", "--bands", "6"},
         "6 proužků: Žlutá, Fialová, Černá, Hnědá, Hnědá, Hnědá\n"
         "R= 4,70 kiloohmů 1% 100 ppm/°C\n"
         "řady E: E6, E12, E24, E192\n"},
        {"in no series",
         {"--value", "1k23", "--bands=5"},
         "5 proužků: Hnědá, Červená, Oranžová, Hnědá, Hnědá\n"
         "R= 1,23 kiloohmů 1%\n"
         "řady E: E192\n"},
        {"in none at all",
         {"--value", "4k6"},
         "4 proužky: Žlutá, Modrá, Červená, Zlatá\n"
         "R= 4,6 kiloohmů 5%\n"
         "řady E: žádná\n"},
    };
    // The output is Czech alone; the English wording belongs to error lines, and these rows leave
    // that stream empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TCommandLineAnswer answer = Answer(c.arguments);
        EXPECT_EQ(answer.exitCode, ExitDone);
        EXPECT_EQ(answer.output, c.output);
        EXPECT_EQ(answer.errors, "");
    }
}

// The way back from colours to a value. The number of names is the number of bands, so the answer
// needs no line for them and has two lines instead of three.
TEST_F(CommandLine, ValueOfColours)
{
    // The second row is 100 x 0,01 = 1,00 ohms with a coefficient of 1 ppm, typed without
    // diacritics and in mixed case. The third is 47 x 0,1 = 4,7 ohms, where three bands leave no
    // place for a tolerance and 20% is meant. English names are understood although the answer is
    // Czech.
    const struct
    {
        const char* name;
        std::vector<const char*> arguments;
        const char* output;
    } cases[] = {
        {"Czech names",
         {"--colors", "Žlutá", "Fialová", "Červená", "Zlatá"},
         "R= 4,7 kiloohmů 5%\nřady E: E6, E12, E24, E192\n"},
        {"without diacritics, any case",
         {"--colors", "HNEDA", "cerna", "Cerna", "stribrna", "hneda", "BILA"},
         "R= 1,00 ohmů 1% 1 ppm/°C\nřady E: E6, E12, E24, E48, E96, E192\n"},
        {"English",
         {"--colors", "yellow", "violet", "gold"},
         "R= 4,7 ohmů 20%\nřady E: E6, E12, E24, E192\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TCommandLineAnswer answer = Answer(c.arguments);
        EXPECT_EQ(answer.exitCode, ExitDone);
        EXPECT_EQ(answer.output, c.output);
        EXPECT_EQ(answer.errors, "");
    }
}

// What cannot be shown: one line on standard error, Czech then English, and
// exit code 1.
TEST_F(CommandLine, WhatCannotBeShown)
{
    // These command lines are well formed, so reading accepts them and the refusal comes from the
    // answer, with an exit code other than that of a wrong use. Each refusal helps to go on: 33,5
    // on four bands names its neighbours 33 and 34 and the band counts that fit, and a colour
    // refused at a band is followed by those the band does offer.
    const struct
    {
        const char* name;
        std::vector<const char*> arguments;
        // The whole line, both halves, since here the wording itself is under test. A byte that is
        // not UTF-8 comes back as U+FFFD within the quoted name.
        const char* errors;
    } cases[] = {
        {"more digits than the bands",
         {"--value", "33,5", "--bands", "4"},
         "odpornik: Na 4 proužcích jsou jen 2 platné číslice. Nejbližší hodnoty, které lze "
         "zvolit, jsou 33 ohmů a 34 ohmů. Pro tuto hodnotu zvolte 5 nebo 6 proužků. / 4 bands "
         "show only 2 significant digits. The nearest values they show are 33 ohms and 34 "
         "ohms. For this value choose 5 or 6 bands.\n"},
        {"lower-case m",
         {"--value", "4m7"},
         "odpornik: Malé m znamená mili, ale mnozí jím píší mega. Megaohmy napište velkým M, "
         "například 4M7. / A lower-case m means milli, but many write mega with it. Write "
         "megaohms with a capital M, for example 4M7.\n"},
        {"invalid UTF-8",
         {"--value", "4k7\xC3"},
         "odpornik: Text není v kódování UTF-8. Napište hodnotu znovu, například 4k7. / The "
         "text is not valid UTF-8. Write the value again, for example 4k7.\n"},
        {"not a colour",
         {"--colors", "purple", "black", "red"},
         "odpornik: „purple“ není barva proužku; barvy jsou Černá, Hnědá, Červená, Oranžová, "
         "Žlutá, Zelená, Modrá, Fialová, Šedá, Bílá, Zlatá, Stříbrná / 'purple' is not a band "
         "colour; the colours are black, brown, red, orange, yellow, green, blue, violet, grey, "
         "white, gold, silver\n"},
        {"a colour its band does not offer",
         {"--colors", "black", "brown", "red"},
         "odpornik: 1.proužek na 3 proužcích nemá barvu Černá, jen Hnědá, Červená, Oranžová, "
         "Žlutá, Zelená, Modrá, Fialová, Šedá, Bílá / band 1 of 3 has no black, only brown, "
         "red, orange, yellow, green, blue, violet, grey, white\n"},
        {"gold as a coefficient",
         {"--colors", "brown", "black", "black", "red", "brown", "gold"},
         "odpornik: 6.proužek na 6 proužcích nemá barvu Zlatá, jen Hnědá, Červená, Oranžová, "
         "Žlutá, Modrá, Fialová, Bílá / band 6 of 6 has no gold, only brown, red, orange, "
         "yellow, blue, violet, white\n"},
        {"not UTF-8 as a colour",
         {"--colors", "\xFFred", "red", "red"},
         "odpornik: „\uFFFDred“ není barva proužku; barvy jsou Černá, Hnědá, Červená, Oranžová, "
         "Žlutá, Zelená, Modrá, Fialová, Šedá, Bílá, Zlatá, Stříbrná / '\uFFFDred' is not a "
         "band colour; the colours are black, brown, red, orange, yellow, green, blue, violet, "
         "grey, white, gold, silver\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A byte such as the \xC3 after 4k7, which begins a character that never ends, has to
        // survive reading unchanged for the answer to refuse it.
        const TCommandLineAnswer answer = Answer(c.arguments);
        EXPECT_EQ(answer.exitCode, ExitCannotShow);
        EXPECT_EQ(answer.output, "");
        EXPECT_EQ(answer.errors, c.errors);
    }
}

// Both texts are compared with the functions that make them, so the help may be reworded without a
// change here.
TEST_F(CommandLine, HelpAndVersion)
{
    // The version is joined to the literals around it before compilation proper, so the macro has
    // to be a string literal, not a number.
    EXPECT_EQ(VersionLine(), "odpornik " ODPORNIK_PROJECT_VERSION "\n");
    EXPECT_EQ(Answer({"--version"}).output, VersionLine());
    const TCommandLineAnswer help = Answer({"-h"});
    EXPECT_EQ(help.exitCode, ExitDone);
    EXPECT_EQ(help.output, UsageText());
    // Its examples are the program's answers: LanguageTest, in both languages.
}

} // namespace
