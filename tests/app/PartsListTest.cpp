// A parts list read from chunks of bytes, as --list reads a file or
// standard input, and answered as CSV row by row.
#include "UnderAddressSanitizer.h"

#include "app/PartsList.h"
#include "app/CommandLine.h"
#include "reading/ValueRefusal.h"
#include "toolkit/language/Language.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The command line as a Czech desktop has it: Czech, and English after the
// Czech on an error line.
class PartsList : public testing::Test
{
protected:
    // The reader is given no wording of its own, so this has to come before it answers a row: the
    // columns and reasons are then Czech, and the error lines have both languages.
    void SetUp() override { UseCommandLineWords(CzechWording(), EnglishWording()); }
    // Leaves Czech in both places for whatever test follows in the same process.
    void TearDown() override { UseCommandLineWords(CzechWording(), CzechWording()); }
};

// What a whole list gave, gathered from its rows, so that two ways of reading it can be compared.
struct TListAnswer
{
    std::string output;
    std::string errors;
    int exitCode = ExitDone;
};

// The list handed over in chunks of chunkBytes (all at once for 0).
TListAnswer ReadInChunks(std::string_view list, std::optional<int> bandCount,
                         std::size_t chunkBytes)
{
    // The callback below writes into this object by reference, so it is declared before the reader
    // and outlives it.
    TListAnswer answer;
    // Called as rows are answered, with the header of the output among them. Appending keeps their
    // order within each of the two streams, but not how the streams alternate.
    TPartsListReader reader(bandCount, [&answer](const TPartsListAnswer& row) {
        answer.output += row.output;
        answer.errors += row.errors;
    });
    // Never 0, not even for an empty list, so the loop cannot stand still.
    const std::size_t step = chunkBytes == 0 ? std::max<std::size_t>(list.size(), 1) : chunkBytes;
    // The reader may give up early, as it does on a header without a value column, and what
    // follows is then not handed over. substr cuts the last chunk to what is left.
    for (std::size_t at = 0; at < list.size() && reader.Reading(); at += step)
        reader.Read(list.substr(at, step));
    // A last line without a line end is still waiting in the reader until this call. The exit code
    // is asked for afterwards, because that line may be the one refused.
    reader.Finish();
    answer.exitCode = reader.ExitCode();
    return answer;
}

// The answer to the list, which must not depend on where the chunks are cut:
// within a byte-order mark, a CRLF, a doubled quote or a character.
TListAnswer ReadList(std::string_view list, std::optional<int> bandCount = std::nullopt)
{
    // The list in one piece is the answer the cut ones are measured against.
    const TListAnswer whole = ReadInChunks(list, bandCount, 0);
    // Chunks of 1 byte cut between any two bytes, so each state of the reader has to last from one
    // call to the next. Chunks of 2 end within the three bytes of a byte-order mark, and chunks of
    // 3 hand it over on its own.
    for (const std::size_t chunkBytes : {1, 2, 3, 7}) {
        const TListAnswer cut = ReadInChunks(list, bandCount, chunkBytes);
        EXPECT_EQ(cut.output, whole.output) << "in chunks of " << chunkBytes;
        EXPECT_EQ(cut.errors, whole.errors) << "in chunks of " << chunkBytes;
        EXPECT_EQ(cut.exitCode, whole.exitCode) << "in chunks of " << chunkBytes;
    }
    // The caller then checks one answer, which stands for all five ways of reading when the
    // comparisons hold.
    return whole;
}

// The output's header for a list that has values alone. The last column holds the reason of a
// refused row and is empty for an answered one.
const std::string Header = "Text,Proužky,Barvy,Hodnota,Řady E,Důvod\n";
// The same with both carried columns, which come first. A list that has just one of them gets just
// that one, so some tests spell out their header.
const std::string ReferenceHeader = "Reference,Počet,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\n";
// The answers to two values, after the value's text.
const std::string Of4k7 =
    "4,\"Žlutá, Fialová, Červená, Zlatá\",\"R= 4,7 kiloohmů 5%\",\"E6, E12, E24, E192\",\n";
