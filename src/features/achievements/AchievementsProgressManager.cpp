/*
 * Holds the level, the shuffled ids, the index of the active one and its progress, and moves them
 * to and from the key-value storage. Changes stay in memory until saveCurrentProgress() is called.
 * Loading and saving both need a storage.
 */
#include "features/achievements/AchievementsProgressManager.h"

#include "engine/files/JsonValue.h"

namespace zx {
namespace {

// Players' progress is stored under these keys, so renaming one loses what was saved under it.
constexpr const char* kLevelKey = "ACHIEVEMENT_PROGRESS_LEVEL";
constexpr const char* kIndexKey = "ACHIEVEMENT_ACTIVE_INDEX";
constexpr const char* kProgressKey = "ACHIEVEMENT_ACTIVE_PROGRESS";
constexpr const char* kSequenceKey = "ACHIEVEMENT_RANDOM_SEQUENCE";
constexpr const char* kSequenceMember = "achievements";

} // namespace

void AchievementsProgressManager::loadProgressFromBackup() {
    // The -1 marks a player with nothing stored, which hasStarted() reads as not started.
    m_level = m_storage->getIntegerForKey(kLevelKey, -1);
    m_activeIndex = m_storage->getIntegerForKey(kIndexKey, -1);
    m_activeProgress = m_storage->getIntegerForKey(kProgressKey, 0);
    // Cleared first, so text that can't be parsed leaves no ids and hasStarted() turns false.
    m_sequence.clear();
    if (const auto stored = engine::parseJsonValue(m_storage->getStringForKey(kSequenceKey, "")))
        for (const engine::Value& id : (*stored)[kSequenceMember].asList())
            m_sequence.push_back(id.asInt());
}

void AchievementsProgressManager::saveCurrentProgress() const {
    // The ids are wrapped in an object, as in {"achievements":[3,1,2]}, which is the shape that
    // loading expects.
    const engine::ValueMap sequence{{kSequenceMember, engine::ValueList(m_sequence.begin(), m_sequence.end())}};
    m_storage->saveIntegerForKey(kLevelKey, m_level);
    m_storage->saveIntegerForKey(kIndexKey, m_activeIndex);
    m_storage->saveIntegerForKey(kProgressKey, m_activeProgress);
    m_storage->saveStringForKey(kSequenceKey, engine::toJson(sequence));
    m_storage->storeNow();
}

void AchievementsProgressManager::startLevel(int level, std::vector<int> sequence) {
    m_level = level;
    m_sequence = std::move(sequence);
    m_activeIndex = 0;
    m_activeProgress = 0;
}

std::optional<int> AchievementsProgressManager::getActiveId() const {
    // With three ids the valid indexes are 0 to 2; the -1 of a new player gives nothing.
    if (m_activeIndex < 0 || m_activeIndex >= std::ssize(m_sequence))
        return std::nullopt;
    return m_sequence[m_activeIndex];
}

// It doesn't stop at the end of the sequence, so the caller checks isActiveLast() first and starts
// a new level instead.
void AchievementsProgressManager::activateNext() {
    ++m_activeIndex;
    m_activeProgress = 0;
}

} // namespace zx
