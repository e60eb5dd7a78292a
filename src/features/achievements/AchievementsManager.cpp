/*
 * Turns the result of each spin into achievement progress and shows it on the meter and badges.
 * After a spin, updateAchievementsAfterSpin clears the previous completion, then counts the spin,
 * which may leave a new one in AchievementsHandler. The caller can then ask
 * isAchievementCompleted() and pass control to achievementCompleted(), which pays the reward and
 * shows the badge. The coins go through the player's progress manager.
 */
#include "features/achievements/AchievementsManager.h"

#include "core/common/CornerLayer.h"
#include "features/achievements/AchievementMeter.h"
#include "features/achievements/AchievementsHandler.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {
namespace {

// A win in a bonus game counts too, so it keeps a run of wins alive even when the spin itself paid
// nothing.
bool isWin(const AchievementUpdatingData& spin) {
    return spin.wonCredits || spin.gameModeWon;
}

bool countsFor(AchievementType type, const AchievementUpdatingData& spin) {
    switch (type) {
    case AchievementType::Spin: return true;
    case AchievementType::SpinMaxBet: return spin.maxBet;
    case AchievementType::FiveOfAKindWin: return spin.fiveOfAKind;
    case AchievementType::BigWin: return spin.bigWin;
    case AchievementType::ConsecutiveWin: return isWin(spin);
    case AchievementType::None: break;
    }
    return false;
}

// Without an active achievement the type is None, so this also covers an empty or unknown one.
bool isAnyAchievementRunning() {
    return AchievementsHandler::isAchievementsEnabled() &&
           AchievementsHandler::getActiveAchievementType() != AchievementType::None;
}

} // namespace

AchievementsManager::AchievementsManager(engine::Node* hud, PlayerProgressManager& player)
    : m_playerProgress(player), m_meterHost(hud->add<CornerLayer>(CornerLayer::Side::Left)), m_badges(hud) {
    // The meter isn't created here when nothing is running; a later spin adds it if that changes.
    if (!isAnyAchievementRunning())
        return;
    updateAchievementMeterProgress();
    displayAchievementProgressNotification();
}

void AchievementsManager::updateAchievementsAfterSpin(const AchievementUpdatingData& spin) {
    // Even when they have just been switched off, or the last completion would be paid after every spin.
    AchievementsHandler::resetCompletedAchievementData();
    if (!isAnyAchievementRunning())
        return;

    updateAchievement(spin);
    m_badges.updateAchievementsAfterSpin(!isWin(spin));
}

void AchievementsManager::updateAchievement(const AchievementUpdatingData& spin) {
    // Read once, since the update may activate the next achievement, and this spin must not be
    // judged by that one's type as well.
    const AchievementType type = AchievementsHandler::getActiveAchievementType();
    if (countsFor(type, spin))
        AchievementsHandler::updateAchievementProgressByValue(type, 1);
    else if (type == AchievementType::ConsecutiveWin)
        AchievementsHandler::resetActiveAchievement();
    // Drawn after the update, so a completion shows the next achievement's progress, and the new
    // level if it rose.
    updateAchievementMeterProgress();
}

void AchievementsManager::showAchievementMeter() {
    if (!m_meter)
        m_meter = m_meterHost->add<AchievementMeter>();
}

void AchievementsManager::updateAchievementMeterProgress() {
    showAchievementMeter();
    m_meter->setAchievementMeterProgress(AchievementsHandler::getAchievementProgressPercentage(),
                                         AchievementsHandler::getAchievementLevel());
}

bool AchievementsManager::isAchievementCompleted() const {
    return AchievementsHandler::isCompletedAchievement();
}

void AchievementsManager::achievementCompleted(bool showBadge, std::function<void()> done) {
    // A copy is kept because the handler's is cleared at the next spin, while
    // addAchievementRewardCoins may be asked to pay this one again later.
    m_completed = AchievementsHandler::getCompletedAchievementData();
    processAchievementReward();
    if (showBadge)
        m_badges.displayAchievementCompleteNotification(m_completed, std::move(done));
    else
        done();
}

void AchievementsManager::processAchievementReward() {
    // Data without a completion has the type None, so nothing is paid for it.
    if (m_completed.rewardType == AchievementRewardType::Coins)
        addAchievementRewardCoins(true);
}

void AchievementsManager::addAchievementRewardCoins(bool notify) {
    m_playerProgress.changeCreditsBy(m_completed.rewardAmount, true, notify);
}

} // namespace zx
