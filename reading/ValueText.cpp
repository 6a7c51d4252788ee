#include "reading/ValueText.h"

#include "reading/Utf8.h"

#include <array>
#include <cstdint>

namespace {

constexpr char32_t NoBreakSpace = 0x00A0;
constexpr char32_t FigureSpace = 0x2007;
constexpr char32_t ThinSpace = 0x2009;
constexpr char32_t NarrowNoBreakSpace = 0x202F;
constexpr char32_t MinusSign = 0x2212;
constexpr char32_t PlusMinus = 0x00B1;
constexpr char32_t Omega = 0x03A9;
constexpr char32_t OhmSign = 0x2126;
constexpr char32_t DegreeSign = 0x00B0;
constexpr char32_t DegreeCelsius = 0x2103;
constexpr char32_t SmallURing = 0x016F;   // ů
constexpr char32_t CapitalURing = 0x016E; // Ů
constexpr char32_t CombiningRing = 0x030A;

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

// The text decoded, a line end at either end left out: at most
// MaxValueTextLength characters, which is all a value may have.
struct TCharacters
{
    std::array<char32_t, MaxValueTextLength> at{};
    std::size_t size = 0;
};

// A place in the characters; 0 stands for the end.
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

// An ASCII word in any case.
bool TakeWord(TCursor& cursor, std::string_view word)
{
    TCursor probe = cursor;
    for (const char letter : word) {
        if (AtEnd(probe) || AsciiLower(Peek(probe)) != static_cast<char32_t>(letter))
            return false;
        Advance(probe);
    }
    cursor = probe;
    return true;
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
// grouping is asked for: in a value, not in a tolerance.
std::optional<TNumberText> TakeNumber(TCursor& cursor, bool grouping)
{
    TCursor start = cursor;
    TNumberText number;
    const int integerDigits = TakeDigits(cursor, number);
    while (grouping && integerDigits > 0 && ThousandsGroupFollows(cursor)) {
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

// A prefix of the unit: a word ("kilo", "mega", "meg", "giga") or a letter
// ("k", "M", "G", and "R" for no prefix), which in the letter code also
// stands for the decimal sign.
struct TPrefix
{
    int power = 0;
    bool letter = false;
    bool isR = false;
};

struct TPrefixWord
{
    std::string_view word;
    int power;
};

// "mega" before "meg", which would otherwise take its first three letters.
constexpr std::array<TPrefixWord, 4> PrefixWords{{
    {"kilo", 3},
    {"mega", 6},
    {"meg", 6},
    {"giga", 9},
}};

// Nothing where no prefix stands; rrLowerCaseM for an "m" alone.
std::variant<std::monostate, TPrefix, TRefusalReason> TakePrefix(TCursor& cursor)
{
    for (const TPrefixWord& prefix : PrefixWords) {
        if (TakeWord(cursor, prefix.word))
            return TPrefix{prefix.power, false, false};
    }
    const char32_t c = Peek(cursor);
    int power = 0;
    switch (c) {
    case 'k':
    case 'K':
        power = 3;
        break;
    case 'M':
        power = 6;
        break;
    case 'g':
    case 'G':
        power = 9;
        break;
    case 'r':
    case 'R':
        power = 0;
        break;
    case 'm':
        return rrLowerCaseM;
    default:
        return std::monostate{};
    }
    Advance(cursor);
    return TPrefix{power, true, c == 'r' || c == 'R'};
}

// "Ω", "ohm", "ohms", "ohmů" (also "ohmu", and "ů" as "u" with a combining ring).
bool TakeOhms(TCursor& cursor)
{
    if (Take(cursor, Omega) || Take(cursor, OhmSign))
        return true;
    if (!TakeWord(cursor, "ohm"))
        return false;
    if (Take(cursor, SmallURing) || Take(cursor, CapitalURing) || TakeWord(cursor, "s"))
        return true;
    if (TakeWord(cursor, "u"))
        Take(cursor, CombiningRing);
    return true;
}

std::variant<TDecimal, TRefusalReason> TakeValue(TCursor& cursor)
{
    std::optional<TNumberText> number = TakeNumber(cursor, true);
    std::optional<int> exponent;
    if (number)
        exponent = TakeExponent(cursor);
    SkipBlanks(cursor);
    const auto prefixRead = TakePrefix(cursor);
    if (const auto* reason = std::get_if<TRefusalReason>(&prefixRead))
        return *reason;
    const auto* prefix = std::get_if<TPrefix>(&prefixRead);
    const bool plainNumber = number && !number->hasSeparator && !exponent;
    // The letter code: the letter stands where the decimal sign would, so
    // digits follow it at once ("4k7", "R47"), after digits with no sign of
    // their own.
    if (prefix && prefix->letter && IsDigit(Peek(cursor))) {
        if (number && !plainNumber)
            return rrNotAValue;
        if (!number)
            number.emplace();
        number->fractionDigits = TakeDigits(cursor, *number);
    } else if (prefix && prefix->isR && !plainNumber) {
        return rrNotAValue; // "R" alone, or after "4,7": no letter code
    }
    if (!number)
        return rrNotAValue;
    SkipBlanks(cursor);
    TakeOhms(cursor);
    return DecimalOf(*number, exponent.value_or(0) + (prefix ? prefix->power : 0));
}

void TakePlusMinus(TCursor& cursor)
{
    if (!Take(cursor, PlusMinus) && !TakeWord(cursor, "+/-"))
        TakeWord(cursor, "+-");
}

std::optional<TDecimal> TakeTolerance(TCursor& cursor)
{
    TCursor probe = cursor;
    TakePlusMinus(probe);
    SkipBlanks(probe);
    const std::optional<TNumberText> number = TakeNumber(probe, false);
    if (!number)
        return std::nullopt;
    SkipBlanks(probe);
    if (!Take(probe, '%'))
        return std::nullopt;
    cursor = probe;
    return DecimalOf(*number, 0);
}

// "/°C", "/ °C", "/℃", "/K", "/C" after "ppm".
bool TakePerDegree(TCursor& cursor)
{
    TCursor probe = cursor;
    SkipBlanks(probe);
    if (!Take(probe, '/'))
        return false;
    SkipBlanks(probe);
    if (Take(probe, DegreeCelsius)) {
        cursor = probe;
        return true;
    }
    Take(probe, DegreeSign);
    SkipBlanks(probe);
    if (!TakeWord(probe, "c") && !TakeWord(probe, "k"))
        return false;
    cursor = probe;
    return true;
}

std::optional<TDecimal> TakeTempCoefficient(TCursor& cursor)
{
    TCursor probe = cursor;
    TakePlusMinus(probe);
    SkipBlanks(probe);
    const std::optional<TNumberText> number = TakeNumber(probe, false);
    if (!number)
        return std::nullopt;
    SkipBlanks(probe);
    if (!TakeWord(probe, "ppm"))
        return std::nullopt;
    TakePerDegree(probe);
    cursor = probe;
    return DecimalOf(*number, 0);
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
    while (!text.empty() && IsLineEnd(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && IsLineEnd(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    characters.size = 0;
    for (std::size_t position = 0; position < text.size();) {
        if (characters.size == characters.at.size())
            return dcTooLong;
        characters.at[characters.size++] = NextCharacter(text, position);
    }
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

// "R=" in front, as the reading line starts.
void TakeReadingLineStart(TCursor& cursor)
{
    TCursor probe = cursor;
    if (!Take(probe, 'R') && !Take(probe, 'r'))
        return;
    SkipBlanks(probe);
    if (Take(probe, '='))
        cursor = probe;
}

TValueRefusal Refusal(TRefusalReason reason)
{
    TValueRefusal refusal;
    refusal.reason = reason;
    return refusal;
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
    SkipBlanks(cursor);
    const bool negative = Take(cursor, '-') || Take(cursor, MinusSign);
    SkipBlanks(cursor);
    const auto valueRead = TakeValue(cursor);
    if (const auto* reason = std::get_if<TRefusalReason>(&valueRead))
        return Refusal(*reason);

    TValueRequest request;
    request.ohms = std::get<TDecimal>(valueRead);
    // The tolerance and the coefficient, each at most once, in either order.
    for (SkipBlanks(cursor); !AtEnd(cursor); SkipBlanks(cursor)) {
        if (!request.tolerance) {
            request.tolerance = TakeTolerance(cursor);
            if (request.tolerance)
                continue;
        }
        if (!request.tempCoefficient) {
            request.tempCoefficient = TakeTempCoefficient(cursor);
            if (request.tempCoefficient)
                continue;
        }
        return Refusal(rrNotAValue);
    }
    if (request.ohms.mantissa == 0)
        return Refusal(rrZero);
    if (negative)
        return Refusal(rrNegative);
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