// A field is quoted when it holds a comma: "R= 4,7 kiloohmů 5%" needs quotes and "R= 10 kiloohmů
// 5%" does not. The comma before the line end leaves the reason empty.
const std::string Of10k =
    "4,\"Hnědá, Černá, Oranžová, Zlatá\",R= 10 kiloohmů 5%,\"E6, E12, E24, E48, E96, E192\",\n";
// A refused row's reason, whose wording is not this test's business.
constexpr std::string_view AnyReason = "<reason>";

// The output with every refused row's reason (the last field after four
// empty ones) as AnyReason, checked to be there.
std::string WithReasonsMasked(const std::string& output)
{
    // Turns "100n,,,,,some reason" into "100n,,,,,<reason>", so the tests can compare whole
    // outputs without repeating the wording.
    std::string masked;
    std::size_t start = 0;
    for (std::size_t end = output.find('\n'); end != std::string::npos;
         start = end + 1, end = output.find('\n', start)) {
        const std::string_view row(output.data() + start, end - start);
        // Four empty fields lie between five commas. An answered row has its bands, colours,
        // reading and series there, so the run does not occur in it.
        const std::size_t empty = row.rfind(",,,,,");
        // Something has to follow the fifth comma. A refused row without a reason stays unmasked
        // and fails the comparison.
        if (empty != std::string_view::npos && empty + 5 < row.size())
            masked += std::string(row.substr(0, empty + 5)) + std::string(AnyReason) + "\n";
        else
            masked += std::string(row) + "\n";
    }
    // Whatever follows the last line end is kept, so an output that does not end in one differs
    // from the expected text.
    return masked + output.substr(start);
}

// The line numbers of the error lines, each checked to be one line of the
// form "odpornik: řádek N: ... / line N: ...".
std::vector<int> RefusedLines(const std::string& errors)
{
    // Collects just the well-formed lines; a malformed one is reported here and then also missing
    // from the result.
    std::vector<int> lines;
    const std::string czech = "odpornik: řádek ";
    std::size_t start = 0;
    for (std::size_t end = errors.find('\n'); end != std::string::npos;
         start = end + 1, end = errors.find('\n', start)) {
        const std::string line = errors.substr(start, end - start);
        // The number starts right after the Czech prefix, whose size counts bytes, not letters. It
        // is kept as text because the English half has to repeat it exactly.
        const std::size_t digits = line.find_first_not_of("0123456789", czech.size());
        const std::string number = line.substr(czech.size(), digits - czech.size());
        const std::string english = " / line " + number + ": ";
        const std::size_t half = line.find(english);
        // Both halves need a reason: there must be text between the first ": " and the English
        // part, and more after it. A missing English half gives npos, which is greater than any
        // position, so it has its own condition.
        const bool wellFormed = line.starts_with(czech) && !number.empty() &&
                                line.compare(digits, 2, ": ") == 0 && half > digits + 2 &&
                                half != std::string::npos && half + english.size() < line.size();
        EXPECT_TRUE(wellFormed) << line;
        if (wellFormed)
            lines.push_back(std::stoi(number));
    }
    // After the last line end start is the size of the text. Anything less means that the final
    // line is not ended.
    EXPECT_EQ(start, errors.size()) << "not ending in a line end: " << errors;
    return lines;
}

// One list with its expected answer. The lists go through ReadList, so each is tried at all of its
// chunk sizes.
struct TListCase
{
    const char* name;
    std::string list;
    std::string output;       // reasons as AnyReason
    // Line numbers of the list, counted from 1 with header and blank lines included.
    std::vector<int> refused; // the lines of the rows refused
};

// Runs a table of lists and derives the exit code from the refused lines: one of them is enough
// for ExitCannotShow, however many rows were answered.
void CheckCases(const std::vector<TListCase>& cases)
{
    for (const TListCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TListAnswer answer = ReadList(c.list);
        EXPECT_EQ(WithReasonsMasked(answer.output), c.output);
        EXPECT_EQ(RefusedLines(answer.errors), c.refused);
        EXPECT_EQ(answer.exitCode, c.refused.empty() ? ExitDone : ExitCannotShow);
    }
}

