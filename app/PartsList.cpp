/*
 * Turns a list of resistor values, fed byte by byte, into rows of CSV and error lines.
 * AnswerPartsList passes each chunk to TPartsListReader::Read, which filters out the byte-order
 * mark and the CR of a CRLF; Take then hands each byte to the parser for the current form. The
 * first line that is not blank settles that form in Decide, and from then on each finished row
 * goes through AnswerRow to the callback. All progress is held in the reader's members, so a chunk
 * may end at any byte. Finish must follow the last Read, once, to release bytes held back and
 * close an open last row.
 */
#include "app/PartsList.h"

#include "app/CommandLine.h"
#include "app/ValueAnswers.h"
#include "reading/ValueRefusal.h"
#include "toolkit/platform/ConsoleOutput.h"
#include "toolkit/platform/InputFile.h"

#include <array>
#include <variant>
#include <vector>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Standard output is written in blocks of about this size, whole rows each:
// a block cut within a character would reach a Windows console as two
// halves of nothing.
constexpr std::size_t OutputBlockBytes = 64 * 1024;

// Of a text cut at KeptLineBytes, the characters shown.
constexpr std::size_t ShownCharacters = 64;

// The values index ColumnNames and the columns array in Decide, so their order must match the rows
// of ColumnNames.
enum TListColumn {
    lcValue,
    lcReference,
    lcQuantity
};

constexpr int ListColumnCount = 3;

// The names a column goes by in a header, with blanks trimmed and in lower
// case.
constexpr std::array<std::array<std::string_view, 3>, ListColumnCount> ColumnNames{{
    /* lcValue */ {"value", "hodnota", "val"},
    /* lcReference */ {"reference", "ref", "designator"},
    /* lcQuantity */ {"qty", "quantity", "počet"},
}};

enum TCsvStep {
    stKeep,     // a byte of the field
    stQuote,    // a quote that opens or closes a field, or the first of two
    stFieldEnd, // the separator
    stRowEnd    // the line end
};

// The next byte of CSV; state says where in a field it stands.
TCsvStep CsvStep(TCsvState& state, char separator, char c)
{
    // A break here means that the byte has no special meaning as a quote and goes on to the
    // separator and line end tests below. The field "a""b" gives stQuote, stKeep for a, stQuote,
    // stKeep for the second quote of the pair, stKeep for b, and stQuote.
    switch (state) {
    case csFieldStart:
        if (c == '"') {
            state = csQuoted;
            return stQuote;
        }
        break;
    case csQuoted:
        if (c == '"') {
            state = csQuoteInQuoted;
            return stQuote;
        }
        // Separators and line ends within quotes leave here as plain bytes, before the tests below
        // can see them.
        return stKeep;
    case csQuoteInQuoted:
        if (c == '"') {
            state = csQuoted;
            return stKeep; // a doubled quote is one
        }
        break;
    case csUnquoted:
        break;
    }
    if (c == separator) {
        state = csFieldStart;
        return stFieldEnd;
    }
    if (c == '\n') {
        state = csFieldStart;
        return stRowEnd;
    }
    // Also reached from csQuoteInQuoted: text after a closing quote goes on as an unquoted field,
    // where a further quote is an ordinary byte.
    state = csUnquoted;
    return stKeep;
}

// The fields of one line of CSV.
std::vector<std::string> CsvFields(std::string_view line, char separator)
{
    // Starts with one field, so an empty line gives one empty field and n separators outside
    // quotes give n + 1 fields.
    std::vector<std::string> fields(1);
    TCsvState state = csFieldStart;
    for (const char c : line) {
        switch (CsvStep(state, separator, c)) {
        case stKeep:
            fields.back() += c;
            break;
        case stFieldEnd:
            fields.emplace_back();
            break;
        case stQuote:
        case stRowEnd:
            break;
        }
    }
    return fields;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// ASCII in lower case, and "Č" as "č": enough for the columns' names.
std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // In UTF-8 both letters are two bytes with the same first byte, so only the second is
        // replaced, and the increment steps over it. The length never changes.
        if (lower[i] >= 'A' && lower[i] <= 'Z')
            lower[i] = static_cast<char>(lower[i] - 'A' + 'a');
        else if (lower.compare(i, 2, "Č") == 0)
            lower[++i] = "č"[1];
    }
    return lower;
}

