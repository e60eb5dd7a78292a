/*
 * Looks up why the level's bundle download failed, and shows that reason in a popup that offers no
 * retry.
 */
#include "scene/commands/DownloadFailedPopup.h"

#include "core/common/ViewManager.h"
#include "core/popups/DownloadPopups.h"
#include "services/catalogue/LevelConfigHandler.h"

namespace zx {

void showDownloadFailedPopup(int level) {
    ViewManager::showPopup(
        createDownloadFailurePopup(LevelConfigHandler::getBundleDownloadFailure(level), /*offersRetry=*/false));
}

} // namespace zx
