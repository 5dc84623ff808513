#include "countreader.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-' || c == QChar(0x2212);
}

// Adds 1 to a whole number written in decimal digits.
void increment(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Whether a code point lays out right to left, or opens a run that does: a
// letter of a right-to-left script, an Arabic-Indic digit, the right-to-left
// and Arabic letter marks, and the embeddings, overrides and isolates that
// can turn what follows them around. Where one stands, the box may show the
// digits in another order than the one they are typed in.
bool runsRightToLeft(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
    case QChar::DirFSI:
        return true;
    default:
        return false;
    }
}

// The box shows these as a blank: the control characters below U+0020 (NUL,
// a pasted escape), the line and paragraph separators and the object
// replacement character.
bool shownAsBlank(char32_t c)
{
    return c < 0x20 || c == 0x2028 || c == 0x2029 || c == 0xFFFC;
}

// The box shows these as nothing: the format characters (Unicode category
// Cf: direction and isolate marks, zero-width spaces and joiners, U+FEFF, the
// soft hyphen), which a right-to-left keyboard layout types, and the control
// characters from U+007F to U+009F.
bool shownAsNothing(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format || (c >= 0x7F && c <= 0x9F);
}

// The text as the box shows it, or nothing where the box may show its digits
// in another order: what is read is what the box shows.
std::optional<QString> asShown(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        if (runsRightToLeft(c))
            return std::nullopt;
        if (shownAsBlank(c))
            kept.append(u' ');
        else if (!shownAsNothing(c))
            kept.append(text.mid(i, length));
        i += length;
    }
    return kept;
}

} // namespace

// The grammar, in one sentence, on the text as the box shows it: blanks, then an optional
// sign (+, - or the minus sign U+2212), then decimal digits with at most one point or comma among
// them and at least one digit in all, then optionally e or E with an optional
// sign and at least one digit; the number ends at the first character that does
// not fit, and a text with no digits where the number should begin reads as 0.
//
// The number is rounded down on its decimal digits, before anything is turned
// into a double: 4.99999999999999999999 is below 5, though the nearest double
// to it is 5 itself.
double readCount(QStringView typed)
{
    const std::optional<QString> shown = asShown(typed);
    if (!shown)
        return 0;
    const QStringView text(*shown);
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace())
        ++i;

    bool negative = false;
    if (i < n && isSign(text[i])) {
        negative = text[i] != u'+';
        ++i;
    }

    // The mantissa as 0.d1d2d3... times ten to the power of pointPlace: its
    // significant digits, from the first that is not 0, and where the point
    // stands among them.
    std::string digits;
    long long pointPlace = 0;
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (digits.empty() && c == u'0') {
                if (seenPoint)
                    --pointPlace;
                continue;
            }
            digits += char(c.unicode());
            if (!seenPoint)
                ++pointPlace;
        } else if ((c == u'.' || c == u',') && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;

    // The exponent, taken only when at least one digit follows the e; it is
    // kept within a bound far past the double range, so that no run of digits
    // can overflow it.
    long long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        bool negativeExponent = false;
        if (j < n && isSign(text[j])) {
            negativeExponent = text[j] != u'+';
            ++j;
        }
        for (; j < n && isDigit(text[j]); ++j)
            exponent
                    = std::min(exponent * 10 + (text[j].unicode() - u'0'), 1'000'000'000'000'000LL);
        if (negativeExponent)
            exponent = -exponent;
    }

    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        return 0;

    // The first digit is not 0, so the number is at least ten to the power of
    // wholeDigits - 1: past 309 whole digits it is beyond every double.
    const long long wholeDigits = pointPlace + exponent;
    if (wholeDigits > std::numeric_limits<double>::max_exponent10 + 1)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();

    // The whole part of the number, and whether a fraction is left over.
    std::string whole = "0";
    bool fraction = true;
    if (wholeDigits > 0) {
        const auto taken = std::min<std::size_t>(digits.size(), std::size_t(wholeDigits));
        whole.assign(digits, 0, taken);
        whole.append(std::size_t(wholeDigits) - taken, '0');
        fraction = taken < digits.size();
    }
    // Down toward minus infinity: a negative number with a fraction goes one
    // further from 0.
    if (negative && fraction)
        increment(whole);

    // Qt's conversion of plain digits, which knows no locale and builds with
    // every compiler (not all standard libraries convert floating point with
    // std::from_chars). It fails only when the whole part is too large for a
    // double, which is then an infinity.
    bool converted = false;
    double value
            = QByteArray::fromRawData(whole.data(), qsizetype(whole.size())).toDouble(&converted);
    if (!converted)
        value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}
