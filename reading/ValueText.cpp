#include "reading/ValueText.h"

#include "reading/Utf8.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr char32_t NoBreakSpace = 0x00A0;
constexpr char32_t FigureSpace = 0x2007;
constexpr char32_t ThinSpace = 0x2009;
constexpr char32_t NarrowNoBreakSpace = 0x202F;
constexpr char32_t MinusSign = 0x2212;

// An exponent beyond this is far outside what any band shows; keeping it
// there keeps the arithmetic within an int.
constexpr int ExponentLimit = 100000;

bool IsBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == NoBreakSpace || c == FigureSpace || c == ThinSpace ||
           c == NarrowNoBreakSpace;
}

bool IsLineEnd(char32_t c)
{
    return c == '\n' || c == '\r';
}

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

char32_t AsciiLower(char32_t c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Every word the reader knows, but the digits: units and their prefixes,
// the signs of a tolerance and of a temperature coefficient, the IEC
// tolerance letters, and the words that may stand beside a value in a parts
// list or a description.
enum TWordKind {
    wkPrefix,          // amount: 10^exponent
    wkOhms,
    wkPlusMinus,
    wkPercent,
    wkPpm,
    wkPerDegree,       // after "ppm"
    wkToleranceLetter, // amount: the tolerance in percent
    wkWatts,           // after a number: a power rating
    wkVolts,           // after a number: a voltage rating
    wkSize,            // a size or package code
    wkMounting,
    wkMaterial,
    wkResistor,       // says that the part is a resistor
    wkResistorLetter, // "R" before the value
};

enum TWordCase {
    wcAnyCase, // the row in lower case matches ASCII letters in either case
    wcExact
};

struct TWordRow
{
    std::string_view text; // a blank stands for any run of blanks, or none
    TWordKind kind;
    TWordCase wordCase = wcAnyCase;
    bool alone = false;  // a blank or the text's end must follow
    TDecimal amount{};
};

// Within each kind, a longer word before any word it starts with.
constexpr TWordRow Words[] = {
    {"kilo", wkPrefix, wcAnyCase, false, {1, 3}},
    {"mega", wkPrefix, wcAnyCase, false, {1, 6}},
    {"meg", wkPrefix, wcAnyCase, false, {1, 6}},
    {"giga", wkPrefix, wcAnyCase, false, {1, 9}},
    {"milli", wkPrefix, wcAnyCase, false, {1, -3}},
    {"mili", wkPrefix, wcAnyCase, false, {1, -3}},
    {"micro", wkPrefix, wcAnyCase, false, {1, -6}},
    {"mikro", wkPrefix, wcAnyCase, false, {1, -6}},
    {"k", wkPrefix, wcAnyCase, false, {1, 3}},
    {"M", wkPrefix, wcExact, false, {1, 6}},
    {"g", wkPrefix, wcAnyCase, false, {1, 9}},
    {"r", wkPrefix, wcAnyCase, false, {1, 0}},
    {"m", wkPrefix, wcExact, false, {1, -3}},
    {"u", wkPrefix, wcExact, false, {1, -6}},
    {"\u00B5", wkPrefix, wcExact, false, {1, -6}}, // micro sign
    {"\u03BC", wkPrefix, wcExact, false, {1, -6}}, // Greek mu

    {"ohm\u016F", wkOhms}, // ohmů
    {"ohm\u016E", wkOhms}, // OHMŮ
    {"ohmu\u030A", wkOhms}, // ohmů with a combining ring
    {"ohmu", wkOhms},
    {"ohms", wkOhms},
    {"ohm", wkOhms},
    {"\u03A9", wkOhms}, // Greek capital omega
    {"\u2126", wkOhms}, // ohm sign

    {"\u00B1", wkPlusMinus},
    {"+/-", wkPlusMinus},
    {"+-", wkPlusMinus},
    {"%", wkPercent},
    {"ppm", wkPpm},
    {"/ \u2103", wkPerDegree}, // degree Celsius sign
    {"/ \u00B0 c", wkPerDegree},
    {"/ \u00B0 k", wkPerDegree},
    {"/ c", wkPerDegree},
    {"/ k", wkPerDegree},

    {"B", wkToleranceLetter, wcExact, true, {1, -1}},
    {"C", wkToleranceLetter, wcExact, true, {25, -2}},
    {"D", wkToleranceLetter, wcExact, true, {5, -1}},
    {"F", wkToleranceLetter, wcExact, true, {1, 0}},
    {"G", wkToleranceLetter, wcExact, true, {2, 0}},
    {"J", wkToleranceLetter, wcExact, true, {5, 0}},
    {"K", wkToleranceLetter, wcExact, true, {10, 0}},
    {"M", wkToleranceLetter, wcExact, true, {20, 0}},

    {"watts", wkWatts, wcAnyCase, true},
    {"watt", wkWatts, wcAnyCase, true},
    {"mw", wkWatts, wcAnyCase, true},
    {"w", wkWatts, wcAnyCase, true},
    {"volts", wkVolts, wcAnyCase, true},
    {"volt", wkVolts, wcAnyCase, true},
    {"kv", wkVolts, wcAnyCase, true},
    {"v", wkVolts, wcAnyCase, true},

    // Imperial chip sizes, the metric ones that differ from them, and the
    // body sizes of leaded (MELF and axial) resistors.
    {"01005", wkSize, wcExact, true},
    {"0201", wkSize, wcExact, true},
    {"0402", wkSize, wcExact, true},
    {"0603", wkSize, wcExact, true},
    {"0805", wkSize, wcExact, true},
    {"1008", wkSize, wcExact, true},
    {"1206", wkSize, wcExact, true},
    {"1210", wkSize, wcExact, true},
    {"1218", wkSize, wcExact, true},
    {"1812", wkSize, wcExact, true},
    {"2010", wkSize, wcExact, true},
    {"2512", wkSize, wcExact, true},
    {"2920", wkSize, wcExact, true},
    {"1005", wkSize, wcExact, true},
    {"1608", wkSize, wcExact, true},
    {"2012", wkSize, wcExact, true},
    {"3216", wkSize, wcExact, true},
    {"3225", wkSize, wcExact, true},
    {"4532", wkSize, wcExact, true},
    {"5025", wkSize, wcExact, true},
    {"6332", wkSize, wcExact, true},
    {"0204", wkSize, wcExact, true},
    {"0207", wkSize, wcExact, true},
    {"0309", wkSize, wcExact, true},
    {"0411", wkSize, wcExact, true},
    {"0414", wkSize, wcExact, true},
    {"0617", wkSize, wcExact, true},

    {"axial", wkMounting, wcAnyCase, true},
    {"radial", wkMounting, wcAnyCase, true},
    {"tht", wkMounting, wcAnyCase, true},
    {"smd", wkMounting, wcAnyCase, true},
    {"smt", wkMounting, wcAnyCase, true},

    {"metal-film", wkMaterial, wcAnyCase, true},
    {"metal-oxide", wkMaterial, wcAnyCase, true},
    {"carbon-film", wkMaterial, wcAnyCase, true},
    {"thick-film", wkMaterial, wcAnyCase, true},
    {"thin-film", wkMaterial, wcAnyCase, true},
    {"metalfilm", wkMaterial, wcAnyCase, true},
    {"metal", wkMaterial, wcAnyCase, true},
    {"oxide", wkMaterial, wcAnyCase, true},
    {"carbon", wkMaterial, wcAnyCase, true},
    {"film", wkMaterial, wcAnyCase, true},
    {"thick", wkMaterial, wcAnyCase, true},
    {"thin", wkMaterial, wcAnyCase, true},
    {"wirewound", wkMaterial, wcAnyCase, true},
    {"mf", wkMaterial, wcAnyCase, true},
    {"cf", wkMaterial, wcAnyCase, true},
    {"mo", wkMaterial, wcAnyCase, true},
    {"metalizovan\u00FD", wkMaterial, wcAnyCase, true}, // metalizovaný
    {"metalizovany", wkMaterial, wcAnyCase, true},
    {"uhl\u00EDkov\u00FD", wkMaterial, wcAnyCase, true}, // uhlíkový
    {"uhlikovy", wkMaterial, wcAnyCase, true},
    {"vrstvov\u00FD", wkMaterial, wcAnyCase, true}, // vrstvový
    {"vrstvovy", wkMaterial, wcAnyCase, true},
    {"dr\u00E1tov\u00FD", wkMaterial, wcAnyCase, true}, // drátový
    {"dratovy", wkMaterial, wcAnyCase, true},

    {"resistors", wkResistor, wcAnyCase, true},
    {"resistor", wkResistor, wcAnyCase, true},
    {"res", wkResistor, wcAnyCase, true},
    {"rezistory", wkResistor, wcAnyCase, true},
    {"rezistor", wkResistor, wcAnyCase, true},
    {"odpory", wkResistor, wcAnyCase, true},
    {"odpor", wkResistor, wcAnyCase, true},
    {"R", wkResistorLetter, wcExact, true},
};

// The text decoded, a line end at either end left out: at most
// MaxValueTextLength characters, which is all a value may have, each with
// where it starts among the text's characters and bytes.
struct TCharacters
{
    std::string_view text;
    std::size_t firstCharacter = 0; // of the text, where these start
    std::array<char32_t, MaxValueTextLength> at{};
    std::array<std::size_t, MaxValueTextLength + 1> byteAt{};
    std::size_t size = 0;
};

struct TCursor
{
    const TCharacters* characters = nullptr;
    std::size_t position = 0;
};

bool AtEnd(const TCursor& cursor)
{
    return cursor.position >= cursor.characters->size;
}

char32_t Peek(const TCursor& cursor)
{
    return AtEnd(cursor) ? 0 : cursor.characters->at[cursor.position];
}

void Advance(TCursor& cursor)
{
    if (!AtEnd(cursor))
        ++cursor.position;
}

void SkipBlanks(TCursor& cursor)
{
    while (IsBlank(Peek(cursor)))
        Advance(cursor);
}

bool Take(TCursor& cursor, char32_t c)
{
    if (AtEnd(cursor) || Peek(cursor) != c)
        return false;
    Advance(cursor);
    return true;
}

bool AtWordEnd(const TCursor& cursor)
{
    return AtEnd(cursor) || IsBlank(Peek(cursor));
}

bool AtWordStart(const TCursor& cursor)
{
    return cursor.position == 0 || IsBlank(cursor.characters->at[cursor.position - 1]);
}

bool TakeRow(TCursor& cursor, const TWordRow& row)
{
    TCursor probe = cursor;
    for (std::size_t i = 0; i < row.text.size();) {
        const char32_t wanted = NextCharacter(row.text, i);
        if (wanted == ' ') {
            SkipBlanks(probe);
            continue;
        }
        if (AtEnd(probe))
            return false;
        const char32_t c = row.wordCase == wcAnyCase ? AsciiLower(Peek(probe)) : Peek(probe);
        if (c != wanted)
            return false;
        Advance(probe);
    }
    if (row.alone && !AtWordEnd(probe))
        return false;
    cursor = probe;
    return true;
}

// The first word of the kind that stands here, taken.
const TWordRow* TakeWord(TCursor& cursor, TWordKind kind)
{
    for (const TWordRow& row : Words) {
        if (row.kind == kind && TakeRow(cursor, row))
            return &row;
    }
    return nullptr;
}

// The part from one place to another, blanks at its end left out.
TTextPart PartBetween(const TCursor& from, TCursor to)
{
    const TCharacters& characters = *from.characters;
    while (to.position > from.position && IsBlank(characters.at[to.position - 1]))
        --to.position;
    const std::size_t firstByte = characters.byteAt[from.position];
    const std::size_t lastByte = characters.byteAt[to.position];
    return TTextPart{characters.firstCharacter + from.position, to.position - from.position,
                     std::string(characters.text.substr(firstByte, lastByte - firstByte))};
}

// The word (between blanks) that a place lies in.
TTextPart WordAround(TCursor cursor)
{
    TCursor from = cursor;
    while (from.position > 0 && !IsBlank(from.characters->at[from.position - 1]))
        --from.position;
    while (!AtWordEnd(cursor))
        Advance(cursor);
    return PartBetween(from, cursor);
}

// The digits of a number as written, integer part then fraction, and where
// the decimal sign stood. At most as many digits as the text has characters.
struct TNumberText
{
    std::array<char, MaxValueTextLength> digits{};
    int count = 0;
    int fractionDigits = 0;
    bool hasSeparator = false;
};

int TakeDigits(TCursor& cursor, TNumberText& number)
{
    int taken = 0;
    while (IsDigit(Peek(cursor)) && number.count < MaxValueTextLength) {
        number.digits[static_cast<std::size_t>(number.count++)] = static_cast<char>(Peek(cursor));
        Advance(cursor);
        ++taken;
    }
    return taken;
}

// Whether a blank and three digits here group the thousands of the number
// before them ("4 700"). Three digits followed by "%" or "ppm" are the
// tolerance or the coefficient instead ("470 100 ppm").
bool ThousandsGroupFollows(TCursor cursor)
{
    if (!IsBlank(Peek(cursor)))
        return false;
    SkipBlanks(cursor);
    for (int i = 0; i < 3; ++i) {
        if (!IsDigit(Peek(cursor)))
            return false;
        Advance(cursor);
    }
    if (IsDigit(Peek(cursor)))
        return false;
    SkipBlanks(cursor);
    const char32_t next = AsciiLower(Peek(cursor));
    return next != '%' && next != 'p';
}

// "4", "4,7", ",47", "4.7", "4 700,5". The thousands go in groups only where
// grouping is asked for, in a value, and behind one to three digits: "1206
// 100" is a size and a value, not 1 206 100.
std::optional<TNumberText> TakeNumber(TCursor& cursor, bool grouping)
{
    TCursor start = cursor;
    TNumberText number;
    const int integerDigits = TakeDigits(cursor, number);
    while (grouping && integerDigits > 0 && integerDigits <= 3 && ThousandsGroupFollows(cursor)) {
        SkipBlanks(cursor);
        TakeDigits(cursor, number);
    }
    TCursor beforeSeparator = cursor;
    SkipBlanks(cursor);
    if (Take(cursor, ',') || Take(cursor, '.')) {
        SkipBlanks(cursor);
        number.fractionDigits = TakeDigits(cursor, number);
        number.hasSeparator = number.fractionDigits > 0;
    }
    if (!number.hasSeparator)
        cursor = beforeSeparator;
    if (number.count == 0) {
        cursor = start;
        return std::nullopt;
    }
    return number;
}

// "e3", "E-2", after a number. Saturates far outside the bands' range.
std::optional<int> TakeExponent(TCursor& cursor)
{
    TCursor probe = cursor;
    SkipBlanks(probe);
    if (AsciiLower(Peek(probe)) != 'e')
        return std::nullopt;
    Advance(probe);
    bool negative = false;
    if (Take(probe, '-') || Take(probe, MinusSign))
        negative = true;
    else
        Take(probe, '+');
    if (!IsDigit(Peek(probe)))
        return std::nullopt;
    int exponent = 0;
    while (IsDigit(Peek(probe))) {
        if (exponent < ExponentLimit)
            exponent = exponent * 10 + static_cast<int>(Peek(probe) - '0');
        Advance(probe);
    }
    cursor = probe;
    return negative ? -exponent : exponent;
}

// The exact value of the digits times 10^exponent. A value of more than 19
// significant digits keeps its first 18 and a 1 after them: no band count
// shows such a value, and the nearest values that the bands show stay the
// same (they depend on the first three digits and on whether any digit after
// them is not zero).
TDecimal DecimalOf(const TNumberText& number, int exponent)
{
    constexpr int MantissaDigits = 19;
    int first = 0;
    while (first < number.count && number.digits[static_cast<std::size_t>(first)] == '0')
        ++first;
    if (first == number.count)
        return TDecimal{};
    int last = number.count - 1;
    while (number.digits[static_cast<std::size_t>(last)] == '0')
        --last;
    exponent += number.count - 1 - last - number.fractionDigits;
    int significant = last - first + 1;
    bool sticky = false;
    if (significant > MantissaDigits) {
        exponent += significant - MantissaDigits;
        significant = MantissaDigits - 1;
        sticky = true;
    }
    std::uint64_t mantissa = 0;
    for (int i = first; i < first + significant; ++i)
        mantissa = mantissa * 10 +
                   static_cast<std::uint64_t>(number.digits[static_cast<std::size_t>(i)] - '0');
    if (sticky)
        mantissa = mantissa * 10 + 1;
    return TDecimal{mantissa, exponent};
}

struct TValue
{
    TDecimal ohms;
    bool marked = false; // by a prefix or the unit, after which a letter is a tolerance
    bool bare = false;   // digits alone, as a size is written
};

// Nothing where no value starts here; rrLowerCaseM for an "m" that no unit
// follows (milli to some, mega to others).
using TValueTaken = std::variant<std::monostate, TValue, TRefusalReason>;

TValueTaken TakeValue(TCursor& cursor)
{
    std::optional<TNumberText> number = TakeNumber(cursor, true);
    std::optional<int> exponent;
    if (number)
        exponent = TakeExponent(cursor);
    const TCursor afterNumber = cursor;
    SkipBlanks(cursor);
    const TWordRow* prefix = TakeWord(cursor, wkPrefix);
    const bool letter = prefix && prefix->text.size() == 1;
    const bool isR = letter && prefix->text == "r";
    const bool plainNumber = number && !number->hasSeparator && !exponent;
    const int power = prefix ? prefix->amount.exponent : 0;
    if (power < 0) {
        // Milli and micro only before the unit: "4,7 mΩ", never "4m7".
        TCursor probe = cursor;
        SkipBlanks(probe);
        if (!number || !TakeWord(probe, wkOhms))
            return prefix->text == "m" ? TValueTaken{rrLowerCaseM} : TValueTaken{};
    } else if (letter && IsDigit(Peek(cursor))) {
        // The letter code: the letter stands where the decimal sign would,
        // so digits follow it at once ("4k7", "R47"), after digits with no
        // sign of their own.
        if (number && !plainNumber)
            return {};
        if (!number)
            number.emplace();
        number->fractionDigits = TakeDigits(cursor, *number);
    } else if (isR && !plainNumber) {
        return {}; // "R" alone, or after "4,7": no letter code
    }
    if (!number)
        return {};
    const TCursor beforeUnit = cursor;
    SkipBlanks(cursor);
    const bool unit = TakeWord(cursor, wkOhms) != nullptr;
    if (!unit)
        cursor = prefix ? beforeUnit : afterNumber;
    TValue value;
    value.ohms = DecimalOf(*number, exponent.value_or(0) + power);
    value.marked = prefix || unit;
    value.bare = plainNumber && !value.marked;
    return value;
}

// A tolerance ("± 5 %") or a temperature coefficient ("50 ppm/°C"): the
// same figure, told apart by the sign after it.
std::optional<TDecimal> TakeFigure(TCursor& cursor, TWordKind unit)
{
    TCursor probe = cursor;
    TakeWord(probe, wkPlusMinus);
    SkipBlanks(probe);
    const std::optional<TNumberText> number = TakeNumber(probe, false);
    if (!number)
        return std::nullopt;
    SkipBlanks(probe);
    if (!TakeWord(probe, unit))
        return std::nullopt;
    if (unit == wkPpm)
        TakeWord(probe, wkPerDegree);
    cursor = probe;
    return DecimalOf(*number, 0);
}

std::optional<TDecimal> TakeTolerance(TCursor& cursor)
{
    return TakeFigure(cursor, wkPercent);
}

std::optional<TDecimal> TakeTempCoefficient(TCursor& cursor)
{
    return TakeFigure(cursor, wkPpm);
}

// A rating: a number, or a fraction for a power ("1/4"), and its unit.
bool TakeRating(TCursor& cursor, TWordKind unit)
{
    TCursor probe = cursor;
    if (!TakeNumber(probe, false))
        return false;
    if (unit == wkWatts && Take(probe, '/') && !TakeNumber(probe, false))
        return false;
    SkipBlanks(probe);
    if (!TakeWord(probe, unit))
        return false;
    cursor = probe;
    return true;
}

enum TDecoding {
    dcDecoded,
    dcNotUtf8,
    dcTooLong
};

// Leaves out the line ends at either end that a pasted line brings along.
TDecoding Decode(std::string_view text, TCharacters& characters)
{
    if (!IsValidUtf8(text))
        return dcNotUtf8;
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsLineEnd(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && IsLineEnd(static_cast<unsigned char>(text[last - 1])))
        --last;
    characters.text = text;
    characters.firstCharacter = first; // line ends are one byte each
    characters.size = 0;
    for (std::size_t position = first; position < last;) {
        if (characters.size == characters.at.size())
            return dcTooLong;
        characters.byteAt[characters.size] = position;
        characters.at[characters.size++] = NextCharacter(text, position);
    }
    characters.byteAt[characters.size] = last;
    return dcDecoded;
}

bool HasControlCharacter(const TCharacters& characters)
{
    for (std::size_t i = 0; i < characters.size; ++i) {
        if (IsControl(characters.at[i]) && !IsBlank(characters.at[i]))
            return true;
    }
    return false;
}

// How many lines hold more than blanks; a line end at either end makes no
// line of its own.
int LinesWithText(std::string_view text)
{
    int lines = 0;
    bool blank = true;
    for (const char c : text) {
        if (c == '\n' || c == '\r') {
            lines += blank ? 0 : 1;
            blank = true;
        } else if (c != ' ' && c != '\t') {
            blank = false;
        }
    }
    return lines + (blank ? 0 : 1);
}

// "R=" in front, as the reading line starts.
bool TakeReadingLineStart(TCursor& cursor)
{
    TCursor probe = cursor;
    if (!Take(probe, 'R') && !Take(probe, 'r'))
        return false;
    SkipBlanks(probe);
    if (!Take(probe, '='))
        return false;
    cursor = probe;
    return true;
}

TValueRefusal Refusal(TRefusalReason reason)
{
    TValueRefusal refusal;
    refusal.reason = reason;
    return refusal;
}

TValueRefusal Refusal(TRefusalReason reason, TTextPart part)
{
    TValueRefusal refusal = Refusal(reason);
    refusal.part = std::move(part);
    return refusal;
}

TValueRefusal Clash(TRefusalReason reason, TTextPart earlier, TTextPart later)
{
    TValueRefusal refusal = Refusal(reason, std::move(later));
    refusal.other = std::move(earlier);
    return refusal;
}

// A figure or a word that the text may give once, and where it stood.
template <typename Figure> struct TOnce
{
    std::optional<Figure> figure;
    std::optional<TTextPart> part;
};

struct TValueFound
{
    TValue value;
    TTextPart part;
    bool negative = false;
};

// What a text says, item by item, as the reader goes through it.
struct TDescription
{
    std::optional<TValueFound> value;
    std::vector<TValueFound> bareSizes; // "0603": a size, or the value
    TOnce<TDecimal> tolerance;
    TOnce<TDecimal> tempCoefficient;
    TOnce<bool> power;
    TOnce<bool> voltage;
    int items = 0;
};

// Keeps a figure given for the first time; a second one is refused.
template <typename Figure>
std::optional<TValueRefusal> KeepOnce(TOnce<Figure>& once, Figure figure, TTextPart part)
{
    if (once.part)
        return Clash(rrRepeated, *once.part, std::move(part));
    once.figure = figure;
    once.part = std::move(part);
    return std::nullopt;
}

// Reads one item of the text at the cursor into the description; a refusal
// where the text cannot be read.
std::optional<TValueRefusal> TakeItem(TCursor& cursor, TDescription& description)
{
    const TCursor start = cursor;
    const bool wordStart = AtWordStart(cursor);
    if (wordStart && TakeRating(cursor, wkWatts))
        return KeepOnce(description.power, true, PartBetween(start, cursor));
    if (wordStart && TakeRating(cursor, wkVolts))
        return KeepOnce(description.voltage, true, PartBetween(start, cursor));
    if (const auto tolerance = TakeTolerance(cursor))
        return KeepOnce(description.tolerance, *tolerance, PartBetween(start, cursor));
    if (const auto coefficient = TakeTempCoefficient(cursor))
        return KeepOnce(description.tempCoefficient, *coefficient, PartBetween(start, cursor));
    if (wordStart) {
        if (const TWordRow* letter = TakeWord(cursor, wkToleranceLetter)) {
            TTextPart part = PartBetween(start, cursor);
            if (!description.value || !description.value->value.marked)
                return Refusal(rrToleranceLetterAlone, std::move(part));
            return KeepOnce(description.tolerance, letter->amount, std::move(part));
        }
        for (const TWordKind kind : {wkMounting, wkMaterial, wkResistor}) {
            if (TakeWord(cursor, kind))
                return std::nullopt;
        }
        if (!description.value && description.bareSizes.empty() &&
            TakeWord(cursor, wkResistorLetter))
            return std::nullopt;
    }

    const bool negative = Take(cursor, '-') || Take(cursor, MinusSign);
    SkipBlanks(cursor);
    const TCursor valueStart = cursor;
    const TValueTaken taken = TakeValue(cursor);
    if (const auto* reason = std::get_if<TRefusalReason>(&taken))
        return Refusal(*reason, WordAround(valueStart));
    const auto* value = std::get_if<TValue>(&taken);
    // A value ends where a word does, or where a tolerance or a coefficient
    // follows at once ("4,7kΩ±5%"): "4k7k" is no value.
    if (!value)
        return Refusal(rrUnreadableWord, WordAround(valueStart));
    if (!AtWordEnd(cursor)) {
        TCursor probe = cursor;
        if (!TakeTolerance(probe) && !TakeTempCoefficient(probe))
            return Refusal(rrUnreadableWord, WordAround(cursor));
    }
    TValueFound found{*value, PartBetween(start, cursor), negative};
    // A bare number that is also a size code is either, as the rest of the
    // text decides.
    TCursor size = valueStart;
    if (value->bare && !negative && TakeWord(size, wkSize) && size.position == cursor.position) {
        description.bareSizes.push_back(std::move(found));
        return std::nullopt;
    }
    if (description.value)
        return Clash(rrTwoValues, description.value->part, std::move(found.part));
    description.value = std::move(found);
    return std::nullopt;
}

// Which of the bare size codes is the value, where no other is; the rest
// are sizes, of which a text names one.
std::optional<TValueRefusal> SettleSizes(TDescription& description)
{
    std::vector<TValueFound>& sizes = description.bareSizes;
    if (!description.value && sizes.size() == 2) {
        TValueRefusal refusal = Clash(rrTwoReadings, sizes[0].part, sizes[1].part);
        refusal.readings = {sizes[0].value.ohms, sizes[1].value.ohms};
        return refusal;
    }
    if (!description.value && !sizes.empty()) {
        description.value = sizes.front();
        sizes.erase(sizes.begin());
    }
    if (sizes.size() > 1)
        return Clash(rrRepeated, sizes[0].part, sizes[1].part);
    return std::nullopt;
}

// A whole text holding just what one of the Take functions reads.
std::optional<TDecimal> ReadAlone(std::string_view text, std::optional<TDecimal> (*take)(TCursor&))
{
    TCharacters characters;
    if (Decode(text, characters) != dcDecoded || HasControlCharacter(characters))
        return std::nullopt;
    TCursor cursor{&characters};
    SkipBlanks(cursor);
    const std::optional<TDecimal> value = take(cursor);
    SkipBlanks(cursor);
    if (!AtEnd(cursor))
        return std::nullopt;
    return value;
}

} // namespace

