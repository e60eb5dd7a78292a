#pragma once

#include "core/common/Ui.h"
#include "engine/animation/Timeline.h"
#include "engine/graph/Layer.h"
#include "features/wheel/BonusWheelStatus.h"

namespace zx {

// The small wheel beside a level's reels. It counts down, and reports a tap once it is ready.
class BonusWheelGameSceneButton final : public engine::Layer {
public:
    explicit BonusWheelGameSceneButton(std::function<void()> onPressed);

    void show(engine::Node* parent);
    void hide() { removeFromParent(); }

    // Moves it out of a banner's way; an offset of nothing moves it back.
    void adjustForBannerView(engine::Vec2 offset);

private:
    void fitBesideReels();
    void loopByStatus(std::string_view whenReady, std::string_view whenCountingDown);
    void playIdleAnimation() { loopByStatus("IdleWithoutCountdown", "IdleWithCountdown"); }
    void playPressedAnimation() { loopByStatus("PressWithoutCountdown", "PressWithCountdown"); }
    void checkAndUpdateButtonState();
    void bonusWheelButtonPressed(engine::TouchPhase phase);

    engine::Node* m_layout;
    engine::Node* m_wheelNode;
    engine::Ref<engine::Timeline> m_timeline;
    ui::FittedLabel m_description;
    std::function<void()> m_onPressed;
    // Busy at first, so that a wheel that is ready as the button is made is greeted with its sound.
    BonusWheelStatus m_lastStatus = BonusWheelStatus::Busy;
    engine::Vec2 m_bannerOffset;
};

} // namespace zx
