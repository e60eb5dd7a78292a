/*
 * Ties the wheel's button to the life of one level and passes banner offsets on to it. The
 * speed-up is checked only in the constructor, so one that begins later adds no button here.
 */
#include "features/wheel/BonusWheelManager.h"

#include "core/common/AppEvents.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"

namespace zx {

using Wheel = BonusGameWheelSpinHandler;

BonusWheelManager::BonusWheelManager(engine::Node& parent, std::function<bool()> areControlsEnabled)
    : m_areControlsEnabled(std::move(areControlsEnabled)) {
    if (Wheel::isPeriodSpedUp())
        Wheel::showBonusWheelGameSceneButton(&parent, [this] { bonusWheelButtonPressed(); });
}

BonusWheelManager::~BonusWheelManager() {
    // The button's callback holds this object's address, so the button has to go before the object
    // does.
    Wheel::hideBonusWheelGameSceneButton();
}

void BonusWheelManager::adjustForBannerView(engine::Vec2 offset) {
    Wheel::adjustForBannerView(offset);
}

void BonusWheelManager::discardBannerViewAdjustment() {
    Wheel::discardBannerViewAdjustment();
}

void BonusWheelManager::bonusWheelButtonPressed() const {
    // Not while a spin or its presentation is running.
    if (m_areControlsEnabled())
        engine::dispatch(kStartHomeWheelSpin, nullptr);
}

} // namespace zx
