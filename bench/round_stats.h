// Medians and spreads of interleaved benchmark rounds.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The q-quantile (0 to 1) of the values, interpolated between neighbours; q 0 and 1 are the
// minimum and the maximum.
inline double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const size_t lo = static_cast<size_t>(at);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}
inline double median(const std::vector<double>& v) { return quantile(v, 0.5); }

// a / b round by round: the two ran next to each other, so the ratio's spread is the noise of
// one round, not of the whole run.
inline std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) r.push_back(a[i] / b[i]);
    return r;
}
