/*
 * Opens the login and the update alert from the queue.
 */
#include "app/links/SocialLinks.h"

#include "core/common/AppEvents.h"
#include "core/social/FacebookHandler.h"
#include "core/social/VersionUpdateModule.h"

namespace zx {

void FacebookPopupLink::showOn(engine::Node* popupLayer) {
    FacebookHandler::showFacebookLoginUI(popupLayer, false, completion());
}

void VersionUpdatePopupLink::showOn(engine::Node* popupLayer) {
    const auto onClosed = keptAlive([this] {
        // Sent before the task completes, and whatever the player did with the alert, since the
        // callback takes no answer.
        engine::dispatch(kVersionUpdateEnded);
        complete();
    });
    VersionUpdateModule::getInstance()->showUpdateAlert(popupLayer, onClosed);
}

} // namespace zx
