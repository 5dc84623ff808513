#pragma once

#include <QStringView>

// The question count typed by the user: the number at the start of text as
// the box shows it, rounded down to a whole number (toward minus infinity).
// Only the digits 0 to 9 count. Format characters (Unicode category Cf, such
// as direction marks and U+FEFF) and the control characters U+007F to U+009F,
// which the box shows as nothing, are left out wherever they stand; the
// control characters below U+0020 (NUL, say), which it shows as blanks, are
// blanks. A text that holds a character that lays out right to left (a
// right-to-left letter or mark, an Arabic-Indic digit, an embedding, override
// or isolate that can turn the digits around) counts as 0, as does one that
// does not begin with a number; a number beyond double range reads as an
// infinity of its sign. Never NaN, and never dependent on the user's locale.
double readCount(QStringView text);

// The fewest and the most questions a run can have.
inline constexpr double leastCount = 5;
inline constexpr double mostCount = 30;

// Whether the window takes count, as readCount gives it, for a run: a count
// from leastCount to mostCount. Written so that a value that is not a number
// at all would be refused too.
constexpr bool countAccepted(double count)
{
    return count >= leastCount && count <= mostCount;
}
