/*
 * Yields floats from a caller's function or from a 64-bit PCG state seeded by two clocks. Both
 * factories set m_fixed, which turns seed() into a no-op and stops next() from seeding itself, so
 * a replayed sequence stays intact.
 */
#include "randomgenerator.h"

#include <chrono>
#include <utility>

namespace {

// Spreads nearby clock readings over the whole seed space.
quint64 splitMix64(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

RandomGenerator RandomGenerator::fromSeed(quint64 seed)
{
    RandomGenerator generator;
    generator.seedWith(seed);
    generator.m_fixed = true;
    return generator;
}

RandomGenerator RandomGenerator::fromSource(Source source)
{
    RandomGenerator generator;
    generator.m_source = std::move(source);
    generator.m_fixed = true;
    return generator;
}

void RandomGenerator::seed()
{
    if (m_fixed)
        return;
    using namespace std::chrono;
    const auto wall = system_clock::now().time_since_epoch();
    const auto steady = steady_clock::now().time_since_epoch();
    // The steady reading is mixed first, as two raw clocks advancing together could cancel each
    // other's changes in the XOR.
    seedWith(quint64(duration_cast<nanoseconds>(wall).count())
            ^ splitMix64(quint64(duration_cast<nanoseconds>(steady).count())));
}

void RandomGenerator::seedWith(quint64 seed)
{
    m_seeded = true;
    const quint64 mixed = splitMix64(seed);
    m_state = 0;
    // The low bit keeps the increment odd, which the state needs to run through all 2^64 values.
    m_increment = (splitMix64(mixed) << 1) | 1;
    nextBits();
    m_state += mixed;
    nextBits();
}

quint32 RandomGenerator::nextBits()
{
    const quint64 old = m_state;
    m_state = old * 6364136223846793005ULL + m_increment;
    const auto xorShifted = quint32(((old >> 18) ^ old) >> 27);
    const auto rotation = unsigned(old >> 59);
    // With rotation 0 the mask turns a shift by 32, undefined for 32 bits, into 0.
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

float RandomGenerator::next()
{
    if (!m_fixed && !m_seeded)
        seed();
    if (m_source) {
        const float r = m_source();
        // A value of 1 would make drawQuestion pick 11 from a bank of 10.
        Q_ASSERT(r >= 0.0f && r < 1.0f);
        return r;
    }
    return toUnit(nextBits());
}
