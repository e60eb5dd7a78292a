#include "features/wheel/BonusWheelManager.h"

#include "core/common/AppEvents.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"
#include "scene/hud/HudLayer.h"

namespace zx {

using Wheel = BonusGameWheelSpinHandler;

BonusWheelManager::BonusWheelManager(HudLayer& hud) : m_hud(hud) {
    if (Wheel::isPeriodSpedUp())
        Wheel::showBonusWheelGameSceneButton(&hud, [this] { bonusWheelButtonPressed(); });
}

BonusWheelManager::~BonusWheelManager() {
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
    if (m_hud.isMainMenuButtonEnabled())
        engine::dispatch(kStartHomeWheelSpin, nullptr);
}

} // namespace zx
