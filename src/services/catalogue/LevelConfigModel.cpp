/*
 * Turns a backend row into the model of one level, and later lays the button's parts info over it.
 * fromRow reads the plain fields itself and leaves the day streak and the addresses to helpers.
 * The parts are not in the row: they keep their defaults until setPartsInfo reads them from a JSON
 * file, so a model built anew needs that call again.
 */
#include "services/catalogue/LevelConfigModel.h"

#include "core/common/CommonModuleUtils.h"
#include "core/common/Json.h"
#include "engine/base/Value.h"
#include "engine/files/FileSystem.h"
#include "services/catalogue/LevelFiles.h"

namespace zx {
namespace {

// Called only when the row has "UnlockDaysIsConsecutive". The column's presence makes the streak,
// not its value: a row with false there still has one.
void readDayStreak(const engine::Value& row, LevelConfigModel& model) {
    model.hasDayStreak = true;
    model.daysConsecutive = row["UnlockDaysIsConsecutive"].asBool();
    model.unlockDays = row["UnlockDays"].asInt();
    model.unlockPopupLimit = row["UnlockPopupLimit"].asInt();
    // Without this column the model's default of 60 minutes stands.
    if (row.contains("UnlockDaysNotificationTime"))
        model.unlockNotificationMinutes = row["UnlockDaysNotificationTime"].asInt();
}

void readAddresses(const engine::Value& row, std::string_view resolutionName, LevelConfigModel& model) {
    // Joins the column's name and takes the "url" inside it: "LevelButton_" with "HD" reads
    // "LevelButton_HD". The sound bundle goes by platform instead of resolution, and the common
    // bundle and the jackpot file take no suffix.
    const auto urlOf = [&row](std::string_view key, std::string_view suffix = {}) {
        return row[fmt::format("{}{}", key, suffix)]["url"].asString();
    };
    model.buttonUrl = urlOf("LevelButton_", resolutionName);
    model.partsUrl = urlOf("LevelButtonParts_", resolutionName);
    model.gfxBundleUrl = urlOf("LevelBundle_", resolutionName);
    model.commonBundleUrl = urlOf("LevelBundle_Common");
    model.sfxBundleUrl = urlOf("sfx_", CommonModuleUtils::getDevicePlatform());
    model.jackpotUrl = urlOf("jackpot_json");
}

std::vector<LevelPartsModel::AnimatedPart> readAnimatedParts(const Json& list) {
    std::vector<LevelPartsModel::AnimatedPart> parts;
    for (const Json& item : list.items()) {
        // The reference serves for this item only, as the next emplace_back may move the parts.
        LevelPartsModel::AnimatedPart& part = parts.emplace_back();
        for (const auto& [name, value] : item.members())
            part.emplace(name, value.as<std::string>());
    }
    return parts;
}

LevelPartsModel::Colors readColors(const Json& object) {
    LevelPartsModel::Colors colors;
    // A text such as "255,128,0" becomes the three texts "255", "128" and "0".
    for (const auto& [name, value] : object.members())
        colors.emplace(name, CommonModuleUtils::tokenizeString(value.as<std::string>(), ","));
    return colors;
}

} // namespace

LevelConfigModel LevelConfigModel::fromRow(const engine::Value& row, std::string_view resolutionName) {
    LevelConfigModel model;
    model.levelId = row["level"].asInt();
    // Must come before the name, which falls back to the index and not to the id: a nameless row
    // with level 7 and level_index 3 is called "3".
    model.levelIndex = row.contains("level_index") ? row["level_index"].asInt() : model.levelId;
    model.levelName = row.contains("LevelName") ? row["LevelName"].asString() : std::to_string(model.levelIndex);
    model.platform = row["platform"].asString();
    model.minEngineVersion = row["MinRequiredEngineVersion"].asString();

    model.unlockGems = row["UnlockGems"].asInt();
    model.unlockStars = row["UnlockStars"].asInt();
    model.daysPostInstall = row["DaysPostInstall"].asInt();
    if (row.contains("UnlockDaysIsConsecutive"))
        readDayStreak(row, model);

    model.resourceLocal = row["isResourceLocal"].asBool();
    model.jackpotEnabled = row["jackpot_enabled"].asBool();
    model.bundleVersion = row["bundle_version"].asInt();
    model.updatedAt = row["updatedAt"].asString();
    readAddresses(row, resolutionName, model);
    return model;
}

void LevelConfigModel::setPartsInfo(const std::string& path) {
    const Json info = Json::load(path);
    const int designId = info.get<int>("Level_Design_Id");
    // A design that came after this version of the app falls back to the first.
    parts.designId = engine::files().exists(LevelFiles::buttonLayout(designId)) ? designId : 0;
    parts.partNames = info.get("Parts_Name", parts.partNames);
    // A list or colour table in the file replaces the held one whole; entries are not merged.
    if (const Json animated = info["Animated_Parts"])
        parts.animatedParts = readAnimatedParts(animated);
    if (const Json colors = info["Parts_Color"])
        parts.partColors = readColors(colors);
}

// One of these four addresses is enough to end the state. The graphics bundle and the jackpot file
// do not count.
bool LevelConfigModel::isComingSoon() const {
    return !resourceLocal && buttonUrl.empty() && partsUrl.empty() && commonBundleUrl.empty() && sfxBundleUrl.empty();
}

// Makes the outcome independent of the rows' order: "Android" replaces a held "all", while "all"
// does not replace a held "Android". Of two rows for the same platform the first stays.
bool LevelConfigHelper::shouldLevelConfigModelBeUpdated(std::string_view heldPlatform, std::string_view newPlatform) {
    return heldPlatform == "all" && (newPlatform == "Android" || newPlatform == "Amazon");
}

} // namespace zx
