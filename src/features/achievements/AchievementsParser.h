#pragma once

#include "features/achievements/AchievementDataModel.h"

#include <map>
#include <memory>

namespace zx {

// By id.
using AchievementDefinitions = std::map<int, std::shared_ptr<const AchievementDataModel>>;

namespace AchievementsParser {

// Reads "Achievements.json". A file that is missing or not JSON is logged, and gives none.
AchievementDefinitions parseAchievements();
// None for a text that names no type.
AchievementType getAchievementTypeForString(std::string_view text);

} // namespace AchievementsParser
} // namespace zx