std::optional<TListColumn> ColumnNamed(std::string_view header)
{
    const std::string name = LowerCase(Trimmed(header));
    for (int column = 0; column < ListColumnCount; ++column) {
        for (const std::string_view known : ColumnNames[static_cast<std::size_t>(column)]) {
            if (name == known)
                return static_cast<TListColumn>(column);
        }
    }
    return std::nullopt;
}

// A field as the output shows it.
std::string Shown(const std::string& bytes, std::size_t length)
{
    std::string shown = PrintableArgument(bytes);
    // The length is that of the whole field in the list; the size of bytes stops at KeptLineBytes
    // and cannot tell a cut field from one that just fits.
    if (length <= KeptLineBytes)
        return shown;
    // The count is compared before it is raised, so the test holds at the first byte of character
    // 65, and the cut falls between characters.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Each character begins with a byte that does not continue one.
        if ((static_cast<unsigned char>(shown[i]) & 0xC0) != 0x80 &&
            characters++ == ShownCharacters)
            return shown.substr(0, i) + "…";
    }
    return shown;
}

// Quotes only where needed: 4,7k becomes "4,7k" and a"b becomes "a""b", while a semicolon needs no
// quotes, since the output is separated by commas.
void AppendField(std::string& line, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += field;
        return;
    }
    line += '"';
    for (const char c : field) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

constexpr std::array<std::string_view, 8> ColumnHeaders{{
    /* plReference */ ODPORNIK_TR("CommandLine", "Reference"),
    /* plQuantity */ ODPORNIK_TR("CommandLine", "Počet"),
    /* plText */ ODPORNIK_TR("CommandLine", "Text"),
    /* plBands */ ODPORNIK_TR("CommandLine", "Proužky"),
    /* plColors */ ODPORNIK_TR("CommandLine", "Barvy"),
    /* plValue */ ODPORNIK_TR("CommandLine", "Hodnota"),
    /* plSeries */ ODPORNIK_TR("CommandLine", "Řady E"),
    /* plReason */ ODPORNIK_TR("CommandLine", "Důvod"),
}};
// A column added to the enum before plReason stops the build until this table grows too. The order
// of the entries is not checked.
static_assert(ColumnHeaders.size() == plReason + 1);

std::string InputProblemLine(TInputOutcome outcome, std::optional<std::string_view> file)
{
    std::string_view czech = ODPORNIK_TR("CommandLine", "standardní vstup nelze číst");
    if (file) {
        switch (outcome) {
        case ioMissing:
            czech = ODPORNIK_TR("CommandLine", "soubor „{file}“ neexistuje");
            break;
        case ioFolder:
            czech = ODPORNIK_TR("CommandLine", "„{file}“ je složka, ne soubor");
            break;
        // The caller asks only about outcomes other than ioRead, which is listed so that the
        // switch covers it.
        case ioRead:
        case ioUnreadable:
            czech = ODPORNIK_TR("CommandLine", "soubor „{file}“ nelze číst");
            break;
        }
    }
    const std::string shown = file ? PrintableArgument(*file) : std::string();
    return ErrorLine([czech, &shown](const TWording& wording) {
        return Filled(Worded(wording, czech), {{"{file}", shown}});
    });
}

} // namespace

TPartsListReader::TPartsListReader(std::optional<int> bandCount, TAnswered answered)
    : bandCount(bandCount), answered(std::move(answered))
{}

