#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace zx {

// How many times each value came. A run of any length takes the room of its distinct values, and the values still
// read as the sorted list of them all, repeats included, for exact medians and percentiles.
template <typename T>
class Tally {
public:
    struct Entry {
        T value;
        std::int64_t count;
    };

    void add(T value) {
        ++m_counts[value];
        ++m_size;
    }

    // Lays the values out in order; reading by position and entries() see the adds made before it.
    void sort() {
        m_entries.clear();
        for (const auto& [value, count] : m_counts)
            m_entries.push_back({value, count});
        std::ranges::sort(m_entries, {}, &Entry::value);
        m_ends.clear();
        std::int64_t end = 0;
        for (const Entry& entry : m_entries)
            m_ends.push_back(end += entry.count);
    }

    std::int64_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // The value at that position of the sorted list.
    T operator[](std::int64_t index) const {
        return m_entries[std::ranges::upper_bound(m_ends, index) - m_ends.begin()].value;
    }

    // Each distinct value once, smallest first.
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    // The standard hash of a double is a hash of its bytes, which costs more than the rest of a count. Its bits, with
    // the two zeros made one, spread well enough over a table of prime size.
    struct Hash {
        std::size_t operator()(T value) const {
            if constexpr (std::is_floating_point_v<T>)
                return std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(static_cast<double>(value) + 0.0));
            else
                return std::hash<T>{}(value);
        }
    };

    std::unordered_map<T, std::int64_t, Hash> m_counts;
    std::int64_t m_size = 0;
    std::vector<Entry> m_entries;
    std::vector<std::int64_t> m_ends; // of each entry's run in the sorted list
};

} // namespace zx
