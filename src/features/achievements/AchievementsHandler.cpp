/*
 * Keeps the active achievement moving: progress is added, checked against the target, and on
 * completion the next achievement or the next level begins. Definitions come from the parser,
 * while the level, order and progress live in m_progress, which also stores them. A completed
 * achievement is copied to m_completed, where it waits to be collected and reset. initialize()
 * must come before any change, as m_progress has no storage until then. The handler also registers
 * two reminders when the background event arrives.
 */
#include "features/achievements/AchievementsHandler.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/AppEvents.h"
#include "core/common/CommonModule.h"
#include "core/common/Rand48.h"
#include "core/common/UserDefaultsDataStorageManager.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/base/Clock.h"
#include "services/notifications/LocalNotificationHandler.h"

namespace zx {
namespace {

constexpr double kFirstReminderSeconds = 1800;
// A day after the first.
constexpr double kSecondReminderSeconds = 88'200;

} // namespace

AchievementsHandler::AchievementsHandler()
    : m_onBackground(
          engine::listen(kAchievementBackgroundNotifications, kDefaultPriority, registerLocalNotifications)) {}

// The order matters. The definitions supply the ids that setupAchievements may shuffle, and the
// stored progress must be loaded before it can tell whether the player has started.
void AchievementsHandler::initialize() {
    AchievementsHandler& handler = *getInstance();
    handler.m_definitions = AchievementsParser::parseAchievements();
    handler.m_progress = AchievementsProgressManager(std::make_shared<UserDefaultsDataStorageManager>());
    handler.m_progress.loadProgressFromBackup();
    handler.setupAchievements();
}

void AchievementsHandler::setupAchievements() {
    // A player with a stored level and sequence keeps them; shuffling again here would lose the
    // place reached.
    if (m_progress.hasStarted())
        return;
    // With no definitions the sequence is empty, so hasStarted() stays false and the next
    // initialize() tries again.
    m_progress.startLevel(0, getRandomAchievementIds());
    m_progress.saveCurrentProgress();
}

bool AchievementsHandler::isAchievementsEnabled() {
    return CommonModule::getInstance()->isAchievementSystemEnabled();
}

std::vector<int> AchievementsHandler::getRandomAchievementIds() const {
    std::vector<int> ids;
    // The map yields the ids in ascending order, so the shuffle starts from the same list whatever
    // the order in the file.
    for (const auto& [id, definition] : m_definitions)
        ids.push_back(id);
    // Seeded by the clock's second, so that the order replays under a fixed clock.
    Rand48(engine::epochSeconds()).shuffle(ids);
    return ids;
}

std::shared_ptr<const AchievementDataModel> AchievementsHandler::getActiveAchievementDataModel() {
    const AchievementsHandler& handler = *getInstance();
    const std::optional<int> id = handler.m_progress.getActiveId();
    // A stored id may have gone from the definitions, so it is looked up before at(), which would
    // throw.
    return id && handler.m_definitions.contains(*id) ? handler.m_definitions.at(*id) : nullptr;
}

AchievementType AchievementsHandler::getActiveAchievementType() {
    const auto active = getActiveAchievementDataModel();
    return active ? active->rule.type : AchievementType::None;
}

int AchievementsHandler::getAchievementProgressPercentage() {
    const auto active = getActiveAchievementDataModel();
    const std::int64_t target = active ? active->targetAt(getAchievementLevel()) : 0;
    // The surplus is clamped off and the division rounds down, so 100 appears only once the target
    // is reached: 7 of 30 gives 23, and 29 of 30 gives 96. The product is 64-bit, so a large
    // target can't overflow it. A target of zero or less gives 0 and avoids the division.
    return target > 0 ? static_cast<int>(std::clamp<std::int64_t>(getAchievementProgress(), 0, target) * 100 / target)
                      : 0;
}

bool AchievementsHandler::isActiveAchievementCompleted() {
    const auto active = getActiveAchievementDataModel();
    return active && getAchievementProgress() >= active->targetAt(getAchievementLevel());
}

bool AchievementsHandler::isAllAchievementsCompleted() {
    return isActiveAchievementCompleted() && getAchievementsProgressManager().isActiveLast();
}

void AchievementsHandler::updateAchievementProgressByValue(AchievementType type, int value) {
    // None is turned away by itself, because it would otherwise match when no achievement is
    // active.
    if (type == AchievementType::None || type != getActiveAchievementType())
        return;
    AchievementsHandler& handler = *getInstance();
    handler.m_progress.setActiveProgress(getAchievementProgress() + value);
    // Completion is checked before saving, so the stored state already has the next achievement in
    // place and never a finished one.
    if (isActiveAchievementCompleted())
        handler.completeActiveAchievement();
    handler.m_progress.saveCurrentProgress();
}

// Expects an active achievement that has reached its target, as its caller has checked.
void AchievementsHandler::completeActiveAchievement() {
    const auto active = getActiveAchievementDataModel();
    const int level = m_progress.getLevel();
    // Captured before the sequence moves on, because the target and reward depend on the current
    // level. A rule of value 10 and increment 5 gives a target of 20 at level 2.
    m_completed = {active->name, active->targetAt(level), active->rewardAt(level), active->reward.type};
    AnalyticsHandler::postBusinessEvent({{"event_name", "achievement_unlocked"}, {"description", active->name}}, true);
    // This still looks at the old index and progress. Both branches below set the progress to 0,
    // so a single update completes one achievement at most.
    if (isAllAchievementsCompleted())
        m_progress.startLevel(level + 1, getRandomAchievementIds());
    else
        m_progress.activateNext();
}

void AchievementsHandler::resetActiveAchievement() {
    getInstance()->m_progress.setActiveProgress(0);
    getInstance()->m_progress.saveCurrentProgress();
}

// Without a completion this gives the default data, whose reward type is None.
CompletedAchievementData AchievementsHandler::getCompletedAchievementData() {
    return getInstance()->m_completed.value_or(CompletedAchievementData{});
}

// Needs an active achievement, which registerLocalNotifications makes sure of. At 3 of 10, kind 1
// is given 3 and 10, and the other kind is given the 7 that remain.
std::string AchievementsHandler::getNotificationStringForKey(int kind) {
    const auto active = getActiveAchievementDataModel();
    const int progress = getAchievementProgress();
    const int target = active->targetAt(getAchievementLevel());
    if (kind == 1)
        return localized("ACHIEVEMENT_NOTIFICATION_1", std::to_string(progress), active->name, std::to_string(target));
    return localized("ACHIEVEMENT_NOTIFICATION_2", std::to_string(target - progress), active->name);
}

void AchievementsHandler::registerLocalNotifications() {
    if (!getActiveAchievementDataModel())
        return;
    // Shuffled like the sequence, and seeded again by the second of leaving, so that either text may come first.
    std::vector<int> kinds{1, 2};
    Rand48(engine::epochSeconds()).shuffle(kinds);
    // The first text goes to the earlier reminder and the second to the later one, so the two
    // never say the same.
    LocalNotificationHandler::registerLocalNotification(
        "LocalNotification_30Min", getNotificationStringForKey(kinds[0]), kFirstReminderSeconds, false);
    LocalNotificationHandler::registerLocalNotification("LocalNotification_24Hr", getNotificationStringForKey(kinds[1]),
                                                        kSecondReminderSeconds, false);
}

} // namespace zx