TValueReadout ReadValueText(std::string_view text)
{
    if (const int lines = LinesWithText(text); lines > 1) {
        TValueRefusal refusal = Refusal(rrSeveralLines);
        refusal.lineCount = lines;
        return refusal;
    }
    TCharacters characters;
    switch (Decode(text, characters)) {
    case dcNotUtf8:
        return Refusal(rrNotUtf8);
    case dcTooLong:
        return Refusal(rrTooLong);
    case dcDecoded:
        break;
    }
    if (HasControlCharacter(characters))
        return Refusal(rrNotAValue);

    TCursor cursor{&characters};
    SkipBlanks(cursor);
    TakeReadingLineStart(cursor);
    TDescription description;
    for (SkipBlanks(cursor); !AtEnd(cursor); SkipBlanks(cursor)) {
        if (auto refusal = TakeItem(cursor, description))
            return *refusal;
        ++description.items;
    }
    if (auto refusal = SettleSizes(description))
        return *refusal;
    if (!description.value)
        return Refusal(rrNotAValue);

    const TValueFound& value = *description.value;
    const bool amongOthers = description.items > 1;
    if (value.value.ohms.mantissa == 0 || value.negative) {
        TValueRefusal refusal =
            Refusal(value.value.ohms.mantissa == 0 ? rrZero : rrNegative, value.part);
        refusal.partAmongOthers = amongOthers;
        return refusal;
    }
    TValueRequest request;
    request.ohms = value.value.ohms;
    request.ohmsPart = value.part;
    request.valueAmongOthers = amongOthers;
    request.tolerance = description.tolerance.figure;
    request.tolerancePart = description.tolerance.part;
    request.tempCoefficient = description.tempCoefficient.figure;
    request.tempCoefficientPart = description.tempCoefficient.part;
    return request;
}

std::optional<TDecimal> ReadToleranceText(std::string_view text)
{
    return ReadAlone(text, TakeTolerance);
}

std::optional<TDecimal> ReadTempCoefficientText(std::string_view text)
{
    return ReadAlone(text, TakeTempCoefficient);
}
