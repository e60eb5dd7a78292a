#include "scene/commands/DownloadFailedPopup.h"

#include "core/common/ViewManager.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/NormalPopup.h"
#include "services/catalogue/LevelConfigHandler.h"

namespace zx {

void showDownloadFailedPopup(int level) {
    const DownloadFailureTexts texts = downloadFailureTexts(LevelConfigHandler::getBundleDownloadFailure(level));
    ViewManager::showPopup(NormalPopup::createSingleButtonPopup(localized(texts.title), localized(texts.message),
                                                                localized("Ok_button"), true));
}

} // namespace zx
