// The program's two languages: which one a desktop gets, the English of the
// reading line and the refusals, that English reads back as the Czech does,
// and the command line in English.
#include "app/CommandLine.h"
#include "app/PartsList.h"
#include "app/ValueAnswers.h"
#include "reading/BandColors.h"
#include "reading/ValueBands.h"
#include "reading/ValueRefusal.h"
#include "reading/ValueText.h"
#include "toolkit/language/Language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

TEST(Language, ForTheDesktopsLanguages)
{
    const struct
    {
        const char* name;
        QStringList languages;
        TLanguage language;
    } cases[] = {
        {"Czech", {"cs-CZ"}, lgCzech},
        {"Slovak", {"sk"}, lgCzech},
        {"Slovak with a region", {"sk_SK"}, lgCzech},
        {"British English", {"en-GB"}, lgEnglish},
        {"German", {"de-DE"}, lgEnglish},
        {"German before Czech: Czech, which the user also reads", {"de", "cs"}, lgCzech},
        {"English before Czech", {"en-US", "cs-CZ"}, lgEnglish},
        {"no language set", {"C"}, lgCzech},
        {"POSIX", {"POSIX"}, lgCzech},
        {"nothing at all", {}, lgCzech},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFor(c.languages), c.language) << c.name;
}

// The reading line of colours as the window shows it after a click on each.
std::string LineOf(const std::vector<TBandColor>& colors, const TWording& wording)
{
    return ReadingLineOf(colors, wording);
}

