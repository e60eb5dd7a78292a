#include "features/wheel/BonusGameWheelSpinHandler.h"

#include "features/wheel/WheelSpinLayer.h"

namespace zx {

void BonusGameWheelSpinHandler::showBonusGameWheelSpin(engine::Node* parent, const std::vector<std::int64_t>& amounts,
                                                       const WheelSpinCallback& done) {
    if (auto* wheel = WheelSpinLayer::create(0, nullptr, BonusGameWheelSpinType::Timed, done, amounts, true))
        parent->addChild(wheel);
    else
        done(0, BonusGameWheelSpinType::Timed);
}

} // namespace zx
