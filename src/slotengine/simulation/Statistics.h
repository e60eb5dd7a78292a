#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Figures of nothing are 0.
namespace zx::statistics {

inline double ratio(double part, double whole) {
    return whole > 0.0 ? part / whole : 0.0;
}

inline double percent(double part, double whole) {
    return ratio(part * 100.0, whole);
}

// For an even count, the mean of the two middle values, worked out in `Result`.
template <typename Result, typename T>
Result medianOfSorted(const std::vector<T>& values) {
    if (values.empty())
        return 0;
    const std::size_t middle = values.size() / 2;
    const auto upper = static_cast<Result>(values[middle]);
    return values.size() % 2 == 1 ? upper : (static_cast<Result>(values[middle - 1]) + upper) / 2;
}

// Of the values as a whole population.
template <typename T>
double standardDeviation(const std::vector<T>& values, double mean) {
    double squares = 0.0;
    for (const T value : values)
        squares += (value - mean) * (value - mean);
    return std::sqrt(ratio(squares, values.size()));
}

} // namespace zx::statistics
