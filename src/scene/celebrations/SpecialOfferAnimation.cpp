/*
 * Runs the offer's part of the level-up screen on nodes of a layout that it does not own. The
 * constructor shows or hides them by activation type, and an offer that is already active starts
 * its countdown there. Otherwise multiplyLevelUpBonusAmount takes the offer up later and sets
 * m_isMultiplied, without which playMultiplyAmountAnimation does nothing. The repeating timer sits
 * on the timer node but captures this object, so the two must go together.
 */
#include "scene/celebrations/SpecialOfferAnimation.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModuleUtils.h"
#include "core/common/Ui.h"
#include "core/sound/SoundsHandler.h"
#include "services/widgets/NumberAnimator.h"

#include <algorithm>
#include <fmt/format.h>

namespace zx {

using namespace engine;

namespace {

using Activation = LevelUpSpecialOfferCanBeActivateBy;

constexpr std::string_view kCountdownTimer = "countdown";
// The most that six digits can show.
constexpr std::int64_t kLongestCountdown = 100 * kSecondsPerHour - 1;
constexpr double kCountSeconds = 0.3;

} // namespace

SpecialOfferAnimation::SpecialOfferAnimation(SpecialOfferAnimationModel model)
    : m_model(std::move(model)), m_timer(m_model.root->require("SpecialOfferWithTimer")) {
    updateUI();
}

void SpecialOfferAnimation::updateUI() {
    Node* root = m_model.root;
    const Activation type = m_model.activationType;
    ui::setVisible(root, "RewardNode", type != Activation::None);
    ui::setVisible(root, "particleRewardBtn", type == Activation::VideoAd || type == Activation::OfferDialog);
    ui::setVisible(root, "RewardNode/MovieClapper", type == Activation::VideoAd);
    ui::setVisible(root, "RewardNode/SpecialOffer", type == Activation::OfferDialog);
    hideSpecialOfferTimer();
    if (type == Activation::None)
        return;

    SoundsHandler::playSfx("LevelUpBonus_Start_Sound");
    ui::setText(root, "txtOfferMultiplier", fmt::format("x{}", m_model.multiplier));
    for (const char* panel : {"MovieClapper/touchablePanel", "SpecialOffer/touchablePanel"})
        ui::onClick(root, panel, [this] { giftButtonPressed(); });
    // With the flag set here, a later multiplyLevelUpBonusAmount returns at once and cannot start
    // a second countdown.
    if (type == Activation::AlreadyActive) {
        m_isMultiplied = true;
        startCountdown();
    }
}

void SpecialOfferAnimation::giftButtonPressed() const {
    if (!m_isTouchDisabled)
        invokeCopy(m_model.onClicked);
}

void SpecialOfferAnimation::multiplyLevelUpBonusAmount() {
    // The type is tested first, so without an offer the flag stays false and no count can follow.
    // The exchange lets only the first call past.
    if (m_model.activationType == Activation::None || std::exchange(m_isMultiplied, true))
        return;
    ui::setVisible(m_model.root, "particleRewardBtn", false);
    if (m_model.activationType == Activation::VideoAd) {
        AnalyticsHandler::postCrashlyticsCustomLog("Multiplying Level up bonus amount after watching video Ad");
        m_model.root->require("RewardNode/MovieClapper")->removeFromParent();
    } else {
        // Only OfferDialog gets here, since AlreadyActive has set the flag in the constructor. A
        // video offer has no countdown.
        ui::setVisible(m_model.root, "RewardNode/SpecialOffer", false);
        startCountdown();
    }
}

void SpecialOfferAnimation::playMultiplyAmountAnimation() const {
    auto* label = m_model.root->find<Label>("txtBonusCreditsValue");
    if (!m_isMultiplied || !label)
        return;
    SoundsHandler::playSfx("LevelUpBonus_Gift_Sound");
    m_model.root->add<NumberAnimator>()->animateLabelToNumber(
        label, m_model.root->require("bonusCreditsBounds")->boundingBox().size, m_model.bonus * m_model.multiplier,
        kCountSeconds, false, 0, "SpecialOfferAnimation");
}

void SpecialOfferAnimation::hideSpecialOfferTimer() const {
    m_timer->setVisible(false);
}

void SpecialOfferAnimation::startCountdown() {
    m_startTime = CommonModuleUtils::getCurrentTimeInSeconds();
    m_timer->setVisible(true);
    // The timer must be registered before the first update. With no time left that update cancels
    // it, and a timer added afterwards would play the finish sound again.
    m_timer->timers().every(kCountdownTimer, 1, [this](double) { updateCountdown(); });
    updateCountdown();
}

void SpecialOfferAnimation::updateCountdown() const {
    // The time passed comes from the clock and not from a count of ticks, so late ticks do not
    // make the countdown drift.
    const auto passed = static_cast<std::int64_t>(CommonModuleUtils::getCurrentTimeInSeconds() - m_startTime);
    const auto remaining = std::clamp<std::int64_t>(m_model.offerTimeLeft - passed, 0, kLongestCountdown);

    // If 3725 seconds are formatted as 01:02:05, they become 010205, one digit for each label. The
    // text must keep two digits each for hours, minutes and seconds.
    std::string digits = CommonModuleUtils::getFormattedTimeString(remaining);
    std::erase(digits, ':');
    std::size_t place = 0;
    for (const char* label : {"time/hh0", "time/hh1", "time/mm0", "time/mm1", "time/ss0", "time/ss1"})
        ui::setText(m_timer, label, digits.substr(place++, 1));

    if (remaining == 0) {
        SoundsHandler::playSfx("LevelUpBonus_Finish_Sound");
        m_timer->timers().cancel(kCountdownTimer);
    }
}

} // namespace zx
