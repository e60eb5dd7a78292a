/*
 * Shows achievement badges in a corner: completions, and progress on the active achievement, now
 * and then after a spin or on a touch of the meter. The layer fills the texts of a loaded layout
 * and plays the matching timeline; the manager counts spins, asks the achievements handler for the
 * numbers and adds a new layer to m_host for each badge. Both kinds first check isBadgeShowing()
 * on that host, so a badge in view is not joined by another.
 */
#include "features/achievements/AchievementBadges.h"

#include "core/common/AppEvents.h"
#include "core/common/CornerLayer.h"
#include "core/common/TextUtils.h"
#include "core/common/Ui.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/base/Clock.h"
#include "features/achievements/AchievementsHandler.h"

namespace zx {

using namespace engine;

namespace {

constexpr int kFewestSpinsBetweenBadges = 5;
constexpr int kMostSpinsBetweenBadges = 20;
constexpr double kCompletionSeconds = 1.7;
constexpr double kWordGap = 8;

Label& fillLabel(Node* line, std::string_view name, std::string_view text) {
    Label& label = *line->require<Label>(name);
    label.setText(text);
    return label;
}

// Sets two left-anchored labels side by side, and centres their parent in the bounds or shrinks it to them.
void arrangeLine(const Label& first, Label& second, const Node& bounds) {
    second.setX(first.boundingBox().size.width + kWordGap);
    const double width = second.x() + second.boundingBox().size.width;
    const Rect box = bounds.boundingBox();
    Node& line = *second.parent();
    line.setScale(std::min(1.0, box.size.width / width));
    line.setX(box.origin.x + std::max(0.0, box.size.width - width) / 2);
}

} // namespace

AchievementNotificationBadgeLayer::AchievementNotificationBadgeLayer() {
    initWithFile("AchievementLayoutLayer.csb");
}

void AchievementNotificationBadgeLayer::showAchievementProgress(int progress, int target, std::string_view name,
                                                                int level) {
    Node* badge = layout()->require("topLeftCorner/AchievementProgress/notificationProgress");
    Node* line = badge->require("progress");
    // Both texts are set before arrangeLine runs, which measures them; a label's size follows its
    // text at once.
    arrangeLine(fillLabel(line, "txtSpinCount", std::to_string(progress)),
                fillLabel(line, "txtSpinsTotal", "/ " + std::to_string(target)),
                *badge->require("achievementProgressBounds"));
    fillTextAndSetBounds(badge, "txtSpin", "spinBounds", name);
    fillTextAndSetBounds(badge, "txtScore", "scoreBounds", std::to_string(level));
    timeline()->play("achievementProgress");
}

void AchievementNotificationBadgeLayer::showAchievementComplete(const CompletedAchievementData& data) {
    // Picks the node here and the timeline at the end, which must belong together.
    const bool hasReward = data.rewardType != AchievementRewardType::None;
    Node* badge = layout()
                      ->require(hasReward ? "AchievementCompleteWithReward" : "AchievementCompleteWithoutReward")
                      ->require("notificationComplete");
    fillTextAndSetBounds(badge, "txtHeader", "headerBounds", localized("Achievement_complete_msg"));
    Node* line = badge->require("achievementType");
    arrangeLine(fillLabel(line, "txtNumber", TextUtils::formatWithCommas(data.target)),
                fillLabel(line, "txtDescription", data.name), *badge->require("achievementTypeBounds"));
    if (hasReward) {
        fillTextAndSetBounds(badge, "txtNumberOfCoinsOrRuby", "numberOfCoinsOrRubyBounds",
                             TextUtils::formatWithCommas(data.rewardAmount));
        ui::setVisible(badge, "coinIcon", data.rewardType == AchievementRewardType::Coins);
        // A reward type other than Coins gets the ruby, a newly added one included.
        ui::setVisible(badge, "rubyIcon", data.rewardType != AchievementRewardType::Coins);
    }
    timeline()->play(hasReward ? "achievementCompleteWithReward" : "achievementCompleteWithoutReward");
}

// A touch of the meter shows progress without resetting the spin count.
AchievementsNotificationBadgeManager::AchievementsNotificationBadgeManager(Node* parent)
    : m_host(parent->add<BadgeCorner>()),
      m_onMeterTouched(
          listen(kAchievementMeterTouched, kDefaultPriority, [this] { displayAchievementProgressNotification(); })) {
    resetSpinCountAfterNotificationUpdate();
}

void AchievementsNotificationBadgeManager::resetSpinCountAfterNotificationUpdate() {
    m_spinsSinceBadge = 0;
    m_spinsToWait = getRandomSpinCountbeforeNextNotification();
}

int AchievementsNotificationBadgeManager::getRandomSpinCountbeforeNextNotification() {
    return randomInt(kFewestSpinsBetweenBadges, kMostSpinsBetweenBadges);
}

void AchievementsNotificationBadgeManager::updateAchievementsAfterSpin(bool noWinSpin) {
    // The count goes up on a win too. With a wait of 5, the sixth spin is the first that may show
    // a badge; if it wins, the next spin without a win takes its place.
    if (++m_spinsSinceBadge <= m_spinsToWait || !noWinSpin)
        return;
    // The badge of a completion must not find its place taken.
    if (!AchievementsHandler::isCompletedAchievement())
        displayAchievementProgressNotification();
    // A new wait begins even if no badge came up.
    resetSpinCountAfterNotificationUpdate();
}

void AchievementsNotificationBadgeManager::displayAchievementProgressNotification() {
    const auto active = AchievementsHandler::getActiveAchievementDataModel();
    if (!active || m_host->isBadgeShowing())
        return;
    const int level = AchievementsHandler::getAchievementLevel();
    m_host->add<AchievementNotificationBadgeLayer>()->showAchievementProgress(
        AchievementsHandler::getAchievementProgress(), active->targetAt(level), active->name, level);
}

void AchievementsNotificationBadgeManager::displayAchievementCompleteNotification(const CompletedAchievementData& data,
                                                                                  std::function<void()> done) {
    // The caller is told through done in either case: at once when the corner is taken, otherwise
    // after kCompletionSeconds. It must hold a function, as it is called untested.
    if (m_host->isBadgeShowing())
        return done();
    m_host->add<AchievementNotificationBadgeLayer>()->showAchievementComplete(data);
    // The timer sits on the host, not on the badge, so done doesn't hang on how long the layer
    // lives.
    m_host->timers().after(kCompletionSeconds, std::move(done));
}

} // namespace zx
