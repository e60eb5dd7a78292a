#pragma once

#include <string>

namespace zx {

// Keeps the values of a level's meters, separately for each game mode.
class IMeterSerialiser {
public:
    virtual ~IMeterSerialiser() = default;

    // Chooses the mode that the other two calls refer to.
    virtual void setGameModeName(const std::string& name) = 0;

    virtual void setState(const std::string& meterName, int value) = 0;
    virtual int getState(const std::string& meterName, int defaultValue) = 0;
};

} // namespace zx
