#pragma once

#include <QStringView>

// The question count typed by the user: the number at the start of text,
// rounded down to a whole number (toward minus infinity). Format characters
// (Unicode category Cf, such as direction marks and U+FEFF), which the box
// shows as nothing, are left out wherever they stand. A text that does not
// begin with a number counts as 0; a number beyond double range reads as an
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
