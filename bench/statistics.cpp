/*
 * Sorts copies, so the callers' samples keep their order, and builds the interval by running
 * redrawn samples through median() and percentile().
 */
#include "statistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const auto rank = std::size_t(std::ceil(p / 100 * double(v.size())));
    // The clamp lets p = 0, whose rank is 0, give the smallest value.
    return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

Interval ratioInterval(const std::vector<double> &a, const std::vector<double> &b)
{
    std::mt19937_64 random(12345);
    std::vector<double> ratios;
    std::vector<double> ra(a.size()), rb(b.size());
    for (int i = 0; i < 2000; ++i) {
        for (double &x : ra)
            x = a[random() % a.size()];
        for (double &x : rb)
            x = b[random() % b.size()];
        ratios.push_back(median(ra) / median(rb));
    }
    // Of 2000 sorted ratios these are the 50th and the 1950th.
    return { percentile(ratios, 2.5), percentile(ratios, 97.5) };
}