void TPartsListReader::Read(std::string_view bytes)
{
    for (const char c : bytes) {
        if (!pastByteOrderMark) {
            // The bytes of a possible mark are only counted, not stored, because they are known.
            // For EF BB 41 the count reaches 2, then 41 differs, EF BB is replayed as text, and 41
            // follows it.
            if (c == ByteOrderMark[byteOrderMarkBytes]) {
                pastByteOrderMark = ++byteOrderMarkBytes == ByteOrderMark.size();
                continue;
            }
            // Not the mark after all: what looked like it is text.
            pastByteOrderMark = true;
            // pastByteOrderMark must be set before this call, or the replayed bytes would be taken
            // for the start of a mark again.
            Read(ByteOrderMark.substr(0, byteOrderMarkBytes));
        }
        // A CR waits for the next byte, which may come in the next chunk. Of CR CR LF the first CR
        // is passed on as text and the second is dropped, so Take sees CR LF.
        if (carriageReturn) {
            carriageReturn = false;
            if (c != '\n')
                Take('\r');
        }
        if (c == '\r')
            carriageReturn = true;
        else
            Take(c);
    }
}

void TPartsListReader::Take(char c)
{
    switch (form) {
    case pfUndecided:
        TakeUndecided(c);
        break;
    case pfLines:
        TakeLine(c);
        break;
    case pfCsv:
        TakeCsv(c);
        break;
    case pfStopped:
        break;
    }
}

// Length goes on counting after bytes is full: 5000 bytes leave 4096 kept and a length of 5000. A
// length above KeptLineBytes is the one sign that something was cut.
void TPartsListReader::TKept::Add(char c)
{
    if (bytes.size() < KeptLineBytes)
        bytes += c;
    ++length;
}

void TPartsListReader::TKept::Clear()
{
    bytes.clear();
    length = 0;
}

void TPartsListReader::TakeUndecided(char c)
{
    if (c == '\n') {
        // Blank lines before the first text settle nothing, but they are counted, so that error
        // lines give the right line number.
        if (blank) {
            ++line;
            text.Clear();
            return;
        }
        Decide();
        return;
    }
    text.Add(c);
    blank = blank && IsBlank(c);
    // Too long for a header: a line of a list of values, read on as one.
    if (!blank && text.length > KeptLineBytes) {
        // Text and blank already describe the line so far, so TakeLine can continue it with the
        // next byte. A long run of blanks alone does not get here.
        form = pfLines;
        WriteHeader();
    }
}

// On the end of the first line that is not blank, which is in text.
void TPartsListReader::Decide()
{
    // The semicolon gets its turn only if the comma gives no known name. "Value;Note, x" splits at
    // the comma into "Value;Note" and " x", neither of them known, and then at the semicolon into
    // "Value" and "Note, x", which makes a header.
    for (const char candidate : {',', ';'}) {
        const std::vector<std::string> headers = CsvFields(text.bytes, candidate);
        // One field is no header, so a first line of just "Value" is answered as a value text.
        if (headers.size() < 2)
            continue;
        std::array<std::optional<std::size_t>, ListColumnCount> columns;
        bool named = false;
        for (std::size_t i = 0; i < headers.size(); ++i) {
            if (const auto column = ColumnNamed(headers[i])) {
                named = true;
                if (!columns[*column])
                    columns[*column] = i;
            }
        }
        if (!named)
            continue;
        if (!columns[lcValue]) {
            // The line count has not moved on yet, so this is the header's own line.
            const std::string where = std::to_string(line);
            answer = {"", ErrorLine([&headers, &where](const TWording& wording) {
                          std::string named;
                          for (const std::string& header : headers) {
                              named += (named.empty() ? "" : ", ") +
                                       Filled(Worded(wording, ODPORNIK_TR("CommandLine", "„{name}“")),
                                              {{"{name}", PrintableArgument(Trimmed(header))}});
                          }
                          return Filled(Worded(wording, ODPORNIK_TR("CommandLine",
                                                                    "řádek {line}: v záhlaví chybí "
                                                                    "sloupec Value, Hodnota nebo "
                                                                    "Val; jsou v něm {names}")),
                                        {{"{line}", where}, {"{names}", named}});
                      })};
            form = pfStopped;
            Answer();
            return;
        }
        form = pfCsv;
        separator = candidate;
        valueColumn = columns[lcValue];
        referenceColumn = columns[lcReference];
        quantityColumn = columns[lcQuantity];
        // The order matters: WriteHeader reads the columns set above, and StartCsvRow copies the
        // line count into rowLine, so the count must already be past the header.
        WriteHeader();
        ++line;
        StartCsvRow();
        return;
    }
    form = pfLines;
    WriteHeader();
    // Text still holds the first line and blank is false, so this line end makes it the first row,
    // right after the header line.
    TakeLine('\n');
}

