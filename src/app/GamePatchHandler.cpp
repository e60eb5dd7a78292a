/*
 * Brings the saves of earlier versions into the present layout, and does so once. Each patch looks
 * at its own done flag, makes its changes and sets the flag last, so a patch cut short runs again
 * at the next launch. The patches depend on the settings store and not on each other.
 */
#include "app/GamePatchHandler.h"

#include "core/common/ResolutionSelector.h"
#include "engine/base/Value.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Settings.h"

#include <fmt/format.h>

namespace zx::GamePatchHandler {
namespace {

using engine::settings;

constexpr std::string_view kResolutionPatchDone = "resolution_patch_1.13";
constexpr std::string_view kOldDataPatchDone = "oldMiniGame_patch_1.14";

// The old version kept stars for each level, and one character for each, "1" when it was unlocked.
std::int64_t oldStarCount() {
    // With "101" the sum is nStars_0 + nStars_2; level 1 is locked, so its stars are left out. An
    // empty string gives 0.
    const std::string unlocked = settings().getString("sUnlockLevels");
    std::int64_t stars = 0;
    for (std::size_t level = 0; level < unlocked.size(); ++level) {
        if (unlocked[level] == '1')
            stars += engine::Value(settings().getString(fmt::format("nStars_{}", level))).asInt();
    }
    return stars;
}

} // namespace

void runAllValidGamePatches() {
    runResolutionChangePatch();
    runOldMiniGamePatch();
    settings().flush();
}

void runResolutionChangePatch() {
    // When no patch is needed the flag stays unset, so the question is asked again at each launch
    // until the folders have been removed once.
    if (!ResolutionSelector::resolutionChangePatchNeeded() || settings().getBool(kResolutionPatchDone))
        return;
    for (const char* folder : {"ModuleLevelConfig/", "IAPPromo/", "ModuleInstallationDetection/"})
        engine::files().removeDirectory(engine::files().writablePath() + folder);
    settings().setBool(kResolutionPatchDone, true);
}

void runOldMiniGamePatch() {
    if (settings().getBool(kOldDataPatchDone))
        return;
    // Without old credits nothing is copied, so balances already held under the present keys are
    // not overwritten with blanks. The flag is set all the same.
    if (const std::string credits = settings().getString("nStringCredits"); !credits.empty()) {
        settings().setString("player_credits_key", credits);
        settings().setString("player_gems_key", settings().getString("nHomeBlueGems"));
        settings().setString("player_stars_key", std::to_string(oldStarCount()));
        settings().setInt("ConsecutiveDayBonusLoginTimeKey", settings().getInt("nEnterTime"));
        settings().setInt("ConsecutiveDayBonusDayKey", settings().getInt("nDailyIndex"));
    }
    settings().setBool(kOldDataPatchDone, true);
}

} // namespace zx::GamePatchHandler
