#pragma once

#include "numberedflags.h"
#include "randomgenerator.h"

#include <cmath>

// The question number that a generator value r in [0, 1) picks from a bank of
// bankSize questions: 1 + the product rounded down. The product is worked out
// in double precision, where it is exact, so r below 1 keeps it below bankSize.
inline qint16 drawQuestion(qint16 bankSize, float r)
{
    return qint16(std::floor(double(bankSize) * double(r)) + 1);
}

// Draws again and again until a question not yet marked in asked comes up.
// Ends as long as some question of the bank is unmarked.
template<int N>
qint16 drawUnasked(qint16 bankSize, const NumberedFlags<N> &asked, RandomGenerator &random)
{
    qint16 n;
    do {
        n = drawQuestion(bankSize, random.next());
    } while (asked(n) == 1);
    return n;
}

// The next question of a run drawn without repetition: one not yet asked,
// marked as asked.
template<int N> qint16 drawNext(qint16 bankSize, NumberedFlags<N> &asked, RandomGenerator &random)
{
    const qint16 n = drawUnasked(bankSize, asked, random);
    asked(n) = 1;
    return n;
}
