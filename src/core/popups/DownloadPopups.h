#pragma once

#include "core/common/DownloadFailure.h"
#include "core/popups/NormalPopup.h"

namespace zx {

// The dialogs that tell of a machine's download, each with its own title, message and picture, so that the lobby, a
// level-up and a gift tell it alike.

// Why the download failed. With a retry it offers TRY AGAIN and LATER, else only OK.
NormalPopup* createDownloadFailurePopup(DownloadFailure failure, bool offersRetry);
// That the download goes on after its wait gave up, with only OK.
NormalPopup* createSlowDownloadPopup();

} // namespace zx
