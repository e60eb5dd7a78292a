/*
 * Builds the lobby's carousel and the two kinds of button in it. The base class turns touch phases
 * into the lit or dim look and calls buttonPressed when a touch ends on the button. The wheel
 * button adds a check of the wheel's status every second and lets touches through only when there
 * is something to open. Buttons open nothing themselves but dispatch an event.
 */
#include "lobby/menu/ScrollingButtons.h"

#include "core/common/AppEvents.h"
#include "core/sound/SoundsHandler.h"
#include "engine/animation/Layout.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"
#include "lobby/menu/CircularScroller.h"

namespace zx {

using namespace engine;
using Wheel = BonusGameWheelSpinHandler;

namespace {

constexpr int kButtonCount = 6;
constexpr double kButtonSpacing = 430;

} // namespace

// The other members are looked up in the layout, so m_layout must stay declared before them.
AbstractScrollingButton::AbstractScrollingButton(std::string_view layoutFile)
    : m_layout(ui::addLayout(this, layoutFile)),
      m_timeline(runTimeline(m_layout, layoutFile)),
      m_activeState(m_layout->require("ActiveState")),
      m_inactiveState(m_layout->require("InactiveState")),
      m_borderGlow(m_layout->require("nodeBorderGlow")) {
    setName(layoutFile.substr(0, layoutFile.rfind('.')));
    setSize(m_layout->size());
    setTextureState(true);
    setTouchEnabled(true);
    setTouchCallback([this](Widget&, TouchPhase phase) { onButtonPressed(phase); });
}

void AbstractScrollingButton::setTextureState(bool active) {
    m_borderGlow->setVisible(active);
    m_activeState->setVisible(active);
    m_inactiveState->setVisible(!active);
}

void AbstractScrollingButton::onButtonPressed(TouchPhase phase) {
    // A cancelled touch lights the button again but doesn't count as a press.
    setTextureState(phase == TouchPhase::Ended || phase == TouchPhase::Cancelled);
    if (phase == TouchPhase::Ended) {
        SoundsHandler::playButtonClickSfx();
        buttonPressed();
    }
}

BonusWheelSpinButton::BonusWheelSpinButton()
    : AbstractScrollingButton("WheelSpinButton.csb"), m_timerText(m_layout, "txtSpinInTime") {
    // Checked at once as well, so that the button needn't wait a second for its first look.
    checkAndUpdateSpinNowButton();
    timers().every("checkAndUpdateSpinNowButton", 1, [this](double) { checkAndUpdateSpinNowButton(); });
}

// The animation is restarted only when the status changes, or it would jump back to its start
// every second; the timer text is renewed on each check. As m_lastStatus begins as Busy, the first
// other status always counts as a change.
void BonusWheelSpinButton::checkAndUpdateSpinNowButton() {
    const BonusWheelStatus status = Wheel::getBonusWheelStatus();
    if (std::exchange(m_lastStatus, status) != status)
        updateButtonAnimation(status);
    if (status == BonusWheelStatus::CountingDown || status == BonusWheelStatus::SpeedUpAvailable)
        m_timerText.setText(Wheel::getWheelTimerString());
}

void BonusWheelSpinButton::updateButtonAnimation(BonusWheelStatus status) {
    switch (status) {
    case BonusWheelStatus::Ready: m_timeline->play("SpinNowAnimation", Playback::Loop); break;
    case BonusWheelStatus::CountingDown: m_timeline->play("SpinInAnimation", Playback::Loop); break;
    case BonusWheelStatus::SpeedUpAvailable: m_timeline->play("SpeedUpAnimation", Playback::Loop); break;
    // Keeps the present animation and look until another status arrives.
    case BonusWheelStatus::Busy: return;
    }
    setTextureState(status != BonusWheelStatus::CountingDown);
}

// While the wheel is counting down or busy, touches stop here, so the base class neither plays the
// click nor lights a button that should stay dim.
void BonusWheelSpinButton::onButtonPressed(TouchPhase phase) {
    const BonusWheelStatus status = Wheel::getBonusWheelStatus();
    if (status == BonusWheelStatus::Ready || status == BonusWheelStatus::SpeedUpAvailable)
        AbstractScrollingButton::onButtonPressed(phase);
}

void BonusWheelSpinButton::buttonPressed() {
    checkAndUpdateSpinNowButton();
    dispatch(kStartHomeWheelSpin, m_activeState);
}

FreeCoinsButton::FreeCoinsButton() : AbstractScrollingButton("FreeCoinsButton.csb") {
    m_timeline->play("Idle", Playback::Loop);
}

void FreeCoinsButton::buttonPressed() {
    dispatch(kOpenFreeCoinsPopup);
}

void ScrollingButtons::init(Node* panelHost, bool freeCoinsNeeded) {
    Node* panel = panelHost->require("scrollingPanel");
    panel->add<CircularScroller>(panel->size(), createButtons(freeCoinsNeeded), kButtonSpacing);
}

std::deque<Node*> ScrollingButtons::createButtons(bool freeCoinsNeeded) {
    std::deque<Node*> buttons;
    for (int index = 0; index < kButtonCount; ++index) {
        // With free coins, indices 0, 2 and 4 are wheel buttons and 1, 3 and 5 free-coins buttons;
        // without, all six are wheel buttons.
        if (freeCoinsNeeded && index % 2 == 1)
            buttons.push_back(create<FreeCoinsButton>());
        else
            buttons.push_back(create<BonusWheelSpinButton>());
    }
    return buttons;
}

} // namespace zx
