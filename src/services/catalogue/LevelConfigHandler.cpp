/*
 * Keeps the catalogue of levels and answers questions about their release, locks and files. A
 * reload checks the rows, turns them into models, and then settles the state of the downloaded
 * folders before graphics are fetched. m_rows holds the chosen model for each id, while
 * m_activeIds lists those open to the lobby in levelIndex order. Static methods reach this state
 * through the single instance, and initializeLevelConfig() must run before any that build paths,
 * as it stores the names those paths are made from.
 */
#include "services/catalogue/LevelConfigHandler.h"

#include "core/common/CommonModule.h"
#include "core/common/CommonModuleUtils.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/files/Settings.h"
#include "services/catalogue/LevelFiles.h"
#include "services/notifications/LocalNotificationHandler.h"
#include "services/unlocking/LevelUnlockPopups.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>

namespace zx {
namespace {

using engine::files;

// The fallback is returned without a check, so a caller that needs a real file must test the
// result again.
std::string firstThatExists(std::string preferred, std::string fallback) {
    return files().exists(preferred) ? std::move(preferred) : std::move(fallback);
}

// Zero or less once the level is due. A level set to 3 days, on a game installed 1 day ago, gives
// two days' worth of seconds. The day count is widened before it is multiplied, so a large one
// does not overflow an int.
std::int64_t secondsUntilRelease(const LevelConfigModel& level) {
    return CommonModule::getInstance()->getGameInstallTime() + std::int64_t{level.daysPostInstall} * kSecondsPerDay -
           engine::epochSeconds();
}

// True when the level is to stay out of the lobby until the reminder is due.
bool checkAndSchedulePostInstallNotification(const LevelConfigModel& level, std::string message) {
    const std::int64_t seconds = secondsUntilRelease(level);
    // The level is let in at once if it has no waiting days, if the wait is over, or if an install
    // state other than never downloaded is on record, so a player does not lose a level already
    // fetched.
    if (level.daysPostInstall < 1 || seconds <= 0 ||
        LevelFiles::installedVersion(level.levelId) != LevelFiles::kNeverDownloaded)
        return false;
    LocalNotificationHandler::registerLocalNotification(
        "LEVEL_POST_INSTALL_USERDEFAULT", message.empty() ? "New Level Added. Come and play now!" : std::move(message),
        static_cast<double>(seconds), false);
    return true;
}

LevelUnlockStatus dayLockOf(const LevelConfigModel& level) {
    return level.daysConsecutive ? LevelUnlockStatus::LockedConsecutiveDays : LevelUnlockStatus::LockedDays;
}

// The date is part of the key, so each level's count starts afresh every day.
std::string popupCountKey(int id) {
    return fmt::format("LEVEL_UNLOCK_LIMIT_DAY_{}_{}", CommonModuleUtils::getCurrentDateString(), id);
}

// A row that names no minimum version counts as unfit.
bool isFitForThisVersion(const engine::Value& row) {
    const engine::Value& version = row["MinRequiredEngineVersion"];
    return !version.isEmpty() && CommonModule::getInstance()->isVersionCompatible(version.asString());
}

// The row's "level", when it is a whole number that an id can be.
std::optional<int> levelIdOf(const engine::Value& row) {
    const engine::Value& id = row["level"];
    const double number = id.asDouble();
    // The range is tested on the double, before the conversion to int. 2.5 fails as a fraction, -1
    // as negative, and 3000000000 as too large for an int.
    if (!id.isNumber() || number != std::trunc(number) || number < 0 || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return id.asInt();
}

// The index refers to the list given to checkRows(), so it is only of use together with that same
// list.
struct CheckedRow {
    std::size_t index;
    int id;
};

// The rows fit for this version that name a level the lobby can show, each once. Level ids run from 0 with no gap, as
// the passes over the catalogue expect: a row past a gap is left out, as is any row that fails, and one line tells
// them. Rows for another version are left out without a word, since the backend keeps them for other versions.
std::vector<CheckedRow> checkRows(const engine::ValueList& rows) {
    RowFaults faults("Levels");
    std::vector<CheckedRow> checked;
    // The platform belongs to the key because a level may have one row for each of several
    // platforms; addRow() later chooses between them.
    std::set<std::pair<int, std::string>> seen;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const engine::Value& row = rows[index];
        if (!row.isMap()) {
            faults.add(index, "is not a dictionary");
            continue;
        }
        if (!isFitForThisVersion(row))
            continue;
        const std::optional<int> id = levelIdOf(row);
        if (!id)
            faults.add(index, row.contains("level") ? fmt::format("has the \"level\" {}, which is no level id",
                                                                  engine::toJson(row["level"]))
                                                    : "has no \"level\"");
        else if (!seen.emplace(*id, row["platform"].asString()).second)
            faults.add(index, fmt::format("repeats level {} for the platform \"{}\"", *id,
                                          engine::log::excerpt(row["platform"].asString())));
        else
            checked.push_back({index, *id});
    }

    std::set<int> ids;
    for (const CheckedRow& row : checked)
        ids.insert(row.id);
    // With ids 0, 1 and 3 the first missing is 2, so the row for level 3 is dropped and reported.
    // If no row has level 0, all of them go.
    int firstMissing = 0;
    while (ids.contains(firstMissing))
        ++firstMissing;
    std::erase_if(checked, [&faults, firstMissing](const CheckedRow& row) {
        if (row.id < firstMissing)
            return false;
        faults.add(row.index, fmt::format("has level {}, and no row has level {}", row.id, firstMissing));
        return true;
    });
    return checked;
}

} // namespace

LevelConfigHandler::LevelConfigHandler() {
    m_remote.ignoreEmptyReplies();
}

const LevelConfigModel& LevelConfigHandler::row(int id) {
    // An unknown id gets this shared default, so callers need no null check. A reference to a real
    // row should not be kept across a reload, which clears m_rows.
    static const LevelConfigModel noRow;
    return hasRow(id) ? *getInstance()->m_rows.at(id) : noRow;
}

void LevelConfigHandler::initializeLevelConfig(std::string resolutionName, std::string localGfxPathFormat,
                                               std::string buttonImageName) {
    LevelConfigHandler& self = *getInstance();
    // These three are stored before reload(), because the paths built while rows are added depend
    // on them.
    self.m_resolutionName = std::move(resolutionName);
    self.m_localGfxPathFormat = std::move(localGfxPathFormat);
    self.m_buttonImageName = std::move(buttonImageName);
    files().addSearchPath("ModuleLevelConfigResources");
    files().addSearchPath("ModuleLevelConfigResources/Configs");
    downloadNewConfiguration();
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile("ModuleLevelConfigResources/Configs/", "localizable");
    self.reload();
    self.m_unlocks.initialize();
}

// Asks for no new catalogue, which is the part of downloadNewConfiguration(). It rebuilds the rows
// from what m_remote loads, and only then has the unlock states checked.
void LevelConfigHandler::refreshLevelConfig() {
    getInstance()->reload();
    unlocks().checkAndUpdateLevelUnlockStatus();
}

void LevelConfigHandler::downloadNewConfiguration() {
    getInstance()->m_remote.fetch();
}

// The rows come first, as the later steps walk the levels they describe. Graphics come last, once
// the folder records have been brought up to date.
void LevelConfigHandler::reload() {
    loadLevelConfig();
    recordResolutionOfEarlierInstalls();
    checkAndMarkDeletedLevelFolders();
    downloadLevelsGraphics();
}

void LevelConfigHandler::loadLevelConfig() {
    m_rows.clear();
    m_activeIds.clear();
    addRows(m_remote.load());
    // The shipped list is used only when nothing at all was accepted. One good row is enough to
    // keep it out, so the two lists are never mixed.
    if (m_rows.empty()) {
        engine::log::error("{}: no row of Levels is fit for this version and usable; the shipped list stands in",
                           kCacheFile);
        addRows(m_remote.loadShipped());
    }
    // The sort is stable, so levels with the same levelIndex keep the order of their rows.
    std::ranges::stable_sort(m_activeIds, {}, [](int id) { return row(id).levelIndex; });
}

void LevelConfigHandler::addRows(const engine::ValueList& rows) {
    for (const CheckedRow& row : checkRows(rows))
        addRow(rows[row.index]);
}

void LevelConfigHandler::addRow(const engine::Value& source) {
    auto level = std::make_shared<LevelConfigModel>(LevelConfigModel::fromRow(source, m_resolutionName));
    const int id = level->levelId;
    const bool isActive = !checkAndSchedulePostInstallNotification(*level, source["DaysPostInstallMessage"].asString());

    // Parts information already on disk is read into the model. If the design id is 0 after that,
    // the parts address is cleared too.
    if (const std::string partsInfo = getLevelButtonInfoPartPath(id); files().exists(partsInfo)) {
        level->setPartsInfo(partsInfo);
        if (level->parts.designId == 0)
            level->partsUrl.clear();
    }

    // The first row for an id is always taken. A later one, for another platform, replaces it only
    // if the helper prefers its platform.
    if (hasRow(id) && !LevelConfigHelper::shouldLevelConfigModelBeUpdated(row(id).platform, level->platform))
        return;
    m_rows[id] = std::move(level);
    // A replacing row finds its id already listed, and the search keeps it from appearing in the
    // lobby twice.
    if (isActive && std::ranges::find(m_activeIds, id) == m_activeIds.end())
        m_activeIds.push_back(id);
}

void LevelConfigHandler::checkAndMarkDeletedLevelFolders() const {
    // Counting from 0 works because checkRows() lets no gap through. Levels that cannot be
    // downloaded, or are already due for a download, are passed over.
    for (int id = 0; id < getTotalLevelCount(); ++id) {
        // A folder without the level's definition is as good as gone.
        if (isDownloadable(id) && !isLevelBundleMissingOrOld(id) &&
            !files().exists(getLevelPathByIndex(id) + LevelFiles::kDefinitionName))
            LevelFiles::setInstalledVersion(id, LevelFiles::kFolderDeleted);
    }
}

// A bundle installed before classes were recorded holds the pictures of whatever class it was fetched at, and an update
// at another class added that class's beside them. Only a folder with this class's pictures alone is taken as this
// class's; any other is fetched again.
void LevelConfigHandler::recordResolutionOfEarlierInstalls() const {
    for (int id = 0; id < getTotalLevelCount(); ++id) {
        const ArtResolution resolution = LevelFiles::bundleResolution(id, m_resolutionName);
        // Skips levels with a negative installed version and those whose class is already on
        // record.
        if (!isDownloadable(id) || LevelFiles::installedVersion(id) < 0 || !resolution.recorded().empty())
            continue;
        std::error_code error;
        std::vector<std::string> classes;
        // Given an error code, a folder that cannot be opened yields no entries instead of
        // throwing. The list is then empty and matches nothing, so no class is recorded.
        for (const auto& entry : std::filesystem::directory_iterator(getLevelPathByIndex(id) + "gfx/", error))
            classes.push_back(entry.path().filename().string());
        // The whole list has to match: for the class "hd", a folder holding just "hd" passes,
        // while one holding "hd" and "sd", or any stray file beside "hd", does not.
        if (classes == std::vector{m_resolutionName}) {
            resolution.record();
            engine::settings().flush();
        }
    }
}

// The order decides which reason is given. A level that needs 5 stars reports NeedsStarLevel to a
// player with 4, even if its days are complete; with exactly 5 the day lock is looked at.
LevelUnlockStatus LevelConfigHandler::getLevelUnlockStatus(int id, int starLevel) {
    if (!checkDaysPostInstall(id))
        return LevelUnlockStatus::NotYetReleased;
    if (starLevel < getUnlockStarsRequired(id))
        return LevelUnlockStatus::NeedsStarLevel;
    return unlocks().isLevelUnlocked(id) ? LevelUnlockStatus::Unlocked : dayLockOf(row(id));
}

// An id without a row counts as not released, which getLevelUnlockStatus() passes on.
bool LevelConfigHandler::checkDaysPostInstall(int id) {
    // A clock that was set back to before the installation must not lock the levels that never had to wait.
    return hasRow(id) && (row(id).daysPostInstall <= 0 || secondsUntilRelease(row(id)) <= 0);
}

// Takes the first match in lobby order: still locked, shown fewer times today than its limit, and
// with a button to draw. A limit of 2 allows counts 0 and 1, and a limit of 0 keeps the level from
// being offered.
std::optional<int> LevelConfigHandler::findLevelForUnlockUI() {
    for (const int id : getInstance()->m_activeIds) {
        if (!unlocks().isLevelUnlocked(id) && engine::settings().getInt(popupCountKey(id)) < row(id).unlockPopupLimit &&
            hasButtonGraphics(id))
            return id;
    }
    return std::nullopt;
}

void LevelConfigHandler::showLevelUnlockUI(engine::Node* parent, std::function<void()> done) {
    const std::optional<int> id = findLevelForUnlockUI();
    // With nothing to show or nowhere to show it, done is called here, so that a caller waiting on
    // it can go on.
    if (!id || !parent)
        return engine::invokeOnce(done);
    const std::string key = popupCountKey(*id);
    // The showing is counted and saved before the popup opens, so one that is cut short by closing
    // the game still uses up its turn.
    engine::settings().setInt(key, engine::settings().getInt(key) + 1);
    engine::settings().flush();
    LevelUnlockUI::createPopup(parent, done, *id, dayLockOf(row(*id)), getTotalUnlockDaysForLevel(*id),
                               getRemainingUnlockDaysForLevel(*id));
}

void LevelConfigHandler::showLevelUnlockCongratulationUI(engine::Node* parent, std::function<void()> done, int id) {
    if (parent)
        LevelUnlockCongratulationUI::createPopup(parent, done, id);
    else
        engine::invokeOnce(done);
}

std::vector<LevelPartsModel::AnimatedPart> LevelConfigHandler::getAnimatedLevelBodyParts(int id) {
    return row(id).parts.animatedParts;
}

std::string LevelConfigHandler::getLocalLevelPathByIndex(int id) {
    return LevelFiles::shippedFolder(id);
}

// The id and resolution fill the two placeholders: "levels/%d/%s/" becomes "levels/7/hd/" for
// level 7 at "hd". Callers append a file name directly, so the format has to end in a slash.
std::string LevelConfigHandler::getLocalLevelGfxPathByIndex(int id) {
    std::string path = getInstance()->m_localGfxPathFormat;
    CommonModuleUtils::replace(path, "%d", std::to_string(id));
    CommonModuleUtils::replace(path, "%s", getInstance()->m_resolutionName);
    return path;
}

std::string LevelConfigHandler::getLevelPathByIndex(int id) {
    return LevelFiles::bundleFolder(id);
}

// A downloaded picture is used only if it is recorded for the current resolution and its file
// exists; otherwise the shipped path is returned, whether or not that file is there.
std::string LevelConfigHandler::getLevelButtonImagePath(int id) {
    const std::string shipped = getShippedButtonImagePath(id);
    return hasButtonForThisResolution(id) ? firstThatExists(LevelFiles::getLevelButtonGraphicsPath(id), shipped)
                                          : shipped;
}

std::string LevelConfigHandler::getShippedButtonImagePath(int id) {
    return getLocalLevelGfxPathByIndex(id) + getInstance()->m_buttonImageName;
}

std::string LevelConfigHandler::getLevelButtonPartsDirectoryPath(int id) {
    // Parts lie beside the file that names them: a downloaded folder may hold no more than the picture.
    return engine::folderOf(getLevelButtonInfoPartPath(id));
}

// Makes the same choice as for the picture, but separately, so the two can come from different
// folders.
std::string LevelConfigHandler::getLevelButtonInfoPartPath(int id) {
    const std::string shipped = getLocalLevelGfxPathByIndex(id) + LevelFiles::kPartsInfoName;
    return hasButtonForThisResolution(id) ? firstThatExists(LevelFiles::getLevelButtonPartsGraphicsPath(id), shipped)
                                          : shipped;
}

bool LevelConfigHandler::hasButtonForThisResolution(int id) {
    return LevelFiles::buttonResolution(id, getInstance()->m_resolutionName).isCurrent();
}

std::map<int, std::string> LevelConfigHandler::getLevelsJackpotJsonMap() {
    std::map<int, std::string> paths;
    // Goes through all rows, including levels still kept out of the lobby. A level is left out
    // when its jackpot is off or when neither the downloaded nor the shipped file exists.
    for (const auto& [id, level] : getInstance()->m_rows) {
        const std::string path =
            firstThatExists(LevelFiles::getLevelJackpotJsonFileNameWithPath(id), LevelFiles::shippedJackpot(id));
        if (level->jackpotEnabled && files().exists(path))
            paths[id] = path;
    }
    return paths;
}

// Either the parts file or the plain picture is enough.
bool LevelConfigHandler::hasButtonGraphics(int id) {
    return files().exists(getLevelButtonInfoPartPath(id)) || files().exists(getLevelButtonImagePath(id));
}

// The answers describe the files as they are at this moment, so a listing kept across a download
// can be out of date.
LevelListing LevelConfigHandler::describeLevel(int id) const {
    return {.isLocal = isLevelLocal(id),
            .needsDownload = isLevelBundleMissingOrOld(id),
            .downloadFolder = getLevelPathByIndex(id),
            .buttonImagePath = getLevelButtonImagePath(id)};
}

} // namespace zx