// The expected row for a refused value. Its argument is what stands before the answer, carried
// columns included and already quoted as CSV: Refused("R2,100n") gives "R2,100n,,,,,<reason>".
std::string Refused(std::string_view fields)
{
    return std::string(fields) + ",,,,," + std::string(AnyReason) + "\n";
}

// The fields of one line of the output.
std::vector<std::string> FieldsOf(std::string_view row)
{
    // Starts with one empty field, so that each comma adds exactly one and a row of seven commas
    // has eight fields.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // A doubled quote has to be looked for before a single one, or it would close and reopen
        // the field and be lost. In "1""" the first quote opens, the next two after the 1 give one
        // quote, and the last closes, which leaves 1 and a quote.
        if (row[i] == '"' && quoted && i + 1 < row.size() && row[i + 1] == '"')
            fields.back() += row[++i];
        else if (row[i] == '"')
            quoted = !quoted;
        else if (row[i] == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += row[i];
    }
    return fields;
}

// Splits at line ends without regard to quotes. That works for the reader's output, where a line
// break carried from the list has become U+FFFD. The header is row 0.
std::vector<std::vector<std::string>> RowsOf(const std::string& output)
{
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    for (std::size_t end = output.find('\n'); end != std::string::npos;
         start = end + 1, end = output.find('\n', start))
        rows.push_back(FieldsOf(std::string_view(output).substr(start, end - start)));
    return rows;
}

TEST_F(PartsList, CsvReadByItsHeader)
{
    CheckCases({
        {"as a schematic tool writes it: every field quoted",
         "\"Reference\",\"Value\",\"Footprint\",\"Qty\"\n"
         "\"R1,R5\",\"4k7\",\"R_0603\",\"2\"\n"
         "\"R2\",\"10k\",\"R_0603\",\"1\"\n",
         ReferenceHeader + "\"R1,R5\",2,4k7," + Of4k7 + "R2,1,10k," + Of10k,
         {}},
        {"semicolons, a decimal comma in the value",
         "Part;Value;Quantity\nR1;4,7k;3\n",
         "Počet,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\n3,\"4,7k\"," + Of4k7,
         {}},
        {"semicolons, a comma within a header",
         "Value;Note, more\n4k7;x\n",
         Header + "4k7," + Of4k7,
         {}},
        {"names in any case, blanks trimmed",
         " VALUE ,ref\t,POČET\n4k7,R3,1\n",
         ReferenceHeader + "R3,1,4k7," + Of4k7,
         {}},
        {"Hodnota and Designator, in any order",
         "Počet;Designator;Hodnota\n5;R7;10k\n",
         ReferenceHeader + "R7,5,10k," + Of10k,
         {}},
        {"Val alone, no reference or quantity",
         "Val,Footprint\n4k7,R_0805\n",
         Header + "4k7," + Of4k7,
         {}},
        {"the first of two value columns", "Value,Val\n4k7,10k\n", Header + "4k7," + Of4k7, {}},
        {"a capacitor among the resistors, blank lines counted",
         "\n\nRef,Value\n\nR1,4k7\nC1,100n\n\nR2,10k\n",
         "Reference,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\nR1,4k7," + Of4k7 + Refused("C1,100n") +
             "R2,10k," + Of10k,
         {6}},
        {"a row that ends before the value",
         "Ref,Qty,Value\nR1,2\n",
         ReferenceHeader + Refused("R1,2,"),
         {2}},
        {"a header and nothing more",
         "Ref,Value\n",
         "Reference,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\n",
         {}},
    });
}

