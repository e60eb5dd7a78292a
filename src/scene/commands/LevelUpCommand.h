#pragma once

#include "core/common/AppEvents.h"
#include "core/common/LoadingWait.h"
#include "core/queues/Command.h"
#include "monetisation/ads/AdWait.h"
#include "monetisation/offers/ISpecialOfferListener.h"
#include "scene/celebrations/LevelUpAnimation.h"

namespace zx {

struct LevelServices;

// Celebrates the stars that a spin has earned, whose bonus is in the wallet already, and readies the machine that they
// unlock if the player wants to go there.
class LevelUpCommand final : public Command {
public:
    LevelUpCommand(LevelServices& level, int starsBefore, std::function<void()> onCreditsUpdated,
                   std::function<void(int level)> onLevelChosen);
    ~LevelUpCommand() override;

private:
    void virtualStart() override;
    // The last of them, or kNoLevel.
    int findUnlockedLevel() const;

    // The offer that multiplies the bonus
    void prepareOffer();
    void specialOfferClickedCallback();
    void watchVideoForOffer();
    void onSpecialOfferResult(const sOfferResponseData& response);
    void multiplyLevelUpBonusAmount();
    std::int64_t getOfferExtra() const { return m_model.levelUpBonusCredits * (m_model.offerMultiplier - 1); }

    void openUnlockedLevel(int level);
    void onLevelOpenStartCallback(bool workNeeded);
    void onLevelOpenDone(int level, bool ready);
    void onLevelOpenGivenUp();
    void showLoader(LoadingWait::Options options);
    void hideLoader();
    void onLevelUpSequenceComplete();

    LevelServices& m_level;
    const int m_starsBefore;
    std::function<void(int)> m_onLevelChosen;
    LevelUpAnimationModel m_model;
    engine::WeakRef<LevelUpAnimation> m_animation;
    LoadingWait m_loader;
    AdWait m_video;
    bool m_isLevelOpenGivenUp = false;
    SpecialOfferResultListener m_offerListener;
    bool m_isOfferTaken = false;
};

} // namespace zx
