/*
 * Supplies the texts for the notices and ties the closing of each popup to the completion of its
 * task. Most links here only choose a title and a message and leave the showing to NoticeLink.
 */
#include "app/links/MessageLinks.h"

#include "core/common/AppEvents.h"
#include "core/localization/LocalizationHandler.h"
#include "core/popups/DownloadPopups.h"
#include "core/popups/NormalPopup.h"

namespace zx {

void NoticeLink::showOn(engine::Node* popupLayer) {
    NormalPopup* popup = NormalPopup::createSingleButtonPopup(m_title, m_message, localized("Close_button"), true);
    popup->setAnswerCallback(completion());
    popupLayer->addChild(popup);
}

// As in the other notices, the texts are looked up when the link is built, not when its turn
// comes.
UnsupportedLevelPopupLink::UnsupportedLevelPopupLink()
    : NoticeLink(localized("Unsupported_level_title"), localized("Unsupported_level_description")) {}

LevelNotReadyPopupLink::LevelNotReadyPopupLink()
    : NoticeLink(localized("NotReady_level_title"), localized("NotReady_level_description")) {}

LevelDamagedPopupLink::LevelDamagedPopupLink()
    : NoticeLink(localized("Damaged_level_title"), localized("Damaged_level_description")) {}

LevelBrokenPopupLink::LevelBrokenPopupLink()
    : NoticeLink(localized("Broken_level_title"), localized("Broken_level_description")) {}

LeaderboardLoadFailPopupLink::LeaderboardLoadFailPopupLink(std::string message)
    : NoticeLink(localized("Leaderboard_error"), std::move(message)) {}

void DownloadFailPopupLink::showOn(engine::Node* popupLayer) {
    NormalPopup* popup = createDownloadFailurePopup(m_failure, /*offersRetry=*/true);
    // An answer goes out whichever way the popup is closed. For level 7, Ok sends 7 and any other
    // answer sends kNoLevel, so a listener can tell a refusal from a retry.
    popup->setAnswerCallback(keptAlive([this](DialogAnswer answer) {
        engine::dispatch(kLevelBundleRetryDownload, answer == DialogAnswer::Ok ? m_level : kNoLevel);
        complete();
    }));
    popupLayer->addChild(popup);
}

} // namespace zx
