/*
 * Shows the wheel's countdown beside the reels and turns a tap into a callback once the wheel is
 * ready. A timer polls the wheel's status each second, and a change of status picks the animation
 * to play. The last status seen is kept, so that the sound and the transition into Ready play once
 * per change and not at each poll.
 */
#include "features/wheel/BonusWheelGameSceneButton.h"

#include "core/sound/SoundsHandler.h"
#include "engine/animation/Layout.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"

namespace zx {

using namespace engine;
using Wheel = BonusGameWheelSpinHandler;

BonusWheelGameSceneButton::BonusWheelGameSceneButton(std::function<void()> onPressed)
    : m_layout(ui::addScreenLayout(this, "BonusWheelButtonLayer.csb")),
      m_wheelNode(m_layout->require("leftCorner/wheelNode")),
      m_timeline(runTimeline(m_layout, "BonusWheelButton_1.csb")),
      m_description(m_wheelNode, "textFieldNode/descriptionNode/descriptionText"),
      m_onPressed(std::move(onPressed)) {
    fitBesideReels();
    m_wheelNode->require<Widget>("bonusWheelButton/bonusWheelButton")
        ->setTouchCallback([this](Widget&, TouchPhase phase) { bonusWheelButtonPressed(phase); });
    checkAndUpdateButtonState();
    timers().every("checkAndUpdateButtonState", 1, [this](double) { checkAndUpdateButtonState(); });
}

void BonusWheelGameSceneButton::fitBesideReels() {
    constexpr double kWidestReels = 1220;
    const double room = (width() - kWidestReels) / 2;
    // On a screen 1420 wide the room is 100 on each side, so a node 125 wide is scaled to 0.8. It
    // is never enlarged, and a screen narrower than the reels gives 0 and not a negative scale.
    m_wheelNode->setScale(std::clamp(room / m_wheelNode->width(), 0.0, 1.0));
}

void BonusWheelGameSceneButton::show(Node* parent) {
    parent->addChild(this);
    // Taken as already seen, so that the next poll does not count it as a change.
    m_lastStatus = Wheel::getBonusWheelStatus();
    playIdleAnimation();
}

void BonusWheelGameSceneButton::adjustForBannerView(Vec2 offset) {
    // The offset replaces the last one and does not add to it: 50 and then 80 moves the node 30
    // further, and 0 then takes off the whole 80.
    m_wheelNode->setPosition(m_wheelNode->position() + offset - std::exchange(m_bannerOffset, offset));
}

void BonusWheelGameSceneButton::loopByStatus(std::string_view whenReady, std::string_view whenCountingDown) {
    const BonusWheelStatus status = Wheel::getBonusWheelStatus();
    // While Busy nothing is started again, so the animation stays frozen where it was.
    m_timeline->pause();
    if (status != BonusWheelStatus::Busy)
        m_timeline->play(status == BonusWheelStatus::Ready ? whenReady : whenCountingDown, Playback::Loop);
}

void BonusWheelGameSceneButton::checkAndUpdateButtonState() {
    const BonusWheelStatus status = Wheel::getBonusWheelStatus();
    const bool hasChanged = std::exchange(m_lastStatus, status) != status;
    if (hasChanged && status == BonusWheelStatus::Ready) {
        SoundsHandler::playSfx("SpecealOfferAcceleratedWheel_OGSElement_Sound");
        m_timeline->playThen("Transition", [this] { playIdleAnimation(); });
    } else if (hasChanged) {
        playIdleAnimation();
    }
    if (status != BonusWheelStatus::Busy)
        m_description.setText(Wheel::getWheelTimerString());
}

void BonusWheelGameSceneButton::bonusWheelButtonPressed(TouchPhase phase) {
    if (phase == TouchPhase::Moved)
        return;
    if (phase == TouchPhase::Began)
        return playPressedAnimation();
    // Reached by a cancelled touch as well as an ended one, so the pressed look never outlasts the
    // touch.
    playIdleAnimation();
    if (phase == TouchPhase::Ended && Wheel::getBonusWheelStatus() == BonusWheelStatus::Ready) {
        SoundsHandler::playButtonClickSfx();
        checkAndUpdateButtonState();
        m_onPressed();
    }
}

} // namespace zx
