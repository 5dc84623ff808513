// Fuzzes the reading of the question count. Every input is read twice: as
// UTF-8 and as raw UTF-16. Each reading is checked against a second reader
// written on other lines (it takes the text as the box shows it first, and moves the
// decimal point in a string of digits instead of counting places), and against properties that hold
// whatever the grammar: the count is a whole number or an infinity, never NaN; the window's rule
// accepts it exactly when its whole part lies within the bounds of a run as the tests know them
// (tests/data/zorvik2.json); a plain integer below 1000 at the very start reads as itself.

#include "tests/testdata.h"
#include "zorvik2/countreader.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The fewest and the most questions of a run, from the tests' data.
long long fewestAsked = 0;
long long mostAsked = -1;

// The whole part of a number, rounded toward minus infinity, as decimal
// digits without leading zeros ("" for 0), or marked as far too large for a
// double.
struct Whole {
    bool negative = false;
    std::string digits;
    bool huge = false;
};

bool digitAt(std::u16string_view s, std::size_t i)
{
    return i < s.size() && s[i] >= u'0' && s[i] <= u'9';
}

bool signAt(std::u16string_view s, std::size_t i)
{
    return i < s.size() && (s[i] == u'+' || s[i] == u'-' || s[i] == u'\u2212');
}

std::size_t digitRun(std::u16string_view s, std::size_t from)
{
    std::size_t end = from;
    while (digitAt(s, end))
        ++end;
    return end - from;
}

std::string narrow(std::u16string_view digits)
{
    std::string out;
    out.reserve(digits.size());
    for (char16_t c : digits)
        out += char(c);
    return out;
}

std::string withoutLeadingZeros(std::string s)
{
    s.erase(0, std::min(s.find_first_not_of('0'), s.size()));
    return s;
}

bool anyNonZero(std::string_view s)
{
    return s.find_first_not_of('0') != std::string_view::npos;
}

// The text as the box shows it: without the code points of Unicode category
// Cf (format characters) and U+007F to U+009F, which it shows as nothing, with
// a blank for each one it shows as a blank (below U+0020, U+2028, U+2029,
// U+FFFC), a surrogate pair taken as one code point and a lone surrogate as
// itself. Nothing where a code point may turn the digits around: one of a
// right-to-left direction class, by the Unicode data.
std::optional<std::u16string> shown(std::u16string_view s)
{
    static constexpr QChar::Direction turning[] = { QChar::DirR, QChar::DirAL, QChar::DirAN,
        QChar::DirRLE, QChar::DirRLO, QChar::DirRLI, QChar::DirFSI };
    std::u16string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool pair = QChar::isHighSurrogate(s[i]) && i + 1 < s.size()
                && QChar::isLowSurrogate(s[i + 1]);
        const char32_t code = pair ? QChar::surrogateToUcs4(s[i], s[i + 1]) : char32_t(s[i]);
        if (std::find(std::begin(turning), std::end(turning), QChar::direction(code))
                != std::end(turning))
            return std::nullopt;
        if (code <= 0x1F || code == 0x2028 || code == 0x2029 || code == 0xFFFC) {
            out += u' ';
        } else if (QChar::category(code) != QChar::Other_Format && (code < 0x7F || code > 0x9F)) {
            out += s[i];
            if (pair)
                out += s[i + 1];
        }
        if (pair)
            ++i;
    }
    return out;
}

