#pragma once

#include "core/popups/ModalLayer.h"

#include <cstdint>

namespace zx {

// The pick-an-object bonus game on screen. The player picks one of five objects and sees its reward, then those of the
// others; the game reports the first and leaves.
class BonusGamePickAnObject : public ModalLayer {
public:
    static constexpr std::string_view kLayout = "BonusGamePickAnObject.csb";
    // The second value is always 0.
    using ResultCallback = std::function<void(std::int64_t reward, std::int64_t)>;

    // There is at least one reward for each object.
    BonusGamePickAnObject(ResultCallback onResult, std::vector<std::int64_t> rewards);

private:
    // Objects are numbered from 1.
    void clickCallback(int object, std::int64_t reward);
    void playClickAnimation(int object, std::int64_t reward);
    void endAnimation(int object, std::int64_t reward);

    const ResultCallback m_onResult;
};

} // namespace zx
