#pragma once

#include "core/common/Ui.h"
#include "engine/animation/Timeline.h"
#include "features/wheel/BonusWheelStatus.h"

#include <deque>

namespace zx {

// A button of the lobby's carousel. It has a lit look and a dim one, which shows while it is held down.
class AbstractScrollingButton : public engine::Widget {
protected:
    // The button is named after its file, less the extension.
    explicit AbstractScrollingButton(std::string_view layoutFile);

    virtual void onButtonPressed(engine::TouchPhase phase);
    virtual void buttonPressed() = 0;
    void setTextureState(bool active);

    engine::Node* m_layout;
    engine::Ref<engine::Timeline> m_timeline;
    engine::Node* m_activeState;

private:
    engine::Node* m_inactiveState;
    engine::Node* m_borderGlow;
};

// Counts down to the next free wheel, and opens the wheel or the offer to speed it up.
class BonusWheelSpinButton final : public AbstractScrollingButton {
public:
    BonusWheelSpinButton();

private:
    void onButtonPressed(engine::TouchPhase phase) override;
    void buttonPressed() override;
    void checkAndUpdateSpinNowButton();
    void updateButtonAnimation(BonusWheelStatus status);

    ui::FittedLabel m_timerText;
    BonusWheelStatus m_lastStatus = BonusWheelStatus::Busy;
};

class FreeCoinsButton final : public AbstractScrollingButton {
public:
    FreeCoinsButton();

private:
    void buttonPressed() override;
};

// The carousel.
namespace ScrollingButtons {

// Puts it into the node "scrollingPanel" below `panelHost`.
void init(engine::Node* panelHost, bool freeCoinsNeeded);
// Wheel and free-coins buttons by turns, or wheel buttons alone.
std::deque<engine::Node*> createButtons(bool freeCoinsNeeded);

} // namespace ScrollingButtons
} // namespace zx
