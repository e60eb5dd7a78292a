#pragma once

#include "scene/celebrations/AnimationLayer.h"
#include "scene/celebrations/SpecialOfferAnimation.h"

namespace zx {

class LevelButton;

// What a level-up shows, and whom it tells. Any callback may be empty.
struct LevelUpAnimationModel {
    static constexpr std::int64_t kNone = -1;

    int starLevel = 0;
    std::int64_t levelUpBonusCredits = kNone;
    std::int64_t newMaxBet = kNone;
    // The machine that this star opens, if any.
    LevelButton* unlockedLevelButton = nullptr;
    bool canPlayUnlockedLevel = false;

    LevelUpSpecialOfferCanBeActivateBy offerActivationType = LevelUpSpecialOfferCanBeActivateBy::None;
    // In seconds.
    std::int64_t offerTimeLeft = 0;
    int offerMultiplier = 1;

    std::function<void()> onOfferClicked;
    std::function<void()> onShare;
    std::function<void()> onCollect;
    // Exactly one of these two is called.
    std::function<void()> onPlayUnlockedLevel;
    std::function<void()> onSequenceComplete;

    // Without it the screen stands still and silent.
    bool autoPlay = true;
};

// Celebrates a new star: its bonus to collect and its maximum bet, and then the machine that it unlocks.
// It only shows and reports; its maker pays.
class LevelUpAnimation : public AnimationLayer {
public:
    static constexpr std::string_view kLayout = "LevelUpAnimation.csb";

    explicit LevelUpAnimation(const LevelUpAnimationModel& model);
    ~LevelUpAnimation() override;

    // The offer has been taken up. Only the first call counts, and once the player has collected nothing is shown.
    void multiplyLevelUpBonusAmount();

private:
    enum class Stage { ShareIdle, CollectIdle, Collecting, GameUnlocked, Leaving };

    bool hasBonus() const { return m_model.levelUpBonusCredits != LevelUpAnimationModel::kNone; }
    bool hasMaxBet() const { return m_model.newMaxBet != LevelUpAnimationModel::kNone; }

    // Building
    void initRewards();
    void initButtons();
    void initUnlockedLevel();
    void remove(std::initializer_list<std::string_view> names);

    // Stages
    void playIdleAnimation();
    void playMultiplyAmountAnimation();
    void awaitPlayer();
    void performCollect();
    void leaveRewards();
    void playGameUnlockedAnimation();
    void leaveGameUnlocked(Callback onGone);

    void blanketPressed();
    void collectButtonPressed();
    void shareButtonPressed();
    void playButtonPressed();

    LevelUpAnimationModel m_model;
    SpecialOfferAnimation m_offer;
    Stage m_stage;
    bool m_wasMultiplied = false;
};

} // namespace zx
