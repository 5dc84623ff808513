#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>

// A flag (0 or 1) per question of a bank, numbered from 1 like the questions.
template<int N> class NumberedFlags
{
public:
    qint16 &operator()(int i)
    {
        Q_ASSERT(i >= 1 && i <= N);
        return m_flags[i - 1];
    }
    qint16 operator()(int i) const
    {
        Q_ASSERT(i >= 1 && i <= N);
        return m_flags[i - 1];
    }

    void clear() { m_flags.fill(0); }
    int countSet() const { return int(std::count(m_flags.begin(), m_flags.end(), 1)); }
    static constexpr int size() { return N; }

private:
    std::array<qint16, N> m_flags {};
};