TEST(Language, EnglishReadingLine)
{
    const struct
    {
        std::vector<TBandColor> colors;
        const char* line;
    } cases[] = {
        {{bcYellow, bcViolet, bcRed, bcGold}, "R= 4.7 kiloohms 5%"},
        {{bcYellow, bcViolet, bcSilver, bcGold}, "R= .47 ohms 5%"},
        {{bcBrown, bcBlack, bcOrange}, "R= 10 kiloohms 20%"},
        {{bcBrown, bcGreen, bcGreen, bcSilver}, "R= 1.5 megaohms 10%"},
        {{bcRed, bcRed, bcWhite, bcGold}, "R= 22 gigaohms 5%"},
        {{bcYellow, bcViolet, bcBlack, bcBrown, bcGrey}, "R= 4.70 kiloohms 0.05%"},
        {{bcBrown, bcBlack, bcBlack, bcRed, bcBrown, bcRed}, "R= 10.0 kiloohms 1% 50 ppm/°C"},
        {{bcOrange, bcOrange, bcBlack, bcGold, bcBlue, bcBrown}, "R= 33.0 ohms 0.25% 100 ppm/°C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineOf(c.colors, EnglishWording()), c.line);
}

// Every colour on its band, band by band, for a band count.
std::vector<std::vector<TBandColor>> AllColorings(int bandCount)
{
    std::vector<std::vector<TBandColor>> colorings{{}};
    for (int band = 1; band <= bandCount; ++band) {
        std::vector<std::vector<TBandColor>> longer;
        for (const auto& coloring : colorings) {
            for (const TBandColor color : ColorsOffered(bandCount, band)) {
                longer.push_back(coloring);
                longer.back().push_back(color);
            }
        }
        colorings = std::move(longer);
    }
    return colorings;
}

// The English line reads back as the Czech one does: the same value,
// tolerance and coefficient. Every coloring of 3 and 4 bands, and every
// 13th of 5 and 6 bands, which still takes every colour on every band.
TEST(Language, EnglishLineReadsBackAsTheCzech)
{
    int compared = 0;
    for (int bandCount = MinBandCount; bandCount <= MaxBandCount; ++bandCount) {
        const auto colorings = AllColorings(bandCount);
        const std::size_t step = bandCount <= 4 ? 1 : 13;
        for (std::size_t i = 0; i < colorings.size(); i += step) {
            const std::string czech = LineOf(colorings[i], CzechWording());
            const std::string english = LineOf(colorings[i], EnglishWording());
            const TValueReadout fromCzech = ReadValueText(czech);
            const TValueReadout fromEnglish = ReadValueText(english);
            ASSERT_TRUE(std::holds_alternative<TValueRequest>(fromCzech)) << czech;
            ASSERT_TRUE(std::holds_alternative<TValueRequest>(fromEnglish))
                << english << ": " << RefusalText(std::get<TValueRefusal>(fromEnglish));
            const TValueRequest& a = std::get<TValueRequest>(fromCzech);
            const TValueRequest& b = std::get<TValueRequest>(fromEnglish);
            EXPECT_TRUE(a.ohms == b.ohms) << czech << " / " << english;
            EXPECT_EQ(a.tolerance.has_value(), b.tolerance.has_value()) << english;
            if (a.tolerance && b.tolerance) {
                EXPECT_TRUE(*a.tolerance == *b.tolerance) << czech << " / " << english;
            }
            EXPECT_EQ(a.tempCoefficient.has_value(), b.tempCoefficient.has_value()) << english;
            if (a.tempCoefficient && b.tempCoefficient) {
                EXPECT_TRUE(*a.tempCoefficient == *b.tempCoefficient) << czech << " / " << english;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

TValueRefusal RefusalOf(const char* text, std::optional<int> bandCount)
{
    const auto found = ColorsForText(text, bandCount);
    EXPECT_TRUE(std::holds_alternative<TValueRefusal>(found)) << text;
    return std::holds_alternative<TValueRefusal>(found) ? std::get<TValueRefusal>(found)
                                                        : TValueRefusal{};
}

TEST(Language, EnglishRefusals)
{
    TValueRefusal tooManyDigits;
    tooManyDigits.reason = rrTooManyDigits;
    tooManyDigits.bandCount = 4;
    tooManyDigits.below = TDecimal{47, 2};
    tooManyDigits.above = TDecimal{48, 2};
    tooManyDigits.showingBandCounts = {5, 6};
    const struct
    {
        const char* name;
        TValueRefusal refusal;
        const char* english;
    } cases[] = {
        {"more digits than the bands show", tooManyDigits,
         "4 bands show only 2 significant digits. The nearest values they show are 4.7 "
         "kiloohms and 4.8 kiloohms. For this value choose 5 or 6 bands."},
        {"no tolerance band", RefusalOf("4k7 1%", 3),
         "3 bands offer no tolerance of 1%: they have no tolerance band, their tolerance is "
         "always 20%. For this value choose 4, 5 or 6 bands."},
        {"a coefficient not offered", RefusalOf("4k7 2,5 ppm", 6),
         "6 bands offer no temperature coefficient of 2.5 ppm/°C. They offer 1 ppm/°C, 5 "
         "ppm/°C, 10 ppm/°C, 15 ppm/°C, 25 ppm/°C, 50 ppm/°C, 100 ppm/°C."},
        {"three digits on 5 bands", RefusalOf("4,753k", 5),
         "5 bands show only 3 significant digits. The nearest values they show are 4.75 "
         "kiloohms and 4.76 kiloohms."},
        {"a part of the text named", RefusalOf("0603 4,753k", 5),
         "'4,753k': 5 bands show only 3 significant digits. The nearest values they show are "
         "4.75 kiloohms and 4.76 kiloohms."},
        {"two readings", std::get<TValueRefusal>(ReadValueText("0805 0603")),
         "The text reads two ways: 805 Ω in a 0603 case, or 603 Ω in a 0805 case. Write the "
         "value with its unit, for example '0805 Ω'."},
        {"a word it cannot read", std::get<TValueRefusal>(ReadValueText("4k7 hello")),
         "Cannot read 'hello': it is not a value, a tolerance, a temperature coefficient, a "
         "size, a power or a voltage. Correct it or leave it out."},
        {"too small for 5 bands", RefusalOf("0,47", 5),
         "The smallest value on 5 bands is 1.00 ohms. For this value choose 3 or 4 bands."},
        {"several lines", std::get<TValueRefusal>(ReadValueText("4k7\n10k\r\n\n1M")),
         "The text has 3 lines, and the window reads one value. A whole parts list is read by "
         "odpornik --list FILE."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalText(c.refusal, EnglishWording()), c.english) << c.name;
}

// Every reason, filled in both languages, leaves no blank and ends a
// sentence.
TEST(Language, EveryRefusalFilledInBoth)
{
    for (int reason = 0; reason < RefusalReasonCount; ++reason) {
        TValueRefusal refusal;
        refusal.reason = static_cast<TRefusalReason>(reason);
        refusal.bandCount = 4;
        refusal.given = TDecimal{3, 0};
        refusal.below = TDecimal{33, 0};
        refusal.above = TDecimal{34, 0};
        refusal.showingBandCounts = {5, 6};
        refusal.part = TTextPart{0, 1, "x"};
        refusal.other = TTextPart{2, 1, "y"};
        refusal.readings = {TDecimal{1, 0}, TDecimal{2, 0}};
        refusal.lineCount = 2;
        for (const TWording* wording : {&CzechWording(), &EnglishWording()}) {
            const std::string text = RefusalText(refusal, *wording);
            SCOPED_TRACE(text);
            EXPECT_EQ(text.find('{'), std::string::npos);
            EXPECT_EQ(text.back(), '.');
        }
    }
}

// The command line as an English desktop has it.
class EnglishCommandLine : public testing::Test
{
protected:
    void SetUp() override { UseCommandLineWords(EnglishWording(), EnglishWording()); }
    void TearDown() override { UseCommandLineWords(CzechWording(), CzechWording()); }
};

TCommandLineAnswer Answer(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "odpornik");
    return AnswerCommandLine(
        ReadCommandLine(static_cast<int>(arguments.size()), arguments.data()));
}

TEST_F(EnglishCommandLine, Answers)
{
    const struct
    {
        const char* name;
        std::vector<const char*> arguments;
        int exitCode;
        const char* output;
        const char* errors;
    } cases[] = {
        {"a value", {"--value", "4k7"}, ExitDone,
         "4 bands: Yellow, Violet, Red, Gold\nR= 4.7 kiloohms 5%\nE series: E6, E12, E24, E192\n",
         ""},
        {"a coefficient: 6 bands", {"--value", "10k 1% 50ppm"}, ExitDone,
         "6 bands: Brown, Black, Black, Red, Brown, Red\n"
         "R= 10.0 kiloohms 1% 50 ppm/°C\nE series: E6, E12, E24, E48, E96, E192\n",
         ""},
        {"below what 6 bands show", {"--value", ",47", "--bands", "6"}, ExitCannotShow, "",
         "odpornik: The smallest value on 6 bands is 1.00 ohms. For this value choose 3 or 4 "
         "bands.\n"},
        {"in no series", {"--value", "4k6"}, ExitDone,
         "4 bands: Yellow, Blue, Red, Gold\nR= 4.6 kiloohms 5%\nE series: none\n", ""},
        {"colours, Czech names taken", {"--colors", "žlutá", "fialová", "černá", "hnědá", "hnědá"},
         ExitDone, "R= 4.70 kiloohms 1%\nE series: E6, E12, E24, E192\n", ""},
        {"a refusal", {"--value", "33,5", "--bands", "4"}, ExitCannotShow, "",
         "odpornik: 4 bands show only 2 significant digits. The nearest values they show are "
         "33 ohms and 34 ohms. For this value choose 5 or 6 bands.\n"},
        {"not a colour", {"--colors", "purple", "black", "red"}, ExitCannotShow, "",
         "odpornik: 'purple' is not a band colour; the colours are black, brown, red, orange, "
         "yellow, green, blue, violet, grey, white, gold, silver\n"},
        {"a colour its band does not offer", {"--colors", "black", "brown", "red"},
         ExitCannotShow, "",
         "odpornik: band 1 of 3 has no black, only brown, red, orange, yellow, green, blue, "
         "violet, grey, white\n"},
        {"a band count out of range", {"--value", "4k7", "--bands", "7"}, ExitWrongUse, "",
         "odpornik: --bands takes a band count of 3 to 6, not '7'\n"},
        {"two requests", {"--list", "--value", "4k7"}, ExitWrongUse, "",
         "odpornik: --value and --list do not go together\n"},
        {"an unknown argument", {"--list", "a.csv", "b.csv"}, ExitWrongUse, "",
         "odpornik: unknown argument 'b.csv' (see odpornik --help)\n"},
        {"too few colours", {"--colors", "red", "red"}, ExitWrongUse, "",
         "odpornik: --colors takes 3 to 6 colours, not 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TCommandLineAnswer answer = Answer(c.arguments);
        EXPECT_EQ(answer.exitCode, c.exitCode);
        EXPECT_EQ(answer.output, c.output);
        EXPECT_EQ(answer.errors, c.errors);
    }

    EXPECT_EQ(NoDesktopLine(), "odpornik: needs a graphical desktop, but neither DISPLAY nor "
                               "WAYLAND_DISPLAY is set\n");
    TWindowSystemSettings unreachable;
    unreachable.display = ":55";
    EXPECT_EQ(UnreachableDisplayLine(unreachable),
              "odpornik: cannot connect to the graphical desktop (DISPLAY=:55)\n");
}

struct TListAnswer
{
    std::string output;
    std::string errors;
};

TListAnswer ReadList(std::string_view list)
{
    TListAnswer answer;
    TPartsListReader reader(std::nullopt, [&answer](const TPartsListAnswer& row) {
        answer.output += row.output;
        answer.errors += row.errors;
    });
    reader.Read(list);
    reader.Finish();
    return answer;
}

// The list's answer in English, and read back as a list: its Value column
// is the reading line, its Qty the quantity.
TEST_F(EnglishCommandLine, PartsList)
{
    const TListAnswer answer = ReadList("Ref;Qty;Value\nR1;2;4k7\nR2;1;1M5 1%\nC1;1;100n\n");
    const std::string refusal =
        RefusalText(std::get<TValueRefusal>(ReadValueText("100n")), EnglishWording());
    EXPECT_EQ(answer.output,
              "Reference,Qty,Text,Bands,Colours,Value,E series,Reason\n"
              "R1,2,4k7,4,\"Yellow, Violet, Red, Gold\",R= 4.7 kiloohms 5%,\"E6, E12, E24, "
              "E192\",\n"
              "R2,1,1M5 1%,4,\"Brown, Green, Green, Brown\",R= 1.5 megaohms 1%,\"E6, E12, E24, "
              "E96, E192\",\n"
              "C1,1,100n,,,,,\"" +
                  refusal + "\"\n");
    EXPECT_EQ(answer.errors, "odpornik: line 4: " + refusal + "\n");

    const TListAnswer again = ReadList(answer.output);
    EXPECT_EQ(again.output.substr(0, again.output.find('\n')),
              answer.output.substr(0, answer.output.find('\n')));
    EXPECT_NE(again.output.find("R1,2,R= 4.7 kiloohms 5%,4,\"Yellow, Violet, Red, Gold\",R= "
                                "4.7 kiloohms 5%,"),
              std::string::npos)
        << again.output;
    EXPECT_NE(again.output.find("R2,1,R= 1.5 megaohms 1%,4,\"Brown, Green, Green, Brown\","),
              std::string::npos)
        << again.output;

    EXPECT_EQ(ReadList("Ref,Qty\nR1,2\n").errors,
              "odpornik: line 1: the header has no Value, Hodnota or Val column; it has 'Ref', "
              "'Qty'\n");
}

// The help in the program's language: its examples are what the program
// answers in it; in English it has no Czech beside the English.
TEST(Language, HelpExamplesAreTheAnswers)
{
    for (const TWording* program : {&CzechWording(), &EnglishWording()}) {
        UseCommandLineWords(*program, EnglishWording());
        SCOPED_TRACE(program->IsCzech() ? "Czech" : "English");
        const std::string help = UsageText();
        EXPECT_EQ(help.find("Použití:") != std::string::npos, program->IsCzech());
        EXPECT_NE(help.find("Usage:   odpornik"), std::string::npos);
        std::vector<std::string> answers = {
            Answer({"--value", "4k7"}).output,
            Answer({"--colors", "žlutá", "fialová", "černá", "hnědá", "hnědá"}).output,
            ReadList("220\n").output};
        EXPECT_NE(help.find("  echo 220 | odpornik --list\n"), std::string::npos);
        for (const std::string& output : answers) {
            std::size_t start = 0;
            for (std::size_t end = output.find('\n'); end != std::string::npos;
                 start = end + 1, end = output.find('\n', start)) {
                const std::string line = output.substr(start, end - start + 1);
                EXPECT_NE(help.find("    " + line), std::string::npos) << line;
            }
        }
    }
    UseCommandLineWords(CzechWording(), CzechWording());
}

} // namespace
