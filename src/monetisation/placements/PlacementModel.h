#pragma once

#include "engine/base/Value.h"

#include <set>

namespace zx {

// What may be shown at one location.
class PlacementModel {
public:
    explicit PlacementModel(const engine::Value& row);

    // Whether a flag's text names this platform.
    static bool isFlagActiveForCurrentPlatform(const std::string& platforms);

    bool allows(std::string_view kind) const { return m_kinds.contains(kind); }
    bool isUselessObject() const { return m_kinds.empty(); }
    // The percent chance of each kind that it allows.
    int getProbability() const { return m_probability; }

private:
    std::set<std::string_view> m_kinds;
    int m_probability;
};

// A kind's place in the order through which every location rotates.
struct PlacementOrderModel {
    std::string placementName;
    int priority = 0;
};

} // namespace zx