void TPartsListReader::WriteHeader()
{
    answer.output.clear();
    answer.errors.clear();
    for (int column = plReference; column <= plReason; ++column) {
        // AnswerRow leaves out the same two columns on the same conditions; the two must change
        // together, or the rows no longer line up with the header.
        if ((column == plReference && !referenceColumn) ||
            (column == plQuantity && !quantityColumn))
            continue;
        AppendField(answer.output, PartsListColumn(static_cast<TPartsListColumn>(column)));
        answer.output += column == plReason ? '\n' : ',';
    }
    Answer();
}

void TPartsListReader::TakeLine(char c)
{
    if (c == '\n') {
        if (!blank)
            AnswerRow(line, text);
        ++line;
        text.Clear();
        blank = true;
        return;
    }
    text.Add(c);
    blank = blank && IsBlank(c);
}

void TPartsListReader::TakeCsv(char c)
{
    const TCsvStep step = CsvStep(csvState, separator, c);
    // A separator or a quote is enough to make a row: "," is answered with an empty value, while a
    // line of spaces is skipped.
    if (step == stQuote || step == stFieldEnd || (step == stKeep && !IsBlank(c)))
        blank = false;
    switch (step) {
    case stKeep:
        if (keptField)
            keptField->Add(c);
        // Only line moves on here; rowLine stays at the line where the row began, which is the one
        // an error line names.
        if (c == '\n') // within quotes
            ++line;
        break;
    case stQuote:
        break;
    case stFieldEnd:
        ++field;
        keptField = KeptField();
        break;
    case stRowEnd:
        EndCsvRow();
        break;
    }
}

void TPartsListReader::EndCsvRow()
{
    if (!blank)
        AnswerRow(rowLine, text);
    ++line;
    StartCsvRow();
}

// Clearing all three fields keeps a row that ends early from showing what the row before it held.
void TPartsListReader::StartCsvRow()
{
    rowLine = line;
    text.Clear();
    reference.Clear();
    quantity.Clear();
    blank = true;
    csvState = csFieldStart;
    field = 0;
    keptField = KeptField();
}

// Null for a field that is not carried over, including those beyond the header's last. The pointer
// leads to a member of this reader, so the reader must stay in place while a list is read.
TPartsListReader::TKept* TPartsListReader::KeptField()
{
    // An empty optional equals no number, so a column that the list lacks never matches.
    if (field == valueColumn)
        return &text;
    if (field == referenceColumn)
        return &reference;
    if (field == quantityColumn)
        return &quantity;
    return nullptr;
}

