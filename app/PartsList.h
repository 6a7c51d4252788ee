// The answer to a parts list (a bill of materials), --list [FILE]: every
// row's value read into the colours that show it, written out as CSV, a row
// for each row of the list.
//
// The list comes in chunks of bytes as it is read, and each row is answered
// as soon as it is whole, so that a list of any length, or a line of any
// length, takes the same little memory: of a line (or a field of CSV) the
// reader keeps at most KeptLineBytes bytes and counts the rest.
//
// What it reads: UTF-8, with or without a byte-order mark, lines ending in
// LF or CRLF (CRLF is read as LF everywhere, within quotes too).
//
// - A CSV file, when its first line that is not blank is a header: split at
//   commas outside quotes, or, where that makes no header, at semicolons, it
//   has two fields or more, and one of them, with blanks trimmed and in any
//   case, names a value column (Value, Hodnota, Val), a reference column
//   (Reference, Ref, Designator) or a quantity column (Qty, Quantity,
//   Počet). The rows are read by the value column; the reference and the
//   quantity are carried over where the header has them (the first column
//   of each name counts). A header that names none of the value columns is
//   a wrong input. Fields are quoted as RFC 4180 has them: a field that
//   begins with a quote ends at the next quote that is not doubled, and may
//   hold separators, doubled quotes and line breaks; what follows a closing
//   quote before the separator is kept, as is a quote within an unquoted
//   field. The header itself is one line, of at most KeptLineBytes bytes
//   (a longer first line is taken for a value text, and refused). Blank
//   lines are skipped, and a row that ends early has an empty value,
//   refused as a value.
// - Any other file: one value text per line, blank lines skipped (a line of
//   spaces and tabs alone is blank).
//
// What it writes, in the program's language (CommandLine.h): a header line
// and a CSV line for each row, fields separated by commas, quoted where they
// hold a comma or a quote, each line ending in LF. The columns: Reference
// and Počet (Qty; where the list has them), Text (the value as the list
// gives it), Proužky (Bands: the band count), Barvy (Colours: the colours by
// name, band 1 first), Hodnota (Value: the reading line), Řady E (E series)
// and Důvod (Reason: why a row cannot be read; empty on a row that is). The
// reading line's column is called Hodnota, or Value, and the quantity's
// Počet, or Qty, so that the output reads back as a list.
// Text, reference and quantity are shown as PrintableArgument shows an
// argument, so that every row is one line; of a text cut at KeptLineBytes
// the first 64 characters are shown, then "…".
//
// A row that cannot be read also gets an error line (CommandLine.h):
// "odpornik: řádek 12: <Czech> / line 12: <English>", with the line of the
// file on which the row begins. A value text that is not UTF-8 is refused as such;
// the other fields are shown with U+FFFD in place of what is not UTF-8.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Of a line, or of a field of CSV, the reader keeps at most this many bytes:
// a value text is at most 64 characters, so a longer line is refused
// without looking at the rest.
constexpr std::size_t KeptLineBytes = 4096;

// The answer's columns, in order.
enum TPartsListColumn {
    plReference,
    plQuantity,
    plText,
    plBands,
    plColors,
    plValue,
    plSeries,
    plReason
};

// A column's name in the header, in the program's language.
std::string PartsListColumn(TPartsListColumn column);

// One answer: the header line or a row's line for standard output, or a
// line for standard error, or both.
struct TPartsListAnswer
{
    std::string output;
    std::string errors;
};

enum TPartsListForm {
    pfUndecided, // nothing but blank lines read yet
    pfLines,     // a value text per line
    pfCsv,
    pfStopped // a CSV header without a value column
};

enum TCsvState {
    csFieldStart,
    csUnquoted,
    csQuoted,
    csQuoteInQuoted // a quote within quotes: the end, or the first of two
};

class TPartsListReader
{
public:
    using TAnswered = std::function<void(const TPartsListAnswer&)>;

    // Every row at bandCount bands, or without it at the band count that
    // ColorsForText chooses for the row.
    TPartsListReader(std::optional<int> bandCount, TAnswered answered);

    // The next bytes of the list, cut anywhere, within a character too.
    void Read(std::string_view bytes);
    // The end of the list: its last row, where no line end closes it, and
    // the header line, where the list has no rows at all.
    void Finish();

    // False once the list has turned out to be a wrong input: nothing more
    // need be read.
    bool Reading() const;
    // ExitDone when every row was read, ExitCannotShow when one or more
    // could not be, ExitWrongUse for a CSV header without a value column.
    int ExitCode() const;

private:
    // A line or a field as far as it is kept: its first KeptLineBytes
    // bytes, and its whole length.
    struct TKept
    {
        std::string bytes;
        std::size_t length = 0;

        void Add(char c);
        void Clear();
    };

    void Take(char c);
    void TakeUndecided(char c);
    void TakeLine(char c);
    void TakeCsv(char c);
    void Decide();
    void WriteHeader();
    void StartCsvRow();
    void EndCsvRow();
    TKept* KeptField();
    void AnswerRow(int rowLine, const TKept& value);
    void Answer();

    std::optional<int> bandCount;
    TAnswered answered;
    TPartsListAnswer answer; // kept for its buffers

    std::size_t byteOrderMarkBytes = 0; // of the mark, read so far
    bool pastByteOrderMark = false;
    bool carriageReturn = false; // a CR that may end a line
    TPartsListForm form = pfUndecided;
    int line = 1;    // of the next byte
    int rowLine = 1; // where the row being read began
    TKept text;      // the line being read; in CSV, the value field
    bool blank = true;
    bool rowsRefused = false;

    char separator = ',';
    TCsvState csvState = csFieldStart;
    std::size_t field = 0;      // of the row being read, from 0
    TKept* keptField = nullptr; // where the field being read goes, if it is kept
    std::optional<std::size_t> valueColumn;
    std::optional<std::size_t> referenceColumn;
    std::optional<std::size_t> quantityColumn;
    TKept reference;
    TKept quantity;
};

// Answers --list: reads the file named (standard input without one) in
// chunks and writes the answer in blocks of about 64 KiB, whole rows each;
// a file that cannot be read gets one line on standard error. The exit code.
int AnswerPartsList(std::optional<std::string_view> file, std::optional<int> bandCount);
