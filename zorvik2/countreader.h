#pragma once

#include <QStringView>

// The question count typed by the user: the number at the start of text,
// rounded down to a whole number (toward minus infinity). A text that does not
// begin with a number counts as 0; a number beyond double range reads as an
// infinity of its sign. Never NaN, and never dependent on the user's locale.
double readCount(QStringView text);
