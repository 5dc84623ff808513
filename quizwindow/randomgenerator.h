#pragma once

#include <QtGlobal>

#include <functional>

// Numbers uniform in [0, 1) at single precision, strictly below 1.
//
// A default-constructed generator takes its seed from the clock when seed() is
// called (once, at the start of a run). Tests and benchmarks replay a run with
// a generator made from a fixed seed, or from a chosen sequence of values; for
// those, seed() leaves the sequence as it was given. A generator that is
// drawn from before it was seeded seeds itself first.
class RandomGenerator
{
public:
    using Source = std::function<float()>;

    RandomGenerator() = default;
    static RandomGenerator fromSeed(quint64 seed);
    static RandomGenerator fromSource(Source source);

    void seed();
    float next();

    // The 24 high bits of a 32-bit output as a fraction: the largest result is
    // 1 - 2^-24, the largest single-precision value below 1.
    static float toUnit(quint32 bits) { return float(bits >> 8) * 0x1p-24f; }

private:
    void seedWith(quint64 seed);
    quint32 nextBits();

    // PCG32 (permuted congruential generator, XSH-RR output).
    quint64 m_state = 0;
    quint64 m_increment = 0;
    bool m_fixed = false;
    bool m_seeded = false;
    Source m_source;
};