TEST_F(PartsList, QuotedFields)
{
    CheckCases({
        {"the separator within quotes",
         "Ref,Value\n\"R1,R5\",\"4,7k\"\n",
         "Reference,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\n\"R1,R5\",\"4,7k\"," + Of4k7,
         {}},
        {"doubled quotes",
         "Ref,Value\n\"R\"\"1\"\"\",4k7\n",
         "Reference,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\n\"R\"\"1\"\"\",4k7," + Of4k7,
         {}},
        {"a quote within an unquoted field",
         "Ref,Value\nR1 \"top\",4k7\n",
         "Reference,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\n\"R1 \"\"top\"\"\",4k7," + Of4k7,
         {}},
        {"a line break within quotes, counted as a line",
         "Ref,Value,Note\nR1,4k7,\"two\nlines\"\nR2,100n,x\n",
         "Reference,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\nR1,4k7," + Of4k7 + Refused("R2,100n"),
         {4}},
        {"a carried line break shown as U+FFFD, the row one line",
         "Ref,Value\n\"R1\nR2\",4k7\n",
         "Reference,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\nR1\uFFFDR2,4k7," + Of4k7,
         {}},
        {"a refused row on the line where it begins",
         "Ref,Value\n\"R1\nR2\",100n\n",
         "Reference,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\n" + Refused("R1\uFFFDR2,100n"),
         {2}},
        {"a quote left open at the end",
         "Ref,Value\nR1,\"4k7",
         "Reference,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\nR1,4k7," + Of4k7,
         {}},
    });
}

TEST_F(PartsList, OneValuePerLine)
{
    // The first line that is not blank decides the form. It is a header when it has a separator
    // and a known column name; "4,7k" and "R1,4k7" have the one and "Value" the other, so all
    // three are read as values. Then a whole line is one value, commas included. An empty list
    // still gets the output's header and is no failure.
    CheckCases({
        {"blank lines skipped and counted",
         "4k7\n\n   \n\t\n100n\n10k",
         Header + "4k7," + Of4k7 + Refused("100n") + "10k," + Of10k,
         {5}},
        {"a decimal comma in the first line is no header",
         "4,7k\n10k\n",
         Header + "\"4,7k\"," + Of4k7 + "10k," + Of10k,
         {}},
        {"separators without a column's name are no header",
         "R1,4k7\n10k\n",
         Header + Refused("\"R1,4k7\"") + "10k," + Of10k,
         {1}},
        {"a column's name alone is no header",
         "Value\n4k7\n",
         Header + Refused("Value") + "4k7," + Of4k7,
         {1}},
        {"nothing", "", Header, {}},
        {"blank lines alone", "\n \n\t", Header, {}},
    });
}

// A byte-order mark and CRLF line ends change nothing, in either form.
TEST_F(PartsList, ByteOrderMarkAndLineEnds)
{
    // Each list has a refused row, so the error lines and their numbers are compared too. The CSV
    // list also has a line break within quotes.
    const struct
    {
        const char* name;
        std::string list;
    } lists[] = {
        {"a value per line", "4k7\n\n100n\n10k\n"},
        {"CSV", "Ref,Value,Note\nR1,4k7,\"a\nb\"\n\nR2,100n,\nR3,10k,x\n"},
    };
    // Changes each line end, the one within quotes as well, so a CRLF there must count as one line
    // or the later numbers would shift.
    const auto withCrLf = [](const std::string& list) {
        std::string crLf;
        for (const char c : list)
            crLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return crLf;
    };
    for (const auto& l : lists) {
        // The list as written, with plain line ends and no mark, is what its variants are measured
        // against.
        const TListAnswer plain = ReadList(l.list);
        // In the last variant the final line end is taken off before the others are changed, since
        // cutting one character afterwards would leave a lone CR.
        const std::string variants[][2] = {
            {"a byte-order mark", "\xEF\xBB\xBF" + l.list},
            {"CRLF", withCrLf(l.list)},
            {"both", "\xEF\xBB\xBF" + withCrLf(l.list)},
            {"no line end at the end", l.list.substr(0, l.list.size() - 1)},
            {"CRLF, none at the end", withCrLf(l.list.substr(0, l.list.size() - 1))},
        };
        for (const auto& [name, list] : variants) {
            SCOPED_TRACE(std::string(l.name) + ", " + name);
            const TListAnswer answer = ReadList(list);
            EXPECT_EQ(answer.output, plain.output);
            EXPECT_EQ(answer.errors, plain.errors);
            EXPECT_EQ(answer.exitCode, ExitCannotShow);
        }
    }
    // What only begins like a mark, and a CR that ends no line, are text.
    CheckCases({
        {"half a mark", "\xEF\xBB", Header + Refused("\uFFFD\uFFFD"), {1}},
        {"a mark's first byte before a value",
         "\xEF"
         "4k7\n10k\n",
         Header + Refused("\uFFFD4k7") + "10k," + Of10k,
         {1}},
        {"a CR within a line", "4k7\r10k\n", Header + Refused("4k7\uFFFD10k"), {1}},
    });
}

