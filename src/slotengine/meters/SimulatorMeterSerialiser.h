/*
 * Holds the values in nested maps, by mode name and then meter name, for as long as the object
 * lives.
 */
#pragma once

#include "slotengine/meters/IMeterSerialiser.h"

#include <map>
#include <string>

namespace zx {

// Keeps meter values in memory only.
class SimulatorMeterSerialiser final : public IMeterSerialiser {
public:
    void setGameModeName(const std::string& name) override { m_gameModeName = name; }
    void setState(const std::string& meterName, int value) override { m_states[m_gameModeName][meterName] = value; }
    int getState(const std::string& meterName, int defaultValue) override {
        // The first read stores the default, so a later read with another default still gets the
        // first.
        return m_states[m_gameModeName].try_emplace(meterName, defaultValue).first->second;
    }

private:
    std::map<std::string, std::map<std::string, int>> m_states;
    std::string m_gameModeName;
};

} // namespace zx
