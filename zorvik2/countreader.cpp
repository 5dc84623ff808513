#include "countreader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// The grammar, in one sentence: blanks, then an optional sign (+, - or the
// minus sign U+2212), then decimal digits with at most one point or comma among
// them and at least one digit in all, then optionally e or E with an optional
// sign and at least one digit; the number ends at the first character that does
// not fit, and a text with no digits where the number should begin reads as 0.
double ReadCount(QStringView text)
{
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace())
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-' || text[i] == QChar(0x2212))) {
        negative = text[i] != u'+';
        ++i;
    }

    // Digits of the mantissa without its leading zeros, and the power of ten of
    // its first significant digit (before the exponent is applied).
    std::string number;
    qsizetype integerDigits = 0;
    qsizetype fractionZeros = 0;
    bool anyDigit = false;
    bool significant = false;
    bool seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (!significant && c == u'0') {
                if (seenPoint) {
                    ++fractionZeros;
                    number += '0';
                }
                continue;
            }
            significant = true;
            if (!seenPoint)
                ++integerDigits;
            number += char(c.unicode());
        } else if ((c == u'.' || c == u',') && !seenPoint) {
            seenPoint = true;
            number += '.';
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
        if (j < n && (text[j] == u'+' || text[j] == u'-' || text[j] == QChar(0x2212))) {
            negativeExponent = text[j] != u'+';
            ++j;
        }
        if (j < n && isDigit(text[j])) {
            for (; j < n && isDigit(text[j]); ++j)
                exponent = std::min(exponent * 10 + (text[j].unicode() - u'0'), 1'000'000'000LL);
            if (negativeExponent)
                exponent = -exponent;
        }
    }

    std::string literal = number.empty() || number == "." ? std::string("0") : number;
    if (literal.front() == '.')
        literal.insert(literal.begin(), '0');
    literal += 'e';
    literal += std::to_string(exponent);

    double value = 0;
    const auto [end, error]
            = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: which one, the magnitude tells.
        const long long magnitude
                = (integerDigits > 0 ? integerDigits - 1 : -fractionZeros - 1) + exponent;
        const bool tooLarge = magnitude > 0;
        value = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    (void)end;
    return std::floor(negative ? -value : value);
}
