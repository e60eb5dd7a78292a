#pragma once

#include "slotengine/meters/IMeterSerialiser.h"

#include <string>

namespace zx {

// Keeps meter values in one file for each level: {mode: {"meters": {meter: {"state": value}}}}. Whatever is missing
// or malformed in it reads as the default.
class MeterStateSerialiser final : public IMeterSerialiser {
public:
    // Call before the level's first game mode is announced.
    void setLevel(int level) { m_level = level; }

    void setGameModeName(const std::string& name) override { m_gameModeName = name; }
    void setState(const std::string& meterName, int value) override;
    int getState(const std::string& meterName, int defaultValue) override;

    static std::string getFilePath(int level);

private:
    static constexpr const char* m_metersKey = "meters";
    static constexpr const char* m_stateKey = "state";

    int m_level = 0;
    std::string m_gameModeName;
};

} // namespace zx