Whole referenceRead(std::u16string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && QChar(s[i]).isSpace())
        ++i;
    Whole result;
    if (signAt(s, i)) {
        result.negative = s[i] != u'+';
        ++i;
    }

    const std::size_t integerLength = digitRun(s, i);
    std::string integerPart = narrow(s.substr(i, integerLength));
    i += integerLength;
    std::string fractionPart;
    if (i < s.size() && (s[i] == u'.' || s[i] == u',')) {
        const std::size_t fractionLength = digitRun(s, i + 1);
        fractionPart = narrow(s.substr(i + 1, fractionLength));
        i += 1 + fractionLength;
    }
    if (integerPart.empty() && fractionPart.empty())
        return {};

    // The exponent: its digits without leading zeros, and its sign.
    std::string exponentDigits;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        std::size_t j = i + 1;
        bool minus = false;
        if (signAt(s, j)) {
            minus = s[j] != u'+';
            ++j;
        }
        const std::size_t length = digitRun(s, j);
        if (length > 0) {
            exponentDigits = withoutLeadingZeros(narrow(s.substr(j, length)));
            negativeExponent = minus;
        }
    }

    std::string digits = integerPart + fractionPart;
    if (!anyNonZero(digits))
        return {};

    // Move the point by the exponent. Past a shift longer than all the digits
    // and the double range, only the direction matters.
    const long long bound = (long long)digits.size() + 400;
    long long shift = 0;
    bool farShift = exponentDigits.size() > 12;
    if (!farShift) {
        shift = exponentDigits.empty() ? 0 : std::stoll(exponentDigits);
        farShift = shift > bound;
    }
    bool fraction = false;
    std::string whole;
    if (farShift) {
        if (!negativeExponent) {
            result.huge = true;
            return result;
        }
        fraction = true;
    } else {
        const long long point = (long long)integerPart.size() + (negativeExponent ? -shift : shift);
        if (point <= 0) {
            fraction = true;
        } else if (point >= (long long)digits.size()) {
            whole = digits + std::string(std::size_t(point) - digits.size(), '0');
        } else {
            whole = digits.substr(0, std::size_t(point));
            fraction = anyNonZero(std::string_view(digits).substr(std::size_t(point)));
        }
    }
    whole = withoutLeadingZeros(whole);

    if (result.negative && fraction) {
        // One further from 0: add 1 to the digits.
        std::size_t k = whole.size();
        while (k > 0 && whole[k - 1] == '9')
            whole[--k] = '0';
        if (k == 0)
            whole.insert(whole.begin(), '1');
        else
            ++whole[k - 1];
    }
    result.digits = whole;
    if (whole.empty())
        result.negative = false;
    return result;
}

[[noreturn]] void fail(const char *what, std::u16string_view text, double read)
{
    const QString shown = QString::fromUtf16(text.data(), qsizetype(text.size()));
    std::fprintf(stderr, "count reader: %s\n  text (%zu code units): \"%s\"\n  read: %.17g\n", what,
            text.size(), shown.left(200).toUtf8().constData(), read);
    std::abort();
}

void check(std::u16string_view text)
{
    const double read = readCount(QStringView(text.data(), qsizetype(text.size())));

    if (std::isnan(read))
        fail("NaN", text, read);
    if (!std::isinf(read) && read != std::floor(read))
        fail("not a whole number", text, read);

    const std::optional<std::u16string> seen = shown(text);
    const std::u16string visible = seen.value_or(std::u16string());
    const Whole expected = seen ? referenceRead(visible) : Whole();
    const std::size_t length = expected.digits.size();
    const double sign = expected.negative ? -1.0 : 1.0;
    if (expected.huge || length > 309) {
        if (read != sign * HUGE_VAL)
            fail("should be an infinity", text, read);
    } else if (length <= 15) {
        const double value = length == 0 ? 0.0 : double(std::stoll(expected.digits));
        if (read != sign * value)
            fail("differs from the second reader", text, read);
    } else {
        // Rounded to a double: between the powers of ten around it, or
        // beyond the double range when it has 309 digits.
        const double low = std::pow(10.0, double(length - 1)) * (1 - 1e-15);
        const double high = std::pow(10.0, double(length)) * (1 + 1e-15);
        const double magnitude = std::fabs(read);
        if ((read < 0) != expected.negative || magnitude < low
                || (magnitude > high && !(length == 309 && std::isinf(read))))
            fail("out of the magnitude of the second reader", text, read);
    }

    // The window's own rule against the whole part and the bounds of the data.
    const bool accepted = countAccepted(read);
    const long long whole = length == 0 ? 0 : length <= 15 ? std::stoll(expected.digits) : -1;
    const bool inRange
            = !expected.negative && !expected.huge && whole >= fewestAsked && whole <= mostAsked;
    if (accepted != inRange)
        fail(accepted ? "accepted out of range" : "refused within range", text, read);

    // A plain integer below 1000 at the very start of what the box shows,
    // ended by anything that cannot carry the number on, reads as itself.
    const std::size_t lead = digitRun(visible, 0);
    if (lead >= 1 && lead <= 3) {
        const char16_t after = lead < visible.size() ? visible[lead] : u' ';
        const bool ends = after != u'.' && after != u',' && after != u'e' && after != u'E';
        const int plain = std::stoi(narrow(std::u16string_view(visible).substr(0, lead)));
        if (ends && read != plain)
            fail("a plain integer does not read as itself", text, read);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const testdata::Zorvik2Texts texts = testdata::zorvik2Texts();
    fewestAsked = texts.leastCount;
    mostAsked = texts.mostCount;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    check(std::u16string_view(
            reinterpret_cast<const char16_t *>(utf8.utf16()), std::size_t(utf8.size())));

    // The same bytes as UTF-16 in the machine's order, lone surrogates and all.
    std::u16string utf16(size / 2, u'\0');
    std::memcpy(utf16.data(), data, utf16.size() * sizeof(char16_t));
    check(utf16);
    return 0;
}
