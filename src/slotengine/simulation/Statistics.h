#pragma once

#include "slotengine/simulation/Tally.h"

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

// Of a sorted list or a sorted tally. For an even count, the mean of the two middle values, worked out in `Result`.
template <typename Result, typename Sorted>
Result medianOfSorted(const Sorted& values) {
    if (values.empty())
        return 0;
    const auto middle = values.size() / 2;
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

// The same figure of a sorted tally, to the last bit: each square is added once a value, smallest first.
template <typename T>
double standardDeviation(const Tally<T>& values, double mean) {
    double squares = 0.0;
    for (const auto& [value, count] : values.entries()) {
        const double square = (value - mean) * (value - mean);
        for (std::int64_t added = 0; added < count; ++added)
            squares += square;
    }
    return std::sqrt(ratio(squares, values.size()));
}

} // namespace zx::statistics