// Bytes that are not UTF-8 and lines too long to be values refuse their
// row only; the rows around them are answered.
TEST_F(PartsList, BadBytesAndOverlongLines)
{
    // Filled in by hand so that RefusalText gives the expected reason: this test checks which
    // refusal was chosen, and the wording follows by itself.
    TValueRefusal notUtf8;
    notUtf8.reason = rrNotUtf8;
    TValueRefusal tooLong;
    tooLong.reason = rrTooLong;
    // One byte over the limit and made of digits, so nothing but its length is in the way before
    // that length is noticed.
    const std::string overlong(KeptLineBytes + 1, '4');
    // A line too long is shown by its first 64 characters and an ellipsis, which keeps the output
    // short however long the line was.
    const std::string shown = std::string(64, '4') + "…";
    const struct
    {
        const char* name;
        std::string list;
        std::string output; // the reason as AnyReason
        // Refers to one of the two refusals above, which live as long as the table.
        const TValueRefusal& refusal;
        int line;
    } cases[] = {
        {"not UTF-8 in a line",
         "4k7\n4\xFF"
         "7\n10k\n",
         Header + "4k7," + Of4k7 + Refused("4\uFFFD7") + "10k," + Of10k, notUtf8, 2},
        {"not UTF-8 in the value column", "Ref,Value\nR1,4k7\nR2,\xC3\n",
         "Reference,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\nR1,4k7," + Of4k7 +
             Refused("R2,\uFFFD"),
         notUtf8, 3},
        {"a line too long", "4k7\n" + overlong + "\n10k\n",
         Header + "4k7," + Of4k7 + Refused(shown) + "10k," + Of10k, tooLong, 2},
        {"the first line too long", "\n" + overlong + "\n10k\n",
         Header + Refused(shown) + "10k," + Of10k, tooLong, 2},
        {"a line too long, cut within a character",
         [] {
             // The euro sign has three bytes, so the limit is reached in steps of three and may
             // fall within a character. The text shown must still consist of whole ones.
             std::string euros;
             while (euros.size() <= KeptLineBytes)
                 euros += "€";
             return "4k7\n" + euros + "\n";
         }(),
         Header + "4k7," + Of4k7 + Refused([] {
             // 64 signs are 192 bytes, which tells a cut by characters from a cut by bytes.
             std::string euros;
             for (int i = 0; i < 64; ++i)
                 euros += "€";
             return euros + "…";
         }()),
         tooLong, 2},
        {"a line ten times too long, no line end", "4k7\n" + std::string(10 * KeptLineBytes, 'x'),
         Header + "4k7," + Of4k7 + Refused(std::string(64, 'x') + "…"), tooLong, 2},
        {"a value field too long", "Value,Ref\n" + overlong + ",R1\n4k7,R2\n",
         "Reference,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\n" + Refused("R1," + shown) +
             "R2,4k7," + Of4k7,
         tooLong, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TListAnswer answer = ReadList(c.list);
        EXPECT_EQ(WithReasonsMasked(answer.output), c.output);
        const auto rows = RowsOf(answer.output);
        // Finds the first refused row after the header by its empty series, the field before the
        // reason. An answered row has text there, even when the value is in no series.
        const auto refused = std::find_if(rows.begin() + 1, rows.end(), [](const auto& row) {
            return row.size() > 2 && row[row.size() - 2].empty();
        });
        ASSERT_NE(refused, rows.end());
        // The output has the reason in the first wording alone, whereas the error line below has
        // it in both. FieldsOf has taken off any quotes, so the plain text can be compared.
        EXPECT_EQ(refused->back(), RefusalText(c.refusal));
        const std::string where = std::to_string(c.line);
        EXPECT_EQ(answer.errors, "odpornik: řádek " + where + ": " + RefusalText(c.refusal) +
                                     " / line " + where + ": " +
                                     RefusalText(c.refusal, EnglishWording()) + "\n");
        EXPECT_EQ(answer.exitCode, ExitCannotShow);
    }

    // Kept whole up to the limit, and a line too long is still blank when it
    // holds nothing; other columns may be as long as they like.
    const TListAnswer atTheLimit = ReadList(std::string(KeptLineBytes, '4') + "\n");
    EXPECT_EQ(WithReasonsMasked(atTheLimit.output),
              Header + Refused(std::string(KeptLineBytes, '4')));
    // The limits belong to the value. A bad byte in a carried column is replaced and its row
    // answered, an overlong column that is not read changes nothing, and an overlong line of
    // blanks is skipped yet still counted.
    CheckCases({
        {"not UTF-8 in a carried column",
         "Ref,Value\nR\xFF,4k7\n",
         "Reference,Text,Proužky,Barvy,Hodnota,Řady E,Důvod\nR\uFFFD,4k7," + Of4k7,
         {}},
        {"a blank line too long",
         "4k7\n" + std::string(3 * KeptLineBytes, ' ') + "\n10k\n",
         Header + "4k7," + Of4k7 + "10k," + Of10k,
         {}},
        {"a column that is not read, too long",
         "Value,Note\n4k7," + overlong + "\n",
         Header + "4k7," + Of4k7,
         {}},
    });
}

TEST_F(PartsList, HeaderWithoutValueColumn)
{
    // Such a list has no row that could be answered, so it is refused as a whole. The error names
    // the columns that were found, trimmed and with bad bytes replaced, and the line of the
    // header, which is 3 after two blank lines.
    const struct
    {
        const char* name;
        std::string list;
        const char* errors;
    } cases[] = {
        {"references and quantities", "Ref,Qty\nR1,2\nR2,1\n",
         "odpornik: řádek 1: v záhlaví chybí sloupec Value, Hodnota nebo Val; jsou v něm „Ref“, "
         "„Qty“ / line 1: the header has no Value, Hodnota or Val column; it has 'Ref', 'Qty'\n"},
        {"the value under another name",
         "\"Comment\",\"Designator\",\"Footprint\",\"Quantity\"\n\"4k7\",\"R1\",\"R_0603\",\"1\"\n",
         "odpornik: řádek 1: v záhlaví chybí sloupec Value, Hodnota nebo Val; jsou v něm "
         "„Comment“, „Designator“, „Footprint“, „Quantity“ / line 1: the header has no Value, "
         "Hodnota or Val column; it has 'Comment', 'Designator', 'Footprint', 'Quantity'\n"},
        {"semicolons after blank lines, names trimmed and shown safely",
         "\n\r\n Designator ; Popis\xFF\r\nR1;x\r\n",
         "odpornik: řádek 3: v záhlaví chybí sloupec Value, Hodnota nebo Val; jsou v něm "
         "„Designator“, „Popis\uFFFD“ / line 3: the header has no Value, Hodnota or Val column; "
         "it has 'Designator', 'Popis\uFFFD'\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TListAnswer answer = ReadList(c.list);
        // Not even the output's header is written, so the header must wait until the value column
        // is known.
        EXPECT_EQ(answer.output, "");
        EXPECT_EQ(answer.errors, c.errors);
        EXPECT_EQ(answer.exitCode, ExitWrongUse);
    }
    // The answers do not matter here, but the reader needs something to call.
    TPartsListReader reader(std::nullopt, [](const TPartsListAnswer&) {});
    reader.Read("Ref,Qty\n");
    EXPECT_FALSE(reader.Reading()); // the rest need not be read
}

TEST_F(PartsList, BandCountForEveryRow)
{
    // The count holds for both rows. With five bands 4k7 becomes 470 x 10^1 and 10k becomes 100 x
    // 10^2, so the readings show a third digit and the tolerance is 1%.
    const TListAnswer fiveBands = ReadList("4k7\n10k\n", 5);
    EXPECT_EQ(fiveBands.output,
              Header +
                  "4k7,5,\"Žlutá, Fialová, Černá, Hnědá, Hnědá\",\"R= 4,70 kiloohmů 1%\",\"E6, "
                  "E12, E24, E192\",\n"
                  "10k,5,\"Hnědá, Černá, Černá, Červená, Hnědá\",\"R= 10,0 kiloohmů 1%\",\"E6, "
                  "E12, E24, E48, E96, E192\",\n");
    EXPECT_EQ(fiveBands.exitCode, ExitDone);
    // A tolerance that 3 bands do not have, and a value 5 bands show.
    const TListAnswer threeBands = ReadList("4k7 1%\n4k75\n", 3);
    // The band count is kept and the rows are refused, instead of moving to a count that would
    // show them.
    EXPECT_EQ(WithReasonsMasked(threeBands.output), Header + Refused("4k7 1%") + Refused("4k75"));
    EXPECT_EQ(RefusedLines(threeBands.errors), (std::vector<int>{1, 2}));
}

// The answer read as a list gives the same colours at the same band count,
// and carries the references and quantities over.
TEST_F(PartsList, ReadsItsOwnAnswerBack)
{
    // The answer's header has the column Hodnota, so a second reading takes its values from there
    // and not from Text. It then has to understand a reading such as "R= 4,7 kiloohmů 5%". The
    // quantity 1 with a quote after it shows that quoting survives both ways.
    const struct
    {
        std::optional<int> bandCount;
        std::string list;
    } cases[] = {
        {std::nullopt,
         "Ref;Qty;Value\n\"R1, R2\";2;4k7\nR3;1;4k75\nR4;1;10k 1% 50ppm\nR5;3;47k 20%\n"},
        {3, "Ref;Qty;Value\nR1;1;4k7\nR2;1;10k\nR3;\"1\"\"\";220\nR4;1;1M5\n"},
        {4, "Ref;Qty;Value\nR1;1;4k7\nR2;1;10k\nR3;\"1\"\"\";220\nR4;1;1M5\n"},
        {5, "Ref;Qty;Value\nR1;1;4k7\nR2;1;10k\nR3;\"1\"\"\";220\nR4;1;4k75\n"},
        {6, "Ref;Qty;Value\nR1;1;4k7\nR2;1;10k\nR3;\"1\"\"\";220\nR4;1;4k75 50ppm\n"},
    };
    // Positions in a row under ReferenceHeader, in the order of its columns.
    enum {
        Reference,
        Quantity,
        Text,
        Bands,
        Colors,
        Reading,
        Series,
        Reason
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bandCount ? std::to_string(*c.bandCount) + " bands" : "usual bands");
        const TListAnswer first = ReadList(c.list, c.bandCount);
        // A refused row would have no reading to give back, so the second reading makes sense only
        // when the first answered everything.
        ASSERT_EQ(first.exitCode, ExitDone) << first.errors;
        const TListAnswer second = ReadList(first.output, c.bandCount);
        ASSERT_EQ(second.exitCode, ExitDone) << second.errors;
        const auto before = RowsOf(first.output);
        const auto after = RowsOf(second.output);
        // The rows are compared by one index, so their number has to agree first.
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(after[0], before[0]);
        for (std::size_t row = 1; row < before.size(); ++row) {
            // Checked before the columns are used as indexes.
            ASSERT_EQ(before[row].size(), 8u) << first.output;
            ASSERT_EQ(after[row].size(), 8u) << second.output;
            // The one column that changes: what was typed, such as 4k7, is replaced by the reading
            // it led to. That is why Text is missing from the loop below.
            EXPECT_EQ(after[row][Text], before[row][Reading]);
            for (const int column : {Reference, Quantity, Bands, Colors, Reading, Series, Reason})
                EXPECT_EQ(after[row][column], before[row][column]) << "column " << column;
        }
    }
}

// Each row is answered as soon as its line ends, not at the end of the list.
TEST_F(PartsList, AnswersRowsAsTheyCome)
{
    // In the first list the header and two ended lines make 3 answers before the end, and the "1"
    // without a line end is the fourth. In the second the open quote holds R2 back until Finish.
    const struct
    {
        const char* name;
        std::string list;
        int answersBeforeTheEnd; // the header's among them
        int answers;
    } cases[] = {
        {"a value per line", "4k7\n10k\n1", 3, 4},
        {"CSV", "Ref,Value\nR1,4k7\nR2,\"10", 2, 3},
        {"CSV, the header alone", "\nRef,Value\n", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int answers = 0;
        TPartsListReader reader(std::nullopt, [&answers](const TPartsListAnswer&) { ++answers; });
        // The list is handed over at once, so a row still missing afterwards is waiting for its
        // end and not for more bytes.
        reader.Read(c.list);
        EXPECT_EQ(answers, c.answersBeforeTheEnd);
        reader.Finish();
        EXPECT_EQ(answers, c.answers);
    }
}

// Reading a line of 10 MB, or 100,000 lines, holds neither the line nor the
// answers: the heap in use grows by no more than a few blocks.
TEST_F(PartsList, MemoryStaysFlat)
{
#ifdef ODPORNIK_UNDER_ASAN
    // AddressSanitizer has a heap of its own, which the C library's does not
    // count.
    GTEST_SKIP() << "the heap not measured under AddressSanitizer";
#endif
    // Small blocks from the heap's arena, large ones mapped on their own.
    const auto heapInUse = [] {
        // The two sums do not overlap, so a large buffer is seen whether it lies in the arena or
        // is mapped.
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    const struct
    {
        const char* name;
        std::string list;
    } cases[] = {
        {"a line of 10 MB", "4k7\n" + std::string(10'000'000, '4') + "\n10k\n"},
        {"100,000 lines",
         [] {
             std::string list;
             // Answered and refused rows take turns, so neither kind may leave something behind.
             for (int i = 0; i < 100'000; ++i)
                 list += i % 3 == 0 ? "4k7\n" : i % 3 == 1 ? "10k 1%\n" : "100n\n";
             return list;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t rows = 0;
        // Counts the rows without keeping them, or the test would measure its own store.
        TPartsListReader reader(std::nullopt, [&rows](const TPartsListAnswer&) { ++rows; });
        // Taken after the list and the reader exist, so neither counts as growth.
        const std::size_t before = heapInUse();
        std::size_t most = before;
        // Chunks of 64 KB, about 153 for the long line, so a reader that kept that line would grow
        // far beyond the limit.
        for (std::size_t at = 0; at < c.list.size(); at += 64 * 1024) {
            reader.Read(std::string_view(c.list).substr(at, 64 * 1024));
            // Measured after each chunk, because memory held in between would be gone after
            // Finish.
            most = std::max(most, heapInUse());
        }
        reader.Finish();
        // The first list gives exactly 4: the header, two values and the refused line. This shows
        // that the flat heap does not come from a reader that stopped early.
        EXPECT_GT(rows, 3u);
        // The highest mark starts at before and never falls, so the unsigned difference cannot
        // wrap.
        EXPECT_LT(most - before, 64u * 1024) << "the heap grew from " << before << " to " << most;
    }
}

} // namespace
