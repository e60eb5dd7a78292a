#pragma once

#include "core/common/DownloadFailure.h"
#include "core/popups/NormalPopup.h"

namespace zx {

// The dialog that tells why a machine's download failed, with the title, message and picture of that kind, so that
// the lobby, a level-up and a gift tell it alike. With a retry it offers TRY AGAIN and LATER, else only OK.
NormalPopup* createDownloadFailurePopup(DownloadFailure failure, bool offersRetry);

} // namespace zx
