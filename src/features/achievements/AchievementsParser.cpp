/*
 * Reads the achievement definitions from JSON into a map by id. Each entry's rule and reward go
 * through their own helper, and the rule's type name is looked up in a table. The finished models
 * are shared as const, so holders of a definition can't change it.
 */
#include "features/achievements/AchievementsParser.h"

#include "core/common/Json.h"
#include "core/common/NameTable.h"

namespace zx::AchievementsParser {
namespace {

// The names are those used in the JSON; a new type needs a row here, or it reads as None.
constexpr std::pair<std::string_view, AchievementType> kTypeNames[] = {
    {"Spin", AchievementType::Spin},
    {"SpinMaxBet", AchievementType::SpinMaxBet},
    {"5xKindWin", AchievementType::FiveOfAKindWin},
    {"BigWin", AchievementType::BigWin},
    {"ConsecutiveWin", AchievementType::ConsecutiveWin}};

// Without an "IncrementFactor" the growth is 0, so the target is the same at every level.
AchievementRuleModel parseAchievementRule(const Json& rule) {
    return {getAchievementTypeForString(rule.get<std::string>("Type")), rule.get<int>("Value"),
            rule.get("IncrementFactor", 0)};
}

// Every reward is coins, whatever its "Type" says.
AchievementRewardModel parseAchievementReward(const Json& reward) {
    // An achievement may have no reward; the default has the type None and pays nothing.
    if (!reward)
        return {};
    return {AchievementRewardType::Coins, reward.get<int>("Value"), reward.get("IncrementFactor", 0)};
}

} // namespace

AchievementDefinitions parseAchievements() {
    AchievementDefinitions definitions;
    for (const Json& entry : Json::load("Achievements.json").required("Achievements").items()) {
        const AchievementDataModel model{.id = entry.get<int>("Id"),
                                         .name = entry.get<std::string>("Name"),
                                         .rule = parseAchievementRule(entry.required("Rule")),
                                         .reward = parseAchievementReward(entry["Reward"])};
        // When two entries share an id, the later one replaces the earlier.
        definitions[model.id] = std::make_shared<AchievementDataModel>(model);
    }
    return definitions;
}

AchievementType getAchievementTypeForString(std::string_view text) {
    return findByName(kTypeNames, text).value_or(AchievementType::None);
}

} // namespace zx::AchievementsParser
