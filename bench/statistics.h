#pragma once

#include <vector>

// Order statistics of a sample, and a bootstrap interval for a ratio of
// medians. None of them takes an empty sample.

double median(std::vector<double> v);

// The nearest-rank percentile, p from 0 to 100.
double percentile(std::vector<double> v, double p);

struct Interval {
    double low = 0;
    double high = 0;
};

// A 95 % bootstrap interval for median(a) / median(b), from 2000 resamples with
// a fixed seed, so the same samples always give the same interval.
Interval ratioInterval(const std::vector<double> &a, const std::vector<double> &b);
