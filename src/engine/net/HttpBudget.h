#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// The memory that replies hold, from their first byte until their callback has returned: one bound for all of them.
// Taken on the transfers' thread and given back on the main thread.
class HttpBudget {
public:
    // False, and nothing taken, when that much more would pass the bound.
    bool take(std::uint64_t bytes, std::uint64_t bound) {
        std::uint64_t held = m_held.load();
        do {
            if (bytes > bound || held > bound - bytes)
                return false;
        } while (!m_held.compare_exchange_weak(held, held + bytes));
        return true;
    }
    void giveBack(std::uint64_t bytes) { m_held -= bytes; }
    std::uint64_t held() const { return m_held; }

private:
    std::atomic<std::uint64_t> m_held{0};
};

} // namespace engine
