/*
 * Picks the localized texts, buttons and picture for the dialogs about a download and hands back a
 * NormalPopup that nothing here puts on stage.
 */
#include "core/popups/DownloadPopups.h"

#include "core/localization/LocalizationHandler.h"

namespace zx {

// Both forms pass true for cancelable, so there is a close button besides the named ones, and a
// caller offering a retry has to expect that answer too.
NormalPopup* createDownloadFailurePopup(DownloadFailure failure, bool offersRetry) {
    const DownloadFailureTexts texts = downloadFailureTexts(failure);
    NormalPopup* popup =
        offersRetry ? NormalPopup::createDoubleButtonPopup(localized(texts.title), localized(texts.message),
                                                           localized("Retry_button"), localized("Later_button"), true)
                    : NormalPopup::createSingleButtonPopup(localized(texts.title), localized(texts.message),
                                                           localized("Ok_button"), true);
    // Only a download that did not arrive is the connection's doing.
    if (failure == DownloadFailure::NotArrived)
        popup->setPicture(DialogPicture::Offline);
    return popup;
}

NormalPopup* createSlowDownloadPopup() {
    NormalPopup* popup = NormalPopup::createSingleButtonPopup(
        localized("Download_slow_title"), localized("Download_slow_desc"), localized("Ok_button"), true);
    popup->setPicture(DialogPicture::Clock);
    return popup;
}

} // namespace zx
