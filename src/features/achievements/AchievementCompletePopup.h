#pragma once

#include "core/popups/BasicPopup.h"

namespace zx {

// Shows an achievement's reward, which has been paid, and offers to pay it again for a video.
// One of the two callbacks runs, once the popup has gone.
class AchievementCompletePopup final : public BasicPopup {
public:
    // Adds it to `parent`, for the caller to show.
    static AchievementCompletePopup* create(engine::Node* parent, std::string_view description, int amount,
                                            Callback onClose, Callback onDoubleReward);
    AchievementCompletePopup(std::string_view description, int amount, Callback onClose, Callback onDoubleReward);

private:
    void playShowAnimation(const Callback& done) override;
    void onShowFinished() override;
    void playHideAnimation(const Callback& done) override;
    void onHideFinished() override { engine::invokeOnce(m_chosen); }
    void doubleRewardBtnClickListener();

    Callback m_onDoubleReward;
    // The close callback, until the player chooses the other.
    Callback m_chosen;
};

} // namespace zx
