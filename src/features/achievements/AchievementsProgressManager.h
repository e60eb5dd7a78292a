#pragma once

#include "core/common/IDataStorageManager.h"

#include <memory>
#include <optional>
#include <vector>

namespace zx {

// Where the player stands in the achievements, and its stored form. Nothing is saved until it is asked for.
class AchievementsProgressManager {
public:
    explicit AchievementsProgressManager(std::shared_ptr<IDataStorageManager> storage = nullptr)
        : m_storage(std::move(storage)) {}

    void loadProgressFromBackup();
    void saveCurrentProgress() const;

    // False for a new player, and when what was stored cannot be read.
    bool hasStarted() const { return m_level >= 0 && !m_sequence.empty(); }
    int getLevel() const { return m_level; }
    // Begins a level at the first of the ids, which are worked through in that order.
    void startLevel(int level, std::vector<int> sequence);

    int getActiveIndex() const { return m_activeIndex; }
    // Nothing when the index lies outside the sequence.
    std::optional<int> getActiveId() const;
    bool isActiveLast() const { return m_activeIndex == std::ssize(m_sequence) - 1; }
    void activateNext();

    int getActiveProgress() const { return m_activeProgress; }
    void setActiveProgress(int progress) { m_activeProgress = progress; }

private:
    std::shared_ptr<IDataStorageManager> m_storage;
    int m_level = -1;
    std::vector<int> m_sequence;
    int m_activeIndex = -1;
    int m_activeProgress = 0;
};

} // namespace zx