// Both branches must give as many fields as WriteHeader does: without reference and quantity, six
// fields and five commas. In a list of plain lines those two columns are never set.
void TPartsListReader::AnswerRow(int rowLine, const TKept& value)
{
    std::string& output = answer.output;
    output.clear();
    answer.errors.clear();
    if (referenceColumn) {
        AppendField(output, Shown(reference.bytes, reference.length));
        output += ',';
    }
    if (quantityColumn) {
        AppendField(output, Shown(quantity.bytes, quantity.length));
        output += ',';
    }
    AppendField(output, Shown(value.bytes, value.length));
    output += ',';

    std::variant<TValueColors, TValueRefusal> found;
    // The kept bytes are only the beginning of such a value and might read as a different one, so
    // they are not looked up at all.
    if (value.length > KeptLineBytes) {
        TValueRefusal tooLong;
        tooLong.reason = rrTooLong;
        found = tooLong;
    } else {
        found = ColorsForText(value.bytes, bandCount);
    }
    const TWording& wording = CommandLineWording();
    if (const auto* colors = std::get_if<TValueColors>(&found)) {
        output += std::to_string(colors->bandCount);
        output += ',';
        AppendField(output, ColorNamesText(colors->colors, wording));
        output += ',';
        AppendField(output, ReadingLineOf(colors->colors, wording));
        output += ',';
        AppendField(output, ESeriesNames(colors->ohms, wording));
        output += ",\n";
    } else {
        const TValueRefusal& refusal = std::get<TValueRefusal>(found);
        // With the comma after the text this makes five: four empty fields, then the reason.
        output += ",,,,";
        AppendField(output, RefusalText(refusal, wording));
        output += '\n';
        const std::string where = std::to_string(rowLine);
        answer.errors = ErrorLine([&refusal, &where](const TWording& language) {
            return Filled(Worded(language, ODPORNIK_TR("CommandLine", "řádek {line}: {reason}")),
                          {{"{line}", where}, {"{reason}", RefusalText(refusal, language)}});
        });
        // Never reset, so one refused row decides the exit code for the whole list.
        rowsRefused = true;
    }
    Answer();
}

// The callback gets the reader's own buffers, which the next row overwrites, so it must copy what
// it wants to keep.
void TPartsListReader::Answer()
{
    answered(answer);
}

void TPartsListReader::Finish()
{
    if (!pastByteOrderMark) {
        // The list is the first bytes of the mark, or nothing.
        pastByteOrderMark = true;
        Read(ByteOrderMark.substr(0, byteOrderMarkBytes));
    }
    // With no LF to follow, the CR is text. It does not count as a blank, so it makes a row even
    // of an otherwise empty last line.
    if (carriageReturn) {
        carriageReturn = false;
        Take('\r');
    }
    switch (form) {
    case pfUndecided:
        if (!blank) {
            Decide();
        } else {
            form = pfLines;
            WriteHeader();
        }
        break;
    case pfLines:
        // Closes a last line without a line end. After a final LF blank is true, and no extra row
        // comes of it.
        TakeLine('\n');
        break;
    case pfCsv:
        // The row is ended directly, not by a line end: within a quote left open, CsvStep would
        // keep that byte as part of the field and the last row would be lost.
        if (!blank)
            EndCsvRow();
        break;
    case pfStopped:
        break;
    }
}

std::string PartsListColumn(TPartsListColumn column)
{
    return Worded(CommandLineWording(), ColumnHeaders[static_cast<std::size_t>(column)]);
}

bool TPartsListReader::Reading() const
{
    return form != pfStopped;
}

int TPartsListReader::ExitCode() const
{
    if (form == pfStopped)
        return ExitWrongUse;
    return rowsRefused ? ExitCannotShow : ExitDone;
}

int AnswerPartsList(std::optional<std::string_view> file, std::optional<int> bandCount)
{
    std::string output;
    TPartsListReader reader(bandCount, [&output](const TPartsListAnswer& answer) {
        output += answer.output;
        // Tested only after a whole answer has been added, so a block may run over the size by
        // part of a row but never splits one.
        if (output.size() >= OutputBlockBytes) {
            WriteToConsole(TConsoleStream::Output, output);
            output.clear();
        }
        // Error lines go out at once, so they can appear before rows that are still waiting in
        // output.
        if (!answer.errors.empty())
            WriteToConsole(TConsoleStream::Error, answer.errors);
    });
    const TInputOutcome outcome = ReadInputFile(file, [&reader](std::string_view chunk) {
        reader.Read(chunk);
        return reader.Reading();
    });
    // A list that could not be read to its end has no last row to answer:
    // what came of it may be cut anywhere.
    if (outcome == ioRead)
        reader.Finish();
    // Writes what is left below a full block, also after a failed read: the rows already answered
    // are kept, and the error line and exit code tell that the list is incomplete.
    WriteToConsole(TConsoleStream::Output, output);
    if (outcome != ioRead) {
        WriteToConsole(TConsoleStream::Error, InputProblemLine(outcome, file));
        return ExitWrongUse;
    }
    return reader.ExitCode();
}
