#pragma once

#include "engine/graph/Node.h"

#include <cstdint>
#include <functional>

namespace zx {

// How the player comes by the offer that multiplies a level-up's bonus.
enum class LevelUpSpecialOfferCanBeActivateBy : std::uint8_t { None, AlreadyActive, VideoAd, OfferDialog };

struct SpecialOfferAnimationModel {
    // The level-up's layout.
    engine::Node* root = nullptr;
    // In seconds.
    std::int64_t offerTimeLeft = 0;
    std::function<void()> onClicked;
    LevelUpSpecialOfferCanBeActivateBy activationType = LevelUpSpecialOfferCanBeActivateBy::None;
    int multiplier = 1;
    std::int64_t bonus = 0;
};

// The offer's corner of the level-up screen: the clapper or gift that takes it up, its countdown, and the count to the
// multiplied bonus. It must live as long as the layout does.
class SpecialOfferAnimation {
public:
    explicit SpecialOfferAnimation(SpecialOfferAnimationModel model);
    SpecialOfferAnimation(const SpecialOfferAnimation&) = delete;
    SpecialOfferAnimation& operator=(const SpecialOfferAnimation&) = delete;

    bool isMultiplied() const { return m_isMultiplied; }
    // The offer has been taken up: its button goes.
    void multiplyLevelUpBonusAmount();
    // Counts the bonus up, if it is multiplied.
    void playMultiplyAmountAnimation() const;

    void hideSpecialOfferTimer() const;
    void disableTouch() { m_isTouchDisabled = true; }

private:
    void updateUI();
    void giftButtonPressed() const;
    void startCountdown();
    void updateCountdown() const;

    SpecialOfferAnimationModel m_model;
    engine::Node* m_timer;
    double m_startTime = 0;
    bool m_isMultiplied = false;
    bool m_isTouchDisabled = false;
};

} // namespace zx
